#pragma once

#include <optional>

#include <QByteArray>
#include <QList>

// Where a project's text keeps its "clips" array and where its elements part, found by one
// pass that parses nothing. The clips can then be parsed a slice at a time, so that a large
// project is never held as one JSON tree beside its clips.
class ClipArrayScan
{
public:
    // Empty when the text has no top-level "clips" array, names it twice, or does not nest
    // evenly: the whole text must then be parsed at once.
    static std::optional<ClipArrayScan> scan(const QByteArray &text, int elementsPerSlice);

    // The text with the clips array emptied, for everything else it holds.
    QByteArray withoutClips(const QByteArray &text) const;
    qsizetype clipCount() const { return m_count; }
    int sliceCount() const { return int(m_sliceStarts.size()); }
    // A JSON array of the slice's elements.
    QByteArray slice(const QByteArray &text, int index) const;

private:
    qsizetype m_arrayBegin = -1; // the '['
    qsizetype m_arrayEnd = -1;   // the ']'
    qsizetype m_count = 0;
    // Each slice starts after a separating comma (or the '['); the next start's comma or the
    // ']' ends it.
    QList<qsizetype> m_sliceStarts;
};
