#pragma once

#include "gui/waveform/ClipSpanIndex.h"
#include "core/audio/PeakPyramid.h"
#include "core/analysis/SilenceDetector.h"
#include "core/analysis/SilentRegion.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <optional>
#include <utility>

struct ClipRegion;
struct LoudnessLevel;
class ClipModel;
class QFontMetrics;
class QPainter;

// The waveform view: shows the peaks, clips, marks and playhead, and edits clips with the mouse.
class WaveformWidget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WaveformWidget)
public:
    enum class SnapMode { Off = 0, Grid = 1, Regions = 2, Both = 3 };
    Q_ENUM(SnapMode)
    enum class DragMode { None = 0, ResizeStart = 1, ResizeEnd = 2, Move = 3 };
    Q_ENUM(DragMode)

    explicit WaveformWidget(QWidget *parent = nullptr);
    ~WaveformWidget() override;

    // Clips, selection and marks are drawn from the model and follow its signals.
    void setClipModel(ClipModel *model);
    void setWaveformData(const QList<float> &peaks);
    // Finer loudness for deep zoom; empty to draw from the peaks alone.
    void setDetailLevels(const PeakPyramid &levels);
    // While true the wave layer is a neutral band: the peaks are only a stand-in.
    void setWaveformPending(bool pending);
    void clearWaveform();
    void setDuration(qint64 ms);
    void setPlayheadPosition(qint64 ms);
    void setZoom(double zoom);
    void setScrollOffset(double offset);
    void ensurePositionVisible(qint64 ms);
    void togglePrecisionZoom();
    void setFollowPlayhead(bool follow);
    void setShowMiniMap(bool show);
    void setShowPeakIndicators(bool show);
    void setShowSilentRegions(bool show);
    void setSnapMode(SnapMode mode);
    void setColorTheme(int index);
    QList<SilentRegion> detectSilentRegions(float threshold);
    void setSilentRegions(const QList<SilentRegion> &regions);
    // The finest loudness the view has, for detection: the finest detail level as measured,
    // with the overview's gain, else the overview peaks.
    LoudnessLevel finestLevel() const;
    // Pauses and would-be clips drawn over the wave while detection settings are tried out.
    void setSilencePreview(const SilenceDetector::Detection &preview);
    void clearSilencePreview();
    const std::optional<SilenceDetector::Detection> &silencePreview() const
    {
        return m_silencePreview;
    }

    qint64 pixelToMs(int x) const;
    int msToPixel(qint64 ms) const;

    double zoomLevel() const { return m_zoomLevel; }
    // 50, or deeper on a long file: down to about 2 ms per column.
    double maxZoom() const;
    bool isWaveformPending() const { return m_waveformPending; }
    const PeakPyramid &detailLevels() const { return m_levels; }
    double scrollOffset() const { return m_scrollOffset; }
    qint64 durationMs() const { return m_durationMs; }
    qint64 playheadMs() const { return m_playheadMs; }
    SnapMode snapMode() const { return m_snapMode; }
    bool showMiniMap() const { return m_showMiniMap; }
    bool showPeakIndicators() const { return m_showPeakIndicators; }
    bool showSilentRegions() const { return m_showSilentRegions; }
    bool followPlayhead() const { return m_followPlayhead; }
    bool precisionZoomActive() const { return m_precisionZoomActive; }
    const QList<SilentRegion> &silentRegions() const { return m_silentRegions; }
    const QList<float> &peaks() const { return m_peaks; }
    QColor waveColor() const { return m_waveColor; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QColor playheadColor() const { return m_playheadColor; }
    QColor centerLineColor() const { return m_centerLineColor; }

signals:
    void positionClicked(qint64 positionMs);
    void regionCreated(qint64 startMs, qint64 endMs);
    void regionSelected(const QString &regionId);
    void regionModified(const QString &regionId);
    void regionSplit(const QString &regionId, qint64 splitPointMs);
    void zoomChanged(double zoom);
    void scrollChanged(double offset);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct PeakRange
    {
        int first = 0;
        int last = 0;
        double perPixel = 0.0;
    };

    bool hasWaveform() const;
    bool isPixelVisible(int x) const { return x >= 0 && x <= width(); }
    bool inScrollbarBand(int y) const;
    int waveAreaHeight() const;
    int waveBottom() const;
    double maxScrollOffset(double zoom) const;
    PeakRange visiblePeakRange() const;
    int timeFractionToPixel(qint64 ms) const;
    double fractionOfWidth(int dx) const;

    double followStep(double target) const;
    void refreshWaveCache();
    void rebuildWaveCache();
    bool scrollWaveCache();
    void redrawWaveColumns(int from, int to);
    void storeWaveCache(QImage image);
    bool drawsDetailLevels() const;
    void drawCentreLine(QImage &strip, int from) const;
    void drawWaveStrip(QImage &strip, int from) const;
    QSize cachePixelSize() const;
    QList<int> columnHeights(const PeakRange &range, int maxHeight) const;
    QList<int> detailColumnHeights(int maxHeight, int from, int to) const;
    qint64 rulerStep(double spanMs) const;
    void drawSilentRegions(QPainter &painter) const;
    void drawClips(QPainter &painter, const QRect &dirty) const;
    void drawClip(QPainter &painter, int index, int left, int right) const;
    void onClipChanged(const QString &id);
    void rememberTimes(const QString &id);
    QRect clipBand(qint64 startMs, qint64 endMs) const;
    bool isSelected(const ClipRegion &clip) const;
    void drawMarks(QPainter &painter) const;
    void drawMark(QPainter &painter, qint64 ms, const QColor &color, const QString &letter,
                  int letterDx) const;
    void drawPeakMarkers(QPainter &painter) const;
    void drawRuler(QPainter &painter) const;
    int rulerLabelWidth(const QFontMetrics &metrics, qint64 step) const;
    qint64 widenForLabels(qint64 step, double spanMs, const QFontMetrics &metrics) const;
    void drawPlayhead(QPainter &painter) const;
    void drawMiniMap(QPainter &painter, const QRect &dirty) const;
    QImage miniMapWave() const;
    void drawMiniMapWave(QPainter &painter, int top) const;
    void drawMiniMapClips(QPainter &painter, const QRect &dirty, int bottom) const;
    QRect miniMapBand(qint64 startMs, qint64 endMs) const;
    QRect playheadBand(qint64 ms) const;
    void drawScrollbar(QPainter &painter) const;
    void drawCreationOverlay(QPainter &painter) const;
    void drawSilencePreview(QPainter &painter) const;
    QImage previewRow() const;
    void markColumns(QImage &row, qint64 startMs, qint64 endMs, const QColor &color) const;

    void startPan(int x);
    void pressScrollbar(int x);
    bool pressClip(int x);
    DragMode clipHitMode(const ClipRegion &clip, int x) const;
    bool hasEdgeAt(int x) const;
    qint64 dragTimeAt(int x) const;
    bool atViewEnd(int x) const;
    bool isClickInClip(int releaseX) const;
    void movePlayheadTo(int x);
    void moveDraggedClip(int x);
    void finishCreation(int x);
    void updateHoverCursor(const QPoint &pos);
    void zoomAboutPointer(int x, int dy);

    std::optional<qint64> snapTarget(qint64 ms, const QString &excludeId) const;
    std::optional<qint64> nearestClipEdge(qint64 ms, const QString &excludeId) const;
    qint64 snapped(qint64 ms, const QString &excludeId) const;
    qint64 moveSnapShift(qint64 start, qint64 end, const QString &excludeId) const;
    std::pair<qint64, qint64> creationSpan(int x) const;

    QList<float> m_peaks;
    PeakPyramid m_levels;
    bool m_waveformPending = false;
    QImage m_waveCache;
    bool m_cacheDirty = true;
    // The offset the cache shows and the column heights it was drawn from.
    double m_cacheOffset = 0.0;
    QList<int> m_cacheHeights;
    // The mini-map's peaks, drawn once per file, theme and width.
    mutable QImage m_miniMapWave;
    qint64 m_durationMs = 0;
    qint64 m_playheadMs = 0;
    ClipModel *m_model = nullptr;
    // Set while a drag changes its clip, which repaints only the band the clip moved in.
    std::optional<QRect> m_dragBand;
    // The times each clip had when the view last heard of it, by id.
    QHash<QString, std::pair<qint64, qint64>> m_knownTimes;
    // Rebuilt on the first paint after any change of the clips.
    mutable ClipSpanIndex m_clipIndex;
    double m_zoomLevel = 1.0;
    double m_scrollOffset = 0.0;
    bool m_followPlayhead = true;
    bool m_precisionZoomActive = false;
    double m_savedZoom = 1.0;
    double m_savedScrollOffset = 0.0;
    bool m_draggingRegion = false;
    bool m_creatingRegion = false;
    QPoint m_pressPos;
    qint64 m_pressMs = 0;
    QString m_dragRegionId;
    DragMode m_dragMode = DragMode::None;
    qint64 m_dragOrigStartMs = 0;
    qint64 m_dragOrigEndMs = 0;
    bool m_draggingPlayhead = false;
    bool m_draggingScrollbar = false;
    bool m_panning = false;
    double m_panStartOffset = 0.0;
    int m_panStartX = 0;
    QColor m_waveColor;
    QColor m_backgroundColor;
    QColor m_playheadColor;
    QColor m_centerLineColor;
    SnapMode m_snapMode = SnapMode::Off;
    bool m_showMiniMap = true;
    bool m_showPeakIndicators = true;
    bool m_showSilentRegions = false;
    QList<SilentRegion> m_silentRegions;
    std::optional<SilenceDetector::Detection> m_silencePreview;
};
