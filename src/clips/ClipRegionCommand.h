#pragma once

#include <QCoreApplication>
#include <QUndoCommand>

#include "ClipRegionStore.h"

class ClipListWidget;
class QWidget;

// Any other change of the store, kept as whole-store snapshots. The caller changes the store
// itself, pushes this with the state from before, and refreshes; the first redo only records
// the state after.
class ClipRegionCommand : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(ClipRegionCommand)
public:
    ClipRegionCommand(ClipRegionStore *store, ClipListWidget *list, QWidget *view,
                      const QString &text, const ClipRegionStore &before,
                      QUndoCommand *parent = nullptr);
    ~ClipRegionCommand() override;

    void undo() override;
    void redo() override;

private:
    void restore(const ClipRegionStore &snapshot);

    ClipRegionStore *m_store;
    ClipListWidget *m_list;
    QWidget *m_view;
    ClipRegionStore m_before;
    ClipRegionStore m_after;
    bool m_firstRedo = true;
};
