#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

class ClipItemWidget;
class ClipModel;
class QLabel;
class QPushButton;
class QResizeEvent;
class QScrollArea;
class QVBoxLayout;

// The side panel listing every clip of the model. A view only: it never changes the model,
// it turns user actions into signals and updates just the rows a model signal names. Rows
// exist only for the clips in and near the visible part; spacers stand in for the rest, so
// ten thousand clips cost as little as forty.
class ClipListWidget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClipListWidget)
public:
    explicit ClipListWidget(QWidget *parent = nullptr);

    void setModel(ClipModel *model);
    bool isCompact() const { return m_compact; }
    // One line per clip; remembered between launches.
    void setCompact(bool compact);
    bool followsPlayhead() const { return m_followsPlayhead; }
    // Keeps the row of the clip being played, and of the clip selected elsewhere, in view;
    // remembered between launches.
    void setFollowsPlayhead(bool follows);
    // The playhead moved while playing: the row of the clip it is in comes into view.
    void showPosition(qint64 positionMs);
    // Brings the selected clip's row into view and puts the keyboard focus in its name field.
    void focusSelectedName();
    // Rows made since the list was built; a test's measure of how much work a change cost.
    int rowsBuilt() const { return m_rowsBuilt; }
    // Rows updated in place for a changed clip.
    int rowsUpdated() const { return m_rowsUpdated; }

signals:
    void clipSelected(const QString &clipId);
    // Ctrl-click, Shift-click and Select All: the clips now selected and the selected one.
    void clipsSelected(const QStringList &clipIds, const QString &currentId);
    void clipNameChanged(const QString &clipId, const QString &newName);
    void clipNameEditFinished(const QString &clipId);
    void clipDeleteRequested(const QString &clipId);
    void clipPlayRequested(const QString &clipId);
    void deleteAllRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Range
    {
        int first = 0;
        int last = 0; // one past
    };

    void buildHeader(QVBoxLayout *outer);
    void buildList(QVBoxLayout *outer);
    void rebuild();
    void syncRows();
    Range wantedRange() const;
    int rowPitch() const;
    void placeRows(const Range &range);
    void discardRow(ClipItemWidget *row);
    ClipItemWidget *makeRow(int index);
    ClipItemWidget *scrollToClip(const QString &clipId);
    void focusNameOf(const QString &clipId, int roundsLeft);
    bool isInView(const QWidget *row) const;
    void onClipChanged(const QString &clipId);
    void onSelectionChanged();
    void onRowClicked(const QString &clipId, Qt::KeyboardModifiers modifiers);
    void updateEmptyState();
    void showNumberWidths();
    void scrollByNotches(int angleDelta);

    ClipModel *m_model = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QVBoxLayout *m_listLayout = nullptr;
    QWidget *m_topSpacer = nullptr;
    QWidget *m_bottomSpacer = nullptr;
    QLabel *m_emptyLabel = nullptr;
    QPushButton *m_clearAllButton = nullptr;
    Range m_range;
    // The rows of m_range, in model order.
    QList<ClipItemWidget *> m_rows;
    QHash<QString, ClipItemWidget *> m_rowById;
    // Where a Shift-click range starts: the clip clicked last without Shift.
    QString m_anchorId;
    bool m_syncing = false;
    bool m_compact = false;
    bool m_followsPlayhead = true;
    // The clip the playhead was last seen in, so that a user's own scrolling is not undone
    // on every position update.
    QString m_playingId;
    int m_numberDigits = 1;
    // A high-resolution wheel's eighths of a degree not yet worth a whole notch.
    int m_wheelRemainder = 0;
    // The pitch last seen between two laid-out rows; 0 until there were such rows.
    mutable int m_laidOutPitch = 0;
    int m_rowsBuilt = 0;
    int m_rowsUpdated = 0;
};
