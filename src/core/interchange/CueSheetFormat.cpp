/*
 * Maps tracks that follow one another in one audio file to clips and back. parse collects Track
 * records line by line, orderedTracks drops those that do not fit the sequence, and each clip's
 * end then comes from the next kept track or the file's duration. write sorts by start, compares
 * times in whole frames and puts an INDEX 00 where a gap lies before a clip. The end of the last
 * clip is not written, and a clip that overlaps the next one reads back as ending where that one
 * starts.
 */
#include "core/interchange/CueSheetFormat.h"

#include <algorithm>

#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include "core/interchange/ClipListText.h"

namespace {

// Beyond these a sheet's minutes are no longer a time under ClipListText::MaxTimeMs.
constexpr int MaxMinuteDigits = 7;

// What the lines after one TRACK command say about it. The line numbers and texts are kept so that
// orderedTracks can point at the right line and quote it later.
struct Track
{
    int line = 0;
    QString number;
    bool audio = true;
    QString name;
    int startLine = 0;
    // -1 until an INDEX 01 is read; 0 is a valid start, so it cannot serve as the mark.
    qint64 startMs = -1;
    QString startText;
    int pregapLine = 0;
    // -1 when there is no INDEX 00, or when orderedTracks has rejected it.
    qint64 pregapMs = -1;
    QString pregapText;
};

// The value of TITLE: a quoted text up to the last quote on the line, which keeps
// quotes inside the name, or the rest of the line as sheets written by hand have it.
QString quotedValue(QStringView rest)
{
    // "a "b" c" gives a "b" c, and text after the last quote is dropped. With no closing quote,
    // close is 0 and the rest of the line is taken.
    if (rest.startsWith(QLatin1Char('"'))) {
        const qsizetype close = rest.lastIndexOf(QLatin1Char('"'));
        return (close > 0 ? rest.mid(1, close - 1) : rest.mid(1)).toString();
    }
    return rest.toString();
}

// CUE has no escape for a quote inside a quoted text; parsers end the text there. An inner
// quote becomes an opening or closing typographic one, by what stands before it.
QString quotedForSheet(QString text)
{
    // Line breaks become blanks, because a command has to stay on one line. Going from left to
    // right, say "hi" gets an opening mark after the blank and a closing one after the i.
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar &c = text[i];
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
        else if (c == QLatin1Char('"'))
            c = i == 0 || text.at(i - 1).isSpace() || text.at(i - 1) == QLatin1Char('(')
                    ? QChar(0x201C)
                    : QChar(0x201D);
    }
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// A suffix other than these three gives WAVE, including none at all.
QString fileType(const QString &audioFileName)
{
    const QString suffix = QFileInfo(audioFileName).suffix().toLower();
    if (suffix == QLatin1String("mp3"))
        return QStringLiteral("MP3");
    if (suffix == QLatin1String("aif") || suffix == QLatin1String("aiff"))
        return QStringLiteral("AIFF");
    return QStringLiteral("WAVE");
}

// Rounds to the nearest frame of about 13.3 ms: 6 ms gives 950 / 1000 = 0, 7 ms gives 1025 / 1000
// = 1. write compares and prints through this one function, so its checks match the text it
// produces.
qint64 toFrames(qint64 ms)
{
    return (ms * CueSheetFormat::FramesPerSecond + 500) / 1000;
}

// These commands are passed over without a message, while others that parse does not know are
// refused. The command must already be in upper case.
bool isIgnoredCommand(const QString &command)
{
    static const QStringList ignored = {
        QStringLiteral("REM"),     QStringLiteral("PERFORMER"),  QStringLiteral("SONGWRITER"),
        QStringLiteral("CATALOG"), QStringLiteral("CDTEXTFILE"), QStringLiteral("FLAGS"),
        QStringLiteral("ISRC"),    QStringLiteral("PREGAP"),     QStringLiteral("POSTGAP")};
    return ignored.contains(command);
}

// Every kept track starts after the one before; a pregap lies between the two starts.
QList<Track> orderedTracks(const QList<Track> &tracks, ClipListReadResult &result)
{
    QList<Track> kept;
    for (const Track &track : tracks) {
        if (!track.audio) {
            result.refuseLine(
                track.line, CueSheetFormat::tr("track %1 is not an audio track").arg(track.number));
            continue;
        }
        if (track.startMs < 0) {
            result.refuseLine(track.line,
                              CueSheetFormat::tr("track %1 has no INDEX 01").arg(track.number));
            continue;
        }
        // The comparison is with the last kept track, not the last one read. With starts at 0,
        // 200, 100 and 300 s the third is refused and the fourth is still kept.
        if (!kept.isEmpty() && track.startMs <= kept.last().startMs) {
            result.refuseLine(track.startLine,
                              CueSheetFormat::tr("INDEX 01 %1 is not after the previous "
                                                 "track's INDEX 01 %2")
                                  .arg(track.startText, kept.last().startText));
            continue;
        }
        Track checked = track;
        // -1 lets the first track have its INDEX 00 at 0.
        const qint64 previousStart = kept.isEmpty() ? -1 : kept.last().startMs;
        // The pregap becomes the end of the previous clip, so it has to lie after that clip's
        // start or the clip would have no length. It may equal this track's own start.
        if (checked.pregapMs >= 0 &&
            (checked.pregapMs > checked.startMs || checked.pregapMs <= previousStart)) {
            // Just the INDEX 00 is given up here; the track stays, and the clip before it then
            // ends at INDEX 01.
            result.refuseLine(checked.pregapLine,
                              CueSheetFormat::tr("INDEX 00 %1 is not between the previous "
                                                 "track's start and INDEX 01 %2")
                                  .arg(checked.pregapText, checked.startText));
            checked.pregapMs = -1;
        }
        kept.append(checked);
    }
    return kept;
}

} // namespace

