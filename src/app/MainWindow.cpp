/*
 * Builds the main window in code and keeps its recent-files list, title and output folder. The
 * constructor runs the builders one after another; they leave widgets and actions in fields that
 * later steps, connectSignals() and the update methods use, so their order matters. Menu actions
 * are connected as they are created and toolbar buttons at the end, and where both offer a command
 * they lead to the same slot. Recent files come from QSettings through loadSettings() into
 * recentFiles; addRecentFile() changes that list, stores it and rebuilds the menu.
 */
#include "MainWindow.h"

#include "AudioInfo.h"
#include "ExportResult.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// Names the store in one place, so that loadSettings() and addRecentFile() use the same one.
// QSettings can't be copied; returning it by value works because the temporary is built straight
// in the caller's object.
QSettings appSettings()
{
    return QSettings(QStringLiteral("Tarnwick"), QStringLiteral("Tarnwick"));
}

} // namespace

MainWindow::MainWindow()
    : QMainWindow(nullptr)
{
    // Must exist before createMenus(), where createEditMenu() asks it for the undo and redo
    // actions.
    undoStack = new QUndoStack(this);
    // Has to run before createMenus(): createFileMenu() fills the Open Recent menu from
    // recentFiles at once, and a later load would not show up in it.
    loadSettings();
    createMenus();
    createToolBar();
    createStatusBar();
    createCentralArea();
    // Uses the buttons of the toolbar and of the export panel, so both must be built by now.
    connectSignals();
    // On the application object the filter sees the events of all widgets before they do, not just
    // those of this window. eventFilter() must return false for whatever it doesn't handle, or the
    // event never reaches its target.
    qApp->installEventFilter(this);
    // Writes to outputDirLabel, which createExportPanel() makes while the central area is built.
    setDefaultOutputDirectory();
    // Without this Qt sends the window no drag or drop events.
    setAcceptDrops(true);

    // The window opens without an audio file, so there is nothing yet to play, stop or export.
    playPauseButton->setEnabled(false);
    stopButton->setEnabled(false);
    volumeSlider->setEnabled(false);
    exportButton->setEnabled(false);

    updateWindowTitle();
    resize(1200, 700);
}

// The widgets, the undo stack and the action groups have the window or one of its children as
// parent, so Qt deletes them with it.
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
                        this, &MainWindow::openProject);
    fileMenu->addAction(tr("&Save Project"), QKeySequence::Save, this, &MainWindow::saveProject);
    fileMenu->addAction(tr("Save Project &As..."), QKeySequence::SaveAs, this,
                        &MainWindow::saveProjectAs);
    fileMenu->addSeparator();
    fileMenu->addAction(tr("&Open Audio File..."), QKeySequence::Open, this, &MainWindow::openFile);
    recentFilesMenu = fileMenu->addMenu(tr("Open &Recent"));
    updateRecentFilesMenu();
    fileMenu->addSeparator();
    fileMenu->addAction(tr("&Export Clips..."), QKeySequence(Qt::CTRL | Qt::Key_E), this,
                        &MainWindow::exportClips);
    fileMenu->addSeparator();
    // Goes through close() and so through closeEvent(), just as the window's own close button
    // does.
    fileMenu->addAction(tr("E&xit"), QKeySequence::Quit, this, &QWidget::close);
}

