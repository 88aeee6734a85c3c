/*
 * Paints the strip from back to front: peaks, the window in view, clips, playhead and the top
 * border. At a ratio of 1.0 the peaks come from the cached image, and otherwise they are drawn
 * directly. Clips are looked up through the span index, sorted into single and crowded ones, and
 * painted by two different routes.
 */
#include "gui/waveform/MiniMap.h"

#include <algorithm>

#include <QLine>
#include <QPainter>

#include "core/clips/ClipModel.h"
#include "gui/waveform/ClipSpanIndex.h"
#include "gui/waveform/CrowdBand.h"
#include "gui/waveform/CrowdSorter.h"
#include "gui/waveform/WaveformScene.h"

namespace {

constexpr int kHeight = WaveformViewport::kMiniMapHeight;

} // namespace

void MiniMap::draw(QPainter &painter, const QRect &dirty, const WaveformScene &scene)
{
    const WaveformViewport &view = scene.view;
    const int w = view.width;
    const int bottom = view.miniMapBottom();
    const int top = bottom - kHeight;
    if (scene.ratio == 1.0) {
        // Only a width change is noticed here; new peaks or a new theme need invalidate() first.
        if (m_wave.width() != w)
            m_wave = waveImage(scene);
        painter.drawImage(QPointF(0, top), m_wave);
    } else {
        drawWave(painter, top, scene);
    }

    if (view.isZoomed()) {
        // The offset is a fraction of the whole file: at width 1000, zoom 4 and offset 0.5, the
        // window starts at column 500 and is 250 wide.
        const int vx = static_cast<int>(w * view.offset);
        const int vw = static_cast<int>(w / view.zoom);
        painter.fillRect(vx, top, vw, kHeight, QColor(100, 150, 255, 80));
        painter.setPen(QPen(QColor(100, 150, 255), 1));
        // An outline drawn with a one-pixel pen covers one more column and row than its size, so
        // both are reduced by one to match the fill.
        painter.drawRect(vx, top, vw - 1, kHeight - 1);
    }

    if (scene.model)
        drawClips(painter, dirty, bottom, scene);

    painter.setPen(QPen(scene.theme.playheadColor, 2));
    const int px = WaveformViewport::clampToView(view.timeFractionToPixel(scene.playheadMs), w);
    painter.drawLine(px, top, px, bottom);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.drawLine(0, top, w, top);
}

QImage MiniMap::waveImage(const WaveformScene &scene)
{
    QImage image(std::max(scene.view.width, 1), kHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawWave(painter, 0, scene);
    return image;
}

void MiniMap::drawWave(QPainter &painter, int top, const WaveformScene &scene)
{
    const int w = scene.view.width;
    const int middle = top + kHeight - 15;
    painter.fillRect(0, top, w, kHeight, QColor(20, 20, 20));
    // Pending peaks count as none, so every column is skipped below and only the background is
    // painted.
    const qint64 count = scene.peaksPending ? 0 : scene.peaks.size();
    QList<QLine> lines;
    lines.reserve(w);
    for (int x = 0; x < w; ++x) {
        // Each column shows a single peak picked by proportion: with 50000 peaks over 1000
        // columns, column 10 takes peak 500. Widening x first keeps the product from overflowing
        // int.
        const qint64 j = static_cast<qint64>(x) * count / w;
        if (j >= count)
            continue;
        const int h = static_cast<int>(scene.peaks.at(j) * 13.0f);
        lines.append(QLine(x, middle - h, x, middle + h));
    }
    painter.setPen(QPen(scene.theme.waveColor.darker(150), 1));
    painter.drawLines(lines);
}

// The whole file in a strip of the view's width: with many clips most of them crowd.
void MiniMap::drawClips(QPainter &painter, const QRect &dirty, int bottom,
                        const WaveformScene &scene)
{
    const WaveformViewport &view = scene.view;
    const ClipModel &model = *scene.model;
    const int w = view.width;
    const auto fillOf = [](const ClipRegion &clip) {
        QColor fill = clip.color;
        fill.setAlpha(100);
        return fill;
    };
    CrowdBand crowd(w);
    CrowdSorter sorter(
        [&](const ClipColumns &c) {
            if (c.right - 1 < c.left)
                return;
            // A QRect built from two points includes both, so the right column is reduced by one.
            // Rows bottom - 28 to bottom - 3 make 26, the height given to the crowd band below.
            painter.fillRect(QRect(QPoint(c.left, bottom - 28), QPoint(c.right - 1, bottom - 3)),
                             fillOf(model.at(c.index)));
        },
        [&](const ClipColumns &c) {
            crowd.addFill(c.left, c.right, model.at(c.index).color, 100);
        });
    // The strip spans the whole file whatever the zoom, so this scale leaves the zoom out.
    const double msPerPixel = static_cast<double>(view.durationMs) / std::max(w, 1);
    // The repainted columns are widened a little on both sides, so that rounding a time to a
    // column doesn't lose a clip at the border.
    const auto [first, last] = scene.clipIndex.range(
        model.clips(), WaveformViewport::saturatedMs((dirty.left() - 1) * msPerPixel),
        WaveformViewport::saturatedMs((dirty.right() + 2) * msPerPixel));
    for (int i = first; i < last; ++i) {
        const ClipRegion &clip = model.at(i);
        const int x1 = WaveformViewport::clampToView(view.timeFractionToPixel(clip.startMs), w);
        const int x2 = WaveformViewport::clampToView(view.timeFractionToPixel(clip.endMs), w);
        // The index range may hold clips that miss the repainted area, so each is checked again by
        // its columns.
        if (x2 < dirty.left() || x1 > dirty.right() + 1 || x2 < x1)
            continue;
        sorter.add({i, x1, x2});
    }
    // The sorter holds back a narrow clip until it sees the next one, so without this call a last
    // lone clip would be lost.
    sorter.finish();
    // Drawn after the single clips, so the band lies over them where they overlap.
    crowd.draw(painter, bottom - 28, 26);
}
