#pragma once

#include <utility>

#include <QList>
#include <QtGlobal>

class ClipRegionStore;

// Finds the clips, kept in start order, that may overlap a span of time by binary search
// instead of a scan: starts bound the span's right side, and the furthest end reached by any
// clip up to each index bounds its left side, so that a long clip starting early is not lost.
class ClipSpanIndex
{
public:
    void invalidate() { m_stale = true; }
    // [first, last) of the clips that may overlap [fromMs, toMs]; some in it may not.
    std::pair<int, int> range(const ClipRegionStore &clips, qint64 fromMs, qint64 toMs);

private:
    void rebuild(const ClipRegionStore &clips);

    QList<qint64> m_reach;
    bool m_stale = true;
};
