/*
 * Finds, removes and sorts clips in the list; lookups by id walk it from the front, so the first
 * of several equal ids is the one found.
 */
#include "core/clips/ClipRegionStore.h"

#include <algorithm>

ClipRegion *ClipRegionStore::findById(const QString &id)
{
    // The non-const begin() detaches a shared list first, so a change through the returned pointer
    // does not reach earlier copies.
    auto it = std::find_if(m_clips.begin(), m_clips.end(),
                           [&id](const ClipRegion &clip) { return clip.id == id; });
    return it == m_clips.end() ? nullptr : &*it;
}

const ClipRegion *ClipRegionStore::findById(const QString &id) const
{
    auto it = std::find_if(m_clips.cbegin(), m_clips.cend(),
                           [&id](const ClipRegion &clip) { return clip.id == id; });
    return it == m_clips.cend() ? nullptr : &*it;
}

void ClipRegionStore::removeById(const QString &id)
{
    auto it = std::find_if(m_clips.cbegin(), m_clips.cend(),
                           [&id](const ClipRegion &clip) { return clip.id == id; });
    // An unknown id leaves the list as it is.
    if (it != m_clips.cend())
        m_clips.erase(it);
}

void ClipRegionStore::sortByStart()
{
    // Stable, so clips with equal starts keep their order, as they do in
    // ClipModel::insertionIndex().
    std::stable_sort(m_clips.begin(), m_clips.end(), [](const ClipRegion &a, const ClipRegion &b) {
        return a.startMs < b.startMs;
    });
}
