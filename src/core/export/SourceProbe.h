#pragma once

#include <QHash>
#include <QString>

class QByteArray;

// What an export needs to know of its source, read in one run of the ffprobe that came with
// FFmpeg: the tags (keys in lower case), the length, the first audio stream's layout and
// bitrate, and a cover picture. Nothing is known when there is no ffprobe or it does not
// answer in time.
class SourceProbe
{
public:
    struct Details
    {
        QHash<QString, QString> tags;
        // 0 when unknown.
        qint64 durationMs = 0;
        int channels = 0;
        int sampleRate = 0;
        // Of the audio stream, else of the whole file; 0 when unknown.
        int bitrateKbps = 0;
        // The stream index of an attached JPEG or PNG picture, or -1.
        int coverStream = -1;
        // "mjpeg" or "png".
        QString coverCodec;
    };

    static Details read(const QString &ffmpegProgram, const QString &inputFile);
    static Details parse(const QByteArray &ffprobeJson);

    static constexpr int ReadWaitMs = 3000;
};
