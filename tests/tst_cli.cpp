/*
 * Runs the built command-line program as a child process and checks its exit code, standard
 * output, standard error and the files it leaves. initTestCase prepares the three-tone audio, a
 * project with three clips and a private environment; the tests then share these through members,
 * and runCli hands them to the program. Exit code 0 means the whole job was done, 1 that a clip
 * failed while others were exported, and 2 that usage or input was refused. The shared folder is
 * also the default working folder, so some tests list it before and after a run to prove that
 * nothing was added.
 */
#include "CliRun.h"
#include "core/project/ProjectFile.h"
#include "TestSupport.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The built tarnwick-cli program, run as a user runs it, on generated audio.
namespace {

// Limits only the run that the terminal test starts itself; the others go through CliRun::run.
// When the time is up waitForFinished returns false, so a hanging program fails the test instead
// of blocking it.
constexpr int RunTimeoutMs = 60000;
// Peaks of five seconds are 1.25 ms apart, and the resampler smears each edge a little.
constexpr qint64 EdgeToleranceMs = 15;

// A stretch of the generated audio, counted in milliseconds from its beginning; endMs is the
// moment the tone stops.
struct Span
{
    qint64 startMs;
    qint64 endMs;
};

// Three one-second tones, each followed by a second of silence but the last.
const QList<Span> kTones = {{0, 1000}, {2000, 3000}, {4000, 5000}};

// Turns a printed time into milliseconds, or gives -1 when the text has another form. "1:02.345"
// becomes (1 * 60 + 2) * 1000 + 345 = 62345. Minutes may have any number of digits, while seconds
// need two and milliseconds three.
qint64 parseTime(const QString &text)
{
    // Static, so the pattern is compiled once for all cells. The anchors refuse a cell with other
    // text before or after the time.
    static const QRegularExpression form(QStringLiteral(R"(^(\d+):(\d\d)\.(\d\d\d)$)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return -1;
    return (match.captured(1).toLongLong() * 60 + match.captured(2).toLongLong()) * 1000 +
           match.captured(3).toLongLong();
}

// Names of the plain files in a folder, sorted, without subfolders. Hidden files count too, so a
// leftover dot file shows up in a comparison. A folder that does not exist gives an empty list,
// the same as an empty one.
QStringList fileNames(const QString &directory)
{
    return QDir(directory).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, with initTestCase first and
// each function ending in _data ahead of the test it feeds. The order matters here: one test
// creates and removes the default output folder, and later ones check that it does not exist.
class CliTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void detect_printsTheClipsBetweenSilences();
    void detect_withoutSilence_findsNoClip();
    void detect_writesAProjectWithTheAbsoluteAudioPath();
    void export_writesEveryClipInTheFormat_data();
    void export_writesEveryClipInTheFormat();
    void export_withoutOut_usesTheMusicFolderPatternAndBitrate();
    void export_bitrate_followsALossySourceUnlessOneIsChosen_data();
    void export_bitrate_followsALossySourceUnlessOneIsChosen();
    void export_failedClip_isNamedWithFfmpegsReason();
    void export_onATerminal_drawsABarInPlace();
    void export_chosenClipsKeepTheirNumbers();
    void export_singleFileWithChaptersAndLoudness();
    void helpAndVersion_data();
    void helpAndVersion();
    void badUsage_data();
    void badUsage();
    void unreadableInput_data();
    void unreadableInput();

private:
    CliRun runCli(const QStringList &arguments, const QString &workingDirectory = QString()) const;
    QString saveProject(const QString &name, const QString &audioFile,
                        const QList<ClipRegion> &clips,
                        const QJsonObject &exportSettings = QJsonObject()) const;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Holds the audio, the projects and the private home folder, and is deleted with its contents
    // when the test object goes.
    QTemporaryDir m_dir;
    QString m_tones;
    QString m_project;
    // Filled in by initTestCase. A test that starts the program without runCli has to set it on
    // its own process, or the real home folder would be used.
    QProcessEnvironment m_environment;
};

// Builds what the other tests read. A check that fails in here makes Qt Test skip all of them, so
// a broken setup is reported once.
void CliTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The chapter test starts ffprobe by name; without it the run stops here rather than halfway
    // through.
    QVERIFY(!QStandardPaths::findExecutable("ffprobe").isEmpty());
    m_tones = path("tones.wav");
    // The lt(mod(t,2),1) factor is 1 in the first second of every two and 0 in the second: at t =
    // 2.5 the remainder is 0.5 and the tone sounds, at t = 3.5 it is 1.5 and there is silence. The
    // commas inside mod and lt are escaped because ffmpeg's filter syntax would otherwise split
    // the expression there.
    QVERIFY(TestSupport::makeAudio(
        m_tones, "aevalsrc=0.5*sin(2*PI*440*t)*lt(mod(t\\,2)\\,1):s=44100:d=5", 5, {"-ac", "2"}));
    // The clips lie exactly on the tones. Only the middle one has a name, and its slash shows what
    // becomes of a character that a file name cannot hold; the other two get their file names from
    // the pattern.
    m_project = saveProject(
        "tones.tarnwick", m_tones,
        {ClipRegion(0, 1000), ClipRegion(2000, 3000, "intro/part 1"), ClipRegion(4000, 5000)});

    // A home of its own, so that a default output folder never lands in the real one.
    QDir().mkpath(path("home/config"));
    // Starts from the real environment so that PATH still leads to the installed programs; only
    // the two folder variables are replaced.
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert("HOME", path("home"));
    m_environment.insert("XDG_CONFIG_HOME", path("home/config"));
}

// Runs the program to its end with the private environment. An empty workingDirectory stands for
// the shared folder, which is why tests can pass relative names such as "tones.wav".
CliRun CliTest::runCli(const QStringList &arguments, const QString &workingDirectory) const
{
    return CliRun::run(TARNWICK_CLI_PROGRAM, arguments,
                       workingDirectory.isEmpty() ? m_dir.path() : workingDirectory, m_environment);
}

// Writes a project into the shared folder and returns its full path. The audio path is stored as
// given, even when it is empty or leads nowhere, which the tests for unreadable input need. A
// failed save only prints a warning, since the QVERIFY macros cannot be used in a function that
// returns a value; the path comes back either way, and the test that uses it then fails on the
// program's answer.
QString CliTest::saveProject(const QString &name, const QString &audioFile,
                             const QList<ClipRegion> &clips,
                             const QJsonObject &exportSettings) const
{
    ProjectData data;
    data.audioFile = audioFile;
    data.clips = clips;
    data.exportSettings = exportSettings;
    const QString file = path(name);
    QString error;
    if (!ProjectFile::save(file, data, &error))
        qWarning() << "cannot save" << file << error;
    return file;
}

// Reads the printed table back and compares it with the tones. The summary goes to standard error,
// so standard output holds nothing but the table.
void CliTest::detect_printsTheClipsBetweenSilences()
{
    // Unpadded, so that the clips are the tones.
    const CliRun run = runCli({"detect", m_tones, "--pad", "0"});
    QCOMPARE(run.exitCode, 0);
    // Three tones in five seconds leave two silences between them, at 1 to 2 s and at 3 to 4 s.
    QVERIFY2(run.err.contains("Created 3 clips from 2 silent regions detected"),
             qPrintable(run.err));

    // Dropping empty parts removes the piece after the last newline, and in the rows the padding
    // between columns. One header and three clips make four lines.
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.constFirst().split(' ', Qt::SkipEmptyParts),
             QStringList({"#", "Start", "End", "Length"}));
    for (int i = 0; i < kTones.size(); ++i) {
        const QStringList cells = lines.at(i + 1).split(' ', Qt::SkipEmptyParts);
        QCOMPARE(cells.size(), 4);
        QCOMPARE(cells.at(0), QString::number(i + 1));
        const qint64 start = parseTime(cells.at(1));
        const qint64 end = parseTime(cells.at(2));
        QVERIFY2(qAbs(start - kTones.at(i).startMs) <= EdgeToleranceMs,
                 qPrintable(lines.at(i + 1)));
        QVERIFY2(qAbs(end - kTones.at(i).endMs) <= EdgeToleranceMs, qPrintable(lines.at(i + 1)));
        // The length must match the two printed times exactly, with no tolerance: a clip shown
        // from 0:02.001 to 0:02.998 has to show 0:00.997.
        QCOMPARE(parseTime(cells.at(3)), end - start);
    }
}

// A steady tone has no gap to split at. That is a valid answer and not an error: the exit code
// stays 0 and the table consists of its header alone.
void CliTest::detect_withoutSilence_findsNoClip()
{
    const QString tone = path("tone.wav");
    QVERIFY(TestSupport::makeAudio(tone, "sine=frequency=440:sample_rate=8000", 2));
    const CliRun run = runCli({"detect", tone});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.contains("No silence below the automatic threshold found"),
             qPrintable(run.err));
    QCOMPARE(run.out.split('\n', Qt::SkipEmptyParts).size(), 1);
}

