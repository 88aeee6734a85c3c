#pragma once

class QByteArray;
class QString;

// Replaces a file as a whole or not at all: on any failure the old file stays as it was and
// the error names the system's reason (for example "No space left on device").
class AtomicFile
{
public:
    static bool write(const QString &path, const QByteArray &bytes, QString *errorString);
};
