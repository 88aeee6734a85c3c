#include "gui/waveform/WaveformWidget.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QWheelEvent>

#include "core/clips/ClipModel.h"
#include "gui/waveform/CrowdBand.h"
#include "core/analysis/LoudnessLevel.h"
#include "core/analysis/SilenceDetector.h"
#include "core/clips/TimeFormat.h"
#include "gui/waveform/WaveShape.h"
#include "gui/waveform/WaveformTheme.h"

namespace {

constexpr int kRulerHeight = 25;
constexpr int kMiniMapHeight = 30;
constexpr int kScrollbarHeight = 12;
constexpr int kPlayheadGrabPx = 10;
// Wide enough for the head and the time label drawn beside the line.
constexpr int kPlayheadBandPx = 60;
constexpr int kEdgeGrabPx = 8;
constexpr int kMinCreateWidthPx = 10;
// A press and release this close together inside a clip are a click, not a move.
constexpr int kClickSlackPx = 2;
constexpr qint64 kMinResizeMs = 100;
constexpr qint64 kSnapGridMs = 1000;
constexpr double kSnapEdgePx = 8.0;
constexpr double kMinZoom = 1.0;
constexpr double kMaxZoom = 50.0;
constexpr double kPrecisionZoom = 15.0;
// The deepest zoom shows about this much time per column.
constexpr double kFinestColumnMs = 2.0;
// The ruler never draws more ticks than one per this many pixels.
constexpr int kMinTickSpacingPx = 20;
// Columns either side of a redrawn strip whose outline pieces reach into it.
constexpr int kOutlineSeamPx = 4;
// Follow steps up to this many columns go by whole columns.
constexpr double kFollowStepPx = 64.0;

// Far outside any screen, yet the difference of two such values still fits in an int.
constexpr double kPixelLimit = 1.0e9;
constexpr double kMsLimit = 9.0e18;

constexpr qint64 kMsMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMsMin = std::numeric_limits<qint64>::min();

int clampToPixel(double x)
{
    return static_cast<int>(qBound(-kPixelLimit, std::trunc(x), kPixelLimit));
}

qint64 clampToMs(double ms)
{
    return static_cast<qint64>(qBound(-kMsLimit, std::trunc(ms), kMsLimit));
}

// Clip times from project files are unchecked, so drag arithmetic saturates instead of wrapping.
qint64 satAdd(qint64 a, qint64 b)
{
    qint64 r = 0;
    if (qAddOverflow(a, b, &r))
        return b > 0 ? kMsMax : kMsMin;
    return r;
}

qint64 satSub(qint64 a, qint64 b)
{
    qint64 r = 0;
    if (qSubOverflow(a, b, &r))
        return b < 0 ? kMsMax : kMsMin;
    return r;
}

QPoint truncated(const QPointF &pos)
{
    return QPoint(static_cast<int>(pos.x()), static_cast<int>(pos.y()));
}

// Keeps huge rectangles that only need to cover the view within reach of the rasterizer.
int clampToView(int x, int width)
{
    return std::clamp(x, -1, width + 1);
}

// Qt's raster engine hands translucent fills of many rows to its thread pool; for the narrow
// bands drawn here the hand-off costs far more than the fill, so they go in short strips.
void fillTranslucent(QPainter &painter, int x, int y, int w, int h, const QColor &color)
{
    constexpr int strip = 64;
    for (int top = y; top < y + h; top += strip)
        painter.fillRect(x, top, w, std::min(strip, y + h - top), color);
}

// The gradient's color on every device row, as QPainter shades it.
QList<QRgb> gradientRows(const QLinearGradient &gradient, int rows, qreal ratio)
{
    QImage column(1, rows, QImage::Format_ARGB32_Premultiplied);
    column.setDevicePixelRatio(ratio);
    column.fill(Qt::transparent);
    QPainter painter(&column);
    painter.fillRect(QRectF(0, 0, 1, rows / ratio), gradient);
    painter.end();
    QList<QRgb> colors(rows);
    for (int y = 0; y < rows; ++y)
        colors[y] = reinterpret_cast<const QRgb *>(column.constScanLine(y))[0];
    return colors;
}

// Clips at most this wide, within this gap of a neighbour as narrow, are drawn as one band.
constexpr int kCrowdClipPx = 3;
constexpr int kCrowdGapPx = 2;

// A clip's columns in the view, by its index in start order.
struct ClipColumns
{
    int index = -1;
    int left = 0;
    int right = 0;
};

// Sorts clips, fed in start order, into those drawn on their own and those that crowd: narrow
// clips close to a narrow neighbour. A narrow clip alone still looks as it always did.
template<typename Single, typename Crowded> class CrowdSorter
{
public:
    CrowdSorter(int narrowPx, int gapPx, Single single, Crowded crowded)
        : m_narrowPx(narrowPx)
        , m_gapPx(gapPx)
        , m_single(single)
        , m_crowded(crowded)
    {
    }

    void add(const ClipColumns &clip)
    {
        const bool narrow = clip.right - clip.left <= m_narrowPx;
        if (narrow && m_count > 0 && clip.left <= m_right + m_gapPx) {
            if (m_count == 1)
                m_crowded(m_first);
            m_crowded(clip);
            ++m_count;
            m_right = std::max(m_right, clip.right);
            return;
        }
        finish();
        if (!narrow) {
            m_single(clip);
            return;
        }
        m_first = clip;
        m_count = 1;
        m_right = clip.right;
    }

    void finish()
    {
        if (m_count == 1)
            m_single(m_first);
        m_count = 0;
    }

private:
    int m_narrowPx;
    int m_gapPx;
    Single m_single;
    Crowded m_crowded;
    ClipColumns m_first;
    int m_count = 0;
    int m_right = 0;
};

} // namespace

WaveformWidget::WaveformWidget(QWidget *parent)
    : QWidget(parent)
{
    setColorTheme(0);
    setMinimumHeight(180);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
    // Every paint covers the whole widget, so Qt need not paint the parent beneath it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

WaveformWidget::~WaveformWidget() = default;

// ---- operations ----

void WaveformWidget::setClipModel(ClipModel *model)
{
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    m_knownTimes.clear();
    m_clipIndex.invalidate();
    if (model) {
        for (const ClipRegion &clip : model->clips())
            m_knownTimes.insert(clip.id, {clip.startMs, clip.endMs});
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
            m_knownTimes.clear();
            m_clipIndex.invalidate();
            for (const ClipRegion &clip : m_model->clips())
                m_knownTimes.insert(clip.id, {clip.startMs, clip.endMs});
            update();
        });
        connect(model, &ClipModel::selectionChanged, this, repaint);
        connect(model, &ClipModel::marksChanged, this, repaint);
    }
    update();
}

void WaveformWidget::onClipChanged(const QString &id)
{
    if (m_dragBand) {
        rememberTimes(id);
        update(*m_dragBand);
        return;
    }
    // A new name or colour changes only the clip's own band; new times may reorder the
    // numbered labels of others.
    const ClipRegion *clip = m_model->find(id);
    const auto known = m_knownTimes.constFind(id);
    if (clip && known != m_knownTimes.cend() && known->first == clip->startMs &&
        known->second == clip->endMs) {
        update(clipBand(clip->startMs, clip->endMs));
        update(miniMapBand(clip->startMs, clip->endMs));
        return;
    }
    rememberTimes(id);
    update();
}

void WaveformWidget::rememberTimes(const QString &id)
{
    m_clipIndex.invalidate();
    if (const ClipRegion *clip = m_model->find(id))
        m_knownTimes.insert(id, {clip->startMs, clip->endMs});
}

