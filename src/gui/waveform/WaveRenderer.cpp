#include "gui/waveform/WaveRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <QLinearGradient>
#include <QPainter>

#include "core/project/Document.h"
#include "gui/waveform/WavePaint.h"
#include "gui/waveform/WaveShape.h"

namespace {

constexpr int kRulerHeight = WaveformViewport::kRulerHeight;
// Columns either side of a redrawn strip whose edge depends on a neighbour that changed.
constexpr int kOutlineSeamPx = 1;

// Rounded up, so that the cache covers the widget at fractional scale factors too.
QSize cachePixelSize(const WaveformViewport &view, qreal ratio)
{
    return QSize(static_cast<int>(std::ceil(view.width * ratio)),
                 static_cast<int>(std::ceil(view.height * ratio)));
}

} // namespace

void WaveRenderer::setDocument(const Document *document)
{
    m_document = document;
    m_dirty = true;
}

const QList<float> &WaveRenderer::peaks() const
{
    static const QList<float> none;
    return m_document ? m_document->overview() : none;
}

const PeakPyramid &WaveRenderer::levels() const
{
    static const PeakPyramid none;
    return m_document ? m_document->detailLevels() : none;
}

const QList<PeakPyramid> &WaveRenderer::channelLevels() const
{
    static const QList<PeakPyramid> none;
    return m_document ? m_document->channelLevels() : none;
}

void WaveRenderer::setShowChannels(bool show)
{
    if (show == m_showChannels)
        return;
    m_showChannels = show;
    m_dirty = true;
}

bool WaveRenderer::drawsLanes() const
{
    return m_showChannels && channelLevels().size() == 2 && !levels().isEmpty();
}

// The wave area whole, or halved into a lane a channel, each with its own centre line.
QList<WaveRenderer::Lane> WaveRenderer::lanes() const
{
    const int area = m_view.waveAreaHeight();
    const int count = drawsLanes() ? int(channelLevels().size()) : 1;
    QList<Lane> result;
    for (int k = 0; k < count; ++k) {
        Lane lane;
        lane.top = kRulerHeight + k * area / count;
        lane.height = (k + 1) * area / count - k * area / count;
        lane.centre = lane.top + lane.height / 2;
        lane.maxHeight = std::max(lane.height / 2 - 4, 1);
        result.append(lane);
    }
    return result;
}

const PeakPyramid &WaveRenderer::laneLevels(qsizetype lane) const
{
    return drawsLanes() ? channelLevels().at(lane) : levels();
}

bool WaveRenderer::setPending(bool pending)
{
    if (pending == m_pending)
        return false;
    m_pending = pending;
    m_dirty = true;
    return true;
}

void WaveRenderer::clear()
{
    m_cache = QImage();
    m_dirty = true;
}

const QImage &WaveRenderer::layer(const WaveformViewport &view, qreal ratio,
                                  const WaveformTheme &theme)
{
    const bool current = isCurrent(view, ratio);
    m_view = view;
    m_ratio = ratio;
    m_theme = theme;
    if (!current || !scroll())
        rebuild();
    return m_cache;
}

// A size or scale change shows in the cache's own; a hidden widget is sent a resize event on
// every grab, so that event alone says nothing.
bool WaveRenderer::isCurrent(const WaveformViewport &view, qreal ratio) const
{
    return !m_dirty && m_cache.size() == cachePixelSize(view, ratio) &&
           m_cache.devicePixelRatio() == ratio;
}

