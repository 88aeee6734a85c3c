/*
 * Runs ExportManager against small shell scripts named "ffmpeg" and checks what it reports when
 * the program fails, crashes, hangs or cannot start. initTestCase finds the real FFmpeg and makes
 * the source audio while the normal PATH still holds, then points HOME at a temporary folder. init
 * gives each test row an empty program folder as the whole PATH and a new output folder. A test
 * writes its script there, and the export tests pass clips through exportAndWait, which returns
 * the results of the finished signal. PATH, HOME and the working directory belong to the whole
 * process, so cleanup and cleanupTestCase must put them back.
 */
#include "core/clips/ClipRegionStore.h"
#include "core/export/ExportManager.h"
#include "core/export/FfmpegInstallHint.h"
#include "TestSupport.h"

#include <memory>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// FFmpeg failures the real program cannot be made to show: stand-in scripts named "ffmpeg" on
// a search path that holds nothing else.
namespace {

// Covers a whole export, not a single clip.
constexpr int ExportTimeoutMs = 60000;

// Clips of 300 ms laid end to end: the third one runs from 600 to 900 ms, well inside the 2 second
// source.
ClipRegionStore storeOf(const QStringList &names)
{
    ClipRegionStore store;
    for (int i = 0; i < names.size(); ++i)
        store.append(ClipRegion(i * 300, i * 300 + 300, names.at(i)));
    return store;
}

// Puts a /bin/sh first line before the body and creates the parent folders, so nested paths such
// as ffmpeg/bin/ffmpeg work. With executable false the file can be read but not run. The file is
// closed before its permissions change, because Linux refuses to run a program that is still open
// for writing.
bool writeProgram(const QString &path, const QString &body, bool executable = true)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("#!/bin/sh\n" + body.toUtf8());
    file.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        permissions |= QFile::ExeOwner;
    return file.setPermissions(permissions);
}

// Takes the first argument of each emission, in order of arrival. For exportProgress that number
// is a percentage, not a clip index.
QList<int> indexesOf(const QSignalSpy &spy)
{
    QList<int> indexes;
    for (const QList<QVariant> &arguments : spy)
        indexes << arguments.at(0).toInt();
    return indexes;
}

} // namespace

// Qt Test calls init and cleanup around each data row, so rows share only the source file, the
// real FFmpeg's path and the temporary home.
class ExportStandInTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void findFFmpeg_probesSearchPath_data();
    void findFFmpeg_probesSearchPath();
    void findFFmpeg_takesCandidateFileWithoutProbing();
    void findFFmpeg_ignoresDecoys_data();
    void findFFmpeg_ignoresDecoys();

    void failedRun_recordsStandardErrorAndGoesOn();
    void crashedRun_isRecordedOnce_data();
    void crashedRun_isRecordedOnce();
    void missingFFmpeg_failsEveryClipAndStillFinishes();
    void unstartableFFmpeg_failsEveryClipWithStartText();

private:
    QList<ExportResult> exportAndWait(ExportManager &manager, const ClipRegionStore &clips);
    QString wrapperCalling(const QString &onMatch) const;
    QString codecOf(const QString &file) const;

    QTemporaryDir m_files;
    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_bin;
    std::unique_ptr<QTemporaryDir> m_out;
    // Absolute, so the scripts can still start it when PATH holds nothing but their own folder.
    QString m_realFfmpeg;
    QString m_source;
    QByteArray m_savedPath;
    QByteArray m_savedHome;
    QString m_savedCurrent;
};

// The order matters: the real program is looked up and the source made before PATH is replaced,
// and HOME is changed before the candidates are listed so that a path under home falls in the
// temporary folder.
void ExportStandInTest::initTestCase()
{
    QVERIFY(m_files.isValid() && m_home.isValid());
    m_realFfmpeg = QStandardPaths::findExecutable("ffmpeg");
    QVERIFY(!m_realFfmpeg.isEmpty());
    m_source = m_files.filePath("source.wav");
    QVERIFY(TestSupport::makeAudio(m_source, "sine=frequency=440", 2));

    m_savedPath = qgetenv("PATH");
    m_savedHome = qgetenv("HOME");
    m_savedCurrent = QDir::currentPath();
    qputenv("HOME", QFile::encodeName(m_home.path()));
    // A candidate file is preferred to the search path, so one that exists on this machine would
    // be used in place of the test's script.
    for (const QString &candidate : ExportManager::ffmpegCandidates()) {
        QVERIFY2(QFileInfo(candidate).isAbsolute(), qPrintable(candidate));
        QVERIFY2(!QFileInfo::exists(candidate), qPrintable(candidate + " must not exist here"));
    }
}

