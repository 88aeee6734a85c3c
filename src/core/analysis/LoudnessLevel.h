#pragma once

#include <QList>
#include <QtGlobal>

class PeakPyramid;

// Loudness at one time resolution: value i covers [i x msPerValue, (i + 1) x msPerValue) of
// the file. Detection runs on the finest level at hand, whatever its source.
struct LoudnessLevel
{
    // Fractions of full scale (0..1); the fallback wave also has negative values.
    QList<float> values;
    double msPerValue = 0.0;
    qint64 durationMs = 0;
    // What the waveform's overview was scaled by: a threshold relative to the loudest part
    // compares against value x gain, so it means the same on every level of one file.
    float gain = 1.0f;

    bool isEmpty() const { return values.isEmpty() || durationMs <= 0; }

    // The overview peaks as they are drawn (already scaled, so gain 1), one per equal slice.
    static LoudnessLevel fromOverview(const QList<float> &peaks, qint64 durationMs);
    // The finest detail level as measured, within durationMs: what the window and the command
    // line both detect on.
    static LoudnessLevel fromLevels(const PeakPyramid &levels, qint64 durationMs);
    // A measured track of msPerValue each (an RMS level, gain 1), within durationMs.
    static LoudnessLevel fromTrack(const QList<float> &values, double msPerValue,
                                   qint64 durationMs);
};
