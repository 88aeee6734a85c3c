#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

class ClipItemWidget;
class ClipModel;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The side panel listing every clip of the model. A view only: it never changes the model,
// it turns user actions into signals and updates just the rows a model signal names.
class ClipListWidget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClipListWidget)
public:
    explicit ClipListWidget(QWidget *parent = nullptr);

    void setModel(ClipModel *model);
    // Rows made since the list was built; a test's measure of how much work a change cost.
    int rowsBuilt() const { return m_rowsBuilt; }
    // Rows updated in place for a changed clip.
    int rowsUpdated() const { return m_rowsUpdated; }

signals:
    void clipSelected(const QString &clipId);
    void clipNameChanged(const QString &clipId, const QString &newName);
    void clipDeleteRequested(const QString &clipId);
    void clipPlayRequested(const QString &clipId);
    void deleteAllRequested();

private:
    void buildHeader(QVBoxLayout *outer);
    void buildList(QVBoxLayout *outer);
    void rebuild();
    void discardRow(ClipItemWidget *row);
    ClipItemWidget *makeRow(int index);
    void onClipAdded(const QString &clipId);
    void onClipRemoved(const QString &clipId);
    void onClipChanged(const QString &clipId);
    void onSelectionChanged(const QString &clipId);
    void renumberFrom(int index);
    void updateEmptyState();

    ClipModel *m_model = nullptr;
    QVBoxLayout *m_listLayout = nullptr;
    QLabel *m_emptyLabel = nullptr;
    QPushButton *m_clearAllButton = nullptr;
    // In model order, so a row's layout position is its index plus one (the empty label).
    QList<ClipItemWidget *> m_rows;
    QHash<QString, ClipItemWidget *> m_rowById;
    QString m_highlightedId;
    int m_rowsBuilt = 0;
    int m_rowsUpdated = 0;
};
