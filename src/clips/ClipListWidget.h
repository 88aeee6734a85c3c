#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

class ClipItemWidget;
class ClipRegionStore;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The side panel listing every clip of the store. A view only: it never changes the store,
// it turns user actions into signals and is told when to rebuild.
class ClipListWidget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClipListWidget)
public:
    explicit ClipListWidget(QWidget *parent = nullptr);

    void setClipStore(ClipRegionStore *store);
    void refreshClips();
    void setSelectedClip(const QString &clipId);

signals:
    void clipSelected(const QString &clipId);
    void clipNameChanged(const QString &clipId, const QString &newName);
    void clipDeleteRequested(const QString &clipId);
    void clipPlayRequested(const QString &clipId);
    void deleteAllRequested();

private slots:
    void onClipClicked(const QString &clipId);
    void onClipNameChanged(const QString &clipId, const QString &newName);
    void onDeleteClip(const QString &clipId);
    void onPlayClip(const QString &clipId);

private:
    void buildHeader(QVBoxLayout *outer);
    void buildList(QVBoxLayout *outer);
    void discardRows();
    void addRow(int index);

    ClipRegionStore *m_store = nullptr;
    QVBoxLayout *m_listLayout = nullptr;
    QLabel *m_emptyLabel = nullptr;
    QPushButton *m_clearAllButton = nullptr;
    QMap<QString, ClipItemWidget *> m_rows;
    QString m_selectedClipId;
};
