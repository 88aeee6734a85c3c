#include "core/project/FileIdentity.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

FileIdentity FileIdentity::of(const QString &path, const QByteArray &bytes)
{
    FileIdentity identity;
    const QFileInfo info(path);
    identity.m_size = bytes.size();
    identity.m_modified = info.exists() ? info.lastModified() : QDateTime();
    identity.m_hash = hashOf(bytes);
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
    if (!file.open(QIODevice::ReadOnly))
        return true;
    return hashOf(file.read(m_size + 1)) != m_hash;
}

// Not for security: only to tell one version of a file from another, quickly.
QByteArray FileIdentity::hashOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}
