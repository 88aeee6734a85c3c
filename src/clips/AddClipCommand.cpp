/*
 * Adds one clip to the store on redo and removes it by id on undo, refreshing the list and the
 * view each time. The command keeps its own copy of the clip, so a repeated redo restores the same
 * id.
 */
#include "AddClipCommand.h"

#include <QWidget>

#include "ClipListWidget.h"
#include "ClipRegionStore.h"

AddClipCommand::AddClipCommand(ClipRegionStore *store, ClipListWidget *list, QWidget *view,
                               const ClipRegion &clip, QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_store(store)
    , m_list(list)
    , m_view(view)
    , m_clip(clip)
{
    setText(tr("Add clip %1").arg(clip.displayName()));
}

AddClipCommand::~AddClipCommand() = default;

void AddClipCommand::undo()
{
    m_store->removeById(m_clip.id);
    refresh();
}

void AddClipCommand::redo()
{
    m_store->append(m_clip);
    m_store->sortByStart();
    refresh();
}

void AddClipCommand::refresh()
{
    m_list->refreshClips();
    m_view->update();
}
