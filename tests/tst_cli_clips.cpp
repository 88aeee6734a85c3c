/*
 * Checks the clips command in both directions: a project written out as a clip list, and a clip
 * list or the chapters of an audio file read in as a new project. initTestCase makes a five-second
 * audio file and a project with three clips, which the tests share through members. The round
 * trips compare the clips that come back with those that went out, within the precision of each
 * format. Exit code 0 means that all was taken over, 1 that a line was refused while the rest was
 * saved, and 2 that nothing was done.
 */
#include "CliRun.h"
#include "core/project/ProjectFile.h"
#include "TestSupport.h"

#include <cstdlib>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// "tarnwick-cli clips", run as a user runs it: projects out to clip lists and clip lists in.
namespace {

// Length of the shared audio. It is also where an imported clip has to end when its list gives no
// end or one that lies too late.
constexpr qint64 AudioMs = 5000;

// Replaces the file's contents and succeeds only if every byte was accepted. The file is closed on
// return, so a program started afterwards reads all of it.
bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// Reads a saved project back. If reading or parsing fails the list is empty and audioFile stays as
// it was; callers notice this when they compare the number of clips.
QList<ClipRegion> loadClips(const QString &projectPath, QString *audioFile = nullptr)
{
    QByteArray contents;
    QJsonObject root;
    QString error;
    if (!ProjectFile::readFile(projectPath, &contents, &error) ||
        !ProjectFile::parse(contents, &root, &error))
        return {};
    const ProjectData project = ProjectFile::fromJson(root);
    if (audioFile)
        *audioFile = project.audioFile;
    return project.clips;
}

// Sorted names of the plain files, for comparing the folder before and after a run that must not
// write.
QStringList fileNames(const QString &directory)
{
    return QDir(directory).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// The members are set once in initTestCase and only read afterwards. Tests that write into the
// shared folder choose file names of their own, so they do not get in each other's way.
class CliClipsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void toEachFormat_andBack_data();
    void toEachFormat_andBack();
    void cueThroughPipes_keepsUnnamedClipsUnnamed();
    void fromList_cutsAtTheEndAndCountsOnStandardError();
    void fromAudio_readsItsChapters();
    void badUsage_data();
    void badUsage();
    void unreadableInput_data();
    void unreadableInput();

private:
    CliRun runCli(const QStringList &arguments) const;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    QString m_audio;
    QString m_project;
    QList<ClipRegion> m_clips;
};

void CliClipsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_audio = path("talk.wav");
    QVERIFY(TestSupport::makeAudio(m_audio, "sine=frequency=440", AudioMs / 1000.0));
    // The first name has a comma, double quotes and a letter outside ASCII, which a list format
    // has to quote or encode. The second clip has no name, to see whether it comes back without
    // one. All three are separated by gaps, so an end cannot simply be taken from the next start.
    m_clips = {ClipRegion(400, 1200, QString::fromUtf8("Intro, \"first\" \u00e9")),
               ClipRegion(2000, 3000), ClipRegion(3200, 4600, "Outro")};
    ProjectData data;
    data.audioFile = m_audio;
    data.clips = m_clips;
    m_project = path("talk.tarnwick");
    QString error;
    QVERIFY2(ProjectFile::save(m_project, data, &error), qPrintable(error));
}

// Works from the shared folder, so a relative output such as "-o marks" lands there.
CliRun CliClipsTest::runCli(const QStringList &arguments) const
{
    return CliRun::run(TARNWICK_CLI_PROGRAM, arguments, m_dir.path());
}

// A frame lasts 1000 / 75 = 13.3 ms, hence the tolerance of 14 for the CUE row. There only the end
// of the last clip changes, going out as 4600 and coming back as 5000; the first two must still
// return as 1200 and 3000.
void CliClipsTest::toEachFormat_andBack_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<qint64>("toleranceMs");
    QTest::addColumn<qint64>("lastEndMs");
    QTest::newRow("labels") << "labels"
                            << "txt" << qint64(1) << qint64(4600);
    // Frames of 1/75 s; the last track ends with the audio.
    QTest::newRow("cue") << "cue"
                         << "cue" << qint64(14) << AudioMs;
    QTest::newRow("csv") << "csv"
                         << "csv" << qint64(1) << qint64(4600);
    QTest::newRow("chapters") << "chapters"
                              << "ffmetadata" << qint64(1) << qint64(4600);
}

