/*
 * Condenses incoming frames into loudness and RMS lists at several time steps. addFrames() fills
 * an open millisecond; closeFine() stores it, folds it into the open 4 ms block and, at their
 * boundaries, calls closeBlock() and closeRms(). Boundaries come from frameAt(), worked out anew
 * from the millisecond number, so rounding does not add up over a long file. joinFollowing()
 * appends what was measured for later frames of the same rate and channel count. takePeaks()
 * closes what is open, derives the overview from the kept magnitudes or the blocks, and then hands
 * over the lists and resets the object.
 */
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
    // With the half added, 2.0 becomes 65535.5 and is cut to 65535, so the top value still fits 16
    // bits.
    return quint16(std::clamp(value, 0.0, double(kBlockRange)) * double(kBlockScale) + 0.5);
}

// Has to keep the same limits as PeakReducer::gain(): takePeaks() normalises the overview with
// that one and gives this factor to the pyramids, whose heights would otherwise differ. A loudest
// value of 0.45 gives 2; near silence, up to 0.01, is left alone.
float normalisingGain(float loudest)
{
    return loudest > 0.01f && loudest < 0.9f ? 0.9f / loudest : 1.0f;
}

} // namespace

PeakAccumulator::PeakAccumulator(int sampleRate, int channels)
    : m_rate(std::max(sampleRate, 1))
    , m_channels(std::max(channels, 1))
{
    m_fineEnd = frameAt(1);
    m_channelPower.resize(m_channels);
    m_speechFilter = SpeechBandFilter(m_rate);
    if (m_channels == 2) {
        m_lanes.resize(2);
        m_laneOpen.resize(2);
    }
}

void PeakAccumulator::addFrames(const float *frames, qsizetype count)
{
    // The blocks are filled from the first frame on, so the magnitudes can go at this point and
    // the overview still covers the earlier frames.
    if (m_exact && m_total + count > ExactLimit)
        dropRaw();
    if (m_exact)
        m_raw.reserve(std::max(m_raw.size() + count, std::min(m_raw.capacity() * 2, ExactLimit)));
    const int channels = m_channels;
    const bool lanes = hasLanes();
    const float mixScale = 1.0f / float(channels);
    // closeRms() zeroes these sums in place during the loop. The pointer stays valid as long as
    // nothing in the loop resizes, copies or replaces the list.
    double *power = m_channelPower.data();
    for (qsizetype i = 0; i < count;) {
        // Up to the end of the open millisecond without a boundary test per frame.
        const qsizetype run = std::min<qsizetype>(count - i, m_fineEnd - m_total);
        const float *frame = frames + i * channels;
        float loudest = m_fineOpen.loudest;
        double sum = 0.0;
        float speech = 0.0f;
        for (qsizetype k = 0; k < run; ++k, frame += channels) {
            float magnitude = 0.0f;
            float mix = 0.0f;
            for (int c = 0; c < channels; ++c) {
                magnitude = std::max(magnitude, std::fabs(frame[c]));
                power[c] += double(frame[c] * frame[c]);
                mix += frame[c];
            }
            const float band = m_speechFilter.process(mix * mixScale);
            speech += band * band;
            if (lanes) {
                for (int c = 0; c < 2; ++c) {
                    const float value = std::fabs(frame[c]);
                    m_laneOpen[c].loudest = std::max(m_laneOpen[c].loudest, value);
                    m_laneOpen[c].sum += value;
                }
            }
            if (m_exact)
                m_raw.append(magnitude);
            loudest = std::max(loudest, magnitude);
            sum += magnitude;
        }
        m_fineOpen.loudest = loudest;
        m_fineOpen.sum += sum;
        m_fineOpen.count += int(run);
        m_speechPower += double(speech);
        m_rmsCount += int(run);
        m_total += run;
        i += run;
        // A loop, because below 1000 Hz a millisecond may hold no frame: at 500 Hz frameAt(1) is
        // 0, so the first pass takes no frames and just closes an empty value.
        while (m_total >= m_fineEnd)
            closeFine();
    }
}

void PeakAccumulator::closeFine()
{
    m_fine.append(PeakPyramid::toStored(loudness(m_fineOpen)));
    m_blockOpen.loudest = std::max(m_blockOpen.loudest, m_fineOpen.loudest);
    m_blockOpen.sum += m_fineOpen.sum;
    m_blockOpen.count += m_fineOpen.count;
    m_fineOpen = Partial();
    m_fineEnd = frameAt(m_fine.size() + 1);
    // The length of m_fine is the clock for both larger steps, so the value has to be appended and
    // added to m_blockOpen before these tests.
    if (m_fine.size() % BlockMs == 0)
        closeBlock();
    if (m_fine.size() % RmsTracks::MsPerValue == 0)
        closeRms();
}

