/*
 * Assembles the main window and routes events between its parts. The constructor creates the
 * engine, document, views and controllers, createCommands ties keys to their actions, and
 * connectSignals joins the rest, after which work runs through signals: a file opened by
 * FileOpener or ProjectSession comes back from the audio engine as onFileLoaded or onLoadError,
 * then as onWaveformReady. Clip edits go through EditController, playback through
 * TransportController, and messages from nearly all parts end in the shared status label. Closing
 * and starting a new project first ask the session about unsaved changes.
 */
#include "gui/app/MainWindow.h"

#include "core/audio/ZeroCrossingFinder.h"
#include "core/common/AppSettings.h"
#include "core/common/Preferences.h"
#include "core/export/ExportSettings.h"
#include "core/project/Document.h"
#include "core/project/RecoveredWork.h"
#include "core/project/RecoveryWriter.h"
#include "gui/playback/AudioEngine.h"
#include "core/clips/ClipEditor.h"
#include "gui/app/ClipListActions.h"
#include "gui/cliplist/ClipListWidget.h"
#include "core/clips/ClipModel.h"
#include "gui/app/EditController.h"
#include "core/export/ExportManager.h"
#include "gui/export/ExportPanel.h"
#include "gui/app/FileOpener.h"
#include "gui/app/HelpMenu.h"
#include "gui/app/Keymap.h"
#include "core/common/LogCategories.h"
#include "gui/app/MainToolBar.h"
#include "gui/app/PlaybackSpeedMenu.h"
#include "gui/app/ProjectSession.h"
#include "gui/app/ProjectState.h"
#include "gui/app/RecentFilesMenu.h"
#include "gui/app/ShortcutGuard.h"
#include "gui/app/ShortcutsDialog.h"
#include "gui/app/SilenceSettingsOpener.h"
#include "gui/app/StatusJob.h"
#include "core/clips/TimeFormat.h"
#include "gui/app/TransportController.h"
#include "gui/app/ViewMenu.h"
#include "gui/app/WaveformLoadingStatus.h"
#include "gui/waveform/WaveformWidget.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QStatusBar>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// The platform's keys for a standard action, or the usual ones where it has none.
QList<QKeySequence> withFallback(QKeySequence::StandardKey key, const QKeySequence &fallback)
{
    // The platform's own keys stay first in the list. For Redo with Ctrl+Y as fallback, a platform
    // that already binds Ctrl+Y gets no second copy, while one that binds only Ctrl+Shift+Z ends
    // up with both.
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (!keys.contains(fallback))
        keys.append(fallback);
    return keys;
}

} // namespace

// The order of creation follows the dependencies. The toolbar's speed menu needs the engine, the
// export panel in the central area needs the status label, and the transport and edit controllers
// need the waveform widget. createCommands needs the controllers, the session, the opener and the
// panels; createMenus takes its actions from the keymap; connectSignals uses the menus. Moving a
// step up would pass on a pointer not yet set.
MainWindow::MainWindow()
    : QMainWindow(nullptr)
{
    audioEngine = new AudioEngine(this);
    m_document = new Document(ExportSettings::remembered(), this);
    // Borrowed from the document, which owns the clips; the undo stack used for Undo and Redo is
    // reached through it.
    clipModel = m_document->clips();
    // Held by a smart pointer and not as a child of the window, so it goes with the members,
    // before the base class deletes the child objects that were given its raw pointer.
    clipEditor = std::make_unique<ClipEditor>(clipModel);
    clipListActions = new ClipListActions(m_document, clipEditor.get(), this);
    createToolBar();
    createStatusBar();
    createCentralArea();
    transport = new TransportController(audioEngine, waveformWidget, this);
    edits = new EditController(m_document, clipEditor.get(), audioEngine, waveformWidget, this);
    session = new ProjectSession(ProjectState(m_document, audioEngine, waveformWidget), m_document,
                                 audioEngine, this);
    opener = new FileOpener(session, this);
    silenceSettings =
        new SilenceSettingsOpener(m_document, waveformWidget, clipEditor.get(), edits, statusBar(),
                                  this);
    createCommands();
    createMenus();
    connectSignals();
    // A filter on the application sees events before the widget they are meant for, whichever
    // widget has the focus. Whether audio is loaded is asked through a function, because the
    // answer changes while the filter lives.
    qApp->installEventFilter(
        new ShortcutGuard(this, keymap, [this] { return transport->isAudioLoaded(); }));
    setAcceptDrops(true);

    // The same four controls that enablePlaybackControls switches; they stay off until
    // showLoadedAudio turns them on.
    playPauseButton->setEnabled(false);
    stopButton->setEnabled(false);
    volumeSlider->setEnabled(false);
    waveformWidget->setEnabled(false);

    showTitle();
    // A problem with the settings replaces the greeting in the status label, so this has to come
    // after createStatusBar.
    const QString settingsProblem = AppSettings::problem();
    if (!settingsProblem.isEmpty())
        statusLabel->setText(tr("Settings not used: %1. Changes are kept until Tarnwick closes.")
                                 .arg(settingsProblem));
    // The size for a first start. restoreLayout comes after it so that a stored geometry wins;
    // without one, restoreGeometry changes nothing and this size stays.
    resize(1200, 700);
    restoreLayout();
}

