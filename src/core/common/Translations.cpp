#include "core/common/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

void installCatalogue(QCoreApplication &app, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(&app);
    // QLocale() tries the user's languages in order (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
    if (translator->load(QLocale(), name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void Translations::install(QCoreApplication &app)
{
    // "qt" is the catalogue that pulls in qtbase and qtmultimedia for the same language.
    installCatalogue(app, QStringLiteral("qt"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    installCatalogue(app, QStringLiteral("tarnwick"), QStringLiteral(":/i18n"));
}
