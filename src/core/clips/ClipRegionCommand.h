#pragma once

#include <QCoreApplication>
#include <QUndoCommand>

#include "core/clips/ClipRegionStore.h"

class ClipModel;

// Any other change of the clips, kept as whole snapshots. The caller changes the model itself,
// then pushes this with the state from before; the first redo only records the state after.
class ClipRegionCommand : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(ClipRegionCommand)
public:
    ClipRegionCommand(ClipModel *model, const QString &text, const ClipRegionStore &before,
                      QUndoCommand *parent = nullptr);
    ~ClipRegionCommand() override;

    void undo() override;
    void redo() override;

private:
    ClipModel *m_model;
    ClipRegionStore m_before;
    ClipRegionStore m_after;
    bool m_firstRedo = true;
};