// Goes through three runs: print the list, write the same list to a file, and import that file
// into a new project.
void CliClipsTest::toEachFormat_andBack()
{
    QFETCH(QString, format);
    QFETCH(QString, suffix);
    QFETCH(qint64, toleranceMs);
    QFETCH(qint64, lastEndMs);

    // The format is given in capitals here and in small letters below, and both have to work. The
    // unnamed clip appears under a name made from its start, 2000 ms, as "Clip 00:02.000".
    const CliRun printed = runCli({"clips", m_project, "--to", format.toUpper()});
    QCOMPARE(printed.exitCode, 0);
    QVERIFY2(printed.out.contains("Outro") && printed.out.contains("Clip 00:02.000"),
             qPrintable(printed.out));

    // Passed without a suffix, so the program has to add the one that belongs to the format.
    const QString list = path("out-" + format);
    const CliRun written = runCli({"clips", m_project, "--to", format, "-o", list});
    QCOMPARE(written.exitCode, 0);
    const QString listFile = list + "." + suffix;
    QCOMPARE(written.out, QStringLiteral("Wrote 3 clips to %1\n").arg(listFile));
    QFile file(listFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // What is written to a file and what is printed must be the same text, so a pipe and -o can
    // replace each other.
    QCOMPARE(QString::fromUtf8(file.readAll()), printed.out);

    const QString back = path("back-" + format);
    const CliRun read = runCli({"clips", "--from", listFile, "--audio", m_audio, "-o", back});
    QCOMPARE(read.exitCode, 0);
    QCOMPARE(read.out, QStringLiteral("Saved 3 clips to %1.tarnwick\n").arg(back));
    QString audioFile;
    const QList<ClipRegion> clips = loadClips(back + ".tarnwick", &audioFile);
    QCOMPARE(audioFile, m_audio);
    QCOMPARE(clips.size(), m_clips.size());
    for (int i = 0; i < clips.size(); ++i) {
        // Only the last clip has an expected end of its own; for the others it is the end that
        // went out.
        const qint64 endMs = i + 1 == clips.size() ? lastEndMs : m_clips.at(i).endMs;
        QVERIFY2(std::llabs(clips.at(i).startMs - m_clips.at(i).startMs) <= toleranceMs,
                 qPrintable(QString::number(clips.at(i).startMs)));
        QVERIFY2(std::llabs(clips.at(i).endMs - endMs) <= toleranceMs,
                 qPrintable(QString::number(clips.at(i).endMs)));
        // The unnamed clip went out under its display name and comes back unnamed; a CUE
        // sheet's quotes come back typographic.
        QString name = m_clips.at(i).customName;
        // Straight quotes mark the beginning and end of a text in a CUE sheet, so a name cannot
        // hold them as they are.
        if (format == "cue")
            name.replace("\"first\"", QString::fromUtf8("\u201Cfirst\u201D"));
        QCOMPARE(clips.at(i).customName, name);
    }
}

// Sends a sheet out through standard output and back in through standard input. An unnamed clip
// travels under a name made from its start, and the reader has to recognise it although the start
// has moved: 237 ms is 17.8 frames, so it becomes frame 18, or 240 ms, and no longer agrees with
// the name.
void CliClipsTest::cueThroughPipes_keepsUnnamedClipsUnnamed()
{
    // Starts between CUE frames, which the sheet moves by up to half a frame.
    QList<ClipRegion> unnamed;
    // Each clip is 97 ms long with 20 ms to the next. A step of 117 ms is no whole number of
    // frames, so the starts fall at many different places within a frame. The last one ends at 39
    // * 117 + 100 = 4663, before the named clip begins.
    for (int i = 0; i < 40; ++i)
        unnamed << ClipRegion(i * 117 + 3, i * 117 + 100);
    unnamed << ClipRegion(4700, 4800, "Named");
    ProjectData data;
    data.audioFile = m_audio;
    data.clips = unnamed;
    const QString project = path("unnamed.tarnwick");
    QString error;
    QVERIFY2(ProjectFile::save(project, data, &error), qPrintable(error));

    // A single dash stands for standard output and must not be taken as a file name that gets the
    // .cue suffix.
    const CliRun sheet = runCli({"clips", project, "--to", "cue", "-o", "-"});
    QCOMPARE(sheet.exitCode, 0);
    QVERIFY(!QFileInfo::exists(path("-.cue")));
    // The sheet names the audio without its folder, and its title is that name without the suffix.
    QVERIFY2(sheet.out.startsWith("TITLE \"talk\"\nFILE \"talk.wav\" WAVE\n"),
             qPrintable(sheet.out));

    // Started by hand because runCli has no way to feed standard input.
    QProcess reader;
    reader.setWorkingDirectory(m_dir.path());
    reader.start(TARNWICK_CLI_PROGRAM,
                 {"clips", "--from", "-", "--audio", m_audio, "-o", "unnamed-back"});
    QVERIFY(reader.waitForStarted());
    reader.write(sheet.out.toUtf8());
    // Tells the program that its input is complete; without this it would go on waiting for more
    // and the test would run into the time limit.
    reader.closeWriteChannel();
    QVERIFY(reader.waitForFinished(60000));
    QCOMPARE(reader.exitCode(), 0);
    const QList<ClipRegion> back = loadClips(path("unnamed-back.tarnwick"));
    QCOMPARE(back.size(), unnamed.size());
    // Stops before the last clip, which is the named one and is checked on its own.
    for (int i = 0; i + 1 < back.size(); ++i)
        QVERIFY2(back.at(i).customName.isEmpty(), qPrintable(back.at(i).customName));
    QCOMPARE(back.constLast().customName, "Named");
}

// Four labels, four outcomes in audio of five seconds: the first fits, the second runs to 9 s and
// is cut at 5 s, the third starts at 7 s and is left out, and the fourth ends before it starts and
// is refused. Two clips are saved, but the refused line makes the exit code 1.
void CliClipsTest::fromList_cutsAtTheEndAndCountsOnStandardError()
{
    const QString labels = path("marks.txt");
    QVERIFY(writeFile(labels, "0.5\t1.5\tone\n"
                              "4.0\t9.0\tlong\n"
                              "7.0\t8.0\tafter\n"
                              "3.0\t2.0\tbackwards\n"));
    const CliRun run = runCli({"clips", "--from", labels, "--audio", m_audio, "-o", "marks"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(labels + ": 2 clips read"), qPrintable(run.err));
    QVERIFY2(run.err.contains("1 clip cut at the end of the file"), qPrintable(run.err));
    QVERIFY2(run.err.contains("1 clip past the end of the file left out"), qPrintable(run.err));
    QVERIFY2(run.err.contains("1 line refused: line 4: "), qPrintable(run.err));
    const QList<ClipRegion> clips = loadClips(path("marks.tarnwick"));
    QCOMPARE(clips.size(), 2);
    QCOMPARE(clips.at(1).customName, QStringLiteral("long"));
    QVERIFY(std::llabs(clips.at(1).endMs - AudioMs) <= 5);
}

// The same audio file serves as the source of the clips and as the audio of the new project.
void CliClipsTest::fromAudio_readsItsChapters()
{
    const QString chapters = path("chapters.ffmeta");
    // With a time base of 1/1000 the START and END values are milliseconds, so the parts meet at
    // 2500.
    QVERIFY(writeFile(chapters,
                      ";FFMETADATA1\n"
                      "[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=2500\ntitle=Part A\n"
                      "[CHAPTER]\nTIMEBASE=1/1000\nSTART=2500\nEND=5000\ntitle=Part B\n"));
    const QString chaptered = path("chaptered.mka");
    // Audio comes from the first input and metadata from the second. ffmpeg copies chapters from
    // the first input that has any, which here is the metadata file.
    QVERIFY(TestSupport::runFfmpeg({"-i", m_audio, "-i", chapters, "-map", "0:a", "-map_metadata",
                                    "1", "-c:a", "flac", chaptered}));
    const CliRun run =
        runCli({"clips", "--from", chaptered, "--audio", chaptered, "-o", "chaptered"});
    QCOMPARE(run.exitCode, 0);
    const QList<ClipRegion> clips = loadClips(path("chaptered.tarnwick"));
    QCOMPARE(clips.size(), 2);
    QCOMPARE(clips.at(1).customName, QStringLiteral("Part B"));
    QVERIFY(std::llabs(clips.at(1).startMs - 2500) <= 1);
}

// The rows cover arguments that are missing, unknown or do not go together. No file a.txt is ever
// made, so the combination has to be refused before the list is opened.
void CliClipsTest::badUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown format") << QStringList{"clips", m_project, "--to", "mp3"}
                                    << "--to: unknown format 'mp3'; use one of labels, cue, "
                                       "csv, chapters.";
    QTest::newRow("no format") << QStringList{"clips", m_project} << "--to: no format given";
    QTest::newRow("no project") << QStringList{"clips", "--to", "csv"}
                                << "the PROJECT argument is missing";
    QTest::newRow("from without audio")
        << QStringList{"clips", "--from", "a.txt", "-o", "p"} << "--from needs a file, --audio";
    QTest::newRow("from without output")
        << QStringList{"clips", "--from", "a.txt", "--audio", m_audio} << "-o the project";
    QTest::newRow("from and project")
        << QStringList{"clips", m_project, "--from", "a.txt", "--audio", m_audio, "-o", "p"}
        << "it takes no PROJECT and no --to";
    QTest::newRow("audio without from")
        << QStringList{"clips", m_project, "--to", "csv", "--audio", m_audio}
        << "--audio goes with --from only";
    QTest::newRow("two projects") << QStringList{"clips", m_project, "b", "--to", "csv"}
                                  << "unexpected argument 'b'";
}

// Besides the message, standard error must show the usage line of this command, and the run must
// not add a file.
void CliClipsTest::badUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const QStringList before = fileNames(m_dir.path());
    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY2(run.err.contains("Usage: tarnwick-cli clips"), qPrintable(run.err));
    QCOMPARE(run.out, QString());
    QCOMPARE(fileNames(m_dir.path()), before);
}