void MainWindow::createEditMenu()
{
    QMenu *editMenu = menuBar()->addMenu(tr("&Edit"));
    // The stack keeps these two actions up to date: they are enabled only while there is something
    // to undo or redo, and the command's text is added to the prefix. They act on the stack
    // directly, not through undo() and redo() below.
    undoAction = undoStack->createUndoAction(this, tr("&Undo"));
    undoAction->setShortcut(QKeySequence::Undo);
    redoAction = undoStack->createRedoAction(this, tr("&Redo"));
    redoAction->setShortcut(QKeySequence::Redo);
    editMenu->addAction(undoAction);
    editMenu->addAction(redoAction);
    editMenu->addSeparator();
    // Plain letters work as shortcuts because a line edit with the focus claims printable keys
    // first: typing an x into the custom pattern doesn't create a clip.
    editMenu->addAction(tr("Mark &In Point"), QKeySequence(Qt::Key_I), this,
                        &MainWindow::markInPoint);
    editMenu->addAction(tr("Mark &Out Point"), QKeySequence(Qt::Key_O), this,
                        &MainWindow::markOutPoint);
    editMenu->addAction(tr("Create Clip from Mar&ks"), QKeySequence(Qt::Key_X), this,
                        &MainWindow::createClipFromMarkers);
    editMenu->addSeparator();
    editMenu->addAction(tr("Split Clip at Playhead (&Blade)"), QKeySequence(Qt::Key_B), this,
                        &MainWindow::splitRegionAtPlayhead);
    editMenu->addSeparator();
    editMenu->addAction(tr("Auto-&Detect Clips (Silence)"), QKeySequence(Qt::SHIFT | Qt::Key_S),
                        this, &MainWindow::detectSilenceAndCreateClips);
    editMenu->addSeparator();
    editMenu->addAction(tr("&Clear All Clips"), this, &MainWindow::onDeleteAllClips);
}

void MainWindow::createViewMenu()
{
    QMenu *viewMenu = menuBar()->addMenu(tr("&View"));
    zoomInAction =
        viewMenu->addAction(tr("Zoom &In"), QKeySequence::ZoomIn, this, &MainWindow::onZoomIn);
    zoomOutAction =
        viewMenu->addAction(tr("Zoom &Out"), QKeySequence::ZoomOut, this, &MainWindow::onZoomOut);
    viewMenu->addAction(tr("&Fit to Window"), QKeySequence(Qt::CTRL | Qt::Key_0), this,
                        &MainWindow::onZoomFit);
    viewMenu->addAction(tr("&Center on Playhead"), QKeySequence(Qt::Key_C), this,
                        &MainWindow::centerOnPlayhead);
    viewMenu->addSeparator();

    showMiniMapAction = viewMenu->addAction(tr("Show &Mini-Map"));
    showMiniMapAction->setShortcut(QKeySequence(Qt::Key_M));
    showMiniMapAction->setCheckable(true);
    showMiniMapAction->setChecked(true);
    showPeakIndicatorsAction = viewMenu->addAction(tr("Show &Peak Indicators"));
    showPeakIndicatorsAction->setCheckable(true);
    showPeakIndicatorsAction->setChecked(true);
    showSilentRegionsAction = viewMenu->addAction(tr("Highlight &Silent Regions"));
    showSilentRegionsAction->setCheckable(true);
    showSilentRegionsAction->setChecked(false);
    viewMenu->addSeparator();

    QMenu *snapMenu = viewMenu->addMenu(tr("&Snap Settings"));
    snapGroup = new QActionGroup(this);
    snapGroup->setExclusive(true);
    const QStringList snapTexts = {tr("Snap &Off"), tr("Snap to &Grid"), tr("Snap to &Regions"),
                                   tr("Snap to &Both")};
    // The position in snapTexts becomes the action's data, from 0 for Snap Off to 3 for Snap to
    // Both, so the mode doesn't depend on the translated text. Reordering the texts changes these
    // numbers.
    for (int mode = 0; mode < snapTexts.size(); ++mode) {
        QAction *action = snapMenu->addAction(snapTexts.at(mode));
        action->setCheckable(true);
        action->setChecked(mode == 0);
        action->setData(mode);
        snapGroup->addAction(action);
    }
    viewMenu->addSeparator();

    QMenu *themeMenu = viewMenu->addMenu(tr("Color &Theme"));
    themeGroup = new QActionGroup(this);
    themeGroup->setExclusive(true);
    const QStringList themeTexts = {
        tr("&Dark (Default)"), tr("&Classic Blue"),  tr("&Premiere Pro"), tr("&Logic Pro"),
        tr("&Audacity"),       tr("&High Contrast"), tr("&Sunset"),       tr("&Ocean")};
    // Same scheme as the snap menu: the data runs from 0 to 7 in the order of themeTexts, and 0
    // starts checked. Inserting a theme anywhere but at the end shifts the numbers after it.
    for (int index = 0; index < themeTexts.size(); ++index) {
        QAction *action = themeMenu->addAction(themeTexts.at(index));
        action->setCheckable(true);
        action->setChecked(index == 0);
        action->setData(index);
        themeGroup->addAction(action);
    }
}

