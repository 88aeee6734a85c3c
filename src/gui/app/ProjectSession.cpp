/*
 * Takes a document through opening, saving, recovery and closing, asking the user wherever work
 * could be lost. A project opens in stages: openProject() starts the reader, onProjectRead()
 * checks the result, and startLoading() parks the project in m_pendingProject while the engine
 * loads its audio. The owner must then call applyPendingProject() once the audio has loaded, or
 * abandonPendingProject() if it has not. Saving is refused until that is settled. The file
 * identity, the project lock and the recovery writer's project file have to follow the document's
 * path, so the methods that switch documents update them together.
 */
#include "gui/app/ProjectSession.h"

#include <utility>

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QUndoStack>
#include <QWidget>

#include "core/audio/AudioFormats.h"
#include "core/clips/ClipModel.h"
#include "core/common/AtomicFile.h"
#include "core/common/Preferences.h"
#include "core/project/Document.h"
#include "core/project/ProjectFile.h"
#include "core/project/RecoveredWork.h"
#include "core/project/RecoveryWriter.h"
#include "gui/playback/AudioEngine.h"

QString ProjectSession::audioFileFilter()
{
    return tr("Audio Files (%1);;All Files (*)").arg(AudioFormats::dialogPatterns());
}

QString ProjectSession::projectFileFilter()
{
    return tr("Tarnwick Project (*.tarnwick);;JSON Files (*.json);;All Files (*)");
}

// The recovery writer gets a callback instead of data, so it captures the state as it is when it
// asks for it.
ProjectSession::ProjectSession(const ProjectState &state, Document *document, AudioEngine *engine,
                               QWidget *window)
    : QObject(window)
    , m_state(state)
    , m_document(document)
    , m_engine(engine)
    , m_window(window)
    , m_lastOpenDirectory(Preferences::lastOpenDirectory())
    , m_reader(new ProjectReader(this))
    , m_recovery(new RecoveryWriter([this] { return m_state.capture(); }, this))
{
    // The remembered folder may have been deleted or sat on a drive that is gone; the music folder
    // stands in for it.
    if (m_lastOpenDirectory.isEmpty() || !QFileInfo::exists(m_lastOpenDirectory))
        m_lastOpenDirectory = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    connect(document, &Document::modifiedChanged, this,
            [this] { emit titleChanged(windowTitle()); });
    connect(m_reader, &ProjectReader::finished, this, &ProjectSession::onProjectRead);
    connect(m_reader, &ProjectReader::progress, this, &ProjectSession::projectReadProgress);

    // Every kind of change to the work: clip edits, renames, marks, export settings.
    ClipModel *clips = document->clips();
    connect(document, &Document::modifiedChanged, this, &ProjectSession::onWorkChanged);
    connect(document, &Document::exportSettingsChanged, this, &ProjectSession::onWorkChanged);
    connect(clips->undoStack(), &QUndoStack::indexChanged, this, &ProjectSession::onWorkChanged);
    connect(clips, &ClipModel::clipChanged, this, &ProjectSession::onWorkChanged);
    connect(clips, &ClipModel::marksChanged, this, &ProjectSession::onWorkChanged);
}

// Unsaved work is noted for recovery and a clean document drops its recovery file. Modified work
// during a project load does neither: the document may already carry the incoming project's path
// while its clips are not applied yet.
void ProjectSession::onWorkChanged()
{
    if (m_document->isModified() && !isProjectLoading())
        m_recovery->noteChange();
    else if (!m_document->isModified())
        m_recovery->discard();
}

// With a project path the title names the project, otherwise the audio: untitled work on
// /music/talk.wav starts with "talk.wav[*]".
QString ProjectSession::windowTitle() const
{
    // The document first, as desktops show it; the window puts its modified mark at [*].
    // Untitled work can be unsaved too (export settings changed), so it has the mark as well.
    const QString document =
        !m_document->projectPath().isEmpty() ? m_document->projectPath() : m_document->audioPath();
    if (document.isEmpty())
        return QStringLiteral("Tarnwick[*]");
    return QFileInfo(document).fileName() + QStringLiteral("[*] \u2014 Tarnwick");
}

