/*
 * Turns loudness values into pauses, and pauses into padded clips of sound. The settings pick the
 * track and the threshold, findRuns collects the stretches of quieter values, and with the
 * automatic threshold narrowToEdges then trims them. clipsBetween takes the sound left between the
 * pauses, and pad widens it last, once short sounds are dropped. No state is kept between calls,
 * and times are whole milliseconds with an exclusive end.
 */
#include "core/analysis/SilenceDetector.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/analysis/LevelStatistics.h"
#include "core/analysis/SpeechPauseFinder.h"

QList<SilentRegion> SilenceDetector::findSilences(const LoudnessLevel &level,
                                                  const SilenceSettings &settings)
{
    // This check has to come before the automatic branch: the overload for tracks hands an empty
    // level back to this one, and returning here is what ends that exchange.
    if (level.isEmpty() || level.msPerValue <= 0.0)
        return {};
    // The level is wrapped as a peak track alone, so rmsOrPeak returns it and the automatic
    // threshold is measured from these same values.
    if (settings.thresholdMode == SilenceSettings::ThresholdMode::Automatic)
        return findSilences(LoudnessTracks(level), settings);
    const bool relative =
        settings.thresholdMode == SilenceSettings::ThresholdMode::RelativeToLoudest;
    return findRuns(level, relative ? level.gain : 1.0f, settings.threshold, settings.minSilenceMs);
}

QList<SilentRegion> SilenceDetector::findSilences(const LoudnessTracks &tracks,
                                                  const SilenceSettings &settings,
                                                  const LevelStatistics *statistics)
{
    using Mode = SilenceSettings::ThresholdMode;
    if (settings.detectionMode == SilenceSettings::DetectionMode::Speech &&
        !tracks.speechBand.isEmpty())
        return SpeechPauseFinder::findPauses(tracks.speechBand, settings);
    // Relative to loudest needs the gain that comes with the peaks, so it runs on them even when
    // an RMS level exists.
    if (settings.thresholdMode == Mode::RelativeToLoudest || tracks.rmsOrPeak().isEmpty())
        return findSilences(tracks.peak, settings);
    const LoudnessLevel &level = tracks.rmsOrPeak();
    if (settings.thresholdMode == Mode::FullScale)
        return findRuns(level, 1.0f, settings.threshold, settings.minSilenceMs);
    // Measured only when the caller brings no statistics. The reference below binds to either
    // object, and both outlive its use.
    const LevelStatistics measured = statistics ? LevelStatistics() : LevelStatistics(level);
    const LevelStatistics &levels = statistics ? *statistics : measured;
    // Runs below the threshold of any length: narrowing decides whether they are pauses.
    QList<SilentRegion> silences =
        findRuns(level, 1.0f, LevelStatistics::fromDb(levels.thresholdDb()), 0);
    // The minimum length is applied here, after trimming: a run of 600 ms that loses 150 ms to its
    // edges is 450 ms long and fails a minimum of 500.
    narrowToEdges(silences, level, LevelStatistics::fromDb(levels.edgeDb()), settings.minSilenceMs);
    return silences;
}

QList<SilentRegion> SilenceDetector::findRuns(const LoudnessLevel &level, float gain,
                                              float threshold, qint64 minSilenceMs)
{
    if (level.isEmpty() || level.msPerValue <= 0.0)
        return {};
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
            // The run ends where the first loud value begins, so that value's own time belongs to
            // the sound.
            const auto t = static_cast<qint64>(level.msPerValue * static_cast<double>(i));
            if (t - *runStart >= minSilenceMs)
                regions.append({*runStart, t});
            runStart.reset();
        }
    }
    // A run still open here ends at the file's duration, even when the values stop a little
    // earlier or the last one reaches past it.
    if (runStart && level.durationMs - *runStart >= minSilenceMs)
        regions.append({*runStart, level.durationMs});
    return regions;
}

