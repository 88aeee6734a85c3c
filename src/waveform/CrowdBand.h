#pragma once

#include <QImage>

class QColor;
class QPainter;

// Clips too narrow to tell apart, drawn together: one row of fill colours and one of edge
// colours, each stretched over the band's height in a single call. The raster engine's cost
// is per call, so ten thousand crowded clips cost about as much as two.
class CrowdBand
{
public:
    explicit CrowdBand(int width);

    bool isEmpty() const { return m_right <= m_left; }
    // Columns [left, right), and at least the one it starts in, so that no clip vanishes.
    void addFill(int left, int right, const QColor &color);
    void addEdge(int x, const QColor &color);
    void draw(QPainter &painter, int top, int height) const;

private:
    void mark(QImage &row, int left, int right, const QColor &color);

    QImage m_fill;
    QImage m_edges;
    bool m_hasEdges = false;
    int m_left = 0;
    int m_right = 0;
};
