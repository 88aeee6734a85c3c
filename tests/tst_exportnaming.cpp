/*
 * Checks the text that an export is built from: file names expanded from patterns, times written
 * for FFmpeg, the full argument list, and output paths that avoid existing files. Most tests are
 * tables whose _data function supplies rows to the function of the same name. No FFmpeg process is
 * started; the only files touched are the empty ones and the links that the path test puts into
 * its own temporary directory. The expected values are exact, down to the order of the arguments,
 * because FFmpeg treats an option before the input differently from the same option after it.
 */
#include "core/export/ExportJob.h"
#include "core/export/ExportManager.h"
#include "core/export/FileNamePattern.h"
#include "core/export/OutputPathPlanner.h"

#include <limits>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fills the fields that the argument tests need and leaves the others, such as writeFile, metadata
// and streamCopy, at their defaults. Tests that want those set them afterwards.
ExportJob jobOf(const QString &input, const QString &output, qint64 startMs, qint64 endMs,
                const QString &format, int bitrate)
{
    ExportJob job;
    job.inputFile = input;
    job.outputFile = output;
    job.startMs = startMs;
    job.endMs = endMs;
    job.format = format;
    job.bitrate = bitrate;
    return job;
}

} // namespace

// File names, FFmpeg time text and argument lists: everything decided before FFmpeg runs.
class ExportNamingTest : public QObject
{
    Q_OBJECT
private slots:
    void generateFileName_data();
    void generateFileName();
    void generateFileName_takesDateAndTimeOnce();
    void clipFileName_data();
    void clipFileName();
    void ffmpegTimeText_data();
    void ffmpegTimeText();
    void buildArguments_givesExactMp3List();
    void buildArguments_codecPart_data();
    void buildArguments_codecPart();
    void claim_neverReusesAPath_data();
    void claim_neverReusesAPath();
};

