/*
 * Runs exports against a shell script that takes FFmpeg's place, then checks what the manager
 * reported, how many processes overlapped and which files are left. initTestCase writes the script
 * and one short source into a folder kept for the whole run, and init gives every test function
 * and data row a fresh output folder. A clip's name reaches the script as its title argument and
 * selects the behaviour. The last test leaves the manager out and points the program lookup at a
 * script that hangs.
 */
#include "core/clips/ClipRegion.h"
#include "core/export/ExportManager.h"
#include "core/export/ExportRunner.h"
#include "core/common/FfmpegLocator.h"
#include "core/export/FfmpegProbe.h"
#include "TestSupport.h"

#include <unistd.h>

#include <memory>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

// Several FFmpeg processes at once, with a stand-in whose behaviour each clip's title picks:
// failures, hangs and floods that the real program cannot be made to show on demand.
namespace {

constexpr int ExportTimeoutMs = 30000;

// The first loop leaves the last argument, the output path, in "last"; the second looks for the
// title. The hang case uses exec so that the sleep takes over the shell's process: killing that
// one process ends it, where a child sleep would live on. The slow case does not exit but falls
// out of the loop and writes a complete file after 0.3 s.
const char *const StandIn = R"(#!/bin/sh
for last; do :; done
for argument; do
  case "$argument" in
    title=bad*) echo "stand-in: starting" >&2; echo "stand-in: No space left on device" >&2; exit 1 ;;
    title=hang*) printf 'partial' > "$last"; exec /bin/sleep 1000 ;;
    title=flood*) /usr/bin/head -c 3000000 /dev/zero | /usr/bin/tr '\0' 'x' >&2
                  echo >&2; echo "stand-in: final reason" >&2; exit 1 ;;
    title=slow*) /bin/sleep 0.3 ;;
  esac
done
printf 'complete' > "$last"
)";

// Clips lie end to end, 100 ms each: the third runs from 200 to 300. A name's index is also the
// clip's index in signals and results.
QList<ClipRegion> clipsNamed(const QStringList &names)
{
    QList<ClipRegion> clips;
    for (int i = 0; i < names.size(); ++i)
        clips.append(ClipRegion(i * 100, i * 100 + 100, names.at(i)));
    return clips;
}

// Hidden files are listed too, since the temporary files of an export start with a dot; without
// that flag a leftover would go unnoticed.
QStringList filesIn(const QString &directory)
{
    return QDir(directory).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class ExportParallelTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void parallelRuns_reportEveryClipOnce_andFinishOnce();
    void processesAtOnce_followTheSetting_copiesUseEveryCore_data();
    void processesAtOnce_followTheSetting_copiesUseEveryCore();
    void cancel_killsEveryRunningProcess_andKeepsFinishedClips();
    void floodingStandardError_keepsOnlyItsEnd();
    void outputFolderGoneMidExport_failsEachLaterClipOnce();
    void ffmpegThatNeverAnswers_isNotFound_withoutBlocking();

private:
    QTemporaryDir m_dir;
    QString m_standIn;
    QString m_source;
    // Held by pointer so that init() can replace it; the old folder is deleted along with its
    // object.
    std::unique_ptr<QTemporaryDir> m_out;
};

void ExportParallelTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_standIn = m_dir.filePath("bin/ffmpeg");
    QVERIFY(QDir().mkpath(m_dir.filePath("bin")));
    QFile script(m_standIn);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(StandIn);
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    m_source = m_dir.filePath("source.wav");
    QVERIFY(TestSupport::makeAudio(m_source, "sine=frequency=440", 2));
}

void ExportParallelTest::init()
{
    m_out = std::make_unique<QTemporaryDir>();
    QVERIFY(m_out->isValid());
}