// With -o the clips go into a project file instead of a table, and standard output is one line
// with the full path. The name "detected" has no suffix, so the program has to add .tarnwick.
void CliTest::detect_writesAProjectWithTheAbsoluteAudioPath()
{
    // Relative names from the working folder; the project still finds the audio from anywhere.
    const CliRun run = runCli({"detect", "tones.wav", "-o", "detected", "--pad", "0"});
    QCOMPARE(run.exitCode, 0);
    const QString projectFile = path("detected.tarnwick");
    QCOMPARE(run.out, QStringLiteral("Saved 3 clips to %1\n").arg(projectFile));

    QByteArray contents;
    QJsonObject root;
    // The project is read back through the same ProjectFile class that saveProject uses, so the
    // comparison is on values and not on the layout of the file.
    QVERIFY(ProjectFile::readFile(projectFile, &contents, nullptr));
    QVERIFY(ProjectFile::parse(contents, &root, nullptr));
    const ProjectData project = ProjectFile::fromJson(root);
    QCOMPARE(project.audioFile, QFileInfo(m_tones).absoluteFilePath());
    QCOMPARE(project.clips.size(), kTones.size());
    for (int i = 0; i < kTones.size(); ++i) {
        QVERIFY(qAbs(project.clips.at(i).startMs - kTones.at(i).startMs) <= EdgeToleranceMs);
        QVERIFY(qAbs(project.clips.at(i).endMs - kTones.at(i).endMs) <= EdgeToleranceMs);
        // Detection finds times only. An empty customName leaves the clip to be named by pattern
        // at export.
        QVERIFY(project.clips.at(i).customName.isEmpty());
    }
}

