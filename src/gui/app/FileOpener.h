#pragma once

#include <QObject>
#include <QString>

class ProjectSession;
class QMimeData;
class QWidget;

// Every way a file reaches the window: the open dialogs, the recent lists, a drop and a path
// handed over from outside. Each asks about unsaved work first, then gives the file to the
// session.
class FileOpener : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FileOpener)

public:
    // window: the parent of the dialogs.
    FileOpener(ProjectSession *session, QWidget *window);

    static bool isAudioDrag(const QMimeData *mime);

    void openAudioByDialog();
    void openProjectByDialog();
    void openRecentAudio(const QString &path);
    void openRecentProject(const QString &path);
    // A project by its suffix, anything else as audio.
    void openPath(const QString &path);
    // False when the drop holds no file.
    bool openDropped(const QMimeData *mime);

signals:
    void loading(const QString &text);
    // A recent entry whose file is gone, so the list drops it.
    void recentAudioGone(const QString &path);
    void recentProjectGone(const QString &path);

private:
    bool askAboutAudio();
    bool askAboutProject();
    void loadAudio(const QString &path);
    bool isGone(const QString &path) const;

    ProjectSession *m_session;
    QWidget *m_window;
};
