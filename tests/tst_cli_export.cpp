/*
 * Exports clips with the command-line program as a child process and checks exit codes, messages
 * and the files left on disk. Each test saves a project file naming an audio source and its clips,
 * runs the export into a folder of its own and lists that folder afterwards. One long recording,
 * made before the first test, serves most of them. The signal test drives the process itself
 * because it has to act while the export is still running.
 */
#include "CliRun.h"
#include "core/project/ProjectFile.h"
#include "TestSupport.h"

#include <csignal>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// tarnwick-cli export as a script or a user at a terminal meets it: interrupted, pointed at a
// broken FFmpeg, given names that try to leave the folder.
namespace {

// Limits the wait for the first finished clip and, separately, the wait for the program to end
// after the signal.
constexpr int RunTimeoutMs = 60000;

// Lists files at any depth, relative to the folder and sorted, so that lists compare equal
// whatever order the file system gives. Hidden files are included, or a leftover temporary file
// would go unnoticed. A folder that does not exist gives an empty list.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Processes whose command line mentions `text`, such as FFmpegs writing into a folder.
int processesMentioning(const QString &text)
{
    int count = 0;
    // Command lines in /proc are raw bytes with a zero byte after each argument, so the text is
    // encoded like a file name and has to lie within one argument.
    const QByteArray needle = QFile::encodeName(text);
    for (const QString &entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isPid = false;
        // Only the numeric entries of /proc are processes.
        entry.toInt(&isPid);
        QFile cmdline("/proc/" + entry + "/cmdline");
        // A process may end between the listing and this line; opening its file then fails and it
        // is not counted.
        if (isPid && cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(needle))
            ++count;
    }
    return count;
}

} // namespace

class CliExportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void signal_stopsCleanlyAndKeepsFinishedClips_data();
    void signal_stopsCleanlyAndKeepsFinishedClips();
    void hostileNames_stayInTheFolder();
    void pastTheEnd_cutsAndRefusesByName();
    void ffmpegThatNeverAnswers_isNamed();
    void existing_skipReplaceOrKeep_data();
    void existing_skipReplaceOrKeep();
    void formatOriginal_copiesTheSourceFormat();
    void source_isReadAsTheWindowReadsIt_data();
    void source_isReadAsTheWindowReadsIt();
    void pipedProgress_countsFinishedClipsAndNamesRunningOnes();

private:
    QString saveProject(const QString &name, const QString &audioFile,
                        const QList<ClipRegion> &clips) const;
    CliRun
    runCli(const QStringList &arguments,
           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment()) const;

    QTemporaryDir m_dir;
    QString m_long;
};

void CliExportTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_long = m_dir.filePath("long.wav");
    // 240 s is what the tests count on: 40 clips of 6 s fill it exactly, and the messages about
    // the end of the audio name 04:00.000.
    QVERIFY(TestSupport::makeAudio(m_long, "sine=frequency=440", 240, {"-ac", "2"}));
}

// Returns the path of the saved project. A failed save only warns, and the export that follows
// then shows the failure. Data rows save under the same name again, each time replacing the
// project of the row before.
QString CliExportTest::saveProject(const QString &name, const QString &audioFile,
                                   const QList<ClipRegion> &clips) const
{
    ProjectData data;
    data.audioFile = audioFile;
    data.clips = clips;
    const QString file = m_dir.filePath(name);
    QString error;
    if (!ProjectFile::save(file, data, &error))
        qWarning() << "cannot save" << file << error;
    return file;
}

CliRun CliExportTest::runCli(const QStringList &arguments,
                             const QProcessEnvironment &environment) const
{
    return CliRun::run(TARNWICK_CLI_PROGRAM, arguments, m_dir.path(), environment);
}

void CliExportTest::signal_stopsCleanlyAndKeepsFinishedClips_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<int>("status");
    // The status is 128 plus the signal number, as shells report it: 2 gives 130, 15 gives 143 and
    // 1 gives 129. The row names also matter, since the test looks for them in the program's
    // message.
    QTest::newRow("SIGINT") << SIGINT << 130;
    QTest::newRow("SIGTERM") << SIGTERM << 143;
    QTest::newRow("SIGHUP") << SIGHUP << 129;
}

