#pragma once

#include <vector>

#include <QtGlobal>

class PeakAccumulator;

// Mixes interleaved frames down to mono and brings them to the waveform's sample rate by linear
// interpolation, feeding the result on. Qt's own pipeline does the same several times slower.
class MonoResampler
{
public:
    void reset(int sourceRate, int channels);
    void feed(const float *frames, qsizetype count, PeakAccumulator &out);
    void feed(const qint16 *frames, qsizetype count, PeakAccumulator &out);

    int sourceRate() const { return m_sourceRate; }
    int channels() const { return m_channels; }

private:
    template<typename Sample, typename ToFloat>
    void resample(const Sample *frames, qsizetype count, ToFloat toFloat, PeakAccumulator &out);

    int m_sourceRate = 0;
    int m_channels = 0;
    double m_step = 1.0;
    qint64 m_framesIn = 0;
    qint64 m_samplesOut = 0;
    float m_last = 0.0f;
    std::vector<float> m_output;
};
