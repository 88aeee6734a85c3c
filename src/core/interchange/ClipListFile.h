#pragma once

#include <optional>

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QStringList>

#include "core/clips/ClipListEntry.h"
#include "core/interchange/ClipListFormat.h"
#include "core/interchange/ClipListReadResult.h"

class QByteArray;
class QString;

// Reading and writing clip lists in the formats of other tools: the format is found from the
// file's content or suffix. GUI-free; the caller shows the messages.
class ClipListFile
{
    Q_DECLARE_TR_FUNCTIONS(ClipListFile)

public:
    // Clip lists are small; a bigger file is refused rather than read.
    static constexpr qint64 MaxFileBytes = 8 * 1024 * 1024;

    // durationMs > 0: the audio file's length; clips reaching past it are clipped to it and
    // clips starting at or after it left out, both counted. Entries come sorted by start.
    static ClipListReadResult read(const QString &path, qint64 durationMs = -1);
    // The same for bytes already read, in a known format (not AudioChapters).
    static ClipListReadResult parse(const QByteArray &bytes, ClipListFormat format,
                                    qint64 durationMs = -1);
    // From the first bytes, else from the file name's suffix; nothing when neither tells.
    static std::optional<ClipListFormat> detectFormat(const QByteArray &bytes,
                                                      const QString &fileName);

    // audioFileName is the audio the list belongs to (named in CUE sheets). Entries are
    // written sorted by start.
    // audioTags (keys in lower case) give a CUE sheet its disc TITLE and PERFORMER.
    static bool render(const QList<ClipListEntry> &entries, ClipListFormat format,
                       const QString &audioFileName, QByteArray *bytes, QString *errorString,
                       const QHash<QString, QString> &audioTags = {});
    // Replaces the file atomically: on failure the old file stays as it was.
    static bool write(const QString &path, const QList<ClipListEntry> &entries,
                      ClipListFormat format, const QString &audioFileName, QString *errorString,
                      const QHash<QString, QString> &audioTags = {});

    // The writable formats, for a save dialog's filter and the command line.
    static QList<ClipListFormatInfo> formats();
    static std::optional<ClipListFormatInfo> formatInfo(ClipListFormat format);
    static std::optional<ClipListFormatInfo> formatById(const QString &id);
    // "Label track (*.txt)"
    static QString nameFilter(const ClipListFormatInfo &info);
    // For the open dialog: clip lists, audio files with chapters, all files.
    static QStringList importNameFilters();
    // The format's first suffix is added unless the name already ends in one of its suffixes.
    static QString withSuffix(const QString &path, ClipListFormat format);

    // One line for a status bar: how many clips were read and what was left out, or the error.
    static QString summary(const ClipListReadResult &result);

private:
    static QString checkRegularFile(const QString &path);
    static bool readLimited(const QString &path, QByteArray *bytes, QString *errorString);
    static void fitToDuration(ClipListReadResult &result, qint64 durationMs);
};