void PeakAccumulator::closeRms()
{
    // The full band follows the channel with the most energy, so a silent channel does not pull it
    // down. A hop without frames is divided by 1 and gives 0.
    const double frames = double(std::max(m_rmsCount, 1));
    double loudest = 0.0;
    for (double &power : m_channelPower) {
        loudest = std::max(loudest, power);
        power = 0.0;
    }
    m_rms.fullBand.append(float(std::sqrt(loudest / frames)));
    m_rms.speechBand.append(float(std::sqrt(m_speechPower / frames)));
    m_speechPower = 0.0;
    m_rmsCount = 0;
}

void PeakAccumulator::closeBlock()
{
    m_blockLoudest.append(toBlockValue(m_blockOpen.loudest));
    m_blockMean.append(
        toBlockValue(m_blockOpen.count > 0 ? m_blockOpen.sum / m_blockOpen.count : 0.0));
    // Has to run before m_blockOpen is reset: the lanes count no frames of their own and borrow
    // the block's count for their mean.
    closeLaneBlocks();
    m_blockOpen = Partial();
}

void PeakAccumulator::closeLaneBlocks()
{
    for (qsizetype c = 0; c < m_lanes.size(); ++c) {
        Partial &open = m_laneOpen[c];
        open.count = m_blockOpen.count;
        m_lanes[c].append(PeakPyramid::toStored(loudness(open)));
        open = Partial();
    }
}

qsizetype PeakAccumulator::blockFrames(qsizetype block) const
{
    // Block lengths differ by a frame where 4 ms is no whole number of them: at 44.1 kHz blocks
    // start at 0, 176, 352 and 529. The last one ends at m_total.
    const qsizetype start = frameAt(block * BlockMs);
    return std::min<qsizetype>(frameAt(block * BlockMs + BlockMs), m_total) - start;
}

qsizetype PeakAccumulator::blockOfFrame(qsizetype frame) const
{
    // The division can land one block short because block starts are rounded down. At 44.1 kHz
    // frame 176 gives 176000 / 176400 = 0, yet block 1 starts at 176, so the loop below steps on.
    qsizetype block = qsizetype(qint64(frame) * 1000 / (qint64(m_rate) * BlockMs));
    while (frameAt((block + 1) * BlockMs) <= frame)
        ++block;
    while (block > 0 && frameAt(block * BlockMs) > frame)
        --block;
    return block;
}

float PeakAccumulator::blockLoudest(qsizetype block) const
{
    return float(m_blockLoudest.at(block)) / kBlockScale;
}

double PeakAccumulator::blockSum(qsizetype block) const
{
    return double(m_blockMean.at(block)) / double(kBlockScale) * double(blockFrames(block));
}

void PeakAccumulator::dropRaw()
{
    m_exact = false;
    // A new list lets go of the storage as well, where clear() would keep the capacity.
    m_raw = QList<float>();
}

void PeakAccumulator::joinFollowing(const PeakAccumulator &next)
{
    if (next.m_total == 0)
        return;
    // unscaledOverview() takes m_raw to cover all m_total frames, so magnitudes missing on either
    // side make the rest useless.
    if (m_exact && next.m_exact && m_total + next.m_total <= ExactLimit)
        m_raw.append(next.m_raw);
    else
        dropRaw();
    // Segments end on whole seconds, so their values line up; a ragged end is closed as it is.
    if (m_fineOpen.count > 0)
        closeFine();
    // closeFine() may have closed the block or the hop already; its count is then 0 and nothing is
    // appended twice.
    if (m_blockOpen.count > 0)
        closeBlock();
    if (m_rmsCount > 0)
        closeRms();
    m_fine.append(next.m_fine);
    m_rms.fullBand.append(next.m_rms.fullBand);
    m_rms.speechBand.append(next.m_rms.speechBand);
    m_blockLoudest.append(next.m_blockLoudest);
    m_blockMean.append(next.m_blockMean);
    for (qsizetype c = 0; c < m_lanes.size() && c < next.m_lanes.size(); ++c) {
        m_lanes[c].append(next.m_lanes.at(c));
        m_laneOpen[c] = next.m_laneOpen.at(c);
    }
    // What the other one left open stays open here, so that more frames or another join can
    // continue from its end. m_fineEnd is worked out from the joined length, as the other one
    // counted from 0.
    m_fineOpen = next.m_fineOpen;
    m_blockOpen = next.m_blockOpen;
    m_channelPower = next.m_channelPower;
    m_speechPower = next.m_speechPower;
    m_rmsCount = next.m_rmsCount;
    m_speechFilter = next.m_speechFilter;
    m_total += next.m_total;
    m_fineEnd = frameAt(m_fine.size() + 1);
}

