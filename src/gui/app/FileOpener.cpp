/*
 * Takes a path from a dialog, a recent entry, a drop or an outside caller and passes it to the
 * session, which does the opening. The session's maybeSaveChanges comes before each open, and a
 * false answer ends the attempt with the current work untouched. Recent entries are first checked
 * on disk, so a missing file costs the user no question about saving.
 */
#include "gui/app/FileOpener.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "core/audio/AudioFormats.h"
#include "gui/app/ProjectSession.h"

FileOpener::FileOpener(ProjectSession *session, QWidget *window)
    : QObject(window)
    , m_session(session)
    , m_window(window)
{
}

bool FileOpener::isAudioDrag(const QMimeData *mime)
{
    if (!mime->hasUrls() || mime->urls().isEmpty())
        return false;
    // Only the first URL counts here, and openDropped takes that same one, so the answer given
    // during the drag fits the file used at the drop.
    return AudioFormats::isOpenable(mime->urls().constFirst().toLocalFile());
}

void FileOpener::openAudioByDialog()
{
    if (!askAboutAudio())
        return;
    const QString path = QFileDialog::getOpenFileName(m_window, tr("Open Audio File"),
                                                      m_session->lastOpenDirectory(),
                                                      ProjectSession::audioFileFilter());
    // A cancelled dialog returns an empty path, and the recording already open stays.
    if (!path.isEmpty())
        loadAudio(path);
}

void FileOpener::openProjectByDialog()
{
    if (!askAboutProject())
        return;
    const QString projectPath =
        QFileDialog::getOpenFileName(m_window, tr("Open Project"), m_session->lastOpenDirectory(),
                                     ProjectSession::projectFileFilter());
    if (!projectPath.isEmpty())
        m_session->openProject(projectPath);
}

void FileOpener::openRecentAudio(const QString &path)
{
    if (isGone(path)) {
        // The user has closed the warning box from isGone by the time this is emitted, so a list
        // that drops the entry does not change behind it.
        emit recentAudioGone(path);
        return;
    }
    if (askAboutAudio())
        loadAudio(path);
}

void FileOpener::openRecentProject(const QString &path)
{
    if (isGone(path)) {
        emit recentProjectGone(path);
        return;
    }
    if (askAboutProject())
        m_session->openProject(path);
}

// As a desktop entry passes it; a file that cannot be read meets the same error box as after
// the dialogs.
void FileOpener::openPath(const QString &path)
{
    // Only the last suffix counts, in any letter case: "take.TARNWICK" opens as a project,
    // "take.tarnwick.wav" as audio.
    if (QFileInfo(path).suffix().compare(QLatin1String("tarnwick"), Qt::CaseInsensitive) == 0) {
        if (askAboutProject())
            m_session->openProject(path);
        return;
    }
    if (askAboutAudio())
        loadAudio(path);
}

bool FileOpener::openDropped(const QMimeData *mime)
{
    const QList<QUrl> urls = mime->urls();
    if (urls.isEmpty())
        return false;
    // Read now and captured by value, since the drop's data need not outlive this call.
    const QString path = urls.constFirst().toLocalFile();
    // Asking about unsaved work from inside the drop would block the drag source.
    QMetaObject::invokeMethod(
        this,
        [this, path] {
            if (askAboutAudio())
                m_session->openAudio(path);
        },
        Qt::QueuedConnection);
    // True means the drop was accepted; the question and the opening still wait in the event loop.
    return true;
}

bool FileOpener::askAboutAudio()
{
    return m_session->maybeSaveChanges(tr("You have unsaved changes. Do you want to save before "
                                          "opening another audio file?"));
}

bool FileOpener::askAboutProject()
{
    return m_session->maybeSaveChanges(tr("You have unsaved changes. Do you want to save before "
                                          "opening another project?"));
}

void FileOpener::loadAudio(const QString &path)
{
    // Emitted before the session starts work, so the text can name the file being opened.
    emit loading(tr("Loading %1...").arg(QFileInfo(path).fileName()));
    m_session->openAudio(path);
}

bool FileOpener::isGone(const QString &path) const
{
    // Also false for a symbolic link whose target is missing.
    if (QFileInfo::exists(path))
        return false;
    QMessageBox::warning(m_window, tr("File Not Found"),
                         tr("The file '%1' no longer exists.").arg(path), QMessageBox::Ok);
    return true;
}
