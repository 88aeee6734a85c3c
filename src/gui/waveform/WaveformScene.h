#pragma once

#include <QFont>
#include <QList>

#include "gui/waveform/WaveformTheme.h"
#include "gui/waveform/WaveformViewport.h"

class ClipModel;
class ClipSpanIndex;

// What one paint of the view draws from, gathered once per paint for the layers.
struct WaveformScene
{
    WaveformViewport view;
    WaveformTheme theme;
    const QList<float> &peaks;
    bool peaksPending = false;
    const ClipModel *model = nullptr;
    // Rebuilt on the first paint after any change of the clips.
    ClipSpanIndex &clipIndex;
    qint64 playheadMs = 0;
    qreal ratio = 1.0;
    QFont font;
};
