#include "gui/waveform/WaveformViewport.h"

#include <algorithm>
#include <cmath>

namespace {

// Far outside any screen, yet the difference of two such values still fits in an int.
constexpr double kPixelLimit = 1.0e9;
constexpr double kMsLimit = 9.0e18;
// The deepest zoom shows about this much time per column.
constexpr double kFinestColumnMs = 2.0;
// Follow steps up to this many columns go by whole columns.
constexpr double kFollowStepPx = 64.0;
// Wide enough for the head and the time label drawn beside the line.
constexpr int kPlayheadBandPx = 60;

} // namespace

int WaveformViewport::saturatedPixel(double x)
{
    return static_cast<int>(qBound(-kPixelLimit, std::trunc(x), kPixelLimit));
}

qint64 WaveformViewport::saturatedMs(double ms)
{
    return static_cast<qint64>(qBound(-kMsLimit, std::trunc(ms), kMsLimit));
}

int WaveformViewport::clampToView(int x, int width)
{
    return std::clamp(x, -1, width + 1);
}

qint64 WaveformViewport::pixelToMs(int x) const
{
    if (durationMs <= 0 || width == 0)
        return 0;
    const double fraction = static_cast<double>(x) / width;
    return saturatedMs((fraction * (1.0 / zoom) + offset) * static_cast<double>(durationMs));
}

int WaveformViewport::msToPixel(qint64 ms) const
{
    if (durationMs <= 0)
        return 0;
    const double fraction = static_cast<double>(ms) / static_cast<double>(durationMs);
    return saturatedPixel((fraction - offset) / (1.0 / zoom) * width);
}

int WaveformViewport::timeFractionToPixel(qint64 ms) const
{
    return saturatedPixel(static_cast<double>(ms) / static_cast<double>(durationMs) * width);
}

double WaveformViewport::fractionOfWidth(int dx) const
{
    return width > 0 ? static_cast<double>(dx) / width : 0.0;
}

int WaveformViewport::waveBottom() const
{
    return height - (isZoomed() ? kScrollbarHeight : 0) - (showMiniMap ? kMiniMapHeight : 0);
}

double WaveformViewport::maxZoom() const
{
    if (width <= 0 || durationMs <= 0)
        return kMaxZoom;
    return std::max(kMaxZoom, static_cast<double>(durationMs) / (kFinestColumnMs * width));
}

double WaveformViewport::clampedOffset(double wanted) const
{
    return std::max(std::min(wanted, maxScrollOffset(zoom)), 0.0);
}

WaveformViewport::PeakRange WaveformViewport::peakRange(qsizetype peakCount) const
{
    const auto count = static_cast<double>(peakCount);
    PeakRange range;
    range.first = static_cast<int>(offset * count);
    range.last =
        std::min(static_cast<int>((offset + 1.0 / zoom) * count), static_cast<int>(peakCount));
    if (width > 0)
        range.perPixel = static_cast<double>(range.last - range.first) / width;
    return range;
}

std::optional<double> WaveformViewport::offsetShowing(qint64 ms) const
{
    if (durationMs <= 0)
        return std::nullopt;
    const double visible = 1.0 / zoom;
    const double margin = 0.1 * visible;
    const double p = static_cast<double>(ms) / static_cast<double>(durationMs);
    if (p < offset + margin)
        return p - margin;
    if (p > offset + visible - margin)
        return followStep(p - visible + margin);
    return std::nullopt;
}

// Playback crosses the right margin by a few columns each frame; stepping by whole columns
// lets the wave cache scroll instead of being redrawn, and leaves the playhead within half a
// column of the exact offset. Longer jumps keep their exact offset.
double WaveformViewport::followStep(double target) const
{
    const double columnsPerOffset = zoom * width;
    const double columns = (target - offset) * columnsPerOffset;
    if (columns <= 0.0 || columns > kFollowStepPx)
        return target;
    return offset + std::round(columns) / columnsPerOffset;
}

double WaveformViewport::offsetAnchoredAt(int x, qint64 anchorMs, double zoomTo) const
{
    // Without a file there is no time to anchor; the offset only stays within range.
    double anchored = offset;
    if (durationMs > 0)
        anchored = static_cast<double>(anchorMs) / static_cast<double>(durationMs) -
                   (1.0 / zoomTo) * fractionOfWidth(x);
    return std::clamp(anchored, 0.0, maxScrollOffset(zoomTo));
}

qint64 WaveformViewport::dragTimeAt(int x) const
{
    const int column = x <= 0 ? 0 : (x >= width - 1 ? width : x);
    return std::clamp(pixelToMs(column), qint64(0), std::max(durationMs, qint64(0)));
}

QRect WaveformViewport::clipBand(qint64 startMs, qint64 endMs) const
{
    const int x1 = std::clamp(msToPixel(std::min(startMs, endMs)), -10, width + 10);
    const int x2 = std::clamp(msToPixel(std::max(startMs, endMs)), -10, width + 10);
    return QRect(x1 - 6, 0, x2 - x1 + 12, height);
}

QRect WaveformViewport::miniMapBand(qint64 startMs, qint64 endMs) const
{
    if (durationMs <= 0)
        return {};
    const int x1 = clampToView(timeFractionToPixel(std::min(startMs, endMs)), width);
    const int x2 = clampToView(timeFractionToPixel(std::max(startMs, endMs)), width);
    const int top = height - kScrollbarHeight - kMiniMapHeight;
    return QRect(x1 - 2, top, x2 - x1 + 4, height - top);
}

QRect WaveformViewport::playheadBand(qint64 ms) const
{
    const int x = std::clamp(msToPixel(ms), -100, width + 100);
    return QRect(x - kPlayheadBandPx, 0, 2 * kPlayheadBandPx, height).united(miniMapBand(ms, ms));
}