void PeakAccumulator::reserveFrames(qsizetype frames)
{
    if (m_exact && frames <= ExactLimit)
        m_raw.reserve(frames);
    const qsizetype ms = qsizetype(qint64(frames) * 1000 / m_rate);
    // One more each for a ragged end.
    m_fine.reserve(ms + 2);
    m_blockLoudest.reserve(ms / BlockMs + 2);
    m_blockMean.reserve(ms / BlockMs + 2);
    for (QList<quint16> &lane : m_lanes)
        lane.reserve(ms / LaneMs + 2);
    m_rms.fullBand.reserve(ms / RmsTracks::MsPerValue + 2);
    m_rms.speechBand.reserve(ms / RmsTracks::MsPerValue + 2);
}

float PeakAccumulator::loudness(const Partial &part)
{
    if (part.count <= 0)
        return 0.0f;
    const float mean = float(part.sum / double(part.count));
    return std::clamp(0.7f * part.loudest + 0.3f * mean, 0.0f, 1.0f);
}

QList<float> PeakAccumulator::overview() const
{
    // Closing happens on a copy, so the running measurement keeps its open parts and can take more
    // frames.
    PeakAccumulator closed(*this);
    closed.m_lanes.clear();
    if (closed.m_fineOpen.count > 0)
        closed.closeFine();
    if (closed.m_blockOpen.count > 0)
        closed.closeBlock();
    QList<float> values = closed.unscaledOverview();
    PeakReducer::normalise(values);
    return values;
}

// The slicing of PeakReducer::reduce: slice i is exactly the i-th count-th of the frames.
// Expects the ragged end closed.
QList<float> PeakAccumulator::unscaledOverview() const
{
    QList<float> result;
    const qsizetype total = m_total;
    if (total == 0)
        return result;
    if (m_exact)
        return PeakReducer::reduceUnscaled(m_raw);
    // With no more slices than frames, each slice holds at least one frame and the division by its
    // length is never by zero.
    const qint64 count = std::min<qint64>(total, PeakReducer::PeakCount);
    result.reserve(count);
    for (qint64 i = 0; i < count; ++i) {
        const qsizetype start = qsizetype(i * total / count);
        const qsizetype end = qsizetype((i + 1) * total / count);
        float loudest = 0.0f;
        double sum = 0.0;
        // Blocks cut by a slice edge count by their share of frames inside it.
        for (qsizetype b = blockOfFrame(start); b < m_blockLoudest.size(); ++b) {
            const qsizetype blockStart = frameAt(b * BlockMs);
            if (blockStart >= end)
                break;
            const qsizetype blockEnd = blockStart + blockFrames(b);
            // For 8,000,000 frames at 44.1 kHz, slice 1 is 2000 to 4000. Block 11 spans 1940 to
            // 2116, so 116 of its 176 frames lie inside and that share of its sum counts, while
            // its loudest value counts in full.
            const qsizetype inside = std::min(blockEnd, end) - std::max(blockStart, start);
            loudest = std::max(loudest, blockLoudest(b));
            sum += blockSum(b) * double(inside) /
                   double(std::max<qsizetype>(blockEnd - blockStart, 1));
        }
        result.append(
            std::clamp(0.7f * loudest + 0.3f * float(sum / double(end - start)), 0.0f, 1.0f));
    }
    return result;
}

WaveformPeaks PeakAccumulator::takePeaks()
{
    WaveformPeaks peaks;
    if (m_total == 0)
        return peaks;
    if (m_fineOpen.count > 0)
        closeFine();
    if (m_blockOpen.count > 0)
        closeBlock();
    if (m_rmsCount > 0)
        closeRms();
    // Reads m_raw or the blocks, so it has to come after the closing above and before both are
    // dropped below.
    QList<float> values = unscaledOverview();
    const float loudest =
        values.isEmpty() ? 0.0f : *std::max_element(values.cbegin(), values.cend());
    // The loudest value has to be read before normalise(), which would bring it to about 0.9 and
    // so lose the factor.
    const float gain = normalisingGain(loudest);
    PeakReducer::normalise(values);
    peaks.overview = std::move(values);
    peaks.frameCount = m_total;
    peaks.sampleRate = m_rate;
    peaks.channels = m_channels;
    dropRaw();
    m_blockLoudest = QList<quint16>();
    m_blockMean = QList<quint16>();
    peaks.levels = PeakPyramid(std::move(m_fine), 1.0, gain);
    // Both lanes get the overview's gain instead of one each, so the quieter channel still looks
    // quieter.
    for (QList<quint16> &lane : m_lanes)
        peaks.channelLevels.append(PeakPyramid(std::move(lane), double(LaneMs), gain));
    peaks.rms = std::move(m_rms);
    *this = PeakAccumulator();
    return peaks;
}
