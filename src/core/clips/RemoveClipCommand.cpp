/*
 * Takes one clip out of the model on redo and puts the saved copy back on undo, selection
 * included.
 */
#include "core/clips/RemoveClipCommand.h"

#include "core/clips/ClipModel.h"

RemoveClipCommand::RemoveClipCommand(ClipModel *model, const QString &clipId, QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_model(model)
    , m_clipId(clipId)
{
    if (const ClipRegion *clip = model->find(clipId))
        m_clip = *clip;
    // Read before the first redo(), which QUndoStack::push() runs at once and which takes the clip
    // out of the model.
    m_wasSelected = m_clip && model->selectedClipId() == clipId;
    setText(tr("Remove clip %1").arg(m_clip ? m_clip->displayName() : clipId));
}

RemoveClipCommand::~RemoveClipCommand() = default;

void RemoveClipCommand::undo()
{
    if (!m_clip)
        return;
    m_model->addClip(*m_clip);
    if (m_wasSelected)
        m_model->setSelectedClip(m_clipId);
}

void RemoveClipCommand::redo()
{
    if (m_clip)
        m_model->removeClip(m_clipId);
}
