/*
 * Gives a test typed access to the controls, document and helpers of one main window, so that
 * tests share a single set of object names. Two lookups do the work: one finds a descendant by
 * object name and type, the other by type alone, and both end the run with qFatal when nothing
 * matches, so callers need no null checks. The other accessors build on these two or on the
 * window's document. Nothing is cached: a call searches the widget tree again, and so follows
 * parts that were rebuilt in the meantime.
 */
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QUndoStack>

#include "WindowTestSupport.h"
#include "core/clips/ClipModel.h"
#include "core/project/Document.h"
#include "gui/app/MainWindow.h"
#include "gui/app/ProjectSession.h"
#include "gui/app/RecentFilesMenu.h"
#include "gui/app/TransportController.h"
#include "gui/app/ViewMenu.h"
#include "gui/cliplist/ClipListWidget.h"
#include "gui/export/ExportPanel.h"
#include "gui/playback/AudioEngine.h"
#include "gui/waveform/WaveformWidget.h"

// The window's parts as a test reaches them: by their object names and types, and its
// document. Read-only: what a test changes, it changes as a user or the program would.
struct WindowParts
{
    // Keeps a reference, so the window must outlive this object.
    explicit WindowParts(MainWindow &window)
        : w(window)
    {
    }

    template<typename T> T *named(const char *name) const
    {
        // The search covers the whole tree below the window, not just direct children, so two
        // parts of one type must not share an object name.
        return WindowTestSupport::part<T>(&w, name);
    }
    template<typename T> T *only() const
    {
        // Matches by type alone. Of several descendants of type T this takes the first that
        // findChild reaches, so it suits types that the window holds once.
        T *child = w.findChild<T *>();
        // The message takes the class name from staticMetaObject, so T needs its own Q_OBJECT
        // macro to be named correctly.
        if (!child)
            qFatal("no %s in the window", T::staticMetaObject.className());
        return child;
    }

    Document *document() { return w.document(); }
    ClipModel &model() { return *document()->clips(); }
    const ClipRegionStore &store() { return model().clips(); }
    QUndoStack *undoStack() { return document()->undoStack(); }
    // Compares clip ids, not positions, because the model reports its selection as an id. The
    // index has to exist in the store, since at() runs without a range check here.
    bool isSelected(int index) { return model().selectedClipId() == store().at(index).id; }
    const QString currentAudioFile() { return document()->audioPath(); }
    const QString currentProjectPath() { return document()->projectPath(); }
    bool isModified() { return document()->isModified(); }

    QAction *undoAction() { return named<QAction>("undoAction"); }
    QAction *redoAction() { return named<QAction>("redoAction"); }
    // The object name sits on the RecentFilesMenu helper, not on the QMenu, so the menu is reached
    // through it.
    QMenu *recentFilesMenu() { return named<RecentFilesMenu>("recentFiles")->menu(); }
    QStringList recentFiles() { return named<RecentFilesMenu>("recentFiles")->files(); }
    QLabel *statusLabel() { return named<QLabel>("statusLabel"); }
    QProgressBar *openProgress() { return named<QProgressBar>("openProgress"); }
    QProgressBar *exportProgress() { return named<QProgressBar>("exportProgress"); }
    QPushButton *openButton() { return named<QPushButton>("openButton"); }
    QPushButton *playPauseButton() { return named<QPushButton>("playPauseButton"); }
    QPushButton *stopButton() { return named<QPushButton>("stopButton"); }
    QSlider *volumeSlider() { return named<QSlider>("volumeSlider"); }
    QLabel *timeLabel() { return named<QLabel>("timeLabel"); }
    QPushButton *zoomInButton() { return named<QPushButton>("zoomInButton"); }
    QPushButton *zoomOutButton() { return named<QPushButton>("zoomOutButton"); }
    QPushButton *zoomFitButton() { return named<QPushButton>("zoomFitButton"); }
    QCheckBox *followCheckBox() { return named<QCheckBox>("followCheckBox"); }
    QPushButton *clipsToggleButton() { return named<QPushButton>("clipsToggleButton"); }
    QSplitter *mainSplitter() { return named<QSplitter>("mainSplitter"); }
    QWidget *clipsPanel() { return named<QWidget>("clipsPanel"); }
    QLabel *outputDirLabel() { return named<QLabel>("outputDirLabel"); }
    QPushButton *browseButton() { return named<QPushButton>("browseButton"); }
    QComboBox *formatCombo() { return named<QComboBox>("formatCombo"); }
    QSpinBox *bitrateSpin() { return named<QSpinBox>("bitrateSpin"); }
    QComboBox *namingCombo() { return named<QComboBox>("namingCombo"); }
    QLineEdit *customPatternEdit() { return named<QLineEdit>("customPatternEdit"); }
    QPushButton *exportButton() { return named<QPushButton>("exportButton"); }
    QLabel *namePreview() { return named<QLabel>("namePreview"); }
    // These groups are handed out by the ViewMenu object, so they need no object names of their
    // own.
    QActionGroup *snapGroup() { return only<ViewMenu>()->snapGroup(); }
    QActionGroup *themeGroup() { return only<ViewMenu>()->themeGroup(); }
    QActionGroup *appearanceGroup() { return only<ViewMenu>()->appearanceGroup(); }
    ExportPanel *exportPanel() { return only<ExportPanel>(); }
    ExportManager *exportManager() { return exportPanel()->manager(); }
    AudioEngine *audioEngine() { return only<AudioEngine>(); }
    WaveformWidget *waveform() { return only<WaveformWidget>(); }
    ClipListWidget *clipList() { return only<ClipListWidget>(); }
    bool isPlaying() { return only<TransportController>()->isPlaying(); }
    const QString lastOpenDirectory() { return only<ProjectSession>()->lastOpenDirectory(); }

    MainWindow &w;
};
