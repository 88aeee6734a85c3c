/*
 * Paints the layers that lie over the wave: silences, clips, marks, peak markers, playhead,
 * scrollbar and the previews of a clip or silence search. The methods read one shared scene, whose
 * viewport turns times into columns, and paint directly with the caller's painter, so a later call
 * covers an earlier one. Clips take the longest path: an index narrows them by time, a sorter
 * splits them into single clips and a crowd, and the selected clip is drawn last if it fell into
 * the crowd. The silence preview instead collects its spans in images one row high and stretches
 * those.
 */
#include "gui/waveform/WaveformOverlay.h"

#include <algorithm>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include "core/clips/ClipModel.h"
#include "core/clips/TimeFormat.h"
#include "gui/waveform/ClipSpanIndex.h"
#include "gui/waveform/CrowdBand.h"
#include "gui/waveform/CrowdSorter.h"
#include "gui/waveform/WavePaint.h"
#include "gui/waveform/WaveformScene.h"

namespace {

constexpr int kRulerHeight = WaveformViewport::kRulerHeight;
constexpr int kScrollbarHeight = WaveformViewport::kScrollbarHeight;
constexpr int kMiniMapHeight = WaveformViewport::kMiniMapHeight;
// Rows of a would-be clip's band: black, white, black.
constexpr int kPreviewBand = 5;

using WavePaint::fillTranslucent;

int clampToView(int x, int width)
{
    return WaveformViewport::clampToView(x, width);
}

} // namespace

WaveformOverlay::WaveformOverlay(const WaveformScene &scene)
    : m_scene(scene)
{
}

void WaveformOverlay::drawSilentRegions(QPainter &painter, const QList<SilentRegion> &regions) const
{
    const WaveformViewport &view = m_scene.view;
    const int w = view.width;
    const int area = view.waveAreaHeight();
    painter.setPen(QColor(150, 150, 150));
    for (const SilentRegion &region : regions) {
        const int x1 = view.msToPixel(region.startMs);
        const int x2 = view.msToPixel(region.endMs);
        if (x2 < 0 || x1 > w)
            continue;
        // A pause that began before the view is cut at column 0, so its label sits at the start of
        // the visible part, and the width test counts visible columns alone.
        const int left = std::max(x1, 0);
        const int visibleWidth = std::min(x2, w) - left;
        fillTranslucent(painter, left, kRulerHeight, visibleWidth, area, QColor(80, 80, 80, 100));
        if (visibleWidth > 60)
            painter.drawText(left + 5, 40, QStringLiteral("SILENCE"));
    }
}

void WaveformOverlay::drawClips(QPainter &painter, const QRect &dirty) const
{
    const ClipModel *model = m_scene.model;
    if (!model || model->isEmpty())
        return;
    const WaveformViewport &view = m_scene.view;
    const int w = view.width;
    // The margin takes in clips that lie just outside the dirty rect but paint into it: a selected
    // clip ending at column 97 has a handle over 93 to 100, which must be redrawn when the rect
    // starts at 100.
    const int from = std::max(dirty.left() - 5, 0);
    const int to = std::min(dirty.right() + 5, w);
    if (to < from)
        return;
    CrowdBand crowd(w);
    int crowdedSelection = -1;
    const QString selectedId = model->selectedClipId();
    // The first callback draws a clip by itself, the second adds it to the crowd. The selected
    // clip is held back from the crowd, so it is not painted twice. Both crowd and
    // crowdedSelection are filled from here, so they are read only after sorter.finish().
    CrowdSorter sorter([&](const ClipColumns &c) { drawClip(painter, c.index, c.left, c.right); },
                       [&](const ClipColumns &c) {
                           const ClipRegion &clip = model->at(c.index);
                           if (!selectedId.isEmpty() && clip.id == selectedId)
                               crowdedSelection = c.index;
                           else
                               crowd.addClip(c.left, c.right, clip.color, 50);
                       });
    // The time range is a little wider than the columns asked for, so that rounding to whole
    // pixels loses no clip at the border; the pixel tests in the loop make the exact choice.
    const auto [first, last] =
        m_scene.clipIndex.range(model->clips(), view.pixelToMs(from - 1), view.pixelToMs(to + 2));
    for (int i = first; i < last; ++i) {
        const ClipRegion &clip = model->at(i);
        const int x1 = view.msToPixel(clip.startMs);
        const int x2 = view.msToPixel(clip.endMs);
        if (x2 < from || x1 > to)
            continue;
        const int left = std::max(x1, 0);
        const int right = std::min(x2, w);
        if (right < left) // reversed times from a project file
            continue;
        sorter.add({i, left, right});
    }
    sorter.finish();
    crowd.draw(painter, kRulerHeight, view.waveAreaHeight());
    // The selection stays visible on top of a crowd.
    if (crowdedSelection >= 0) {
        const ClipRegion &clip = model->at(crowdedSelection);
        drawClip(painter, crowdedSelection, std::max(view.msToPixel(clip.startMs), 0),
                 std::min(view.msToPixel(clip.endMs), w));
    }
}