// True means the caller may go on and replace or close the document. Work without clips is let go
// without a question, even when it counts as modified.
bool ProjectSession::maybeSaveChanges(const QString &question)
{
    if (!m_document->isModified() || m_document->clips()->isEmpty())
        return true;
    const auto answer =
        QMessageBox::question(m_window, tr("Unsaved Changes"), question,
                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Discard)
        return true;
    // Going on after a cancelled or failed save would lose the work.
    return answer == QMessageBox::Save && save();
}

// Returns true only when the file was written. Without a path it hands over to saveAs(), which
// sets one and calls back here, so both ways share the same checks and the same steps afterwards.
bool ProjectSession::save()
{
    if (refuseSaveWhileLoading())
        return false;
    const QString path = m_document->projectPath();
    if (path.isEmpty())
        return saveAs();
    // Compares the file with what this window last read or wrote, before anything is overwritten.
    if (m_identity.differsOnDisk(path)) {
        switch (askAboutChangeElsewhere()) {
        case ChangedElsewhere::Overwrite:
            break;
        case ChangedElsewhere::SaveAs:
            return saveAs();
        case ChangedElsewhere::Reload:
            // Reading goes on in the background and nothing was saved, so the answer is false and
            // a caller such as maybeSaveChanges() does not go on.
            openProject(path);
            return false;
        case ChangedElsewhere::Cancel:
            return false;
        }
    }
    if (!write(path))
        return false;
    // Reached only after a successful write: a failed one must leave the document modified and its
    // recovery file in place.
    m_document->markSaved();
    m_recovery->discard();
    // Locked after the write because the path may be new, coming from saveAs().
    m_lock.lock(path);
    emit titleChanged(windowTitle());
    emit projectFileInUse(path);
    emit statusMessage(tr("Project saved: %1").arg(QFileInfo(path).fileName()));
    return true;
}

// Writes the captured state and reports a failure itself, so callers need no message of their own.
bool ProjectSession::write(const QString &path)
{
    const QByteArray bytes = ProjectFile::toJson(m_state.capture());
    QString error;
    if (!AtomicFile::write(path, bytes, &error)) {
        QMessageBox::critical(m_window, tr("Error"),
                              tr("Could not save project file:\n%1").arg(error), QMessageBox::Ok);
        return false;
    }
    // The identity is built from the bytes just written, so the next save() does not take this
    // window's own write for a change made elsewhere. The recovery writer gets the same identity
    // to keep with the unsaved work.
    m_identity = FileIdentity::of(path, bytes);
    m_recovery->setProjectFile(path, m_identity);
    return true;
}

ProjectSession::ChangedElsewhere ProjectSession::askAboutChangeElsewhere() const
{
    QMessageBox box(QMessageBox::Warning, tr("Project Changed"),
                    tr("This project was changed by another program since you opened it."),
                    QMessageBox::NoButton, m_window);
    QPushButton *overwrite = box.addButton(tr("Overwrite"), QMessageBox::DestructiveRole);
    QPushButton *saveAs = box.addButton(tr("Save As..."), QMessageBox::AcceptRole);
    // Taking the file's version drops this window's work: only when it has none unsaved.
    QPushButton *reload =
        m_document->isModified() ? nullptr : box.addButton(tr("Reload"), QMessageBox::ResetRole);
    box.addButton(QMessageBox::Cancel);
    // Pressing Enter picks the choice that leaves the changed file alone.
    box.setDefaultButton(saveAs);
    box.exec();
    if (box.clickedButton() == overwrite)
        return ChangedElsewhere::Overwrite;
    if (box.clickedButton() == saveAs)
        return ChangedElsewhere::SaveAs;
    // reload is null when the button was not offered; without the first test a null
    // clickedButton() would match it.
    if (reload && box.clickedButton() == reload)
        return ChangedElsewhere::Reload;
    return ChangedElsewhere::Cancel;
}

bool ProjectSession::saveAs()
{
    if (refuseSaveWhileLoading())
        return false;
    const QString path = QFileDialog::getSaveFileName(
        m_window, tr("Save Project"),
        ProjectFile::suggestedPath(m_lastOpenDirectory, m_document->audioPath()),
        projectFileFilter());
    // A cancelled dialog leaves the document's path and identity as they were.
    if (path.isEmpty())
        return false;
    m_document->setProjectPath(ProjectFile::withProjectSuffix(path));
    // Another file: nothing this window read of it, so nothing to check it against.
    m_identity = FileIdentity();
    return save();
}

