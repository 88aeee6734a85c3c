#include "core/audio/PeakAccumulator.h"

#include <algorithm>
#include <cmath>

#include "core/audio/PeakReducer.h"

namespace {

// Magnitudes beyond 2 give full loudness however large they are, so blocks store up to there.
constexpr float kBlockRange = 2.0f;
constexpr float kBlockScale = 65535.0f / kBlockRange;

// Rounded by adding a half: std::lround is a library call, and this runs for every block.
quint16 toBlockValue(double value)
{
    return quint16(std::clamp(value, 0.0, double(kBlockRange)) * double(kBlockScale) + 0.5);
}

float normalisingGain(float loudest)
{
    return loudest > 0.01f && loudest < 0.9f ? 0.9f / loudest : 1.0f;
}

} // namespace

void PeakAccumulator::append(const float *samples, qsizetype count)
{
    if (m_exact && m_total + count > ExactLimit)
        dropRaw();
    if (m_exact)
        m_raw.reserve(std::max(m_raw.size() + count, std::min(m_raw.capacity() * 2, ExactLimit)));
    for (qsizetype i = 0; i < count; ++i) {
        const float magnitude = std::fabs(samples[i]);
        if (m_exact)
            m_raw.append(magnitude);
        addToBlocks(magnitude);
    }
    m_total += count;
}

void PeakAccumulator::addToBlocks(float magnitude)
{
    m_fineOpen.loudest = std::max(m_fineOpen.loudest, magnitude);
    m_fineOpen.sum += magnitude;
    if (++m_fineOpen.count == FineSamples) {
        m_fine.append(
            PeakPyramid::toStored(loudness(m_fineOpen.loudest, m_fineOpen.sum, FineSamples)));
        m_fineOpen = Partial();
    }
    m_blockOpen.loudest = std::max(m_blockOpen.loudest, magnitude);
    m_blockOpen.sum += magnitude;
    if (++m_blockOpen.count == BlockSamples) {
        closeBlock(m_blockOpen);
        m_blockOpen = Partial();
    }
}

void PeakAccumulator::closeBlock(const Partial &block)
{
    m_blockLoudest.append(toBlockValue(block.loudest));
    m_blockMean.append(toBlockValue(block.sum / BlockSamples));
}

float PeakAccumulator::blockLoudest(qsizetype block) const
{
    if (block >= m_blockLoudest.size())
        return m_blockOpen.loudest;
    return float(m_blockLoudest.at(block)) / kBlockScale;
}

double PeakAccumulator::blockSum(qsizetype block) const
{
    if (block >= m_blockMean.size())
        return m_blockOpen.sum;
    return double(m_blockMean.at(block)) / double(kBlockScale) * BlockSamples;
}

void PeakAccumulator::dropRaw()
{
    m_exact = false;
    m_raw = QList<float>();
}

void PeakAccumulator::appendFollowing(const PeakAccumulator &next)
{
    if (next.m_total == 0)
        return;
    if (m_exact && next.m_exact && m_total + next.m_total <= ExactLimit) {
        m_raw.append(next.m_raw);
    } else {
        dropRaw();
    }
    // Segments end on whole blocks, so their values line up; a ragged end is closed as it is.
    if (m_fineOpen.count > 0)
        m_fine.append(
            PeakPyramid::toStored(loudness(m_fineOpen.loudest, m_fineOpen.sum, m_fineOpen.count)));
    if (m_blockOpen.count > 0)
        closeBlock(m_blockOpen);
    m_fine.append(next.m_fine);
    m_blockLoudest.append(next.m_blockLoudest);
    m_blockMean.append(next.m_blockMean);
    m_fineOpen = next.m_fineOpen;
    m_blockOpen = next.m_blockOpen;
    m_total += next.m_total;
}

void PeakAccumulator::clear()
{
    *this = PeakAccumulator();
}

void PeakAccumulator::reserve(qsizetype samples)
{
    if (m_exact && samples <= ExactLimit)
        m_raw.reserve(samples);
    // One more each for a ragged end closed by a join.
    m_fine.reserve(samples / FineSamples + 1);
    m_blockLoudest.reserve(samples / BlockSamples + 1);
    m_blockMean.reserve(samples / BlockSamples + 1);
}

float PeakAccumulator::loudness(float loudest, double sum, qsizetype count)
{
    const float mean = float(sum / double(count));
    return std::clamp(0.7f * loudest + 0.3f * mean, 0.0f, 1.0f);
}

QList<float> PeakAccumulator::overview() const
{
    QList<float> values = unscaledOverview();
    PeakReducer::normalise(values);
    return values;
}

// The slicing of PeakReducer::reduce: slice i is exactly the i-th count-th of the samples.
QList<float> PeakAccumulator::unscaledOverview() const
{
    QList<float> result;
    const qsizetype total = m_total;
    if (total == 0)
        return result;
    const qint64 count = std::min<qint64>(total, PeakReducer::PeakCount);
    result.reserve(count);
    for (qint64 i = 0; i < count; ++i) {
        const qsizetype start = qsizetype(i * total / count);
        const qsizetype end = qsizetype((i + 1) * total / count);
        float loudest = 0.0f;
        double sum = 0.0;
        if (m_exact) {
            for (qsizetype k = start; k < end; ++k) {
                loudest = std::max(loudest, m_raw.at(k));
                sum += m_raw.at(k);
            }
        } else {
            // Blocks cut by a slice edge count by their share of samples inside it.
            for (qsizetype b = start / BlockSamples; b * BlockSamples < end; ++b) {
                const qsizetype blockStart = b * BlockSamples;
                const qsizetype blockEnd = std::min(blockStart + BlockSamples, total);
                const qsizetype inside = std::min(blockEnd, end) - std::max(blockStart, start);
                loudest = std::max(loudest, blockLoudest(b));
                sum += blockSum(b) * double(inside) / double(blockEnd - blockStart);
            }
        }
        result.append(loudness(loudest, sum, end - start));
    }
    return result;
}

PeakPyramid PeakAccumulator::detailLevels() const
{
    return PeakAccumulator(*this).takeDetailLevels();
}

PeakPyramid PeakAccumulator::takeDetailLevels()
{
    QList<float> unscaled = unscaledOverview();
    const float loudest =
        unscaled.isEmpty() ? 0.0f : *std::max_element(unscaled.cbegin(), unscaled.cend());
    unscaled = QList<float>();
    QList<quint16> fine = std::move(m_fine);
    if (m_fineOpen.count > 0)
        fine.append(
            PeakPyramid::toStored(loudness(m_fineOpen.loudest, m_fineOpen.sum, m_fineOpen.count)));
    clear();
    return PeakPyramid(std::move(fine), 1000.0 / double(SampleRate) * FineSamples,
                       normalisingGain(loudest));
}
