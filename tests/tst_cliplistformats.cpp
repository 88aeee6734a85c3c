/*
 * Checks the clip list formats in memory: clips are rendered to bytes, bytes are parsed to clips,
 * and the format is detected from leading bytes and a file name. Most slots are table-driven, with
 * describe and counts turning a whole result into two strings that a row can state. The tables
 * separate a bad line, which is counted and reported while the rest is kept, from a file refused
 * as a whole. Further slots pin the exact bytes written for CUE, CSV and chapters, and the lookups
 * for ids, filters and suffixes. The cases share only constant sample data, so their order does
 * not matter.
 */
#include <QTest>

#include "core/interchange/ChapterMetadataFormat.h"
#include "core/interchange/ClipListFile.h"
#include "core/interchange/CsvClipFormat.h"
#include "core/interchange/CueSheetFormat.h"

Q_DECLARE_METATYPE(ClipListFormat)

namespace {

// One line per reading, so that a table row can state all of it.
QString describe(const QList<ClipListEntry> &entries)
{
    QStringList parts;
    for (const ClipListEntry &entry : entries)
        parts << QStringLiteral("%1-%2'%3'").arg(entry.startMs).arg(entry.endMs).arg(entry.name);
    return parts.join(QLatin1Char(' '));
}

// Joins the six tallies in a fixed order, so that one comparison covers all of them and a failure
// shows which one moved. The expected strings in the tables must keep this order and these labels.
QString counts(const ClipListReadResult &result)
{
    return QStringLiteral("points=%1 freq=%2 clipped=%3 past=%4 noend=%5 refused=%6")
        .arg(result.skippedPointLabels)
        .arg(result.skippedFrequencyLines)
        .arg(result.clippedToEnd)
        .arg(result.droppedPastEnd)
        .arg(result.skippedWithoutEnd)
        .arg(result.refusedLines);
}

// The result for input where each line was either used or harmlessly ignored.
const QString kNoneSkipped = QStringLiteral("points=0 freq=0 clipped=0 past=0 noend=0 refused=0");

// Chosen to strain the formats: a gap from 4000 to 5000, an empty name, times off the CUE frame
// grid, a name like a formula with separators and escapes, and one that already starts with an
// apostrophe. The clips are in start order, so they can be compared by index after reading.
QList<ClipListEntry> sampleClips()
{
    return {{0, 1500, QStringLiteral("Intro")},
            {1500, 4000, QStringLiteral("Verse, part \"one\"")},
            {5000, 7333, QString()},
            {7333, 9001, QStringLiteral("=SUM(A1:A3) ; # \\ = café ✓")},
            {9001, 12000, QStringLiteral("'-quoted minus")}};
}

} // namespace

class ClipListFormatsTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls the _data slot once to build the table, then runs the slot of the same name
    // for each row. The names must match exactly apart from the suffix.
    void roundTrip_keepsTimesAndNames_data();
    void roundTrip_keepsTimesAndNames();
    void roundTrip_emptyListReadsBackEmpty();
    void handWrittenFixtures_readAsDocumented_data();
    void handWrittenFixtures_readAsDocumented();
    void badInput_reportsTheFirstBadLineOrImportsNothing_data();
    void badInput_reportsTheFirstBadLineOrImportsNothing();
    void durationGiven_clipsPastTheEndAreCutOrLeftOut();
    void detectFormat_prefersContentThenSuffix_data();
    void detectFormat_prefersContentThenSuffix();
    void cueSheet_writesOneFileWithPregapsForGaps();
    void cueSheet_refusesWhatItCannotHold();
    void csv_guardsFormulasAndQuotesWhatNeedsIt();
    void chapters_writesTheSectionsInFfmpegOrder();
    void formats_listIdsSuffixesAndFilters();
};

void ClipListFormatsTest::roundTrip_keepsTimesAndNames_data()
{
    QTest::addColumn<ClipListFormat>("format");
    // Largest allowed difference for a start or an end, in either direction.
    QTest::addColumn<qint64>("toleranceMs");
    QTest::newRow("label track") << ClipListFormat::LabelTrack << qint64(0);
    QTest::newRow("csv") << ClipListFormat::Csv << qint64(0);
    QTest::newRow("chapters") << ClipListFormat::Chapters << qint64(0);
    // 75 frames a second: one frame is 13.3 ms, rounding keeps within half of it.
    QTest::newRow("cue sheet") << ClipListFormat::CueSheet << qint64(7);
}