void SilenceDetector::narrowToEdges(QList<SilentRegion> &silences, const LoudnessLevel &level,
                                    float edge, qint64 minSilenceMs)
{
    const double step = level.msPerValue;
    const qsizetype count = level.values.size();
    // Rounding up undoes the truncation in findRuns. At 2.5 ms per value, index 3 was stored as 7
    // ms, and ceil(7 / 2.5) gives 3 again; rounding down would give 2, a value outside the run.
    const auto indexOf = [&](qint64 ms) {
        return std::clamp<qsizetype>(qsizetype(std::ceil(double(ms) / step)), 0, count);
    };
    const auto timeOf = [&](qsizetype i) {
        return i >= count ? level.durationMs : static_cast<qint64>(step * double(i));
    };
    QList<SilentRegion> narrowed;
    narrowed.reserve(silences.size());
    for (const SilentRegion &silence : silences) {
        const qsizetype from = indexOf(silence.startMs);
        const qsizetype to = indexOf(silence.endMs);
        // Both scans stop at the first value under the edge level, so only the outer ends are
        // trimmed; a louder value in the middle stays part of the pause.
        qsizetype start = from;
        // The file's own ends are no onset or tail.
        if (silence.startMs > 0)
            while (start < to && level.values.at(start) >= edge)
                ++start;
        qsizetype end = to;
        if (silence.endMs < level.durationMs)
            while (end > start && level.values.at(end - 1) >= edge)
                --end;
        SilentRegion region = silence;
        // When no value lies under the edge the scans meet, and the pause keeps its full extent
        // instead of vanishing.
        if (start < end) {
            region.startMs = silence.startMs > 0 ? timeOf(start) : 0;
            region.endMs = timeOf(end);
        }
        if (region.endMs - region.startMs >= minSilenceMs)
            narrowed.append(region);
    }
    silences = narrowed;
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
        // Strictly longer: with pauses 0-1000 and 1100-2000 and a minimum of 100 ms, the 100 ms of
        // sound between them makes no clip. The end still moves on below, so the skipped sound is
        // not joined to the next clip.
        if (silence.startMs > previousEnd + settings.minClipMs)
            clips.append({previousEnd, silence.startMs});
        previousEnd = silence.endMs;
    }
    if (previousEnd < durationMs - settings.minClipMs)
        clips.append({previousEnd, durationMs});
    pad(clips, durationMs, settings.paddingMs);
    return clips;
}

SilenceDetector::Detection SilenceDetector::detect(const LoudnessTracks &tracks,
                                                   const SilenceSettings &settings,
                                                   const LevelStatistics *statistics)
{
    Detection detection;
    detection.silences = findSilences(tracks, settings, statistics);
    // Without a pause the clips stay empty; clipsBetween would otherwise return the whole file as
    // one clip if it is longer than the minimum.
    if (!detection.silences.isEmpty())
        detection.clips = clipsBetween(detection.silences, tracks.durationMs(), settings);
    return detection;
}

// Two neighbours share the pause between them halfway, so padded clips never overlap.
void SilenceDetector::pad(QList<Span> &clips, qint64 durationMs, qint64 paddingMs)
{
    if (paddingMs <= 0 || clips.isEmpty())
        return;
    // The limits are taken from the unpadded sound. Reading clips here would mix in the neighbour
    // that the previous round has already widened.
    const QList<Span> sound = clips;
    for (qsizetype i = 0; i < clips.size(); ++i) {
        // The later clip's limit rounds up and the earlier one's rounds down. For sound ending at
        // 1000 and resuming at 1201 with 150 ms of padding, the first clip ends at 1100 and the
        // second starts at 1101.
        const qint64 lowest = i == 0 ? 0 : (sound.at(i - 1).endMs + sound.at(i).startMs + 1) / 2;
        const qint64 highest =
            i + 1 == clips.size() ? durationMs : (sound.at(i).endMs + sound.at(i + 1).startMs) / 2;
        clips[i].startMs = std::max(sound.at(i).startMs - paddingMs, lowest);
        clips[i].endMs = std::min(sound.at(i).endMs + paddingMs, highest);
    }
}
