#pragma once

#include <QList>
#include <QtGlobal>

#include "core/audio/SpeechBandFilter.h"
#include "core/audio/WaveformPeaks.h"

// Reduces interleaved frames at the file's own rate to the overview list and the detail levels
// as they arrive, so that no whole-file sample list is kept. A frame counts with its loudest
// channel, so that no channel hides another; a stereo file also keeps each channel on its own.
// A short file keeps its frame magnitudes and is reduced exactly as PeakReducer does; a longer
// one is reduced from 4 ms blocks (largest value and mean each, as 16-bit fractions). The RMS
// tracks are measured in the same pass.
class PeakAccumulator
{
public:
    static constexpr int BlockMs = 4;
    // The channel lanes start at this resolution; finer would double a stereo file's levels.
    static constexpr int LaneMs = BlockMs;
    // Up to here (about 90 s of 44.1 kHz, 16 MB) the frame magnitudes themselves are kept:
    // below a few blocks per overview slice, a block cut by a slice edge would count whole.
    static constexpr qsizetype ExactLimit = qsizetype(1) << 22;

    PeakAccumulator() = default;
    PeakAccumulator(int sampleRate, int channels);

    // Interleaved frames of the format given at construction.
    void addFrames(const float *frames, qsizetype count);
    // Takes on what another accumulator collected for the frames that follow this one's.
    void joinFollowing(const PeakAccumulator &next);
    // Room for this many frames in all, so that joining segments allocates once.
    void reserveFrames(qsizetype frames);
    // For a part of a file known to be long: no magnitudes kept, only the blocks.
    void keepNoSamples() { dropRaw(); }

    int sampleRate() const { return m_rate; }
    int channels() const { return m_channels; }
    bool hasLanes() const { return m_lanes.size() > 0; }
    qsizetype frameCount() const { return m_total; }
    qsizetype rawCapacity() const { return m_raw.capacity(); }
    bool isExact() const { return m_exact; }
    // The first frame of millisecond ms, exact for any rate.
    qint64 frameAt(qint64 ms) const { return ms * m_rate / 1000; }

    // The same values as PeakReducer::reduce over the frame magnitudes (within block rounding
    // for a long file).
    QList<float> overview() const;
    // Everything the view and the analysis read; leaves this one empty.
    WaveformPeaks takePeaks();

private:
    struct Partial
    {
        int count = 0;
        float loudest = 0.0f;
        double sum = 0.0;
    };

    void closeFine();
    void closeRms();
    void closeBlock();
    void closeLaneBlocks();
    qsizetype blockFrames(qsizetype block) const;
    qsizetype blockOfFrame(qsizetype frame) const;
    float blockLoudest(qsizetype block) const;
    double blockSum(qsizetype block) const;
    void dropRaw();
    QList<float> unscaledOverview() const;
    static float loudness(const Partial &part);

    int m_rate = 0;
    int m_channels = 1;
    QList<float> m_raw;
    bool m_exact = true;
    qsizetype m_total = 0;
    // The first frame after the open millisecond.
    qsizetype m_fineEnd = 0;
    QList<quint16> m_fine;
    QList<quint16> m_blockLoudest;
    QList<quint16> m_blockMean;
    Partial m_fineOpen;
    Partial m_blockOpen;
    // Stereo only: each channel's loudness per LaneMs.
    QList<QList<quint16>> m_lanes;
    QList<Partial> m_laneOpen;
    // The open RMS hop: each channel's sum of squares, and the speech band's of the mono mix.
    QList<double> m_channelPower = QList<double>(1, 0.0);
    double m_speechPower = 0.0;
    int m_rmsCount = 0;
    SpeechBandFilter m_speechFilter;
    RmsTracks m_rms;
};