void ClipListFormatsTest::roundTrip_keepsTimesAndNames()
{
    QFETCH(ClipListFormat, format);
    QFETCH(qint64, toleranceMs);
    const QList<ClipListEntry> clips = sampleClips();
    QByteArray bytes;
    QString error;
    // The media path matters to the CUE sheet, which names the file in its FILE line and takes the
    // track type from its suffix.
    QVERIFY2(ClipListFile::render(clips, format, QStringLiteral("/music/set.mp3"), &bytes, &error),
             qPrintable(error));
    // The last clip ends with the file, as a CUE sheet's last track does.
    const ClipListReadResult read = ClipListFile::parse(bytes, format, 12000);
    QVERIFY2(read.ok, qPrintable(read.error));
    // The one-second gap and the empty name must not be tallied as something skipped.
    QCOMPARE(counts(read), kNoneSkipped);
    // Has to come before the loop, which indexes both lists by the same number.
    QCOMPARE(read.entries.size(), clips.size());
    for (qsizetype i = 0; i < clips.size(); ++i) {
        // Holds the complete rendered text, so a failure shows the bytes that were misread.
        const QString where = QStringLiteral("clip %1 in\n%2").arg(i).arg(QString::fromUtf8(bytes));
        // In a CUE sheet 9001 ms is 675.075 frames, written as frame 675 and read back as 9000 ms,
        // one off. The worst case in the sample is 1500 ms, which lies half-way between frames and
        // moves by 6.7 ms.
        QVERIFY2(qAbs(read.entries.at(i).startMs - clips.at(i).startMs) <= toleranceMs,
                 qPrintable(where));
        QVERIFY2(qAbs(read.entries.at(i).endMs - clips.at(i).endMs) <= toleranceMs,
                 qPrintable(where));
        // A CUE sheet has no escape for a quote: inner ones come back typographic.
        QString name = clips.at(i).name;
        // Only the clip named Verse contains "one" in quotes, so the replacement leaves the other
        // names alone.
        if (format == ClipListFormat::CueSheet)
            name.replace("\"one\"", QString::fromUtf8("\u201Cone\u201D"));
        QCOMPARE(read.entries.at(i).name, name);
    }
}

void ClipListFormatsTest::roundTrip_emptyListReadsBackEmpty()
{
    // The list holds the text formats that can be rendered; chapters inside audio files are not
    // among them.
    for (const ClipListFormatInfo &info : ClipListFile::formats()) {
        QByteArray bytes;
        QString error;
        QVERIFY2(ClipListFile::render({}, info.format, QStringLiteral("a.wav"), &bytes, &error),
                 qPrintable(info.id));
        // What a format writes for no clips must still pass its own parser: a CSV file without its
        // header row or a chapters file without its first line would be refused.
        const ClipListReadResult read = ClipListFile::parse(bytes, info.format, 5000);
        QVERIFY2(read.ok, qPrintable(info.id + QLatin1String(": ") + read.error));
        QVERIFY(read.entries.isEmpty());
        QCOMPARE(read.refusedLines, 0);
    }
}

