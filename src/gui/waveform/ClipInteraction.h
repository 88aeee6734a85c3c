#pragma once

#include <optional>

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include "gui/waveform/SnapMode.h"
#include "gui/waveform/WaveformViewport.h"

class ClipModel;
class ClipSnapper;
class ZeroCrossingFinder;
class QMouseEvent;
class QWheelEvent;
class QWidget;
struct ClipRegion;

// What the mouse does on the waveform view: creates, selects, moves and resizes clips, drags
// the playhead, pans and scrolls, and zooms with the wheel. The view hands it what it shows
// with each event and owns all of it; the interaction edits the clip model and asks for a
// scroll or a zoom through its signals, so it never reaches into the view.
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

    // The view as it stands at one event.
    struct ViewState
    {
        WaveformViewport view;
        ClipModel *clips = nullptr;
        SnapMode snap = SnapMode::Off;
        qint64 playheadMs = 0;
        // Set while dragged edges land on the audio's zero crossings.
        ZeroCrossingFinder *zeroCrossings = nullptr;
    };

    // The surface is repainted and shows the cursor; it also parents the interaction.
    explicit ClipInteraction(QWidget *surface);

    void press(QMouseEvent *event, const ViewState &state);
    void move(QMouseEvent *event, const ViewState &state);
    void release(QMouseEvent *event, const ViewState &state);
    void wheel(QWheelEvent *event, const ViewState &state);

    bool isDraggingPlayhead() const { return m_draggingPlayhead; }
    bool isDraggingScrollbar() const { return m_draggingScrollbar; }
    std::optional<CreationPreview> creationPreview(const ViewState &state) const;
    // Set while a drag changes its clip, which repaints only the band the clip moved in.
    const std::optional<QRect> &dragBand() const { return m_dragBand; }

signals:
    void playheadMoved(qint64 positionMs);
    void regionCreated(qint64 startMs, qint64 endMs);
    void regionSelected(const QString &regionId);
    void regionModified(const QString &regionId);
    // A drag of the clip or of one edge ended; it started at these times.
    void regionDragFinished(const QString &regionId, qint64 startMsBefore, qint64 endMsBefore);
    void scrollRequested(double offset);
    // Zoom to `zoom` keeping the time under column x where it is.
    void zoomRequested(int x, double zoom);

private:
    static ClipSnapper snapper(const ViewState &state);
    static DragMode clipHitMode(const WaveformViewport &view, const ClipRegion &clip, int x);
    static bool hasEdgeAt(const ViewState &state, int x);
    static bool nearPlayhead(const ViewState &state, int x);
    void startPan(const ViewState &state, int x);
    void pressScrollbar(const WaveformViewport &view, int x);
    bool pressClip(const ViewState &state, int x);
    bool isClickInClip(const ViewState &state, int releaseX) const;
    void movePlayheadTo(const WaveformViewport &view, int x);
    void moveDraggedClip(const ViewState &state, int x);
    void finishCreation(const ViewState &state, int x);
    void updateHoverCursor(const ViewState &state, const QPoint &pos);
    void endPan();

    QWidget *m_surface;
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