// The columns a clip's fill, edges, handles and label cover, with the mini-map strip below.
QRect WaveformWidget::clipBand(qint64 startMs, qint64 endMs) const
{
    const int x1 = std::clamp(msToPixel(std::min(startMs, endMs)), -10, width() + 10);
    const int x2 = std::clamp(msToPixel(std::max(startMs, endMs)), -10, width() + 10);
    return QRect(x1 - 6, 0, x2 - x1 + 12, height());
}

// Where the mini-map, which always shows the whole file, draws a clip.
QRect WaveformWidget::miniMapBand(qint64 startMs, qint64 endMs) const
{
    if (m_durationMs <= 0)
        return {};
    const int x1 = clampToView(timeFractionToPixel(std::min(startMs, endMs)), width());
    const int x2 = clampToView(timeFractionToPixel(std::max(startMs, endMs)), width());
    const int top = height() - kScrollbarHeight - kMiniMapHeight;
    return QRect(x1 - 2, top, x2 - x1 + 4, height() - top);
}

void WaveformWidget::setWaveformData(const QList<float> &peaks)
{
    m_miniMapWave = QImage();
    m_peaks = peaks;
    m_cacheDirty = true;
    update();
}

void WaveformWidget::setDetailLevels(const PeakPyramid &levels)
{
    m_levels = levels;
    m_cacheDirty = true;
    update();
}

void WaveformWidget::setWaveformPending(bool pending)
{
    if (pending == m_waveformPending)
        return;
    m_waveformPending = pending;
    m_miniMapWave = QImage();
    m_cacheDirty = true;
    update();
}

void WaveformWidget::clearWaveform()
{
    m_miniMapWave = QImage();
    m_peaks.clear();
    m_levels = PeakPyramid();
    m_waveCache = QImage();
    m_cacheDirty = true;
    m_durationMs = 0;
    m_playheadMs = 0;
    update();
}

void WaveformWidget::setDuration(qint64 ms)
{
    m_durationMs = ms;
    m_cacheDirty = true;
    update();
}

void WaveformWidget::setPlayheadPosition(qint64 ms)
{
    const qint64 before = m_playheadMs;
    m_playheadMs = ms;
    if (m_followPlayhead && m_durationMs > 0 && m_zoomLevel > 1.0)
        ensurePositionVisible(ms); // a scroll repaints everything itself
    // Only the playhead's own columns: a full repaint with hundreds of clips costs far more
    // than the position updates of playback leave time for.
    update(playheadBand(before));
    update(playheadBand(ms));
}

QRect WaveformWidget::playheadBand(qint64 ms) const
{
    const int x = std::clamp(msToPixel(ms), -100, width() + 100);
    return QRect(x - kPlayheadBandPx, 0, 2 * kPlayheadBandPx, height()).united(miniMapBand(ms, ms));
}

void WaveformWidget::setZoom(double zoom)
{
    m_cacheDirty = true;
    m_zoomLevel = std::max(std::min(zoom, maxZoom()), kMinZoom);
    m_scrollOffset = std::max(std::min(m_scrollOffset, maxScrollOffset(m_zoomLevel)), 0.0);
    emit zoomChanged(m_zoomLevel);
    update();
}

void WaveformWidget::setScrollOffset(double offset)
{
    // The wave cache follows the offset on the next paint, scrolled where it can be, and is
    // left alone when the clamped offset does not move.
    m_scrollOffset = std::max(std::min(offset, maxScrollOffset(m_zoomLevel)), 0.0);
    update();
}

void WaveformWidget::ensurePositionVisible(qint64 ms)
{
    if (m_durationMs <= 0)
        return;
    const double visible = 1.0 / m_zoomLevel;
    const double margin = 0.1 * visible;
    const double p = static_cast<double>(ms) / static_cast<double>(m_durationMs);
    if (p < m_scrollOffset + margin)
        setScrollOffset(p - margin);
    else if (p > m_scrollOffset + visible - margin)
        setScrollOffset(followStep(p - visible + margin));
}

// Playback crosses the right margin by a few columns each frame; stepping by whole columns
// lets the wave cache scroll instead of being redrawn, and leaves the playhead within half a
// column of the exact offset. Longer jumps keep their exact offset.
double WaveformWidget::followStep(double target) const
{
    const double columnsPerOffset = m_zoomLevel * width();
    const double columns = (target - m_scrollOffset) * columnsPerOffset;
    if (columns <= 0.0 || columns > kFollowStepPx)
        return target;
    return m_scrollOffset + std::round(columns) / columnsPerOffset;
}

void WaveformWidget::togglePrecisionZoom()
{
    if (m_durationMs <= 0)
        return;
    if (m_precisionZoomActive) {
        // Written back as saved, so two toggles restore the view exactly.
        m_zoomLevel = m_savedZoom;
        m_scrollOffset = m_savedScrollOffset;
        m_precisionZoomActive = false;
    } else {
        m_savedZoom = m_zoomLevel;
        m_savedScrollOffset = m_scrollOffset;
        m_zoomLevel = kPrecisionZoom;
        const double centred =
            static_cast<double>(m_playheadMs) / static_cast<double>(m_durationMs) -
            0.5 / kPrecisionZoom;
        m_scrollOffset = std::clamp(centred, 0.0, maxScrollOffset(kPrecisionZoom));
        m_precisionZoomActive = true;
    }
    m_cacheDirty = true;
    emit zoomChanged(m_zoomLevel);
    update();
}

void WaveformWidget::setFollowPlayhead(bool follow)
{
    m_followPlayhead = follow;
    update();
}

void WaveformWidget::setShowMiniMap(bool show)
{
    m_showMiniMap = show;
    m_cacheDirty = true;
    update();
}

void WaveformWidget::setShowPeakIndicators(bool show)
{
    m_showPeakIndicators = show;
    update();
}

