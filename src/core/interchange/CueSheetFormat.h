#pragma once

#include <QCoreApplication>
#include <QList>

#include "core/clips/ClipListEntry.h"
#include "core/interchange/ClipListReadResult.h"

class QByteArray;
class QString;

// CUE sheets for one audio file: each audio TRACK becomes a clip from its INDEX 01 to the next
// track's INDEX 00 (or INDEX 01), the last one to the end of the file; TITLE names it.
class CueSheetFormat
{
    Q_DECLARE_TR_FUNCTIONS(CueSheetFormat)

public:
    static constexpr int FramesPerSecond = 75;
    static constexpr int MaxTracks = 99;

    // durationMs <= 0: unknown, and the last track, which ends with the file, is left out.
    static ClipListReadResult parse(const QString &text, qint64 durationMs);
    // Fails on more than MaxTracks clips and on two clips that start in the same frame. The
    // disc TITLE is `title`, else the audio file's name without suffix; PERFORMER is written
    // when given. Double quotes inside a text become typographic ones.
    static bool write(const QList<ClipListEntry> &entries, const QString &audioFileName,
                      QByteArray *bytes, QString *errorString, const QString &title = QString(),
                      const QString &performer = QString());
    static QString tooManyTracksText(qsizetype clips);

    // "mm:ss:ff" in frames, minutes counting on past 99.
    static QString indexText(qint64 ms);
    static bool parseIndex(QStringView text, qint64 *ms);
};
