/*
 * Builds a LoudnessLevel from one of three sources, each fixing how long a value lasts and which
 * values belong to the file. The detail level and the measured track are cut at the file's
 * duration, while the overview is spread over the whole of it.
 */
#include "core/analysis/LoudnessLevel.h"

#include <algorithm>
#include <cmath>

#include "core/audio/PeakPyramid.h"

LoudnessLevel LoudnessLevel::fromOverview(const QList<float> &peaks, qint64 durationMs)
{
    LoudnessLevel level;
    level.values = peaks;
    level.durationMs = durationMs;
    // An empty overview keeps msPerValue at 0 instead of dividing by zero.
    if (!peaks.isEmpty())
        level.msPerValue = static_cast<double>(durationMs) / static_cast<double>(peaks.size());
    return level;
}

LoudnessLevel LoudnessLevel::fromLevels(const PeakPyramid &levels, qint64 durationMs)
{
    LoudnessLevel level;
    if (levels.isEmpty() || durationMs <= 0)
        return level;
    level.msPerValue = levels.finestMsPerValue();
    level.durationMs = durationMs;
    level.gain = levels.gain();
    // Decoding may run a little past the player's length; times stay within the file.
    const int finest = levels.finestLevel();
    // Rounded up, so a last value that the file covers only partly is kept: 1001 ms at 10 ms per
    // value allows 101 values, not 100.
    const qsizetype count = std::min(levels.valueCount(finest),
                                     qsizetype(std::ceil(double(durationMs) / level.msPerValue)));
    level.values.resize(count);
    for (qsizetype i = 0; i < count; ++i)
        level.values[i] = levels.storedValue(finest, i);
    return level;
}

LoudnessLevel LoudnessLevel::fromTrack(const QList<float> &values, double msPerValue,
                                       qint64 durationMs)
{
    LoudnessLevel level;
    if (values.isEmpty() || msPerValue <= 0.0 || durationMs <= 0)
        return level;
    level.msPerValue = msPerValue;
    level.durationMs = durationMs;
    const auto count =
        std::min(values.size(), qsizetype(std::ceil(double(durationMs) / msPerValue)));
    level.values = values.first(count);
    return level;
}