void WaveformWidget::setShowSilentRegions(bool show)
{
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

void WaveformWidget::setColorTheme(int index)
{
    m_miniMapWave = QImage();
    if (const auto theme = WaveformTheme::byIndex(index)) {
        m_waveColor = theme->waveColor;
        m_backgroundColor = theme->backgroundColor;
        m_playheadColor = theme->playheadColor;
        m_centerLineColor = theme->centerLineColor;
    }
    m_cacheDirty = true;
    update();
}

QList<SilentRegion> WaveformWidget::detectSilentRegions(float threshold)
{
    if (m_peaks.isEmpty() || m_durationMs <= 0)
        return {};
    SilenceSettings settings;
    settings.threshold = threshold;
    m_silentRegions = SilenceDetector::findSilences(m_peaks, m_durationMs, settings);
    update();
    return m_silentRegions;
}

void WaveformWidget::setSilentRegions(const QList<SilentRegion> &regions)
{
    m_silentRegions = regions;
    update();
}

// ---- mapping ----

qint64 WaveformWidget::pixelToMs(int x) const
{
    if (m_durationMs <= 0 || width() == 0)
        return 0;
    const double fraction = static_cast<double>(x) / width();
    return clampToMs((fraction * (1.0 / m_zoomLevel) + m_scrollOffset) *
                     static_cast<double>(m_durationMs));
}

int WaveformWidget::msToPixel(qint64 ms) const
{
    if (m_durationMs <= 0)
        return 0;
    const double fraction = static_cast<double>(ms) / static_cast<double>(m_durationMs);
    return clampToPixel((fraction - m_scrollOffset) / (1.0 / m_zoomLevel) * width());
}

int WaveformWidget::timeFractionToPixel(qint64 ms) const
{
    return clampToPixel(static_cast<double>(ms) / static_cast<double>(m_durationMs) * width());
}

double WaveformWidget::fractionOfWidth(int dx) const
{
    return width() > 0 ? static_cast<double>(dx) / width() : 0.0;
}

bool WaveformWidget::hasWaveform() const
{
    return !m_peaks.isEmpty() && m_durationMs > 0;
}

bool WaveformWidget::inScrollbarBand(int y) const
{
    return m_zoomLevel > 1.0 && y >= height() - kScrollbarHeight;
}

int WaveformWidget::waveAreaHeight() const
{
    return waveBottom() - kRulerHeight;
}

int WaveformWidget::waveBottom() const
{
    return height() - (m_zoomLevel > 1.0 ? kScrollbarHeight : 0) -
           (m_showMiniMap ? kMiniMapHeight : 0);
}

double WaveformWidget::maxZoom() const
{
    if (width() <= 0 || m_durationMs <= 0)
        return kMaxZoom;
    return std::max(kMaxZoom, static_cast<double>(m_durationMs) / (kFinestColumnMs * width()));
}

double WaveformWidget::maxScrollOffset(double zoom) const
{
    return 1.0 - 1.0 / zoom;
}

WaveformWidget::PeakRange WaveformWidget::visiblePeakRange() const
{
    const auto count = static_cast<double>(m_peaks.size());
    PeakRange range;
    range.first = static_cast<int>(m_scrollOffset * count);
    range.last = std::min(static_cast<int>((m_scrollOffset + 1.0 / m_zoomLevel) * count),
                          static_cast<int>(m_peaks.size()));
    if (width() > 0)
        range.perPixel = static_cast<double>(range.last - range.first) / width();
    return range;
}

// ---- painting ----

void WaveformWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!hasWaveform()) {
        painter.fillRect(rect(), m_backgroundColor);
        painter.setPen(QColor(100, 100, 100));
        painter.drawText(rect(), Qt::AlignCenter, tr("Load an audio file to begin"));
        return;
    }

    refreshWaveCache();
    // The cache is opaque and covers the widget, so it stands in for the background fill.
    painter.drawImage(QPointF(0, 0), m_waveCache);

    if (m_showSilentRegions)
        drawSilentRegions(painter);
    // Only the wave area's share of the update: the mini-map strip spans the whole width.
    drawClips(painter, event->region()
                           .intersected(QRect(0, 0, width(), kRulerHeight + waveAreaHeight()))
                           .boundingRect());
    drawMarks(painter);
    if (m_showPeakIndicators)
        drawPeakMarkers(painter);
    drawRuler(painter);
    drawPlayhead(painter);
    if (m_showMiniMap)
        drawMiniMap(painter, event->rect());
    if (m_zoomLevel > 1.0)
        drawScrollbar(painter);
    if (m_creatingRegion)
        drawCreationOverlay(painter);
    if (m_silencePreview)
        drawSilencePreview(painter);
}

void WaveformWidget::refreshWaveCache()
{
    // A size or scale change shows in the cache's own; a hidden widget is sent a resize event
    // on every grab, so that event alone says nothing.
    if (m_cacheDirty || m_waveCache.size() != cachePixelSize() ||
        m_waveCache.devicePixelRatio() != devicePixelRatio() || !scrollWaveCache())
        rebuildWaveCache();
}

void WaveformWidget::rebuildWaveCache()
{
    const qreal ratio = devicePixelRatio();
    QImage image(cachePixelSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(m_backgroundColor);
    m_cacheOffset = m_scrollOffset;
    m_cacheHeights.clear();

    const int w = width();
    const int half = waveAreaHeight() / 2;
    const PeakRange range = visiblePeakRange();
    if (range.last - range.first <= 0 || w <= 0) {
        storeWaveCache(std::move(image));
        m_cacheDirty = true;
        return;
    }
    // The stand-in peaks of a file still decoding are no picture of it.
    if (m_waveformPending) {
        drawCentreLine(image, 0);
        storeWaveCache(std::move(image));
        return;
    }
    m_cacheHeights =
        drawsDetailLevels() ? detailColumnHeights(half - 4, 0, w) : columnHeights(range, half - 4);
    drawWaveStrip(image, 0);
    storeWaveCache(std::move(image));
}

// Opaque pixels, so it is kept as RGB32: drawn as a plain copy, with no blending.
void WaveformWidget::storeWaveCache(QImage image)
{
    image.reinterpretAsFormat(QImage::Format_RGB32);
    m_waveCache = std::move(image);
    m_cacheDirty = false;
}

bool WaveformWidget::drawsDetailLevels() const
{
    return visiblePeakRange().perPixel < 1.0 && !m_levels.isEmpty();
}

// A scroll by whole columns, as playback's follow steps are, moves the cached columns and
// draws only those it uncovers, and the few at the old edge where the outline closed.
bool WaveformWidget::scrollWaveCache()
{
    const int w = width();
    if (m_scrollOffset == m_cacheOffset)
        return true;
    if (devicePixelRatio() != 1.0 || m_waveformPending || m_cacheHeights.size() != w ||
        !drawsDetailLevels())
        return false;
    const double shift = (m_scrollOffset - m_cacheOffset) * m_zoomLevel * w;
    const double whole = std::round(shift);
    if (std::abs(shift - whole) > 1e-6 || std::abs(whole) > w / 2)
        return false;
    const int dx = static_cast<int>(whole);
    m_cacheOffset = m_scrollOffset;
    if (dx == 0)
        return true;

    const int half = waveAreaHeight() / 2;
    const int moved = w - std::abs(dx);
    const int freshFrom = dx > 0 ? moved : 0;
    const QList<int> fresh = detailColumnHeights(half - 4, freshFrom, freshFrom + std::abs(dx));
    if (dx > 0)
        std::move(m_cacheHeights.begin() + dx, m_cacheHeights.end(), m_cacheHeights.begin());
    else
        std::move_backward(m_cacheHeights.begin(), m_cacheHeights.begin() + moved,
                           m_cacheHeights.end());
    std::copy(fresh.cbegin(), fresh.cend(), m_cacheHeights.begin() + freshFrom);

    const auto stride = static_cast<size_t>(m_waveCache.bytesPerLine());
    const size_t movedBytes = static_cast<size_t>(moved) * sizeof(QRgb);
    uchar *bits = m_waveCache.bits();
    for (int row = 0; row < m_waveCache.height(); ++row) {
        uchar *line = bits + row * stride;
        if (dx > 0)
            std::memmove(line, line + dx * sizeof(QRgb), movedBytes);
        else
            std::memmove(line - dx * sizeof(QRgb), line, movedBytes);
    }
    // The uncovered columns with the old edge's, and the far edge, where the outline now closes.
    if (dx > 0) {
        redrawWaveColumns(std::max(moved - kOutlineSeamPx, 0), w);
        redrawWaveColumns(0, std::min(kOutlineSeamPx, w));
    } else {
        redrawWaveColumns(0, std::min(-dx + kOutlineSeamPx, w));
        redrawWaveColumns(std::max(w - kOutlineSeamPx, 0), w);
    }
    return true;
}

void WaveformWidget::redrawWaveColumns(int from, int to)
{
    QImage strip(to - from, m_waveCache.height(), QImage::Format_ARGB32_Premultiplied);
    drawWaveStrip(strip, from);
    const auto stride = static_cast<size_t>(m_waveCache.bytesPerLine());
    uchar *bits = m_waveCache.bits();
    for (int row = 0; row < strip.height(); ++row)
        std::memcpy(bits + row * stride + from * sizeof(QRgb), strip.constScanLine(row),
                    static_cast<size_t>(strip.width()) * sizeof(QRgb));
}

void WaveformWidget::drawCentreLine(QImage &strip, int from) const
{
    const int centre = kRulerHeight + waveAreaHeight() / 2;
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-from, 0);
    painter.setPen(QPen(m_centerLineColor, 1));
    painter.drawLine(0, centre, width(), centre);
}

