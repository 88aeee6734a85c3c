/*
 * Averages interleaved channels to mono and interpolates linearly to the accumulator's rate. Both
 * feed() overloads share resample(), whose counters and last mono value carry over between calls,
 * so a stream may arrive in blocks of any size; reset() must precede each new stream.
 */
#include "core/audio/MonoResampler.h"

#include <algorithm>

#include "core/audio/PeakAccumulator.h"

void MonoResampler::reset(int sourceRate, int channels)
{
    m_sourceRate = sourceRate;
    m_channels = std::max(channels, 1);
    // Source frames per output sample; an unknown rate gives 1.0, passing frames through one for
    // one.
    m_step = sourceRate > 0 ? double(sourceRate) / PeakAccumulator::SampleRate : 1.0;
    m_framesIn = 0;
    m_samplesOut = 0;
    m_last = 0.0f;
}

void MonoResampler::feed(const float *frames, qsizetype count, PeakAccumulator &out)
{
    resample(
        frames, count, [](float x) { return x; }, out);
}

void MonoResampler::feed(const qint16 *frames, qsizetype count, PeakAccumulator &out)
{
    resample(
        frames, count, [](qint16 x) { return float(x) / 32768.0f; }, out);
}

// Output sample n lies at source frame n x step; it is drawn between the two frames around it.
template<typename Sample, typename ToFloat>
void MonoResampler::resample(const Sample *frames, qsizetype count, ToFloat toFloat,
                             PeakAccumulator &out)
{
    m_output.clear();
    const float mix = 1.0f / float(m_channels);
    for (qsizetype j = 0; j < count; ++j) {
        float value = 0.0f;
        for (int c = 0; c < m_channels; ++c)
            value += toFloat(frames[j * m_channels + c]);
        value *= mix;
        const qint64 frame = m_framesIn + j;
        // Multiplying the running count, not adding up steps, keeps rounding errors from building
        // up. With step 1.5, sample 1 lies at 1.5, so frame 2 yields it with fraction 0.5.
        for (double at = double(m_samplesOut) * m_step; at <= double(frame);
             at = double(m_samplesOut) * m_step) {
            const auto fraction = float(at - double(frame - 1));
            m_output.push_back(m_last + (value - m_last) * fraction);
            ++m_samplesOut;
        }
        m_last = value;
    }
    m_framesIn += count;
    out.append(m_output.data(), qsizetype(m_output.size()));
}