// The format is also the file suffix, while codec is the name ffprobe reports. They differ for
// m4a, a container whose audio is AAC.
void CliTest::export_writesEveryClipInTheFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("codec");
    // The codec table itself is the runner's; these rows show the choice reaching it.
    QTest::newRow("mp3") << "mp3"
                         << "mp3";
    QTest::newRow("flac") << "flac"
                          << "flac";
    QTest::newRow("m4a") << "m4a"
                         << "aac";
}

// Exports all three clips once for each format and checks names, order, codec and length of the
// results.
void CliTest::export_writesEveryClipInTheFormat()
{
    QFETCH(QString, format);
    QFETCH(QString, codec);
    QTemporaryDir out;
    // None of these nested folders exists, so the program has to create the whole chain.
    const QString target = out.filePath("not/yet/there");
    // Taken before the run and compared after it: an export must not leave anything beside the
    // project and its audio.
    const QStringList before = fileNames(m_dir.path());

    const CliRun run = runCli({"export", m_project, "--out", target, "--format", format});
    QCOMPARE(run.exitCode, 0);
    // Sorted by name, as fileNames returns them, so the named clip comes first. The slash in
    // "intro/part 1" has become an underscore; left alone it would have meant a subfolder.
    const QStringList expected = {"intro_part 1." + format, "tones_clip1." + format,
                                  "tones_clip3." + format};
    QCOMPARE(fileNames(target), expected);
    // Standard output follows the order of the clip list instead, with one full path on each line
    // and nothing else, so that it can be piped into another program.
    QCOMPARE(run.out,
             QStringList({target + "/tones_clip1." + format, target + "/intro_part 1." + format,
                          target + "/tones_clip3." + format})
                     .join('\n') +
                 '\n');
    QVERIFY2(run.err.contains(QStringLiteral("3 of 3 clips exported to %1").arg(target)),
             qPrintable(run.err));
    QCOMPARE(fileNames(m_dir.path()), before);
    for (const QString &name : expected) {
        const QString file = target + '/' + name;
        QCOMPARE(TestSupport::probeStreamField(file, "codec_name"), codec);
        // Lossy encoders pad a little; a wrong cut is off by whole seconds.
        QVERIFY2(qAbs(TestSupport::probeDuration(file) - 1.0) < 0.1, qPrintable(file));
    }
}

