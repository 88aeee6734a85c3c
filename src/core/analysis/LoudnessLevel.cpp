#include "core/analysis/LoudnessLevel.h"

LoudnessLevel LoudnessLevel::fromOverview(const QList<float> &peaks, qint64 durationMs)
{
    LoudnessLevel level;
    level.values = peaks;
    level.durationMs = durationMs;
    if (!peaks.isEmpty())
        level.msPerValue = static_cast<double>(durationMs) / static_cast<double>(peaks.size());
    return level;
}
