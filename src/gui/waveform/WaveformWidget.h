#pragma once

#include <memory>
#include <optional>
#include <utility>

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include "core/analysis/SilenceDetector.h"
#include "core/analysis/SilentRegion.h"
#include "gui/waveform/ClipInteraction.h"
#include "gui/waveform/ClipSpanIndex.h"
#include "gui/waveform/MiniMap.h"
#include "gui/waveform/SnapMode.h"
#include "gui/waveform/WaveRenderer.h"
#include "gui/waveform/WaveformTheme.h"
#include "gui/waveform/WaveformViewport.h"

struct LoudnessLevel;
class ZeroCrossingFinder;
class ClipModel;
class Document;

// The waveform view: shows the peaks, clips, marks and playhead, and edits clips with the mouse.
// It owns where the view stands; the wave layer, the mini-map, the ruler, the live overlays and
// the mouse each have a class of their own.
class WaveformWidget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WaveformWidget)
public:
    using SnapMode = ::SnapMode;

    explicit WaveformWidget(QWidget *parent = nullptr);
    ~WaveformWidget() override;

    // Clips, selection and marks are drawn from the model and follow its signals.
    void setClipModel(ClipModel *model);
    ClipModel *clipModel() const { return m_model; }
    // The wave is drawn from the document's loudness and follows its changes: the overview
    // peaks, the finer levels for deep zoom and a lane per channel that setShowChannels shows.
    void setDocument(const Document *document);
    void setShowChannels(bool show);
    bool showsChannels() const { return m_renderer.showsChannels(); }
    // While true the wave layer is a neutral band: the peaks are only a stand-in.
    void setWaveformPending(bool pending);
    void clearWaveform();
    void setDuration(qint64 ms);
    void setPlayheadPosition(qint64 ms);
    void setZoom(double zoom);
    // Zooms to `zoom` keeping the time under column x where it is.
    void zoomAtColumn(int x, double zoom);
    void setScrollOffset(double offset);
    void ensurePositionVisible(qint64 ms);
    void togglePrecisionZoom();
    void setFollowPlayhead(bool follow);
    // The view follows the playhead only while playback runs: a project opened, or a seek,
    // leaves the view where it was put. Starting playback brings the playhead into view.
    void setPlaybackActive(bool playing);
    void setShowMiniMap(bool show);
    void setShowPeakIndicators(bool show);
    void setShowSilentRegions(bool show);
    void setSnapMode(SnapMode mode);
    // Dragged clip edges land on the nearest zero crossing of the recording's audio.
    void setSnapToZeroCrossings(bool snap);
    bool snapsToZeroCrossings() const { return m_snapToZeroCrossings; }
    // Where the recording crosses zero; its file is the document's.
    ZeroCrossingFinder &zeroCrossings() { return *m_zeroCrossings; }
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

    // Where the view stands now, at its current size.
    WaveformViewport viewport() const;
    qint64 pixelToMs(int x) const { return viewport().pixelToMs(x); }
    int msToPixel(qint64 ms) const { return viewport().msToPixel(ms); }

    double zoomLevel() const { return m_state.zoom; }
    // 50, or deeper on a long file: down to about 2 ms per column.
    double maxZoom() const { return viewport().maxZoom(); }
    bool isWaveformPending() const { return m_renderer.isPending(); }
    const PeakPyramid &detailLevels() const { return m_renderer.levels(); }
    double scrollOffset() const { return m_state.offset; }
    qint64 durationMs() const { return m_state.durationMs; }
    qint64 playheadMs() const { return m_playheadMs; }
    SnapMode snapMode() const { return m_snapMode; }
    bool showMiniMap() const { return m_state.showMiniMap; }
    bool showPeakIndicators() const { return m_showPeakIndicators; }
    bool showSilentRegions() const { return m_showSilentRegions; }
    bool followPlayhead() const { return m_followPlayhead; }
    bool precisionZoomActive() const { return m_precisionZoomActive; }
    const QList<SilentRegion> &silentRegions() const { return m_silentRegions; }
    const QList<float> &peaks() const { return m_renderer.peaks(); }
    QColor waveColor() const { return m_theme.waveColor; }
    QColor backgroundColor() const { return m_theme.backgroundColor; }
    QColor playheadColor() const { return m_theme.playheadColor; }
    QColor centerLineColor() const { return m_theme.centerLineColor; }

signals:
    void positionClicked(qint64 positionMs);
    void regionCreated(qint64 startMs, qint64 endMs);
    void regionSelected(const QString &regionId);
    void regionModified(const QString &regionId);
    // A drag of the clip or of one edge ended; it started at these times.
    void regionDragFinished(const QString &regionId, qint64 startMsBefore, qint64 endMsBefore);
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
    ClipInteraction::ViewState interactionState() const;
    bool hasWaveform() const;
    bool isFollowing() const;
    void showPlayheadAt(qint64 ms);
    void onClipChanged(const QString &id);
    void rememberTimes(const QString &id);
    void rememberAllTimes();
    void invalidateLayers();

    // Duration, zoom, offset and whether the mini-map takes its strip; the size is the widget's.
    WaveformViewport m_state;
    WaveRenderer m_renderer;
    MiniMap m_miniMap;
    ClipInteraction *m_interaction;
    WaveformTheme m_theme;
    qint64 m_playheadMs = 0;
    ClipModel *m_model = nullptr;
    const Document *m_document = nullptr;
    // The times each clip had when the view last heard of it, by id.
    QHash<QString, std::pair<qint64, qint64>> m_knownTimes;
    // Rebuilt on the first paint after any change of the clips.
    ClipSpanIndex m_clipIndex;
    bool m_followPlayhead = true;
    bool m_playbackActive = false;
    bool m_precisionZoomActive = false;
    double m_savedZoom = 1.0;
    double m_savedScrollOffset = 0.0;
    SnapMode m_snapMode = SnapMode::Off;
    bool m_snapToZeroCrossings = false;
    std::unique_ptr<ZeroCrossingFinder> m_zeroCrossings;
    bool m_showPeakIndicators = true;
    bool m_showSilentRegions = false;
    QList<SilentRegion> m_silentRegions;
    std::optional<SilenceDetector::Detection> m_silencePreview;
};
