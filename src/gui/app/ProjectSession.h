#pragma once

#include <optional>

#include <QObject>
#include <QString>

#include "core/project/FileIdentity.h"
#include "core/project/ProjectData.h"
#include "core/project/ProjectLock.h"
#include "core/project/ProjectReader.h"
#include "gui/app/ProjectState.h"

class AudioEngine;
class Document;
class QWidget;
class RecoveredWork;
class RecoveryWriter;

// Opening and saving the document, with the questions on the way, and a project read from disk
// whose audio is still loading; the window shows what it reports.
class ProjectSession : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProjectSession)

public:
    // window: the parent of the dialogs.
    ProjectSession(const ProjectState &state, Document *document, AudioEngine *engine,
                   QWidget *window);

    static QString audioFileFilter();
    static QString projectFileFilter();

    QString lastOpenDirectory() const { return m_lastOpenDirectory; }
    // From the start of reading the file until the project's audio has loaded.
    bool isProjectLoading() const { return m_reader->isReading() || hasPendingProject(); }
    // Read, and waiting for its audio to load.
    bool hasPendingProject() const { return m_pendingProject.has_value(); }
    QString windowTitle() const;

    // False when the user cancels or the save fails: the work must then stay.
    bool maybeSaveChanges(const QString &question);
    bool save();
    bool saveAs();
    // Nothing open, nothing to save.
    void startNew();
    void openAudio(const QString &path);
    // Read on a thread of its own; the window answers meanwhile and shows the progress.
    void openProject(const QString &projectPath);
    // Work a window left when it did not close, brought back unsaved.
    void restore(const RecoveredWork &work);
    // The window closes on purpose: its recovery file and its project's lock go.
    void closeCleanly();
    RecoveryWriter *recovery() const { return m_recovery; }
    // Once the audio has loaded; only while isProjectLoading().
    void applyPendingProject();
    // The audio did not load: a project waiting for it goes.
    void abandonPendingProject();

signals:
    void statusMessage(const QString &text);
    void titleChanged(const QString &title);
    // A project file was saved or opened: it belongs in the recent list.
    void projectFileInUse(const QString &path);
    void projectLoading(const QString &text);
    // The file is being read; the window stays usable meanwhile.
    void projectReading(const QString &text);
    void projectReadProgress(int percent);
    // Reading or locating it failed: nothing is loading any more.
    void projectLoadingFailed();
    // What the window shows of the audio before must go.
    void audioOpening();

private:
    enum class ChangedElsewhere { Overwrite, SaveAs, Reload, Cancel };

    bool refuseSaveWhileLoading();
    bool write(const QString &path);
    ChangedElsewhere askAboutChangeElsewhere() const;
    bool confirmOpenElsewhere(const QString &projectPath) const;
    void onProjectRead(const ProjectReader::Result &result);
    void startLoading(const QString &projectPath, ProjectData project,
                      const FileIdentity &identity);
    void onWorkChanged();
    // The project's audio, or one the user picks in its place; empty when there is none.
    QString locateAudio(const QString &projectPath, const QString &audioPath) const;
    void rememberFolder(const QString &folder);

    ProjectState m_state;
    Document *m_document;
    AudioEngine *m_engine;
    QWidget *m_window;
    // Applied once the audio has loaded; a load error drops it.
    std::optional<ProjectData> m_pendingProject;
    FileIdentity m_pendingIdentity;
    bool m_pendingRestored = false;
    QString m_lastOpenDirectory;
    // The project file as this window last read or wrote it.
    FileIdentity m_identity;
    ProjectLock m_lock;
    ProjectReader *m_reader;
    RecoveryWriter *m_recovery;
};
