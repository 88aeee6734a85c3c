/*
 * Paints translucent bands a strip at a time, and samples a gradient by painting it into an image
 * one pixel wide and reading that back.
 */
#include "gui/waveform/WavePaint.h"

#include <algorithm>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace WavePaint {

void fillTranslucent(QPainter &painter, int x, int y, int w, int h, const QColor &color)
{
    constexpr int strip = 64;
    for (int top = y; top < y + h; top += strip)
        painter.fillRect(x, top, w, std::min(strip, y + h - top), color);
}

QList<QRgb> gradientRows(const QLinearGradient &gradient, int rows, qreal ratio)
{
    QImage column(1, rows, QImage::Format_ARGB32_Premultiplied);
    column.setDevicePixelRatio(ratio);
    column.fill(Qt::transparent);
    QPainter painter(&column);
    // Logical units: 300 rows at ratio 1.5 make the rect 200 high, which covers the column to its
    // last device row.
    painter.fillRect(QRectF(0, 0, 1, rows / ratio), gradient);
    painter.end();
    QList<QRgb> colors(rows);
    for (int y = 0; y < rows; ++y)
        colors[y] = reinterpret_cast<const QRgb *>(column.constScanLine(y))[0];
    return colors;
}

} // namespace WavePaint
