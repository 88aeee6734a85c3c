#pragma once

#include <optional>

#include <QRect>
#include <QtGlobal>

// Where the view stands over the file and how its bands are laid out: plain values and the
// mappings between time and columns, so that they can be checked without painting.
struct WaveformViewport
{
    static constexpr int kRulerHeight = 25;
    static constexpr int kMiniMapHeight = 30;
    static constexpr int kScrollbarHeight = 12;
    static constexpr double kMinZoom = 1.0;
    static constexpr double kMaxZoom = 50.0;

    // The overview peaks that fall in the view, and how many of them share a column.
    struct PeakRange
    {
        int first = 0;
        int last = 0;
        double perPixel = 0.0;
    };

    qint64 durationMs = 0;
    double zoom = 1.0;
    // The fraction of the file left of the view.
    double offset = 0.0;
    int width = 0;
    int height = 0;
    bool showMiniMap = true;

    // Saturated far outside any screen or file, so that times from files never wrap.
    static int saturatedPixel(double x);
    static qint64 saturatedMs(double ms);
    // Keeps huge rectangles that only need to cover the view within reach of the rasterizer.
    static int clampToView(int x, int width);
    static double maxScrollOffset(double zoom) { return 1.0 - 1.0 / zoom; }

    qint64 pixelToMs(int x) const;
    int msToPixel(qint64 ms) const;
    // Where the mini-map, which always shows the whole file, puts a time.
    int timeFractionToPixel(qint64 ms) const;
    double fractionOfWidth(int dx) const;
    bool isPixelVisible(int x) const { return x >= 0 && x <= width; }
    bool isZoomed() const { return zoom > 1.0; }

    int waveBottom() const;
    int waveAreaHeight() const { return waveBottom() - kRulerHeight; }
    int miniMapBottom() const { return height - (isZoomed() ? kScrollbarHeight : 0); }
    bool inScrollbarBand(int y) const { return isZoomed() && y >= height - kScrollbarHeight; }

    // 50, or deeper on a long file: down to about 2 ms per column.
    double maxZoom() const;
    double clampedOffset(double wanted) const;
    PeakRange peakRange(qsizetype peakCount) const;

    // The offset that brings ms back inside the view's margins, or nothing when it is inside.
    std::optional<double> offsetShowing(qint64 ms) const;
    double followStep(double target) const;
    // The offset at `zoomTo` that keeps the time under column x where it is.
    double offsetAnchoredAt(int x, qint64 anchorMs, double zoomTo) const;
    // The first and last columns stand for the ends of the view, so a drag that reaches them (or
    // goes beyond) ends exactly there; a column is worth seconds of a long file.
    qint64 dragTimeAt(int x) const;
    bool atViewEnd(int x) const { return x <= 0 || x >= width - 1; }

    // The columns a clip's fill, edges, handles and label cover.
    QRect clipBand(qint64 startMs, qint64 endMs) const;
    QRect miniMapBand(qint64 startMs, qint64 endMs) const;
    QRect playheadBand(qint64 ms) const;
};
