/*
 * Sets up the application object, translations and application identity, then hands the arguments
 * to the dispatcher and returns its result as the exit code. The identity is set first so the
 * dispatched command can rely on it.
 */
#include <QCoreApplication>

#include "cli/CliDispatcher.h"
#include "core/common/Translations.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Translations::install(app);
    // The window's names, so that both programs share one settings file.
    QCoreApplication::setApplicationName(QStringLiteral("Tarnwick"));
    QCoreApplication::setOrganizationName(QStringLiteral("Tarnwick"));
    QCoreApplication::setOrganizationDomain(QStringLiteral(TARNWICK_ORGANIZATION_DOMAIN));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARNWICK_VERSION));
    return CliDispatcher::run(QCoreApplication::arguments());
}
