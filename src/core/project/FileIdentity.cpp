/*
 * Records a file's size, time and MD5, and later compares them with the disk, cheapest test first.
 * The hash marks an identity as set: without one it is null, is written as an empty object and
 * never reports a difference.
 */
#include "core/project/FileIdentity.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

FileIdentity FileIdentity::of(const QString &path, const QByteArray &bytes)
{
    FileIdentity identity;
    const QFileInfo info(path);
    // Size and hash come from the bytes; only the time is looked up on disk. Even no bytes give a
    // 16-byte hash, so an empty file is not null.
    identity.m_size = bytes.size();
    identity.m_modified = info.exists() ? info.lastModified() : QDateTime();
    identity.m_hash = hashOf(bytes);
    return identity;
}

QJsonObject FileIdentity::toJson() const
{
    if (isNull())
        return {};
    // Milliseconds are kept, or a restored time could miss the one on disk and force a read of the
    // file.
    return {{QStringLiteral("size"), m_size},
            {QStringLiteral("modified"), m_modified.toUTC().toString(Qt::ISODateWithMs)},
            {QStringLiteral("md5"), QString::fromLatin1(m_hash.toHex())}};
}

FileIdentity FileIdentity::fromJson(const QJsonObject &object)
{
    FileIdentity identity;
    identity.m_size = object.value(QStringLiteral("size")).toInteger(-1);
    identity.m_modified = QDateTime::fromString(object.value(QStringLiteral("modified")).toString(),
                                                Qt::ISODateWithMs);
    identity.m_hash =
        QByteArray::fromHex(object.value(QStringLiteral("md5")).toString().toLatin1());
    return identity;
}

bool FileIdentity::differsOnDisk(const QString &path) const
{
    if (isNull())
        return false;
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    if (info.size() != m_size)
        return true;
    if (info.lastModified() == m_modified)
        return false;
    QFile file(path);
    // A file that cannot be read cannot be shown to be unchanged, so it counts as changed.
    if (!file.open(QIODevice::ReadOnly))
        return true;
    // One byte past the old size is asked for, so a file that grew since the size test hashes
    // differently.
    return hashOf(file.read(m_size + 1)) != m_hash;
}

// Not for security: only to tell one version of a file from another, quickly.
QByteArray FileIdentity::hashOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}
