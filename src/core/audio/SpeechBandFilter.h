#pragma once

// A band-pass of about 300-3400 Hz (second-order high- and low-pass sections, Butterworth),
// one sample at a time, so that it runs inside the peak reduction's own loop.
class SpeechBandFilter
{
public:
    static constexpr double LowHz = 300.0;
    static constexpr double HighHz = 3400.0;

    SpeechBandFilter() = default;
    explicit SpeechBandFilter(int sampleRate);

    float process(float x)
    {
        // A tiny offset keeps the state out of denormals after a sound fades into digital
        // silence; its square is far below anything measured.
        constexpr float offset = 1e-18f;
        const float high = m_highPass.process(x + offset);
        return m_lowPass.process(high + offset);
    }

private:
    struct Section
    {
        float b0 = 1.0f, b1 = 0.0f, b2 = 0.0f, a1 = 0.0f, a2 = 0.0f;
        float z1 = 0.0f, z2 = 0.0f;

        // Transposed direct form II: two state values, stable in single precision here.
        float process(float x)
        {
            const float y = b0 * x + z1;
            z1 = b1 * x - a1 * y + z2;
            z2 = b2 * x - a2 * y;
            return y;
        }
    };

    static Section highPass(double hz, int sampleRate);
    static Section lowPass(double hz, int sampleRate);

    Section m_highPass;
    Section m_lowPass;
};