void ExportParallelTest::parallelRuns_reportEveryClipOnce_andFinishOnce()
{
    ExportManager manager;
    manager.setOutputDirectory(m_out->path());
    manager.setFfmpegProgram(m_standIn);
    manager.setParallelRuns(3);
    auto *runner = manager.findChild<ExportRunner *>();
    QVERIFY(runner);
    QStringList log;
    int mostRunning = 0;
    connect(&manager, &ExportManager::clipExportStarted, this,
            [&](int index) { log << QString("start %1").arg(index); });
    connect(&manager, &ExportManager::clipExportFinished, this,
            [&](int index, const ExportResult &result) {
                // The clip that just ended is no longer in the runner's count and its place is not
                // yet refilled, so it is added back: two others still running plus this one make
                // 3.
                mostRunning = qMax(mostRunning, runner->runningCount() + 1);
                log << QString("done %1 %2").arg(index).arg(result.success);
            });
    connect(&manager, &ExportManager::exportFinished, this, [&] { log << "finished"; });
    QSignalSpy progress(&manager, &ExportManager::exportProgress);
    QSignalSpy finished(&manager, &ExportManager::exportFinished);

    const QStringList names = {"slow a", "bad b", "slow c", "bad d", "slow e", "slow f", "g"};
    manager.startExport(clipsNamed(names), m_source, "source");
    QVERIFY(finished.wait(ExportTimeoutMs));
    // wait() returns at the first signal; the extra 100 ms give a wrong second one time to arrive.
    QTest::qWait(100);
    QCOMPARE(finished.size(), 1);

    QCOMPARE(mostRunning, 3);
    QCOMPARE(log.constLast(), QStringLiteral("finished"));
    for (int i = 0; i < names.size(); ++i) {
        const bool good = !names.at(i).startsWith("bad");
        // success prints as 1 or 0, so clip 1, "bad b", must log "done 1 0". A wrong outcome is
        // not found and gives -1, which fails the order check as well.
        const qsizetype started = log.indexOf(QString("start %1").arg(i));
        const qsizetype done = log.indexOf(QString("done %1 %2").arg(i).arg(good));
        QVERIFY2(started >= 0 && done > started, qPrintable(log.join(", ")));
        QCOMPARE(log.count(QString("done %1 %2").arg(i).arg(good)), 1);
    }
    // Seven starts, seven ends and one finish make 15 entries, so nothing else was reported.
    QCOMPARE(log.size(), 2 * names.size() + 1);
    // Every FFmpeg ran to its end, a failing one too.
    QCOMPARE(progress.size(), names.size());
    QCOMPARE(progress.constLast().at(0).toInt(), 100);

    const QList<ExportResult> results =
        finished.constFirst().constFirst().value<QList<ExportResult>>();
    QStringList expectedFiles;
    for (int i = 0; i < names.size(); ++i) {
        // Results stand in clip order, whatever order the processes ended in.
        const ExportResult &result = results.at(i);
        QCOMPARE(result.outputFile, m_out->filePath(names.at(i) + ".mp3"));
        if (names.at(i).startsWith("bad")) {
            QVERIFY(!result.success);
            QCOMPARE(result.errorMessage, "stand-in: starting\nstand-in: No space left on device");
        } else {
            QVERIFY2(result.success, qPrintable(result.errorMessage));
            expectedFiles << names.at(i) + ".mp3";
        }
    }
    expectedFiles.sort();
    // Complete files under their names, nothing of the failed ones, no temporary file.
    QCOMPARE(filesIn(m_out->path()), expectedFiles);
    QFile written(m_out->filePath("g.mp3"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), "complete");
}

void ExportParallelTest::processesAtOnce_followTheSetting_copiesUseEveryCore_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("expected");
    const int cores = qMax(QThread::idealThreadCount(), 1);
    // With 12 cores, automatic encoding stops at 8 processes while copying uses all 12; a setting
    // above 0 applies as given.
    QTest::newRow("encoding, automatic") << "mp3" << 0 << qMin(cores, 8);
    QTest::newRow("copy, automatic") << "original" << 0 << qMin(cores, 64);
    QTest::newRow("copy, one at a time") << "original" << 1 << 1;
    QTest::newRow("copy, the user's count") << "original" << 3 << 3;
}

