#pragma once

#include <QString>

// Turns a naming pattern into a clip's file name, without folder and extension.
class FileNamePattern
{
public:
    // clipName fills {clip}: the clip's custom name or "Clip N".
    static QString expand(const QString &pattern, const QString &baseName, int number,
                          qint64 startMs, qint64 endMs, const QString &clipName = QString());
    // The name of a clip: its custom name replaces a pattern without {clip}.
    static QString clipFileName(const QString &pattern, const QString &baseName, int number,
                                qint64 startMs, qint64 endMs, const QString &customName);
    static QString clipDisplayName(int number, const QString &customName);
    // Forbidden and control characters become "_", and so does a leading dot, so that no name
    // leaves the folder, hides itself or is empty.
    static QString clean(QString name);
};
