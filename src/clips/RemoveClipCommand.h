#pragma once

#include <optional>

#include <QCoreApplication>
#include <QString>
#include <QUndoCommand>

#include "ClipRegion.h"

class ClipListWidget;
class ClipRegionStore;
class QWidget;

// One removed clip, restored on undo with every field it had when the command was made.
class RemoveClipCommand : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(RemoveClipCommand)
public:
    RemoveClipCommand(ClipRegionStore *store, ClipListWidget *list, QWidget *view,
                      const QString &clipId, QUndoCommand *parent = nullptr);
    ~RemoveClipCommand() override;

    void undo() override;
    void redo() override;

private:
    void refresh();

    ClipRegionStore *m_store;
    ClipListWidget *m_list;
    QWidget *m_view;
    // Empty when the id was not in the store; then the command changes nothing. Not a
    // placeholder ClipRegion, since constructing one would take a palette color.
    std::optional<ClipRegion> m_clip;
    QString m_clipId;
};