void ExportParallelTest::processesAtOnce_followTheSetting_copiesUseEveryCore()
{
    QFETCH(QString, format);
    QFETCH(int, setting);
    QFETCH(int, expected);
    // An mp3 source: "Original" copies its stream.
    const QString source = m_dir.filePath("source.mp3");
    QVERIFY(QFileInfo::exists(source) || QFile::copy(m_source, source));
    ExportManager manager;
    manager.setOutputDirectory(m_out->path());
    manager.setFfmpegProgram(m_standIn);
    manager.setFormat(format);
    manager.setParallelRuns(setting);
    auto *runner = manager.findChild<ExportRunner *>();
    int mostRunning = 0;
    connect(&manager, &ExportManager::clipExportFinished, this,
            [&] { mostRunning = qMax(mostRunning, runner->runningCount() + 1); });
    QSignalSpy finished(&manager, &ExportManager::exportFinished);
    QStringList names;
    // Two clips more than places, so that the limit and not the number of clips decides the peak:
    // for an expected 3, five clips of 0.3 s each compete.
    for (int i = 0; i < expected + 2; ++i)
        names << QString("slow %1").arg(i);
    manager.startExport(clipsNamed(names), source, "source");
    QVERIFY(finished.wait(ExportTimeoutMs));
    QCOMPARE(mostRunning, expected);
    QCOMPARE(filesIn(m_out->path()).size(), names.size());
}

void ExportParallelTest::cancel_killsEveryRunningProcess_andKeepsFinishedClips()
{
    ExportManager manager;
    manager.setOutputDirectory(m_out->path());
    manager.setFfmpegProgram(m_standIn);
    manager.setParallelRuns(4);
    auto *runner = manager.findChild<ExportRunner *>();
    QSignalSpy cancelled(&manager, &ExportManager::exportCancelled);
    QSignalSpy finished(&manager, &ExportManager::exportFinished);
    QSignalSpy clipFinished(&manager, &ExportManager::clipExportFinished);

    // With four places, the two quick clips end and the four hanging ones then hold every place,
    // so "later" is still waiting when the cancel comes.
    manager.startExport(clipsNamed({"one", "two", "hang 1", "hang 2", "hang 3", "hang 4", "later"}),
                        m_source, "source");
    // Counts temporary files that already have content. The size matters: it shows that the script
    // got as far as its write, not just that a process was started.
    const auto partialFiles = [&] {
        int partial = 0;
        for (const QString &name : filesIn(m_out->path()))
            partial += name.startsWith(".tarnwick-") && QFileInfo(m_out->filePath(name)).size() > 0;
        return partial;
    };
    QTRY_VERIFY_WITH_TIMEOUT(clipFinished.size() == 2 && partialFiles() == 4, ExportTimeoutMs);
    QCOMPARE(runner->runningCount(), 4);

    QElapsedTimer timer;
    timer.start();
    manager.cancelExport();
    // The scripts would sleep for 1000 s, so a return within 2 s means they were killed, not
    // waited out.
    QVERIFY(timer.elapsed() < 2000);
    QCOMPARE(cancelled.size(), 1);
    QCOMPARE(manager.finishedCount(), 2);
    QVERIFY(!manager.isExporting());
    // No event loop runs between the cancel and this check, so cancelExport() itself has to end
    // and collect its processes before it returns.
    QCOMPARE(TestSupport::childProcesses(), 0);
    QTest::qWait(100);
    QCOMPARE(finished.size(), 0);
    QCOMPARE(clipFinished.size(), 2);
    QCOMPARE(filesIn(m_out->path()), (QStringList{"one.mp3", "two.mp3"}));
}

void ExportParallelTest::floodingStandardError_keepsOnlyItsEnd()
{
    ExportManager manager;
    manager.setOutputDirectory(m_out->path());
    manager.setFfmpegProgram(m_standIn);
    QSignalSpy finished(&manager, &ExportManager::exportFinished);
    // The script writes 3,000,000 bytes before its last line, so its output has to be drained
    // while it runs, or it would stall on a full pipe.
    manager.startExport(clipsNamed({"flood"}), m_source, "source");
    QVERIFY(finished.wait(ExportTimeoutMs));
    const ExportResult result =
        finished.constFirst().constFirst().value<QList<ExportResult>>().constFirst();
    QVERIFY(!result.success);
    QVERIFY(result.errorMessage.size() <= ExportRunner::ErrorTailBytes);
    QVERIFY(result.errorMessage.endsWith("stand-in: final reason"));
}

