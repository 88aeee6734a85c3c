#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

#include "core/clips/ClipRegionStore.h"

class QUndoStack;

// The clips of the loaded file, the selection and the In/Out marks, with the undo stack that
// records clip edits. Views observe it and update only what a signal names.
class ClipModel : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClipModel)

public:
    explicit ClipModel(QObject *parent = nullptr);
    ~ClipModel() override;

    // Kept in start order; valid until the next change.
    const ClipRegionStore &clips() const { return m_clips; }
    int size() const { return m_clips.size(); }
    bool isEmpty() const { return m_clips.isEmpty(); }
    const ClipRegion &at(int index) const { return m_clips.at(index); }
    // Constant time: a hash of the positions, made again after the order changed.
    const ClipRegion *find(const QString &id) const;
    int indexOf(const QString &id) const;
    // The first clip whose inside (edges excluded) holds the time.
    const ClipRegion *clipAt(qint64 ms) const;

    QUndoStack *undoStack() const { return m_undoStack; }

    // Plain changes, no undo step: the undo commands and live drags call these. Ids are taken
    // by value: a caller may pass a reference into the very list that changes.
    void addClip(ClipRegion clip);
    void removeClip(QString id);
    void setClipTimes(QString id, qint64 startMs, qint64 endMs);
    void setClipName(QString id, const QString &name);
    void setClipColor(QString id, const QColor &color);
    // Brings the clips to the snapshot, telling only what differs; when much differs, one reset.
    void restore(const ClipRegionStore &snapshot);
    // A new list altogether (a project, a new file): one reset, selection and undo history gone.
    void resetClips(const ClipRegionStore &clips = {});

    QString selectedClipId() const { return m_selectedId; }
    // Selects this clip alone.
    void setSelectedClip(QString id);
    void clearSelection() { setSelectedClip(QString()); }
    // The clips selected together in the list, in list order; the selected clip is one of them.
    QStringList selectedClipIds() const;
    QList<int> selectedIndexes() const;
    bool isClipSelected(const QString &id) const { return m_selectedIds.contains(id); }
    // Ids that are not clips of the list are left out; `current` becomes the selected clip and
    // is selected too.
    void setSelectedClips(const QStringList &ids, QString current);
    // Every clip; the selected clip stays the selected one, else the first becomes it.
    void selectAllClips();

    std::optional<qint64> markIn() const { return m_markIn; }
    std::optional<qint64> markOut() const { return m_markOut; }
    void setMarkIn(qint64 ms);
    void setMarkOut(qint64 ms);
    void setMarks(std::optional<qint64> in, std::optional<qint64> out);
    void clearMarks() { setMarks(std::nullopt, std::nullopt); }

signals:
    void clipAdded(const QString &id);
    void clipRemoved(const QString &id);
    void clipChanged(const QString &id);
    void reset();
    void selectionChanged(const QString &id);
    void selectedClipsChanged();
    void marksChanged();

private:
    int insertionIndex(qint64 startMs) const;
    void reposition(int index);
    void positionsMoved() { m_indexStale = true; }

    ClipRegionStore m_clips;
    mutable QHash<QString, int> m_indexById;
    mutable bool m_indexStale = true;
    QString m_selectedId;
    QSet<QString> m_selectedIds;
    std::optional<qint64> m_markIn;
    std::optional<qint64> m_markOut;
    QUndoStack *m_undoStack = nullptr;
};
