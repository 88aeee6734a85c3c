/*
 * Turns mouse and wheel input on the waveform into clip edits and into requests to scroll, zoom,
 * move the playhead or create a clip. A press chooses the gesture and records where it began, move
 * carries it on and release ends it; member flags remember which gesture is running. The view, the
 * clips and the snap mode come in with each call. Moving or resizing changes the clip model during
 * the drag, whereas a new clip is only announced on release, for the receiver to add.
 */
#include "gui/waveform/ClipInteraction.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include "core/clips/ClipModel.h"
#include "gui/waveform/ClipSnapper.h"
#include "gui/waveform/SaturatingTime.h"

namespace {

constexpr int kPlayheadGrabPx = 10;
// Counts on both sides of an edge, so a clip up to 17 px wide has no inside to move: at that
// width, 9 px from the start is already 8 px from the end.
constexpr int kEdgeGrabPx = 8;
constexpr int kMinCreateWidthPx = 10;
// A press and release this close together inside a clip are a click, not a move.
constexpr int kClickSlackPx = 2;
constexpr qint64 kMinResizeMs = 100;

// Cuts off the fraction where toPoint would round, so 10.7 is pixel 10.
QPoint truncated(const QPointF &pos)
{
    return QPoint(static_cast<int>(pos.x()), static_cast<int>(pos.y()));
}

} // namespace

ClipInteraction::ClipInteraction(QWidget *surface)
    : QObject(surface)
    , m_surface(surface)
{
}

ClipSnapper ClipInteraction::snapper(const ViewState &state)
{
    const SnapMode mode = state.snap;
    return ClipSnapper(state.view, state.clips, mode == SnapMode::Grid || mode == SnapMode::Both,
                       mode == SnapMode::Regions || mode == SnapMode::Both, state.zeroCrossings);
}

std::optional<ClipInteraction::CreationPreview>
ClipInteraction::creationPreview(const ViewState &state) const
{
    if (!m_creatingRegion)
        return std::nullopt;
    const WaveformViewport &view = state.view;
    CreationPreview preview;
    if (state.snap == SnapMode::Off) {
        // The fixed end is kept as a time and converted anew, so it stays on its moment if the
        // view changes. The other end is the pointer, whose x move stores in m_pressPos during a
        // creation.
        const int xa = view.msToPixel(m_pressMs);
        const int xc = m_pressPos.x();
        preview.left = std::min(xa, xc);
        preview.right = std::max(xa, xc);
        preview.lengthMs = view.pixelToMs(preview.right) - view.pixelToMs(preview.left);
    } else {
        // Shows where the snapped clip will land.
        const auto [startMs, endMs] =
            snapper(state).creationSpan(m_pressMs, view.dragTimeAt(m_pressPos.x()));
        preview.left = view.msToPixel(startMs);
        preview.right = view.msToPixel(endMs);
        preview.lengthMs = endMs - startMs;
    }
    return preview;
}