void MainWindow::createToolBar()
{
    QToolBar *toolBar = addToolBar(tr("Main Toolbar"));
    toolBar->setMovable(false);
    toolBar->setIconSize(QSize(24, 24));

    // An object name lets a style sheet address one button as #name; an empty one leaves the
    // button unnamed, as with the zoom and clips buttons.
    auto makeButton = [this](const QString &text, const QString &objectName,
                             const QString &toolTip) {
        auto *button = new QPushButton(text, this);
        if (!objectName.isEmpty())
            button->setObjectName(objectName);
        button->setToolTip(toolTip);
        return button;
    };

    openButton =
        makeButton(tr(" Open"), QStringLiteral("openButton"), tr("Open audio file (Ctrl+O)"));
    toolBar->addWidget(openButton);
    toolBar->addSeparator();

    playPauseButton =
        makeButton(tr("  Play"), QStringLiteral("playPauseButton"), tr("Play/Pause (Space)"));
    stopButton = makeButton(tr(" Stop"), QStringLiteral("stopButton"), tr("Stop"));
    toolBar->addWidget(playPauseButton);
    toolBar->addWidget(stopButton);
    toolBar->addSeparator();

    toolBar->addWidget(new QLabel(tr(" Vol:"), this));
    volumeSlider = new QSlider(Qt::Horizontal, this);
    volumeSlider->setObjectName(QStringLiteral("volumeSlider"));
    // The range comes before the value: a new slider ends at 99 and would cut 100 down to 99.
    volumeSlider->setRange(0, 100);
    volumeSlider->setValue(100);
    volumeSlider->setFixedWidth(100);
    volumeSlider->setToolTip(tr("Volume"));
    toolBar->addWidget(volumeSlider);
    toolBar->addSeparator();

    timeLabel = new QLabel(QStringLiteral("00:00.000 / 00:00.000"), this);
    timeLabel->setObjectName(QStringLiteral("timeLabel"));
    toolBar->addWidget(timeLabel);
    toolBar->addSeparator();

    // The global button rule's minimum width and padding would override the fixed width.
    const QString narrowButtonStyle =
        QStringLiteral("QPushButton { min-width: 0px; padding: 4px 0px; }");
    zoomOutButton = makeButton(QStringLiteral("-"), QString(), tr("Zoom out"));
    zoomOutButton->setFixedWidth(30);
    zoomOutButton->setStyleSheet(narrowButtonStyle);
    zoomFitButton = makeButton(tr("Fit"), QString(), tr("Fit to window"));
    zoomInButton = makeButton(QStringLiteral("+"), QString(), tr("Zoom in"));
    zoomInButton->setFixedWidth(30);
    zoomInButton->setStyleSheet(narrowButtonStyle);
    toolBar->addWidget(zoomOutButton);
    toolBar->addWidget(zoomFitButton);
    toolBar->addWidget(zoomInButton);
    toolBar->addSeparator();

    followCheckBox = new QCheckBox(tr("Follow"), this);
    followCheckBox->setToolTip(tr("Auto-scroll to follow playhead"));
    followCheckBox->setChecked(true);
    toolBar->addWidget(followCheckBox);
    toolBar->addSeparator();

    clipsToggleButton = makeButton(tr("Clips"), QString(), tr("Show/Hide Clips Panel (Tab)"));
    clipsToggleButton->setCheckable(true);
    // Set before connectSignals() connects toggled, so this change doesn't run the handler, which
    // needs clipsPanel and mainSplitter, not built yet.
    clipsToggleButton->setChecked(true);
    clipsToggleButton->setStyleSheet(
        QStringLiteral("QPushButton { padding: 4px 8px; }"
                       "QPushButton:checked { background-color: #3a7ca5; }"));
    toolBar->addWidget(clipsToggleButton);
}

