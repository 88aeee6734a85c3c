#pragma once

#include <functional>

#include <QString>
#include <QStringList>

// Finds the FFmpeg program: fixed places first, then the search path. The result is an
// absolute path, so that one lookup serves a whole export.
class FfmpegLocator
{
public:
    // What a check found: a working program, or what was wrong.
    struct Outcome
    {
        // A program that answered; empty otherwise.
        QString program;
        // The program that was tried; empty when there was none.
        QString located;
        bool answered = false;
        int exitCode = 0;
        int waitMs = 0;

        // Empty when it works or there is none; else the reason, naming the program.
        QString problem() const;
    };

    // The fixed places tried before the search path, in order.
    static QStringList candidates();
    // The first candidate that is a program file, else the search path's "ffmpeg"; empty
    // when there is none.
    static QString locate();
    // locate(), then a "-version" run that must end with exit code 0 within waitMs. Blocks.
    // `meanwhile` gets the located program while that run goes on, for work that needs it too.
    static QString find(int waitMs = ProbeWaitMs,
                        const std::function<void(const QString &)> &meanwhile = {});
    // find(), telling a program that did not answer apart from none.
    static Outcome check(int waitMs = ProbeWaitMs,
                         const std::function<void(const QString &)> &meanwhile = {});
    static QString noAnswerText(const QString &program, int waitMs);
    static QString failedCheckText(const QString &program, int exitCode);
    // The ffprobe that came with the program, or empty.
    static QString companionProbe(const QString &ffmpegProgram);

    static constexpr int ProbeWaitMs = 3000;
};
