/*
 * Turns unsaved work into recovery JSON and, at a later start, finds such files and reads them
 * back. toJson() and read() share the key names below, so a change to one must be matched in the
 * other. collect() takes each file's lock first and only then reads it, and a returned object
 * keeps that lock until remove() or its destruction.
 */
#include "core/project/RecoveredWork.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>

#include "core/project/ProjectFile.h"

namespace {

const QString kProjectFile = QStringLiteral("projectFile");
const QString kProjectIdentity = QStringLiteral("projectIdentity");
const QString kSavedAt = QStringLiteral("savedAt");
const QString kProject = QStringLiteral("project");
// Written compact, a million clips take about 100 MB.
constexpr qint64 kMaxRecoverySize = qint64(512) * 1024 * 1024;

} // namespace

// Defined here because the header only declares QLockFile, and unique_ptr needs the full type to
// delete it.
RecoveredWork::~RecoveredWork() = default;

QString RecoveredWork::lockPathFor(const QString &recoveryFile)
{
    return recoveryFile + QLatin1String(".lock");
}

// Static and fed by its arguments alone, so a worker thread can call it without any RecoveredWork
// object.
QByteArray RecoveredWork::toJson(const ProjectData &project, const QString &projectFile,
                                 const FileIdentity &projectIdentity, const QDateTime &savedAt)
{
    QJsonObject root;
    root.insert(kProjectFile, projectFile);
    root.insert(kProjectIdentity, projectIdentity.toJson());
    root.insert(kSavedAt, savedAt.toUTC().toString(Qt::ISODateWithMs));
    root.insert(kProject, ProjectFile::toObject(project));
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::vector<std::unique_ptr<RecoveredWork>> RecoveredWork::collect(const QString &folder)
{
    std::vector<std::unique_ptr<RecoveredWork>> found;
    const QStringList names =
        QDir(folder).entryList({QStringLiteral("*.tarnwick")}, QDir::Files, QDir::Time);
    for (const QString &name : names) {
        const QString path = QDir(folder).filePath(name);
        auto lock = std::make_unique<QLockFile>(lockPathFor(path));
        // Zero turns off expiry by age: a lock held by a window open for days still counts, while
        // one whose process is gone can be taken.
        lock->setStaleLockTime(0);
        // Taken only when the window that wrote it is gone.
        if (!lock->tryLock(0))
            continue;
        std::unique_ptr<RecoveredWork> work(new RecoveredWork);
        work->m_lock = std::move(lock);
        // On failure the object is destroyed here, which releases the lock and leaves the file in
        // place.
        if (work->read(path))
            found.push_back(std::move(work));
    }
    // Works with equal save times keep the order of the listing, newest file first.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto &a, const auto &b) { return a->m_savedAt > b->m_savedAt; });
    return found;
}

bool RecoveredWork::read(const QString &path)
{
    m_path = path;
    QByteArray contents;
    QJsonObject root;
    if (!ProjectFile::readFile(path, kMaxRecoverySize, &contents, nullptr) ||
        !ProjectFile::parse(contents, &root, nullptr))
        return false;
    const QJsonObject project = root.value(kProject).toObject();
    m_project = ProjectFile::fromJson(project);
    // Work without an audio file is treated as unreadable, which also covers a missing project
    // object.
    if (m_project.audioFile.isEmpty())
        return false;
    m_projectFile = root.value(kProjectFile).toString();
    m_projectIdentity = FileIdentity::fromJson(root.value(kProjectIdentity).toObject());
    m_savedAt = QDateTime::fromString(root.value(kSavedAt).toString(), Qt::ISODateWithMs);
    return true;
}

void RecoveredWork::remove()
{
    // The file goes before the lock, so no other window can claim it in between.
    QFile::remove(m_path);
    m_lock.reset();
}
