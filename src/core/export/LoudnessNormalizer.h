#pragma once

#include <QString>

#include "core/export/LoudnessAdjustment.h"

struct LoudnessMeasurement;

// Decides how a measured clip reaches the target and writes the FFmpeg filters for it: one
// gain where that keeps the true peaks under the ceiling, loudnorm's dynamic mode otherwise.
class LoudnessNormalizer
{
public:
    static LoudnessAdjustment decide(const LoudnessMeasurement &measured, double targetLufs,
                                     double ceilingDbtp);
    // Empty when the clip stays as it is. sampleRate is the source's: loudnorm works at
    // 192 kHz and the clip goes back to the rate it came at.
    static QString filter(const LoudnessAdjustment &adjustment, double targetLufs,
                          double ceilingDbtp, int sampleRate);
    // Whether a measurement of the sample peak alone leaves the true peak able to pass the
    // ceiling at the gain the target asks for.
    static bool needsTruePeak(const LoudnessMeasurement &measured, double targetLufs,
                              double ceilingDbtp);
    // The meter's summary from FFmpeg's "ebur128=peak=..." output (sample, true or both).
    static LoudnessMeasurement parseMeter(const QString &ffmpegOutput);
    // Fills in what loudnorm's "print_format=json" block reports about its output.
    static bool parseLoudnormResult(const QString &ffmpegOutput, LoudnessAdjustment *adjustment);
};