void ClipListFormatsTest::handWrittenFixtures_readAsDocumented_data()
{
    QTest::addColumn<ClipListFormat>("format");
    QTest::addColumn<QByteArray>("text");
    // In milliseconds; -1 says that the length of the audio is not known.
    QTest::addColumn<qint64>("durationMs");
    // In the form describe gives, ordered by start time and not by place in the file.
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("expectedCounts");

    // The backslash line is a frequency range and is counted, not read as a clip. Two lines count
    // as points: the one with equal times and the one with a single time. Seconds round to the
    // nearest millisecond, so 8.1234567 gives 8123 and 9.0005 gives 9001. A further tab belongs to
    // the name, while the carriage return does not.
    QTest::newRow("labels with point labels and frequency lines")
        << ClipListFormat::LabelTrack
        << QByteArray("1.000000\t2.500000\tIntro\n"
                      "\\\t200.000000\t4000.000000\n"
                      "3.000000\t3.000000\tmarker\n"
                      "4.25\t6.5\tOutro\twith tab\r\n"
                      "7.5\told style point\n"
                      "\n"
                      "8.1234567\t9.0005\t\n")
        << qint64(-1) << "1000-2500'Intro' 4250-6500'Outro\twith tab' 8123-9001''"
        << "points=2 freq=1 clipped=0 past=0 noend=0 refused=0";
    QTest::newRow("labels keep the good lines around a bad one")
        << ClipListFormat::LabelTrack
        << QByteArray("1\t2\ta\n2\t3\tb\n3\t4\tc\n4\t5\td\n5\t6\te\n6\t7\tf\n"
                      "14.0\t12.5\tbackwards\n20\t21\tg\n")
        << qint64(-1)
        << "1000-2000'a' 2000-3000'b' 3000-4000'c' 4000-5000'd' 5000-6000'e' "
           "6000-7000'f' 20000-21000'g'"
        << "points=0 freq=0 clipped=0 past=0 noend=0 refused=1";

    // INDEX 00 ends the track before it: 01:02:37 is 62 s and 37/75 s, so 62493 ms, while track 2
    // starts at its INDEX 01, 64000. Track 3 has lower-case keywords, no title and 02:00:74, which
    // is 120986.7 and rounds to 120987; it ends at the given duration. The TITLE above the first
    // TRACK belongs to the whole sheet and names no clip.
    QTest::newRow("cue sheet with pregaps, REM and PERFORMER")
        << ClipListFormat::CueSheet
        << QByteArray("REM GENRE Live\n"
                      "PERFORMER \"The Band\"\n"
                      "TITLE \"Live at Home\"\n"
                      "FILE \"live.wav\" WAVE\n"
                      "  TRACK 01 AUDIO\n"
                      "    TITLE \"Opening \"Song\"\"\n"
                      "    PERFORMER \"The Band\"\n"
                      "    INDEX 01 00:00:00\n"
                      "  TRACK 02 AUDIO\n"
                      "    TITLE Second\n"
                      "    INDEX 00 01:02:37\n"
                      "    INDEX 01 01:04:00\n"
                      "  track 03 audio\n"
                      "    index 01 02:00:74\n")
        << qint64(180000) << "0-62493'Opening \"Song\"' 64000-120987'Second' 120987-180000''"
        << kNoneSkipped;
    // Here \xE9 is followed by plain ASCII, which is not valid UTF-8, so the text has to be taken
    // as Latin-1.
    QTest::newRow("cue sheet in Latin-1")
        << ClipListFormat::CueSheet
        << QByteArray("FILE \"caf\xE9.mp3\" MP3\n  TRACK 01 AUDIO\n    TITLE \"Caf\xE9 cr\xE8me\"\n"
                      "    INDEX 01 00:01:00\n")
        << qint64(5000) << QString::fromUtf8("1000-5000'Café crème'") << kNoneSkipped;
    // The literals are split after \xBF and \x9F because the next letters, F and e, are hex digits
    // and would be drawn into the escape. The mark must not become part of the first command.
    QTest::newRow("cue sheet in UTF-8 with byte order mark and CRLF")
        << ClipListFormat::CueSheet
        << QByteArray("\xEF\xBB\xBF"
                      "FILE \"a.flac\" WAVE\r\n  TRACK 01 AUDIO\r\n"
                      "    TITLE \"Gr\xC3\xBC\xC3\x9F"
                      "e\"\r\n    INDEX 01 00:00:00\r\n")
        << qint64(2000) << QString::fromUtf8("0-2000'Grüße'") << kNoneSkipped;
    // Track 1 ends where track 2 starts, at 10 s. Nothing ends track 2, so it is left out and
    // counted under noend.
    QTest::newRow("cue sheet without duration leaves the last track out")
        << ClipListFormat::CueSheet
        << QByteArray("FILE \"a.wav\" WAVE\n TRACK 01 AUDIO\n INDEX 01 00:00:00\n"
                      " TRACK 02 AUDIO\n INDEX 01 00:10:00\n")
        << qint64(-1) << "0-10000''"
        << "points=0 freq=0 clipped=0 past=0 noend=1 refused=0";

    // The row starting at 1:02:03.004 stands second but comes out last: 3600 + 120 + 3.004 s is
    // 3723004 ms, and the result is sorted by start. Unquoted fields lose the spaces around them,
    // doubled quotes become single, a line break inside quotes is kept as a bare newline, and the
    // apostrophe guarding =1+2 is dropped. The row with equal times counts as a point.
    QTest::newRow("csv from a spreadsheet: quoted commas, quotes, line breaks, hh:mm:ss.mmm")
        << ClipListFormat::Csv
        << QByteArray("\xEF\xBB\xBF"
                      "Start Time,End Time,Label\r\n"
                      "00:00:01.500,00:00:03.250,\"Intro, cold open\"\r\n"
                      "1:02:03.004,01:02:04,\"She said \"\"go\"\"\"\r\n"
                      "  10.5 , 12 ,  plain name  \r\n"
                      "00:01:00.000,00:01:30.000,\"two\r\nlines\"\r\n"
                      "\r\n"
                      "2:00.5,2:01,'=1+2\r\n"
                      "5,5,point\r\n")
        << qint64(-1)
        << "1500-3250'Intro, cold open' 10500-12000'plain name' 60000-90000'two\nlines' "
           "120500-121000'=1+2' 3723004-3724000'She said \"go\"'"
        << "points=1 freq=0 clipped=0 past=0 noend=0 refused=0";
    // Without quotes the title runs to the end of the line, not to the first space.
    QTest::newRow("cue sheet with an unquoted title of several words")
        << ClipListFormat::CueSheet
        << QByteArray("FILE \"a.wav\" WAVE\n  TRACK 01 AUDIO\n    TITLE Unquoted Words\n"
                      "    INDEX 01 00:00:00\n")
        << qint64(3000) << "0-3000'Unquoted Words'" << kNoneSkipped;
    // With ';' as separator a comma can be the decimal mark: 1,5 is 1500 ms and 3,25 is 3250 ms. A
    // plain number is in seconds, so 61 ends the second clip at 61000. The ';' within quotes does
    // not split the name.
    QTest::newRow("csv with ';' between the fields and decimal commas")
        << ClipListFormat::Csv
        << QByteArray(
               "Start;End;Name\r\n1,5;3,25;\"Intro; cold, open\"\r\n00:01:00,000;61;plain\r\n")
        << qint64(-1) << "1500-3250'Intro; cold, open' 60000-61000'plain'" << kNoneSkipped;
    // Columns are found by their header names, so order is free and the notes column is ignored.
    // An empty name field is allowed.
    QTest::newRow("csv with columns in another order and extra ones")
        << ClipListFormat::Csv << QByteArray("name,notes,end,start\nfirst,x,2.0,1.0\n,y,4,3\n")
        << qint64(-1) << "1000-2000'first' 3000-4000''" << kNoneSkipped;

    // Without a TIMEBASE the unit is a nanosecond, so START=2500000000 is 2500 ms. With no END
    // that chapter runs to the next START, 441000/44100 = 10 s, and the last one to the duration
    // of 20000. Titles of the file and of a stream name no chapter, keys match in either case, and
    // a backslash before a line break keeps the break in the title.
    QTest::newRow("chapters without END, escapes, comments, default nanoseconds")
        << ClipListFormat::Chapters
        << QByteArray(";FFMETADATA1\n"
                      "title=Whole show\n"
                      "artist=Someone\n"
                      "# a comment\n"
                      "[STREAM]\n"
                      "title=stream title\n"
                      "[CHAPTER]\n"
                      "TIMEBASE=1/1000\n"
                      "START=0\n"
                      "END=2000\n"
                      "title=A \\= B \\; C \\# D \\\\ E\n"
                      "[CHAPTER]\n"
                      "START=2500000000\n"
                      "Title=Two\\\nlines\n"
                      "[CHAPTER]\n"
                      "TIMEBASE=1/44100\n"
                      "START=441000\n")
        << qint64(20000) << "0-2000'A = B ; C # D \\ E' 2500-10000'Two\nlines' 10000-20000''"
        << kNoneSkipped;
    // A chapter whose END equals its START counts as a point, although a longer one begins at the
    // same time.
    QTest::newRow("chapters of zero length are point labels")
        << ClipListFormat::Chapters
        << QByteArray(";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=1000\nEND=1000\n"
                      "[CHAPTER]\nTIMEBASE=1/1000\nSTART=1000\nEND=3000\n")
        << qint64(-1) << "1000-3000''"
        << "points=1 freq=0 clipped=0 past=0 noend=0 refused=0";
}

