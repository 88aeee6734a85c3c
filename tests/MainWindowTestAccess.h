/*
 * Gives tests the window's widgets, models and state through one object that holds nothing but a
 * reference to the window. Each accessor follows the window's pointers anew when called, so a test
 * sees the current object and not one remembered from earlier. Most hand out the live object, so
 * what a test does to it acts on the window itself.
 */
#pragma once

#include "core/clips/ClipModel.h"
#include "core/project/Document.h"
#include "gui/export/ExportPanel.h"
#include "gui/app/MainWindow.h"
#include "gui/app/ProjectSession.h"
#include "gui/app/RecentFilesMenu.h"
#include "gui/app/StatusJob.h"
#include "gui/app/TransportController.h"
#include "gui/app/ViewMenu.h"

// The tests' view of the window's private state; the only friend MainWindow has.
struct MainWindowTestAccess
{
    // The window must outlive this object, since only a reference is kept.
    explicit MainWindowTestAccess(MainWindow &window)
        : w(window)
    {
    }

    ClipModel &model() { return *w.clipModel; }
    const ClipRegionStore &store() { return w.clipModel->clips(); }
    QUndoStack *undoStack() { return w.clipModel->undoStack(); }
    // Compares ids, as the model keeps its selection by id and not by position. The index must be
    // within the store.
    bool isSelected(int index) { return w.clipModel->selectedClipId() == store().at(index).id; }
    QAction *undoAction() { return w.undoAction; }
    QAction *redoAction() { return w.redoAction; }
    QMenu *recentFilesMenu() { return w.recentFiles->menu(); }
    QLabel *statusLabel() { return w.statusLabel; }
    // The window's member is a job object that holds the bar; tests get the bar itself.
    QProgressBar *openProgress() { return w.openProgress->bar(); }
    QProgressBar *exportProgress() { return w.exportProgress->bar(); }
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
    // From here to the name preview the widgets belong to the export panel, so this struct needs
    // access to that class's members as well as to the window's.
    QLabel *outputDirLabel() { return w.exportPanel->outputDirLabel; }
    QPushButton *browseButton() { return w.exportPanel->browseButton; }
    QComboBox *formatCombo() { return w.exportPanel->formatCombo; }
    QSpinBox *bitrateSpin() { return w.exportPanel->bitrateSpin; }
    QComboBox *namingCombo() { return w.exportPanel->namingCombo; }
    QLineEdit *customPatternEdit() { return w.exportPanel->customPatternEdit; }
    QPushButton *exportButton() { return w.exportPanel->exportButton; }
    QLabel *namePreview() { return w.exportPanel->namePreviewLabel; }
    ExportPanel *exportPanel() { return w.exportPanel; }
    QActionGroup *snapGroup() { return w.viewMenu->snapGroup(); }
    QActionGroup *themeGroup() { return w.viewMenu->themeGroup(); }
    QActionGroup *appearanceGroup() { return w.viewMenu->appearanceGroup(); }
    AudioEngine *audioEngine() { return w.audioEngine; }
    ExportManager *exportManager() { return w.exportPanel->manager(); }
    WaveformWidget *waveform() { return w.waveformWidget; }
    ClipListWidget *clipList() { return w.clipListWidget; }
    // Asked of the window at each call; the path and modified accessors below go through the same
    // call.
    Document *document() { return w.document(); }
    // Const, so that an assignment to them does not compile.
    const QString currentAudioFile() { return w.document()->audioPath(); }
    const QString currentProjectPath() { return w.document()->projectPath(); }
    bool isModified() { return w.document()->isModified(); }
    bool isPlaying() { return w.transport->isPlaying(); }
    QStringList recentFiles() { return w.recentFiles->files(); }
    const QString lastOpenDirectory() { return w.session->lastOpenDirectory(); }

    MainWindow &w;
};
