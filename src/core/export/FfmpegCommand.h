#pragma once

#include <QString>
#include <QStringList>

struct ExportJob;

// The FFmpeg command line of one clip, or of one file joined from several.
class FfmpegCommand
{
public:
    static QStringList arguments(const ExportJob &job);
    static QStringList codecArguments(const ExportJob &job);
    // The filter graph of a joined file: each stretch cut and filtered, then all concatenated.
    static QString joinFilterGraph(const ExportJob &job);
    // Cuts the decoded stream to the clip and starts its time at 0.
    static QString trimFilter(qint64 offsetMs, qint64 lengthMs);
    // Empty when both are 0.
    static QString fadeFilter(int fadeInMs, int fadeOutMs, qint64 lengthMs);
    // "12.345"
    static QString secondsText(qint64 ms);
    // "hh:mm:ss.zzz", the time form FFmpeg reads; negative times read as 0.
    static QString timeText(qint64 ms);
    // Where FFmpeg starts decoding: 0, or a little before the clip for inputs whose decoded
    // samples do not depend on where decoding began.
    static qint64 inputSeekMs(const ExportJob &job);
    static bool seeksBeforeInput(const QString &inputFile);

    // Decoders settle within this much audio after a seek.
    static constexpr qint64 SeekMarginMs = 5000;

private:
    static QStringList joinArguments(const ExportJob &job);
};
