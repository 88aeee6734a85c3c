/*
 * Collects changes behind a single-shot timer, then takes a snapshot on the object's own thread
 * and hands it to a one-thread pool for conversion and writing. The lock is claimed at the first
 * write and held until destruction, even across discard(), so later writes reuse the same path.
 * Removals go through the same pool as writes, which keeps the two in the order they were asked
 * for.
 */
#include "core/project/RecoveryWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QStandardPaths>
#include <QUuid>

#include "core/common/AtomicFile.h"
#include "core/common/LogCategories.h"
#include "core/project/RecoveredWork.h"

RecoveryWriter::RecoveryWriter(Snapshot snapshot, QObject *parent)
    : QObject(parent)
    , m_snapshot(std::move(snapshot))
    , m_path(QDir(folder()).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) +
                                     QLatin1String(".tarnwick")))
{
    // One thread makes the pool a queue; with more, a removal from discard() could overtake an
    // earlier write.
    m_pool.setMaxThreadCount(1);
    m_timer.setSingleShot(true);
    m_timer.setInterval(DefaultDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryWriter::writeNow);
}

RecoveryWriter::~RecoveryWriter()
{
    // The tasks use this object, and the lock must not be released while a write is still running.
    m_pool.waitForDone();
}

QString RecoveryWriter::folder()
{
    // Not the application's own name: a test program must find what the window left.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QLatin1String("/Tarnwick/recovery");
}

void RecoveryWriter::noteChange()
{
    m_changed = true;
    // A running timer is not restarted, so steady editing cannot put the write off: changes at 0,
    // 1 and 1.9 seconds share the write due at 2 seconds.
    if (!m_timer.isActive())
        m_timer.start();
}

void RecoveryWriter::discard()
{
    m_timer.stop();
    m_changed = false;
    // Without the lock no write was ever queued, so there is no file to remove.
    if (!m_lock)
        return;
    // After any write still in flight, which would otherwise bring the file back.
    const QString path = m_path;
    m_pool.start([path] { QFile::remove(path); });
}

void RecoveryWriter::waitForWrites()
{
    m_pool.waitForDone();
}

// The lock tells a later start that this file's window still lives.
bool RecoveryWriter::claimFile()
{
    if (m_lock)
        return true;
    if (!QDir().mkpath(folder()))
        return false;
    auto lock = std::make_unique<QLockFile>(RecoveredWork::lockPathFor(m_path));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    m_lock = std::move(lock);
    return true;
}

void RecoveryWriter::writeNow()
{
    if (!m_changed)
        return;
    m_changed = false;
    if (!claimFile()) {
        qCWarning(lcApp) << "no recovery file can be written in" << folder();
        return;
    }
    // Everything the task needs is copied here, since the window may change its work or project
    // file while the write runs.
    ProjectData project = m_snapshot();
    const QString path = m_path;
    const QString projectFile = m_projectFile;
    const FileIdentity identity = m_projectIdentity;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    m_pool.start([this, path, projectFile, identity, now, project = std::move(project)] {
        const QByteArray bytes = RecoveredWork::toJson(project, projectFile, identity, now);
        QString error;
        if (!AtomicFile::write(path, bytes, &error)) {
            qCWarning(lcApp) << "recovery file not written:" << error;
            return;
        }
        // Queued, so that written() is emitted on this object's thread and not on the pool's.
        QMetaObject::invokeMethod(this, &RecoveryWriter::written, Qt::QueuedConnection);
    });
}
