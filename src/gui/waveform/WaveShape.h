#pragma once

#include <QList>
#include <QRgb>

class QImage;

// Fills the closed outline that runs through (x, centre - heights[x]) from left to right and back
// through (x, centre + heights[x]), in logical pixels, with exact-area antialiasing: the same
// shape QPainter fills for that polygon, at a fraction of the cost for a spiky waveform. Every
// device row y is painted in rowColors[y] (premultiplied), blended over what the image holds.
// Heights must be at least 1; the image must be Format_ARGB32_Premultiplied.
void fillWaveShape(QImage &image, const QList<int> &heights, int centre,
                   const QList<QRgb> &rowColors);
