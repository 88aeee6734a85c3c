/*
 * Narrows the clips to an index range with two binary searches, one over the running maximum of
 * clip ends and one over the starts. The maxima are rebuilt lazily; an edit that keeps the clip
 * count goes unnoticed without invalidate().
 */
#include "gui/waveform/ClipSpanIndex.h"

#include <algorithm>
#include <limits>

#include "core/clips/ClipRegionStore.h"

std::pair<int, int> ClipSpanIndex::range(const ClipRegionStore &clips, qint64 fromMs, qint64 toMs)
{
    if (m_stale || m_reach.size() != clips.size())
        rebuild(clips);
    const auto first = std::lower_bound(m_reach.cbegin(), m_reach.cend(), fromMs);
    const auto last =
        std::upper_bound(clips.begin(), clips.end(), toMs,
                         [](qint64 ms, const ClipRegion &clip) { return ms < clip.startMs; });
    const int from = static_cast<int>(first - m_reach.cbegin());
    const int to = static_cast<int>(last - clips.begin());
    return {from, std::max(from, to)};
}

void ClipSpanIndex::rebuild(const ClipRegionStore &clips)
{
    m_reach.resize(clips.size());
    qint64 reach = std::numeric_limits<qint64>::min();
    for (int i = 0; i < clips.size(); ++i) {
        const ClipRegion &clip = clips.at(i);
        // Clips 0 to 9000 and 1000 to 2000 both get 9000, so a search from 5000 still begins at
        // the first.
        reach = std::max({reach, clip.startMs, clip.endMs});
        m_reach[i] = reach;
    }
    m_stale = false;
}