void ExportStandInTest::cleanupTestCase()
{
    qputenv("PATH", m_savedPath);
    qputenv("HOME", m_savedHome);
}

// New folders for each row keep one row's program or output files from being found by the next.
void ExportStandInTest::init()
{
    m_bin = std::make_unique<QTemporaryDir>();
    m_out = std::make_unique<QTemporaryDir>();
    QVERIFY(m_bin->isValid() && m_out->isValid());
    // /bin/sh comes from the first line of each script; the scripts use only built-ins.
    qputenv("PATH", QFile::encodeName(m_bin->path()));
}

// The working directory is left first because a decoy row may have moved into the output folder,
// which is deleted below. The home folder lasts for the whole run, so a program placed there must
// go too, or the next lookup would find it.
void ExportStandInTest::cleanup()
{
    QDir::setCurrent(m_savedCurrent);
    QDir(m_home.filePath("ffmpeg")).removeRecursively();
    m_bin.reset();
    m_out.reset();
}

// Returns an empty list on a timeout or when the finished signal came more than once by then, so a
// caller's check of the result count fails in both cases.
QList<ExportResult> ExportStandInTest::exportAndWait(ExportManager &manager,
                                                     const ClipRegionStore &clips)
{
    manager.setOutputDirectory(m_out->path());
    // One at a time, so that the order of the reports is fixed.
    if (manager.settings().parallelRuns == 0)
        manager.setParallelRuns(1);
    // Must exist before the export starts, or a signal sent from within startExport would be lost.
    QSignalSpy finished(&manager, &ExportManager::exportFinished);
    manager.startExport(clips, m_source, "source");
    // The spy's wait looks for a further emission. If the signal has already come, waiting for
    // another would use up the whole timeout.
    if (finished.isEmpty() && !finished.wait(ExportTimeoutMs))
        return {};
    if (finished.count() != 1)
        return {};
    return finished.constFirst().constFirst().value<QList<ExportResult>>();
}

// Runs `onMatch` for clips whose output file name starts with "bad", the real FFmpeg otherwise.
QString ExportStandInTest::wrapperCalling(const QString &onMatch) const
{
    // The loop goes through the script's own arguments and looks for one beginning with title=bad.
    // The inserted command has to end the script itself, since otherwise control falls through to
    // the real FFmpeg. A call such as "ffmpeg -version" has no title and goes straight there. With
    // exec the real program takes over the shell's process, so its exit code reaches the manager
    // unchanged.
    return QString("for argument; do case \"$argument\" in title=bad*) %1 ;; esac; done\n"
                   "exec '%2' \"$@\"\n")
        .arg(onMatch, m_realFfmpeg);
}

// ffprobe lives on the real search path.
QString ExportStandInTest::codecOf(const QString &file) const
{
    // Swaps PATH for the length of the probe and then restores the test's own value, so later
    // lookups still see just the script folder.
    const QByteArray controlled = qgetenv("PATH");
    qputenv("PATH", m_savedPath);
    const QString codec = TestSupport::probeStreamField(file, "codec_name");
    qputenv("PATH", controlled);
    return codec;
}

// An empty script means that no file is written. The expected value is a name inside the script
// folder, and empty means that nothing may be found.
void ExportStandInTest::findFFmpeg_probesSearchPath_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");
    QTest::newRow("answers -version") << "exit 0\n"
                                      << "ffmpeg";
    // Loops with shell built-ins, since PATH offers no sleep program.
    QTest::newRow("never answers -version") << "while :; do :; done\n"
                                            << "";
    QTest::newRow("fails -version") << "echo broken >&2\nexit 1\n"
                                    << "";
    QTest::newRow("killed on -version") << "kill -KILL $$\n"
                                        << "";
    QTest::newRow("no program at all") << ""
                                       << "";
}

// The time limit matters for the script that never answers: the lookup has to give up on it and
// return an empty path in under 3.5 seconds.
void ExportStandInTest::findFFmpeg_probesSearchPath()
{
    QFETCH(QString, script);
    QFETCH(QString, expected);
    if (!script.isEmpty())
        QVERIFY(writeProgram(m_bin->filePath("ffmpeg"), script));
    QElapsedTimer timer;
    timer.start();
    // The path found is absolute, so one lookup serves every clip of an export.
    QCOMPARE(ExportManager::findFFmpeg(),
             expected.isEmpty() ? expected : m_bin->filePath(expected));
    QVERIFY(timer.elapsed() < 3500);
}

