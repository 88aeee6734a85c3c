#include "core/analysis/SilenceDetector.h"

#include <algorithm>
#include <optional>

QList<SilentRegion> SilenceDetector::findSilences(const LoudnessLevel &level,
                                                  const SilenceSettings &settings)
{
    if (level.isEmpty() || level.msPerValue <= 0.0)
        return {};
    const bool relative =
        settings.thresholdMode == SilenceSettings::ThresholdMode::RelativeToLoudest;
    const float gain = relative ? level.gain : 1.0f;
    const float threshold = settings.threshold;
    const qsizetype count = level.values.size();
    const float *values = level.values.constData();
    QList<SilentRegion> regions;
    std::optional<qint64> runStart;
    for (qsizetype i = 0; i < count; ++i) {
        // The raw value times the gain: with gain 1 exactly the overview's own comparison.
        if (values[i] * gain < threshold) {
            if (!runStart)
                runStart = static_cast<qint64>(level.msPerValue * static_cast<double>(i));
            continue;
        }
        if (runStart) {
            const auto t = static_cast<qint64>(level.msPerValue * static_cast<double>(i));
            if (t - *runStart >= settings.minSilenceMs)
                regions.append({*runStart, t});
            runStart.reset();
        }
    }
    if (runStart && level.durationMs - *runStart >= settings.minSilenceMs)
        regions.append({*runStart, level.durationMs});
    return regions;
}

QList<SilentRegion> SilenceDetector::findSilences(const QList<float> &peaks, qint64 durationMs,
                                                  const SilenceSettings &settings)
{
    return findSilences(LoudnessLevel::fromOverview(peaks, durationMs), settings);
}

QList<SilenceDetector::Span> SilenceDetector::clipsBetween(const QList<SilentRegion> &silences,
                                                           qint64 durationMs,
                                                           const SilenceSettings &settings)
{
    QList<Span> clips;
    qint64 previousEnd = 0;
    for (const SilentRegion &silence : silences) {
        if (silence.startMs > previousEnd + settings.minClipMs)
            clips.append({previousEnd, silence.startMs});
        previousEnd = silence.endMs;
    }
    if (previousEnd < durationMs - settings.minClipMs)
        clips.append({previousEnd, durationMs});
    pad(clips, durationMs, settings.paddingMs);
    return clips;
}

SilenceDetector::Detection SilenceDetector::detect(const LoudnessLevel &level,
                                                   const SilenceSettings &settings)
{
    Detection detection;
    detection.silences = findSilences(level, settings);
    if (!detection.silences.isEmpty())
        detection.clips = clipsBetween(detection.silences, level.durationMs, settings);
    return detection;
}

// Two neighbours share the pause between them halfway, so padded clips never overlap.
void SilenceDetector::pad(QList<Span> &clips, qint64 durationMs, qint64 paddingMs)
{
    if (paddingMs <= 0 || clips.isEmpty())
        return;
    const QList<Span> sound = clips;
    for (qsizetype i = 0; i < clips.size(); ++i) {
        const qint64 lowest = i == 0 ? 0 : (sound.at(i - 1).endMs + sound.at(i).startMs + 1) / 2;
        const qint64 highest =
            i + 1 == clips.size() ? durationMs : (sound.at(i).endMs + sound.at(i + 1).startMs) / 2;
        clips[i].startMs = std::max(sound.at(i).startMs - paddingMs, lowest);
        clips[i].endMs = std::min(sound.at(i).endMs + paddingMs, highest);
    }
}
