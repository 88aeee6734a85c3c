#pragma once

#include <memory>

#include <QString>

class QLockFile;

// A lock file beside an open project, so that another window, of this process or another,
// learns that the project is open already. One left behind by a process that is gone is taken
// over.
class ProjectLock
{
public:
    enum class Outcome { Locked, HeldElsewhere, Unavailable };

    ProjectLock();
    ~ProjectLock();
    ProjectLock(const ProjectLock &) = delete;
    ProjectLock &operator=(const ProjectLock &) = delete;

    static QString lockPathFor(const QString &projectPath);
    // Unavailable when no lock file can be made there (a read-only folder): nobody can be told,
    // and nobody is kept out.
    Outcome lock(const QString &projectPath);
    // Whether another live process or window holds the project's lock; looks, takes nothing.
    static bool isHeldElsewhere(const QString &projectPath);
    void release();
    QString lockedProject() const { return m_project; }

private:
    std::unique_ptr<QLockFile> m_file;
    QString m_project;
};
