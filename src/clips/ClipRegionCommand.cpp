/*
 * Undoes and redoes a change by copying a whole saved store over the live one, then sorting it and
 * refreshing the list and the view.
 */
#include "ClipRegionCommand.h"

#include <QWidget>

#include "ClipListWidget.h"

ClipRegionCommand::ClipRegionCommand(ClipRegionStore *store, ClipListWidget *list, QWidget *view,
                                     const QString &text, const ClipRegionStore &before,
                                     QUndoCommand *parent)
    : QUndoCommand(text, parent)
    , m_store(store)
    , m_list(list)
    , m_view(view)
    , m_before(before)
{
}

ClipRegionCommand::~ClipRegionCommand() = default;

void ClipRegionCommand::undo()
{
    if (m_after.isEmpty())
        m_after = *m_store;
    restore(m_before);
}

void ClipRegionCommand::redo()
{
    if (m_firstRedo) {
        // The live store already holds the change here, so it is recorded and not restored; later
        // redos take the path below.
        m_after = *m_store;
        m_firstRedo = false;
        return;
    }
    restore(m_after);
}

void ClipRegionCommand::restore(const ClipRegionStore &snapshot)
{
    *m_store = snapshot;
    m_store->sortByStart();
    m_list->refreshClips();
    m_view->update();
}