// Without --out the files land in Music under the private HOME, and without --format they are MP3.
// The pattern applies to unnamed clips only: {num:03d} turns clip 3 into 003, while the named clip
// keeps its own name.
void CliTest::export_withoutOut_usesTheMusicFolderPatternAndBitrate()
{
    const CliRun run =
        runCli({"export", m_project, "--pattern", "{name}_{num:03d}", "--bitrate", "128"});
    QCOMPARE(run.exitCode, 0);
    const QString music = path("home/Music");
    QCOMPARE(fileNames(music), QStringList({"intro_part 1.mp3", "tones_001.mp3", "tones_003.mp3"}));
    QCOMPARE(TestSupport::probeStreamField(music + "/tones_001.mp3", "bit_rate"), "128000");
    // badUsage and unreadableInput later check that this folder does not exist, so it must not
    // outlive this test.
    QDir(music).removeRecursively();
}

// The rows fix an order of precedence: the option on the command line, then the bitrate stored in
// the project, then the bitrate of a lossy source, and 192k for a lossless one. A source rate that
// MP3 does not offer goes up to the next step, so 100k becomes 112k and not 96k. A projectBitrate
// of 0 means that the project stores no choice.
void CliTest::export_bitrate_followsALossySourceUnlessOneIsChosen_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("projectBitrate");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("bitRate");
    QTest::newRow("128k mp3 keeps 128k") << "mp3" << 0 << QStringList() << "128000";
    QTest::newRow("100k Ogg rounds up to 112k") << "ogg" << 0 << QStringList() << "112000";
    QTest::newRow("lossless gets 192k") << "wav" << 0 << QStringList() << "192000";
    QTest::newRow("--bitrate wins") << "mp3" << 0 << QStringList{"--bitrate", "256"} << "256000";
    QTest::newRow("the project's choice wins") << "ogg" << 160 << QStringList() << "160000";
    QTest::newRow("--bitrate wins over the project")
        << "mp3" << 160 << QStringList{"-b", "96"} << "96000";
}

void CliTest::export_bitrate_followsALossySourceUnlessOneIsChosen()
{
    QFETCH(QString, source);
    QFETCH(int, projectBitrate);
    QFETCH(QStringList, arguments);
    QFETCH(QString, bitRate);
    const QMap<QString, QStringList> encodings = {{"mp3", {"-c:a", "libmp3lame", "-b:a", "128k"}},
                                                  {"ogg", {"-c:a", "libvorbis", "-b:a", "100k"}},
                                                  {"wav", {}}};
    const QString audio = path("bitrate." + source);
    // The source is encoded once and shared by the rows that name it; the three mp3 rows use one
    // file.
    if (!QFileInfo::exists(audio))
        QVERIFY(TestSupport::makeAudio(audio, "sine=frequency=440:sample_rate=44100", 2,
                                       QStringList{"-ac", "2"} + encodings.value(source)));
    // With 0 the key is left out altogether, so the program sees a project without a setting and
    // not one with a bitrate of zero.
    QJsonObject settings;
    if (projectBitrate > 0)
        settings.insert("bitrate", projectBitrate);
    // Written anew for each row under the same file name. The clip's own name fixes the output as
    // clip.mp3, whatever the source is called.
    const QString project =
        saveProject("bitrate.tarnwick", audio, {ClipRegion(0, 1500, "clip")}, settings);
    QTemporaryDir out;
    const CliRun run = runCli(QStringList{"export", project, "-o", out.path()} + arguments);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(TestSupport::probeStreamField(out.filePath("clip.mp3"), "bit_rate"), bitRate);
}

