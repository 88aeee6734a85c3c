#include "gui/app/ProjectSession.h"

#include <utility>

#include <QFileDialog>
#include <QFileInfo>
#include <QJsonObject>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

#include "core/clips/ClipModel.h"
#include "core/common/AppSettings.h"
#include "core/project/Document.h"
#include "core/project/ProjectFile.h"
#include "gui/playback/AudioEngine.h"

QString ProjectSession::audioFileFilter()
{
    return tr("Audio Files (*.mp3 *.wav *.flac *.ogg *.m4a *.aac *.wma);;All Files (*)");
}

QString ProjectSession::projectFileFilter()
{
    return tr("Tarnwick Project (*.tarnwick);;JSON Files (*.json);;All Files (*)");
}

ProjectSession::ProjectSession(const ProjectState &state, Document *document, AudioEngine *engine,
                               QWidget *window)
    : QObject(window)
    , m_state(state)
    , m_document(document)
    , m_engine(engine)
    , m_window(window)
    , m_lastOpenDirectory(AppSettings::open().value(QStringLiteral("lastOpenDirectory")).toString())
{
    if (m_lastOpenDirectory.isEmpty() || !QFileInfo::exists(m_lastOpenDirectory))
        m_lastOpenDirectory = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    connect(document, &Document::modifiedChanged, this,
            [this] { emit titleChanged(windowTitle()); });
}

QString ProjectSession::windowTitle() const
{
    // The document first, as desktops show it; the window puts its modified mark at [*].
    const QString document =
        !m_document->projectPath().isEmpty() ? m_document->projectPath() : m_document->audioPath();
    if (document.isEmpty())
        return QStringLiteral("Tarnwick");
    return QFileInfo(document).fileName() + QStringLiteral("[*] \u2014 Tarnwick");
}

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

bool ProjectSession::save()
{
    if (refuseSaveWhileLoading())
        return false;
    const QString path = m_document->projectPath();
    if (path.isEmpty())
        return saveAs();

    QString error;
    if (!ProjectFile::save(path, m_state.capture(), &error)) {
        QMessageBox::critical(m_window, tr("Error"),
                              tr("Could not save project file:\n%1").arg(error), QMessageBox::Ok);
        return false;
    }
    m_document->markSaved();
    emit titleChanged(windowTitle());
    emit projectFileInUse(path);
    emit statusMessage(tr("Project saved: %1").arg(QFileInfo(path).fileName()));
    return true;
}

bool ProjectSession::saveAs()
{
    if (refuseSaveWhileLoading())
        return false;
    const QString path = QFileDialog::getSaveFileName(
        m_window, tr("Save Project"),
        ProjectFile::suggestedPath(m_lastOpenDirectory, m_document->audioPath()),
        projectFileFilter());
    if (path.isEmpty())
        return false;
    m_document->setProjectPath(ProjectFile::withProjectSuffix(path));
    return save();
}

bool ProjectSession::refuseSaveWhileLoading()
{
    if (!m_pendingProject)
        return false;
    emit statusMessage(tr("The project is still loading; save it once it has loaded"));
    return true;
}

void ProjectSession::startNew()
{
    m_pendingProject.reset();
    m_document->clear();
    emit titleChanged(windowTitle());
}

void ProjectSession::openAudio(const QString &path)
{
    // A project still waiting for its audio must not land on this other file.
    m_pendingProject.reset();
    m_document->setAudioPath(path);
    emit audioOpening();
    // Other audio is a new piece of work: a Save must not overwrite the project left behind.
    // The title follows once the file has loaded.
    m_document->setProjectPath(QString());
    rememberFolder(QFileInfo(path).absolutePath());
    m_engine->loadFile(path);
}

void ProjectSession::openProject(const QString &projectPath)
{
    ProjectData project;
    if (!readProject(projectPath, &project))
        return;
    if (project.audioFile.isEmpty()) {
        QMessageBox::warning(m_window, tr("Warning"),
                             tr("Project does not contain an audio file reference."),
                             QMessageBox::Ok);
        return;
    }
    const QString audioPath = locateAudio(projectPath, project.audioFile);
    if (audioPath.isEmpty())
        return;

    m_document->setAudioPath(audioPath);
    m_document->setProjectPath(projectPath);
    emit projectLoading(tr("Loading project: %1...").arg(QFileInfo(projectPath).fileName()));
    m_pendingProject = std::move(project);
    m_engine->loadFile(audioPath);
    rememberFolder(QFileInfo(projectPath).absolutePath());
}

bool ProjectSession::readProject(const QString &projectPath, ProjectData *project) const
{
    QByteArray contents;
    QString error;
    if (!ProjectFile::readFile(projectPath, &contents, &error)) {
        QMessageBox::critical(m_window, tr("Error"),
                              tr("Could not open project file:\n%1").arg(error));
        return false;
    }
    QJsonObject root;
    if (!ProjectFile::parse(contents, &root, &error)) {
        QMessageBox::critical(m_window, tr("Error"), tr("Invalid project file:\n%1").arg(error));
        return false;
    }
    *project = ProjectFile::fromJson(root);
    return true;
}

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

void ProjectSession::applyPendingProject()
{
    const ProjectData project = *std::exchange(m_pendingProject, std::nullopt);
    emit projectFileInUse(m_document->projectPath());
    m_state.apply(project);

    m_document->markSaved();
    emit titleChanged(windowTitle());
    emit statusMessage(tr("Project loaded: %1 clips").arg(m_document->clips()->size()));
}

void ProjectSession::abandonPendingProject()
{
    if (!m_pendingProject)
        return;
    // Keep a later Save from writing an empty clip list over the project file.
    m_pendingProject.reset();
    m_document->setProjectPath(QString());
    emit titleChanged(windowTitle());
}

void ProjectSession::rememberFolder(const QString &folder)
{
    m_lastOpenDirectory = folder;
    AppSettings::open().setValue(QStringLiteral("lastOpenDirectory"), m_lastOpenDirectory);
}
