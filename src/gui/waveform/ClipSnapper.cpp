/*
 * Turns a raw time under the mouse into the time an edit should use. The private target() gathers
 * up to two candidates, a grid line and a clip edge, and picks the closer; every public method
 * goes through it. One-edge drags may then refine the result on a zero crossing, while moves and
 * new clips apply target() to both ends and reconcile the two answers. Nothing is stored between
 * calls, and the clip model is only read.
 */
#include "gui/waveform/ClipSnapper.h"

#include <algorithm>
#include <cmath>

#include "core/audio/ZeroCrossingFinder.h"
#include "core/clips/ClipModel.h"
#include "gui/waveform/SaturatingTime.h"

namespace {

constexpr qint64 kSnapGridMs = 1000;
constexpr double kSnapEdgePx = 8.0;

} // namespace

ClipSnapper::ClipSnapper(const WaveformViewport &view, const ClipModel *model, bool toGrid,
                         bool toClipEdges, ZeroCrossingFinder *zeroCrossings)
    : m_view(view)
    , m_model(model)
    , m_toGrid(toGrid)
    , m_toClipEdges(toClipEdges)
    , m_zeroCrossings(zeroCrossings)
{
}

std::optional<qint64> ClipSnapper::target(qint64 ms, const QString &excludeId) const
{
    // A duration of zero or less ends the search here, which also keeps nearestClipEdge() from
    // dividing by zero.
    const qint64 duration = m_view.durationMs;
    if ((!m_toGrid && !m_toClipEdges) || duration <= 0)
        return std::nullopt;
    std::optional<qint64> grid;
    std::optional<qint64> edge;
    if (m_toGrid) {
        // The grid has no distance limit, so it gives a candidate for any time. Capping the
        // rounded line makes the file's end a target too: with a duration of 12700, 12650 rounds
        // to 13000 and becomes 12700.
        const qint64 inFile = std::clamp(ms, qint64(0), duration);
        const qint64 line = qRound64(static_cast<double>(inFile) / kSnapGridMs) * kSnapGridMs;
        grid = std::min(line, duration);
    }
    if (m_toClipEdges)
        edge = nearestClipEdge(ms, excludeId);
    if (grid && edge) {
        // Distances are taken as doubles because subtracting two extreme qint64 values could
        // overflow. A tie goes to the clip edge.
        const double toGrid = std::abs(static_cast<double>(*grid) - static_cast<double>(ms));
        const double toEdge = std::abs(static_cast<double>(*edge) - static_cast<double>(ms));
        return toEdge <= toGrid ? edge : grid;
    }
    return edge ? edge : grid;
}

std::optional<qint64> ClipSnapper::nearestClipEdge(qint64 ms, const QString &excludeId) const
{
    if (!m_model || m_view.width <= 0)
        return std::nullopt;
    // The reach is fixed in columns, so it shrinks in time as the zoom grows: at width 1000, zoom
    // 2 and 100000 ms there are 0.02 columns per ms, and 8 columns span 400 ms.
    const double pixelsPerMs = m_view.width * m_view.zoom / static_cast<double>(m_view.durationMs);
    std::optional<qint64> best;
    double bestDistance = 0.0;
    for (const ClipRegion &clip : m_model->clips()) {
        if (clip.id == excludeId)
            continue;
        for (const qint64 edge : {clip.startMs, clip.endMs}) {
            const double distance = std::abs(static_cast<double>(edge) - static_cast<double>(ms));
            // An edge must be strictly closer to replace the best one, so the first found in model
            // order wins a tie.
            if (distance * pixelsPerMs > kSnapEdgePx || (best && distance >= bestDistance))
                continue;
            best = edge;
            bestDistance = distance;
        }
    }
    return best;
}

qint64 ClipSnapper::snapped(qint64 ms, const QString &excludeId) const
{
    return target(ms, excludeId).value_or(ms);
}

qint64 ClipSnapper::snappedEdge(qint64 ms, const QString &excludeId) const
{
    // Comparing with nearestClipEdge() also catches a grid line that coincides with the nearest
    // clip edge, and that time is kept as well.
    const std::optional<qint64> snap = target(ms, excludeId);
    // Another clip's edge is kept, so that the two clips meet: it is a cut already.
    if (snap && m_toClipEdges && snap == nearestClipEdge(ms, excludeId))
        return *snap;
    const qint64 time = snap.value_or(ms);
    // A time outside the file can get this far when nothing snapped it, and it is returned without
    // a search.
    if (!m_zeroCrossings || time < 0 || time > m_view.durationMs)
        return time;
    // Last, so that a grid line is only the place to look from.
    return m_zeroCrossings->nearest(time).value_or(time);
}

qint64 ClipSnapper::moveShift(qint64 start, qint64 end, const QString &excludeId) const
{
    const auto startTarget = target(start, excludeId);
    const auto endTarget = target(end, excludeId);
    const qint64 startShift = startTarget ? SaturatingTime::sub(*startTarget, start) : 0;
    const qint64 endShift = endTarget ? SaturatingTime::sub(*endTarget, end) : 0;
    // With both ends on a target, the smaller shift wins and the start wins a tie. For 1200 to
    // 3900 on the grid the shifts are -200 and +100, so the clip moves to 1300 to 4000 with its
    // length unchanged. With no target at all the result is 0.
    if (startTarget && endTarget)
        return std::abs(static_cast<double>(endShift)) < std::abs(static_cast<double>(startShift))
                   ? endShift
                   : startShift;
    return startTarget ? startShift : endShift;
}

std::pair<qint64, qint64> ClipSnapper::creationSpan(qint64 pressMs, qint64 tMs) const
{
    // A drag may run leftwards, so the ends are ordered before they are snapped. Dragging from
    // 2300 to 1800 on the grid takes both to 2000, and the span stays 1800 to 2300.
    const qint64 a = std::min(tMs, pressMs);
    const qint64 b = std::max(tMs, pressMs);
    const qint64 snappedA = snapped(a, QString());
    const qint64 snappedB = snapped(b, QString());
    // Both ends on one grid line would make an empty clip; keep the drawn span then.
    if (snappedB > snappedA)
        return {snappedA, snappedB};
    return {a, b};
}