// Valid commands whose files cannot be used. The text files are written here, before
// unreadableInput lists the folder, so they do not count as left by the run.
void CliClipsTest::unreadableInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("fragments");
    const QString gone = path("gone.txt");
    QTest::newRow("missing clip list")
        << QStringList{"clips", "--from", gone, "--audio", m_audio, "-o", "p"}
        << QStringList{"cannot import '" + gone, "gone.txt does not exist."};
    const QString prose = path("prose.txt");
    QVERIFY(writeFile(prose, "Dear diary,\ntoday nothing happened.\n"));
    QTest::newRow("not a clip list")
        << QStringList{"clips", "--from", prose, "--audio", m_audio, "-o", "p"}
        << QStringList{"cannot import '" + prose, "This is not a label track"};
    const QString points = path("points.txt");
    // Start and end are equal, so this marks a point and not a stretch. It is skipped, which
    // leaves no clip to import; the list is readable, yet the run is refused.
    QVERIFY(writeFile(points, "1.0\t1.0\tpoint\n"));
    QTest::newRow("no clips in the list")
        << QStringList{"clips", "--from", points, "--audio", m_audio, "-o", "p"}
        << QStringList{"1 point label skipped", "'" + points + "' holds no clips to import"};
    // Neither the list nor the audio is usable in this row, and the message has to name the audio.
    QTest::newRow("missing audio")
        << QStringList{"clips", "--from", prose, "--audio", path("gone.wav"), "-o", "p"}
        << QStringList{"cannot read audio file '" + path("gone.wav") + "': no such file."};
    QTest::newRow("audio not audio")
        << QStringList{"clips", "--from", points, "--audio", prose, "-o", "p"}
        << QStringList{"cannot read the length of '" + prose + "'"};
    // The missing folder must be reported even though the list holds no clips.
    QTest::newRow("project folder missing")
        << QStringList{"clips", "--from", points, "--audio", m_audio, "-o", path("no/p")}
        << QStringList{path("no"), "does not exist"};
    QTest::newRow("missing project")
        << QStringList{"clips", path("gone.tarnwick"), "--to", "cue"}
        << QStringList{"cannot read project '" + path("gone.tarnwick")};
    QTest::newRow("not a project") << QStringList{"clips", prose, "--to", "cue"}
                                   << QStringList{"'" + prose + "' is not a project file"};
    QTest::newRow("list folder missing")
        << QStringList{"clips", m_project, "--to", "cue", "-o", path("no/list")}
        << QStringList{path("no"), "does not exist"};
}

// A refused run leaves no half-made project or list: standard output is empty and the folder has
// the same files as before.
void CliClipsTest::unreadableInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, fragments);
    const QStringList before = fileNames(m_dir.path());
    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitCode, 2);
    for (const QString &fragment : fragments)
        QVERIFY2(run.err.contains(fragment), qPrintable(run.err));
    QCOMPARE(run.out, QString());
    QCOMPARE(fileNames(m_dir.path()), before);
}

QTEST_GUILESS_MAIN(CliClipsTest)
#include "tst_cli_clips.moc"