// One bad clip must not stop the others. The first is written and listed, the second is named on
// standard error with its reason, and the exit code is 1 rather than 2 because the command itself
// was valid.
void CliTest::export_failedClip_isNamedWithFfmpegsReason()
{
    // As a project file written elsewhere can hold it: a clip that ends before it starts.
    const QString project = saveProject("failing.tarnwick", m_tones,
                                        {ClipRegion(0, 1000), ClipRegion(3000, 2000, "reversed")});
    QTemporaryDir out;
    const CliRun run = runCli({"export", project, "--out", out.path(), "--format", "wav"});
    QCOMPARE(run.exitCode, 1);
    // Standard output lists only files that were really written, so the failed clip is missing
    // from it.
    QCOMPARE(run.out, out.path() + "/tones_clip1.wav\n");
    QVERIFY2(run.err.contains(QStringLiteral("failed: '%1/reversed.wav'").arg(out.path())),
             qPrintable(run.err));
    QVERIFY2(run.err.contains("must start at or after 0 and end after its start"),
             qPrintable(run.err));
    QVERIFY2(run.err.contains("1 of 2 clips exported"), qPrintable(run.err));
}

// Runs the export with a terminal as its output, which a plain pipe cannot offer, and looks for
// the progress bar in what comes back.
void CliTest::export_onATerminal_drawsABarInPlace()
{
    if (QStandardPaths::findExecutable("script").isEmpty())
        QSKIP("no script program to give the run a terminal");
    QTemporaryDir out;
    // script gives the program a terminal for all its output and copies it to the pipe.
    const QString command = QStringLiteral("'%1' export '%2' --out '%3' --format wav")
                                .arg(TARNWICK_CLI_PROGRAM, m_project, out.path());
    QProcess process;
    process.setProcessEnvironment(m_environment);
    // The e option makes script return the program's own exit code; without it the check below
    // would say nothing about the export. The f option flushes the output as it comes, and the
    // copy that script would keep in a file goes to /dev/null.
    process.start("script", {"-qefc", command, "/dev/null"});
    QVERIFY(process.waitForFinished(RunTimeoutMs));
    QCOMPARE(process.exitCode(), 0);
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    // The carriage return moves back to the start of the line, so each new bar covers the last
    // one. The full bar must appear, and so must one still empty at its left end, which shows that
    // drawing began before any progress was made.
    QVERIFY2(output.contains("\r[########################] 100% 3/3 done"), qPrintable(output));
    QVERIFY2(output.contains("\r[--------"), qPrintable(output));
    QCOMPARE(fileNames(out.path()).size(), 3);
}

// The clips are asked for as "3,1", out of order and without the second.
void CliTest::export_chosenClipsKeepTheirNumbers()
{
    QTemporaryDir out;
    const CliRun run = runCli({"export", m_project, "--out", out.path(), "--format", "wav",
                               "--clips", "3,1", "--fade", "5"});
    QCOMPARE(run.exitCode, 0);
    // {num} counts the whole list: the third clip stays number 3 when exported alone.
    QCOMPARE(fileNames(out.path()), QStringList({"tones_clip1.wav", "tones_clip3.wav"}));
    // The summary counts the chosen clips and not the three in the project.
    QVERIFY2(run.err.contains("2 of 2 clips exported"), qPrintable(run.err));
}

// Joins the second and third clips into one file and checks the chapters inside it, along with the
// loudness report for each piece.
void CliTest::export_singleFileWithChaptersAndLoudness()
{
    QTemporaryDir out;
    const QString file = out.filePath("show.m4b");
    const CliRun run = runCli({"export", m_project, "--single", file, "--clips", "2-3",
                               "--loudness", "-16", "--true-peak", "-1.5", "--fade-in", "10"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, file + '\n');
    QCOMPARE(fileNames(out.path()), QStringList({"show.m4b"}));
    // The report numbers chapters within the new file, so clips 2 and 3 appear as chapters 1 and
    // 2.
    for (const char *line :
         {"'show.m4b, chapter 1': ", "'show.m4b, chapter 2': ", "-> -16.0 LUFS (linear"})
        QVERIFY2(run.err.contains(line), qPrintable(run.err));
    QVERIFY2(run.err.contains(QString("2 clips joined into %1").arg(file)), qPrintable(run.err));
    QProcess probe;
    // Prints one line per chapter with its start and title; p=0 leaves out the section name that
    // would otherwise come first.
    probe.start("ffprobe", {"-v", "error", "-show_entries", "chapter=start_time:chapter_tags=title",
                            "-of", "csv=p=0", file});
    QVERIFY(probe.waitForFinished(30000));
    // The first piece is 3000 - 2000 = 1000 ms long, so the second chapter starts at 1.000000.
    // Titles are not file names: the slash stays, and the unnamed clip is still called Clip 3
    // after its place in the project.
    QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(),
             "0.000000,intro/part 1\n1.000000,Clip 3");
}

