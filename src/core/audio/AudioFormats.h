#pragma once

#include <QString>
#include <QStringList>

// The audio formats the program knows, in one place: the files it opens and the ones an
// export encodes to.
class AudioFormats
{
public:
    // Suffixes of the audio files that are opened, dropped and copied as they are, lower case.
    static const QStringList &openable();
    static bool isOpenable(const QString &path);
    // "*.mp3 *.wav ..." for a file dialog's filter.
    static QString dialogPatterns();
    // What an export encodes to, in the order offered.
    static const QStringList &encodable();
};