void ClipListFormatsTest::handWrittenFixtures_readAsDocumented()
{
    QFETCH(ClipListFormat, format);
    QFETCH(QByteArray, text);
    QFETCH(qint64, durationMs);
    QFETCH(QString, expected);
    QFETCH(QString, expectedCounts);
    const ClipListReadResult result = ClipListFile::parse(text, format, durationMs);
    QVERIFY2(result.ok, qPrintable(result.error));
    // The result reports the format it was parsed as, also when that was passed in.
    QCOMPARE(result.format, format);
    QCOMPARE(describe(result.entries), expected);
    QCOMPARE(counts(result), expectedCounts);
}

void ClipListFormatsTest::badInput_reportsTheFirstBadLineOrImportsNothing_data()
{
    QTest::addColumn<ClipListFormat>("format");
    QTest::addColumn<QByteArray>("text");
    // Empty when the file is refused as a whole.
    QTest::addColumn<QString>("firstRefusal");
    // Empty when the file is accepted and only single lines are refused; the test takes the
    // expected value of ok from this.
    QTest::addColumn<QString>("error");

    QTest::newRow("labels: end before start")
        << ClipListFormat::LabelTrack << QByteArray("1\t2\ta\n\n\n\n\n\n14.0\t12.5\tx\n15\t10\ty\n")
        << "line 7: end 12.5 is before start 14.0" << QString();
    QTest::newRow("labels: negative start")
        << ClipListFormat::LabelTrack << QByteArray("1\t2\ta\n-1.5\t2\tb\n")
        << "line 2: start -1.5 is negative" << QString();
    // One good label is enough to make this a label track, so the words are a bad line. In the
    // diary row below no line fits, and the whole file is refused.
    QTest::newRow("labels: text line among labels")
        << ClipListFormat::LabelTrack << QByteArray("1\t2\ta\nsome words\n")
        << "line 2: expected start, tab, end, tab and label" << QString();
    // About 1e17 ms would still fit a qint64, so the accepted range is narrower than the type.
    QTest::newRow("labels: absurd time")
        << ClipListFormat::LabelTrack << QByteArray("1\t2\ta\n1\t99999999999999.5\tb\n")
        << "line 2: end 99999999999999.5 is out of range" << QString();
    QTest::newRow("labels: not a label track at all")
        << ClipListFormat::LabelTrack << QByteArray("Dear diary,\ntoday I cut audio.\n")
        << QString()
        << "This is not a label track: no line has a start time, a tab and an end time.";
    // The length of 10 is given because the text holds NUL bytes; without it the array would end
    // after six bytes, as a valid label track.
    QTest::newRow("binary") << ClipListFormat::LabelTrack << QByteArray("1\t2\ta\n\0\0\x01\x02", 10)
                            << QString() << "This is not a text file.";

    // Times in a second audio file start again from zero and cannot share one timeline with the
    // first, so nothing is imported.
    QTest::newRow("cue: several FILE lines")
        << ClipListFormat::CueSheet
        << QByteArray("FILE \"a.wav\" WAVE\n TRACK 01 AUDIO\n  INDEX 01 00:00:00\n"
                      "FILE \"b.wav\" WAVE\n TRACK 02 AUDIO\n  INDEX 01 00:00:00\n")
        << QString()
        << "line 4: a second FILE line; only CUE sheets for one audio file can be read";
    QTest::newRow("cue: neither FILE nor TRACK")
        << ClipListFormat::CueSheet << QByteArray("REM nothing\nTITLE \"x\"\n") << QString()
        << "This is not a CUE sheet: it has neither a FILE nor a TRACK line.";
    // Track 2 at 3:10 lies before track 1 at 4:00 and is refused on its own; tracks 1 and 3 keep
    // the result from being empty.
    QTest::newRow("cue: index before the previous track")
        << ClipListFormat::CueSheet
        << QByteArray("FILE \"a.wav\" WAVE\n TRACK 01 AUDIO\n  INDEX 01 04:00:00\n"
                      " TRACK 02 AUDIO\n  INDEX 01 03:10:00\n TRACK 03 AUDIO\n"
                      "  INDEX 01 05:00:00\n")
        << "line 5: INDEX 01 03:10:00 is not after the previous track's INDEX 01 04:00:00"
        << QString();
    // Frames run from 0 to 74, so 75 is not carried over into the next second. Track 2 remains as
    // the clip the test expects.
    QTest::newRow("cue: frame 75")
        << ClipListFormat::CueSheet
        << QByteArray("FILE \"a.wav\" WAVE\n TRACK 01 AUDIO\n  INDEX 01 00:00:75\n"
                      " TRACK 02 AUDIO\n  INDEX 01 00:01:00\n")
        << "line 3: expected INDEX nn mm:ss:ff" << QString();
    // Refused at the TRACK line, before its INDEX is looked at, with the number written as the
    // sheet has it.
    QTest::newRow("cue: data track")
        << ClipListFormat::CueSheet
        << QByteArray("FILE \"a.bin\" BINARY\n TRACK 01 MODE1/2352\n  INDEX 01 00:00:00\n"
                      " TRACK 02 AUDIO\n  INDEX 01 00:10:00\n")
        << "line 2: track 01 is not an audio track" << QString();
    QTest::newRow("cue: unknown command")
        << ClipListFormat::CueSheet
        << QByteArray("FILE \"a.wav\" WAVE\nBOGUS 1\n TRACK 01 AUDIO\n  INDEX 01 00:00:00\n")
        << "line 2: unknown command BOGUS" << QString();

    // The row would make a good clip, but without column names there is no telling which field is
    // which.
    QTest::newRow("csv: no header")
        << ClipListFormat::Csv << QByteArray("1.0,2.0,first\n") << QString()
        << "This is not a CSV clip list: the first row must name the start and end columns "
           "(start,end,name).";
    QTest::newRow("csv: minutes past 59")
        << ClipListFormat::Csv << QByteArray("start,end,name\n1,2,a\n00:61:00,01:02:00,b\n")
        << "line 3: start \"00:61:00\" is not a time" << QString();
    QTest::newRow("csv: missing end")
        << ClipListFormat::Csv << QByteArray("start,end,name\n1,2,a\n3\n")
        << "line 3: end is missing" << QString();
    // The open quote swallows the rest of the file, row 5,6,b included. The message gives the line
    // where the field began, not the one where the text ran out.
    QTest::newRow("csv: quote not closed")
        << ClipListFormat::Csv << QByteArray("start,end,name\n1,2,a\n3,4,\"open\n5,6,b\n")
        << "line 3: a quoted field is not closed" << QString();

    QTest::newRow("chapters: no header")
        << ClipListFormat::Chapters << QByteArray("[CHAPTER]\nSTART=0\nEND=5\n") << QString()
        << "This is not an FFmpeg metadata file: it does not begin with ;FFMETADATA1.";
    // The line reported is that of END, the ninth. The numbers are in TIMEBASE units, as they
    // stand in the file.
    QTest::newRow("chapters: END before START")
        << ClipListFormat::Chapters
        << QByteArray(";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=5\n"
                      "[CHAPTER]\nTIMEBASE=1/1000\nSTART=2000\nEND=1000\n")
        << "line 9: end 1000 is before start 2000" << QString();
    // There is no START line to point at, so the message gives the line of the [CHAPTER] heading.
    QTest::newRow("chapters: no START")
        << ClipListFormat::Chapters
        << QByteArray(";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=5\n"
                      "[CHAPTER]\nEND=1000\n")
        << "line 6: chapter has no START" << QString();
    // START counts whole TIMEBASE units; a fraction is refused, not rounded. The second chapter is
    // good and is kept.
    QTest::newRow("chapters: START not a number")
        << ClipListFormat::Chapters
        << QByteArray(";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=1.5\nEND=5000\n"
                      "[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=5\n")
        << "line 4: START 1.5 is not a whole number" << QString();
    // A zero denominator would mean dividing by zero when the times are converted, so the chapter
    // is refused at its TIMEBASE line.
    QTest::newRow("chapters: bad TIMEBASE")
        << ClipListFormat::Chapters
        << QByteArray(";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/0\nSTART=0\nEND=5\n"
                      "[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=5\n")
        << "line 3: TIMEBASE 1/0 is not a fraction like 1/1000" << QString();
}