// True means refused. startLoading() sets the new project path before the clips are applied, so a
// save in between would write the wrong clips into that file.
bool ProjectSession::refuseSaveWhileLoading()
{
    if (!isProjectLoading())
        return false;
    emit statusMessage(tr("The project is still loading; save it once it has loaded"));
    return true;
}

// Drops whatever ties the window to the former project, including a read still running, whose
// result would otherwise arrive in the new document.
void ProjectSession::startNew()
{
    m_reader->cancel();
    m_pendingProject.reset();
    m_identity = FileIdentity();
    m_lock.release();
    m_recovery->setProjectFile(QString());
    m_document->clear();
    emit titleChanged(windowTitle());
}

void ProjectSession::openAudio(const QString &path)
{
    // A project still being read or waiting for its audio must not land on this other file.
    m_reader->cancel();
    m_pendingProject.reset();
    m_identity = FileIdentity();
    m_lock.release();
    m_recovery->setProjectFile(QString());
    m_document->setAudioPath(path);
    emit audioOpening();
    // Other audio is a new piece of work: a Save must not overwrite the project left behind.
    // The title follows once the file has loaded.
    m_document->setProjectPath(QString());
    rememberFolder(QFileInfo(path).absolutePath());
    m_engine->loadFile(path);
}

// Returns before the file is read; onProjectRead() takes over. The open document is left alone
// until then, so a file that cannot be read costs the user nothing.
void ProjectSession::openProject(const QString &projectPath)
{
    if (!confirmOpenElsewhere(projectPath))
        return;
    emit projectReading(tr("Reading project: %1...").arg(QFileInfo(projectPath).fileName()));
    m_reader->start(projectPath);
}