// The view's columns from `from` on, as many as the strip is wide, drawn from the cached
// heights exactly as a redraw of the whole view draws them.
void WaveformWidget::drawWaveStrip(QImage &strip, int from) const
{
    const int w = width();
    const int area = waveAreaHeight();
    const int centre = kRulerHeight + area / 2;
    const int to =
        std::min(from + static_cast<int>(std::ceil(strip.width() / strip.devicePixelRatio())), w);
    strip.fill(m_backgroundColor);
    drawCentreLine(strip, from);

    QLinearGradient gradient(0, kRulerHeight, 0, kRulerHeight + area);
    gradient.setColorAt(0.0, m_waveColor.lighter(120));
    gradient.setColorAt(0.5, m_waveColor);
    gradient.setColorAt(1.0, m_waveColor.lighter(120));
    // A column's shape runs to its right neighbour's height.
    fillWaveShape(strip, m_cacheHeights.mid(from, std::min(to + 1, w) - from), centre,
                  gradientRows(gradient, strip.height(), strip.devicePixelRatio()));

    // Closed a few columns beyond the strip, where its closing edges fall outside it; at the
    // view's own edges it closes as the whole outline does, starting from the same point.
    const int first = std::max(from - kOutlineSeamPx, 0);
    const int last = std::min(to + kOutlineSeamPx, w);
    QPolygonF outline;
    outline.reserve(2 * (last - first));
    for (int x = first; x < last; ++x)
        outline.append(QPointF(x, centre - m_cacheHeights.at(x)));
    for (int x = last - 1; x >= first; --x)
        outline.append(QPointF(x, centre + m_cacheHeights.at(x)));
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-from, 0);
    painter.setPen(QPen(m_waveColor.darker(110), 1));
    painter.drawPolygon(outline);
}

// Rounded up, so that the cache covers the widget at fractional scale factors too.
QSize WaveformWidget::cachePixelSize() const
{
    const qreal ratio = devicePixelRatio();
    return QSize(static_cast<int>(std::ceil(width() * ratio)),
                 static_cast<int>(std::ceil(height() * ratio)));
}

QList<int> WaveformWidget::columnHeights(const PeakRange &range, int maxHeight) const
{
    const int w = width();
    const auto count = static_cast<int>(m_peaks.size());
    QList<int> heights(w);
    for (int x = 0; x < w; ++x) {
        const int from = std::max(range.first + static_cast<int>(x * range.perPixel), 0);
        const int to =
            std::min({range.first + static_cast<int>((x + 1) * range.perPixel), range.last, count});
        float loudest = 0.0f;
        for (int i = from; i < to; ++i)
            loudest = std::max(loudest, std::abs(m_peaks.at(i)));
        heights[x] = std::max(static_cast<int>(maxHeight * loudest), 1);
    }
    return heights;
}

// Each column from the detail level with about one value per column, over the column's own time.
// Column edges lie on a fine binary grid, so that a column drawn after a whole-column scroll
// reads the same values as a redraw of the whole view, however the offsets round.
QList<int> WaveformWidget::detailColumnHeights(int maxHeight, int from, int to) const
{
    const int w = width();
    const double duration = static_cast<double>(m_durationMs);
    const double msPerColumn = duration / m_zoomLevel / w;
    const int level = m_levels.levelFor(msPerColumn);
    const double viewStart = m_scrollOffset * duration;
    const auto edge = [&](int x) {
        constexpr double grid = 65536.0;
        return std::round((viewStart + x * msPerColumn) * grid) / grid;
    };
    QList<int> heights(std::max(to - from, 0));
    for (int x = from; x < to; ++x) {
        const float loudest = m_levels.loudest(level, edge(x), edge(x + 1));
        heights[x - from] = std::max(static_cast<int>(maxHeight * loudest), 1);
    }
    return heights;
}

void WaveformWidget::drawSilentRegions(QPainter &painter) const
{
    const int w = width();
    const int area = waveAreaHeight();
    painter.setPen(QColor(150, 150, 150));
    for (const SilentRegion &region : m_silentRegions) {
        const int x1 = msToPixel(region.startMs);
        const int x2 = msToPixel(region.endMs);
        if (x2 < 0 || x1 > w)
            continue;
        const int left = std::max(x1, 0);
        const int visibleWidth = std::min(x2, w) - left;
        fillTranslucent(painter, left, kRulerHeight, visibleWidth, area, QColor(80, 80, 80, 100));
        if (visibleWidth > 60)
            painter.drawText(left + 5, 40, QStringLiteral("SILENCE"));
    }
}

void WaveformWidget::drawClips(QPainter &painter, const QRect &dirty) const
{
    if (!m_model || m_model->isEmpty())
        return;
    const int w = width();
    // Labels are the costly part; a repaint of one moved clip skips all the others.
    const int from = std::max(dirty.left() - 5, 0);
    const int to = std::min(dirty.right() + 5, w);
    if (to < from)
        return;
    CrowdBand crowd(w);
    int crowdedSelection = -1;
    const QString selectedId = m_model->selectedClipId();
    CrowdSorter sorter(
        kCrowdClipPx, kCrowdGapPx,
        [&](const ClipColumns &c) { drawClip(painter, c.index, c.left, c.right); },
        [&](const ClipColumns &c) {
            const ClipRegion &clip = m_model->at(c.index);
            if (!selectedId.isEmpty() && clip.id == selectedId)
                crowdedSelection = c.index;
            else
                crowd.addClip(c.left, c.right, clip.color, 50);
        });
    const auto [first, last] =
        m_clipIndex.range(m_model->clips(), pixelToMs(from - 1), pixelToMs(to + 2));
    for (int i = first; i < last; ++i) {
        const ClipRegion &clip = m_model->at(i);
        const int x1 = msToPixel(clip.startMs);
        const int x2 = msToPixel(clip.endMs);
        if (x2 < from || x1 > to)
            continue;
        const int left = std::max(x1, 0);
        const int right = std::min(x2, w);
        if (right < left) // reversed times from a project file
            continue;
        sorter.add({i, left, right});
    }
    sorter.finish();
    crowd.draw(painter, kRulerHeight, waveAreaHeight());
    // The selection stays visible on top of a crowd.
    if (crowdedSelection >= 0) {
        const ClipRegion &clip = m_model->at(crowdedSelection);
        drawClip(painter, crowdedSelection, std::max(msToPixel(clip.startMs), 0),
                 std::min(msToPixel(clip.endMs), w));
    }
}

void WaveformWidget::drawClip(QPainter &painter, int index, int left, int right) const
{
    const ClipRegion &clip = m_model->at(index);
    const bool selected = isSelected(clip);
    const int area = waveAreaHeight();
    const int bottom = kRulerHeight + area;
    QColor fill = clip.color;
    fill.setAlpha(selected ? 80 : 50);
    fillTranslucent(painter, left, kRulerHeight, right - left, area, fill);
    painter.setPen(QPen(clip.color, selected ? 2 : 1));
    painter.drawLine(left, kRulerHeight, left, bottom);
    painter.drawLine(right, kRulerHeight, right, bottom);
    if (selected) {
        const QColor handle = clip.color.lighter(130);
        painter.fillRect(left - 4, kRulerHeight, 8, area, handle);
        painter.fillRect(right - 4, kRulerHeight, 8, area, handle);
    }

    const QRect labelRect(left + 4, 29, right - left - 8, 20);
    if (labelRect.width() <= 0)
        return;
    const QString label =
        clip.customName.isEmpty() ? QStringLiteral("Clip %1").arg(index + 1) : clip.customName;
    painter.setPen(Qt::white);
    painter.drawText(labelRect, Qt::AlignLeft | Qt::AlignVCenter, label);
}