void CliTest::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    QTest::newRow("program help") << QStringList{"--help"} << "detect AUDIO";
    // The two literals join at compile time, so TARNWICK_VERSION_TEXT has to be a string literal.
    QTest::newRow("version") << QStringList{"--version"} << "tarnwick-cli " TARNWICK_VERSION_TEXT;
    QTest::newRow("export help") << QStringList{"export", "--help"} << "-o, --output, --out <DIR>";
    QTest::newRow("detect help") << QStringList{"detect", "-h"} << "-o, --output <PROJECT>";
}

// Help that was asked for is a normal result: it goes to standard output with exit code 0, and
// standard error stays empty.
void CliTest::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(expected), qPrintable(run.out));
    QCOMPARE(run.err, QString());
}

// Each row is wrong in one way and names the part of the message that must appear. The project and
// audio passed along really exist, so a missing file cannot be what stops the run. For numbers the
// message also states the accepted range.
void CliTest::badUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString project = path("tones.tarnwick");
    QTest::newRow("no command") << QStringList{} << "no command given";
    QTest::newRow("unknown command") << QStringList{"split"} << "unknown command 'split'";
    QTest::newRow("no project") << QStringList{"export"} << "the PROJECT argument is missing";
    QTest::newRow("two projects") << QStringList{"export", project, "b"}
                                  << "unexpected argument 'b'";
    QTest::newRow("unknown option")
        << QStringList{"export", project, "--frob"} << "Unknown option 'frob'";
    QTest::newRow("option without value")
        << QStringList{"export", project, "--out"} << "Missing value after '--out'";
    QTest::newRow("unknown format")
        << QStringList{"export", project, "--format", "mp4"} << "unknown format 'mp4'";
    QTest::newRow("bitrate not a number")
        << QStringList{"export", project, "--bitrate", "fast"}
        << "--bitrate: 'fast' is not a whole number from 64 to 320";
    QTest::newRow("bitrate too high") << QStringList{"export", project, "-b", "500"}
                                      << "--bitrate: '500' is not a whole number from 64 to 320";
    QTest::newRow("no jobs") << QStringList{"export", project, "--jobs", "0"}
                             << "--jobs: '0' is not a whole number from 1 to 64";
    QTest::newRow("loudness not a number")
        << QStringList{"export", project, "--loudness", "loud"}
        << "--loudness: 'loud' is not 'off' or a loudness from -70 to -5 LUFS";
    QTest::newRow("loudness above the range")
        << QStringList{"export", project, "--loudness", "3"} << "--loudness: '3'";
    QTest::newRow("true peak above 0")
        << QStringList{"export", project, "--true-peak", "1"} << "--true-peak: '1'";
    QTest::newRow("negative fade") << QStringList{"export", project, "--fade", "-5"}
                                   << "--fade: '-5' is not a whole number from 0 to 60000";
    QTest::newRow("fade-out not a number")
        << QStringList{"export", project, "--fade-out", "x"} << "--fade-out: 'x'";
    // Six malformed lists: a number below 1, a range that runs backwards, an empty item, a letter,
    // a range without an end, and a range with two dashes.
    for (const char *list : {"0", "3-1", "1,,2", "a", "2-", "1-2-3"})
        QTest::newRow(qPrintable(QString("clip list %1").arg(list)))
            << QStringList{"export", project, "--clips", list}
            << QString("--clips: '%1' is not a list of clip numbers").arg(list);
    QTest::newRow("single without chapters")
        << QStringList{"export", project, "--single", "show.wav"} << "cannot hold chapters";
    QTest::newRow("single and out")
        << QStringList{"export", project, "--single", "show.mp3", "--out", "x"}
        << "leave out --output";
    QTest::newRow("no audio") << QStringList{"detect"} << "the AUDIO argument is missing";
    // An output given as empty text is refused. It is not treated like a missing -o, which would
    // print the table.
    QTest::newRow("empty output") << QStringList{"detect", m_tones, "-o", ""}
                                  << "--output: no file given";
}

