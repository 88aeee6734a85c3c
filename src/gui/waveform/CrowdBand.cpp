/*
 * Collects clips as pixels in two one-row images, then stretches the combined row over the band.
 * The adding methods go through mark(), which also widens the span of touched columns, and draw()
 * copies only that span.
 */
#include "gui/waveform/CrowdBand.h"

#include <algorithm>

#include <QPainter>

CrowdBand::CrowdBand(int width)
    : m_fill(std::max(width, 1), 1, QImage::Format_ARGB32_Premultiplied)
    , m_edges(m_fill.size(), QImage::Format_ARGB32_Premultiplied)
    , m_left(m_fill.width())
{
    m_fill.fill(Qt::transparent);
    m_edges.fill(Qt::transparent);
}

void CrowdBand::addFill(int left, int right, const QColor &color, int fillAlpha)
{
    mark(m_fill, left, std::max(right, left + 1), premultiplied(color, fillAlpha));
}

void CrowdBand::addClip(int left, int right, const QColor &color, int fillAlpha)
{
    addFill(left, right, color, fillAlpha);
    const QRgb edge = premultiplied(color, 255);
    // The right edge sits one column past the fill: columns 10 to 12 fill 10 and 11, with edges on
    // 10 and 12.
    mark(m_edges, left, left + 1, edge);
    mark(m_edges, right, right + 1, edge);
    m_hasEdges = true;
}

QRgb CrowdBand::premultiplied(const QColor &color, int alpha)
{
    if (alpha != m_lastAlpha || color != m_lastColor) {
        QColor translucent = color;
        translucent.setAlpha(alpha);
        m_lastColor = color;
        m_lastAlpha = alpha;
        m_lastPixel = qPremultiply(translucent.rgba());
    }
    return m_lastPixel;
}

void CrowdBand::mark(QImage &row, int left, int right, QRgb pixel)
{
    // A clip wholly outside the row returns before it can widen the touched span.
    const int from = std::max(left, 0);
    const int to = std::min(right, row.width());
    if (to <= from)
        return;
    auto *line = reinterpret_cast<QRgb *>(row.scanLine(0));
    // Pixels are replaced, not blended, so where fills overlap the clip added last shows.
    std::fill(line + from, line + to, pixel);
    m_left = std::min(m_left, from);
    m_right = std::max(m_right, to);
}

// Source-over is associative, so the edges laid over the fills first draw as the two would.
void CrowdBand::draw(QPainter &painter, int top, int height) const
{
    if (isEmpty() || height <= 0)
        return;
    QImage row = m_fill.copy(m_left, 0, m_right - m_left, 1);
    if (m_hasEdges) {
        // This painter must end before the row is drawn, hence the inner scope.
        QPainter rowPainter(&row);
        rowPainter.drawImage(0, 0, m_edges, m_left, 0, m_right - m_left, 1);
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(m_left, top, m_right - m_left, height), row);
    painter.restore();
}