void ExportNamingTest::generateFileName_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<int>("number");
    QTest::addColumn<qint64>("startMs");
    QTest::addColumn<qint64>("endMs");
    QTest::addColumn<QString>("expected");

    QTest::newRow("default pattern, third clip")
        << "{name}_clip{num}"
        << "interview" << 3 << qint64(0) << qint64(1000) << "interview_clip3";
    QTest::newRow("num:03d pads") << "{name}_{num:03d}"
                                  << "take" << 12 << qint64(0) << qint64(1) << "take_012";
    QTest::newRow("num:3d pads with zeros too") << "{num:3d}"
                                                << "x" << 7 << qint64(0) << qint64(1) << "007";
    QTest::newRow("longer number is never cut") << "{num:02d}"
                                                << "x" << 123 << qint64(0) << qint64(1) << "123";
    QTest::newRow("same field twice, both replaced")
        << "{num:03d}-{num:03d}"
        << "x" << 5 << qint64(0) << qint64(1) << "005-005";
    // The first numbered field decides which text is replaced, and {num:04d} is not that text. Its
    // colon is then turned into an underscore with the other forbidden characters, which shows
    // that the cleaning comes after the expansion.
    QTest::newRow("second different field stays as text")
        << "{num:03d}_{num:04d}"
        << "x" << 5 << qint64(0) << qint64(1) << "005_{num_04d}";
    // 254 zeros and the digit 1 make 255 characters, the usual limit for a name on disk; the asked
    // width would otherwise need about a gigabyte of zeros.
    QTest::newRow("absurd width is capped at the file-name limit")
        << "{num:999999999d}"
        << "x" << 1 << qint64(0) << qint64(1) << QString(254, QLatin1Char('0')) + QLatin1Char('1');
    // A width that does not fit an int counts as no padding, so 42 stays as it is.
    QTest::newRow("width beyond int reads as zero") << "{num:99999999999999999999d}"
                                                    << "x" << 42 << qint64(0) << qint64(1) << "42";
    // 65432 ms is 1 min 5 s 432 ms and 70000 ms is 1 min 10 s. Hyphens stand where a time would
    // have a colon or a dot.
    QTest::newRow("start and end")
        << "{name}_{start}-{end}"
        << "talk" << 1 << qint64(65432) << qint64(70000) << "talk_01-05-432-01-10-000";
    QTest::newRow("minutes are not capped at 59")
        << "{start}"
        << "x" << 1 << qint64(125 * 60000) << qint64(125 * 60000 + 1) << "125-00-000";
    // 5999 - 1000 is 4999 ms, and whole seconds are cut off, not rounded.
    QTest::newRow("duration 4.999 s is 4") << "{duration}"
                                           << "x" << 1 << qint64(1000) << qint64(5999) << "4";
    QTest::newRow("duration 999 ms is 0") << "{duration}"
                                          << "x" << 1 << qint64(1000) << qint64(1999) << "0";
    // Times from a project file can be anything; the length of the widest pair still fits.
    QTest::newRow("duration of the widest times")
        << "{duration} {start}"
        << "x" << 1 << std::numeric_limits<qint64>::min() + 1 << std::numeric_limits<qint64>::max()
        << "18446744073709551 00-00-000";
    QTest::newRow("reversed clip has no length") << "{duration}"
                                                 << "x" << 1 << qint64(5000) << qint64(1000) << "0";
    // {name} is replaced before {num}, so a token inside the base name is expanded as well:
    // set{num} becomes set4.
    QTest::newRow("base name is expanded first")
        << "{name}"
        << "set{num}" << 4 << qint64(0) << qint64(1) << "set4";
    QTest::newRow("tokens are case-sensitive")
        << "{Name}_{NUM}"
        << "x" << 1 << qint64(0) << qint64(1) << "{Name}_{NUM}";
    QTest::newRow("unknown token stays") << "{foo}"
                                         << "x" << 1 << qint64(0) << qint64(1) << "{foo}";
    QTest::newRow("colon and slash become underscores")
        << "a:b x/y"
        << "x" << 1 << qint64(0) << qint64(1) << "a_b x_y";
    QTest::newRow("all nine forbidden characters")
        << R"(<>:"/\|?*)"
        << "x" << 1 << qint64(0) << qint64(1) << "_________";
    // The slash is replaced after the base name has gone in, so the result stays a single file
    // name and cannot lead to the parent directory.
    QTest::newRow("forbidden characters in the base name")
        << "{name}"
        << "../up" << 1 << qint64(0) << qint64(1) << ".._up";
    QTest::newRow("empty pattern") << ""
                                   << "x" << 1 << qint64(0) << qint64(1) << "";
}

void ExportNamingTest::generateFileName()
{
    QFETCH(QString, pattern);
    QFETCH(QString, baseName);
    QFETCH(int, number);
    QFETCH(qint64, startMs);
    QFETCH(qint64, endMs);
    QFETCH(QString, expected);
    QCOMPARE(ExportManager::generateFileName(pattern, baseName, number, startMs, endMs), expected);
}

void ExportNamingTest::generateFileName_takesDateAndTimeOnce()
{
    const QString name =
        ExportManager::generateFileName("{date} {time} {datetime}", "x", 1, 0, 1000);
    // The back references demand that {datetime} repeats the very date and time of the other two
    // tokens. Reading the clock for each token could give different seconds within one name.
    static const QRegularExpression shape(
        QStringLiteral(R"(^(\d{4}-\d\d-\d\d) (\d\d-\d\d-\d\d) \1_\2$)"));
    QVERIFY2(shape.match(name).hasMatch(), qPrintable(name));
}

