/*
 * Marks a project as open with a QLockFile that is held as long as m_file lives; m_file and
 * m_project are set and cleared together. An object holds one lock at a time, and each attempt
 * uses tryLock(0), which answers at once instead of waiting.
 */
#include "core/project/ProjectLock.h"

#include <QFileInfo>
#include <QLockFile>

namespace {

std::unique_ptr<QLockFile> lockFileFor(const QString &projectPath)
{
    auto file = std::make_unique<QLockFile>(ProjectLock::lockPathFor(projectPath));
    // A window keeps its project open for hours: only a holder that is gone makes a lock stale,
    // never its age.
    file->setStaleLockTime(0);
    return file;
}

} // namespace

ProjectLock::ProjectLock() = default;

// Defined here because the header only forward-declares QLockFile, which must be complete for
// m_file to be destroyed and so unlocked.
ProjectLock::~ProjectLock() = default;

QString ProjectLock::lockPathFor(const QString &projectPath)
{
    // /work/show.json gives /work/.show.json.lock.
    const QFileInfo info(projectPath);
    return info.absolutePath() + QLatin1String("/.") + info.fileName() + QLatin1String(".lock");
}

ProjectLock::Outcome ProjectLock::lock(const QString &projectPath)
{
    const QString project = QFileInfo(projectPath).absoluteFilePath();
    // Releasing and retaking the same lock would leave a moment in which another window could get
    // it.
    if (m_file && m_project == project)
        return Outcome::Locked;
    // The previous project is given up even if the new lock then fails.
    release();
    auto file = lockFileFor(project);
    if (file->tryLock(0)) {
        m_file = std::move(file);
        m_project = project;
        return Outcome::Locked;
    }
    return file->error() == QLockFile::LockFailedError ? Outcome::HeldElsewhere
                                                       : Outcome::Unavailable;
}

bool ProjectLock::isHeldElsewhere(const QString &projectPath)
{
    auto file = lockFileFor(QFileInfo(projectPath).absoluteFilePath());
    // A free lock is taken for a moment to find out. One that a ProjectLock in this process holds
    // counts as held too.
    if (file->tryLock(0)) {
        file->unlock();
        return false;
    }
    return file->error() == QLockFile::LockFailedError;
}

void ProjectLock::release()
{
    m_file.reset(); // unlocks
    m_project.clear();
}
