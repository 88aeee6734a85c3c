#include "gui/app/MainWindow.h"

#include "core/common/AppSettings.h"
#include "gui/playback/AudioEngine.h"
#include "core/clips/ClipEditor.h"
#include "gui/app/ClipListActions.h"
#include "gui/cliplist/ClipListWidget.h"
#include "core/clips/ClipModel.h"
#include "gui/app/EditController.h"
#include "gui/export/ExportPanel.h"
#include "gui/app/FileOpener.h"
#include "gui/app/KeyRouter.h"
#include "core/common/LogCategories.h"
#include "gui/app/MainToolBar.h"
#include "gui/app/ProjectSession.h"
#include "gui/app/ProjectState.h"
#include "gui/app/RecentFilesMenu.h"
#include "gui/app/SilenceSettingsOpener.h"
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
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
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
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (!keys.contains(fallback))
        keys.append(fallback);
    return keys;
}

} // namespace

MainWindow::MainWindow()
    : QMainWindow(nullptr)
{
    audioEngine = new AudioEngine(this);
    clipModel = new ClipModel(this);
    clipEditor = std::make_unique<ClipEditor>(clipModel);
    clipListActions = new ClipListActions(clipModel, clipEditor.get(), audioEngine, this);
    createToolBar();
    createStatusBar();
    createCentralArea();
    transport = new TransportController(audioEngine, waveformWidget, this);
    edits = new EditController(clipModel, clipEditor.get(), audioEngine, waveformWidget, this);
    keys = new KeyRouter(this, transport, edits, clipsToggleButton);
    session = new ProjectSession(ProjectState(clipModel, audioEngine, waveformWidget, exportPanel),
                                 clipModel, audioEngine, this);
    opener = new FileOpener(session, this);
    silenceSettings =
        new SilenceSettingsOpener(waveformWidget, clipEditor.get(), edits, statusBar(), this);
    createMenus();
    connectSignals();
    qApp->installEventFilter(keys);
    setAcceptDrops(true);

    playPauseButton->setEnabled(false);
    stopButton->setEnabled(false);
    volumeSlider->setEnabled(false);
    waveformWidget->setEnabled(false);

    showTitle();
    const QString settingsProblem = AppSettings::problem();
    if (!settingsProblem.isEmpty())
        statusLabel->setText(tr("Settings not used: %1. Changes are kept until Tarnwick closes.")
                                 .arg(settingsProblem));
    resize(1200, 700);
}

MainWindow::~MainWindow() = default;

void MainWindow::createMenus()
{
    createFileMenu();
    createEditMenu();
    createViewMenu();
}

