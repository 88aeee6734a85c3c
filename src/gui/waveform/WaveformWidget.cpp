/*
 * Shows the waveform and keeps the view state that painting and mouse handling share: zoom,
 * offset, duration and playhead. Mouse and wheel events go to the interaction object with a
 * snapshot of that state; it answers through signals, whose slots change the state here and
 * schedule a repaint. paintEvent() gathers the state into a scene and draws the cached wave layer
 * first, then the live layers over it. Setters that affect cached pixels must invalidate the
 * caches before the next paint. Clip times are remembered so that a change that moves nothing
 * repaints only the clip's own bands.
 */
#include "gui/waveform/WaveformWidget.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include "core/analysis/LoudnessLevel.h"
#include "core/audio/ZeroCrossingFinder.h"
#include "core/clips/ClipModel.h"
#include "core/project/Document.h"
#include "gui/waveform/ClipInteraction.h"
#include "gui/waveform/WaveformOverlay.h"
#include "gui/waveform/WaveformRuler.h"
#include "gui/waveform/WaveformScene.h"

namespace {

constexpr double kPrecisionZoom = 15.0;

} // namespace

WaveformWidget::WaveformWidget(QWidget *parent)
    : QWidget(parent)
    , m_interaction(new ClipInteraction(this))
    , m_zeroCrossings(std::make_unique<ZeroCrossingFinder>())
{
    // Gives m_theme its colors before the first paint.
    setColorTheme(0);
    setMinimumHeight(180);
    // Without tracking, move events would arrive only while a button is held.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
    // Every paint covers the whole widget, so Qt need not paint the parent beneath it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(m_interaction, &ClipInteraction::playheadMoved, this, &WaveformWidget::showPlayheadAt);
    connect(m_interaction, &ClipInteraction::regionCreated, this, &WaveformWidget::regionCreated);
    connect(m_interaction, &ClipInteraction::regionSelected, this, &WaveformWidget::regionSelected);
    connect(m_interaction, &ClipInteraction::regionModified, this, &WaveformWidget::regionModified);
    connect(m_interaction, &ClipInteraction::regionDragFinished, this,
            &WaveformWidget::regionDragFinished);
    connect(m_interaction, &ClipInteraction::scrollRequested, this,
            &WaveformWidget::setScrollOffset);
    connect(m_interaction, &ClipInteraction::zoomRequested, this, &WaveformWidget::zoomAtColumn);
}

// Defined where ZeroCrossingFinder is a complete type, which deleting it through the smart pointer
// requires.
WaveformWidget::~WaveformWidget() = default;

// m_state does not follow the widget's size; the live size is filled into a copy here. Anything
// that maps between columns and times must therefore start from viewport(), not from m_state.
WaveformViewport WaveformWidget::viewport() const
{
    WaveformViewport view = m_state;
    view.width = width();
    view.height = height();
    return view;
}

// A null finder is how the interaction learns that zero-crossing snapping is off.
ClipInteraction::ViewState WaveformWidget::interactionState() const
{
    return {viewport(), m_model, m_snapMode, m_playheadMs,
            m_snapToZeroCrossings ? m_zeroCrossings.get() : nullptr};
}

void WaveformWidget::setClipModel(ClipModel *model)
{
    // Otherwise the old model would go on triggering repaints and lookups against the new one.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    // Runs after the assignment because it reads m_model; with a null model it just empties the
    // remembered times.
    rememberAllTimes();
    if (model) {
        const auto repaint = [this] { update(); };
        connect(model, &ClipModel::clipAdded, this, [this](const QString &id) {
            rememberTimes(id);
            update();
        });
        connect(model, &ClipModel::clipRemoved, this, [this](const QString &id) {
            m_knownTimes.remove(id);
            m_clipIndex.invalidate();
            update();
        });
        connect(model, &ClipModel::clipChanged, this, &WaveformWidget::onClipChanged);
        connect(model, &ClipModel::reset, this, [this] {
            rememberAllTimes();
            update();
        });
        // Neither selection nor marks alter clip times, so the index and the remembered times stay
        // valid.
        connect(model, &ClipModel::selectionChanged, this, repaint);
        connect(model, &ClipModel::marksChanged, this, repaint);
    }
    update();
}

