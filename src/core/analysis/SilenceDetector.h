#pragma once

#include <QList>

#include "core/analysis/LoudnessLevel.h"
#include "core/analysis/LoudnessTracks.h"
#include "core/analysis/SilenceSettings.h"
#include "core/analysis/SilentRegion.h"

class LevelStatistics;

// Finds the pauses in a loudness level and the clips of sound between them. Pure functions:
// the view shades the pauses, the editor turns the clips into clip regions.
class SilenceDetector
{
public:
    struct Span
    {
        qint64 startMs = 0;
        qint64 endMs = 0;
        bool operator==(const Span &other) const
        {
            return startMs == other.startMs && endMs == other.endMs;
        }
    };
    struct Detection
    {
        QList<SilentRegion> silences;
        QList<Span> clips;
    };

    // Value i stands for the time trunc(msPerValue x i); a run still open closes at the end.
    // The level is compared as it is: the threshold is the settings' own, of full scale or
    // relative to the loudest by the level's gain, or the automatic one from this level.
    static QList<SilentRegion> findSilences(const LoudnessLevel &level,
                                            const SilenceSettings &settings = {});
    // On the track the settings compare: the peaks relative to the loudest, else the RMS level,
    // against the automatic threshold where it is set. In Speech mode the speech band's pauses
    // whatever goes on underneath (the level's rule without a speech band).
    // STATISTICS, when given, are those of tracks.rmsOrPeak(), kept by a caller that detects
    // again and again on the same tracks.
    static QList<SilentRegion> findSilences(const LoudnessTracks &tracks,
                                            const SilenceSettings &settings,
                                            const LevelStatistics *statistics = nullptr);
    // The overview peaks, one per equal slice of the file.
    static QList<SilentRegion> findSilences(const QList<float> &peaks, qint64 durationMs,
                                            const SilenceSettings &settings = {});
    // The sound before, between and after the pauses, in time order, padded.
    static QList<Span> clipsBetween(const QList<SilentRegion> &silences, qint64 durationMs,
                                    const SilenceSettings &settings = {});
    static Detection detect(const LoudnessTracks &tracks, const SilenceSettings &settings,
                            const LevelStatistics *statistics = nullptr);

private:
    static QList<SilentRegion> findRuns(const LoudnessLevel &level, float gain, float threshold,
                                        qint64 minSilenceMs);
    // Each pause gives its edges back to the onset and tail of the sound beside it, down to
    // the edge level, unless the whole pause lies above it.
    static void narrowToEdges(QList<SilentRegion> &silences, const LoudnessLevel &level, float edge,
                              qint64 minSilenceMs);
    static void pad(QList<Span> &clips, qint64 durationMs, qint64 paddingMs);
};