// Starts an export of 40 clips, waits until the first is reported, sends the signal and compares
// what was reported with what is on disk.
void CliExportTest::signal_stopsCleanlyAndKeepsFinishedClips()
{
    QFETCH(int, signalNumber);
    QFETCH(int, status);
    // Long enough clips that some are still being written when the signal comes.
    QList<ClipRegion> clips;
    // Clips 0 to 6000 up to 234000 to 240000 cover the whole recording without a gap.
    for (int i = 0; i < 40; ++i)
        clips << ClipRegion(i * 6000, i * 6000 + 6000);
    const QString project = saveProject("long.tarnwick", m_long, clips);
    // A folder for each signal keeps the files of one row out of the listing of the next.
    const QString out = m_dir.filePath(QString("stopped-%1").arg(signalNumber));

    QProcess cli;
    // Anything written by a relative path ends up in the temporary folder.
    cli.setWorkingDirectory(m_dir.path());
    cli.start(TARNWICK_CLI_PROGRAM,
              {"export", "-o", out, "-f", "flac", "-j", "2", "--quiet", project});
    QVERIFY(cli.waitForStarted());
    QElapsedTimer timer;
    timer.start();
    // The first finished clip is printed on standard output.
    while (!cli.canReadLine() && timer.elapsed() < RunTimeoutMs)
        cli.waitForReadyRead(100);
    // Tells a finished clip from a timeout or an early end. It does not consume the line, so the
    // first path is still there when the output is read below.
    QVERIFY(cli.canReadLine());
    QVERIFY(processesMentioning(out) > 0);
    ::kill(pid_t(cli.processId()), signalNumber);
    QVERIFY(cli.waitForFinished(RunTimeoutMs));

    // A program that the signal itself killed would count as crashed. It has to catch the signal,
    // clean up and exit with its own status.
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QCOMPARE(cli.exitCode(), status);
    // Standard output carries one path for each finished clip, even with --quiet.
    const QStringList written =
        QString::fromUtf8(cli.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    const QString err = QString::fromUtf8(cli.readAllStandardError());
    QVERIFY2(err.contains(QString("stopped by %1;").arg(QTest::currentDataTag())), qPrintable(err));
    QStringList kept;
    for (const QString &file : written)
        kept << QFileInfo(file).fileName();
    kept.sort();
    // Only the finished clips are left, whole; nothing hidden and no FFmpeg running on.
    QCOMPARE(filesBelow(out), kept);
    // Fewer files than clips shows that the signal really cut the export short.
    QVERIFY(kept.size() < clips.size());
    // Each reported file must have its full 6 s, so a clip broken off halfway may not be reported
    // as finished.
    for (const QString &file : written)
        QVERIFY(qAbs(TestSupport::probeDuration(file) - 6.0) < 0.01);
    // The program's own command line names the folder too, so zero means that it and the processes
    // writing there are gone.
    QCOMPARE(processesMentioning(out), 0);
}

// The names start at the root, climb with ".." and end in half a surrogate pair, which has no
// valid UTF-8 form. Slashes from the pattern and the names become "_" and the half pair becomes
// the replacement character: "/etc/" and "/abs/path/ABS" join to "_etc__abs_path_ABS".
void CliExportTest::hostileNames_stayInTheFolder()
{
    const QString project =
        saveProject("hostile.tarnwick", m_long,
                    {ClipRegion(0, 500, "/abs/path/ABS" + QString(QChar(0xd800))),
                     ClipRegion(1000, 1500, "sub/../../../UP" + QString(QChar(0xdfff)))});
    const QString root = m_dir.filePath("hostile");
    // The output folder lies three levels below the folder that is listed, so a file that climbs
    // out of it by a level or two still shows up.
    const QString out = root + "/a/b/out";
    // With "sub" in place, a path through "sub/.." would really resolve, so its absence cannot
    // hide a name that climbs.
    QVERIFY(QDir().mkpath(out + "/sub"));
    const CliRun run = runCli({"export", "-o", out, "-f", "wav", "-p", "/etc/{clip}", project});
    QCOMPARE(run.exitCode, 0);
    const QString replacement = QString(QChar(QChar::ReplacementCharacter));
    QCOMPARE(filesBelow(root),
             (QStringList{"a/b/out/_etc__abs_path_ABS" + replacement + ".wav",
                          "a/b/out/_etc_sub_.._.._.._UP" + replacement + ".wav"}));
}

// The audio ends at 240000 ms. The first clip, 236000 to 245000, crosses that point and is
// shortened; the second starts at 250000 and has nothing to export.
void CliExportTest::pastTheEnd_cutsAndRefusesByName()
{
    const QString project =
        saveProject("past.tarnwick", m_long,
                    {ClipRegion(236000, 245000, "Outro"), ClipRegion(250000, 260000, "Gone")});
    const QString out = m_dir.filePath("past");
    const CliRun run = runCli({"export", "-o", out, "-f", "mp3", project});
    // Status 1 stands for an export that ran but left a clip out, unlike the 2 of runs that could
    // not start exporting.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("note: Clip 1 (\"Outro\") was cut at the end of the audio, "
                              "04:00.000; it was to end at 04:05.000."),
             qPrintable(run.err));
    QVERIFY2(run.err.contains("Clip 2 (\"Gone\") was not exported: it starts at 04:10.000, after "
                              "the end of the audio at 04:00.000."),
             qPrintable(run.err));
    // A clip with a name of its own gives the file that name; those without one are called after
    // the source, as in "long_clip1".
    QCOMPARE(filesBelow(out), QStringList{"Outro.mp3"});
}