void ClipListFormatsTest::badInput_reportsTheFirstBadLineOrImportsNothing()
{
    QFETCH(ClipListFormat, format);
    QFETCH(QByteArray, text);
    QFETCH(QString, firstRefusal);
    QFETCH(QString, error);
    // Ten minutes is longer than the valid clips in the table reach, so none is cut or dropped for
    // lying past the end.
    const ClipListReadResult result = ClipListFile::parse(text, format, 600000);
    QCOMPARE(result.error, error);
    QCOMPARE(result.ok, error.isEmpty());
    // A file refused as a whole must hand back no clips, not even those read before the fault.
    // There is no single line to compare in that case, so the test stops here.
    if (!result.ok) {
        QVERIFY(result.entries.isEmpty());
        return;
    }
    QCOMPARE(result.firstRefusal, firstRefusal);
    // A bad line must not cost the good ones around it.
    QVERIFY(!result.entries.isEmpty());
    // The summary closes with the first refusal, so the user gets to see the line number and the
    // reason.
    QVERIFY(ClipListFile::summary(result).endsWith(firstRefusal));
}

void ClipListFormatsTest::durationGiven_clipsPastTheEndAreCutOrLeftOut()
{
    // With a length of 5000 ms the second label is cut from 4500-6000 to 4500-5000. The third
    // starts exactly at the end, where nothing would be left of it, so it is dropped like the
    // fourth.
    const QByteArray labels("0\t1\tinside\n4.5\t6\tacross\n5\t7\tat the end\n8\t9\tbeyond\n");
    const ClipListReadResult result = ClipListFile::parse(labels, ClipListFormat::LabelTrack, 5000);
    QCOMPARE(describe(result.entries), QStringLiteral("0-1000'inside' 4500-5000'across'"));
    QCOMPARE(result.clippedToEnd, 1);
    QCOMPARE(result.droppedPastEnd, 2);
    QCOMPARE(ClipListFile::summary(result),
             QStringLiteral("2 clips read; 1 clip cut at the end of the file; 2 clips past the "
                            "end of the file left out"));

    // A CUE sheet's last track starting after the end lies past it too, with nothing to cut.
    const QByteArray cue("FILE \"a.wav\" WAVE\n TRACK 01 AUDIO\n  INDEX 01 00:00:00\n"
                         " TRACK 02 AUDIO\n  INDEX 01 00:09:00\n");
    // Track 1 would run to track 2 at 9000 and is cut to 5000. Track 2 starts after the end, so it
    // counts as dropped and not as a clip without an end.
    const ClipListReadResult sheet = ClipListFile::parse(cue, ClipListFormat::CueSheet, 5000);
    QCOMPARE(describe(sheet.entries), QStringLiteral("0-5000''"));
    QCOMPARE(sheet.clippedToEnd, 1);
    QCOMPARE(sheet.droppedPastEnd, 1);
}