void WaveRenderer::rebuild()
{
    QImage image(cachePixelSize(m_view, m_ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(m_ratio);
    image.fill(m_theme.backgroundColor);
    m_cacheOffset = m_view.offset;
    m_cacheHeights.clear();

    const int w = m_view.width;
    const WaveformViewport::PeakRange range = m_view.peakRange(peaks().size());
    if (range.last - range.first <= 0 || w <= 0) {
        store(std::move(image));
        m_dirty = true;
        return;
    }
    // The stand-in peaks of a file still decoding are no picture of it.
    if (m_pending) {
        drawCentreLine(image, 0, kRulerHeight + m_view.waveAreaHeight() / 2);
        store(std::move(image));
        return;
    }
    const QList<Lane> laneList = lanes();
    for (qsizetype k = 0; k < laneList.size(); ++k) {
        const int maxHeight = laneList.at(k).maxHeight;
        m_cacheHeights.append(drawsDetailLevels()
                                  ? detailColumnHeights(laneLevels(k), maxHeight, 0, w)
                                  : columnHeights(range, maxHeight));
    }
    drawStrip(image, 0);
    store(std::move(image));
}

// Opaque pixels, so it is kept as RGB32: drawn as a plain copy, with no blending.
void WaveRenderer::store(QImage image)
{
    image.reinterpretAsFormat(QImage::Format_RGB32);
    m_cache = std::move(image);
    m_dirty = false;
}

bool WaveRenderer::drawsDetailLevels() const
{
    return !levels().isEmpty();
}

// A scroll by whole columns, as playback's follow steps are, moves the cached columns and
// draws only those it uncovers, and the few at the old edge where the outline closed.
bool WaveRenderer::scroll()
{
    const int w = m_view.width;
    if (m_view.offset == m_cacheOffset)
        return true;
    const QList<Lane> laneList = lanes();
    if (m_ratio != 1.0 || m_pending || !drawsDetailLevels() ||
        m_cacheHeights.size() != laneList.size() ||
        std::any_of(m_cacheHeights.cbegin(), m_cacheHeights.cend(),
                    [w](const QList<int> &heights) { return heights.size() != w; }))
        return false;
    const double shift = (m_view.offset - m_cacheOffset) * m_view.zoom * w;
    const double whole = std::round(shift);
    if (std::abs(shift - whole) > 1e-6 || std::abs(whole) > w / 2)
        return false;
    const int dx = static_cast<int>(whole);
    m_cacheOffset = m_view.offset;
    if (dx == 0)
        return true;

    const int moved = w - std::abs(dx);
    const int freshFrom = dx > 0 ? moved : 0;
    for (qsizetype k = 0; k < laneList.size(); ++k) {
        QList<int> &heights = m_cacheHeights[k];
        const QList<int> fresh = detailColumnHeights(laneLevels(k), laneList.at(k).maxHeight,
                                                     freshFrom, freshFrom + std::abs(dx));
        if (dx > 0)
            std::move(heights.begin() + dx, heights.end(), heights.begin());
        else
            std::move_backward(heights.begin(), heights.begin() + moved, heights.end());
        std::copy(fresh.cbegin(), fresh.cend(), heights.begin() + freshFrom);
    }

    const auto stride = static_cast<size_t>(m_cache.bytesPerLine());
    const size_t movedBytes = static_cast<size_t>(moved) * sizeof(QRgb);
    uchar *bits = m_cache.bits();
    for (int row = 0; row < m_cache.height(); ++row) {
        uchar *line = bits + row * stride;
        if (dx > 0)
            std::memmove(line, line + dx * sizeof(QRgb), movedBytes);
        else
            std::memmove(line - dx * sizeof(QRgb), line, movedBytes);
    }
    // The uncovered columns with the old edge's, and the far edge, where the outline now closes.
    if (dx > 0) {
        redrawColumns(std::max(moved - kOutlineSeamPx, 0), w);
        redrawColumns(0, std::min(kOutlineSeamPx, w));
    } else {
        redrawColumns(0, std::min(-dx + kOutlineSeamPx, w));
        redrawColumns(std::max(w - kOutlineSeamPx, 0), w);
    }
    return true;
}

void WaveRenderer::redrawColumns(int from, int to)
{
    QImage strip(to - from, m_cache.height(), QImage::Format_ARGB32_Premultiplied);
    drawStrip(strip, from);
    const auto stride = static_cast<size_t>(m_cache.bytesPerLine());
    uchar *bits = m_cache.bits();
    for (int row = 0; row < strip.height(); ++row)
        std::memcpy(bits + row * stride + from * sizeof(QRgb), strip.constScanLine(row),
                    static_cast<size_t>(strip.width()) * sizeof(QRgb));
}

void WaveRenderer::drawCentreLine(QImage &strip, int from, int centre) const
{
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-from, 0);
    painter.setPen(QPen(m_theme.centerLineColor, 1));
    painter.drawLine(0, centre, m_view.width, centre);
}

// The view's columns from `from` on, as many as the strip is wide, drawn from the cached
// heights exactly as a redraw of the whole view draws them.
void WaveRenderer::drawStrip(QImage &strip, int from) const
{
    strip.fill(m_theme.backgroundColor);
    const QList<Lane> laneList = lanes();
    for (qsizetype k = 0; k < laneList.size() && k < m_cacheHeights.size(); ++k)
        drawLane(strip, from, laneList.at(k), m_cacheHeights.at(k));
}

void WaveRenderer::drawLane(QImage &strip, int from, const Lane &lane,
                            const QList<int> &heights) const
{
    const int centre = lane.centre;
    drawCentreLine(strip, from, centre);
    const QColor &wave = m_theme.waveColor;
    QLinearGradient gradient(0, lane.top, 0, lane.top + lane.height);
    gradient.setColorAt(0.0, wave.lighter(120));
    gradient.setColorAt(0.5, wave);
    gradient.setColorAt(1.0, wave.lighter(120));
    fillWaveBars(strip, heights, from, centre,
                 WavePaint::gradientRows(gradient, strip.height(), strip.devicePixelRatio()),
                 wave.darker(110).rgba());
}

QList<int> WaveRenderer::columnHeights(const WaveformViewport::PeakRange &range,
                                       int maxHeight) const
{
    const int w = m_view.width;
    const QList<float> &peaks = this->peaks();
    const auto count = static_cast<int>(peaks.size());
    QList<int> heights(w);
    for (int x = 0; x < w; ++x) {
        const int from = std::max(range.first + static_cast<int>(x * range.perPixel), 0);
        const int to =
            std::min({range.first + static_cast<int>((x + 1) * range.perPixel), range.last, count});
        float loudest = 0.0f;
        for (int i = from; i < to; ++i)
            loudest = std::max(loudest, std::abs(peaks.at(i)));
        heights[x] = std::max(static_cast<int>(maxHeight * loudest), 1);
    }
    return heights;
}

// Each column from a level with at least four values a column, over the column's own time, so
// that a value reaching past a pause's edge takes at most a quarter column of it. Column edges
// lie on a fine binary grid, so that a column drawn after a whole-column scroll reads the same
// values as a redraw of the whole view, however the offsets round.
QList<int> WaveRenderer::detailColumnHeights(const PeakPyramid &levels, int maxHeight, int from,
                                             int to) const
{
    const double duration = static_cast<double>(m_view.durationMs);
    const double msPerColumn = duration / m_view.zoom / m_view.width;
    const int level = levels.levelForColumns(msPerColumn);
    const double viewStart = m_view.offset * duration;
    const auto edge = [&](int x) {
        constexpr double grid = 65536.0;
        return std::round((viewStart + x * msPerColumn) * grid) / grid;
    };
    QList<int> heights(std::max(to - from, 0));
    for (int x = from; x < to; ++x) {
        const float loudest = levels.loudest(level, edge(x), edge(x + 1));
        heights[x - from] = std::max(static_cast<int>(maxHeight * loudest), 1);
    }
    return heights;
}
