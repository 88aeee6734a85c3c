/*
 * Holds the clips in start order, along with the selection and marks, and reports changes by
 * signals. Edits to the list go through insertionIndex() or a full sort to keep that order, and
 * call positionsMoved() when positions shift, so that indexOf() rebuilds its hash at the next
 * lookup. The list is updated and the hash marked stale before signals go out, because a connected
 * slot may look clips up at once. The public setters record nothing for undo; the commands on the
 * stack call them.
 */
#include "core/clips/ClipModel.h"

#include <algorithm>

#include <QHash>
#include <QSet>
#include <QUndoStack>

namespace {

// More differences than this and the views are told once to start over: one signal per clip
// makes each of them look the clip up and lay out again, thousands of times.
constexpr int kBulkChange = 32;

} // namespace

ClipModel::ClipModel(QObject *parent)
    : QObject(parent)
    , m_undoStack(new QUndoStack(this))
{
}

ClipModel::~ClipModel() = default;

int ClipModel::indexOf(const QString &id) const
{
    // Rebuilt on demand, so a run of edits without lookups between them costs one rebuild. Code
    // that shifts positions without positionsMoved() would get wrong indexes here.
    if (m_indexStale) {
        m_indexById.clear();
        m_indexById.reserve(m_clips.size());
        // Backwards, so that of two clips sharing an id the first one is found.
        for (int i = m_clips.size() - 1; i >= 0; --i)
            m_indexById.insert(m_clips.at(i).id, i);
        m_indexStale = false;
    }
    return m_indexById.value(id, -1);
}

const ClipRegion *ClipModel::find(const QString &id) const
{
    const int index = indexOf(id);
    // Points into the list itself, so it must not be kept across a change of the clips.
    return index < 0 ? nullptr : &m_clips.at(index);
}

const ClipRegion *ClipModel::clipAt(qint64 ms) const
{
    for (const ClipRegion &clip : m_clips) {
        // Both edges are excluded: with clips from 0 to 1000 and 1000 to 2000, the time 1000 is in
        // neither.
        if (clip.startMs < ms && clip.endMs > ms)
            return &clip;
    }
    return nullptr;
}

// After every clip that starts no later, so clips with equal starts keep their order.
int ClipModel::insertionIndex(qint64 startMs) const
{
    const auto it =
        std::upper_bound(m_clips.begin(), m_clips.end(), startMs,
                         [](qint64 value, const ClipRegion &clip) { return value < clip.startMs; });
    return static_cast<int>(it - m_clips.begin());
}

void ClipModel::addClip(ClipRegion clip)
{
    m_clips.insert(insertionIndex(clip.startMs), clip);
    positionsMoved();
    emit clipAdded(clip.id);
}

void ClipModel::removeClip(QString id)
{
    const int index = indexOf(id);
    if (index < 0)
        return;
    m_clips.removeAt(index);
    positionsMoved();
    emit clipRemoved(id);
    if (m_selectedId == id) {
        m_selectedId.clear();
        emit selectionChanged(QString());
    }
    if (m_selectedIds.remove(id))
        emit selectedClipsChanged();
}

void ClipModel::setClipTimes(QString id, qint64 startMs, qint64 endMs)
{
    const int index = indexOf(id);
    if (index < 0)
        return;
    ClipRegion &clip = m_clips[index];
    if (clip.startMs == startMs && clip.endMs == endMs)
        return;
    clip.startMs = startMs;
    clip.endMs = endMs;
    // The new start may break the order, so the clip is put in its place before anyone is told.
    // The clip reference above must not be used after this call.
    reposition(index);
    emit clipChanged(id);
}

void ClipModel::setClipName(QString id, const QString &name)
{
    const int index = indexOf(id);
    if (index < 0 || m_clips.at(index).customName == name)
        return;
    // Name and colour do not affect the order, so neither setter repositions the clip or marks the
    // hash stale.
    m_clips[index].customName = name;
    emit clipChanged(id);
}

void ClipModel::setClipColor(QString id, const QColor &color)
{
    const int index = indexOf(id);
    if (index < 0 || m_clips.at(index).color == color)
        return;
    m_clips[index].color = color;
    emit clipChanged(id);
}

void ClipModel::reposition(int index)
{
    const ClipRegion clip = m_clips.at(index);
    // Taken out first, because the binary search in insertionIndex() needs a sorted list. With
    // starts 0, 1000 and 2000, moving the first to 1500 searches 1000 and 2000 and gives index 1.
    // Among equal starts the clip goes last, even when only its end changed.
    m_clips.removeAt(index);
    const int target = insertionIndex(clip.startMs);
    m_clips.insert(target, clip);
    if (target != index)
        positionsMoved();
}