void ClipListFormatsTest::detectFormat_prefersContentThenSuffix_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QString>("fileName");
    // An int instead of the enum, so that a row can also say that no format is found.
    QTest::addColumn<int>("expected"); // -1: none

    QTest::newRow("chapters in a .txt")
        << QByteArray(";FFMETADATA1\n") << "meta.txt" << int(ClipListFormat::Chapters);
    QTest::newRow("cue sheet without suffix") << QByteArray("\n\nREM COMMENT x\nFILE \"a\" WAVE\n")
                                              << "sheet" << int(ClipListFormat::CueSheet);
    // The tabs and numbers in the content outweigh the .csv suffix.
    QTest::newRow("labels in a .csv")
        << QByteArray("1.5\t2.5\tx\n") << "x.csv" << int(ClipListFormat::LabelTrack);
    QTest::newRow("csv header") << QByteArray("Start Time,End Time,Label\n") << "export"
                                << int(ClipListFormat::Csv);
    // TITLE is also a CUE command, so the first word alone must not decide; the start and end
    // columns beside it make this a CSV header.
    QTest::newRow("csv header with a title column is no CUE TITLE")
        << QByteArray("title,start,end\n") << "x" << int(ClipListFormat::Csv);
    // The explicit length of 8 keeps the NUL bytes in the array.
    QTest::newRow("mp3 with ID3 tag")
        << QByteArray("ID3\x04\0\0\0\0", 8) << "a.bin" << int(ClipListFormat::AudioChapters);
    // The literal is split because the f of ftyp is a hex digit and would extend \x20. The four
    // length bytes and the eight after them make the 12.
    QTest::newRow("mp4 box") << QByteArray("\0\0\0\x20"
                                           "ftypM4A ",
                                           12)
                             << "a.bin" << int(ClipListFormat::AudioChapters);
    // The suffix is compared without regard to case.
    QTest::newRow("unclear content, cue suffix")
        << QByteArray("garbage\n") << "a.CUE" << int(ClipListFormat::CueSheet);
    QTest::newRow("unclear content, txt suffix")
        << QByteArray("garbage\n") << "a.txt" << int(ClipListFormat::LabelTrack);
    // With no bytes to look at, the suffix is all there is to decide by.
    QTest::newRow("unclear content, audio suffix")
        << QByteArray("") << "a.m4a" << int(ClipListFormat::AudioChapters);
    QTest::newRow("nothing to go by") << QByteArray("garbage\n") << "a.doc" << -1;
}

