/*
 * Turns a list of loudness peaks into pauses, and pauses into the stretches of sound around them.
 * findSilences() comes first; clipsBetween() walks its regions once and relies on their time
 * order.
 */
#include "SilenceDetector.h"

#include <optional>

QList<SilentRegion> SilenceDetector::findSilences(const QList<float> &peaks, qint64 durationMs,
                                                  const SilenceSettings &settings)
{
    const qsizetype count = peaks.size();
    if (count == 0 || durationMs <= 0)
        return {};
    const double msPerPeak = static_cast<double>(durationMs) / static_cast<double>(count);
    QList<SilentRegion> regions;
    std::optional<qint64> runStart;
    for (qsizetype i = 0; i < count; ++i) {
        const auto t = static_cast<qint64>(msPerPeak * static_cast<double>(i));
        if (peaks.at(i) < settings.threshold) {
            if (!runStart)
                runStart = t;
            continue;
        }
        // The first loud peak ends a run: at 100 ms per peak, quiet peaks 2 to 6 give 200 to 700,
        // just enough for a minimum of 500.
        if (runStart && t - *runStart >= settings.minSilenceMs)
            regions.append({*runStart, t});
        runStart.reset();
    }
    // A run still open after the last peak ends at durationMs.
    if (runStart && durationMs - *runStart >= settings.minSilenceMs)
        regions.append({*runStart, durationMs});
    return regions;
}

QList<SilenceDetector::Span> SilenceDetector::clipsBetween(const QList<SilentRegion> &silences,
                                                           qint64 durationMs,
                                                           const SilenceSettings &settings)
{
    QList<Span> clips;
    qint64 previousEnd = 0;
    // With minClipMs 100, sound from 0 to 100 is dropped and 0 to 101 is kept.
    for (const SilentRegion &silence : silences) {
        if (silence.startMs > previousEnd + settings.minClipMs)
            clips.append({previousEnd, silence.startMs});
        previousEnd = silence.endMs;
    }
    if (previousEnd < durationMs - settings.minClipMs)
        clips.append({previousEnd, durationMs});
    return clips;
}