void MainWindow::createFileMenu()
{
    QMenu *fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->addAction(tr("&New Project"), QKeySequence::New, this, &MainWindow::newProject);
    fileMenu->addAction(tr("Open &Project..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O),
                        opener, &FileOpener::openProjectByDialog);
    fileMenu->addAction(tr("&Save Project"), QKeySequence::Save, session, &ProjectSession::save);
    QAction *saveAs =
        fileMenu->addAction(tr("Save Project &As..."), session, &ProjectSession::saveAs);
    saveAs->setShortcuts(withFallback(QKeySequence::SaveAs, {Qt::CTRL | Qt::SHIFT | Qt::Key_S}));
    recentProjects = new RecentFilesMenu(fileMenu->addMenu(tr("Open Recent Pro&ject")),
                                         QStringLiteral("recentProjects"), false, this);
    fileMenu->addSeparator();
    fileMenu->addAction(tr("&Open Audio File..."), QKeySequence::Open, opener,
                        &FileOpener::openAudioByDialog);
    recentFiles = new RecentFilesMenu(fileMenu->addMenu(tr("Open &Recent")),
                                      QStringLiteral("recentFiles"), true, this);
    fileMenu->addSeparator();
    fileMenu->addAction(tr("&Export Clips..."), QKeySequence(Qt::CTRL | Qt::Key_E), exportPanel,
                        &ExportPanel::exportClips);
    fileMenu->addAction(tr("&Import Clips..."), clipListActions, &ClipListActions::importClips);
    fileMenu->addAction(tr("Export C&lip List..."), clipListActions,
                        &ClipListActions::exportClipList);
    fileMenu->addSeparator();
    fileMenu->addAction(tr("E&xit"), QKeySequence::Quit, this, &QWidget::close);
}

void MainWindow::createEditMenu()
{
    QMenu *editMenu = menuBar()->addMenu(tr("&Edit"));
    undoAction = clipModel->undoStack()->createUndoAction(this, tr("&Undo"));
    undoAction->setShortcut(QKeySequence::Undo);
    redoAction = clipModel->undoStack()->createRedoAction(this, tr("&Redo"));
    redoAction->setShortcuts(withFallback(QKeySequence::Redo, {Qt::CTRL | Qt::Key_Y}));
    editMenu->addAction(undoAction);
    editMenu->addAction(redoAction);
    editMenu->addSeparator();
    editMenu->addAction(tr("Mark &In Point"), QKeySequence(Qt::Key_I), edits,
                        &EditController::markIn);
    editMenu->addAction(tr("Mark &Out Point"), QKeySequence(Qt::Key_O), edits,
                        &EditController::markOut);
    editMenu->addAction(tr("Create Clip from Mar&ks"), QKeySequence(Qt::Key_X), edits,
                        &EditController::createClipFromMarks);
    editMenu->addSeparator();
    editMenu->addAction(tr("Split Clip at Playhead (&Blade)"), QKeySequence(Qt::Key_B), edits,
                        &EditController::splitAtPlayhead);
    editMenu->addSeparator();
    editMenu->addAction(tr("Auto-&Detect Clips (Silence)"), QKeySequence(Qt::SHIFT | Qt::Key_S),
                        edits, &EditController::detectSilence);
    editMenu->addAction(tr("Silence Detection Settings..."), silenceSettings,
                        &SilenceSettingsOpener::openSettings);
    editMenu->addSeparator();
    editMenu->addAction(tr("&Clear All Clips"), this, &MainWindow::deleteAllClips);

    auto *renameAction = new QAction(this);
    renameAction->setShortcut(QKeySequence(Qt::Key_F2));
    addAction(renameAction);
    connect(renameAction, &QAction::triggered, this, [this] {
        clipsToggleButton->setChecked(true);
        // Queued: a panel shown just now gets its size from the next layout pass.
        QMetaObject::invokeMethod(clipListWidget, &ClipListWidget::focusSelectedName,
                                  Qt::QueuedConnection);
    });
}

void MainWindow::createViewMenu()
{
    viewMenu = new ViewMenu(menuBar()->addMenu(tr("&View")), transport, waveformWidget);
    viewMenu->addClipListOption(clipListWidget);
}

void MainWindow::createToolBar()
{
    auto *toolBar = new MainToolBar(this);
    addToolBar(toolBar);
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
}

void MainWindow::createStatusBar()
{
    statusLabel = new QLabel(tr("Ready - Open an audio file to begin"), this);
    // However long a message, it must not widen the window.
    statusLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(statusLabel, 1);
    progressBar = new QProgressBar(this);
    progressBar->setFixedWidth(200);
    progressBar->hide();
    statusBar()->addPermanentWidget(progressBar);
    waveformLoading = new WaveformLoadingStatus(statusBar(), statusLabel);
}

void MainWindow::createCentralArea()
{
    auto *central = new QWidget(this);
    auto *centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(8, 8, 8, 8);
    centralLayout->setSpacing(8);
    mainSplitter = new QSplitter(Qt::Horizontal, central);
    centralLayout->addWidget(mainSplitter);

    auto *leftPane = new QWidget(mainSplitter);
    auto *leftLayout = new QVBoxLayout(leftPane);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    waveformWidget = new WaveformWidget(leftPane);
    waveformWidget->setClipModel(clipModel);
    leftLayout->addWidget(waveformWidget);
    auto *hint = new QLabel(tr("Space=Play | I/O=Mark | X=Create | Up/Down=Nav Clips | "
                               "Home/End=Jump | Z=Zoom"),
                            leftPane);
    hint->setObjectName(QStringLiteral("shortcutHint"));
    hint->setAlignment(Qt::AlignCenter);
    leftLayout->addWidget(hint);

    clipsPanel = new QWidget(mainSplitter);
    auto *rightLayout = new QVBoxLayout(clipsPanel);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(8);
    clipListWidget = new ClipListWidget(clipsPanel);
    clipListWidget->setObjectName(QStringLiteral("clipList"));
    rightLayout->addWidget(clipListWidget, 1);
    clipListWidget->setModel(clipModel);
    exportPanel = new ExportPanel(statusLabel, progressBar, clipsPanel);
    exportPanel->setClipProvider([this] { return clipModel->clips().clips(); });
    rightLayout->addWidget(exportPanel, 0);

    mainSplitter->addWidget(leftPane);
    mainSplitter->addWidget(clipsPanel);
    mainSplitter->setSizes({700, 300});
    setCentralWidget(central);
}

void MainWindow::connectSignals()
{
    connect(openButton, &QPushButton::clicked, opener, &FileOpener::openAudioByDialog);
    connect(playPauseButton, &QPushButton::clicked, transport,
            &TransportController::togglePlayPause);
    connect(stopButton, &QPushButton::clicked, transport, &TransportController::stop);
    connect(zoomOutButton, &QPushButton::clicked, transport, &TransportController::zoomOut);
    connect(zoomFitButton, &QPushButton::clicked, transport, &TransportController::zoomFit);
    connect(zoomInButton, &QPushButton::clicked, transport, &TransportController::zoomIn);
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

    connect(clipListActions, &ClipListActions::statusMessage, statusLabel, &QLabel::setText);
    connect(clipListActions, &ClipListActions::clipsImported, session,
            &ProjectSession::markModified);
    connect(clipModel, &ClipModel::clipAdded, this, &MainWindow::updateExportButton);
    connect(clipModel, &ClipModel::clipRemoved, this, &MainWindow::updateExportButton);
    connect(clipModel, &ClipModel::reset, this, &MainWindow::updateExportButton);
    connect(clipModel, &ClipModel::clipChanged, exportPanel, &ExportPanel::refreshPreview);
    connect(edits, &EditController::modified, session, &ProjectSession::markModified);
    connect(edits, &EditController::statusMessage, statusLabel, &QLabel::setText);
    connect(edits, &EditController::silenceDetected, silenceSettings,
            &SilenceSettingsOpener::showLink);
    connect(transport, &TransportController::statusMessage, statusLabel, &QLabel::setText);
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
    connect(session, &ProjectSession::projectFileInUse, recentProjects, &RecentFilesMenu::add);
    connect(session, &ProjectSession::audioOpening, waveformLoading, &WaveformLoadingStatus::drop);

    connect(waveformWidget, &WaveformWidget::regionCreated, edits, &EditController::createClip);
    connect(waveformWidget, &WaveformWidget::regionSelected, edits, &EditController::selectClip);
    connect(waveformWidget, &WaveformWidget::regionModified, session,
            &ProjectSession::markModified);
    connect(waveformWidget, &WaveformWidget::positionClicked, transport,
            &TransportController::seekTo);
    connect(waveformWidget, &WaveformWidget::regionSplit, edits, &EditController::splitClip);

    connect(clipListWidget, &ClipListWidget::clipSelected, edits, &EditController::selectClip);
    connect(clipListWidget, &ClipListWidget::clipNameChanged, edits, &EditController::renameClip);
    connect(clipListWidget, &ClipListWidget::clipDeleteRequested, edits,
            &EditController::deleteClip);
    connect(clipListWidget, &ClipListWidget::clipPlayRequested, edits,
            &EditController::previewClip);
    connect(clipListWidget, &ClipListWidget::deleteAllRequested, this, &MainWindow::deleteAllClips);

    connect(viewMenu, &ViewMenu::statusMessage, statusLabel, &QLabel::setText);

    // Connected after the stack's own slots, so the step has been taken when these run.
    connect(undoAction, &QAction::triggered, edits, &EditController::reportUndone);
    connect(redoAction, &QAction::triggered, edits, &EditController::reportRedone);

    connect(clipsToggleButton, &QPushButton::toggled, this, [this](bool checked) {
        if (checked) {
            clipsPanel->show();
            mainSplitter->setSizes(savedSplitterSizes.isEmpty() ? QList<int>{700, 300}
                                                                : savedSplitterSizes);
        } else {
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

void MainWindow::showLoading(const QString &text)
{
    statusLabel->setText(text);
    progressBar->setRange(0, 0);
    progressBar->show();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (FileOpener::isAudioDrag(event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    if (opener->openDropped(event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::onFileLoaded(const AudioInfo &info)
{
    if (session->isProjectLoading()) {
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
    if (audioEngine->isWaveformPending())
        waveformLoading->show();
}

// Shared by a plain open and a project open once the audio has loaded.
void MainWindow::showLoadedAudio(const AudioInfo &info)
{
    // Only now: a path that never loads would come back from the list to fail again.
    recentFiles->add(info.filePath);
    progressBar->hide();
    enablePlaybackControls(true);
    exportPanel->setAudioFile(session->audioFile(), info.baseName);
    updateExportButton();
    showTitle();
    waveformWidget->setDuration(info.durationMs);
    timeLabel->setText(QStringLiteral("00:00.000 / %1").arg(formatTime(info.durationMs)));
    qCDebug(lcApp) << "Waveform widget duration set, forcing update";
    waveformWidget->update();
}

void MainWindow::onLoadError(const QString &error)
{
    waveformLoading->drop();
    progressBar->hide();
    session->abandonPendingProject();
    statusLabel->setText(tr("Error loading file"));
    QMessageBox::critical(this, tr("Error"), error, QMessageBox::Ok);
}

void MainWindow::onWaveformReady(const QList<float> &data)
{
    qCDebug(lcApp) << "MainWindow::onWaveformReady called with" << data.size() << "samples";
    waveformWidget->setDetailLevels(audioEngine->detailLevels());
    waveformWidget->setWaveformData(data);
    waveformWidget->setWaveformPending(audioEngine->isWaveformPending());
}

void MainWindow::showTitle()
{
    setWindowTitle(session->windowTitle());
    setWindowModified(session->isModified());
}

void MainWindow::enablePlaybackControls(bool enabled)
{
    playPauseButton->setEnabled(enabled);
    stopButton->setEnabled(enabled);
    volumeSlider->setEnabled(enabled);
    waveformWidget->setEnabled(enabled);
}

void MainWindow::updateExportButton()
{
    exportPanel->setExportEnabled(!clipModel->isEmpty());
}

// ---- transport ----

void MainWindow::onPlaybackStateChanged(bool playing)
{
    playPauseButton->setText(playing ? tr(" Pause") : tr("  Play"));
}

void MainWindow::onPositionChanged(qint64 positionMs)
{
    waveformWidget->setPlayheadPosition(positionMs);
    timeLabel->setText(QStringLiteral("%1 / %2").arg(
        formatTime(positionMs), formatTime(audioEngine->audioInfo().durationMs)));
}

void MainWindow::onVolumeChanged(int value)
{
    const float volume = std::clamp(static_cast<float>(value) / 100.0f, 0.0f, 1.0f);
    qCDebug(lcApp) << "Setting volume to:" << volume;
    audioEngine->setVolume(volume);
}

void MainWindow::deleteAllClips()
{
    if (clipModel->isEmpty())
        return;
    const auto answer = QMessageBox::question(
        this, tr("Clear All Clips"),
        tr("Are you sure you want to delete all %1 clips?").arg(clipModel->size()),
        QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes)
        edits->clearAllClips();
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (keys->handleWindowKey(event))
        event->accept();
    else
        QMainWindow::keyPressEvent(event);
}

// ---- projects ----

void MainWindow::newProject()
{
    if (!session->maybeSaveChanges(tr("You have unsaved changes. Do you want to save before "
                                      "creating a new project?")))
        return;
    session->startNew();
    waveformWidget->clearWaveform();
    exportPanel->setAudioFile(QString(), QString());
    enablePlaybackControls(false);
    statusLabel->setText(tr("New project created"));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!session->maybeSaveChanges(
            tr("You have unsaved changes. Do you want to save before closing?"))) {
        event->ignore();
        return;
    }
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
    event->accept();
}