void MainWindow::createStatusBar()
{
    statusLabel = new QLabel(tr("Ready - Open an audio file to begin"), this);
    // Stretch 1 gives the label the free width. A temporary message, such as the path that a
    // recent-file action has as its status tip, hides the label while it shows; permanent widgets
    // are not covered by it.
    statusBar()->addWidget(statusLabel, 1);
    progressBar = new QProgressBar(this);
    progressBar->setFixedWidth(200);
    progressBar->hide();
    statusBar()->addPermanentWidget(progressBar);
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
    rightLayout->addWidget(createExportPanel(), 0);

    // The left pane has to be index 0 and the clips panel index 1, since setSizes() here and in
    // the toggle handler gives the widths in that order. In a splitter wider than 1000 pixels, 700
    // and 300 act as weights and the extra width is shared about 7 to 3.
    mainSplitter->addWidget(leftPane);
    mainSplitter->addWidget(clipsPanel);
    mainSplitter->setSizes({700, 300});
    setCentralWidget(central);
}

QWidget *MainWindow::createExportPanel()
{
    auto *group = new QGroupBox(tr("Export Settings"), this);
    auto *layout = new QVBoxLayout(group);

    auto *outputRow = new QHBoxLayout;
    outputRow->addWidget(new QLabel(tr("Output:"), group));
    outputDirLabel = new QLabel(QString(), group);
    outputDirLabel->setStyleSheet(QStringLiteral("color: #aaa;"));
    outputDirLabel->setWordWrap(true);
    outputRow->addWidget(outputDirLabel, 1);
    browseButton = new QPushButton(tr("Browse..."), group);
    browseButton->setStyleSheet(QStringLiteral("padding: 4px 8px;"));
    outputRow->addWidget(browseButton);
    layout->addLayout(outputRow);

    auto *formatRow = new QHBoxLayout;
    formatRow->addWidget(new QLabel(tr("Format:"), group));
    formatCombo = new QComboBox(group);
    formatCombo->addItems({QStringLiteral("mp3"), QStringLiteral("wav"), QStringLiteral("flac"),
                           QStringLiteral("aac"), QStringLiteral("ogg"), QStringLiteral("m4a")});
    formatCombo->setCurrentText(QStringLiteral("mp3"));
    formatRow->addWidget(formatCombo);
    formatRow->addSpacing(16);
    formatRow->addWidget(new QLabel(tr("Bitrate:"), group));
    bitrateSpin = new QSpinBox(group);
    // The range must be set first here too: a new spin box ends at 99 and would cut 192 down to
    // 99.
    bitrateSpin->setRange(64, 320);
    bitrateSpin->setValue(192);
    bitrateSpin->setSuffix(tr(" kbps"));
    formatRow->addWidget(bitrateSpin);
    formatRow->addStretch();
    layout->addLayout(formatRow);

    auto *namingRow = new QHBoxLayout;
    namingRow->addWidget(new QLabel(tr("Naming:"), group));
    namingCombo = new QComboBox(group);
    // The shown text goes through tr() while the item data keeps the pattern itself, so code that
    // needs the pattern has to read the data, not the text. The last item's data, custom, is a
    // marker and not a pattern.
    const QStringList presets = {
        QStringLiteral("{name}_clip{num}"), QStringLiteral("{name}_{num:03d}"),
        QStringLiteral("clip_{num}_{time}"), QStringLiteral("{name}_{start}-{end}")};
    for (const QString &preset : presets)
        namingCombo->addItem(tr(preset.toUtf8().constData()), preset);
    namingCombo->addItem(tr("Custom..."), QStringLiteral("custom"));
    namingCombo->setToolTip(tr("Available patterns:\n"
                               "  {name} - Source file name\n"
                               "  {num} - Clip number (1, 2, 3...)\n"
                               "  {num:03d} - Padded number (001, 002...)\n"
                               "  {time} - Timestamp (HH-MM-SS)\n"
                               "  {start} - Start time\n"
                               "  {end} - End time\n"
                               "  {date} - Current date"));
    namingRow->addWidget(namingCombo);
    customPatternEdit = new QLineEdit(group);
    customPatternEdit->setPlaceholderText(tr("Enter pattern..."));
    customPatternEdit->hide();
    namingRow->addWidget(customPatternEdit);
    namingRow->addStretch();
    layout->addLayout(namingRow);

    exportButton = new QPushButton(tr(" Export All Clips"), group);
    exportButton->setObjectName(QStringLiteral("exportButton"));
    exportButton->setMinimumHeight(44);
    layout->addWidget(exportButton);
    return group;
}

