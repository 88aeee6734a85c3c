#pragma once

#include <optional>

#include <QCoreApplication>
#include <QList>
#include <QRect>

#include "core/analysis/SilenceDetector.h"
#include "core/analysis/SilentRegion.h"
#include "gui/waveform/ClipInteraction.h"
#include "gui/waveform/WaveformViewport.h"

class QColor;
class QImage;
class QPainter;
class QString;
struct ClipRegion;
struct WaveformScene;

// What is drawn live over the wave layer on every paint: clips, marks, silences, peak markers,
// the playhead, the scrollbar and what a drag or a detection preview would make.
class WaveformOverlay
{
    Q_DECLARE_TR_FUNCTIONS(WaveformOverlay)
public:
    explicit WaveformOverlay(const WaveformScene &scene);

    void drawSilentRegions(QPainter &painter, const QList<SilentRegion> &regions) const;
    // Only the clips in the dirty columns: labels are the costly part.
    void drawClips(QPainter &painter, const QRect &dirty) const;
    void drawMarks(QPainter &painter) const;
    void drawPeakMarkers(QPainter &painter) const;
    void drawPlayhead(QPainter &painter, bool dragged) const;
    void drawScrollbar(QPainter &painter, bool dragged) const;
    void drawCreation(QPainter &painter, const ClipInteraction::CreationPreview &preview) const;
    void drawSilencePreview(QPainter &painter, const SilenceDetector::Detection &preview) const;

private:
    void drawClip(QPainter &painter, int index, int left, int right) const;
    bool isSelected(const ClipRegion &clip) const;
    void drawMark(QPainter &painter, qint64 ms, const QColor &color, const QString &letter,
                  int letterDx) const;
    using ToPixel = int (WaveformViewport::*)(qint64) const;
    void drawPreviewBand(QPainter &painter, const SilenceDetector::Detection &preview,
                         ToPixel toPixel, int top, int height, bool withEdges) const;
    QImage previewRow() const;
    void markColumns(QImage &row, ToPixel toPixel, qint64 startMs, qint64 endMs,
                     const QColor &color) const;
    static void markPixels(QImage &row, int from, int to, const QColor &color);

    const WaveformScene &m_scene;
};