void CliExportTest::ffmpegThatNeverAnswers_isNamed()
{
    // A stand-in: the real FFmpeg cannot be made to hang on -version.
    QTemporaryDir bin;
    QFile script(bin.filePath("ffmpeg"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // With exec the sleeping process takes the place of the shell, so ending the started process
    // leaves no sleeper behind.
    script.write("#!/bin/sh\nexec /bin/sleep 1000\n");
    // Closing writes the script out. Linux also refuses to run a file that is still open for
    // writing.
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The search path holds nothing but the script's folder, so no installed FFmpeg is found
    // there. This is also why the script names /bin/sleep in full.
    environment.insert("PATH", bin.path());
    environment.insert("HOME", bin.path());
    const QString project = saveProject("stuck.tarnwick", m_long, {ClipRegion(0, 500)});
    const CliRun run = runCli({"export", "-o", m_dir.filePath("stuck"), project}, environment);
    QCOMPARE(run.exitCode, 2);
    // The whole of standard error is compared, so the message must name the program's full path
    // and stand alone.
    QCOMPARE(run.err.trimmed(),
             QString("tarnwick-cli: FFmpeg at %1 did not answer \"-version\" within 3 s.")
                 .arg(script.fileName()));
}

void CliExportTest::existing_skipReplaceOrKeep_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("files");
    QTest::addColumn<bool>("oldKept");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("language");
    // Two files are the old one and the second clip. Replacing also ends with two, so oldKept
    // tells these cases apart, while keeping both adds a third file.
    QTest::newRow("skip") << "skip" << 2 << true
                          << "1 of 2 clips exported to %1, 1 skipped as they were there already"
                          << "C";
    QTest::newRow("replace") << "replace" << 2 << false << "2 of 2 clips exported to %1"
                             << "C";
    QTest::newRow("keep both") << "keep" << 3 << true << "2 of 2 clips exported to %1"
                               << "C";
    // Option names and values stay English on a German desktop; the summary is one sentence.
    QTest::newRow("skip, German")
        << "skip" << 2 << true
        << "1 von 2 Clips nach %1 exportiert, 1 übersprungen, da bereits vorhanden"
        << "de_DE.UTF-8";
}

void CliExportTest::existing_skipReplaceOrKeep()
{
    QFETCH(QString, choice);
    QFETCH(int, files);
    QFETCH(bool, oldKept);
    QFETCH(QString, summary);
    QFETCH(QString, language);
    const QString project =
        saveProject("again.tarnwick", m_long, {ClipRegion(0, 500), ClipRegion(1000, 1500)});
    // The row's name makes the folder unique, with spaces turned into dashes, so each row starts
    // with only the old file in place.
    const QString out =
        m_dir.filePath("again-" + QString(QTest::currentDataTag()).replace(' ', '-'));
    QVERIFY(QDir().mkpath(out));
    // A file of an earlier export, by the first clip's name.
    QFile old(out + "/long_clip1.wav");
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These variables take precedence over LANG, so a setting on the machine running the test
    // would otherwise decide the language.
    for (const char *name : {"LC_ALL", "LANGUAGE", "LC_MESSAGES"})
        environment.remove(name);
    environment.insert("LANG", language);
    const CliRun run = runCli(
        {"export", "--output", out, "-f", "wav", "--existing", choice, project}, environment);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.contains(summary.arg(out)), qPrintable(run.err));
    QCOMPARE(filesBelow(out).size(), files);
    // The old file holds three bytes, fewer than a WAV header alone, so the size shows whether it
    // was overwritten.
    QCOMPARE(QFileInfo(out + "/long_clip1.wav").size() == 3, oldKept);
    // The export never asks, so "ask" is refused like any unknown value.
    const CliRun bad = runCli({"export", "-o", out, "--existing", "ask", project}, environment);
    QCOMPARE(bad.exitCode, 2);
}

