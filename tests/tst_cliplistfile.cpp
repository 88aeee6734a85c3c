/*
 * Exercises ClipListFile against real files: lists are written and read back, unusable paths are
 * refused, failed writes are checked, and chapters are read from audio that ffmpeg has muxed. The
 * fixed list kChapters is what the round trips write, and expectClips compares what comes back
 * with it. All tests share one temporary directory, so each uses file names of its own there, and
 * initTestCase must prove the directory usable first. Slots ending in _data supply the rows for
 * the slot they are named after.
 */
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/interchange/ClipListFile.h"
#include "FileSizeLimit.h"
#include "TestSupport.h"

// Lets a QVariant carry the enum, which addColumn and QFETCH need; it has to stand before their
// first use with this type.
Q_DECLARE_METATYPE(ClipListFormat)

namespace {

// Gives one "start-end'name'" item per clip, such as 0-1500'Intro', for use as a failure message.
QString describe(const QList<ClipListEntry> &entries)
{
    QStringList parts;
    for (const ClipListEntry &entry : entries)
        parts << QStringLiteral("%1-%2'%3'").arg(entry.startMs).arg(entry.endMs).arg(entry.name);
    return parts.join(QLatin1Char(' '));
}

// WriteOnly truncates an existing file. A short write counts as failure, and the file is closed on
// return, so buffered bytes are out before the caller reads the path.
bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The clips touch each other and end at 6000 ms, the duration the readers are given. The second
// name holds a comma, quotes, an equals sign and a non-ASCII letter, characters that CSV, CUE or
// chapter files treat specially.
const QList<ClipListEntry> kChapters = {{0, 1500, QStringLiteral("Intro")},
                                        {1500, 4000, QStringLiteral("Verse, part \"1\" = é")},
                                        {4000, 6000, QStringLiteral("Outro")}};

void expectClips(const QList<ClipListEntry> &entries, qint64 toleranceMs)
{
    // A failed QCOMPARE returns from this helper, so the at(i) calls below never index past a
    // shorter list. The calling test is marked failed but carries on.
    QCOMPARE(entries.size(), kChapters.size());
    for (qsizetype i = 0; i < kChapters.size(); ++i) {
        const QByteArray where = describe(entries).toUtf8();
        QVERIFY2(qAbs(entries.at(i).startMs - kChapters.at(i).startMs) <= toleranceMs, where);
        QVERIFY2(qAbs(entries.at(i).endMs - kChapters.at(i).endMs) <= toleranceMs, where);
        // A CUE sheet writes inner quotes as typographic ones.
        QString name = entries.at(i).name;
        name.replace(QChar(0x201C), '"').replace(QChar(0x201D), '"');
        QCOMPARE(name, kChapters.at(i).name);
    }
}

} // namespace

class ClipListFileTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void writeThenRead_givesTheClipsBackFromDisk_data();
    void writeThenRead_givesTheClipsBackFromDisk();
    void read_refusesWhatIsNoRegularFileWithoutBlocking_data();
    void read_refusesWhatIsNoRegularFileWithoutBlocking();
    void read_refusesAFileOverTheSizeLimit();
    void read_namesWhatItCannotMakeOut();
    void write_failureLeavesTheOldFileAsItWas();
    void audioChapters_readBackFromAFileFfmpegMuxed_data();
    void audioChapters_readBackFromAFileFfmpegMuxed();
    void audioChapters_noneOrUnreadable();

private:
    // Deletes the directory with everything in it when the test object is destroyed.
    QTemporaryDir m_dir;
};

void ClipListFileTest::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, which could not work without the
    // directory.
    QVERIFY(m_dir.isValid());
}

void ClipListFileTest::writeThenRead_givesTheClipsBackFromDisk_data()
{
    QTest::addColumn<ClipListFormat>("format");
    QTest::addColumn<QString>("fileName");
    // CUE times count 75 frames a second: 1500 ms is 112.5 frames, and both neighbours (1493.3 and
    // 1506.7 ms) lie 6.7 ms away, hence the 7. The other formats must return the exact
    // millisecond.
    QTest::addColumn<qint64>("toleranceMs");
    // Chapters in a .txt and a label track in a .csv: the content decides.
    QTest::newRow("labels") << ClipListFormat::LabelTrack << "marks.csv" << qint64(0);
    // 1500 ms is half-way between two frames.
    QTest::newRow("cue") << ClipListFormat::CueSheet << "sheet.cue" << qint64(7);
    QTest::newRow("csv") << ClipListFormat::Csv << "list.csv" << qint64(0);
    QTest::newRow("chapters") << ClipListFormat::Chapters << "chapters.txt" << qint64(0);
}

