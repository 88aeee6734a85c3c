#pragma once

#include <QList>
#include <QtGlobal>

#include "core/audio/PeakPyramid.h"

// Reduces mono samples to the overview list and the detail levels as they arrive, so that no
// whole-file sample list is kept. A short file keeps its magnitudes and is reduced exactly as
// PeakReducer does; a longer one is reduced from 4 ms blocks (largest value and mean each, as
// 16-bit fractions: two bytes a block each, some 3.6 MB an hour).
class PeakAccumulator
{
public:
    static constexpr int SampleRate = 8000;
    // One finest detail value per millisecond.
    static constexpr int FineSamples = SampleRate / 1000;
    static constexpr int BlockSamples = 4 * FineSamples;
    // Up to here (about two minutes, 4 MB) the magnitudes themselves are kept.
    static constexpr qsizetype ExactLimit = qsizetype(1) << 20;

    // Magnitudes of signed samples.
    void append(const float *samples, qsizetype count);
    // Appends what another accumulator collected for the samples that follow this one's.
    void appendFollowing(const PeakAccumulator &next);
    void clear();
    // Room for this many samples in all, so that joining segments allocates once.
    void reserve(qsizetype samples);
    // For a part of a file known to be long: no magnitudes kept, only the blocks.
    void keepNoSamples() { dropRaw(); }

    qsizetype sampleCount() const { return m_total; }
    qsizetype rawCapacity() const { return m_raw.capacity(); }
    bool isExact() const { return m_exact; }

    // The same values as PeakReducer::reduce over the same samples (within block rounding for
    // a long file).
    QList<float> overview() const;
    PeakPyramid detailLevels() const;
    // The same, handing over the finest values instead of copying them; clears this one.
    PeakPyramid takeDetailLevels();

private:
    struct Partial
    {
        int count = 0;
        float loudest = 0.0f;
        double sum = 0.0;
    };

    void addToBlocks(float magnitude);
    void closeBlock(const Partial &block);
    float blockLoudest(qsizetype block) const;
    double blockSum(qsizetype block) const;
    void dropRaw();
    QList<float> unscaledOverview() const;
    static float loudness(float loudest, double sum, qsizetype count);

    QList<float> m_raw;
    bool m_exact = true;
    qsizetype m_total = 0;
    QList<quint16> m_fine;
    QList<quint16> m_blockLoudest;
    // The block's sum over BlockSamples, so that a ragged last block keeps its sum.
    QList<quint16> m_blockMean;
    Partial m_fineOpen;
    Partial m_blockOpen;
};
