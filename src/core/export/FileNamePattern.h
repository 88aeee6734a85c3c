#pragma once

#include <QString>

// Turns a naming pattern into a clip's file name, without folder and extension.
class FileNamePattern
{
public:
    // clipName fills {clip}: the clip's custom name or "Clip N". {num} is zero-padded to the
    // width of `total`, the clip count of the export (0: not padded).
    static QString expand(const QString &pattern, const QString &baseName, int number,
                          qint64 startMs, qint64 endMs, const QString &clipName = QString(),
                          int total = 0);
    // The name of a clip: its custom name replaces a pattern without {clip}.
    static QString clipFileName(const QString &pattern, const QString &baseName, int number,
                                qint64 startMs, qint64 endMs, const QString &customName,
                                int total = 0);
    static QString clipDisplayName(int number, const QString &customName);
    // Forbidden and control characters become "_", and so does a leading dot, so that no name
    // leaves the folder, hides itself or is empty.
    // Only after unpaired surrogates became U+FFFD, so it works on whole code points.
    static QString clean(const QString &text);
    // Each unpaired surrogate replaced with U+FFFD.
    static QString validUtf16(const QString &text);
};