void ClipListFileTest::writeThenRead_givesTheClipsBackFromDisk()
{
    QFETCH(ClipListFormat, format);
    QFETCH(QString, fileName);
    QFETCH(qint64, toleranceMs);
    // A folder for each row, so that the listing below sees the files of this row alone.
    const QString folder = m_dir.filePath(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QLatin1Char('/') + fileName;
    // With a file already in place, the write has to replace contents instead of creating the
    // file.
    QVERIFY(writeFile(path, "old contents"));
    QString error;
    QVERIFY2(ClipListFile::write(path, kChapters, format, QStringLiteral("/m/show.wav"), &error),
             qPrintable(error));
    // Nothing but the target may remain, so a temporary file left beside it would fail here.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{fileName});

    // No format is passed, so the reader has to find it out. The 6000 ms supply the end of the
    // last CUE track, which the sheet itself does not hold.
    const ClipListReadResult result = ClipListFile::read(path, 6000);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.format, format);
    QCOMPARE(ClipListFile::summary(result), QStringLiteral("3 clips read"));
    expectClips(result.entries, toleranceMs);
}

void ClipListFileTest::read_refusesWhatIsNoRegularFileWithoutBlocking_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("error");
    const QString fifo = m_dir.filePath(QStringLiteral("pipe.txt"));
    // The mode lets the owner read and write, so a refusal cannot come from missing permissions.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    const QString link = m_dir.filePath(QStringLiteral("link.cue"));
    QVERIFY(QFile::link(fifo, link));
    // The folder carries a list suffix, so the suffix alone must not get it accepted.
    const QString folder = m_dir.filePath(QStringLiteral("folder.csv"));
    QVERIFY(QDir().mkpath(folder));
    const QString regularFileError = QStringLiteral(
        " is not a regular file (a pipe or a device, perhaps); only files are read.");

    // Messages name the last part of the path as it was given: a link is reported under its own
    // name, not its target's.
    QTest::newRow("fifo") << fifo << "pipe.txt" + regularFileError;
    QTest::newRow("link to a fifo") << link << "link.cue" + regularFileError;
    QTest::newRow("device") << QStringLiteral("/dev/zero") << "zero" + regularFileError;
    QTest::newRow("folder") << folder << "folder.csv is a folder, not a clip list.";
    QTest::newRow("missing") << m_dir.filePath(QStringLiteral("gone.txt"))
                             << "gone.txt does not exist.";
}

void ClipListFileTest::read_refusesWhatIsNoRegularFileWithoutBlocking()
{
    QFETCH(QString, path);
    QFETCH(QString, error);
    // Opening a pipe without a writer can block and /dev/zero has no end. A read that hangs never
    // reaches the elapsed check; the bound catches one that returns late.
    QElapsedTimer clock;
    clock.start();
    const ClipListReadResult result = ClipListFile::read(path, 60000);
    QVERIFY(!result.ok);
    QCOMPARE(result.error, error);
    QVERIFY(result.entries.isEmpty());
    QVERIFY(clock.elapsed() < 2000);
}

void ClipListFileTest::read_refusesAFileOverTheSizeLimit()
{
    const QString path = m_dir.filePath(QStringLiteral("huge.txt"));
    // Each line is a valid 20-byte label, so the size is the one thing wrong with the file. The
    // loop stops at most 20 bytes over the limit.
    QByteArray line("1.000000\t2.000000\tx\n");
    QByteArray contents;
    while (contents.size() <= ClipListFile::MaxFileBytes)
        contents += line;
    QVERIFY(writeFile(path, contents));
    const ClipListReadResult result = ClipListFile::read(path);
    QVERIFY(!result.ok);
    QCOMPARE(result.error,
             QStringLiteral("huge.txt is larger than 8 MB, too large for a clip list."));

    // The cut can fall inside a line; the read still succeeds, because a bad line does not fail
    // the whole file.
    QVERIFY(writeFile(path, contents.left(ClipListFile::MaxFileBytes - 100)));
    QVERIFY(ClipListFile::read(path).ok);
}

void ClipListFileTest::read_namesWhatItCannotMakeOut()
{
    const QString path = m_dir.filePath(QStringLiteral("notes.md"));
    QVERIFY(writeFile(path, "# Notes\nnothing here\n"));
    const ClipListReadResult result = ClipListFile::read(path);
    QVERIFY(!result.ok);
    QCOMPARE(result.error, QStringLiteral("notes.md is not a clip list: it is no label track, CUE "
                                          "sheet, CSV file or FFmpeg chapters file."));
}

