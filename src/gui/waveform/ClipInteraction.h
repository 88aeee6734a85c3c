#pragma once

#include <optional>

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

class ClipModel;
class ClipSnapper;
class QMouseEvent;
class QWheelEvent;
class WaveformWidget;
struct ClipRegion;

// What the mouse does on the waveform view: creates, selects, moves and resizes clips, drags
// the playhead, pans and scrolls, and zooms with the wheel. It edits the view's clip model and
// moves the view through its public operations, and tells the rest through its signals.
class ClipInteraction : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClipInteraction)
public:
    enum class DragMode { None = 0, ResizeStart = 1, ResizeEnd = 2, Move = 3 };

    // The span a drag being made would create, in view columns, and its length.
    struct CreationPreview
    {
        int left = 0;
        int right = 0;
        qint64 lengthMs = 0;
    };

    explicit ClipInteraction(WaveformWidget *view);

    void press(QMouseEvent *event);
    void move(QMouseEvent *event);
    void release(QMouseEvent *event);
    void wheel(QWheelEvent *event);

    bool isDraggingPlayhead() const { return m_draggingPlayhead; }
    bool isDraggingScrollbar() const { return m_draggingScrollbar; }
    std::optional<CreationPreview> creationPreview() const;
    // Set while a drag changes its clip, which repaints only the band the clip moved in.
    const std::optional<QRect> &dragBand() const { return m_dragBand; }

signals:
    void playheadMoved(qint64 positionMs);
    void regionCreated(qint64 startMs, qint64 endMs);
    void regionSelected(const QString &regionId);
    void regionModified(const QString &regionId);
    // A drag of the clip or of one edge ended; it started at these times.
    void regionDragFinished(const QString &regionId, qint64 startMsBefore, qint64 endMsBefore);

private:
    ClipModel *model() const;
    ClipSnapper snapper() const;
    void startPan(int x);
    void pressScrollbar(int x);
    bool pressClip(int x);
    DragMode clipHitMode(const ClipRegion &clip, int x) const;
    bool hasEdgeAt(int x) const;
    bool nearPlayhead(int x) const;
    bool isClickInClip(int releaseX) const;
    void movePlayheadTo(int x);
    void moveDraggedClip(int x);
    void finishCreation(int x);
    void updateHoverCursor(const QPoint &pos);
    void endPan();

    WaveformWidget *m_view;
    bool m_draggingRegion = false;
    bool m_creatingRegion = false;
    QPoint m_pressPos;
    qint64 m_pressMs = 0;
    QString m_dragRegionId;
    DragMode m_dragMode = DragMode::None;
    qint64 m_dragOrigStartMs = 0;
    qint64 m_dragOrigEndMs = 0;
    std::optional<QRect> m_dragBand;
    bool m_draggingPlayhead = false;
    bool m_draggingScrollbar = false;
    bool m_panning = false;
    double m_panStartOffset = 0.0;
    int m_panStartX = 0;
};