bool WaveformWidget::isSelected(const ClipRegion &clip) const
{
    return m_model && clip.id == m_model->selectedClipId();
}

void WaveformWidget::drawMarks(QPainter &painter) const
{
    if (!m_model)
        return;
    const std::optional<qint64> in = m_model->markIn();
    const std::optional<qint64> out = m_model->markOut();
    if (in)
        drawMark(painter, *in, QColor(0, 255, 0), QStringLiteral("I"), -4);
    if (out)
        drawMark(painter, *out, QColor(255, 100, 0), QStringLiteral("O"), -5);
    if (!in || !out)
        return;
    const int xa = msToPixel(std::min(*in, *out));
    const int xb = msToPixel(std::max(*in, *out));
    if (xb <= xa)
        return;
    const int left = clampToView(xa, width());
    const int right = clampToView(xb, width());
    fillTranslucent(painter, left, kRulerHeight, right - left, waveBottom() - kRulerHeight,
                    QColor(255, 255, 0, 40));
}

void WaveformWidget::drawMark(QPainter &painter, qint64 ms, const QColor &color,
                              const QString &letter, int letterDx) const
{
    const int x = msToPixel(ms);
    if (!isPixelVisible(x))
        return;
    painter.setPen(QPen(color, 2));
    painter.drawLine(x, kRulerHeight, x, waveBottom());
    painter.fillRect(x - 8, kRulerHeight, 16, 16, color);
    painter.setPen(Qt::black);
    painter.drawText(x + letterDx, 37, letter);
}

void WaveformWidget::drawPeakMarkers(QPainter &painter) const
{
    const PeakRange range = visiblePeakRange();
    const auto count = static_cast<int>(m_peaks.size());
    QPainterPath markers;
    // Neighbouring triangles overlap; winding fill keeps the overlaps filled.
    markers.setFillRule(Qt::WindingFill);
    for (int x = 0; x < width(); x += 3) {
        const int j = range.first + static_cast<int>(x * range.perPixel);
        if (j < 0 || j >= count || m_peaks.at(j) < 0.8f)
            continue;
        markers.addPolygon(QPolygonF({QPointF(x - 3, kRulerHeight), QPointF(x + 3, kRulerHeight),
                                      QPointF(x, kRulerHeight + 6)}));
        markers.closeSubpath();
    }
    if (!markers.isEmpty())
        painter.fillPath(markers, QColor(255, 200, 0));
}

void WaveformWidget::drawRuler(QPainter &painter) const
{
    const int w = width();
    painter.fillRect(0, 0, w, kRulerHeight, QColor(40, 40, 40));
    painter.setPen(QPen(QColor(150, 150, 150), 1));
    QFont rulerFont = font();
    rulerFont.setPointSize(8);
    painter.setFont(rulerFont);

    const double span = static_cast<double>(m_durationMs) / m_zoomLevel;
    const qint64 step = widenForLabels(rulerStep(span), span, painter.fontMetrics());
    const int labelWidth = std::max(60, rulerLabelWidth(painter.fontMetrics(), step));

    const auto viewStart = static_cast<qint64>(static_cast<double>(m_durationMs) * m_scrollOffset);
    const qint64 viewEnd = viewStart + static_cast<qint64>(span);
    for (qint64 t = viewStart - viewStart % step; t <= viewEnd; t += step) {
        const int x = msToPixel(t);
        if (!isPixelVisible(x))
            continue;
        painter.drawLine(x, 20, x, kRulerHeight);
        QString label = formatTime(t);
        if (step >= 1000)
            label.truncate(label.lastIndexOf(QLatin1Char('.')));
        painter.drawText(QRect(x - labelWidth / 2, 2, labelWidth, 18), Qt::AlignCenter, label);
    }
}

// Beyond minutes the step grows with the span, so the ruler costs the same for any duration.
qint64 WaveformWidget::rulerStep(double spanMs) const
{
    qint64 step = 500;
    if (spanMs > 300000)
        step = 60000;
    else if (spanMs > 60000)
        step = 10000;
    else if (spanMs > 30000)
        step = 5000;
    else if (spanMs > 10000)
        step = 2000;
    else if (spanMs > 5000)
        step = 1000;
    const double maxTicks = std::max(width() / kMinTickSpacingPx, 1);
    static constexpr int growth[] = {5, 2, 3, 2}; // 5, 10, 30, 60 minutes, then again
    for (int i = 0; spanMs / static_cast<double>(step) > maxTicks && step < kMsMax / 8; ++i)
        step *= growth[i % 4];
    return step;
}

// The widest label the ruler shows at this step, with a gap to its neighbour.
int WaveformWidget::rulerLabelWidth(const QFontMetrics &metrics, qint64 step) const
{
    constexpr int gap = 12;
    QString widest = formatTime(std::max<qint64>(m_durationMs, 0));
    if (step >= 1000)
        widest.truncate(widest.lastIndexOf(QLatin1Char('.')));
    return metrics.horizontalAdvance(widest) + gap;
}

// Coarser still where the labels of the step would run into each other.
qint64 WaveformWidget::widenForLabels(qint64 step, double spanMs, const QFontMetrics &metrics) const
{
    if (spanMs <= 0.0 || width() <= 0)
        return step;
    const double pixelsPerMs = width() / spanMs;
    static constexpr int growth[] = {5, 2, 3, 2};
    for (int i = 0; static_cast<double>(step) * pixelsPerMs < rulerLabelWidth(metrics, step) &&
                    step < kMsMax / 8;
         ++i)
        step *= growth[i % 4];
    return step;
}

void WaveformWidget::drawPlayhead(QPainter &painter) const
{
    const int x = msToPixel(m_playheadMs);
    if (!isPixelVisible(x))
        return;
    const int bottom = waveBottom();
    const QPen highlight(QColor(255, 200, 200), 1);
    painter.setPen(QPen(QColor(255, 50, 50, 100), 6));
    painter.drawLine(x, kRulerHeight, x, bottom);
    painter.setPen(QPen(QColor(255, 60, 60), 3));
    painter.drawLine(x, kRulerHeight, x, bottom);
    painter.setPen(highlight);
    painter.drawLine(x, kRulerHeight, x, bottom);

    const QPolygon head(
        {QPoint(x - 8, 0), QPoint(x + 8, 0), QPoint(x + 8, 23), QPoint(x, 33), QPoint(x - 8, 23)});
    painter.setBrush(m_draggingPlayhead ? QColor(255, 100, 100) : QColor(255, 60, 60));
    painter.drawPolygon(head);
    painter.setBrush(Qt::NoBrush);

    QFont labelFont = font();
    labelFont.setPointSize(7);
    labelFont.setWeight(QFont::Bold);
    painter.setFont(labelFont);
    const QString label = formatTime(m_playheadMs);
    const int textWidth = QFontMetrics(labelFont).horizontalAdvance(label);
    const int textX = std::max(std::min(width() - textWidth - 2, x - textWidth / 2), 2);
    painter.setPen(Qt::white);
    painter.drawText(textX, bottom - 5, label);
}