void ExportNamingTest::clipFileName_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("customName");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("expected");
    QTest::newRow("custom name replaces a pattern without {clip}")
        << "{name}_clip{num}" << 2 << "Intro" << 0 << "Intro";
    // A total of 233 has three digits, so clip 7 becomes 007 and the files sort in clip order. A
    // total of 9 has one digit and adds no padding.
    QTest::newRow("{num} as wide as the clip count")
        << "{name}_clip{num}" << 7 << "" << 233 << "rec_clip007";
    QTest::newRow("{num} unpadded below ten clips") << "{num}" << 7 << "" << 9 << "7";
    QTest::newRow("{num}_{clip} keeps a named clip's number")
        << "{num}_{clip}" << 12 << "Intro" << 40 << "12_Intro";
    // A width written in the pattern wins over the clip count: 12345 clips would otherwise give
    // five digits.
    QTest::newRow("{num:03d} keeps its own width") << "{num:03d}" << 7 << "" << 12345 << "007";
    QTest::newRow("custom name fills {clip}")
        << "{name} {num:02d} {clip}" << 2 << "Intro" << 0 << "rec 02 Intro";
    QTest::newRow("{clip} without a custom name")
        << "{name}_{clip}" << 3 << "" << 0 << "rec_Clip 3";
    // The custom name has to go in after the other tokens are done, or its {num} would be expanded
    // too, unlike a token in the base name.
    QTest::newRow("braces in a custom name stay text")
        << "{clip}" << 1 << "{num} {name}" << 0 << "{num} {name}";
    QTest::newRow("slashes in a custom name inside {clip}")
        << "{name}-{clip}" << 1 << "a/b" << 0 << "rec-a_b";
    // An empty name or one that begins with a dot gets an underscore in front, since the extension
    // alone, as in .mp3, would be a hidden file on Unix.
    QTest::newRow("empty pattern is no hidden file") << "" << 1 << "" << 0 << "_";
    QTest::newRow("a dot alone") << "." << 1 << "" << 0 << "_.";
    QTest::newRow("leading dots of a custom name")
        << "{name}" << 1 << "..secret" << 0 << "_..secret";
    // The null character is added as a QChar because inside the literal it would end the string.
    // It becomes an underscore like the newline and the tab.
    QTest::newRow("control characters")
        << "{name}" << 1 << QString("a\nb\tc") + QChar(0) + "d" << 0 << "a_b_c_d";
}

void ExportNamingTest::clipFileName()
{
    QFETCH(QString, pattern);
    QFETCH(int, number);
    QFETCH(QString, customName);
    QFETCH(int, total);
    QFETCH(QString, expected);
    // The base name and the times are the same for all rows, so what differs comes from the
    // pattern, the number, the custom name and the total.
    QCOMPARE(FileNamePattern::clipFileName(pattern, "rec", number, 0, 1000, customName, total),
             expected);
}

void ExportNamingTest::ffmpegTimeText_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "00:00:00.000";
    QTest::newRow("2.5 s") << qint64(2500) << "00:00:02.500";
    QTest::newRow("65.432 s") << qint64(65432) << "00:01:05.432";
    QTest::newRow("1 h 2 min 3.456 s") << qint64(3723456) << "01:02:03.456";
    QTest::newRow("hours widen past two digits") << qint64(100) * 3600000 << "100:00:00.000";
    QTest::newRow("a negative time reads as 0") << qint64(-4000) << "00:00:00.000";
    // The last digits, .807, survive only in whole-number arithmetic; a double cannot hold a value
    // this large to the millisecond.
    QTest::newRow("the largest time")
        << std::numeric_limits<qint64>::max() << "2562047788015:12:55.807";
}

void ExportNamingTest::ffmpegTimeText()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(ExportManager::ffmpegTimeText(ms), text);
}

