#pragma once

#include <QCoreApplication>
#include <QUndoCommand>

#include "core/clips/ClipRegion.h"

class ClipModel;

// One new clip. The push runs the first redo, which is what adds the clip to the model.
class AddClipCommand : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(AddClipCommand)
public:
    AddClipCommand(ClipModel *model, const ClipRegion &clip, QUndoCommand *parent = nullptr);
    ~AddClipCommand() override;

    void undo() override;
    void redo() override;

private:
    ClipModel *m_model;
    ClipRegion m_clip;
};