MainWindow::~MainWindow()
{
    // The base class closes the window and takes the focus from a name field after the clip
    // editor is gone: what the list and the view say then must reach no one.
    clipListWidget->disconnect();
    waveformWidget->disconnect();
    // Before the document: its history, emptied as it goes, would look like work saved and
    // take the recovery file with it. Ending without a close keeps the file.
    audioEngine->disconnect(this);
    // Deleted by hand because Qt deletes children in the order they were added: the document was
    // created before the session and would otherwise go first.
    delete session;
    session = nullptr;
}

// The one table of the commands that have keys. The menus, the hint line, the tool tips and
// Help > Keyboard Shortcuts take their keys from it.
void MainWindow::createCommands()
{
    using C = Keymap::Command;
    // Passed as the last argument for commands that make sense only with audio loaded.
    constexpr auto audio = Keymap::Needs::Audio;
    // Has to be filled before createMenus runs, since the menus fetch their actions from it by
    // command.
    keymap = new Keymap(this);
    Keymap &k = *keymap;
    k.add(C::NewProject, tr("&New Project"), {QKeySequence::New}, this, &MainWindow::newProject);
    k.add(C::OpenProject, tr("Open &Project..."), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)},
          opener, &FileOpener::openProjectByDialog);
    k.add(C::SaveProject, tr("&Save Project"), {QKeySequence::Save}, session,
          &ProjectSession::save);
    k.add(C::SaveProjectAs, tr("Save Project &As..."),
          withFallback(QKeySequence::SaveAs, {Qt::CTRL | Qt::SHIFT | Qt::Key_S}), session,
          &ProjectSession::saveAs);
    k.add(C::OpenAudio, tr("&Open Audio File..."), {QKeySequence::Open}, opener,
          &FileOpener::openAudioByDialog);
    // Key codes of the digits are consecutive, so i from 0 to 8 gives Ctrl+Alt+1 up to Ctrl+Alt+9,
    // in the order of the menu's entries.
    QList<QKeySequence> recentKeys;
    for (int i = 0; i < 9; ++i)
        recentKeys.append(QKeySequence(Qt::CTRL | Qt::ALT | (Qt::Key_1 + i)));
    // Registers keys without an action of their own; createFileMenu hands them to the recent files
    // menu, whose entries change.
    k.addKeys(C::OpenRecentFile, tr("Open Recent File 1-9"), recentKeys);
    k.add(C::ExportClips, tr("&Export Clips..."), {QKeySequence(Qt::CTRL | Qt::Key_E)}, exportPanel,
          &ExportPanel::exportClips);
    // Goes through close and not through quitting the application, so that closeEvent can ask
    // about unsaved work and a running export.
    k.add(C::Quit, tr("E&xit"), {QKeySequence::Quit}, this, &QWidget::close);

    // The undo stack makes these actions itself and keeps their text and enabled state in step
    // with the history, so they are adopted instead of added. The plain name is passed separately
    // because the action's text changes with the step to be undone.
    k.adopt(C::Undo, clipModel->undoStack()->createUndoAction(this, tr("&Undo")), tr("Undo"),
            {QKeySequence::Undo});
    k.adopt(C::Redo, clipModel->undoStack()->createRedoAction(this, tr("&Redo")), tr("Redo"),
            withFallback(QKeySequence::Redo, {Qt::CTRL | Qt::Key_Y}));
    k.add(C::MarkIn, tr("Mark &In Point"), {Qt::Key_I}, edits, &EditController::markIn);
    k.add(C::MarkOut, tr("Mark &Out Point"), {Qt::Key_O}, edits, &EditController::markOut);
    k.add(C::CreateClipFromMarks, tr("Create Clip from Mar&ks"), {Qt::Key_X}, edits,
          &EditController::createClipFromMarks);
    k.add(C::SplitAtPlayhead, tr("Split Clip at Playhead (&Blade)"), {Qt::Key_B}, edits,
          &EditController::splitAtPlayhead);
    k.add(C::DetectSilence, tr("Auto-&Detect Clips (Silence)"), {Qt::SHIFT | Qt::Key_S}, edits,
          &EditController::detectSilence);
    k.add(C::RenameClip, tr("Rename Selected Clip"), {Qt::Key_F2}, this, [this] {
        // Emits toggled only if the panel was hidden, and the handler in connectSignals then shows
        // it. With the panel already open this does nothing.
        clipsToggleButton->setChecked(true);
        // Queued: a panel shown just now gets its size from the next layout pass.
        QMetaObject::invokeMethod(clipListWidget, &ClipListWidget::focusSelectedName,
                                  Qt::QueuedConnection);
    });
    k.add(C::DeleteClip, tr("Delete Selected Clip"), {Qt::Key_Delete, Qt::Key_Backspace}, edits,
          &EditController::deleteSelectedClip, audio);
    k.add(C::SelectAllClips, tr("Select All Clips"), {QKeySequence::SelectAll}, clipModel,
          &ClipModel::selectAllClips);
    k.add(
        C::ClearSelection, tr("Clear Selection and Marks"), {Qt::Key_Escape}, this,
        [this] {
            // One press while playing does both: it stops playback, then clears the selection and
            // marks.
            if (transport->isPlaying())
                transport->stop();
            edits->clearSelectionAndMarks();
        },
        audio);

    k.add(C::PlayPause, tr("Play/Pause"), {Qt::Key_Space}, transport,
          &TransportController::togglePlayPause);
    k.add(C::Pause, tr("Pause"), {Qt::Key_K}, transport, &TransportController::pause, audio);
    k.add(C::SlowerPlayback, tr("Slower Playback"), {Qt::Key_BracketLeft}, speedMenu,
          [this] { speedMenu->step(-1); });
    k.add(C::FasterPlayback, tr("Faster Playback"), {Qt::Key_BracketRight}, speedMenu,
          [this] { speedMenu->step(1); });
    // The step is chosen at each key press, not when the command is set up: 5000 ms while playing,
    // 1000 ms at rest. The commands below copy the lambda, since this local one ends with the
    // method.
    const auto skip = [this](bool forward) {
        const qint64 step = transport->isPlaying() ? 5000 : 1000;
        forward ? transport->seekForward(step) : transport->seekBackward(step);
    };
    k.add(
        C::SkipBack, tr("Back 1 s (5 s while playing)"), {Qt::Key_J}, this, [skip] { skip(false); },
        audio);
    k.add(
        C::SkipForward, tr("Forward 1 s (5 s while playing)"), {Qt::Key_L}, this,
        [skip] { skip(true); }, audio);
    // The sign of the step carries the direction, and the transport gets a positive distance: -100
    // becomes seekBackward(100), and 100 becomes seekForward(100). Unlike skip, the distance does
    // not depend on whether audio is playing.
    const auto seek = [this](C command, const QString &text, const QList<QKeySequence> &keys,
                             qint64 stepMs) {
        keymap->add(
            command, text, keys, transport,
            [this, stepMs] {
                stepMs < 0 ? transport->seekBackward(-stepMs) : transport->seekForward(stepMs);
            },
            Keymap::Needs::Audio);
    };
    seek(C::SeekBack, tr("Back 1 s"), {Qt::Key_Left}, -1000);
    seek(C::SeekForward, tr("Forward 1 s"), {Qt::Key_Right}, 1000);
    seek(C::SeekBackFine, tr("Back 100 ms"), {Qt::CTRL | Qt::Key_Left}, -100);
    seek(C::SeekForwardFine, tr("Forward 100 ms"), {Qt::CTRL | Qt::Key_Right}, 100);
    seek(C::SeekBackFar, tr("Back 5 s"),
         {Qt::SHIFT | Qt::Key_Left, Qt::CTRL | Qt::SHIFT | Qt::Key_Left}, -5000);
    seek(C::SeekForwardFar, tr("Forward 5 s"),
         {Qt::SHIFT | Qt::Key_Right, Qt::CTRL | Qt::SHIFT | Qt::Key_Right}, 5000);
    k.add(C::JumpToStart, tr("Jump to Start"), {Qt::Key_Home}, transport,
          &TransportController::jumpToStart, audio);
    k.add(C::JumpToEnd, tr("Jump to End"), {Qt::Key_End}, transport,
          &TransportController::jumpToEnd, audio);
    k.add(C::PreviousClip, tr("Previous Clip"), {Qt::Key_Up}, edits,
          &EditController::jumpToPreviousClip, audio);
    k.add(C::NextClip, tr("Next Clip"), {Qt::Key_Down}, edits, &EditController::jumpToNextClip,
          audio);

    k.add(C::ZoomIn, tr("Zoom &In"), {QKeySequence::ZoomIn}, transport,
          &TransportController::zoomIn);
    k.add(C::ZoomOut, tr("Zoom &Out"), {QKeySequence::ZoomOut}, transport,
          &TransportController::zoomOut);
    k.add(C::ZoomFit, tr("&Fit to Window"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, transport,
          &TransportController::zoomFit);
    k.add(C::CenterOnPlayhead, tr("&Center on Playhead"), {Qt::Key_C}, transport,
          &TransportController::centerOnPlayhead);
    k.add(C::PrecisionZoom, tr("Precision Zoom"), {Qt::Key_Z}, transport,
          &TransportController::togglePrecisionZoom, audio);
    // Added without a receiver, like the manual below: here the keymap only records name and key.
    // ViewMenu is given the whole keymap, and HelpMenu is given the manual's action.
    k.add(C::ShowMiniMap, tr("Show &Mini-Map"), {Qt::Key_M});
    k.add(C::ToggleSnap, tr("Snap to Grid On/Off"), {Qt::Key_G}, transport,
          &TransportController::toggleSnap, audio);
    k.add(C::Manual, tr("&Manual"), {QKeySequence::HelpContents});
    // Not Tab, which moves the focus as everywhere else.
    k.add(C::ToggleClipsPanel, tr("Show/Hide Clips Panel"), {Qt::Key_F6}, clipsToggleButton,
          &QAbstractButton::toggle);

    // The hint and the tool tips come last because they read back keys that must have been added
    // above.
    shortcutHint->setText(k.hintText({{C::PlayPause, tr("Play")},
                                      {C::MarkIn, tr("Mark")},
                                      {C::MarkOut, tr("Mark")},
                                      {C::CreateClipFromMarks, tr("Create")},
                                      {C::PreviousClip, tr("Nav Clips")},
                                      {C::NextClip, tr("Nav Clips")},
                                      {C::JumpToStart, tr("Jump")},
                                      {C::JumpToEnd, tr("Jump")},
                                      {C::PrecisionZoom, tr("Zoom")}}));
    // Replaces the tool tip with the fixed key text from MainToolBar, so that a key changed in the
    // table above shows up here too.
    openButton->setToolTip(tr("Open audio file (%1)").arg(k.keyText(C::OpenAudio)));
    playPauseButton->setToolTip(tr("Play/Pause (%1)").arg(k.keyText(C::PlayPause)));
    clipsToggleButton->setToolTip(
        tr("Show/Hide Clips Panel (%1)").arg(k.keyText(C::ToggleClipsPanel)));
}