void WaveformWidget::drawMiniMap(QPainter &painter, const QRect &dirty) const
{
    const int w = width();
    const int bottom = height() - (m_zoomLevel > 1.0 ? kScrollbarHeight : 0);
    const int top = bottom - kMiniMapHeight;
    if (devicePixelRatio() == 1.0) {
        if (m_miniMapWave.width() != w)
            m_miniMapWave = miniMapWave();
        painter.drawImage(QPointF(0, top), m_miniMapWave);
    } else {
        drawMiniMapWave(painter, top);
    }

    if (m_zoomLevel > 1.0) {
        const int vx = static_cast<int>(w * m_scrollOffset);
        const int vw = static_cast<int>(w / m_zoomLevel);
        painter.fillRect(vx, top, vw, kMiniMapHeight, QColor(100, 150, 255, 80));
        painter.setPen(QPen(QColor(100, 150, 255), 1));
        painter.drawRect(vx, top, vw - 1, kMiniMapHeight - 1);
    }

    if (m_model)
        drawMiniMapClips(painter, dirty, bottom);

    painter.setPen(QPen(m_playheadColor, 2));
    const int px = clampToView(timeFractionToPixel(m_playheadMs), w);
    painter.drawLine(px, top, px, bottom);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.drawLine(0, top, w, top);
}

// The whole file's peaks change only with the file, so playback and scrolling reuse them.
QImage WaveformWidget::miniMapWave() const
{
    QImage image(std::max(width(), 1), kMiniMapHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawMiniMapWave(painter, 0);
    return image;
}

void WaveformWidget::drawMiniMapWave(QPainter &painter, int top) const
{
    const int w = width();
    const int middle = top + kMiniMapHeight - 15;
    painter.fillRect(0, top, w, kMiniMapHeight, QColor(20, 20, 20));
    const qint64 count = m_waveformPending ? 0 : m_peaks.size();
    QList<QLine> lines;
    lines.reserve(w);
    for (int x = 0; x < w; ++x) {
        const qint64 j = static_cast<qint64>(x) * count / w;
        if (j >= count)
            continue;
        const int h = static_cast<int>(m_peaks.at(j) * 13.0f);
        lines.append(QLine(x, middle - h, x, middle + h));
    }
    painter.setPen(QPen(m_waveColor.darker(150), 1));
    painter.drawLines(lines);
}

// The whole file in a strip of the view's width: with many clips most of them crowd.
void WaveformWidget::drawMiniMapClips(QPainter &painter, const QRect &dirty, int bottom) const
{
    const int w = width();
    const auto fillOf = [](const ClipRegion &clip) {
        QColor fill = clip.color;
        fill.setAlpha(100);
        return fill;
    };
    CrowdBand crowd(w);
    CrowdSorter sorter(
        kCrowdClipPx, kCrowdGapPx,
        [&](const ClipColumns &c) {
            if (c.right - 1 < c.left)
                return;
            painter.fillRect(QRect(QPoint(c.left, bottom - 28), QPoint(c.right - 1, bottom - 3)),
                             fillOf(m_model->at(c.index)));
        },
        [&](const ClipColumns &c) {
            crowd.addFill(c.left, c.right, m_model->at(c.index).color, 100);
        });
    const double msPerPixel = static_cast<double>(m_durationMs) / std::max(w, 1);
    const auto [first, last] =
        m_clipIndex.range(m_model->clips(), clampToMs((dirty.left() - 1) * msPerPixel),
                          clampToMs((dirty.right() + 2) * msPerPixel));
    for (int i = first; i < last; ++i) {
        const ClipRegion &clip = m_model->at(i);
        const int x1 = clampToView(timeFractionToPixel(clip.startMs), w);
        const int x2 = clampToView(timeFractionToPixel(clip.endMs), w);
        if (x2 < dirty.left() || x1 > dirty.right() + 1 || x2 < x1)
            continue;
        sorter.add({i, x1, x2});
    }
    sorter.finish();
    crowd.draw(painter, bottom - 28, 26);
}

void WaveformWidget::drawScrollbar(QPainter &painter) const
{
    const int w = width();
    const int top = height() - kScrollbarHeight;
    painter.fillRect(0, top, w, kScrollbarHeight, QColor(35, 35, 35));
    painter.setPen(QPen(QColor(50, 50, 50), 1));
    painter.drawLine(0, top, w, top);

    const int thumbWidth = std::max(static_cast<int>(w / m_zoomLevel), 30);
    const int thumbX = static_cast<int>(w * m_scrollOffset);
    painter.setBrush(m_draggingScrollbar ? QColor(120, 140, 180) : QColor(80, 100, 130));
    painter.setPen(QPen(m_draggingScrollbar ? QColor(150, 170, 200) : QColor(100, 120, 150), 1));
    painter.drawRect(thumbX, height() - 10, thumbWidth, 8);
    painter.setBrush(Qt::NoBrush);

    QFont hintFont = font();
    hintFont.setPointSize(7);
    painter.setFont(hintFont);
    painter.setPen(QColor(150, 150, 150));
    painter.drawText(QRect(0, top, w, kScrollbarHeight), Qt::AlignCenter,
                     tr("Drag to scroll | Shift+Drag or Middle-click to pan"));
}

void WaveformWidget::drawCreationOverlay(QPainter &painter) const
{
    int left = 0;
    int right = 0;
    qint64 length = 0;
    if (m_snapMode == SnapMode::Off) {
        const int xa = msToPixel(m_pressMs);
        const int xc = m_pressPos.x();
        left = std::min(xa, xc);
        right = std::max(xa, xc);
        length = pixelToMs(right) - pixelToMs(left);
    } else {
        // Shows where the snapped clip will land.
        const auto [startMs, endMs] = creationSpan(m_pressPos.x());
        left = msToPixel(startMs);
        right = msToPixel(endMs);
        length = endMs - startMs;
    }
    const int w = width();
    fillTranslucent(painter, clampToView(left, w), kRulerHeight,
                    clampToView(right, w) - clampToView(left, w), waveAreaHeight(),
                    QColor(42, 130, 218, 100));
    painter.setPen(Qt::white);
    painter.drawText(clampToView(left, w) + 5, 45, formatTime(length));
}

// ---- pointer and wheel ----

void WaveformWidget::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = truncated(event->position());
    m_pressPos = pos;
    m_pressMs = pixelToMs(pos.x());

    if (event->button() == Qt::MiddleButton) {
        startPan(pos.x());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (inScrollbarBand(pos.y())) {
        pressScrollbar(pos.x());
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        startPan(pos.x());
        return;
    }
    // Below the ruler an edge wins over the playhead standing on it, as it does after a split.
    const bool edgeFirst = pos.y() >= kRulerHeight && hasEdgeAt(pos.x());
    if (!edgeFirst &&
        std::abs(static_cast<qint64>(pos.x()) - msToPixel(m_playheadMs)) <= kPlayheadGrabPx) {
        m_draggingPlayhead = true;
        update();
        return;
    }
    if (pressClip(pos.x()))
        return;
    m_pressMs = dragTimeAt(pos.x());
    m_creatingRegion = true;
    if (m_model)
        m_model->clearSelection();
    update();
}

void WaveformWidget::startPan(int x)
{
    m_panning = true;
    m_panStartOffset = m_scrollOffset;
    m_panStartX = x;
    setCursor(Qt::ClosedHandCursor);
}

void WaveformWidget::pressScrollbar(int x)
{
    const int thumbX = static_cast<int>(width() * m_scrollOffset);
    const int thumbWidth = static_cast<int>(width() / m_zoomLevel);
    if (x >= thumbX && x <= thumbX + thumbWidth) {
        m_draggingScrollbar = true;
        m_panStartOffset = m_scrollOffset;
        m_panStartX = x;
        setCursor(Qt::ClosedHandCursor);
        update();
        return;
    }
    setScrollOffset(fractionOfWidth(x) - 0.5 / m_zoomLevel);
}

bool WaveformWidget::pressClip(int x)
{
    if (!m_model)
        return false;
    // Later clips are drawn on top, so they take the press.
    for (int i = m_model->size() - 1; i >= 0; --i) {
        const DragMode mode = clipHitMode(m_model->at(i), x);
        if (mode == DragMode::None)
            continue;

        const ClipRegion hit = m_model->at(i);
        m_model->setSelectedClip(hit.id);
        m_dragRegionId = hit.id;
        m_dragMode = mode;
        m_dragOrigStartMs = hit.startMs;
        m_dragOrigEndMs = hit.endMs;
        m_draggingRegion = true;
        const QString id = hit.id;
        emit regionSelected(id);
        update();
        return true;
    }
    return false;
}

bool WaveformWidget::hasEdgeAt(int x) const
{
    if (!m_model)
        return false;
    return std::any_of(m_model->clips().begin(), m_model->clips().end(),
                       [this, x](const ClipRegion &clip) {
                           const DragMode mode = clipHitMode(clip, x);
                           return mode == DragMode::ResizeStart || mode == DragMode::ResizeEnd;
                       });
}

// The first and last columns stand for the ends of the view, so a drag that reaches them (or
// goes beyond) ends exactly there; a column is worth seconds of a long file.
qint64 WaveformWidget::dragTimeAt(int x) const
{
    const int column = x <= 0 ? 0 : (x >= width() - 1 ? width() : x);
    return std::clamp(pixelToMs(column), qint64(0), std::max(m_durationMs, qint64(0)));
}

bool WaveformWidget::atViewEnd(int x) const
{
    return x <= 0 || x >= width() - 1;
}

// What a press at x would do to the clip: an edge takes precedence over the inside.
WaveformWidget::DragMode WaveformWidget::clipHitMode(const ClipRegion &clip, int x) const
{
    const qint64 sx = msToPixel(clip.startMs);
    const qint64 ex = msToPixel(clip.endMs);
    if (std::abs(x - sx) <= kEdgeGrabPx)
        return DragMode::ResizeStart;
    if (std::abs(x - ex) <= kEdgeGrabPx)
        return DragMode::ResizeEnd;
    if (sx < x && x < ex)
        return DragMode::Move;
    return DragMode::None;
}

void WaveformWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = truncated(event->position());
    const int x = pos.x();
    if (m_draggingScrollbar) {
        setScrollOffset(m_panStartOffset + fractionOfWidth(x - m_panStartX));
        return;
    }
    if (m_panning) {
        setScrollOffset(m_panStartOffset - fractionOfWidth(x - m_panStartX) / m_zoomLevel);
        return;
    }
    if (m_draggingPlayhead) {
        m_playheadMs = std::clamp(pixelToMs(x), qint64(0), std::max(m_durationMs, qint64(0)));
        emit positionClicked(m_playheadMs);
        update();
        return;
    }
    if (m_draggingRegion) {
        if (m_model)
            moveDraggedClip(x);
        return;
    }
    if (m_creatingRegion) {
        m_pressPos.setX(x);
        update();
    }
    updateHoverCursor(pos);
}

