/*
 * Removes one clip by id on redo and puts a saved copy back on undo, refreshing the list and the
 * view after either.
 */
#include "RemoveClipCommand.h"

#include <QWidget>

#include "ClipListWidget.h"
#include "ClipRegionStore.h"

RemoveClipCommand::RemoveClipCommand(ClipRegionStore *store, ClipListWidget *list, QWidget *view,
                                     const QString &clipId, QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_store(store)
    , m_list(list)
    , m_view(view)
    , m_clipId(clipId)
{
    // Copied while the store still has the clip, since undo needs more than the id.
    if (const ClipRegion *clip = store->findById(clipId))
        m_clip = *clip;
    setText(tr("Remove clip %1").arg(m_clip ? m_clip->displayName() : clipId));
}

RemoveClipCommand::~RemoveClipCommand() = default;

void RemoveClipCommand::undo()
{
    if (m_clip) {
        m_store->append(*m_clip);
        // Sorting returns the appended clip to its place by start.
        m_store->sortByStart();
    }
    refresh();
}

void RemoveClipCommand::redo()
{
    if (m_clip)
        m_store->removeById(m_clipId);
    refresh();
}

void RemoveClipCommand::refresh()
{
    m_list->refreshClips();
    m_view->update();
}
