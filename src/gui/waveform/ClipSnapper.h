#pragma once

#include <optional>
#include <utility>

#include <QString>
#include <QtGlobal>

#include "gui/waveform/WaveformViewport.h"

class ClipModel;
class ZeroCrossingFinder;

// Where a dragged time lands: on the nearest whole second, on another clip's edge within a few
// columns, or on whichever of the two is closer; a dragged edge not on another clip's edge then
// also on the audio's nearest zero crossing when there is one within a few ms.
class ClipSnapper
{
public:
    // zeroCrossings: null unless edges snap to them.
    ClipSnapper(const WaveformViewport &view, const ClipModel *model, bool toGrid, bool toClipEdges,
                ZeroCrossingFinder *zeroCrossings = nullptr);

    // The snapped time, or ms itself when nothing is near; excludeId's own edges never attract.
    qint64 snapped(qint64 ms, const QString &excludeId) const;
    // The same for one edge of a clip, which may also land on a zero crossing.
    qint64 snappedEdge(qint64 ms, const QString &excludeId) const;
    // The shift that lands the nearer of a moved clip's two ends on its target.
    qint64 moveShift(qint64 start, qint64 end, const QString &excludeId) const;
    // The span a drag from pressMs to tMs creates, its ends snapped.
    std::pair<qint64, qint64> creationSpan(qint64 pressMs, qint64 tMs) const;

private:
    std::optional<qint64> target(qint64 ms, const QString &excludeId) const;
    std::optional<qint64> nearestClipEdge(qint64 ms, const QString &excludeId) const;

    WaveformViewport m_view;
    const ClipModel *m_model;
    bool m_toGrid;
    bool m_toClipEdges;
    ZeroCrossingFinder *m_zeroCrossings;
};
