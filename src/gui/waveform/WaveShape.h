#pragma once

#include <QList>
#include <QRgb>

class QImage;

// Fills every logical column x from `from` on as a bar of its own, from centre - heights[x] to
// centre + heights[x] (logical pixels), so that a quiet column stays flat beside loud ones. The
// image's first column is column `from`. Every device row y is painted in rowColors[y], the
// bar's edge in `outline`: its top and bottom row, and the side where a neighbour is lower,
// inside the taller column so that the lower one keeps its own height. The image must be
// Format_ARGB32_Premultiplied.
void fillWaveBars(QImage &image, const QList<int> &heights, int from, int centre,
                  const QList<QRgb> &rowColors, QRgb outline);