// Picks the smallest repaint that is still correct: the drag's band during a drag, the clip's own
// bands when its times are unchanged, otherwise the whole widget.
void WaveformWidget::onClipChanged(const QString &id)
{
    // The times are remembered during the drag too, so the comparison below starts from the latest
    // ones once it ends.
    if (const std::optional<QRect> &band = m_interaction->dragBand()) {
        rememberTimes(id);
        update(*band);
        return;
    }
    // A new name or colour changes only the clip's own band; new times may reorder the
    // numbered labels of others.
    const ClipRegion *clip = m_model->find(id);
    const auto known = m_knownTimes.constFind(id);
    // A clip remembered as 1000-2000 that still has those times takes this path. An unknown id or
    // a clip no longer in the model falls through to the full repaint.
    if (clip && known != m_knownTimes.cend() && known->first == clip->startMs &&
        known->second == clip->endMs) {
        const WaveformViewport view = viewport();
        update(view.clipBand(clip->startMs, clip->endMs));
        update(view.miniMapBand(clip->startMs, clip->endMs));
        return;
    }
    rememberTimes(id);
    update();
}

// Needs a model; it is reached only from the model's own signals. The span index is dropped even
// if the id is not found.
void WaveformWidget::rememberTimes(const QString &id)
{
    m_clipIndex.invalidate();
    if (const ClipRegion *clip = m_model->find(id))
        m_knownTimes.insert(id, {clip->startMs, clip->endMs});
}

void WaveformWidget::rememberAllTimes()
{
    m_knownTimes.clear();
    m_clipIndex.invalidate();
    if (!m_model)
        return;
    for (const ClipRegion &clip : m_model->clips())
        m_knownTimes.insert(clip.id, {clip.startMs, clip.endMs});
}

// The mini-map and the wave layer are cached separately, so a change of colors or levels has to
// drop both.
void WaveformWidget::invalidateLayers()
{
    m_miniMap.invalidate();
    m_renderer.invalidate();
}

void WaveformWidget::setDocument(const Document *document)
{
    if (m_document)
        disconnect(m_document, nullptr, this, nullptr);
    m_document = document;
    m_renderer.setDocument(document);
    if (document) {
        connect(document, &Document::levelsChanged, this, [this] {
            invalidateLayers();
            update();
        });
    }
    invalidateLayers();
    update();
}

void WaveformWidget::setShowChannels(bool show)
{
    m_renderer.setShowChannels(show);
    update();
}

void WaveformWidget::setWaveformPending(bool pending)
{
    if (!m_renderer.setPending(pending))
        return;
    m_miniMap.invalidate();
    update();
}

void WaveformWidget::clearWaveform()
{
    m_miniMap.invalidate();
    m_renderer.clear();
    // A zero duration makes hasWaveform() false, so the next paint shows the prompt instead of a
    // wave.
    m_state.durationMs = 0;
    m_playheadMs = 0;
    update();
}

void WaveformWidget::setDuration(qint64 ms)
{
    m_state.durationMs = ms;
    m_renderer.invalidate();
    update();
}

void WaveformWidget::setPlayheadPosition(qint64 ms)
{
    const qint64 before = m_playheadMs;
    m_playheadMs = ms;
    if (isFollowing())
        ensurePositionVisible(ms); // a scroll repaints everything itself
    // Only the playhead's own columns: a full repaint with hundreds of clips costs far more
    // than the position updates of playback leave time for.
    const WaveformViewport view = viewport();
    // The old band erases the line where it was, the new one draws it where it is now. Each
    // includes the matching strip of the mini-map.
    update(view.playheadBand(before));
    update(view.playheadBand(ms));
}

// A move by the user: the view stays where it is.
void WaveformWidget::showPlayheadAt(qint64 ms)
{
    m_playheadMs = ms;
    update();
    emit positionClicked(ms);
}

void WaveformWidget::setZoom(double zoom)
{
    m_renderer.invalidate();
    m_state.zoom = std::max(std::min(zoom, maxZoom()), WaveformViewport::kMinZoom);
    // Clamped after the zoom is set, because the largest offset depends on it: going from zoom 4
    // to 2 lowers the limit from 0.75 to 0.5.
    m_state.offset = m_state.clampedOffset(m_state.offset);
    emit zoomChanged(m_state.zoom);
    update();
}