// Needs the filled keymap. The order of the calls is the order of the menus in the bar.
void MainWindow::createMenus()
{
    createFileMenu();
    createEditMenu();
    createViewMenu();
    createHelpMenu();
}

void MainWindow::createFileMenu()
{
    using C = Keymap::Command;
    QMenu *fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->addActions({keymap->action(C::NewProject), keymap->action(C::OpenProject),
                          keymap->action(C::SaveProject), keymap->action(C::SaveProjectAs)});
    // Kept in a member, as is the list of audio files below, because loaded files are added to it
    // later and entries that are gone are removed.
    recentProjects = new RecentFilesMenu(fileMenu->addMenu(tr("Open Recent Pro&ject")),
                                         Preferences::RecentList::Projects, this);
    fileMenu->addSeparator();
    fileMenu->addAction(keymap->action(C::OpenAudio));
    recentFiles = new RecentFilesMenu(fileMenu->addMenu(tr("Open &Recent")),
                                      Preferences::RecentList::AudioFiles, this);
    // Only the audio list gets keys; recent projects are reached through the menu alone.
    recentFiles->setEntryKeys(keymap->keys(C::OpenRecentFile));
    fileMenu->addSeparator();
    fileMenu->addAction(keymap->action(C::ExportClips));
    // Entries without a key are made directly in the menu and have no command in the keymap, so
    // whatever is built from the keymap does not know them.
    fileMenu->addAction(tr("Export Selected Clips..."), exportPanel, &ExportPanel::exportSelected);
    fileMenu->addAction(tr("Export Options..."), exportPanel, &ExportPanel::editOptions);
    fileMenu->addAction(tr("&Import Clips..."), clipListActions, &ClipListActions::importClips);
    fileMenu->addAction(tr("Export C&lip List..."), clipListActions,
                        &ClipListActions::exportClipList);
    fileMenu->addSeparator();
    fileMenu->addAction(keymap->action(C::Quit));
}

