/*
 * Switches the model between two whole clip lists with restore(), which works out what differs and
 * tells the views.
 */
#include "core/clips/ClipRegionCommand.h"

#include "core/clips/ClipModel.h"

ClipRegionCommand::ClipRegionCommand(ClipModel *model, const QString &text,
                                     const ClipRegionStore &before, QUndoCommand *parent)
    : QUndoCommand(text, parent)
    , m_model(model)
    , m_before(before)
{
}

ClipRegionCommand::~ClipRegionCommand() = default;

void ClipRegionCommand::undo()
{
    m_model->restore(m_before);
}

void ClipRegionCommand::redo()
{
    if (m_firstRedo) {
        // The push runs this redo after the caller's edit, so the model now holds the state that
        // later redos must bring back.
        m_after = m_model->clips();
        m_firstRedo = false;
        return;
    }
    m_model->restore(m_after);
}