void WaveformWidget::moveDraggedClip(int x)
{
    const ClipRegion *clip = m_model->find(m_dragRegionId);
    if (!clip) // deleted while dragged: wait for the release
        return;
    const qint64 delta = satSub(pixelToMs(x), m_pressMs);
    const qint64 start = clip->startMs;
    const qint64 end = clip->endMs;
    qint64 newStartMs = start;
    qint64 newEndMs = end;
    switch (m_dragMode) {
    case DragMode::ResizeStart: {
        const qint64 wanted = atViewEnd(x)
                                  ? dragTimeAt(x)
                                  : snapped(satAdd(m_dragOrigStartMs, delta), m_dragRegionId);
        newStartMs = std::max(std::min(wanted, satSub(end, kMinResizeMs)), qint64(0));
        break;
    }
    case DragMode::ResizeEnd: {
        const qint64 wanted =
            atViewEnd(x) ? dragTimeAt(x) : snapped(satAdd(m_dragOrigEndMs, delta), m_dragRegionId);
        qint64 newEnd = std::min(wanted, m_durationMs);
        newEnd = std::max(newEnd, satAdd(start, kMinResizeMs));
        newEndMs = std::max(newEnd, satAdd(start, 1));
        break;
    }
    case DragMode::Move: {
        const qint64 length = satSub(m_dragOrigEndMs, m_dragOrigStartMs);
        qint64 newStart = satAdd(m_dragOrigStartMs, delta);
        newStart =
            satAdd(newStart, moveSnapShift(newStart, satAdd(newStart, length), m_dragRegionId));
        newStart = std::max(std::min(newStart, satSub(m_durationMs, length)), qint64(0));
        newStartMs = newStart;
        newEndMs = std::max(satAdd(newStart, length), satAdd(newStart, 1));
        break;
    }
    case DragMode::None:
        break;
    }
    const QString id = m_dragRegionId;
    m_dragBand = clipBand(start, end)
                     .united(clipBand(newStartMs, newEndMs))
                     .united(miniMapBand(start, end))
                     .united(miniMapBand(newStartMs, newEndMs));
    const int indexBefore = m_model->indexOf(id);
    m_model->setClipTimes(id, newStartMs, newEndMs);
    m_dragBand.reset();
    // Passing a neighbour renumbers the labels of the clips in between.
    if (m_model->indexOf(id) != indexBefore)
        update();
    emit regionModified(id);
}

void WaveformWidget::updateHoverCursor(const QPoint &pos)
{
    Qt::CursorShape shape = Qt::CrossCursor;
    if (inScrollbarBand(pos.y())) {
        shape = Qt::OpenHandCursor;
    } else if (std::abs(static_cast<qint64>(pos.x()) - msToPixel(m_playheadMs)) <=
               kPlayheadGrabPx) {
        shape = Qt::SizeHorCursor;
    } else if (m_model) {
        for (const ClipRegion &clip : m_model->clips()) {
            const DragMode mode = clipHitMode(clip, pos.x());
            if (mode == DragMode::None)
                continue;
            shape = mode == DragMode::Move ? Qt::OpenHandCursor : Qt::SizeHorCursor;
            break;
        }
    }
    if (cursor().shape() != shape)
        setCursor(shape);
}

void WaveformWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        if (m_panning) {
            m_panning = false;
            setCursor(Qt::ArrowCursor);
            update();
        }
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;

    if (m_draggingScrollbar) {
        m_draggingScrollbar = false;
        setCursor(Qt::ArrowCursor);
    } else if (m_panning) {
        m_panning = false;
        setCursor(Qt::ArrowCursor);
    } else if (m_draggingPlayhead) {
        m_draggingPlayhead = false;
    } else {
        const bool wasCreating = m_creatingRegion;
        const int x = truncated(event->position()).x();
        const bool clickInClip = isClickInClip(x);
        m_draggingRegion = false;
        m_creatingRegion = false;
        m_dragMode = DragMode::None;
        m_dragRegionId.clear();
        // State is settled first, so a receiver that repaints sees no stale overlay.
        if (wasCreating)
            finishCreation(x);
        else if (clickInClip)
            movePlayheadTo(x); // so that a split or a preview acts where the user clicked
    }
    update();
}

// A press and release inside a clip that left it where it was.
bool WaveformWidget::isClickInClip(int releaseX) const
{
    if (!m_draggingRegion || m_dragMode != DragMode::Move || !m_model ||
        std::abs(releaseX - m_pressPos.x()) > kClickSlackPx)
        return false;
    const ClipRegion *clip = m_model->find(m_dragRegionId);
    return clip && clip->startMs == m_dragOrigStartMs && clip->endMs == m_dragOrigEndMs;
}

void WaveformWidget::movePlayheadTo(int x)
{
    m_playheadMs = dragTimeAt(x);
    emit positionClicked(m_playheadMs);
}

