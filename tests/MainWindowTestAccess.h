#pragma once

#include "ClipModel.h"
#include "MainWindow.h"
#include "RecentFilesMenu.h"
#include "TransportController.h"

// The tests' view of the window's private state; the only friend MainWindow has.
struct MainWindowTestAccess
{
    explicit MainWindowTestAccess(MainWindow &window)
        : w(window)
    {
    }

    ClipModel &model() { return *w.clipModel; }
    const ClipRegionStore &store() { return w.clipModel->clips(); }
    QUndoStack *undoStack() { return w.clipModel->undoStack(); }
    bool isSelected(int index) { return w.clipModel->selectedClipId() == store().at(index).id; }
    QAction *undoAction() { return w.undoAction; }
    QAction *redoAction() { return w.redoAction; }
    QMenu *recentFilesMenu() { return w.recentFiles->menu(); }
    QLabel *statusLabel() { return w.statusLabel; }
    QProgressBar *progressBar() { return w.progressBar; }
    QPushButton *openButton() { return w.openButton; }
    QPushButton *playPauseButton() { return w.playPauseButton; }
    QPushButton *stopButton() { return w.stopButton; }
    QSlider *volumeSlider() { return w.volumeSlider; }
    QLabel *timeLabel() { return w.timeLabel; }
    QPushButton *zoomInButton() { return w.zoomInButton; }
    QPushButton *zoomOutButton() { return w.zoomOutButton; }
    QPushButton *zoomFitButton() { return w.zoomFitButton; }
    QCheckBox *followCheckBox() { return w.followCheckBox; }
    QPushButton *clipsToggleButton() { return w.clipsToggleButton; }
    QSplitter *mainSplitter() { return w.mainSplitter; }
    QWidget *clipsPanel() { return w.clipsPanel; }
    QLabel *outputDirLabel() { return w.outputDirLabel; }
    QPushButton *browseButton() { return w.browseButton; }
    QComboBox *formatCombo() { return w.formatCombo; }
    QSpinBox *bitrateSpin() { return w.bitrateSpin; }
    QComboBox *namingCombo() { return w.namingCombo; }
    QLineEdit *customPatternEdit() { return w.customPatternEdit; }
    QPushButton *exportButton() { return w.exportButton; }
    QActionGroup *snapGroup() { return w.snapGroup; }
    QActionGroup *themeGroup() { return w.themeGroup; }
    AudioEngine *audioEngine() { return w.audioEngine; }
    ExportManager *exportManager() { return w.exportManager; }
    WaveformWidget *waveform() { return w.waveformWidget; }
    ClipListWidget *clipList() { return w.clipListWidget; }
    QString &outputDirectory() { return w.outputDirectory; }
    QString &currentAudioFile() { return w.currentAudioFile; }
    QString &currentProjectPath() { return w.currentProjectPath; }
    bool &isModified() { return w.isModified; }
    bool isPlaying() { return w.transport->isPlaying(); }
    QStringList recentFiles() { return w.recentFiles->files(); }
    QString &lastOpenDirectory() { return w.lastOpenDirectory; }

    MainWindow &w;
};
