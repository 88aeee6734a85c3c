#pragma once

#include <optional>

#include <QObject>
#include <QString>

#include "core/project/ProjectData.h"
#include "gui/app/ProjectState.h"

class AudioEngine;
class Document;
class QWidget;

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
    bool isProjectLoading() const { return m_pendingProject.has_value(); }
    QString windowTitle() const;

    // False when the user cancels or the save fails: the work must then stay.
    bool maybeSaveChanges(const QString &question);
    bool save();
    bool saveAs();
    // Nothing open, nothing to save.
    void startNew();
    void openAudio(const QString &path);
    void openProject(const QString &projectPath);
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
    // What the window shows of the audio before must go.
    void audioOpening();

private:
    bool refuseSaveWhileLoading();
    bool readProject(const QString &projectPath, ProjectData *project) const;
    // The project's audio, or one the user picks in its place; empty when there is none.
    QString locateAudio(const QString &projectPath, const QString &audioPath) const;
    void rememberFolder(const QString &folder);

    ProjectState m_state;
    Document *m_document;
    AudioEngine *m_engine;
    QWidget *m_window;
    // Applied once the audio has loaded; a load error drops it.
    std::optional<ProjectData> m_pendingProject;
    QString m_lastOpenDirectory;
};