// Meant to run once: a second call would connect each button again and run its slot twice per
// click.
void MainWindow::connectSignals()
{
    connect(openButton, &QPushButton::clicked, this, &MainWindow::openFile);
    connect(playPauseButton, &QPushButton::clicked, this, &MainWindow::togglePlayPause);
    connect(stopButton, &QPushButton::clicked, this, &MainWindow::stopPlayback);
    connect(zoomOutButton, &QPushButton::clicked, this, &MainWindow::onZoomOut);
    connect(zoomFitButton, &QPushButton::clicked, this, &MainWindow::onZoomFit);
    connect(zoomInButton, &QPushButton::clicked, this, &MainWindow::onZoomIn);
    connect(exportButton, &QPushButton::clicked, this, &MainWindow::exportClips);
    // The button starts checked, so the first toggle hides the panel and fills savedSplitterSizes.
    // Showing it again puts back the split the user had, say 800 and 380; the fallback of 700 and
    // 300 equals the split set in createCentralArea().
    connect(clipsToggleButton, &QPushButton::toggled, this, [this](bool checked) {
        if (checked) {
            clipsPanel->show();
            mainSplitter->setSizes(savedSplitterSizes.isEmpty() ? QList<int>{700, 300}
                                                                : savedSplitterSizes);
        } else {
            // Read before hide(): a hidden pane counts as 0 in sizes(), and restoring that 0 would
            // bring the panel back collapsed.
            savedSplitterSizes = mainSplitter->sizes();
            clipsPanel->hide();
        }
        clipsToggleButton->setText(tr("Clips"));
    });
}

// Prefers the music folder. writableLocation() returns an empty string when it can't determine a
// location, and only that leads to the desktop; a folder that is named but doesn't exist yet is
// taken as it is.
void MainWindow::setDefaultOutputDirectory()
{
    outputDirectory = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    if (outputDirectory.isEmpty())
        outputDirectory = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    outputDirLabel->setText(outputDirectory);
}

// ---- settings, recent files, title ----

void MainWindow::loadSettings()
{
    QSettings settings = appSettings();
    recentFiles = settings.value(QStringLiteral("recentFiles")).toStringList();
    lastOpenDirectory = settings.value(QStringLiteral("lastOpenDirectory")).toString();
    // A stored folder may be gone, for instance with a drive that is no longer attached. Then, as
    // on a first start with nothing stored, the music folder takes its place.
    if (lastOpenDirectory.isEmpty() || !QFileInfo::exists(lastOpenDirectory))
        lastOpenDirectory = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    // Gone files drop out of the menu; the stored list is left as it is until written again.
    recentFiles.erase(std::remove_if(recentFiles.begin(), recentFiles.end(),
                                     [](const QString &path) { return !QFileInfo::exists(path); }),
                      recentFiles.end());
}

// Puts path at the front, so the list runs from newest to oldest without doubles. If path is one
// of ten entries, removing it leaves nine and prepending makes ten again; a new path makes eleven
// and the oldest drops out. Paths are compared as text, so two spellings of one file are two
// entries.
void MainWindow::addRecentFile(const QString &path)
{
    recentFiles.removeAll(path);
    recentFiles.prepend(path);
    while (recentFiles.size() > 10)
        recentFiles.removeLast();
    appSettings().setValue(QStringLiteral("recentFiles"), recentFiles);
    updateRecentFilesMenu();
}

