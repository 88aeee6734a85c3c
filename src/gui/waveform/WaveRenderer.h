#pragma once

#include <QImage>
#include <QList>

#include "core/audio/PeakPyramid.h"
#include "gui/waveform/WaveformTheme.h"
#include "gui/waveform/WaveformViewport.h"

class Document;

// The wave layer and the loudness it is drawn from: each column a bar of its own, from a level
// fine enough that a pause shows as flat columns, in one lane or one lane per channel. The layer is
// the one costly, position-free picture of the view, so it is kept and redrawn only when the view's
// zoom, size, peaks or colours change; a scroll by whole columns moves it and draws only the
// uncovered columns.
class WaveRenderer
{
public:
    // Whose loudness is drawn: the overview peaks, the finer levels (read at least
    // PeakPyramid::ColumnValues values a column) when there are, and a lane per channel of a
    // stereo file while channels are shown. Null draws nothing.
    void setDocument(const Document *document);
    void setShowChannels(bool show);
    bool showsChannels() const { return m_showChannels; }
    // Lanes are drawn: shown, and the file has them.
    bool drawsLanes() const;
    // While true the layer is a neutral band: the peaks are only a stand-in.
    bool setPending(bool pending);
    void clear();
    // The next layer is drawn anew.
    void invalidate() { m_dirty = true; }

    const QList<float> &peaks() const;
    const PeakPyramid &levels() const;
    const QList<PeakPyramid> &channelLevels() const;
    bool isPending() const { return m_pending; }

    const QImage &layer(const WaveformViewport &view, qreal ratio, const WaveformTheme &theme);

private:
    struct Lane
    {
        int top = 0;
        int height = 0;
        int centre = 0;
        int maxHeight = 1;
    };

    QList<Lane> lanes() const;
    const PeakPyramid &laneLevels(qsizetype lane) const;
    bool isCurrent(const WaveformViewport &view, qreal ratio) const;
    void rebuild();
    bool scroll();
    void redrawColumns(int from, int to);
    void store(QImage image);
    bool drawsDetailLevels() const;
    void drawCentreLine(QImage &strip, int from, int centre) const;
    void drawStrip(QImage &strip, int from) const;
    void drawLane(QImage &strip, int from, const Lane &lane, const QList<int> &heights) const;
    QList<int> columnHeights(const WaveformViewport::PeakRange &range, int maxHeight) const;
    QList<int> detailColumnHeights(const PeakPyramid &levels, int maxHeight, int from,
                                   int to) const;

    const Document *m_document = nullptr;
    bool m_showChannels = false;
    bool m_pending = false;
    QImage m_cache;
    bool m_dirty = true;
    // The view, scale and colours of the layer being drawn.
    WaveformViewport m_view;
    qreal m_ratio = 1.0;
    WaveformTheme m_theme;
    // The offset the cache shows and the column heights it was drawn from, one list a lane.
    double m_cacheOffset = 0.0;
    QList<QList<int>> m_cacheHeights;
};