void MainWindow::createEditMenu()
{
    using C = Keymap::Command;
    QMenu *editMenu = menuBar()->addMenu(tr("&Edit"));
    // Kept in members because connectSignals needs the same action objects to report what was
    // undone or redone.
    undoAction = keymap->action(C::Undo);
    undoAction->setObjectName(QStringLiteral("undoAction"));
    redoAction = keymap->action(C::Redo);
    redoAction->setObjectName(QStringLiteral("redoAction"));
    editMenu->addActions({undoAction, redoAction});
    editMenu->addSeparator();
    editMenu->addAction(keymap->action(C::SelectAllClips));
    editMenu->addSeparator();
    editMenu->addActions({keymap->action(C::MarkIn), keymap->action(C::MarkOut),
                          keymap->action(C::CreateClipFromMarks)});
    editMenu->addSeparator();
    editMenu->addAction(keymap->action(C::SplitAtPlayhead));
    editMenu->addSeparator();
    editMenu->addAction(keymap->action(C::DetectSilence));
    editMenu->addAction(tr("Silence Detection Settings..."), silenceSettings,
                        &SilenceSettingsOpener::openSettings);
    editMenu->addSeparator();
    // Leads to the same question as the clip list's own request to delete everything.
    editMenu->addAction(tr("&Clear All Clips"), this, &MainWindow::deleteAllClips);
}

void MainWindow::createViewMenu()
{
    viewMenu = new ViewMenu(menuBar()->addMenu(tr("&View")), *keymap, waveformWidget);
    viewMenu->addClipListOption(clipListWidget);
}

