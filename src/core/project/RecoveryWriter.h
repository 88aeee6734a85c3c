#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include "core/project/FileIdentity.h"
#include "core/project/ProjectData.h"

class QLockFile;

// Keeps a copy of a window's unsaved work in the application's data folder, so that a crash
// or a power cut loses a few seconds at most. Written a short while after a change, once for
// any number of changes, on a thread of its own and atomically. While the window lives, a lock
// beside the file says that the work is not left behind.
class RecoveryWriter : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecoveryWriter)

public:
    using Snapshot = std::function<ProjectData()>;

    static constexpr int DefaultDelayMs = 2000;

    // snapshot: the work as it stands, taken on the GUI thread.
    explicit RecoveryWriter(Snapshot snapshot, QObject *parent = nullptr);
    // Waits for a write in flight. The file stays: only discard() says the work is safe.
    ~RecoveryWriter() override;

    static QString folder();
    QString path() const { return m_path; }
    void setDelay(int ms) { m_timer.setInterval(ms); }
    // Named in the file, so that the offer to restore it can say which project it was, and a
    // save of the restored work can tell whether the project changed meanwhile.
    void setProjectFile(const QString &path, const FileIdentity &identity = {})
    {
        m_projectFile = path;
        m_projectIdentity = identity;
    }

    // The work changed and is not saved.
    void noteChange();
    // The work is safe (saved, or closed on purpose): no more writes, and the file goes.
    void discard();
    // Until every write and removal asked for is done.
    void waitForWrites();

signals:
    void written();

private:
    void writeNow();
    bool claimFile();

    Snapshot m_snapshot;
    QTimer m_timer;
    QThreadPool m_pool;
    QString m_path;
    QString m_projectFile;
    FileIdentity m_projectIdentity;
    std::unique_ptr<QLockFile> m_lock;
    bool m_changed = false;
};