bool ProjectSession::confirmOpenElsewhere(const QString &projectPath) const
{
    // A project this window has locked itself needs no question, as when save() reloads it.
    if (m_lock.lockedProject() == QFileInfo(projectPath).absoluteFilePath() ||
        !ProjectLock::isHeldElsewhere(projectPath))
        return true;
    QMessageBox box(QMessageBox::Warning, tr("Project Already Open"),
                    tr("This project is open in another Tarnwick window."), QMessageBox::NoButton,
                    m_window);
    QPushButton *openAnyway = box.addButton(tr("Open Anyway"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == openAnyway;
}

// Each failure emits projectLoadingFailed() before its message box, because the box blocks and the
// window would show a busy state behind it.
void ProjectSession::onProjectRead(const ProjectReader::Result &result)
{
    const QString &projectPath = result.path;
    switch (result.failure) {
    case ProjectReader::Failure::CannotRead:
        emit projectLoadingFailed();
        QMessageBox::critical(m_window, tr("Error"),
                              tr("Could not open project file:\n%1").arg(result.error));
        return;
    case ProjectReader::Failure::Invalid:
        emit projectLoadingFailed();
        QMessageBox::critical(m_window, tr("Error"),
                              tr("Invalid project file:\n%1").arg(result.error));
        return;
    // The braces give locale a scope of its own; without them the jump to the next case would
    // cross its initialisation, which C++ forbids.
    case ProjectReader::Failure::TooManyClips: {
        emit projectLoadingFailed();
        const QLocale locale;
        QMessageBox::critical(
            m_window, tr("Project Too Large"),
            tr("This project has %1 clips; Tarnwick opens projects of up to "
               "%2 clips.")
                .arg(locale.toString(result.clipCount), locale.toString(ProjectReader::MaxClips)));
        return;
    }
    case ProjectReader::Failure::None:
        break;
    }
    if (result.project.audioFile.isEmpty()) {
        emit projectLoadingFailed();
        QMessageBox::warning(m_window, tr("Warning"),
                             tr("Project does not contain an audio file reference."),
                             QMessageBox::Ok);
        return;
    }
    startLoading(projectPath, result.project, result.identity);
}

// Finds the audio before touching the document, so a user who declines to locate it keeps what was
// open.
void ProjectSession::startLoading(const QString &projectPath, ProjectData project,
                                  const FileIdentity &identity)
{
    const QString audioPath = locateAudio(projectPath, project.audioFile);
    if (audioPath.isEmpty()) {
        emit projectLoadingFailed();
        return;
    }
    m_document->setAudioPath(audioPath);
    m_document->setProjectPath(projectPath);
    emit projectLoading(tr("Loading project: %1...").arg(QFileInfo(projectPath).fileName()));
    // Has to be set before loadFile(), so that the outcome of the load finds a project to apply or
    // abandon.
    m_pendingProject = std::move(project);
    m_pendingIdentity = identity;
    m_engine->loadFile(audioPath);
    rememberFolder(QFileInfo(projectPath).absolutePath());
}

// Sets the restored flag first and takes it back if loading does not start; left standing, it
// would mark the next ordinary project as unsaved work.
void ProjectSession::restore(const RecoveredWork &work)
{
    m_pendingRestored = true;
    if (work.projectFile().isEmpty()) {
        // Never saved: it comes back as untitled work on its audio.
        const QString audioPath = locateAudio(QString(), work.project().audioFile);
        if (audioPath.isEmpty()) {
            m_pendingRestored = false;
            return;
        }
        m_document->setAudioPath(audioPath);
        m_document->setProjectPath(QString());
        emit projectLoading(tr("Restoring unsaved work..."));
        m_pendingProject = work.project();
        m_pendingIdentity = FileIdentity();
        m_engine->loadFile(audioPath);
        return;
    }
    // The identity saved with the work goes along, so a later save() can notice that the project
    // file has changed since.
    startLoading(work.projectFile(), work.project(), work.projectIdentity());
    // startLoading() returns nothing; no pending project here means that its audio was not found.
    if (!m_pendingProject)
        m_pendingRestored = false;
}

// The wait comes after discard() so that no recovery write is still under way when the lock is
// released and the window goes.
void ProjectSession::closeCleanly()
{
    m_reader->cancel();
    m_recovery->discard();
    m_recovery->waitForWrites();
    m_lock.release();
}

// A path that exists is returned unchanged. Declining the question or cancelling the file dialog
// both give an empty string, which callers take as a reason to stop.
QString ProjectSession::locateAudio(const QString &projectPath, const QString &audioPath) const
{
    if (QFileInfo::exists(audioPath))
        return audioPath;
    const auto answer = QMessageBox::question(
        m_window, tr("Audio File Not Found"),
        tr("The audio file was not found at:\n%1\n\nWould you like to locate it?").arg(audioPath),
        QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return QString();
    // The audio usually moved together with its project.
    return QFileDialog::getOpenFileName(m_window, tr("Locate Audio File"),
                                        QFileInfo(projectPath).absolutePath(), audioFileFilter());
}

// Needs a pending project: the optional is dereferenced without a check.
void ProjectSession::applyPendingProject()
{
    // Emptying the member first ends isProjectLoading(), so changes signalled from here on are
    // handled as ordinary ones.
    const ProjectData project = *std::exchange(m_pendingProject, std::nullopt);
    const QString path = m_document->projectPath();
    const bool restored = std::exchange(m_pendingRestored, false);
    // Set ahead of apply(), whose changes may reach the recovery writer through onWorkChanged()
    // and must be filed under this project.
    m_identity = m_pendingIdentity;
    m_recovery->setProjectFile(path, m_identity);
    // Restored work that was never saved has no path, so there is nothing to lock or to list as
    // recent.
    if (!path.isEmpty()) {
        emit projectFileInUse(path);
        m_lock.lock(path);
    }
    m_state.apply(project);

    // Filling in the clips is not an edit by the user, so the document starts out clean.
    m_document->markSaved();
    if (restored) {
        // Brought back from a crash: not what the project file holds until it is saved.
        m_document->undoStack()->resetClean();
        // markSaved() can lead to discard() through onWorkChanged(), so the restored work is noted
        // again to be covered if this run crashes too.
        m_recovery->noteChange();
    }
    emit titleChanged(windowTitle());
    emit statusMessage(restored
                           ? tr("Unsaved work restored: %1 clips").arg(m_document->clips()->size())
                           : tr("Project loaded: %1 clips").arg(m_document->clips()->size()));
}

void ProjectSession::abandonPendingProject()
{
    // Plain audio that fails to load has no project waiting, and the document stays as it is.
    if (!m_pendingProject)
        return;
    // Keep a later Save from writing an empty clip list over the project file.
    m_pendingProject.reset();
    m_pendingRestored = false;
    m_document->setProjectPath(QString());
    emit titleChanged(windowTitle());
}

// Kept in the member for this window's dialogs and in the preferences for the next session's
// constructor.
void ProjectSession::rememberFolder(const QString &folder)
{
    m_lastOpenDirectory = folder;
    Preferences::setLastOpenDirectory(m_lastOpenDirectory);
}