void MainWindow::createHelpMenu()
{
    QMenu *menu = menuBar()->addMenu(tr("&Help"));
    helpMenu = new HelpMenu(menu, keymap->action(Keymap::Command::Manual), this);
    menu->addAction(tr("&Keyboard Shortcuts"), this, [this] {
        // A new dialog is built each time, and the attribute below frees it when it closes. It is
        // opened with show, so the window stays usable beside it.
        auto *dialog = new ShortcutsDialog(*keymap, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
    });
    // Called after the shortcuts entry has been added, so that About comes below it.
    helpMenu->addAbout();
}

void MainWindow::createToolBar()
{
    auto *toolBar = new MainToolBar(this);
    addToolBar(toolBar);
    // The controls belong to the toolbar; the window keeps copies of the pointers so that its
    // other methods need not know the toolbar.
    openButton = toolBar->openButton();
    playPauseButton = toolBar->playPauseButton();
    stopButton = toolBar->stopButton();
    volumeSlider = toolBar->volumeSlider();
    timeLabel = toolBar->timeLabel();
    zoomOutButton = toolBar->zoomOutButton();
    zoomFitButton = toolBar->zoomFitButton();
    zoomInButton = toolBar->zoomInButton();
    followCheckBox = toolBar->followCheckBox();
    clipsToggleButton = toolBar->clipsToggleButton();
    // The reason the engine is created before the toolbar: the speed menu works on it directly.
    speedMenu = new PlaybackSpeedMenu(audioEngine, toolBar->speedButton(), this);
}

void MainWindow::createStatusBar()
{
    // Shared by nearly every part that reports something. There is no queue: each setText replaces
    // the message before it.
    statusLabel = new QLabel(tr("Ready - Open an audio file to begin"), this);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    // However long a message, it must not widen the window.
    statusLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The stretch of 1 gives the label the room the progress displays leave free.
    statusBar()->addWidget(statusLabel, 1);
    // One display per kind of job, so that opening, exporting and reading clips can be shown and
    // hidden independently.
    openProgress = new StatusJob(statusBar(), QStringLiteral("openProgress"), tr("Opening"));
    waveformLoading = new WaveformLoadingStatus(statusBar(), statusLabel);
    exportProgress = new StatusJob(statusBar(), QStringLiteral("exportProgress"), tr("Export"));
    importProgress =
        new StatusJob(statusBar(), QStringLiteral("importProgress"), tr("Reading clips"));
}

void MainWindow::createCentralArea()
{
    auto *central = new QWidget(this);
    auto *centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(8, 8, 8, 8);
    centralLayout->setSpacing(8);
    mainSplitter = new QSplitter(Qt::Horizontal, central);
    mainSplitter->setObjectName(QStringLiteral("mainSplitter"));
    centralLayout->addWidget(mainSplitter);

    auto *leftPane = new QWidget(mainSplitter);
    auto *leftLayout = new QVBoxLayout(leftPane);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    waveformWidget = new WaveformWidget(leftPane);
    // The model and the document already exist at this point; the widget has no audio yet and is
    // disabled until some is loaded.
    waveformWidget->setClipModel(clipModel);
    waveformWidget->setDocument(m_document);
    leftLayout->addWidget(waveformWidget);
    // Its text comes from the keymap.
    shortcutHint = new QLabel(leftPane);
    shortcutHint->setObjectName(QStringLiteral("shortcutHint"));
    shortcutHint->setAlignment(Qt::AlignCenter);
    leftLayout->addWidget(shortcutHint);

    clipsPanel = new QWidget(mainSplitter);
    clipsPanel->setObjectName(QStringLiteral("clipsPanel"));
    auto *rightLayout = new QVBoxLayout(clipsPanel);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(8);
    clipListWidget = new ClipListWidget(clipsPanel);
    clipListWidget->setObjectName(QStringLiteral("clipList"));
    // With stretch 1 here and 0 for the export panel below, extra height goes to the list.
    rightLayout->addWidget(clipListWidget, 1);
    clipListWidget->setModel(clipModel);
    // Writes to the status label itself, which is why createStatusBar must run before this method.
    exportPanel = new ExportPanel(m_document, statusLabel, clipsPanel);
    rightLayout->addWidget(exportPanel, 0);

    // Both panes already have the splitter as parent. Adding them in this order puts the waveform
    // on the left and the clips on the right.
    mainSplitter->addWidget(leftPane);
    mainSplitter->addWidget(clipsPanel);
    // Weights more than widths: the splitter spreads the space it really has in the ratio 700 to
    // 300. A stored state replaces this in restoreLayout.
    mainSplitter->setSizes({700, 300});
    setCentralWidget(central);
}

// Comes after everything else is built, since it uses objects from all the create methods. Many
// connections go straight from one part to another; only what touches several parts or the window
// itself passes through a slot here.
void MainWindow::connectSignals()
{
    connect(openButton, &QPushButton::clicked, opener, &FileOpener::openAudioByDialog);
    connect(playPauseButton, &QPushButton::clicked, transport,
            &TransportController::togglePlayPause);
    connect(stopButton, &QPushButton::clicked, transport, &TransportController::stop);
    connect(zoomOutButton, &QPushButton::clicked, transport, &TransportController::zoomOut);
    connect(zoomFitButton, &QPushButton::clicked, transport, &TransportController::zoomFit);
    connect(zoomInButton, &QPushButton::clicked, transport, &TransportController::zoomIn);
    // The slider reports only changes, so the 100 set in the toolbar never passes through this
    // slot.
    connect(volumeSlider, &QSlider::valueChanged, this, &MainWindow::onVolumeChanged);
    connect(followCheckBox, &QCheckBox::toggled, waveformWidget,
            &WaveformWidget::setFollowPlayhead);

    connect(audioEngine, &AudioEngine::fileLoaded, this, &MainWindow::onFileLoaded);
    connect(audioEngine, &AudioEngine::loadError, this, &MainWindow::onLoadError);
    connect(audioEngine, &AudioEngine::waveformReady, this, &MainWindow::onWaveformReady);
    connect(audioEngine, &AudioEngine::waveformProgress, waveformLoading,
            &WaveformLoadingStatus::showProgress);
    connect(audioEngine, &AudioEngine::playbackStateChanged, this,
            &MainWindow::onPlaybackStateChanged);
    connect(audioEngine, &AudioEngine::positionChanged, this, &MainWindow::onPositionChanged);
    connect(audioEngine, &AudioEngine::playbackStateChanged, waveformWidget,
            &WaveformWidget::setPlaybackActive);
    connect(audioEngine, &AudioEngine::silentPlaybackStarted, statusLabel, &QLabel::setText);
    connect(speedMenu, &PlaybackSpeedMenu::statusMessage, statusLabel, &QLabel::setText);

    connect(clipListActions, &ClipListActions::statusMessage, statusLabel, &QLabel::setText);
    // No percentage comes with this signal, so the display can only show that work is going on.
    connect(clipListActions, &ClipListActions::readingChanged, this, [this](bool reading) {
        if (reading)
            importProgress->showBusy();
        else
            importProgress->hide();
    });
    connect(exportPanel, &ExportPanel::progressChanged, exportProgress, &StatusJob::showProgress);
    connect(exportPanel, &ExportPanel::progressEnded, exportProgress, &StatusJob::hide);
    connect(edits, &EditController::statusMessage, statusLabel, &QLabel::setText);
    connect(edits, &EditController::silenceDetected, silenceSettings,
            &SilenceSettingsOpener::showLink);
    connect(transport, &TransportController::statusMessage, statusLabel, &QLabel::setText);
    // A chosen entry goes to the opener; if the opener reports the file gone, the connection to
    // remove further down takes it off the same list.
    connect(recentFiles, &RecentFilesMenu::fileChosen, opener, &FileOpener::openRecentAudio);
    connect(recentFiles, &RecentFilesMenu::cleared, this,
            [this] { statusLabel->setText(tr("Recent files cleared")); });
    connect(recentProjects, &RecentFilesMenu::fileChosen, opener, &FileOpener::openRecentProject);
    connect(recentProjects, &RecentFilesMenu::cleared, this,
            [this] { statusLabel->setText(tr("Recent files cleared")); });
    connect(opener, &FileOpener::recentAudioGone, recentFiles, &RecentFilesMenu::remove);
    connect(opener, &FileOpener::recentProjectGone, recentProjects, &RecentFilesMenu::remove);
    connect(opener, &FileOpener::loading, this, &MainWindow::showLoading);

    connect(session, &ProjectSession::statusMessage, statusLabel, &QLabel::setText);
    connect(session, &ProjectSession::titleChanged, this, &MainWindow::showTitle);
    connect(session, &ProjectSession::projectLoading, this, &MainWindow::showLoading);
    // Turns the busy display started by showLoading into a percentage once the reading reports
    // one.
    connect(session, &ProjectSession::projectReadProgress, this,
            [this](int percent) { openProgress->showProgress(percent, 100); });
    connect(session, &ProjectSession::projectReading, this, [this](const QString &text) {
        // Must be read before showLoading overwrites the label. If the project cannot be opened,
        // the failure handler puts this text back.
        m_statusBeforeReading = statusLabel->text();
        showLoading(text);
    });
    // Nothing was opened: the window looks as it did before.
    connect(session, &ProjectSession::projectLoadingFailed, this, [this] {
        openProgress->hide();
        statusLabel->setText(m_statusBeforeReading);
    });
    connect(session, &ProjectSession::projectFileInUse, recentProjects, &RecentFilesMenu::add);
    connect(session, &ProjectSession::audioOpening, waveformLoading, &WaveformLoadingStatus::drop);

    connect(waveformWidget, &WaveformWidget::regionCreated, edits, &EditController::createClip);
    connect(waveformWidget, &WaveformWidget::regionSelected, edits, &EditController::selectClip);
    connect(waveformWidget, &WaveformWidget::positionClicked, transport,
            &TransportController::seekTo);
    connect(waveformWidget, &WaveformWidget::regionSplit, edits, &EditController::splitClip);
    connect(waveformWidget, &WaveformWidget::regionDragFinished, edits,
            &EditController::finishDrag);

    connect(clipListWidget, &ClipListWidget::clipSelected, edits, &EditController::selectClip);
    connect(clipListWidget, &ClipListWidget::clipsSelected, clipModel,
            &ClipModel::setSelectedClips);
    connect(clipListWidget, &ClipListWidget::clipNameChanged, edits, &EditController::renameClip);
    connect(clipListWidget, &ClipListWidget::clipNameEditFinished, edits,
            &EditController::finishRename);
    connect(clipListWidget, &ClipListWidget::clipDeleteRequested, edits,
            &EditController::deleteClip);
    connect(clipListWidget, &ClipListWidget::clipPlayRequested, edits,
            &EditController::previewClip);
    connect(clipListWidget, &ClipListWidget::deleteAllRequested, this, &MainWindow::deleteAllClips);

    connect(viewMenu, &ViewMenu::statusMessage, statusLabel, &QLabel::setText);
    // The waveform widget is the context object, so the connection ends when the widget is
    // deleted.
    connect(m_document, &Document::audioPathChanged, waveformWidget,
            [this](const QString &path) { waveformWidget->zeroCrossings().setAudioPath(path); });

    // Connected after the stack's own slots, so the step has been taken when these run.
    connect(undoAction, &QAction::triggered, edits, &EditController::reportUndone);
    connect(redoAction, &QAction::triggered, edits, &EditController::reportRedone);

    // Carries out every change of the panel: the click, the key and the rename command all just
    // change the button's checked state.
    connect(clipsToggleButton, &QPushButton::toggled, this, [this](bool checked) {
        if (checked) {
            clipsPanel->show();
            // Set after the panel is shown, because a hidden pane takes no room in the splitter.
            // With nothing saved yet, the starting ratio is used.
            mainSplitter->setSizes(savedSplitterSizes.isEmpty() ? QList<int>{700, 300}
                                                                : savedSplitterSizes);
        } else {
            // Taken before hiding, since the splitter counts a hidden pane as 0. A split of 900
            // and 280 is thus remembered as it was and comes back when the panel is shown again.
            savedSplitterSizes = mainSplitter->sizes();
            clipsPanel->hide();
        }
        clipsToggleButton->setText(tr("Clips"));
    });
}

// ---- opening files ----

// A file handed over from outside, as a desktop entry passes it.
void MainWindow::openPath(const QString &path)
{
    opener->openPath(path);
}

// Starts the busy display for a plain open and for a project. It is ended by showLoadedAudio,
// onLoadError or the handler for a failed project.
void MainWindow::showLoading(const QString &text)
{
    statusLabel->setText(text);
    openProgress->showBusy();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Qt sends the drop only if the drag was accepted here, so other files are refused while still
    // being dragged.
    if (FileOpener::isAudioDrag(event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    // Accepted only if the opener took something from the data.
    if (opener->openDropped(event->mimeData()))
        event->acceptProposedAction();
}

// The engine reports here for a file opened on its own and for the audio of a project; the session
// knows which of the two it is.
void MainWindow::onFileLoaded(const AudioInfo &info)
{
    // For a project, the audio is entered first and the project's content applied on top, so that
    // the document and the view already know the length. The return skips the message about a
    // loaded file.
    if (session->hasPendingProject()) {
        showLoadedAudio(info);
        session->applyPendingProject();
        return;
    }
    qCDebug(lcApp) << "MainWindow::onFileLoaded called, duration:" << info.durationMs;
    showLoadedAudio(info);
    statusLabel->setText(tr("Loaded: %1 | Duration: %2 | %3 Hz | %4 channels")
                             .arg(info.fileName, formatTime(info.durationMs))
                             .arg(info.sampleRate)
                             .arg(info.channelCount));
    // The file can be playable before its waveform is complete; the display appears only if there
    // is still something to wait for.
    if (audioEngine->isWaveformPending())
        waveformLoading->show();
}

// Shared by a plain open and a project open once the audio has loaded.
void MainWindow::showLoadedAudio(const AudioInfo &info)
{
    // Only now: a path that never loads would come back from the list to fail again.
    recentFiles->add(info.filePath);
    openProgress->hide();
    enablePlaybackControls(true);
    // Before showTitle, which reads its state from the document and the session.
    m_document->setAudioInfo(info);
    showTitle();
    waveformWidget->setDuration(info.durationMs);
    // Shows the start as position until the engine reports one.
    timeLabel->setText(QStringLiteral("00:00.000 / %1").arg(formatTime(info.durationMs)));
    qCDebug(lcApp) << "Waveform widget duration set, forcing update";
    waveformWidget->update();
}

void MainWindow::onLoadError(const QString &error)
{
    // Everything is put in order before the message box, because the box runs its own event loop
    // and the window stays visible behind it.
    waveformLoading->drop();
    openProgress->hide();
    // Otherwise the next file opened on its own would find a pending project in onFileLoaded and
    // have that project applied to it.
    session->abandonPendingProject();
    statusLabel->setText(tr("Error loading file"));
    QMessageBox::critical(this, tr("Error"), error, QMessageBox::Ok);
}

void MainWindow::onWaveformReady(const QList<float> &data)
{
    qCDebug(lcApp) << "MainWindow::onWaveformReady called with" << data.size() << "samples";
    // The signal carries only one set of levels; the finer, per-channel and RMS data are fetched
    // from the engine in the same step, so the document receives them together.
    m_document->setLevels(data, audioEngine->detailLevels(), audioEngine->channelLevels(),
                          audioEngine->rmsTracks());
    // Asked of the engine instead of assumed finished, as data can arrive while more is still to
    // come.
    waveformWidget->setWaveformPending(audioEngine->isWaveformPending());
}

// Sets title and flag together, because Qt shows the modified state at the [*] mark in the title.
void MainWindow::showTitle()
{
    setWindowTitle(session->windowTitle());
    setWindowModified(m_document->isModified());
}

// Includes the waveform, which would otherwise take clicks and drags with no audio behind it.
void MainWindow::enablePlaybackControls(bool enabled)
{
    playPauseButton->setEnabled(enabled);
    stopButton->setEnabled(enabled);
    volumeSlider->setEnabled(enabled);
    waveformWidget->setEnabled(enabled);
}

// ---- transport ----

void MainWindow::onPlaybackStateChanged(bool playing)
{
    // Follows the engine's report and not the click, so the text is right whichever key or button
    // started or stopped playback.
    playPauseButton->setText(playing ? tr(" Pause") : tr("  Play"));
}

void MainWindow::onPositionChanged(qint64 positionMs)
{
    waveformWidget->setPlayheadPosition(positionMs);
    // A position reported at rest, for example after a seek, moves the playhead and the clock but
    // leaves the clip list alone.
    if (transport->isPlaying())
        clipListWidget->showPosition(positionMs);
    timeLabel->setText(QStringLiteral("%1 / %2").arg(
        formatTime(positionMs), formatTime(audioEngine->audioInfo().durationMs)));
}

void MainWindow::onVolumeChanged(int value)
{
    // Turns the percentage into the range from 0 to 1, so 25 becomes 0.25; the clamp holds that
    // range even if the slider's limits are changed.
    const float volume = std::clamp(static_cast<float>(value) / 100.0f, 0.0f, 1.0f);
    qCDebug(lcApp) << "Setting volume to:" << volume;
    audioEngine->setVolume(volume);
}

void MainWindow::deleteAllClips()
{
    // With no clips there is nothing to ask about.
    if (clipModel->isEmpty())
        return;
    const auto answer = QMessageBox::question(
        this, tr("Clear All Clips"),
        tr("Are you sure you want to delete all %1 clips?").arg(clipModel->size()),
        QMessageBox::Yes | QMessageBox::No);
    // Any other answer leaves the clips as they are.
    if (answer == QMessageBox::Yes)
        edits->clearAllClips();
}

// ---- projects ----

void MainWindow::newProject()
{
    // False means the user does not want to go on, and nothing has been reset at this point.
    if (!session->maybeSaveChanges(tr("You have unsaved changes. Do you want to save before "
                                      "creating a new project?")))
        return;
    // The session resets the project first; the view is emptied and the controls are switched off
    // after it, until audio is loaded again.
    session->startNew();
    waveformWidget->clearWaveform();
    enablePlaybackControls(false);
    statusLabel->setText(tr("New project created"));
}

// Cancels a running export without asking and returns the files it leaves behind. An empty list
// also means that no export was running.
QStringList MainWindow::abandonExport()
{
    if (!exportPanel->isExporting())
        return {};
    exportPanel->cancelExport();
    // Read after the cancel, so the list describes the export as it ended.
    return exportPanel->manager()->leftoverFiles();
}

// Two questions can stop the close, and both come before the export is cancelled or the layout
// stored. A refusal ignores the event and the window stays open.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!session->maybeSaveChanges(
            tr("You have unsaved changes. Do you want to save before closing?"))) {
        event->ignore();
        return;
    }
    // Asked second, so a user who backs out at the question about saving is not asked about the
    // export.
    if (exportPanel->isExporting()) {
        const auto answer = QMessageBox::question(
            this, tr("Export in Progress"),
            tr("An export is currently in progress. Are you sure you want to quit?"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            event->ignore();
            return;
        }
        exportPanel->cancelExport();
    }
    saveLayout();
    // Reached only when the close is certain. This is the orderly end; the destructor alone does
    // not count as one and leaves the recovery file in place.
    session->closeCleanly();
    event->accept();
}

// Returns true only if work was restored, so false covers both nothing found and an offer turned
// down.
bool MainWindow::offerRecovery()
{
    auto found = RecoveredWork::collect(RecoveryWriter::folder());
    if (found.empty())
        return false;
    // Only the first find is offered; this method leaves the others alone. The reference points
    // into the list, which therefore has to live until the end.
    RecoveredWork &work = *found.front();
    // Work never saved as a project has no project file and is named after its audio: an empty
    // project path with audio talk.wav gives talk.wav.
    const QString name =
        QFileInfo(work.projectFile().isEmpty() ? work.project().audioFile : work.projectFile())
            .fileName();
    const QString when = QLocale().toString(work.savedAt().toLocalTime(), QLocale::ShortFormat);
    // Name and time go in with a single arg call, which replaces both marks in one pass, so a %2
    // in a file name is not mistaken for the time.
    QMessageBox box(
        QMessageBox::Question, tr("Recover Unsaved Work"),
        tr("Tarnwick did not close properly. Unsaved work on %1 from %2 was kept.").arg(name, when),
        QMessageBox::NoButton, this);
    QPushButton *restore = box.addButton(tr("Restore"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Discard);
    // Enter restores, so a hasty key press does not throw the work away.
    box.setDefaultButton(restore);
    box.exec();
    const bool restoring = box.clickedButton() == restore;
    // Has to happen before remove below, which drops the kept copy whatever the answer was.
    if (restoring)
        session->restore(work);
    // Restored, the window keeps a copy of its own from now on.
    work.remove();
    return restoring;
}

void MainWindow::saveLayout()
{
    // Stored on every accepted close, while closeEvent is still running and the window has not
    // been hidden. The visibility test that follows relies on that too, since a child of a hidden
    // window counts as not visible.
    Preferences::setWindowGeometry(saveGeometry());
    // With the panel hidden the splitter has nothing worth keeping.
    if (clipsPanel->isVisible())
        Preferences::setSplitterState(mainSplitter->saveState());
}

// Geometry from another screen set-up is fitted to this one by restoreGeometry itself.
void MainWindow::restoreLayout()
{
    // With nothing stored yet, both calls return false and leave the default size and the starting
    // ratio of the splitter.
    restoreGeometry(Preferences::windowGeometry());
    mainSplitter->restoreState(Preferences::splitterState());
}
