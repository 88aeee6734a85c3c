#pragma once

#include <QCoreApplication>
#include <QList>

#include "core/clips/ClipListEntry.h"
#include "core/interchange/ClipListReadResult.h"

class QByteArray;
class QString;

// FFmpeg's metadata text (";FFMETADATA1", "[CHAPTER]" sections with TIMEBASE, START, END and
// title), to be muxed into the audio with "ffmpeg -i audio -i chapters -map_metadata 1".
class ChapterMetadataFormat
{
    Q_DECLARE_TR_FUNCTIONS(ChapterMetadataFormat)

public:
    // A chapter without END ends where the next one starts, the last one at the end of the
    // file; durationMs <= 0 means unknown, and such a last chapter is left out.
    static ClipListReadResult parse(const QString &text, qint64 durationMs);
    static QByteArray write(const QList<ClipListEntry> &entries);
    // A key or value with FFmpeg's special characters escaped.
    static QString escape(const QString &text);

    // "1/1000": both parts positive and within int, as FFmpeg keeps them.
    static bool parseTimeBase(const QString &text, qint64 *num, qint64 *den);
    // value * num / den seconds in milliseconds; false beyond ClipListText::MaxTimeMs.
    static bool toMs(qint64 value, qint64 num, qint64 den, qint64 *ms);
};