// Keeps the time under column x in place. With 100 s in 1000 columns at zoom 1, column 500 is 50
// s; at zoom 2 the offset becomes 0.5 - 0.5 * 0.5 = 0.25, and column 500 still shows 50 s.
void WaveformWidget::zoomAtColumn(int x, double zoom)
{
    const WaveformViewport before = viewport();
    const qint64 anchorMs = before.pixelToMs(x);
    // The next toggle then saves this new view instead of returning to the one saved earlier.
    m_precisionZoomActive = false;
    m_renderer.invalidate();
    m_state.zoom = zoom;
    m_state.offset = before.offsetAnchoredAt(x, anchorMs, zoom);
    emit zoomChanged(zoom);
    update();
}

void WaveformWidget::setScrollOffset(double offset)
{
    // The wave cache follows the offset on the next paint, scrolled where it can be, and is
    // left alone when the clamped offset does not move.
    m_state.offset = m_state.clampedOffset(offset);
    update();
}

void WaveformWidget::ensurePositionVisible(qint64 ms)
{
    // No value means ms is already inside the margins. At zoom 10 and offset 0.5 the right margin
    // starts at 0.59, so a position at 0.595 moves the offset to about 0.505.
    if (const std::optional<double> offset = viewport().offsetShowing(ms))
        setScrollOffset(*offset);
}

void WaveformWidget::togglePrecisionZoom()
{
    // The centring below divides by the duration.
    if (m_state.durationMs <= 0)
        return;
    if (m_precisionZoomActive) {
        // Written back as saved, so two toggles restore the view exactly.
        m_state.zoom = m_savedZoom;
        m_state.offset = m_savedScrollOffset;
        m_precisionZoomActive = false;
    } else {
        m_savedZoom = m_state.zoom;
        m_savedScrollOffset = m_state.offset;
        m_state.zoom = kPrecisionZoom;
        // Half of the visible fraction is taken off to put the playhead in the middle: at 30 s of
        // 60 s this gives 0.5 - 0.033 = 0.467. Near either end of the file the clamp wins and the
        // playhead sits off centre.
        const double centred =
            static_cast<double>(m_playheadMs) / static_cast<double>(m_state.durationMs) -
            0.5 / kPrecisionZoom;
        m_state.offset =
            std::clamp(centred, 0.0, WaveformViewport::maxScrollOffset(kPrecisionZoom));
        m_precisionZoomActive = true;
    }
    m_renderer.invalidate();
    emit zoomChanged(m_state.zoom);
    update();
}

void WaveformWidget::setFollowPlayhead(bool follow)
{
    m_followPlayhead = follow;
    update();
}

void WaveformWidget::setPlaybackActive(bool playing)
{
    m_playbackActive = playing;
    // The playhead may have been left outside the view, so it is brought back at once rather than
    // on the next position update.
    if (isFollowing())
        ensurePositionVisible(m_playheadMs);
}

bool WaveformWidget::isFollowing() const
{
    // At zoom 1 the whole file is in view and there is nothing to follow.
    return m_followPlayhead && m_playbackActive && m_state.durationMs > 0 && m_state.isZoomed();
}

void WaveformWidget::setShowMiniMap(bool show)
{
    m_state.showMiniMap = show;
    m_renderer.invalidate();
    update();
}

void WaveformWidget::setShowPeakIndicators(bool show)
{
    m_showPeakIndicators = show;
    update();
}

void WaveformWidget::setShowSilentRegions(bool show)
{
    // Replaces the stored regions, including those given to setSilentRegions(). Without a waveform
    // the detection returns early and they stay as they were.
    if (show)
        detectSilentRegions(SilenceSettings().threshold);
    m_showSilentRegions = show;
    update();
}

void WaveformWidget::setSnapMode(SnapMode mode)
{
    m_snapMode = mode;
    update();
}

void WaveformWidget::setSnapToZeroCrossings(bool snap)
{
    m_snapToZeroCrossings = snap;
}

void WaveformWidget::setColorTheme(int index)
{
    // An index without a theme keeps the current colors.
    if (const auto theme = WaveformTheme::byIndex(index))
        m_theme = *theme;
    invalidateLayers();
    update();
}

