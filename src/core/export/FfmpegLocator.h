#pragma once

#include <functional>

#include <QString>
#include <QStringList>

// Finds the FFmpeg program: fixed places first, then the search path. The result is an
// absolute path, so that one lookup serves a whole export.
class FfmpegLocator
{
public:
    // The fixed places tried before the search path, in order.
    static QStringList candidates();
    // The first candidate that is a program file, else the search path's "ffmpeg"; empty
    // when there is none.
    static QString locate();
    // locate(), then a "-version" run that must end with exit code 0 within waitMs. Blocks.
    // `meanwhile` gets the located program while that run goes on, for work that needs it too.
    static QString find(int waitMs = ProbeWaitMs,
                        const std::function<void(const QString &)> &meanwhile = {});
    // The ffprobe that came with the program, or empty.
    static QString companionProbe(const QString &ffmpegProgram);

    static constexpr int ProbeWaitMs = 3000;
};
