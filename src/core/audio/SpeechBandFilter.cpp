/*
 * Computes the coefficients of the two filter sections once, when the filter is constructed, so
 * that each sample costs only a few multiplications. Without a valid rate both sections keep their
 * defaults (b0 = 1, the rest 0) and pass the sound unchanged.
 */
#include "core/audio/SpeechBandFilter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kButterworthQ = 0.7071067811865476;
constexpr double kPi = 3.14159265358979323846;
// Below a rate that holds the band, the low-pass sits under Nyquist instead.
constexpr double kHighestFraction = 0.45;

} // namespace

SpeechBandFilter::SpeechBandFilter(int sampleRate)
{
    if (sampleRate <= 0)
        return;
    m_highPass = highPass(LowHz, sampleRate);
    // At 6000 Hz the corner is 2700 Hz; at 8000 Hz the limit would be 3600, so HighHz stands.
    m_lowPass = lowPass(std::min(HighHz, kHighestFraction * sampleRate), sampleRate);
}

SpeechBandFilter::Section SpeechBandFilter::highPass(double hz, int sampleRate)
{
    const double w = 2.0 * kPi * hz / sampleRate;
    const double alpha = std::sin(w) / (2.0 * kButterworthQ);
    const double cosine = std::cos(w);
    // Every coefficient is divided by a0, which is why Section does not store it.
    const double a0 = 1.0 + alpha;
    Section s;
    s.b0 = float((1.0 + cosine) / 2.0 / a0);
    // b0 + b1 + b2 is zero, so a constant offset is removed entirely.
    s.b1 = float(-(1.0 + cosine) / a0);
    s.b2 = s.b0;
    s.a1 = float(-2.0 * cosine / a0);
    s.a2 = float((1.0 - alpha) / a0);
    return s;
}

SpeechBandFilter::Section SpeechBandFilter::lowPass(double hz, int sampleRate)
{
    const double w = 2.0 * kPi * hz / sampleRate;
    const double alpha = std::sin(w) / (2.0 * kButterworthQ);
    const double cosine = std::cos(w);
    const double a0 = 1.0 + alpha;
    Section s;
    s.b0 = float((1.0 - cosine) / 2.0 / a0);
    // The b values add up to 1 + a1 + a2, which gives a gain of 1 at 0 Hz.
    s.b1 = float((1.0 - cosine) / a0);
    s.b2 = s.b0;
    s.a1 = float(-2.0 * cosine / a0);
    s.a2 = float((1.0 - alpha) / a0);
    return s;
}
