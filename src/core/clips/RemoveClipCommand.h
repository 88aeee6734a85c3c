#pragma once

#include <optional>

#include <QCoreApplication>
#include <QString>
#include <QUndoCommand>

#include "core/clips/ClipRegion.h"

class ClipModel;

// One removed clip, restored on undo with every field it had when the command was made.
class RemoveClipCommand : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(RemoveClipCommand)
public:
    RemoveClipCommand(ClipModel *model, const QString &clipId, QUndoCommand *parent = nullptr);
    ~RemoveClipCommand() override;

    void undo() override;
    void redo() override;

private:
    ClipModel *m_model;
    // Empty when the id was not in the model; then the command changes nothing. Not a
    // placeholder ClipRegion, since constructing one would take a palette color.
    std::optional<ClipRegion> m_clip;
    QString m_clipId;
    bool m_wasSelected = false;
};
