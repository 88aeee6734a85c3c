#pragma once

#include <QCoreApplication>
#include <QUndoCommand>

#include "ClipRegion.h"

class ClipListWidget;
class ClipRegionStore;
class QWidget;

// One new clip. The push runs the first redo, which is what adds the clip to the store.
class AddClipCommand : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(AddClipCommand)
public:
    AddClipCommand(ClipRegionStore *store, ClipListWidget *list, QWidget *view,
                   const ClipRegion &clip, QUndoCommand *parent = nullptr);
    ~AddClipCommand() override;

    void undo() override;
    void redo() override;

private:
    void refresh();

    ClipRegionStore *m_store;
    ClipListWidget *m_list;
    QWidget *m_view;
    ClipRegion m_clip;
};