// Both places hold a working program. The one on the search path leaves a marker file when it
// runs, so the marker's absence proves that the candidate was chosen without running the other.
void ExportStandInTest::findFFmpeg_takesCandidateFileWithoutProbing()
{
#ifdef Q_OS_WIN
    QSKIP("The home candidate carries .exe there");
#endif
    const QString candidate = QDir::homePath() + "/ffmpeg/bin/ffmpeg";
    QVERIFY(writeProgram(candidate, "exit 0\n"));
    const QString marker = m_files.filePath("probed");
    QVERIFY(writeProgram(m_bin->filePath("ffmpeg"), QString(": > '%1'\nexit 0\n").arg(marker)));
    QCOMPARE(ExportManager::findFFmpeg(), candidate);
    QVERIFY(!QFileInfo::exists(marker));
}

void ExportStandInTest::findFFmpeg_ignoresDecoys_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("kind");
#ifndef Q_OS_WIN
    // Outside Windows "C:/ffmpeg" is an ordinary relative path, so a careless lookup would run
    // whatever lies in the working directory under that name.
    QTest::newRow("drive paths relative to the working directory")
        << "cwd"
        << QStringList{"C:/ffmpeg/bin/ffmpeg.exe", "C:/ffmpeg/ffmpeg.exe",
                       "C:/Program Files/ffmpeg/bin/ffmpeg.exe",
                       "C:/Program Files (x86)/ffmpeg/bin/ffmpeg.exe"}
        << "program";
#endif
    QTest::newRow("folder named like the program")
        << "home" << QStringList{"ffmpeg/bin/ffmpeg"} << "folder";
    QTest::newRow("file that cannot run")
        << "home" << QStringList{"ffmpeg/bin/ffmpeg"} << "plain file";
}

void ExportStandInTest::findFFmpeg_ignoresDecoys()
{
    QFETCH(QString, root);
    QFETCH(QStringList, paths);
    QFETCH(QString, kind);
    // The program folder on PATH stays empty here, so any path returned could only be a decoy or a
    // program from elsewhere.
    const QString base = root == "cwd" ? m_out->path() : m_home.path();
    QVERIFY(QDir::setCurrent(base));
    for (const QString &path : paths) {
        const QString full = base + "/" + path;
        if (kind == "folder")
            QVERIFY(QDir().mkpath(full));
        else
            QVERIFY(writeProgram(full, "exit 0\n", kind == "program"));
    }
    QCOMPARE(ExportManager::findFFmpeg(), QString());
}

// A run that exits with an error still counts as progress: of two clips the failed one gives 50
// and the good one 100. Its message is the script's error output without the final line break.
void ExportStandInTest::failedRun_recordsStandardErrorAndGoesOn()
{
    QVERIFY(writeProgram(m_bin->filePath("ffmpeg"),
                         wrapperCalling("printf 'stand-in: conversion failed\\n' >&2; exit 1")));
    ExportManager manager;
    QSignalSpy progress(&manager, &ExportManager::exportProgress);
    const QList<ExportResult> results = exportAndWait(manager, storeOf({"bad", "good"}));

    QCOMPARE(results.size(), 2);
    QVERIFY(!results.at(0).success);
    QCOMPARE(results.at(0).errorMessage, "stand-in: conversion failed");
    QCOMPARE(results.at(0).outputFile, m_out->filePath("bad.mp3"));
    QVERIFY(results.at(0).elapsedMs > 0);
    QVERIFY2(results.at(1).success, qPrintable(results.at(1).errorMessage));
    QCOMPARE(codecOf(results.at(1).outputFile), "mp3");
    QCOMPARE(indexesOf(progress), (QList<int>{50, 100}));
}

// The position of the crash varies because the export must go on after it, and must also finish
// when no clip follows.
void ExportStandInTest::crashedRun_isRecordedOnce_data()
{
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("killed, then a good clip") << "KILL" << QStringList{"bad", "good"};
    QTest::newRow("segfault, then a good clip") << "SEGV" << QStringList{"bad", "good"};
    QTest::newRow("two crashes in a row") << "KILL" << QStringList{"bad", "bad", "good"};
    QTest::newRow("killed as the last clip") << "KILL" << QStringList{"good", "bad"};
}

