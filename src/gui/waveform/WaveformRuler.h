#pragma once

#include <QtGlobal>

#include "gui/waveform/WaveformViewport.h"

class QFont;
class QFontMetrics;
class QPainter;

// The time scale along the top of the view: ticks at a round step, labels that never collide.
class WaveformRuler
{
public:
    explicit WaveformRuler(const WaveformViewport &view);

    void draw(QPainter &painter, const QFont &baseFont) const;
    // The round step for a span, coarse enough that ticks stay apart.
    qint64 tickStep(double spanMs) const;
    // Coarser still where the labels of the step would run into each other.
    qint64 labelStep(qint64 step, double spanMs, const QFontMetrics &metrics) const;

private:
    int labelWidth(const QFontMetrics &metrics, qint64 step) const;

    WaveformViewport m_view;
};