void ExportNamingTest::buildArguments_givesExactMp3List()
{
    ExportJob job = jobOf("/music/in put.wav", "/out/clip 1.mp3", 1000, 3500, "mp3", 192);
    // The -ss after -i makes FFmpeg decode from the beginning and drop what lies before the clip.
    // -t takes a length, not an end: 3500 - 1000 gives 2.5 s.
    const QStringList expected = {"-hide_banner",
                                  "-nostdin",
                                  "-loglevel",
                                  "error",
                                  "-y",
                                  "-i",
                                  "/music/in put.wav",
                                  "-ss",
                                  "00:00:01.000",
                                  "-t",
                                  "00:00:02.500",
                                  "-map",
                                  "0:a:0",
                                  "-codec:a",
                                  "libmp3lame",
                                  "-b:a",
                                  "192k",
                                  "/out/clip 1.mp3"};
    QCOMPARE(ExportManager::buildArguments(job), expected);

    // Far into the file the input is skipped to a little before the clip, the rest decoded.
    job.startMs = 3600000;
    job.endMs = 3630000;
    // writeFile, when set, takes the place of outputFile as the last argument. Metadata brings in
    // -map_metadata -1 first, which drops the source's tags so that only the listed ones are
    // written.
    job.writeFile = "/out/.tarnwick-x.mp3";
    job.metadata = QStringList{"title=Intro"};
    // The two seeks add up to the start: 00:59:55 before the input plus 5 s after it is 01:00:00.
    // The 5 s are decoded and dropped.
    const QStringList seeking = {"-hide_banner",
                                 "-nostdin",
                                 "-loglevel",
                                 "error",
                                 "-y",
                                 "-ss",
                                 "00:59:55.000",
                                 "-i",
                                 "/music/in put.wav",
                                 "-ss",
                                 "00:00:05.000",
                                 "-t",
                                 "00:00:30.000",
                                 "-map",
                                 "0:a:0",
                                 "-codec:a",
                                 "libmp3lame",
                                 "-b:a",
                                 "192k",
                                 "-map_metadata",
                                 "-1",
                                 "-metadata",
                                 "title=Intro",
                                 "/out/.tarnwick-x.mp3"};
    QCOMPARE(ExportManager::buildArguments(job), seeking);

    // A copy seeks the input to the start itself, so that the frame before the cut is kept.
    job.streamCopy = true;
    // mid(5, 11) passes over the five fixed arguments at the front. There is a single seek, before
    // -i, and no bitrate, as nothing is encoded.
    QCOMPARE(ExportManager::buildArguments(job).mid(5, 11),
             (QStringList{"-ss", "01:00:00.000", "-i", "/music/in put.wav", "-t", "00:00:30.000",
                          "-map", "0:a:0", "-codec:a", "copy", "-map_metadata"}));
    // The same job is used once more below, and a copy would seek differently.
    job.streamCopy = false;

    // Where the decoded samples would depend on the seek, the input is decoded from its start.
    job.inputFile = "/music/in.m4a";
    QCOMPARE(ExportManager::buildArguments(job).mid(5, 4),
             (QStringList{"-i", "/music/in.m4a", "-ss", "01:00:00.000"}));
}

void ExportNamingTest::buildArguments_codecPart_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("bitrate");
    QTest::addColumn<QStringList>("codec");
    QTest::newRow("mp3 320") << "mp3" << 320
                             << QStringList{"-codec:a", "libmp3lame", "-b:a", "320k"};
    QTest::newRow("wav ignores bitrate") << "wav" << 320 << QStringList{"-codec:a", "pcm_s16le"};
    QTest::newRow("flac ignores bitrate")
        << "flac" << 320
        << QStringList{"-codec:a", "flac", "-compression_level", "8", "-sample_fmt", "s16"};
    QTest::newRow("aac") << "aac" << 128 << QStringList{"-codec:a", "aac", "-b:a", "128k"};
    QTest::newRow("m4a is aac") << "m4a" << 96 << QStringList{"-codec:a", "aac", "-b:a", "96k"};
    QTest::newRow("ogg") << "ogg" << 160 << QStringList{"-codec:a", "libvorbis", "-b:a", "160k"};
    // The format is compared with its case, so MP3 adds no codec arguments at all instead of
    // counting as mp3.
    QTest::newRow("upper-case MP3 matches nothing") << "MP3" << 192 << QStringList();
}

