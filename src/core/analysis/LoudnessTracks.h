#pragma once

#include <QList>

#include "core/analysis/LoudnessLevel.h"

class PeakPyramid;
struct RmsTracks;

// Every loudness measure of one file that detection chooses from: the peaks as drawn, and the
// short-time RMS of the full band and of the speech band. The window and the command line
// make it from the same decoding, the same way.
struct LoudnessTracks
{
    LoudnessTracks() = default;
    // Only the peaks: detection then reads them for every mode.
    LoudnessTracks(const LoudnessLevel &peakLevel) // NOLINT(google-explicit-constructor)
        : peak(peakLevel)
    {
    }

    LoudnessLevel peak;
    LoudnessLevel rms;
    LoudnessLevel speechBand;

    bool isEmpty() const { return peak.isEmpty(); }
    qint64 durationMs() const { return peak.durationMs; }
    // The RMS level, or the peaks when there is none (a decoder that gave no samples).
    const LoudnessLevel &rmsOrPeak() const { return rms.isEmpty() ? peak : rms; }

    // The finest levels at hand, within durationMs (the overview when there are none).
    static LoudnessTracks of(const QList<float> &overview, const PeakPyramid &levels,
                             const RmsTracks &tracks, qint64 durationMs);
};
