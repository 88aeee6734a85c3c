/*
 * Answers each question from a block of decoded mono samples, and decodes a new block only when
 * the window asked for is not inside the current one. The decoder is opened at the first question,
 * not when the path is set. A file that cannot be opened is remembered as unreadable until another
 * path is set. Positions are frames inside and milliseconds outside.
 */
#include "core/audio/ZeroCrossingFinder.h"

#include <algorithm>
#include <cmath>

#include "core/audio/AudioFileDecoder.h"

namespace {

// Read at once around a question, so that the next moves of a drag need no decoding.
constexpr qint64 kBlockMs = 250;

} // namespace

// Defined here because destroying the unique_ptr needs the complete AudioFileDecoder, which the
// header only declares.
ZeroCrossingFinder::ZeroCrossingFinder() = default;
ZeroCrossingFinder::~ZeroCrossingFinder() = default;

void ZeroCrossingFinder::setAudioPath(const QString &path)
{
    // The same path again keeps the decoder, the block and an earlier failure.
    if (path == m_path)
        return;
    m_path = path;
    m_decoder.reset();
    m_unreadable = false;
    m_rate = 0;
    m_block.clear();
    m_blockStart = 0;
}

bool ZeroCrossingFinder::openDecoder()
{
    if (m_decoder)
        return true;
    if (m_unreadable || m_path.isEmpty())
        return false;
    // Held locally until fully set up, so m_decoder is either null or ready to use.
    auto decoder = std::make_unique<AudioFileDecoder>();
    // The channels mixed, at the file's own rate: its own frames, one value each.
    if (!decoder->open(m_path) || decoder->sourceRate() <= 0 ||
        !decoder->setOutput(decoder->sourceRate(), 1)) {
        m_unreadable = true;
        return false;
    }
    m_rate = decoder->sourceRate();
    m_decoder = std::move(decoder);
    return true;
}

// The range is half-open: toFrame itself need not be in the block.
bool ZeroCrossingFinder::covers(qint64 fromFrame, qint64 toFrame) const
{
    const qint64 blockEnd = m_blockStart + qint64(m_block.size());
    return !m_block.empty() && fromFrame >= m_blockStart && toFrame <= blockEnd;
}

bool ZeroCrossingFinder::readAround(qint64 frame, qint64 reachFrames)
{
    // At 48000 Hz this is 6000 frames, or 125 ms, to each side, unless the window reaches further.
    const qint64 half = std::max(reachFrames, kBlockMs * m_rate / 1000 / 2);
    const qint64 from = std::max<qint64>(frame - half, 0);
    const qint64 to = frame + half + 1;
    // Emptied first, so that after a failed seek covers() does not accept old samples.
    m_block.clear();
    m_blockStart = from;
    if (!m_decoder->seek(from))
        return false;
    // Ends early at the end of the file; a shorter block still counts.
    while (m_blockStart + qint64(m_block.size()) < to && m_decoder->decodeInto(m_block, to)) {
    }
    return !m_block.empty();
}

std::optional<qint64> ZeroCrossingFinder::nearest(qint64 ms, qint64 windowMs)
{
    if (ms < 0 || windowMs < 0 || !openDecoder())
        return std::nullopt;
    const double wanted = double(ms) * m_rate / 1000.0;
    const double reach = double(windowMs) * m_rate / 1000.0;
    const qint64 from = std::max<qint64>(qint64(std::floor(wanted - reach)), 0);
    // One frame more than the window, as a crossing needs the samples on both sides of it. For 100
    // ms at 44100 Hz with a 5 ms window, wanted is 4410, reach 220.5, and the range 4189 to 4632.
    const qint64 to = qint64(std::ceil(wanted + reach)) + 1;
    if (!covers(from, to) && !readAround(qint64(wanted), to - qint64(wanted)))
        return std::nullopt;
    const qint64 first = std::max(from, m_blockStart) - m_blockStart;
    const qint64 last = std::min(to, m_blockStart + qint64(m_block.size())) - m_blockStart;
    std::optional<double> best;
    for (qint64 i = first; i + 1 < last; ++i) {
        const float a = m_block[std::size_t(i)];
        const float b = m_block[std::size_t(i + 1)];
        // A run of exact zeros crosses where the sign it leaves for begins.
        if ((a <= 0.0f) == (b <= 0.0f))
            continue;
        // A straight line between the two samples: a = 0.2 and b = -0.6 give i + 0.25. One of them
        // is above zero and the other is not, so a - b cannot be 0.
        const double crossing = double(m_blockStart + i) + double(a) / double(a - b);
        if (std::abs(crossing - wanted) > reach)
            continue;
        // On a tie the earlier crossing stays.
        if (!best || std::abs(crossing - wanted) < std::abs(*best - wanted))
            best = crossing;
    }
    if (!best)
        return std::nullopt;
    return qRound64(*best * 1000.0 / m_rate);
}
