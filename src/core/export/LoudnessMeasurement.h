#pragma once

// What FFmpeg's EBU R128 meter found in one stretch of audio.
struct LoudnessMeasurement
{
    bool valid = false;
    double integratedLufs = 0.0;
    double samplePeakDbfs = 0.0;
    double truePeakDbtp = 0.0;
    // The true peak costs the meter a pass at 192 kHz; where it cannot matter it is not taken.
    bool truePeakMeasured = false;
    double rangeLu = 0.0;
    // The relative gate of the integrated loudness.
    double thresholdLufs = 0.0;

    // The meter's floor: nothing above the absolute gate, so no gain can be derived.
    bool isSilent() const { return integratedLufs <= SilentLufs; }
    // The true peak, or the most it can be when only the sample peak was measured.
    double truePeakBound() const
    {
        return truePeakMeasured ? truePeakDbtp : samplePeakDbfs + MaxInterSampleOvershootDb;
    }

    static constexpr double SilentLufs = -70.0;
    // The meter finds true peaks by resampling its 48 kHz input to 192 kHz; whatever the
    // signal, its interpolator gives at most 2.352 times (+7.43 dB) the largest sample.
    static constexpr double MaxInterSampleOvershootDb = 7.5;
};
