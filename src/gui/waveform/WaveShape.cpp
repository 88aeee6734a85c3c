#include "gui/waveform/WaveShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QImage>

namespace {

// Mean of clamp(v, 0, 1) while v runs linearly from p to q.
double meanClampedCoverage(double p, double q)
{
    const auto integral = [](double v) {
        if (v <= 0.0)
            return 0.0;
        return v >= 1.0 ? v - 0.5 : 0.5 * v * v;
    };
    if (std::abs(q - p) < 1e-9)
        return std::clamp(p, 0.0, 1.0);
    return (integral(q) - integral(p)) / (q - p);
}

QRgb blend(QRgb destination, QRgb source, double coverage)
{
    const auto weight = static_cast<quint32>(std::lround(std::clamp(coverage, 0.0, 1.0) * 256.0));
    const quint32 rest = 256 - weight;
    const auto channel = [&](int shift) {
        return ((((source >> shift) & 0xff) * weight + ((destination >> shift) & 0xff) * rest) >> 8)
               << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

// The part of one device column that lies between two neighbouring outline vertices.
struct Piece
{
    double weight;   // its share of the column's width
    double topStart; // top edge, device rows, at both ends of the piece
    double topEnd;
};

} // namespace

void fillWaveShape(QImage &image, const QList<int> &heights, int centre,
                   const QList<QRgb> &rowColors)
{
    const auto count = static_cast<int>(heights.size());
    if (count < 2 || image.format() != QImage::Format_ARGB32_Premultiplied)
        return;
    const double ratio = image.devicePixelRatio();
    const double lastVertex = count - 1; // the outline closes there
    const double mirror = 2.0 * centre * ratio;
    const int rows = std::min(image.height(), static_cast<int>(rowColors.size()));
    const int columns = std::min(image.width(), static_cast<int>(std::ceil(lastVertex * ratio)));

    QList<Piece> pieces;
    for (int column = 0; column < columns; ++column) {
        pieces.clear();
        const double end = std::min((column + 1) / ratio, lastVertex);
        double minTop = std::numeric_limits<double>::max();
        double maxTop = std::numeric_limits<double>::lowest();
        double covered = 0.0;
        for (double from = column / ratio; from < end;) {
            const int vertex = static_cast<int>(from);
            const double to = std::min<double>(vertex + 1, end);
            const double rise = heights.at(vertex + 1) - heights.at(vertex);
            const auto topAt = [&](double x) {
                return (centre - (heights.at(vertex) + rise * (x - vertex))) * ratio;
            };
            const Piece piece{(to - from) * ratio, topAt(from), topAt(to)};
            pieces.append(piece);
            minTop = std::min({minTop, piece.topStart, piece.topEnd});
            maxTop = std::max({maxTop, piece.topStart, piece.topEnd});
            covered += piece.weight;
            from = to;
        }

        const int topFirst = std::max(static_cast<int>(std::floor(minTop)), 0);
        const int fullFirst = static_cast<int>(std::ceil(maxTop));
        const int fullEnd = static_cast<int>(std::floor(mirror - maxTop));
        const int bottomEnd = std::min(static_cast<int>(std::ceil(mirror - minTop)), rows);
        for (int row = topFirst; row < bottomEnd; ++row) {
            auto *pixel = reinterpret_cast<QRgb *>(image.scanLine(row)) + column;
            double coverage = covered;
            if (row < fullFirst || row >= fullEnd) {
                coverage = 0.0;
                const bool top = row < fullFirst;
                for (const Piece &piece : pieces) {
                    // The bottom edge mirrors the top edge about the centre line.
                    const double p = top ? row + 1 - piece.topStart : mirror - piece.topStart - row;
                    const double q = top ? row + 1 - piece.topEnd : mirror - piece.topEnd - row;
                    coverage += piece.weight * meanClampedCoverage(p, q);
                }
            }
            if (coverage >= 0.999)
                *pixel = rowColors.at(row);
            else if (coverage > 0.0)
                *pixel = blend(*pixel, rowColors.at(row), coverage);
        }
    }
}
