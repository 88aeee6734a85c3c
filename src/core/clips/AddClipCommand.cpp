/*
 * Makes adding a clip undoable: redo() adds the kept clip, undo() removes it by its id.
 * Constructing the command does not yet change the model.
 */
#include "core/clips/AddClipCommand.h"

#include "core/clips/ClipModel.h"

AddClipCommand::AddClipCommand(ClipModel *model, const ClipRegion &clip, QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_model(model)
    , m_clip(clip)
{
    setText(tr("Add clip %1").arg(clip.displayName()));
}

AddClipCommand::~AddClipCommand() = default;

void AddClipCommand::undo()
{
    m_model->removeClip(m_clip.id);
}

void AddClipCommand::redo()
{
    m_model->addClip(m_clip);
}
