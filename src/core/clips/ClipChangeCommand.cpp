/*
 * Writes one clip's times, name and colour to the model through show(): the stored "before" value
 * on undo(), the "after" value on redo(). Once a push has run redo(), QUndoStack compares id()
 * with that of the command below and, when they match, offers the new command to mergeWith().
 */
#include "core/clips/ClipChangeCommand.h"

#include "core/clips/ClipModel.h"

namespace {

constexpr int MergingId = 0x436c6970;

bool sameValues(const ClipRegion &a, const ClipRegion &b)
{
    return a.startMs == b.startMs && a.endMs == b.endMs && a.customName == b.customName &&
           a.color == b.color;
}

} // namespace

ClipChangeCommand::ClipChangeCommand(ClipModel *model, const QString &text,
                                     const ClipRegion &before, const ClipRegion &after,
                                     int mergeKey, QUndoCommand *parent)
    : QUndoCommand(text, parent)
    , m_model(model)
    , m_before(before)
    , m_after(after)
    , m_mergeKey(mergeKey)
{
}

ClipChangeCommand::~ClipChangeCommand() = default;

void ClipChangeCommand::undo()
{
    show(m_before);
}

void ClipChangeCommand::redo()
{
    show(m_after);
}

int ClipChangeCommand::id() const
{
    return m_mergeKey < 0 ? -1 : MergingId;
}

bool ClipChangeCommand::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const ClipChangeCommand *>(other);
    // Equal keys are not enough: two clips renamed under one key stay two steps.
    if (next->m_mergeKey != m_mergeKey || next->m_after.id != m_after.id)
        return false;
    // m_before stays, so "A" to "B" followed by "B" to "C" is undone from "C" straight to "A".
    m_after = next->m_after;
    // Typed back to what it was: no step at all.
    setObsolete(sameValues(m_before, m_after));
    return true;
}

void ClipChangeCommand::show(const ClipRegion &clip)
{
    // The setters skip a value that is already in place and an id that is not in the list, so only
    // real differences reach the views.
    m_model->setClipTimes(clip.id, clip.startMs, clip.endMs);
    m_model->setClipName(clip.id, clip.customName);
    m_model->setClipColor(clip.id, clip.color);
}