void ClipModel::restore(const ClipRegionStore &snapshot)
{
    // Points at the clips inside the snapshot, which therefore has to stay unchanged while they
    // are compared.
    QHash<QString, const ClipRegion *> wanted;
    for (const ClipRegion &clip : snapshot)
        wanted.insert(clip.id, &clip);
    QStringList gone;
    for (const ClipRegion &clip : m_clips) {
        if (!wanted.contains(clip.id))
            gone.append(clip.id);
    }
    // Compared before m_clips is replaced below, as the old values are gone afterwards.
    QSet<QString> present;
    QStringList changed;
    for (const ClipRegion &clip : m_clips) {
        const ClipRegion *target = wanted.value(clip.id);
        if (!target)
            continue;
        present.insert(clip.id);
        if (target->startMs != clip.startMs || target->endMs != clip.endMs ||
            target->customName != clip.customName || target->color != clip.color)
            changed.append(clip.id);
    }
    m_clips = snapshot;
    m_clips.sortByStart();
    positionsMoved();
    const bool selectionGone = !m_selectedId.isEmpty() && !wanted.contains(m_selectedId);
    if (selectionGone)
        m_selectedId.clear();
    const qsizetype selectedBefore = m_selectedIds.size();
    m_selectedIds.removeIf([&wanted](const QString &id) { return !wanted.contains(id); });
    if (m_selectedIds.size() != selectedBefore)
        emit selectedClipsChanged();
    // Clips in the snapshot that were not in the list. Going from 40 clips to 10 others gives 40
    // gone and 10 added; 50 is over the limit, so one reset is sent. Exactly 32 differences are
    // still told one by one.
    const qsizetype added = snapshot.size() - present.size();
    if (gone.size() + changed.size() + added > kBulkChange) {
        emit reset();
        if (selectionGone)
            emit selectionChanged(QString());
        return;
    }
    // The list is already in its final state here, so a slot handling clipRemoved can no longer
    // find that clip, and clips not yet announced are already present.
    for (const QString &id : std::as_const(gone))
        emit clipRemoved(id);
    if (selectionGone)
        emit selectionChanged(QString());
    for (const QString &id : std::as_const(changed))
        emit clipChanged(id);
    for (const ClipRegion &clip : snapshot) {
        if (!present.contains(clip.id))
            emit clipAdded(clip.id);
    }
}

void ClipModel::resetClips(const ClipRegionStore &clips)
{
    m_clips = clips;
    m_clips.sortByStart();
    positionsMoved();
    m_selectedId.clear();
    m_selectedIds.clear();
    // The commands on the stack hold clips and snapshots of the old list, and undoing one would
    // bring them into the new one.
    m_undoStack->clear();
    // The selection was cleared without a selection signal, so listeners have to read it again on
    // reset.
    emit reset();
}

void ClipModel::setSelectedClip(QString id)
{
    // An unknown id clears the selection, just as an empty one does.
    const QString next = id.isEmpty() || indexOf(id) < 0 ? QString() : id;
    setSelectedClips(next.isEmpty() ? QStringList() : QStringList{next}, next);
}

void ClipModel::selectAllClips()
{
    if (m_clips.isEmpty())
        return;
    QStringList ids;
    ids.reserve(m_clips.size());
    for (const ClipRegion &clip : m_clips)
        ids.append(clip.id);
    setSelectedClips(ids, m_selectedId.isEmpty() ? ids.constFirst() : m_selectedId);
}

QStringList ClipModel::selectedClipIds() const
{
    QStringList ids;
    for (const int index : selectedIndexes())
        ids.append(m_clips.at(index).id);
    return ids;
}

QList<int> ClipModel::selectedIndexes() const
{
    QList<int> indexes;
    if (m_selectedIds.isEmpty())
        return indexes;
    // Walks the list rather than the set, which has no order, so the result follows the clips'
    // order.
    for (int i = 0; i < m_clips.size(); ++i) {
        if (m_selectedIds.contains(m_clips.at(i).id))
            indexes.append(i);
    }
    return indexes;
}

void ClipModel::setSelectedClips(const QStringList &ids, QString current)
{
    if (indexOf(current) < 0)
        current.clear();
    QSet<QString> selected;
    for (const QString &id : ids) {
        if (indexOf(id) >= 0)
            selected.insert(id);
    }
    if (!current.isEmpty())
        selected.insert(current);
    // Compared before the assignment. Both selection fields are then set before the first signal,
    // so a slot sees the new state whole.
    const bool setChanged = selected != m_selectedIds;
    m_selectedIds = selected;
    if (current != m_selectedId) {
        m_selectedId = current;
        emit selectionChanged(current);
    }
    if (setChanged)
        emit selectedClipsChanged();
}

void ClipModel::setMarkIn(qint64 ms)
{
    setMarks(ms, m_markOut);
}

void ClipModel::setMarkOut(qint64 ms)
{
    setMarks(m_markIn, ms);
}

void ClipModel::setMarks(std::optional<qint64> in, std::optional<qint64> out)
{
    // In may lie after Out; the marks are stored as given. Both are set before the single signal,
    // so no listener sees one new mark beside one old one.
    if (in == m_markIn && out == m_markOut)
        return;
    m_markIn = in;
    m_markOut = out;
    emit marksChanged();
}
