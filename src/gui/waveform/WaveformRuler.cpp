/*
 * Paints the time scale along the top strip, using the copy of the viewport taken at construction.
 * draw() finds its step in two passes: tickStep() limits how many ticks the span may hold, then
 * labelStep() widens the step until the measured labels fit. The same label text is used for
 * measuring and for drawing, so the two agree.
 */
#include "gui/waveform/WaveformRuler.h"

#include <algorithm>
#include <limits>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "core/clips/TimeFormat.h"

namespace {

constexpr int kRulerHeight = WaveformViewport::kRulerHeight;
// The ruler never draws more ticks than one per this many pixels.
constexpr int kMinTickSpacingPx = 20;
// The growth loops stop at an eighth of this; the largest factor is 5, so the last multiplication
// cannot overflow.
constexpr qint64 kMsMax = std::numeric_limits<qint64>::max();
// 5, 10, 30, 60 minutes, then again.
constexpr int kGrowth[] = {5, 2, 3, 2};

QString tickLabel(qint64 ms, qint64 step)
{
    QString label = formatTime(ms);
    if (step >= 1000)
        label.truncate(label.lastIndexOf(QLatin1Char('.')));
    return label;
}

} // namespace

WaveformRuler::WaveformRuler(const WaveformViewport &view)
    : m_view(view)
{
}

void WaveformRuler::draw(QPainter &painter, const QFont &baseFont) const
{
    painter.fillRect(0, 0, m_view.width, kRulerHeight, QColor(40, 40, 40));
    painter.setPen(QPen(QColor(150, 150, 150), 1));
    QFont rulerFont = baseFont;
    rulerFont.setPointSize(8);
    // Set before the metrics are read below, or the labels would be measured in another font.
    painter.setFont(rulerFont);

    const double duration = static_cast<double>(m_view.durationMs);
    const double span = duration / m_view.zoom;
    const qint64 step = labelStep(tickStep(span), span, painter.fontMetrics());
    const int width = std::max(60, labelWidth(painter.fontMetrics(), step));

    const auto viewStart = static_cast<qint64>(duration * m_view.offset);
    const qint64 viewEnd = viewStart + static_cast<qint64>(span);
    // Starts on the multiple of step at or before the left edge, so ticks keep their times while
    // scrolling: 7300 with step 2000 starts at 6000.
    for (qint64 t = viewStart - viewStart % step; t <= viewEnd; t += step) {
        const int x = m_view.msToPixel(t);
        if (!m_view.isPixelVisible(x))
            continue;
        painter.drawLine(x, 20, x, kRulerHeight);
        painter.drawText(QRect(x - width / 2, 2, width, 18), Qt::AlignCenter, tickLabel(t, step));
    }
}

// Beyond minutes the step grows with the span, so the ruler costs the same for any duration.
qint64 WaveformRuler::tickStep(double spanMs) const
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
    // A width of 1000 allows 50 ticks, so an hour at 60000 ms (60 ticks) grows once to 300000 ms
    // (12 ticks).
    const double maxTicks = std::max(m_view.width / kMinTickSpacingPx, 1);
    for (int i = 0; spanMs / static_cast<double>(step) > maxTicks && step < kMsMax / 8; ++i)
        step *= kGrowth[i % 4];
    return step;
}

qint64 WaveformRuler::labelStep(qint64 step, double spanMs, const QFontMetrics &metrics) const
{
    if (spanMs <= 0.0 || m_view.width <= 0)
        return step;
    const double pixelsPerMs = m_view.width / spanMs;
    // The label is measured again on each pass because its text depends on the step.
    for (int i = 0;
         static_cast<double>(step) * pixelsPerMs < labelWidth(metrics, step) && step < kMsMax / 8;
         ++i)
        step *= kGrowth[i % 4];
    return step;
}

// The widest label the ruler shows at this step, with a gap to its neighbour.
int WaveformRuler::labelWidth(const QFontMetrics &metrics, qint64 step) const
{
    constexpr int gap = 12;
    return metrics.horizontalAdvance(tickLabel(std::max<qint64>(m_view.durationMs, 0), step)) + gap;
}