// Needs a model and a valid index, and expects left and right already cut to the view: a clip that
// starts before the view gets its edge line, and its handle when selected, at column 0.
void WaveformOverlay::drawClip(QPainter &painter, int index, int left, int right) const
{
    const ClipRegion &clip = m_scene.model->at(index);
    const bool selected = isSelected(clip);
    const int area = m_scene.view.waveAreaHeight();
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

    // Inset by 4 pixels on both sides, clear of the handles. A clip 20 columns wide leaves 12 for
    // its label, and one of 8 or fewer gets none.
    const QRect labelRect(left + 4, 29, right - left - 8, 20);
    if (labelRect.width() <= 0)
        return;
    // The number comes from the clip's place in the model, so an unnamed clip's label changes when
    // clips are added or removed before it.
    const QString label =
        clip.customName.isEmpty() ? QStringLiteral("Clip %1").arg(index + 1) : clip.customName;
    painter.setPen(Qt::white);
    painter.drawText(labelRect, Qt::AlignLeft | Qt::AlignVCenter, label);
}

bool WaveformOverlay::isSelected(const ClipRegion &clip) const
{
    return m_scene.model && clip.id == m_scene.model->selectedClipId();
}

void WaveformOverlay::drawMarks(QPainter &painter) const
{
    const ClipModel *model = m_scene.model;
    if (!model)
        return;
    const WaveformViewport &view = m_scene.view;
    const std::optional<qint64> in = model->markIn();
    const std::optional<qint64> out = model->markOut();
    if (in)
        drawMark(painter, *in, QColor(0, 255, 0), QStringLiteral("I"), -4);
    if (out)
        drawMark(painter, *out, QColor(255, 100, 0), QStringLiteral("O"), -5);
    if (!in || !out)
        return;
    // The marks may be set in either order: in at 8000 and out at 5000 still shade 5000 to 8000.
    // Two marks in the same column have no band.
    const int xa = view.msToPixel(std::min(*in, *out));
    const int xb = view.msToPixel(std::max(*in, *out));
    if (xb <= xa)
        return;
    const int left = clampToView(xa, view.width);
    const int right = clampToView(xb, view.width);
    fillTranslucent(painter, left, kRulerHeight, right - left, view.waveBottom() - kRulerHeight,
                    QColor(255, 255, 0, 40));
}

// The letter is drawn from its left end, so letterDx moves it back from x to sit in the middle of
// the 16-pixel flag.
void WaveformOverlay::drawMark(QPainter &painter, qint64 ms, const QColor &color,
                               const QString &letter, int letterDx) const
{
    const int x = m_scene.view.msToPixel(ms);
    if (!m_scene.view.isPixelVisible(x))
        return;
    painter.setPen(QPen(color, 2));
    painter.drawLine(x, kRulerHeight, x, m_scene.view.waveBottom());
    painter.fillRect(x - 8, kRulerHeight, 16, 16, color);
    painter.setPen(Qt::black);
    painter.drawText(x + letterDx, 37, letter);
}

void WaveformOverlay::drawPeakMarkers(QPainter &painter) const
{
    const QList<float> &peaks = m_scene.peaks;
    const WaveformViewport::PeakRange range = m_scene.view.peakRange(peaks.size());
    const auto count = static_cast<int>(peaks.size());
    QPainterPath markers;
    // Neighbouring triangles overlap; winding fill keeps the overlaps filled.
    markers.setFillRule(Qt::WindingFill);
    // One peak is sampled at every third column: with first 100 and perPixel 2.5, column 3 reads
    // peak 107. The index is checked before the read because the range may reach outside the list.
    for (int x = 0; x < m_scene.view.width; x += 3) {
        const int j = range.first + static_cast<int>(x * range.perPixel);
        if (j < 0 || j >= count || peaks.at(j) < 0.8f)
            continue;
        markers.addPolygon(QPolygonF({QPointF(x - 3, kRulerHeight), QPointF(x + 3, kRulerHeight),
                                      QPointF(x, kRulerHeight + 6)}));
        markers.closeSubpath();
    }
    if (!markers.isEmpty())
        painter.fillPath(markers, QColor(255, 200, 0));
}

