/*
 * Keeps the suffix lists as function-local statics, built on first use and returned by reference;
 * the path check and dialog patterns both derive from openable(), so they cannot disagree.
 */
#include "core/audio/AudioFormats.h"

#include <QFileInfo>

const QStringList &AudioFormats::openable()
{
    static const QStringList suffixes = {
        QStringLiteral("mp3"), QStringLiteral("wav"), QStringLiteral("flac"), QStringLiteral("ogg"),
        QStringLiteral("m4a"), QStringLiteral("aac"), QStringLiteral("wma")};
    return suffixes;
}

bool AudioFormats::isOpenable(const QString &path)
{
    // Only the part after the last dot counts: "a.b.MP3" gives "mp3" and passes, while a name
    // without a suffix fails.
    return openable().contains(QFileInfo(path).suffix().toLower());
}

QString AudioFormats::dialogPatterns()
{
    QStringList patterns;
    for (const QString &suffix : openable())
        patterns << QStringLiteral("*.") + suffix;
    return patterns.join(QLatin1Char(' '));
}

const QStringList &AudioFormats::encodable()
{
    // Differs from openable() in order and in leaving out wma.
    static const QStringList formats = {QStringLiteral("mp3"),  QStringLiteral("wav"),
                                        QStringLiteral("flac"), QStringLiteral("aac"),
                                        QStringLiteral("ogg"),  QStringLiteral("m4a")};
    return formats;
}
