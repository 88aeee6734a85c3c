#pragma once

#include <QList>
#include <QtGlobal>

#include "core/audio/PeakPyramid.h"
#include "core/audio/RmsTracks.h"

// One file's finished waveform: what the view draws and the silence detection reads.
struct WaveformPeaks
{
    // At most PeakReducer::PeakCount values, one per equal slice of the file.
    QList<float> overview;
    // Every channel at once, each value its loudest channel's.
    PeakPyramid levels;
    // One per channel of a stereo file, coarser than levels; empty for any other layout.
    QList<PeakPyramid> channelLevels;
    // Short-time RMS, as level meters read it, from the same decoding.
    RmsTracks rms;
    qint64 frameCount = 0;
    int sampleRate = 0;
    int channels = 0;

    bool isEmpty() const { return frameCount <= 0 || sampleRate <= 0; }
    // The decoded length, exact to the millisecond.
    qint64 durationMs() const { return sampleRate > 0 ? frameCount * 1000 / sampleRate : 0; }
};