void WaveformWidget::finishCreation(int x)
{
    const qint64 t = dragTimeAt(x);
    const qint64 a = std::min(t, m_pressMs);
    const qint64 b = std::max(t, m_pressMs);
    if (std::abs(static_cast<qint64>(msToPixel(b)) - msToPixel(a)) < kMinCreateWidthPx) {
        movePlayheadTo(x);
        return;
    }
    const auto [startMs, endMs] = creationSpan(x);
    emit regionCreated(startMs, endMs);
}

void WaveformWidget::wheelEvent(QWheelEvent *event)
{
    const int dy = event->angleDelta().y();
    if (event->modifiers() & Qt::ControlModifier) {
        zoomAboutPointer(static_cast<int>(event->position().x()), dy);
    } else {
        setScrollOffset(m_scrollOffset - dy / 120.0 * (0.05 / m_zoomLevel));
    }
    event->accept();
}

void WaveformWidget::zoomAboutPointer(int x, int dy)
{
    const qint64 anchorMs = pixelToMs(x);
    const double zoom = std::clamp(m_zoomLevel * (1.0 + dy / 120.0 * 0.25), kMinZoom, maxZoom());
    if (zoom == m_zoomLevel)
        return;
    m_precisionZoomActive = false;
    m_cacheDirty = true;
    m_zoomLevel = zoom;
    // Without a file there is no time to anchor; the offset only stays within range.
    if (m_durationMs > 0)
        m_scrollOffset = static_cast<double>(anchorMs) / static_cast<double>(m_durationMs) -
                         (1.0 / zoom) * fractionOfWidth(x);
    m_scrollOffset = std::clamp(m_scrollOffset, 0.0, maxScrollOffset(zoom));
    emit zoomChanged(zoom);
    update();
}

// ---- snapping ----

std::optional<qint64> WaveformWidget::snapTarget(qint64 ms, const QString &excludeId) const
{
    if (m_snapMode == SnapMode::Off || m_durationMs <= 0)
        return std::nullopt;
    std::optional<qint64> grid;
    std::optional<qint64> edge;
    if (m_snapMode == SnapMode::Grid || m_snapMode == SnapMode::Both) {
        const qint64 inFile = std::clamp(ms, qint64(0), m_durationMs);
        const qint64 line = qRound64(static_cast<double>(inFile) / kSnapGridMs) * kSnapGridMs;
        grid = std::min(line, m_durationMs);
    }
    if (m_snapMode == SnapMode::Regions || m_snapMode == SnapMode::Both)
        edge = nearestClipEdge(ms, excludeId);
    if (grid && edge) {
        const double toGrid = std::abs(static_cast<double>(*grid) - static_cast<double>(ms));
        const double toEdge = std::abs(static_cast<double>(*edge) - static_cast<double>(ms));
        return toEdge <= toGrid ? edge : grid;
    }
    return edge ? edge : grid;
}

std::optional<qint64> WaveformWidget::nearestClipEdge(qint64 ms, const QString &excludeId) const
{
    if (!m_model || width() <= 0)
        return std::nullopt;
    const double pixelsPerMs = width() * m_zoomLevel / static_cast<double>(m_durationMs);
    std::optional<qint64> best;
    double bestDistance = 0.0;
    for (const ClipRegion &clip : m_model->clips()) {
        if (clip.id == excludeId)
            continue;
        for (const qint64 edge : {clip.startMs, clip.endMs}) {
            const double distance = std::abs(static_cast<double>(edge) - static_cast<double>(ms));
            if (distance * pixelsPerMs > kSnapEdgePx || (best && distance >= bestDistance))
                continue;
            best = edge;
            bestDistance = distance;
        }
    }
    return best;
}

qint64 WaveformWidget::snapped(qint64 ms, const QString &excludeId) const
{
    return snapTarget(ms, excludeId).value_or(ms);
}

qint64 WaveformWidget::moveSnapShift(qint64 start, qint64 end, const QString &excludeId) const
{
    const auto startTarget = snapTarget(start, excludeId);
    const auto endTarget = snapTarget(end, excludeId);
    const qint64 startShift = startTarget ? satSub(*startTarget, start) : 0;
    const qint64 endShift = endTarget ? satSub(*endTarget, end) : 0;
    if (startTarget && endTarget)
        return std::abs(static_cast<double>(endShift)) < std::abs(static_cast<double>(startShift))
                   ? endShift
                   : startShift;
    return startTarget ? startShift : endShift;
}

std::pair<qint64, qint64> WaveformWidget::creationSpan(int x) const
{
    const qint64 t = dragTimeAt(x);
    const qint64 a = std::min(t, m_pressMs);
    const qint64 b = std::max(t, m_pressMs);
    const qint64 snappedA = snapped(a, QString());
    const qint64 snappedB = snapped(b, QString());
    // Both ends on one grid line would make an empty clip; keep the drawn span then.
    if (snappedB > snappedA)
        return {snappedA, snappedB};
    return {a, b};
}

// ---- silence preview ----

LoudnessLevel WaveformWidget::finestLevel() const
{
    if (m_levels.isEmpty() || m_durationMs <= 0)
        return LoudnessLevel::fromOverview(m_peaks, m_durationMs);
    LoudnessLevel level;
    level.msPerValue = m_levels.finestMsPerValue();
    level.durationMs = m_durationMs;
    level.gain = m_levels.gain();
    // Decoding may run a little past the player's length; times stay within the file.
    const qsizetype count = std::min(m_levels.valueCount(m_levels.finestLevel()),
                                     qsizetype(std::ceil(double(m_durationMs) / level.msPerValue)));
    level.values.resize(count);
    for (qsizetype i = 0; i < count; ++i)
        level.values[i] = m_levels.storedValue(m_levels.finestLevel(), i);
    return level;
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

// Drawn live over everything else, so that trying a setting never rebuilds the wave cache.
// Each layer is one row of columns stretched to its height: the raster engine's cost is per
// call, and an hour with 600 pauses would otherwise be 600 calls.
void WaveformWidget::drawSilencePreview(QPainter &painter) const
{
    const int area = waveAreaHeight();
    const QColor shade(0, 0, 0, 120);
    const QColor clipColor(255, 200, 40);
    QImage silences = previewRow();
    for (const SilentRegion &silence : m_silencePreview->silences)
        markColumns(silences, silence.startMs, silence.endMs, shade);
    QImage clips = previewRow();
    QImage edges = previewRow();
    for (const SilenceDetector::Span &clip : m_silencePreview->clips) {
        markColumns(clips, clip.startMs, clip.endMs, clipColor);
        markColumns(edges, clip.startMs, clip.startMs, clipColor);
        markColumns(edges, clip.endMs, clip.endMs, clipColor);
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(0, kRulerHeight, width(), area), silences);
    // A band along the top and bottom of each would-be clip, and its edges.
    painter.drawImage(QRect(0, kRulerHeight, width(), 4), clips);
    painter.drawImage(QRect(0, kRulerHeight + area - 4, width(), 4), clips);
    painter.drawImage(QRect(0, kRulerHeight, width(), area), edges);
    painter.restore();
}

QImage WaveformWidget::previewRow() const
{
    QImage row(std::max(width(), 1), 1, QImage::Format_ARGB32_Premultiplied);
    row.fill(Qt::transparent);
    return row;
}

// At least the one column a span starts in, so that a pause narrower than a pixel still shows.
void WaveformWidget::markColumns(QImage &row, qint64 startMs, qint64 endMs,
                                 const QColor &color) const
{
    const int x1 = std::max(msToPixel(startMs), 0);
    const int x2 = std::min(std::max(msToPixel(endMs), x1 + 1), row.width());
    const QRgb pixel = qPremultiply(color.rgba());
    auto *line = reinterpret_cast<QRgb *>(row.scanLine(0));
    for (int x = x1; x < x2; ++x)
        line[x] = pixel;
}