// Tries the gestures in order of priority: middle-button pan, scrollbar, Shift pan, playhead, clip
// and last a new clip. Each branch returns, so one press starts no more than one of them.
void ClipInteraction::press(QMouseEvent *event, const ViewState &state)
{
    const QPoint pos = truncated(event->position());
    const WaveformViewport &view = state.view;
    m_pressPos = pos;
    m_pressMs = view.pixelToMs(pos.x());

    if (event->button() == Qt::MiddleButton) {
        startPan(state, pos.x());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (view.inScrollbarBand(pos.y())) {
        pressScrollbar(view, pos.x());
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        startPan(state, pos.x());
        return;
    }
    // Below the ruler an edge wins over the playhead standing on it, as it does after a split.
    const bool edgeFirst = pos.y() >= WaveformViewport::kRulerHeight && hasEdgeAt(state, pos.x());
    if (!edgeFirst && nearPlayhead(state, pos.x())) {
        m_draggingPlayhead = true;
        m_surface->update();
        return;
    }
    if (pressClip(state, pos.x()))
        return;
    // Replaces the plain pixel time with the conversion that release uses for the other end, so
    // both ends of the new clip are measured alike.
    m_pressMs = view.dragTimeAt(pos.x());
    m_creatingRegion = true;
    // Happens on the press, so a mere click on empty space also clears the selection.
    if (state.clips)
        state.clips->clearSelection();
    m_surface->update();
}

bool ClipInteraction::nearPlayhead(const ViewState &state, int x)
{
    return std::abs(static_cast<qint64>(x) - state.view.msToPixel(state.playheadMs)) <=
           kPlayheadGrabPx;
}

void ClipInteraction::startPan(const ViewState &state, int x)
{
    m_panning = true;
    // Kept with the start x because move works out each offset from the press, not from the
    // previous event.
    m_panStartOffset = state.view.offset;
    m_panStartX = x;
    m_surface->setCursor(Qt::ClosedHandCursor);
}

void ClipInteraction::pressScrollbar(const WaveformViewport &view, int x)
{
    // The bar's width stands for the whole file. With a width of 1000, offset 0.25 and zoom 4, the
    // thumb starts at 250 and is 250 wide.
    const int thumbX = static_cast<int>(view.width * view.offset);
    const int thumbWidth = static_cast<int>(view.width / view.zoom);
    if (x >= thumbX && x <= thumbX + thumbWidth) {
        m_draggingScrollbar = true;
        m_panStartOffset = view.offset;
        m_panStartX = x;
        m_surface->setCursor(Qt::ClosedHandCursor);
        m_surface->update();
        return;
    }
    // Centres the view on the click: at zoom 4 a quarter is visible, so a click at fraction 0.5
    // asks for offset 0.375. Near the left end the request can be negative; it is not limited
    // here.
    emit scrollRequested(view.fractionOfWidth(x) - 0.5 / view.zoom);
}

bool ClipInteraction::pressClip(const ViewState &state, int x)
{
    ClipModel *clips = state.clips;
    if (!clips)
        return false;
    // Later clips are drawn on top, so they take the press.
    for (int i = clips->size() - 1; i >= 0; --i) {
        const DragMode mode = clipHitMode(state.view, clips->at(i), x);
        if (mode == DragMode::None)
            continue;

        // A copy, so the drag's starting values do not depend on what selecting does to the model.
        const ClipRegion hit = clips->at(i);
        clips->setSelectedClip(hit.id);
        m_dragRegionId = hit.id;
        m_dragMode = mode;
        m_dragOrigStartMs = hit.startMs;
        m_dragOrigEndMs = hit.endMs;
        m_draggingRegion = true;
        const QString id = hit.id;
        emit regionSelected(id);
        m_surface->update();
        return true;
    }
    return false;
}

bool ClipInteraction::hasEdgeAt(const ViewState &state, int x)
{
    const ClipModel *clips = state.clips;
    if (!clips)
        return false;
    return std::any_of(clips->clips().begin(), clips->clips().end(),
                       [&state, x](const ClipRegion &clip) {
                           const DragMode mode = clipHitMode(state.view, clip, x);
                           return mode == DragMode::ResizeStart || mode == DragMode::ResizeEnd;
                       });
}

// What a press at x would do to the clip: an edge takes precedence over the inside.
ClipInteraction::DragMode ClipInteraction::clipHitMode(const WaveformViewport &view,
                                                       const ClipRegion &clip, int x)
{
    const qint64 sx = view.msToPixel(clip.startMs);
    const qint64 ex = view.msToPixel(clip.endMs);
    // The start is tested first and wins when both edges are in reach: for a clip from pixel 100
    // to 106, a press at 104 resizes the start. Up to 8 px outside the clip still counts.
    if (std::abs(x - sx) <= kEdgeGrabPx)
        return DragMode::ResizeStart;
    if (std::abs(x - ex) <= kEdgeGrabPx)
        return DragMode::ResizeEnd;
    if (sx < x && x < ex)
        return DragMode::Move;
    return DragMode::None;
}

void ClipInteraction::move(QMouseEvent *event, const ViewState &state)
{
    const QPoint pos = truncated(event->position());
    const int x = pos.x();
    const WaveformViewport &view = state.view;
    if (m_draggingScrollbar) {
        emit scrollRequested(m_panStartOffset + view.fractionOfWidth(x - m_panStartX));
        return;
    }
    if (m_panning) {
        // The content follows the pointer, hence the minus, and only a part of the file is
        // visible, hence the division. At width 1000 and zoom 4, dragging 100 px to the right
        // lowers the offset by 0.025, while the same drag on the scrollbar raises it by 0.1.
        emit scrollRequested(m_panStartOffset - view.fractionOfWidth(x - m_panStartX) / view.zoom);
        return;
    }
    if (m_draggingPlayhead) {
        // The inner max keeps the upper bound from falling below zero, which std::clamp does not
        // allow.
        emit playheadMoved(
            std::clamp(view.pixelToMs(x), qint64(0), std::max(view.durationMs, qint64(0))));
        return;
    }
    if (m_draggingRegion) {
        if (state.clips)
            moveDraggedClip(state, x);
        return;
    }
    if (m_creatingRegion) {
        m_pressPos.setX(x);
        m_surface->update();
    }
    updateHoverCursor(state, pos);
}

void ClipInteraction::moveDraggedClip(const ViewState &state, int x)
{
    using SaturatingTime::add;
    using SaturatingTime::sub;
    ClipModel *clips = state.clips;
    const ClipRegion *clip = clips->find(m_dragRegionId);
    if (!clip) // deleted while dragged: wait for the release
        return;
    const WaveformViewport &view = state.view;
    const ClipSnapper snap = snapper(state);
    // Measured from the press and added to the original times, so snapping and rounding do not add
    // up over many events and the clip comes back when the pointer does.
    const qint64 delta = sub(view.pixelToMs(x), m_pressMs);
    // Copied because setClipTimes can change the clip's place in the list; the pointer is not used
    // after that call.
    const qint64 start = clip->startMs;
    const qint64 end = clip->endMs;
    qint64 newStartMs = start;
    qint64 newEndMs = end;
    switch (m_dragMode) {
    case DragMode::ResizeStart: {
        // At the view's end the time from dragTimeAt is taken as it is, without snapping and
        // without the distance between the press and the edge.
        const qint64 wanted = view.atViewEnd(x)
                                  ? view.dragTimeAt(x)
                                  : snap.snappedEdge(add(m_dragOrigStartMs, delta), m_dragRegionId);
        // Zero is applied last and beats the minimum length: with the end at 60 ms the limit would
        // be -40, so the start stops at 0.
        newStartMs = std::max(std::min(wanted, sub(end, kMinResizeMs)), qint64(0));
        break;
    }
    case DragMode::ResizeEnd: {
        const qint64 wanted = view.atViewEnd(x)
                                  ? view.dragTimeAt(x)
                                  : snap.snappedEdge(add(m_dragOrigEndMs, delta), m_dragRegionId);
        qint64 newEnd = std::min(wanted, view.durationMs);
        newEnd = std::max(newEnd, add(start, kMinResizeMs));
        newEndMs = std::max(newEnd, add(start, 1));
        break;
    }
    case DragMode::Move: {
        const qint64 length = sub(m_dragOrigEndMs, m_dragOrigStartMs);
        qint64 newStart = add(m_dragOrigStartMs, delta);
        // Both ends are offered for snapping but a single shift comes back, so the length stays. A
        // clip from 1000 to 3000 dragged by 480 with a shift of 20 lands on 1500 to 3500.
        newStart = add(newStart, snap.moveShift(newStart, add(newStart, length), m_dragRegionId));
        // Zero comes last here too, so a clip longer than the file starts at 0 and not before it.
        newStart = std::max(std::min(newStart, sub(view.durationMs, length)), qint64(0));
        newStartMs = newStart;
        newEndMs = std::max(add(newStart, length), add(newStart, 1));
        break;
    }
    case DragMode::None:
        break;
    }
    const QString id = m_dragRegionId;
    // Set only while setClipTimes runs, for whatever repaints during that call. It joins the old
    // place, to be cleared, with the new one, in both the clip area and the mini map.
    m_dragBand = view.clipBand(start, end)
                     .united(view.clipBand(newStartMs, newEndMs))
                     .united(view.miniMapBand(start, end))
                     .united(view.miniMapBand(newStartMs, newEndMs));
    const int indexBefore = clips->indexOf(id);
    clips->setClipTimes(id, newStartMs, newEndMs);
    m_dragBand.reset();
    // Passing a neighbour renumbers the labels of the clips in between.
    if (clips->indexOf(id) != indexBefore)
        m_surface->update();
    emit regionModified(id);
}

void ClipInteraction::updateHoverCursor(const ViewState &state, const QPoint &pos)
{
    // Unlike press, this needs no special case for an edge under the playhead, since both show the
    // same cursor.
    Qt::CursorShape shape = Qt::CrossCursor;
    if (state.view.inScrollbarBand(pos.y())) {
        shape = Qt::OpenHandCursor;
    } else if (nearPlayhead(state, pos.x())) {
        shape = Qt::SizeHorCursor;
    } else if (const ClipModel *clips = state.clips) {
        for (const ClipRegion &clip : clips->clips()) {
            const DragMode mode = clipHitMode(state.view, clip, pos.x());
            if (mode == DragMode::None)
                continue;
            shape = mode == DragMode::Move ? Qt::OpenHandCursor : Qt::SizeHorCursor;
            break;
        }
    }
    if (m_surface->cursor().shape() != shape)
        m_surface->setCursor(shape);
}

void ClipInteraction::endPan()
{
    m_panning = false;
    m_surface->setCursor(Qt::ArrowCursor);
}

void ClipInteraction::release(QMouseEvent *event, const ViewState &state)
{
    if (event->button() == Qt::MiddleButton) {
        // Ends a running pan and leaves other gestures alone, which wait for the left button.
        if (m_panning) {
            endPan();
            m_surface->update();
        }
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;

    if (m_draggingScrollbar) {
        m_draggingScrollbar = false;
        m_surface->setCursor(Qt::ArrowCursor);
    } else if (m_panning) {
        endPan();
    } else if (m_draggingPlayhead) {
        m_draggingPlayhead = false;
    } else {
        const bool wasCreating = m_creatingRegion;
        const int x = truncated(event->position()).x();
        // Worked out before the fields below are reset, because the test reads them; the id is
        // copied for the same reason.
        const bool clickInClip = isClickInClip(state, x);
        const bool wasDragging = m_draggingRegion && !clickInClip;
        const QString draggedId = m_dragRegionId;
        m_draggingRegion = false;
        m_creatingRegion = false;
        m_dragMode = DragMode::None;
        m_dragRegionId.clear();
        // State is settled first, so a receiver that repaints sees no stale overlay.
        if (wasCreating)
            finishCreation(state, x);
        else if (clickInClip)
            movePlayheadTo(state.view, x); // so that a split or a preview acts where clicked
        else if (wasDragging)
            emit regionDragFinished(draggedId, m_dragOrigStartMs, m_dragOrigEndMs);
    }
    m_surface->update();
}

// A press and release inside a clip that left it where it was.
bool ClipInteraction::isClickInClip(const ViewState &state, int releaseX) const
{
    if (!m_draggingRegion || m_dragMode != DragMode::Move || !state.clips ||
        std::abs(releaseX - m_pressPos.x()) > kClickSlackPx)
        return false;
    // A small pointer distance is not enough: at 100 ms per pixel, 2 px already move the clip by
    // 200 ms, and that must count as a drag.
    const ClipRegion *clip = state.clips->find(m_dragRegionId);
    return clip && clip->startMs == m_dragOrigStartMs && clip->endMs == m_dragOrigEndMs;
}

void ClipInteraction::movePlayheadTo(const WaveformViewport &view, int x)
{
    emit playheadMoved(view.dragTimeAt(x));
}

void ClipInteraction::finishCreation(const ViewState &state, int x)
{
    const WaveformViewport &view = state.view;
    const qint64 t = view.dragTimeAt(x);
    const qint64 a = std::min(t, m_pressMs);
    const qint64 b = std::max(t, m_pressMs);
    // The limit is in pixels, so the shortest clip depends on the zoom: at 50 ms per pixel it is
    // about 500 ms. Anything narrower counts as a click and moves the playhead.
    if (std::abs(static_cast<qint64>(view.msToPixel(b)) - view.msToPixel(a)) < kMinCreateWidthPx) {
        movePlayheadTo(view, x);
        return;
    }
    // Passes the press first and the release second, unsorted, so the direction of the drag is
    // preserved.
    const auto [startMs, endMs] = snapper(state).creationSpan(m_pressMs, t);
    emit regionCreated(startMs, endMs);
}

void ClipInteraction::wheel(QWheelEvent *event, const ViewState &state)
{
    const int dy = event->angleDelta().y();
    const double zoom = state.view.zoom;
    if (event->modifiers() & Qt::ControlModifier) {
        // One notch is 120 units and multiplies the zoom by 1.25 or 0.75, so up and down do not
        // cancel out: 4 becomes 5, then 3.75. A fast turn back of 480 units would give zero, which
        // the lower bound catches.
        const double zoomTo = std::clamp(zoom * (1.0 + dy / 120.0 * 0.25),
                                         WaveformViewport::kMinZoom, state.view.maxZoom());
        if (zoomTo != zoom)
            emit zoomRequested(static_cast<int>(event->position().x()), zoomTo);
    } else {
        // A notch moves the view by a twentieth of what is visible, at zoom 4 by 0.0125 of the
        // file, and turning the wheel up goes towards the start.
        emit scrollRequested(state.view.offset - dy / 120.0 * (0.05 / zoom));
    }
    // Accepted even when the zoom is at its limit, so the event does not go on to a parent widget.
    event->accept();
}
