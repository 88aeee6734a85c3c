/*
 * Hands out a QSettings on the native file, or on a session INI file when problem() finds the
 * native one unfit. Each open() repeats that check.
 */
#include "core/common/AppSettings.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/common/RegularFile.h"

namespace {

const QString kOrganization = QStringLiteral("Tarnwick");
const QString kApplication = QStringLiteral("Tarnwick");

} // namespace

QSettings AppSettings::open()
{
    if (problem().isEmpty())
        return QSettings(kOrganization, kApplication);
    return QSettings(sessionFilePath(), QSettings::IniFormat);
}

QString AppSettings::filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + kOrganization + QLatin1Char('/') + kApplication +
           QLatin1String(".conf");
}

QString AppSettings::problem()
{
    const QString path = filePath();
    QString error;
    // A missing file would fail check() too, so existence is asked first.
    if (!QFileInfo::exists(path) || RegularFile::check(path, MaxFileSize, &error))
        return QString();
    return error;
}

QString AppSettings::sessionFilePath()
{
    // Static, so that each open() in a session finds the same folder.
    static const QTemporaryDir folder;
    return folder.filePath(QStringLiteral("session.conf"));
}
