/*
 * Cuts the magnitudes into equal blocks, keeps the peak of each, and adds the timing and a gain
 * taken from the same magnitudes.
 */
#include "core/analysis/BlockLoudness.h"

#include <algorithm>

#include "core/audio/PeakReducer.h"

LoudnessLevel BlockLoudness::reduce(const QList<float> &magnitudes, int sampleRate, int blockMs)
{
    LoudnessLevel level;
    const qsizetype blockSamples = std::max<qsizetype>(1, qsizetype(sampleRate) * blockMs / 1000);
    if (magnitudes.isEmpty() || sampleRate <= 0)
        return level;
    // Rounded up to count a short last block: 100 samples in blocks of 32 give 131 / 32 = 4
    // values.
    const qsizetype count = (magnitudes.size() + blockSamples - 1) / blockSamples;
    level.values.reserve(count);
    const float *data = magnitudes.constData();
    for (qsizetype from = 0; from < magnitudes.size(); from += blockSamples) {
        const qsizetype to = std::min(from + blockSamples, magnitudes.size());
        level.values.append(*std::max_element(data + from, data + to));
    }
    // Taken from the whole-sample block size, not blockMs: at 44100 Hz, 4 ms becomes 176 samples,
    // about 3.99 ms, and using 4 would drift over a long file.
    level.msPerValue = double(blockSamples) * 1000.0 / double(sampleRate);
    level.durationMs = qint64(magnitudes.size()) * 1000 / sampleRate;
    level.gain = PeakReducer::gain(PeakReducer::reduceUnscaled(magnitudes));
    return level;
}