void ClipListFormatsTest::detectFormat_prefersContentThenSuffix()
{
    QFETCH(QByteArray, head);
    QFETCH(QString, fileName);
    QFETCH(int, expected);
    const std::optional<ClipListFormat> format = ClipListFile::detectFormat(head, fileName);
    QCOMPARE(format ? int(*format) : -1, expected);
}

void ClipListFormatsTest::cueSheet_writesOneFileWithPregapsForGaps()
{
    // Given out of order on purpose: tracks must be numbered by start time. First ends at 4000 and
    // Second starts at 5000, which leaves one gap.
    const QList<ClipListEntry> clips = {{5000, 8000, QStringLiteral("Second")},
                                        {0, 4000, QStringLiteral("First")},
                                        {8000, 200000, QString()}};
    QByteArray bytes;
    QString error;
    QVERIFY(ClipListFile::render(clips, ClipListFormat::CueSheet,
                                 QStringLiteral("/music/Long Set.mp3"), &bytes, &error));
    // The gap becomes INDEX 00 at 00:04:00, the end of the clip before it. Track 3 follows
    // directly and needs none, and without a name it gets no TITLE line. Its end at 200000 appears
    // nowhere, as a sheet has no place for it. The folder is dropped from the FILE line, and the
    // file name without its suffix serves as the title.
    QCOMPARE(QString::fromUtf8(bytes), QStringLiteral("TITLE \"Long Set\"\n"
                                                      "FILE \"Long Set.mp3\" MP3\n"
                                                      "  TRACK 01 AUDIO\n"
                                                      "    TITLE \"First\"\n"
                                                      "    INDEX 01 00:00:00\n"
                                                      "  TRACK 02 AUDIO\n"
                                                      "    TITLE \"Second\"\n"
                                                      "    INDEX 00 00:04:00\n"
                                                      "    INDEX 01 00:05:00\n"
                                                      "  TRACK 03 AUDIO\n"
                                                      "    INDEX 01 00:08:00\n"));
    QVERIFY(ClipListFile::render(clips, ClipListFormat::CueSheet, QStringLiteral("take.flac"),
                                 &bytes, &error));
    // FLAC is declared as WAVE, unlike the mp3 above, which has a type of its own.
    QVERIFY(bytes.startsWith("TITLE \"take\"\nFILE \"take.flac\" WAVE\n"));

    // The recording's own title and artist, and quotes a parser would end the text at.
    QVERIFY(ClipListFile::render({{0, 1000, QStringLiteral("Q&A, part \"one\"")}},
                                 ClipListFormat::CueSheet, QStringLiteral("ep.mp3"), &bytes, &error,
                                 {{"title", "Episode \"7\""}, {"artist", "The \"Hosts\""}}));
    // The given title takes the place of the one made from the file name, and the artist adds the
    // PERFORMER line. Inner quotes become opening and closing typographic ones in all three texts.
    QCOMPARE(QString::fromUtf8(bytes), QString::fromUtf8("PERFORMER \"The \u201CHosts\u201D\"\n"
                                                         "TITLE \"Episode \u201C7\u201D\"\n"
                                                         "FILE \"ep.mp3\" MP3\n"
                                                         "  TRACK 01 AUDIO\n"
                                                         "    TITLE \"Q&A, part \u201Cone\u201D\"\n"
                                                         "    INDEX 01 00:00:00\n"));
}

