/*
 * Gathers the peak, full-band RMS and speech-band levels of one file, all on the same duration. An
 * RMS track without values becomes an empty level, which is what rmsOrPeak and the detector test
 * before falling back to the peaks.
 */
#include "core/analysis/LoudnessTracks.h"

#include "core/audio/PeakPyramid.h"
#include "core/audio/RmsTracks.h"

LoudnessTracks LoudnessTracks::of(const QList<float> &overview, const PeakPyramid &levels,
                                  const RmsTracks &tracks, qint64 durationMs)
{
    LoudnessTracks result;
    if (levels.isEmpty() || durationMs <= 0)
        result.peak = LoudnessLevel::fromOverview(overview, durationMs);
    else
        result.peak = LoudnessLevel::fromLevels(levels, durationMs);
    result.rms = LoudnessLevel::fromTrack(tracks.fullBand, RmsTracks::MsPerValue, durationMs);
    result.speechBand =
        LoudnessLevel::fromTrack(tracks.speechBand, RmsTracks::MsPerValue, durationMs);
    return result;
}