void ExportNamingTest::buildArguments_codecPart()
{
    QFETCH(QString, format);
    QFETCH(int, bitrate);
    QFETCH(QStringList, codec);
    const ExportJob job = jobOf("/in.wav", "/out/x." + format, 0, 1000, format, bitrate);
    const QStringList arguments = ExportManager::buildArguments(job);
    // The list is checked in slices: four fixed arguments, seven for input and times, two for the
    // stream, then the codec part up to the output path. The 14 below is those 13 and the path, so
    // for wav 16 arguments leave 2.
    QCOMPARE(arguments.mid(4, 7),
             (QStringList{"-y", "-i", "/in.wav", "-ss", "00:00:00.000", "-t", "00:00:01.000"}));
    QCOMPARE(arguments.mid(11, 2), (QStringList{"-map", "0:a:0"}));
    QCOMPARE(arguments.mid(13, arguments.size() - 14), codec);
    QCOMPARE(arguments.constLast(), job.outputFile);
}

void ExportNamingTest::claim_neverReusesAPath_data()
{
    QTest::addColumn<QStringList>("onDisk");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("free name") << QStringList() << QStringList{"song"} << QStringList{"song.mp3"};
    QTest::newRow("next to song.mp3 and song_1.mp3")
        << QStringList{"song.mp3", "song_1.mp3"} << QStringList{"song"}
        << QStringList{"song_2.mp3"};
    QTest::newRow("equal names within one export") << QStringList() << QStringList{"a", "a", "a"}
                                                   << QStringList{"a.mp3", "a_1.mp3", "a_2.mp3"};
    // a.mp3 is taken, a_1 is free, a_2 is on disk, so the three names get 1, 3 and 4: files on
    // disk and paths claimed earlier both count.
    QTest::newRow("equal names next to files on disk")
        << QStringList{"a.mp3", "a_2.mp3"} << QStringList{"a", "a", "a"}
        << QStringList{"a_1.mp3", "a_3.mp3", "a_4.mp3"};
    // The second "a" has already taken a_1.mp3, so the name "a_1" gets a suffix of its own.
    QTest::newRow("a name that is an earlier suffixed path")
        << QStringList() << QStringList{"a", "a", "a_1"}
        << QStringList{"a.mp3", "a_1.mp3", "a_1_1.mp3"};
    QTest::newRow("empty name is only the extension")
        << QStringList() << QStringList{"", ""} << QStringList{".mp3", "_1.mp3"};
    QTest::newRow("a link counts as taken, even one pointing nowhere")
        << QStringList{"->song.mp3"} << QStringList{"song"} << QStringList{"song_1.mp3"};
    // Both results are 255 characters long: 251 and ".mp3", then 249 and "_1.mp3". The name is
    // shortened, never the suffix or the extension.
    const QString longName(300, QLatin1Char('a'));
    QTest::newRow("long names shortened with room for the suffix")
        << QStringList() << QStringList{longName, longName}
        << QStringList{QString(251, QLatin1Char('a')) + ".mp3",
                       QString(249, QLatin1Char('a')) + "_1.mp3"};
}

void ExportNamingTest::claim_neverReusesAPath()
{
    QFETCH(QStringList, onDisk);
    QFETCH(QStringList, names);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &file : onDisk) {
        // In these rows "->" marks a link to make; mid(2) takes the mark off. Its target is never
        // created, so a check that follows links would wrongly find the name free.
        if (file.startsWith("->")) {
            QVERIFY(QFile::link(dir.filePath("nowhere"), dir.filePath(file.mid(2))));
            continue;
        }
        QFile existing(dir.filePath(file));
        QVERIFY(existing.open(QIODevice::WriteOnly));
    }
    // One planner must serve all names of an export. Nothing is written between the claims, so the
    // disk cannot show which paths were already given out; the planner has to remember them.
    OutputPathPlanner planner(dir.path(), "mp3");
    QStringList paths;
    for (const QString &name : names)
        paths << planner.claim(name);
    QStringList expectedPaths;
    for (const QString &file : expected)
        expectedPaths << dir.filePath(file);
    QCOMPARE(paths, expectedPaths);
}

QTEST_GUILESS_MAIN(ExportNamingTest)
#include "tst_exportnaming.moc"
