#pragma once

#include <QString>

class QByteArray;

// The version an FFmpeg program reports, for the About box.
class FfmpegVersion
{
public:
    // Runs the program with "-version"; empty when it is not there or does not answer in time.
    static QString of(const QString &program, int waitMs = 3000);
    // The version word of "ffmpeg version 5.1.6-0+deb12u1 Copyright ..."; empty for other text.
    static QString parse(const QByteArray &versionOutput);
};