ClipListReadResult CueSheetFormat::parse(const QString &text, qint64 durationMs)
{
    ClipListReadResult result;
    result.format = ClipListFormat::CueSheet;
    QList<Track> tracks;
    int fileLines = 0;
    int secondFileLine = 0;
    ClipListText::forEachLine(text, [&](int number, QStringView line) {
        line = line.trimmed();
        // The callback has no way to stop the iteration, so lines after a second FILE are passed
        // over here and the whole sheet fails below.
        if (line.isEmpty() || secondFileLine > 0)
            return;
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        const QString command = (space < 0 ? line : line.left(space)).toString().toUpper();
        const QStringView rest = space < 0 ? QStringView() : line.mid(space + 1).trimmed();
        if (command == QLatin1String("FILE")) {
            if (++fileLines > 1)
                secondFileLine = number;
        } else if (command == QLatin1String("TRACK")) {
            const QStringList words = rest.toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            Track track;
            track.line = number;
            track.number = words.value(0);
            // A missing type gives an empty word and so counts as not audio.
            track.audio = words.value(1).compare(QLatin1String("AUDIO"), Qt::CaseInsensitive) == 0;
            tracks.append(track);
        } else if (command == QLatin1String("INDEX")) {
            const QStringList words = rest.toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            qint64 ms = 0;
            // Has to come first, since the branches below use tracks.last().
            if (tracks.isEmpty()) {
                result.refuseLine(number, tr("INDEX before the first TRACK"));
            } else if (words.size() != 2 || !ClipListText::isDigits(words.at(0)) ||
                       !parseIndex(words.at(1), &ms)) {
                result.refuseLine(number, tr("expected INDEX nn mm:ss:ff"));
            } else if (words.at(0).toInt() == 1) {
                // A repeated INDEX 01 in the same track replaces the earlier one. Numbers from 02
                // up are checked for their form but not used.
                tracks.last().startLine = number;
                tracks.last().startMs = ms;
                tracks.last().startText = words.at(1);
            } else if (words.at(0).toInt() == 0) {
                tracks.last().pregapLine = number;
                tracks.last().pregapMs = ms;
                tracks.last().pregapText = words.at(1);
            }
        } else if (command == QLatin1String("TITLE")) {
            // A TITLE before the first TRACK names the disc and not a clip, so it is dropped.
            if (!tracks.isEmpty())
                tracks.last().name = quotedValue(rest);
        } else if (!isIgnoredCommand(command)) {
            result.refuseLine(number, tr("unknown command %1").arg(command.left(20)));
        }
    });

    if (secondFileLine > 0) {
        result.fail(tr("line %1: a second FILE line; only CUE sheets for one audio file can be "
                       "read")
                        .arg(secondFileLine));
        return result;
    }
    // A FILE line alone is a sheet without tracks, as written for an empty clip list.
    if (tracks.isEmpty() && fileLines == 0) {
        result.fail(tr("This is not a CUE sheet: it has neither a FILE nor a TRACK line."));
        return result;
    }

    // Filtering comes before the ends are worked out, so a dropped track leaves no hole: the clip
    // before it runs on to the next kept track.
    const QList<Track> kept = orderedTracks(tracks, result);
    for (qsizetype i = 0; i < kept.size(); ++i) {
        ClipListEntry entry;
        entry.startMs = kept.at(i).startMs;
        entry.name = kept.at(i).name;
        if (i + 1 < kept.size()) {
            const Track &next = kept.at(i + 1);
            // With INDEX 00 at 20 s and INDEX 01 at 25 s in the next track, this clip ends at 20 s
            // and the gap belongs to neither.
            entry.endMs = next.pregapMs >= 0 ? next.pregapMs : next.startMs;
        } else if (durationMs > 0) {
            // Past the end it stays empty, for the caller to count as lying beyond the file.
            entry.endMs = std::max(durationMs, entry.startMs);
        } else {
            // This can happen just for the last kept track, as the others take their end from a
            // neighbour.
            ++result.skippedWithoutEnd;
            continue;
        }
        result.entries.append(entry);
    }
    return result;
}