// Rebuilds the whole menu, because a changed order changes the number and shortcut of the entries.
// clear() deletes the actions the menu owns, and their connections and shortcuts go with them.
void MainWindow::updateRecentFilesMenu()
{
    recentFilesMenu->clear();
    if (recentFiles.isEmpty()) {
        recentFilesMenu->addAction(tr("(No recent files)"))->setEnabled(false);
        return;
    }
    for (int i = 0; i < recentFiles.size(); ++i) {
        const QString &path = recentFiles.at(i);
        // The name is put in by the last arg(), so a percent sign in a file name isn't taken for a
        // placeholder.
        QAction *action = recentFilesMenu->addAction(
            QStringLiteral("%1. %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        // The text shows only the file name, which several entries may share; the full path in the
        // data tells them apart.
        action->setData(path);
        action->setStatusTip(path);
        // There are nine digits to give out: i = 8 yields Ctrl+Alt+9, while i = 9 would step past
        // Qt::Key_9 to the colon key, so the tenth entry has no shortcut.
        if (i < 9)
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | (Qt::Key_1 + i)));
        connect(action, &QAction::triggered, this, &MainWindow::openRecentFile);
    }
    recentFilesMenu->addSeparator();
    recentFilesMenu->addAction(tr("&Clear Recent Files"), this, &MainWindow::clearRecentFiles);
}

// The project's name wins over the audio file's, and a star marks a modified state, as in
// "Tarnwick - talk.tarnwick *". Nothing triggers this by itself: whoever changes
// currentProjectPath, currentAudioFile or isModified has to call it afterwards.
void MainWindow::updateWindowTitle()
{
    QString title = QStringLiteral("Tarnwick");
    if (!currentProjectPath.isEmpty())
        title += QStringLiteral(" - ") + QFileInfo(currentProjectPath).fileName();
    else if (!currentAudioFile.isEmpty())
        title += QStringLiteral(" - ") + QFileInfo(currentAudioFile).fileName();
    if (isModified)
        title += QStringLiteral(" *");
    setWindowTitle(title);
}

void MainWindow::openRecentFile() {}
void MainWindow::clearRecentFiles() {}

// ---- undo ----

void MainWindow::undo()
{
    undoStack->undo();
}

void MainWindow::redo()
{
    undoStack->redo();
}

// ---- behaviour that arrives with the engine, the view, the list and the exporter ----

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    QMainWindow::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Accepting lets the window close. It is the only window main() makes, so by Qt's default
    // closing it also ends app.exec().
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *) {}
void MainWindow::dropEvent(QDropEvent *) {}
void MainWindow::openFile() {}
void MainWindow::onFileLoaded(const AudioInfo &) {}
void MainWindow::onLoadError(const QString &) {}
void MainWindow::newProject() {}
void MainWindow::saveProject() {}
void MainWindow::saveProjectAs() {}
void MainWindow::openProject() {}
void MainWindow::togglePlayPause() {}
void MainWindow::stopPlayback() {}
void MainWindow::onPlaybackStateChanged(bool) {}
void MainWindow::onPositionChanged(qint64) {}
void MainWindow::onSeek(qint64) {}
void MainWindow::onWaveformReady(const QList<float> &) {}
void MainWindow::onRegionCreated(qint64, qint64) {}
void MainWindow::onRegionSelected(const QString &) {}
void MainWindow::onRegionModified(const QString &) {}
void MainWindow::onRegionSplit(const QString &, qint64) {}
void MainWindow::onClipNameChanged(const QString &, const QString &) {}
void MainWindow::onClipDeleteRequested(const QString &) {}
void MainWindow::onClipPlayRequested(const QString &) {}
void MainWindow::onDeleteAllClips() {}
void MainWindow::exportClips() {}
void MainWindow::onExportStarted(int) {}
void MainWindow::onClipExportFinished(int, const ExportResult &) {}
void MainWindow::onExportFinished(const QList<ExportResult> &) {}
void MainWindow::onExportError(const QString &) {}
void MainWindow::onZoomIn() {}
void MainWindow::onZoomOut() {}
void MainWindow::onZoomFit() {}
void MainWindow::jumpToStart() {}
void MainWindow::jumpToEnd() {}
void MainWindow::seekForward(qint64) {}
void MainWindow::seekBackward(qint64) {}
void MainWindow::markInPoint() {}
void MainWindow::markOutPoint() {}
void MainWindow::createClipFromMarkers() {}
void MainWindow::centerOnPlayhead() {}
void MainWindow::jumpToNextClip() {}
void MainWindow::jumpToPreviousClip() {}
void MainWindow::splitRegionAtPlayhead() {}
void MainWindow::detectSilenceAndCreateClips() {}