// Bad usage has to be caught before any work is done: exit code 2, nothing on standard output, and
// no Music folder, where an export without --out would have gone.
void CliTest::badUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(run.out, QString());
    QVERIFY(!QFileInfo::exists(path("home/Music")));
}

// Here the command line is well formed, but something it points to cannot be used. Qt Test calls
// this function once before the first row, so the files made here are already in the listing that
// unreadableInput takes. The fragments are the path or value at fault and the reason.
void CliTest::unreadableInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("fragments");

    const QString gone = path("gone.tarnwick");
    QTest::newRow("missing project")
        << QStringList{"export", gone} << QStringList{gone, "No such file or directory"};
    const QString text = path("notes.txt");
    QFile notes(text);
    QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("not json\n") > 0);
    // Closing writes out the buffered text, so the program finds the full contents when the row
    // runs.
    notes.close();
    QTest::newRow("not a project")
        << QStringList{"export", text} << QStringList{text, "is not a project file"};
    const QString noAudio = saveProject("noaudio.tarnwick", QString(), {ClipRegion(0, 1000)});
    QTest::newRow("no audio reference")
        << QStringList{"export", noAudio} << QStringList{noAudio, "does not name an audio file"};
    // No file of this name is ever created; the project itself is valid and only its reference
    // leads nowhere.
    const QString moved = path("moved.wav");
    const QString audioGone = saveProject("moved.tarnwick", moved, {ClipRegion(0, 1000)});
    QTest::newRow("audio gone") << QStringList{"export", audioGone}
                                << QStringList{audioGone, "audio file was not found at '" + moved};
    const QString empty = saveProject("empty.tarnwick", m_tones, {});
    QTest::newRow("no clips") << QStringList{"export", empty}
                              << QStringList{empty, "no clips to export"};
    // "2-4" is a proper list, so it can only be refused once the project has been read and turns
    // out to have three clips.
    QTest::newRow("clip past the list") << QStringList{"export", m_project, "--clips", "2-4"}
                                        << QStringList{"--clips: there is no clip 4", "has 3"};
    // The parent of this path is a regular file, so no folder can be created below it.
    const QString underFile = m_tones + "/clips";
    QTest::newRow("out under a file")
        << QStringList{"export", m_project, "--out", underFile}
        << QStringList{"cannot create the folder --out '" + underFile};
    QTest::newRow("out is a file") << QStringList{"export", m_project, "--out", m_tones}
                                   << QStringList{"--out '" + m_tones + "' is not a folder"};
    // Root may write in spite of the permission bits, so under root the export would succeed and
    // the row would fail.
    if (geteuid() != 0) {
        const QString locked = path("locked");
        QDir().mkpath(locked);
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        QTest::newRow("out read-only") << QStringList{"export", m_project, "--out", locked}
                                       << QStringList{"cannot write into --out '" + locked};
    }
    QTest::newRow("missing audio") << QStringList{"detect", path("silence.wav")}
                                   << QStringList{path("silence.wav"), "no such file"};
    QTest::newRow("audio not decodable")
        << QStringList{"detect", text}
        << QStringList{"cannot decode '" + text, "Invalid data found when processing input"};
    QTest::newRow("output folder missing")
        << QStringList{"detect", m_tones, "-o", path("nowhere/p.tarnwick")}
        << QStringList{path("nowhere"), "does not exist"};
}

// These failures share exit code 2 with bad usage. Each fragment must appear on standard error,
// and the run must leave neither a new file in the shared folder nor a Music folder.
void CliTest::unreadableInput()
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
    QVERIFY(!QFileInfo::exists(path("home/Music")));
}

// Builds a main function with a QCoreApplication, so the tests need no display. The moc file is
// included below because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(CliTest)
#include "tst_cli.moc"