void CliExportTest::formatOriginal_copiesTheSourceFormat()
{
    const QString flac = m_dir.filePath("take.flac");
    QVERIFY(TestSupport::makeAudio(flac, "sine=frequency=440", 3));
    const QString project = saveProject("take.tarnwick", flac, {ClipRegion(500, 1500)});
    const QString out = m_dir.filePath("original");
    const CliRun run = runCli({"export", "-o", out, "--format", "original", project});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(filesBelow(out), QStringList{"take_clip1.flac"});
    // Reads the codec from the stream itself, since the file's extension would not show that the
    // content is FLAC.
    QCOMPARE(TestSupport::probeStreamField(out + "/take_clip1.flac", "codec_name"), "flac");
}

void CliExportTest::source_isReadAsTheWindowReadsIt_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("encoding");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("codec");
    // Headers that only the decoder reads still give the depth a lossless clip keeps.
    QTest::newRow("24-bit AIFF") << "deep.aiff" << QStringList{"-c:a", "pcm_s24be"} << 0
                                 << "pcm_s24le";
    QTest::newRow("16-bit WAV") << "plain.wav" << QStringList{} << 0 << "pcm_s16le";
    // The row without a codec is the failing one: the test then writes plain text in place of
    // audio and expects status 2.
    QTest::newRow("not audio") << "notes.wav" << QStringList{} << 2 << QString();
}

void CliExportTest::source_isReadAsTheWindowReadsIt()
{
    QFETCH(QString, source);
    QFETCH(QStringList, encoding);
    QFETCH(int, status);
    QFETCH(QString, codec);
    const QString audio = m_dir.filePath(source);
    if (codec.isEmpty()) {
        // The file object goes out of scope with this branch, which closes the file before the
        // program reads it.
        QFile text(audio);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("no sound in here\n");
    } else {
        QVERIFY(TestSupport::makeAudio(audio, "sine=frequency=440", 2, encoding));
    }
    const QString project = saveProject("source.tarnwick", audio, {ClipRegion(500, 1500)});
    const QString out = m_dir.filePath("source-" + QFileInfo(source).completeBaseName());
    const CliRun run = runCli({"export", "-o", out, "--format", "wav", project});
    QCOMPARE(run.exitCode, status);
    if (codec.isEmpty()) {
        QVERIFY2(run.err.contains("cannot read the audio file"), qPrintable(run.err));
        // An unreadable source must leave no file behind, not even a partial one.
        QCOMPARE(filesBelow(out), QStringList());
        return;
    }
    const QString clip =
        QStringLiteral("%1/%2_clip1.wav").arg(out, QFileInfo(source).completeBaseName());
    QCOMPARE(TestSupport::probeStreamField(clip, "codec_name"), codec);
}

// Standard error is read through a pipe here, so progress comes as lines of text. With one job at
// a time the first line is predictable, and one finished clip of three reads 33%.
void CliExportTest::pipedProgress_countsFinishedClipsAndNamesRunningOnes()
{
    const QString project =
        saveProject("three.tarnwick", m_long,
                    {ClipRegion(0, 500), ClipRegion(1000, 1500), ClipRegion(2000, 2500)});
    const CliRun run =
        runCli({"export", "-o", m_dir.filePath("three"), "-f", "wav", "-j", "1", project});
    QCOMPARE(run.exitCode, 0);
    // Started is not done: the first line names the running clip with none finished yet.
    QVERIFY2(run.err.startsWith("  0% 0/3 done, 1 running: long_clip1.wav\n"), qPrintable(run.err));
    QVERIFY2(run.err.contains(" 33% 1/3 done"), qPrintable(run.err));
    QVERIFY2(run.err.contains("100% 3/3 done\n"), qPrintable(run.err));
    // Once everything is done, no list of running clips may follow the count.
    QVERIFY2(!run.err.contains("3/3 done, "), qPrintable(run.err));
}

QTEST_GUILESS_MAIN(CliExportTest)
#include "tst_cli_export.moc"
