/*
 * Writes bars straight into the image's pixels, one device column at a time. Each is mapped back
 * to a logical column, whose height and neighbours decide the bar's span and how much of it is
 * outline.
 */
#include "gui/waveform/WaveShape.h"

#include <algorithm>
#include <cmath>

#include <QImage>

void fillWaveBars(QImage &image, const QList<int> &heights, int from, int centre,
                  const QList<QRgb> &rowColors, QRgb outline)
{
    const auto count = static_cast<int>(heights.size());
    if (from >= count || image.format() != QImage::Format_ARGB32_Premultiplied)
        return;
    const double ratio = image.devicePixelRatio();
    const int rows = std::min(image.height(), static_cast<int>(rowColors.size()));
    const int columns =
        std::min(image.width(), static_cast<int>(std::lround((count - from) * ratio)));
    const auto stride = static_cast<qsizetype>(image.bytesPerLine()) / qsizetype(sizeof(QRgb));
    auto *bits = reinterpret_cast<QRgb *>(image.bits());
    const auto deviceRow = [&](double y) {
        return std::clamp(static_cast<int>(std::lround(y * ratio)), 0, rows);
    };
    for (int column = 0; column < columns; ++column) {
        const int x = std::min(from + static_cast<int>(column / ratio), count - 1);
        const int height = heights.at(x);
        // The list is indexed by view column, so a strip's first column still sees its real left
        // neighbour. At the view's ends a column counts as its own neighbour.
        const int left = x > 0 ? heights.at(x - 1) : height;
        const int right = x + 1 < count ? heights.at(x + 1) : height;
        // Down to where the lower neighbour's own edge starts, or the top row alone.
        const int edge = std::max(std::min({left, right, height - 1}), 0);
        const int top = deviceRow(centre - height);
        const int bottom = deviceRow(centre + height);
        // Height 30 beside 10 and 20 gives edge 10: at ratio 1 the outline fills rows 30 to 10
        // from the centre. The + 1 and - 1 keep an outline row when rounding would leave none.
        const int edgeTop = std::max(deviceRow(centre - edge), top + 1);
        const int edgeBottom = std::min(deviceRow(centre + edge), bottom - 1);
        for (int row = top; row < bottom; ++row) {
            const bool onEdge = row < edgeTop || row >= edgeBottom;
            bits[row * stride + column] = onEdge ? outline : rowColors.at(row);
        }
    }
}
