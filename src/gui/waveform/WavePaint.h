#pragma once

#include <QList>
#include <QRgb>

class QColor;
class QLinearGradient;
class QPainter;

// Drawing steps that the view's layers share.
namespace WavePaint {

// Qt's raster engine hands translucent fills of many rows to its thread pool; for the narrow
// bands drawn here the hand-off costs far more than the fill, so they go in short strips.
void fillTranslucent(QPainter &painter, int x, int y, int w, int h, const QColor &color);

// The gradient's color on every device row, as QPainter shades it.
QList<QRgb> gradientRows(const QLinearGradient &gradient, int rows, qreal ratio);

} // namespace WavePaint