void WaveformOverlay::drawPlayhead(QPainter &painter, bool dragged) const
{
    const WaveformViewport &view = m_scene.view;
    const int x = view.msToPixel(m_scene.playheadMs);
    if (!view.isPixelVisible(x))
        return;
    const int bottom = view.waveBottom();
    const QPen highlight(QColor(255, 200, 200), 1);
    // Three strokes on the same column, widest first, make a translucent glow, a solid line and a
    // light core; in another order the wide strokes would cover the narrow ones.
    painter.setPen(QPen(QColor(255, 50, 50, 100), 6));
    painter.drawLine(x, kRulerHeight, x, bottom);
    painter.setPen(QPen(QColor(255, 60, 60), 3));
    painter.drawLine(x, kRulerHeight, x, bottom);
    painter.setPen(highlight);
    painter.drawLine(x, kRulerHeight, x, bottom);

    const QPolygon head(
        {QPoint(x - 8, 0), QPoint(x + 8, 0), QPoint(x + 8, 23), QPoint(x, 33), QPoint(x - 8, 23)});
    painter.setBrush(dragged ? QColor(255, 100, 100) : QColor(255, 60, 60));
    // The highlight pen is still set and outlines the head as well. The brush is cleared
    // afterwards so that shapes drawn later are not filled with it.
    painter.drawPolygon(head);
    painter.setBrush(Qt::NoBrush);

    QFont labelFont = m_scene.font;
    labelFont.setPointSize(7);
    labelFont.setWeight(QFont::Bold);
    painter.setFont(labelFont);
    const QString label = formatTime(m_scene.playheadMs);
    const int textWidth = QFontMetrics(labelFont).horizontalAdvance(label);
    // Centred on the playhead but kept 2 pixels inside the view. With width 800 and a text of 40,
    // x = 795 gives 758 and x = 10 gives 2. The left limit is applied last, so it wins in a view
    // too narrow for the text.
    const int textX = std::max(std::min(view.width - textWidth - 2, x - textWidth / 2), 2);
    painter.setPen(Qt::white);
    painter.drawText(textX, bottom - 5, label);
}

void WaveformOverlay::drawScrollbar(QPainter &painter, bool dragged) const
{
    const WaveformViewport &view = m_scene.view;
    const int w = view.width;
    const int top = view.height - kScrollbarHeight;
    painter.fillRect(0, top, w, kScrollbarHeight, QColor(35, 35, 35));
    painter.setPen(QPen(QColor(50, 50, 50), 1));
    painter.drawLine(0, top, w, top);

    // The thumb's share of the bar is the visible share of the file: 1000 columns at zoom 4 give
    // 250. At zoom 100 that would be 10, so the minimum of 30 keeps it large enough to grab.
    const int thumbWidth = std::max(static_cast<int>(w / view.zoom), 30);
    const int thumbX = static_cast<int>(w * view.offset);
    painter.setBrush(dragged ? QColor(120, 140, 180) : QColor(80, 100, 130));
    painter.setPen(QPen(dragged ? QColor(150, 170, 200) : QColor(100, 120, 150), 1));
    painter.drawRect(thumbX, view.height - 10, thumbWidth, 8);
    painter.setBrush(Qt::NoBrush);

    QFont hintFont = m_scene.font;
    hintFont.setPointSize(7);
    painter.setFont(hintFont);
    painter.setPen(QColor(150, 150, 150));
    painter.drawText(QRect(0, top, w, kScrollbarHeight), Qt::AlignCenter,
                     tr("Drag to scroll | Shift+Drag or Middle-click to pan"));
}

void WaveformOverlay::drawCreation(QPainter &painter,
                                   const ClipInteraction::CreationPreview &preview) const
{
    const WaveformViewport &view = m_scene.view;
    const int w = view.width;
    // The fill and the label's position use the clamped edge, but the length shown comes from the
    // preview, so it counts the part of the span outside the view too.
    const int left = clampToView(preview.left, w);
    fillTranslucent(painter, left, kRulerHeight, clampToView(preview.right, w) - left,
                    view.waveAreaHeight(), QColor(42, 130, 218, 100));
    painter.setPen(Qt::white);
    painter.drawText(left + 5, 45, formatTime(preview.lengthMs));
}

