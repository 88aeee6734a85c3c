#pragma once

// What FFmpeg's EBU R128 meter found in one stretch of audio.
struct LoudnessMeasurement
{
    bool valid = false;
    double integratedLufs = 0.0;
    double truePeakDbtp = 0.0;
    double rangeLu = 0.0;
    // The relative gate of the integrated loudness.
    double thresholdLufs = 0.0;

    // The meter's floor: nothing above the absolute gate, so no gain can be derived.
    bool isSilent() const { return integratedLufs <= SilentLufs; }

    static constexpr double SilentLufs = -70.0;
};