QString CueSheetFormat::tooManyTracksText(qsizetype clips)
{
    return tr("A CUE sheet holds at most %1 tracks, and there are %2 clips. Choose a CSV file, "
              "a label track or an FFmpeg chapters file, which hold any number.")
        .arg(MaxTracks)
        .arg(clips);
}

// bytes must not be null and is assigned just on success, after the checks have passed;
// errorString may be null.
bool CueSheetFormat::write(const QList<ClipListEntry> &entries, const QString &audioFileName,
                           QByteArray *bytes, QString *errorString, const QString &title,
                           const QString &performer)
{
    if (entries.size() > MaxTracks) {
        if (errorString)
            *errorString = tooManyTracksText(entries.size());
        return false;
    }
    // Works on a sorted copy, because the entries may come in another order while INDEX 01 has to
    // rise from track to track.
    QList<ClipListEntry> sorted = entries;
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const ClipListEntry &a, const ClipListEntry &b) { return a.startMs < b.startMs; });
    const QString fileName = QFileInfo(audioFileName).fileName();
    // Splitters name their files and folders from these.
    QString text;
    if (!performer.isEmpty())
        text += QStringLiteral("PERFORMER %1\n").arg(quotedForSheet(performer));
    text +=
        QStringLiteral("TITLE %1\n")
            .arg(quotedForSheet(title.isEmpty() ? QFileInfo(fileName).completeBaseName() : title));
    text += QStringLiteral("FILE %1 %2\n").arg(quotedForSheet(fileName), fileType(fileName));
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        const ClipListEntry &entry = sorted.at(i);
        // Starts that differ in milliseconds can share a frame: 1000 and 1005 ms both give frame
        // 75. parse would refuse the second track, so writing fails instead.
        if (i > 0 && toFrames(entry.startMs) <= toFrames(sorted.at(i - 1).startMs)) {
            if (errorString)
                *errorString = tr("Two clips start at %1; a CUE sheet cannot hold both.")
                                   .arg(indexText(entry.startMs));
            return false;
        }
        text += QStringLiteral("  TRACK %1 AUDIO\n").arg(i + 1, 2, 10, QLatin1Char('0'));
        if (!entry.name.isEmpty())
            text += QStringLiteral("    TITLE %1\n").arg(quotedForSheet(entry.name));
        // A gap after the previous clip: the previous track ends where this one's pregap starts.
        if (i > 0 && toFrames(sorted.at(i - 1).endMs) < toFrames(entry.startMs) &&
            toFrames(sorted.at(i - 1).endMs) > toFrames(sorted.at(i - 1).startMs))
            text += QStringLiteral("    INDEX 00 %1\n").arg(indexText(sorted.at(i - 1).endMs));
        text += QStringLiteral("    INDEX 01 %1\n").arg(indexText(entry.startMs));
    }
    *bytes = text.toUtf8();
    return true;
}

// Rounds to frames before splitting, so a carry reaches the seconds and minutes: 59999 ms is 4500
// frames and gives 01:00:00. 61500 ms is 4613 frames and gives 01:01:38.
QString CueSheetFormat::indexText(qint64 ms)
{
    const qint64 frames = toFrames(ms);
    const qint64 seconds = frames / FramesPerSecond;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'))
        .arg(frames % FramesPerSecond, 2, 10, QLatin1Char('0'));
}

// Reverses indexText to the nearest millisecond: frame 38 is (38000 + 37) / 75 = 507 ms, so
// 01:01:38 gives 61507, which toFrames turns back into the same 4613 frames. ms is left alone when
// the result is false.
bool CueSheetFormat::parseIndex(QStringView text, qint64 *ms)
{
    const qsizetype firstColon = text.indexOf(QLatin1Char(':'));
    const qsizetype secondColon = text.indexOf(QLatin1Char(':'), firstColon + 1);
    // Refuses empty minutes and a missing second colon. A third colon ends up in the frames part
    // and fails the checks below.
    if (firstColon <= 0 || secondColon < 0)
        return false;
    const QStringView minutes = text.left(firstColon);
    const QStringView seconds = text.mid(firstColon + 1, secondColon - firstColon - 1);
    const QStringView frames = text.mid(secondColon + 1);
    if (minutes.size() > MaxMinuteDigits || seconds.size() != 2 || frames.size() != 2 ||
        !ClipListText::isDigits(minutes) || !ClipListText::isDigits(seconds) ||
        !ClipListText::isDigits(frames))
        return false;
    const int secondValue = seconds.toInt();
    const int frameValue = frames.toInt();
    if (secondValue >= 60 || frameValue >= FramesPerSecond)
        return false;
    *ms = (minutes.toLongLong() * 60 + secondValue) * 1000 +
          (frameValue * 1000 + FramesPerSecond / 2) / FramesPerSecond;
    return true;
}