void ClipListFileTest::write_failureLeavesTheOldFileAsItWas()
{
    const QString folder = m_dir.filePath(QStringLiteral("full"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/list.csv");
    QVERIFY(writeFile(path, "start,end,name\n1,2,kept\n"));
    // Each CSV row takes at least 39 bytes, so 20000 rows come to over 780000 bytes, far past the
    // 64 KiB limit set below.
    QList<ClipListEntry> many;
    for (int i = 0; i < 20000; ++i)
        many.append(
            {i * 1000, i * 1000 + 500, QStringLiteral("a long enough clip name %1").arg(i)});
    QString error;
    {
        // The inner block ends the limit's lifetime before the checks and the second write run.
        FileSizeLimit limit(64 * 1024);
        QVERIFY(limit.isActive());
        QVERIFY(!ClipListFile::write(path, many, ClipListFormat::Csv, QString(), &error));
    }
    QVERIFY(!error.isEmpty());
    QCOMPARE(readAll(path), QByteArray("start,end,name\n1,2,kept\n"));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("list.csv")});

    // Cleared so that the first message cannot satisfy the check after the second write.
    error.clear();
    // Three clips fit a CUE sheet, which leaves the missing parent folders as the cause of
    // failure.
    QVERIFY(!ClipListFile::write(m_dir.filePath(QStringLiteral("no/such/folder/x.cue")),
                                 many.mid(0, 3), ClipListFormat::CueSheet, QStringLiteral("a.wav"),
                                 &error));
    QVERIFY(!error.isEmpty());
}

void ClipListFileTest::audioChapters_readBackFromAFileFfmpegMuxed_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("codec");
    // A leading dash must reach ffprobe as a file name, not an option.
    QTest::newRow("mp3") << "-show.mp3" << QStringList{"-c:a", "libmp3lame"};
    QTest::newRow("m4a") << "show.m4a" << QStringList{"-c:a", "aac"};
    QTest::newRow("mka") << "show.mka" << QStringList{"-c:a", "flac"};
}

void ClipListFileTest::audioChapters_readBackFromAFileFfmpegMuxed()
{
    QFETCH(QString, fileName);
    QFETCH(QStringList, codec);
    const QString chapters = m_dir.filePath(QStringLiteral("show.ffmetadata"));
    QString error;
    QVERIFY2(ClipListFile::write(chapters, kChapters, ClipListFormat::Chapters, QString(), &error),
             qPrintable(error));
    const QString audio = m_dir.filePath(fileName);
    // Input 0 is six seconds of sine, input 1 the chapters file. Only audio is mapped, and ffmpeg
    // copies chapters from the first input that has some, here input 1. The codec options follow
    // the inputs and so apply to the output.
    QVERIFY2(
        TestSupport::runFfmpeg(QStringList{"-f", "lavfi", "-i", "sine=frequency=440:duration=6",
                                           "-i", chapters, "-map", "0:a", "-map_metadata", "1"} +
                                   codec + QStringList{audio},
                               &error),
        qPrintable(error));

    const ClipListReadResult result = ClipListFile::read(audio, 6000);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.format, ClipListFormat::AudioChapters);
    // One millisecond leaves room for rounding to the container's own time unit.
    expectClips(result.entries, 1);
}

// Audio without chapters is a successful read of zero clips, while a file ffprobe cannot read is
// an error.
void ClipListFileTest::audioChapters_noneOrUnreadable()
{
    const QString plain = m_dir.filePath(QStringLiteral("plain.ogg"));
    QVERIFY(TestSupport::makeAudio(plain, QStringLiteral("sine"), 1.0));
    const ClipListReadResult none = ClipListFile::read(plain, 1000);
    QVERIFY2(none.ok, qPrintable(none.error));
    QVERIFY(none.entries.isEmpty());
    QCOMPARE(ClipListFile::summary(none), QStringLiteral("0 clips read"));

    const QString fake = m_dir.filePath(QStringLiteral("fake.mp3"));
    QVERIFY(writeFile(fake, "this is no audio\n"));
    const ClipListReadResult unreadable = ClipListFile::read(fake, 1000);
    QVERIFY(!unreadable.ok);
    // The text after the colon is left open; only our own part of the message is fixed.
    QVERIFY2(unreadable.error.startsWith(QStringLiteral("ffprobe could not read the chapters of "
                                                        "fake.mp3: ")),
             qPrintable(unreadable.error));
}

// Runs on QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(ClipListFileTest)
#include "tst_cliplistfile.moc"
