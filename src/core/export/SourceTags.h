#pragma once

#include <QHash>
#include <QString>

// The tags of the source file (title, artist, ...), keys in lower case, read with the ffprobe
// that came with FFmpeg. Empty when there is no ffprobe or it does not answer in time.
class SourceTags
{
public:
    static QHash<QString, QString> read(const QString &ffmpegProgram, const QString &inputFile);
    static QHash<QString, QString> parse(const QByteArray &ffprobeJson);

    static constexpr int ReadWaitMs = 3000;
};
