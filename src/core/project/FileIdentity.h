#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

// What a file was when it was read or written, so that a later look can tell whether some other
// program has changed it since.
class FileIdentity
{
public:
    // No file: nothing can have changed it.
    FileIdentity() = default;
    // The file as it is on disk now, its bytes being these (just read or written).
    static FileIdentity of(const QString &path, const QByteArray &bytes);

    // Kept in a recovery file, so that restored work still knows the file it came from.
    QJsonObject toJson() const;
    static FileIdentity fromJson(const QJsonObject &object);

    bool isNull() const { return m_hash.isEmpty(); }
    qint64 size() const { return m_size; }
    QDateTime modified() const { return m_modified; }

    // True when the file at the path holds other bytes than it did. Size and time decide at
    // once; only when the time alone moved are the bytes read and compared. A file that is gone
    // counts as unchanged: writing it loses nobody's work.
    bool differsOnDisk(const QString &path) const;

private:
    static QByteArray hashOf(const QByteArray &bytes);

    qint64 m_size = -1;
    QDateTime m_modified;
    QByteArray m_hash;
};
