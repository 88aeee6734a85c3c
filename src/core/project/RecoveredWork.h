#pragma once

#include <memory>
#include <vector>

#include <QDateTime>
#include <QString>

#include "core/project/FileIdentity.h"
#include "core/project/ProjectData.h"

class QLockFile;

// Unsaved work that a window left in the recovery folder when it ended without closing: found
// at the next start and offered back. Held locked, so that no other window offers it too.
class RecoveredWork
{
public:
    ~RecoveredWork();
    RecoveredWork(const RecoveredWork &) = delete;
    RecoveredWork &operator=(const RecoveredWork &) = delete;

    // Newest first. Files whose window still lives, or that cannot be read, are left alone.
    static std::vector<std::unique_ptr<RecoveredWork>> collect(const QString &folder);

    static QString lockPathFor(const QString &recoveryFile);
    static QByteArray toJson(const ProjectData &project, const QString &projectFile,
                             const FileIdentity &projectIdentity, const QDateTime &savedAt);

    // The project file the work belongs to; empty for work never saved.
    QString projectFile() const { return m_projectFile; }
    // The project file as the window that left the work had read or saved it.
    FileIdentity projectIdentity() const { return m_projectIdentity; }
    QDateTime savedAt() const { return m_savedAt; }
    const ProjectData &project() const { return m_project; }
    // The work is restored or declined: its file goes.
    void remove();

private:
    RecoveredWork() = default;
    bool read(const QString &path);

    QString m_path;
    QString m_projectFile;
    FileIdentity m_projectIdentity;
    QDateTime m_savedAt;
    ProjectData m_project;
    std::unique_ptr<QLockFile> m_lock;
};
