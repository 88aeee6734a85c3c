#pragma once

#include "core/clips/ClipRegion.h"

#include <QList>

// The ordered list of all clips. Implicitly shared, so a copy is a cheap snapshot.
class ClipRegionStore
{
public:
    using const_iterator = QList<ClipRegion>::const_iterator;
    using iterator = QList<ClipRegion>::iterator;

    void append(const ClipRegion &region) { m_clips.append(region); }
    void insert(int index, const ClipRegion &region) { m_clips.insert(index, region); }
    void removeAt(int index) { m_clips.removeAt(index); }
    void move(int from, int to) { m_clips.move(from, to); }
    void clear() { m_clips.clear(); }
    // Valid only until the store is next resized or copied; use it at once.
    ClipRegion *findById(const QString &id);
    const ClipRegion *findById(const QString &id) const;
    void removeById(const QString &id);
    void sortByStart();

    int size() const { return static_cast<int>(m_clips.size()); }
    bool isEmpty() const { return m_clips.isEmpty(); }
    const ClipRegion &at(int index) const { return m_clips.at(index); }
    ClipRegion &operator[](int index) { return m_clips[index]; }
    const QList<ClipRegion> &clips() const { return m_clips; }

    iterator begin() { return m_clips.begin(); }
    iterator end() { return m_clips.end(); }
    const_iterator begin() const { return m_clips.cbegin(); }
    const_iterator end() const { return m_clips.cend(); }

private:
    QList<ClipRegion> m_clips;
};
