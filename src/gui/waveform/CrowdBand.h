#pragma once

#include <QColor>
#include <QImage>

class QPainter;

// Clips too narrow to tell apart, drawn together: one row of fill colours and one of edge
// colours, each stretched over the band's height in a single call. The raster engine's cost
// is per call, so ten thousand crowded clips cost about as much as two.
class CrowdBand
{
public:
    explicit CrowdBand(int width);

    bool isEmpty() const { return m_right <= m_left; }
    // Columns [left, right) in the colour at fillAlpha, and at least the one it starts in, so
    // that no clip vanishes.
    void addFill(int left, int right, const QColor &color, int fillAlpha);
    // The fill with an opaque edge at either end, as a clip of its own is drawn.
    void addClip(int left, int right, const QColor &color, int fillAlpha);
    void draw(QPainter &painter, int top, int height) const;

private:
    QRgb premultiplied(const QColor &color, int alpha);
    void mark(QImage &row, int left, int right, QRgb pixel);

    QImage m_fill;
    QImage m_edges;
    bool m_hasEdges = false;
    int m_left = 0;
    int m_right = 0;
    // Crowds are mostly of one colour or a few: the last conversion is kept.
    QColor m_lastColor;
    int m_lastAlpha = -1;
    QRgb m_lastPixel = 0;
};
