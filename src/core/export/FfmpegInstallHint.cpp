/*
 * Chooses the install advice by reading the os-release text, looking in its ID and ID_LIKE entries
 * for Debian or Ubuntu, and picking one of two translated messages. The parsing takes bytes and
 * the wording takes a bool, so both can be used without the system's files. When neither file
 * opens, the empty text matches nothing and the general advice is given.
 */
#include "core/export/FfmpegInstallHint.h"

#include <QByteArray>
#include <QFile>
#include <QList>

namespace {

QByteArray readOsRelease()
{
    // The first is the one to read; the second is where the distribution ships it.
    for (const char *path : {"/etc/os-release", "/usr/lib/os-release"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly))
            return file.read(64 * 1024);
    }
    return QByteArray();
}

QByteArray unquoted(QByteArray value)
{
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    value = value.trimmed();
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

} // namespace

QString FfmpegInstallHint::text()
{
    return text(isDebianLike(readOsRelease()));
}

QString FfmpegInstallHint::text(bool debianLike)
{
    if (debianLike)
        return tr("Install it with: sudo apt install ffmpeg");
    return tr("Install FFmpeg with your system's package manager, or download it from %1")
        .arg(QStringLiteral(TARNWICK_FFMPEG_DOWNLOAD_URL));
}

bool FfmpegInstallHint::isDebianLike(const QByteArray &osRelease)
{
    for (const QByteArray &line : osRelease.split('\n')) {
        const int equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        // Whole keys are compared, so VERSION_ID="12" is not taken for ID.
        if (key != "ID" && key != "ID_LIKE")
            continue;
        // ID_LIKE lists the family, closest first: "ubuntu debian".
        for (const QByteArray &id : unquoted(line.mid(equals + 1)).split(' ')) {
            if (id == "debian" || id == "ubuntu")
                return true;
        }
    }
    return false;
}