void ExportParallelTest::outputFolderGoneMidExport_failsEachLaterClipOnce()
{
    const QString folder = m_out->filePath("going");
    ExportManager manager;
    manager.setOutputDirectory(folder);
    manager.setFfmpegProgram(m_standIn);
    manager.setParallelRuns(2);
    // Runs inside the signal for "a", while "slow b" is still asleep: the folder vanishes after
    // the first file is done and before b writes its own.
    connect(&manager, &ExportManager::clipExportFinished, this, [folder](int index) {
        if (index == 0)
            QDir(folder).removeRecursively();
    });
    QSignalSpy clipFinished(&manager, &ExportManager::clipExportFinished);
    QSignalSpy finished(&manager, &ExportManager::exportFinished);
    manager.startExport(clipsNamed({"a", "slow b", "c", "d"}), m_source, "source");
    QVERIFY(finished.wait(ExportTimeoutMs));
    QCOMPARE(clipFinished.size(), 4);
    const QList<ExportResult> results =
        finished.constFirst().constFirst().value<QList<ExportResult>>();
    QVERIFY(results.at(0).success);
    // b was being written when its folder went and fails with the program's own words; c and
    // d find no folder to write in.
    QVERIFY(!results.at(1).success);
    // The words come from the shell, whose redirection into the vanished folder fails.
    QVERIFY2(results.at(1).errorMessage.contains("nonexistent"),
             qPrintable(results.at(1).errorMessage));
    for (int i = 2; i < 4; ++i) {
        QVERIFY(!results.at(i).success);
        QVERIFY2(results.at(i).errorMessage.startsWith("Cannot write into the output folder"),
                 qPrintable(results.at(i).errorMessage));
    }
    QVERIFY(!QFileInfo::exists(folder));
}

void ExportParallelTest::ffmpegThatNeverAnswers_isNotFound_withoutBlocking()
{
    QTemporaryDir bin;
    QFile script(bin.filePath("ffmpeg"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // sleep is called by its full path because PATH is about to hold nothing but this folder.
    script.write("#!/bin/sh\nexec /bin/sleep 1000\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray savedPath = qgetenv("PATH");
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("PATH", QFile::encodeName(bin.path()));
    qputenv("HOME", QFile::encodeName(bin.path()));

    QElapsedTimer timer;
    timer.start();
    const FfmpegLocator::Outcome outcome = FfmpegLocator::check(500);
    QCOMPARE(outcome.program, QString());
    QVERIFY(timer.elapsed() < 2000);
    // Named, and told apart from a missing one.
    QCOMPARE(
        outcome.problem(),
        QString("FFmpeg at %1 did not answer \"-version\" within 0.5 s.").arg(script.fileName()));

    FfmpegProbe probe;
    QSignalSpy probed(&probe, &FfmpegProbe::finished);
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
    // The ticks show whether the event loop came round: a 20 ms timer can fire about 30 times
    // during a 600 ms probe, and the check below asks for 10. A probe that blocked the loop would
    // leave the count near zero.
    ticker.start(20);
    timer.restart();
    probe.start(600);
    // start() returns at once; the event loop keeps running while the probe waits.
    QVERIFY(timer.elapsed() < 300);
    QVERIFY(probed.wait(3000));
    qputenv("PATH", savedPath);
    qputenv("HOME", savedHome);
    QCOMPARE(probed.constFirst().constFirst().toString(), QString());
    QCOMPARE(
        probed.constFirst().at(1).toString(),
        QString("FFmpeg at %1 did not answer \"-version\" within 0.6 s.").arg(script.fileName()));
    QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
    // Polled, as the killed script may be collected only after the finished signal.
    QTRY_COMPARE_WITH_TIMEOUT(TestSupport::childProcesses(), 0, 3000);
}

QTEST_GUILESS_MAIN(ExportParallelTest)
#include "tst_exportparallel.moc"