QList<SilentRegion> WaveformWidget::detectSilentRegions(float threshold)
{
    if (peaks().isEmpty() || m_state.durationMs <= 0)
        return {};
    // A share of the loudest peak, on the level Auto-Detect cuts at, so that the shading shows
    // where the former rule would cut until a detection shows its own pauses.
    SilenceSettings settings = SilenceSettings::formerRule();
    settings.threshold = threshold;
    m_silentRegions = SilenceDetector::findSilences(finestLevel(), settings);
    update();
    return m_silentRegions;
}

void WaveformWidget::setSilentRegions(const QList<SilentRegion> &regions)
{
    m_silentRegions = regions;
    update();
}

LoudnessLevel WaveformWidget::finestLevel() const
{
    const PeakPyramid &levels = m_renderer.levels();
    const qint64 duration = m_state.durationMs;
    // Without pyramid levels, the coarser overview peaks stand in.
    if (levels.isEmpty() || duration <= 0)
        return LoudnessLevel::fromOverview(peaks(), duration);
    return LoudnessLevel::fromLevels(levels, duration);
}

void WaveformWidget::setSilencePreview(const SilenceDetector::Detection &preview)
{
    m_silencePreview = preview;
    update();
}

void WaveformWidget::clearSilencePreview()
{
    m_silencePreview.reset();
    update();
}

bool WaveformWidget::hasWaveform() const
{
    return !peaks().isEmpty() && m_state.durationMs > 0;
}

void WaveformWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The widget is marked opaque, so this branch has to fill the background itself.
    if (!hasWaveform()) {
        painter.fillRect(rect(), m_theme.backgroundColor);
        painter.setPen(QColor(100, 100, 100));
        painter.drawText(rect(), Qt::AlignCenter, tr("Load an audio file to begin"));
        return;
    }

    // The scene refers to the peaks and the clip index instead of owning them, so it must not
    // outlive this paint.
    const WaveformScene scene{viewport(), m_theme,     peaks(),      isWaveformPending(),
                              m_model,    m_clipIndex, m_playheadMs, devicePixelRatio(),
                              font()};
    const WaveformViewport &view = scene.view;
    // The cache is opaque and covers the widget, so it stands in for the background fill.
    painter.drawImage(QPointF(0, 0), m_renderer.layer(view, scene.ratio, m_theme));

    // Keeps a reference to scene, which therefore has to be declared first.
    const WaveformOverlay overlay(scene);
    if (m_showSilentRegions)
        overlay.drawSilentRegions(painter, m_silentRegions);
    // Only the wave area's share of the update: the mini-map strip spans the whole width.
    overlay.drawClips(
        painter, event->region()
                     .intersected(QRect(0, 0, view.width,
                                        WaveformViewport::kRulerHeight + view.waveAreaHeight()))
                     .boundingRect());
    overlay.drawMarks(painter);
    if (m_showPeakIndicators)
        overlay.drawPeakMarkers(painter);
    // The ruler fills its strip opaquely and hides what earlier layers drew there; the playhead
    // comes after it for that reason.
    WaveformRuler(view).draw(painter, font());
    overlay.drawPlayhead(painter, m_interaction->isDraggingPlayhead());
    if (view.showMiniMap)
        m_miniMap.draw(painter, event->rect(), scene);
    if (view.isZoomed())
        overlay.drawScrollbar(painter, m_interaction->isDraggingScrollbar());
    if (const auto creation = m_interaction->creationPreview(interactionState()))
        overlay.drawCreation(painter, *creation);
    if (m_silencePreview)
        overlay.drawSilencePreview(painter, *m_silencePreview);
}

void WaveformWidget::mousePressEvent(QMouseEvent *event)
{
    // The snapshot is built before the call, so a zoom or scroll requested by the handler appears
    // only in the state of the next event.
    m_interaction->press(event, interactionState());
}

void WaveformWidget::mouseMoveEvent(QMouseEvent *event)
{
    m_interaction->move(event, interactionState());
}

void WaveformWidget::mouseReleaseEvent(QMouseEvent *event)
{
    m_interaction->release(event, interactionState());
}

void WaveformWidget::wheelEvent(QWheelEvent *event)
{
    // A fresh snapshot per event lets successive wheel steps build on the zoom and offset left by
    // the one before.
    m_interaction->wheel(event, interactionState());
}
