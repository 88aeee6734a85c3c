#pragma once

#include "core/audio/AudioInfo.h"

#include <QList>
#include <QMainWindow>

#include <memory>

class AudioEngine;
class ClipEditor;
class ClipListActions;
class ClipListWidget;
class ClipModel;
class Document;
class EditController;
class ExportPanel;
class FileOpener;
class HelpMenu;
class Keymap;
class ProjectSession;
class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QSplitter;
class RecentFilesMenu;
class SilenceSettingsOpener;
class PlaybackSpeedMenu;
class StatusJob;
class TransportController;
class ViewMenu;
class WaveformLoadingStatus;
class WaveformWidget;

// The one top-level window: owns the engine, the view, the clip list, the clip model and the
// export runner, and is the switchboard between them.
class MainWindow : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    MainWindow();
    ~MainWindow() override;

    void openPath(const QString &path);
    // After a crash: offers back the newest work a window left unsaved; true when the user
    // takes it.
    bool offerRecovery();
    // Stops a running export without asking, as a termination signal does: its FFmpegs are
    // ended and their unfinished files removed. Returns the files that could not be removed.
    QStringList abandonExport();
    // The open recording and the work on it.
    Document *document() const { return m_document; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private slots:
    void onFileLoaded(const AudioInfo &info);
    void onLoadError(const QString &error);
    void newProject();
    void onPlaybackStateChanged(bool playing);
    void onPositionChanged(qint64 positionMs);
    void onWaveformReady(const QList<float> &data);
    void deleteAllClips();

private:
    void createCommands();
    void createMenus();
    void createFileMenu();
    void createEditMenu();
    void createViewMenu();
    void createHelpMenu();
    void createToolBar();
    void createStatusBar();
    void createCentralArea();
    void connectSignals();

    // A busy bar beside the text until the audio has loaded or failed to.
    void showLoading(const QString &text);
    void showLoadedAudio(const AudioInfo &info);
    void showTitle();
    // The window's size and place and the split between the panes, from one run to the next.
    void saveLayout();
    void restoreLayout();
    void enablePlaybackControls(bool enabled);

    void onVolumeChanged(int value);

    Document *m_document = nullptr;
    ClipModel *clipModel = nullptr;
    std::unique_ptr<ClipEditor> clipEditor;
    ProjectSession *session = nullptr;
    FileOpener *opener = nullptr;
    ClipListActions *clipListActions = nullptr;
    SilenceSettingsOpener *silenceSettings = nullptr;
    QAction *undoAction = nullptr;
    QAction *redoAction = nullptr;
    RecentFilesMenu *recentFiles = nullptr;
    RecentFilesMenu *recentProjects = nullptr;
    QLabel *statusLabel = nullptr;
    // Each long job's own bar: opening a file, exporting, reading a clip list.
    StatusJob *openProgress = nullptr;
    StatusJob *exportProgress = nullptr;
    StatusJob *importProgress = nullptr;
    QPushButton *openButton = nullptr;
    QPushButton *playPauseButton = nullptr;
    QPushButton *stopButton = nullptr;
    QSlider *volumeSlider = nullptr;
    QLabel *timeLabel = nullptr;
    QLabel *shortcutHint = nullptr;
    QPushButton *zoomOutButton = nullptr;
    QPushButton *zoomFitButton = nullptr;
    QPushButton *zoomInButton = nullptr;
    QCheckBox *followCheckBox = nullptr;
    QPushButton *clipsToggleButton = nullptr;
    QSplitter *mainSplitter = nullptr;
    QWidget *clipsPanel = nullptr;
    ExportPanel *exportPanel = nullptr;

    AudioEngine *audioEngine = nullptr;
    WaveformWidget *waveformWidget = nullptr;
    ClipListWidget *clipListWidget = nullptr;
    TransportController *transport = nullptr;
    PlaybackSpeedMenu *speedMenu = nullptr;
    EditController *edits = nullptr;
    Keymap *keymap = nullptr;

    QList<int> savedSplitterSizes;
    // Shown again when a project that was being read does not open.
    QString m_statusBeforeReading;
    // The status text that "Loading waveform..." stands in for until the peaks are final.
    // Apart from the export's bar: an export may start while the waveform still loads.
    WaveformLoadingStatus *waveformLoading = nullptr;
    ViewMenu *viewMenu = nullptr;
    HelpMenu *helpMenu = nullptr;
};