// QProcess reports a crash both as an error and as a finished run, so a manager that handled both
// would record the clip twice. The result count and the list of finished indexes would show that.
void ExportStandInTest::crashedRun_isRecordedOnce()
{
    QFETCH(QString, signal);
    QFETCH(QStringList, names);
    // The script kills its own shell. The core size limit of 0 keeps the segfault row from leaving
    // a core dump.
    QVERIFY(writeProgram(m_bin->filePath("ffmpeg"),
                         wrapperCalling(QString("ulimit -c 0; kill -%1 $$").arg(signal))));
    ExportManager manager;
    QSignalSpy clipFinished(&manager, &ExportManager::clipExportFinished);
    QSignalSpy progress(&manager, &ExportManager::exportProgress);
    const QList<ExportResult> results = exportAndWait(manager, storeOf(names));

    QList<int> expectedIndexes;
    QList<int> expectedProgress;
    for (int i = 0; i < names.size(); ++i) {
        expectedIndexes << i;
        // A crashed clip sends no progress, but it still counts in the next figure: bad, bad, good
        // gives just 3 * 100 / 3 = 100, and good, bad gives just 1 * 100 / 2 = 50.
        if (names.at(i) == "good")
            expectedProgress << (i + 1) * 100 / int(names.size());
    }
    QCOMPARE(results.size(), names.size());
    QCOMPARE(indexesOf(clipFinished), expectedIndexes);
    QCOMPARE(indexesOf(progress), expectedProgress);
    for (int i = 0; i < names.size(); ++i) {
        const ExportResult &result = results.at(i);
        if (names.at(i) == "good") {
            QVERIFY2(result.success, qPrintable(result.errorMessage));
            QCOMPARE(codecOf(result.outputFile), "mp3");
        } else {
            QVERIFY(!result.success);
            QCOMPARE(result.errorMessage, "FFmpeg crashed during export");
            QCOMPARE(result.elapsedMs, 0);
            // Just the beginning is compared, because one row has two clips named "bad".
            QVERIFY(result.outputFile.startsWith(m_out->filePath("bad")));
        }
    }
}

// No script is written, so PATH leads to an empty folder. Every clip is still announced as started
// and finished, in order, but no progress is sent.
void ExportStandInTest::missingFFmpeg_failsEveryClipAndStillFinishes()
{
    ExportManager manager;
    QSignalSpy clipStarted(&manager, &ExportManager::clipExportStarted);
    QSignalSpy clipFinished(&manager, &ExportManager::clipExportFinished);
    QSignalSpy progress(&manager, &ExportManager::exportProgress);
    const QList<ExportResult> results = exportAndWait(manager, storeOf({"a", "b", "c"}));

    QCOMPARE(results.size(), 3);
    const QString notFound = "FFmpeg not found!\n\n" + FfmpegInstallHint::text();
    const QStringList files = {"a.mp3", "b.mp3", "c.mp3"};
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!results.at(i).success);
        QCOMPARE(results.at(i).errorMessage, notFound);
        QCOMPARE(results.at(i).outputFile, m_out->filePath(files.at(i)));
        QCOMPARE(results.at(i).elapsedMs, 0);
    }
    QCOMPARE(indexesOf(clipStarted), (QList<int>{0, 1, 2}));
    QCOMPARE(indexesOf(clipFinished), (QList<int>{0, 1, 2}));
    QCOMPARE(progress.count(), 0);
    QVERIFY(!manager.isExporting());
}

void ExportStandInTest::unstartableFFmpeg_failsEveryClipWithStartText()
{
    // Found once, but its interpreter went missing before the clips run, so it never starts.
    QVERIFY(writeProgram(m_home.filePath("ffmpeg/bin/ffmpeg"), QString()));
    // Opening for writing empties the file but keeps its execute permission, so what stops the
    // start is the interpreter and not the file mode.
    QFile program(m_home.filePath("ffmpeg/bin/ffmpeg"));
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.write("#!/nonexistent/interpreter\n");
    program.close();
    // The lookup turns this file down, so the manager is given the path directly below to reach
    // the failing start.
    QCOMPARE(ExportManager::findFFmpeg(), QString());

    ExportManager manager;
    manager.setFfmpegProgram(program.fileName());
    QSignalSpy progress(&manager, &ExportManager::exportProgress);
    const QList<ExportResult> results = exportAndWait(manager, storeOf({"a", "b"}));

    QCOMPARE(results.size(), 2);
    const QString text = "FFmpeg not found!\n\n" + FfmpegInstallHint::text();
    for (const ExportResult &result : results) {
        QVERIFY(!result.success);
        QCOMPARE(result.errorMessage, text);
        QCOMPARE(result.elapsedMs, 0);
    }
    QCOMPARE(results.at(1).outputFile, m_out->filePath("b.mp3"));
    QCOMPARE(progress.count(), 0);
}

// Runs with a QCoreApplication: processes and signals get their event loop without needing a
// display.
QTEST_GUILESS_MAIN(ExportStandInTest)
#include "tst_exportstandins.moc"