// Drawn live over everything else, so that trying a setting never rebuilds the wave cache.
// Each layer is one row of columns stretched to its height: the raster engine's cost is per
// call, and an hour with 600 pauses would otherwise be 600 calls. The would-be clips are white
// edged in black, which reads over any clip colour and theme; the mini-map shows the whole file.
void WaveformOverlay::drawSilencePreview(QPainter &painter,
                                         const SilenceDetector::Detection &preview) const
{
    const WaveformViewport &view = m_scene.view;
    painter.save();
    // Smoothing would blend neighbouring columns when the rows are scaled, blurring the one-pixel
    // edges. The save and restore keep this hint from reaching other layers.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The same routine serves both places; the member function passed in decides whether times map
    // to the zoomed view or to the whole file's width.
    drawPreviewBand(painter, preview, &WaveformViewport::msToPixel, kRulerHeight,
                    view.waveAreaHeight(), true);
    if (view.showMiniMap)
        drawPreviewBand(painter, preview, &WaveformViewport::timeFractionToPixel,
                        view.miniMapBottom() - kMiniMapHeight, kMiniMapHeight, false);
    painter.restore();
}

void WaveformOverlay::drawPreviewBand(QPainter &painter, const SilenceDetector::Detection &preview,
                                      ToPixel toPixel, int top, int height, bool withEdges) const
{
    const int w = m_scene.view.width;
    const QColor light(255, 255, 255);
    const QColor dark(0, 0, 0);
    const QColor pauseShade(0, 0, 0, 150);
    QImage silences = previewRow();
    for (const SilentRegion &silence : preview.silences)
        markColumns(silences, toPixel, silence.startMs, silence.endMs, pauseShade);
    QImage clipsLight = previewRow();
    QImage clipsDark = previewRow();
    for (const SilenceDetector::Span &clip : preview.clips) {
        // Both images hold the same columns; they are separate because the dark one is stretched
        // over five rows and the light one over the three in the middle.
        markColumns(clipsLight, toPixel, clip.startMs, clip.endMs, light);
        markColumns(clipsDark, toPixel, clip.startMs, clip.endMs, dark);
    }
    painter.drawImage(QRect(0, top, w, height), silences);
    // A white band edged in black along the top (and in the view the bottom) of each clip.
    const auto band = [&](int y) {
        painter.drawImage(QRect(0, y, w, kPreviewBand), clipsDark);
        painter.drawImage(QRect(0, y + 1, w, kPreviewBand - 2), clipsLight);
    };
    band(top + 1);
    if (!withEdges)
        return;
    // Mirrors the top band, one row in from the border: with top 0 and height 100 it takes rows 94
    // to 98.
    band(top + height - kPreviewBand - 1);
    // Each edge a white column between two black ones; a neighbour's black never covers white.
    QImage edges = previewRow();
    for (const SilenceDetector::Span &clip : preview.clips)
        for (const qint64 ms : {clip.startMs, clip.endMs}) {
            const int x = (m_scene.view.*toPixel)(ms);
            markPixels(edges, x - 1, x + 2, dark);
        }
    // White needs a pass of its own. With one clip ending at column 50 and the next starting at
    // 51, a single pass would paint the second edge's black, 50 to 52, over the first one's white.
    for (const SilenceDetector::Span &clip : preview.clips)
        for (const qint64 ms : {clip.startMs, clip.endMs}) {
            const int x = (m_scene.view.*toPixel)(ms);
            markPixels(edges, x, x + 1, light);
        }
    painter.drawImage(QRect(0, top, w, height), edges);
}

QImage WaveformOverlay::previewRow() const
{
    // At least one pixel wide, since a QImage of width 0 is null and has no scan line to write to.
    // The fill is needed because a new QImage starts with undefined pixels.
    QImage row(std::max(m_scene.view.width, 1), 1, QImage::Format_ARGB32_Premultiplied);
    row.fill(Qt::transparent);
    return row;
}

// At least the one column a span starts in, so that a pause narrower than a pixel still shows.
void WaveformOverlay::markColumns(QImage &row, ToPixel toPixel, qint64 startMs, qint64 endMs,
                                  const QColor &color) const
{
    // The end column is exclusive: 200 to 205 marks 200 to 204, while a span that starts and ends
    // in 200 marks 200 alone.
    const int x1 = (m_scene.view.*toPixel)(startMs);
    markPixels(row, x1, std::max((m_scene.view.*toPixel)(endMs), x1 + 1), color);
}

// Marks from up to but not including to, cut to the row: -5 to 3 sets columns 0, 1 and 2, and a
// span wholly outside sets none. Pixels are overwritten, not blended, so overlapping pauses get no
// darker. The color is premultiplied to match the row's format.
void WaveformOverlay::markPixels(QImage &row, int from, int to, const QColor &color)
{
    const int x1 = std::max(from, 0);
    const int x2 = std::min(to, row.width());
    const QRgb pixel = qPremultiply(color.rgba());
    auto *line = reinterpret_cast<QRgb *>(row.scanLine(0));
    for (int x = x1; x < x2; ++x)
        line[x] = pixel;
}
