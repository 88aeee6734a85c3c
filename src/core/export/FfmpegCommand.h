#pragma once

#include <QString>
#include <QStringList>

struct ExportJob;

// The FFmpeg command line of one clip.
class FfmpegCommand
{
public:
    static QStringList arguments(const ExportJob &job);
    static QStringList codecArguments(const ExportJob &job);
    // "hh:mm:ss.zzz", the time form FFmpeg reads; negative times read as 0.
    static QString timeText(qint64 ms);
    // Where FFmpeg starts decoding: 0, or a little before the clip for inputs whose decoded
    // samples do not depend on where decoding began.
    static qint64 inputSeekMs(const ExportJob &job);
    static bool seeksBeforeInput(const QString &inputFile);

    // Decoders settle within this much audio after a seek.
    static constexpr qint64 SeekMarginMs = 5000;
};
