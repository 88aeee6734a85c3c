#pragma once

#include <QCoreApplication>
#include <QtGlobal>

class QString;

// Opening a named pipe blocks until some writer comes, and a device such as /dev/zero never
// ends; every reader of outside files asks here first and reads regular files only.
class RegularFile
{
    Q_DECLARE_TR_FUNCTIONS(RegularFile)

public:
    // True when PATH, after following links, is a regular file of at most maxBytes (none when
    // negative). Otherwise errorString says why, naming the path. Opens nothing.
    static bool check(const QString &path, qint64 maxBytes, QString *errorString);
    static bool check(const QString &path, QString *errorString)
    {
        return check(path, -1, errorString);
    }
    // The text check gives for a file above maxBytes, for a reader that found more than it
    // was told.
    static QString tooLargeText(const QString &path, qint64 maxBytes);
};
