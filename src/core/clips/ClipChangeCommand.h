#pragma once

#include <QUndoCommand>

#include "core/clips/ClipRegion.h"

class ClipModel;

// One clip's times, name or colour, from one value to another. Commands of one editing (the
// keystrokes of one rename) share a merge key and become one step; -1 merges nothing.
class ClipChangeCommand : public QUndoCommand
{
public:
    ClipChangeCommand(ClipModel *model, const QString &text, const ClipRegion &before,
                      const ClipRegion &after, int mergeKey = -1, QUndoCommand *parent = nullptr);
    ~ClipChangeCommand() override;

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

private:
    void show(const ClipRegion &clip);

    ClipModel *m_model;
    ClipRegion m_before;
    ClipRegion m_after;
    int m_mergeKey;
};