void ClipListFormatsTest::cueSheet_refusesWhatItCannotHold()
{
    QList<ClipListEntry> many;
    // One clip more than the 99 tracks that fit. The clips are otherwise valid and do not overlap,
    // so the count is the sole cause of refusal.
    for (int i = 0; i < 100; ++i)
        many.append({i * 1000, i * 1000 + 500, QString()});
    QByteArray bytes;
    QString error;
    QVERIFY(!ClipListFile::render(many, ClipListFormat::CueSheet, "a.wav", &bytes, &error));
    QCOMPARE(error, QStringLiteral("A CUE sheet holds at most 99 tracks, and there are 100 clips. "
                                   "Choose a CSV file, a label track or an FFmpeg chapters file, "
                                   "which hold any number."));

    // At 75 frames a second 1000 ms is frame 75 and 1004 ms is 75.3, which rounds to 75 as well.
    // Both would be written as 00:01:00, and a reader refuses a track that does not start after
    // the one before it.
    const QList<ClipListEntry> sameFrame = {{1000, 2000, QString()}, {1004, 3000, QString()}};
    QVERIFY(!ClipListFile::render(sameFrame, ClipListFormat::CueSheet, "a.wav", &bytes, &error));
    QCOMPARE(error, QStringLiteral("Two clips start at 00:01:00; a CUE sheet cannot hold both."));
}

void ClipListFormatsTest::csv_guardsFormulasAndQuotesWhatNeedsIt()
{
    // A spreadsheet may run a cell starting with = or + as a formula. The third name already
    // begins with an apostrophe, and the last has its minus in the middle.
    const QList<ClipListEntry> clips = {{0, 1000, QStringLiteral("=HYPERLINK(\"x\")")},
                                        {1000, 2000, QStringLiteral("+1")},
                                        {2000, 3000, QStringLiteral("'@already")},
                                        {3000, 4000, QStringLiteral(" padded ")},
                                        {4000, 5000, QStringLiteral("a-b")}};
    QByteArray bytes;
    QString error;
    QVERIFY(ClipListFile::render(clips, ClipListFormat::Csv, QString(), &bytes, &error));
    // The apostrophe goes in first; quotes follow only where the field needs them, so +1 gets
    // none. '@already takes a second apostrophe, since the reader removes one and would otherwise
    // change the name. The padded name is quoted because spaces around unquoted fields are trimmed
    // on reading. a-b stays as it is.
    QCOMPARE(bytes, QByteArray("start,end,name\r\n"
                               "0.000,1.000,\"'=HYPERLINK(\"\"x\"\")\"\r\n"
                               "1.000,2.000,'+1\r\n"
                               "2.000,3.000,''@already\r\n"
                               "3.000,4.000,\" padded \"\r\n"
                               "4.000,5.000,a-b\r\n"));
}

void ClipListFormatsTest::chapters_writesTheSectionsInFfmpegOrder()
{
    // FFmpeg reads TIMEBASE, START and END only in this order, each on its own line.
    QByteArray bytes;
    QString error;
    // The later clip is passed first, to show that sections are sorted by start.
    QVERIFY(ClipListFile::render({{1500, 4000, QStringLiteral("a=b\nc")}, {0, 1500, QString()}},
                                 ClipListFormat::Chapters, QString(), &bytes, &error));
    // With a TIMEBASE of 1/1000 the numbers are plain milliseconds. The nameless clip gets no
    // title line, and in the other name both the equals sign and the line break take a backslash,
    // without which the title would end at the break.
    QCOMPARE(bytes, QByteArray(";FFMETADATA1\n"
                               "\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=1500\n"
                               "\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=1500\nEND=4000\n"
                               "title=a\\=b\\\nc\n"));
}

void ClipListFormatsTest::formats_listIdsSuffixesAndFilters()
{
    QStringList ids;
    for (const ClipListFormatInfo &info : ClipListFile::formats())
        ids << info.id;
    // Compares the order too, so a format that is added, renamed or moved has to be changed here
    // as well.
    QCOMPARE(ids, QStringList({"labels", "cue", "csv", "chapters"}));
    QCOMPARE(ClipListFile::formatById(QStringLiteral("cue"))->format, ClipListFormat::CueSheet);
    // An unknown id gives an empty result, so callers must test it before reaching into it as the
    // line above does.
    QVERIFY(!ClipListFile::formatById(QStringLiteral("wav")));
    QCOMPARE(ClipListFile::nameFilter(*ClipListFile::formatInfo(ClipListFormat::Chapters)),
             QStringLiteral("FFmpeg chapters (*.ffmetadata *.ffmeta)"));
    QCOMPARE(ClipListFile::withSuffix(QStringLiteral("/x/set"), ClipListFormat::CueSheet),
             QStringLiteral("/x/set.cue"));
    // A suffix that is already right is kept in its own case and not added a second time.
    QCOMPARE(ClipListFile::withSuffix(QStringLiteral("/x/set.CSV"), ClipListFormat::Csv),
             QStringLiteral("/x/set.CSV"));
    // A foreign suffix is kept and the right one added after it, so set.txt is not turned into
    // set.csv, which might be another file.
    QCOMPARE(ClipListFile::withSuffix(QStringLiteral("/x/set.txt"), ClipListFormat::Csv),
             QStringLiteral("/x/set.txt.csv"));
}

QTEST_GUILESS_MAIN(ClipListFormatsTest)
#include "tst_cliplistformats.moc"
