/*
 * Exports short clips from generated audio through ExportManager, then inspects the signals, the
 * results and the written files. initTestCase makes the shared sources in m_dir, and the tests
 * read them while exporting into temporary folders of their own. The usual path is to build a
 * store with storeOf, configure a manager, start and wait in exportAndWait, and then probe or
 * decode the output. Outcomes arrive as signals, most of them through the event loop, so spies and
 * connections have to exist before startExport is called. The later tests cover refusals, output
 * names, failing clips and cancelling.
 */
#include "core/clips/ClipRegionStore.h"
#include "core/export/ExportManager.h"
#include "TestSupport.h"

#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The runner driving the real FFmpeg, checked on the files it writes.
namespace {

// Upper bound for one wait, not an expected duration. When it runs out, exportAndWait returns an
// empty list, so the caller's size check fails instead of the test hanging.
constexpr int ExportTimeoutMs = 60000;
constexpr int SampleRate = 44100;

ClipRegionStore storeOf(const QList<ClipRegion> &clips)
{
    ClipRegionStore store;
    for (const ClipRegion &clip : clips)
        store.append(clip);
    return store;
}

// A spy is a list of emissions, each a list of arguments, so this reads argument 0 of the first
// exportFinished. With no emission it gives an empty list, which spares callers a check before
// constFirst().
QList<ExportResult> resultsOf(const QSignalSpy &finished)
{
    return finished.isEmpty() ? QList<ExportResult>()
                              : finished.constFirst().constFirst().value<QList<ExportResult>>();
}

QList<ExportResult> exportAndWait(ExportManager &manager, const ClipRegionStore &clips,
                                  const QString &input, const QString &baseName = "source")
{
    // The spy is created first so that an exportFinished emitted inside startExport is recorded
    // too. QSignalSpy::wait() reacts to new emissions only, so without the isEmpty() test below
    // such an export would sit out the whole timeout.
    QSignalSpy finished(&manager, &ExportManager::exportFinished);
    manager.startExport(clips, input, baseName);
    if (finished.isEmpty() && !finished.wait(ExportTimeoutMs))
        return {};
    return resultsOf(finished);
}

// Samples after decoding, as ffprobe counts them (encoder lead-in trimmed where the file says so).
qint64 decodedSamples(const QString &path)
{
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-select_streams", "a:0", "-show_entries",
                            "frame=nb_samples", "-of", "csv=p=0", path});
    // -1 marks a failed probe. It lies far from any expected sample count, so the caller's
    // tolerance check fails and prints it.
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        return -1;
    qint64 total = 0;
    // One number is printed per decoded frame. The empty piece after the last newline converts to
    // 0 and adds nothing to the sum.
    for (const QByteArray &line : probe.readAllStandardOutput().split('\n'))
        total += line.trimmed().toLongLong();
    return total;
}

} // namespace

// Qt Test runs initTestCase first, then the other slots in order. A slot ending in _data supplies
// the rows for the slot of the same name, which runs once per row.
class ExportRunnerTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void export_writesEachFormat_data();
    void export_writesEachFormat();
    void export_cutsAtTheClipStart_data();
    void export_cutsAtTheClipStart();
    void export_emitsSignalsInOrder_andCopiesSettingsPerJob();
    void startExport_refuses_data();
    void startExport_refuses();
    void outputPaths_areDistinctAndStayInTheFolder();
    void relativePaths_reachFFmpegAbsolute();
    void failingClip_isReportedAndExportGoesOn_data();
    void failingClip_isReportedAndExportGoesOn();
    void cancelExport_stopsLongExportWithoutLeftovers();

private:
    // Holds the source files for the whole run and deletes them when the test object is destroyed.
    // The paths below point into it and are empty until initTestCase has run.
    QTemporaryDir m_dir;
    QString m_stereo;
    QString m_burstWav;
    QString m_burstMp3;
};

// QVERIFY returns from the function on failure, and a failed initTestCase makes Qt Test skip the
// tests, so none of them runs on a missing source.
void ExportRunnerTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_stereo = m_dir.filePath("stereo.wav");
    QVERIFY(
        TestSupport::makeAudio(m_stereo, "sine=frequency=440:sample_rate=44100", 4, {"-ac", "2"}));
    // Silence with a 1 kHz burst from 2.5 s to 2.7 s.
    const QString burst = "aevalsrc=exprs=if(between(t\\,2.5\\,2.7)\\,0.8*sin(2*PI*1000*t)\\,0)"
                          ":s=44100:d=5";
    m_burstWav = m_dir.filePath("burst.wav");
    m_burstMp3 = m_dir.filePath("burst.mp3");
    QVERIFY(TestSupport::runFfmpeg({"-f", "lavfi", "-i", burst, m_burstWav}));
    // Encoded from the WAV, so the burst lies at the same time in both sources and one set of
    // expected positions serves both.
    QVERIFY(TestSupport::runFfmpeg({"-i", m_burstWav, "-b:a", "192k", m_burstMp3}));
}

void ExportRunnerTest::export_writesEachFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("codec");
    // Tolerance of the length check. Codecs that work in blocks may end up to one block away from
    // the exact cut, while PCM can be cut to the sample, hence 1 for wav.
    QTest::addColumn<int>("frameSamples");
    // Samples to subtract from the decoded count before comparing; nonzero only where the decoder
    // hands out the encoder's padding as audio.
    QTest::addColumn<int>("leadInSamples");
    QTest::newRow("mp3") << "mp3"
                         << "mp3" << 1152 << 0;
    QTest::newRow("wav") << "wav"
                         << "pcm_s16le" << 1 << 0;
    QTest::newRow("flac") << "flac"
                          << "flac" << 4608 << 0;
    // Raw ADTS cannot tell the decoder to drop the encoder's 1024 priming samples.
    QTest::newRow("aac") << "aac"
                         << "aac" << 1024 << 1024;
    QTest::newRow("ogg") << "ogg"
                         << "vorbis" << 2048 << 0;
    QTest::newRow("m4a") << "m4a"
                         << "aac" << 1024 << 0;
}

void ExportRunnerTest::export_writesEachFormat()
{
    QFETCH(QString, format);
    QFETCH(QString, codec);
    QFETCH(int, frameSamples);
    QFETCH(int, leadInSamples);
    QTemporaryDir out;
    ExportManager manager;
    manager.setOutputDirectory(out.path());
    manager.setFormat(format);
    const QList<ExportResult> results =
        exportAndWait(manager, storeOf({ClipRegion(1000, 3500)}), m_stereo);

    QCOMPARE(results.size(), 1);
    QVERIFY2(results.at(0).success, qPrintable(results.at(0).errorMessage));
    // File names count clips from 1, although the list index starts at 0.
    QCOMPARE(results.at(0).outputFile, out.filePath("source_clip1." + format));
    QCOMPARE(TestSupport::probeStreamField(results.at(0).outputFile, "codec_name"), codec);
    QCOMPARE(TestSupport::probeStreamField(results.at(0).outputFile, "channels"), "2");
    // The clip lasts 3500 - 1000 = 2500 ms, which is 2500 * 44100 / 1000 = 110250 samples. For
    // aac, a decoded count of 111274 becomes 110250 after the 1024 lead-in is taken off, and
    // anything from 109226 to 111274 after that subtraction passes.
    const qint64 samples = decodedSamples(results.at(0).outputFile) - leadInSamples;
    QVERIFY2(qAbs(samples - 2500 * SampleRate / 1000) <= frameSamples,
             qPrintable(QString::number(samples)));
}

// Pairs a PCM and a compressed source with different outputs, because a shift can come from
// seeking in the source as well as from encoder delay in the output.
void ExportRunnerTest::export_cutsAtTheClipStart_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("format");
    QTest::newRow("wav to wav") << m_burstWav << "wav";
    QTest::newRow("mp3 to mp3") << m_burstMp3 << "mp3";
    QTest::newRow("mp3 to flac") << m_burstMp3 << "flac";
    QTest::newRow("wav to m4a") << m_burstWav << "m4a";
}

// Finds the clip's position by its sound rather than its length: a cut that is shifted but has the
// right duration would pass export_writesEachFormat and fail here.
void ExportRunnerTest::export_cutsAtTheClipStart()
{
    QFETCH(QString, source);
    QFETCH(QString, format);
    QTemporaryDir out;
    ExportManager manager;
    manager.setOutputDirectory(out.path());
    manager.setFormat(format);
    const QList<ExportResult> results =
        exportAndWait(manager, storeOf({ClipRegion(2000, 3500)}), source);
    QCOMPARE(results.size(), 1);
    QVERIFY2(results.at(0).success, qPrintable(results.at(0).errorMessage));

    const QList<qint16> samples = TestSupport::decodeMono(results.at(0).outputFile, SampleRate);
    QVERIFY(!samples.isEmpty());
    // 3276 is a tenth of the 16-bit peak. The burst reaches about 0.8 * 32767 = 26213, so it
    // clears the threshold easily while faint coding noise in the silence does not. Widening to
    // int keeps the absolute value of -32768 representable.
    const auto loud = [](qint16 s) { return qAbs(int(s)) > 3276; };
    // With no loud sample at all, first becomes samples.size() and last becomes -1, so both
    // position checks below fail rather than read past the list.
    const qsizetype first = std::find_if(samples.cbegin(), samples.cend(), loud) - samples.cbegin();
    // Searches from the back and turns the reverse iterator into a forward index: for a hit at
    // index k, crend() - it is k + 1, hence the - 1.
    const qsizetype last =
        samples.crend() - std::find_if(samples.crbegin(), samples.crend(), loud) - 1;
    // The burst starts 500 ms and ends 700 ms into the clip; one millisecond of slack.
    const int slack = SampleRate / 1000;
    // The clip starts at 2000 ms and the burst at 2500 ms, so the first loud sample belongs at
    // 44100 / 2 = 22050 and the last near 44100 * 7 / 10 = 30870, each within 44 samples.
    QVERIFY2(qAbs(first - SampleRate / 2) <= slack, qPrintable(QString::number(first)));
    QVERIFY2(qAbs(last - SampleRate * 7 / 10) <= slack, qPrintable(QString::number(last)));
}

void ExportRunnerTest::export_emitsSignalsInOrder_andCopiesSettingsPerJob()
{
    QTemporaryDir out;
    ExportManager manager;
    manager.setOutputDirectory(out.path());
    // One clip at a time makes the order of the log predictable; parallel runs could interleave
    // the start and done entries of different clips.
    manager.setParallelRuns(1);
    QStringList log;
    // Every handler appends to the same log, so the final comparison checks the order across
    // different signals, which separate spies could not show.
    connect(&manager, &ExportManager::exportStarted, this,
            [&](int total) { log << QString("started %1").arg(total); });
    connect(&manager, &ExportManager::clipExportStarted, this, [&](int index, const QString &file) {
        log << QString("clip %1 %2").arg(index).arg(QFileInfo(file).fileName());
    });
    connect(&manager, &ExportManager::clipExportFinished, this,
            [&](int index, const ExportResult &result) {
                log << QString("done %1 %2").arg(index).arg(result.success);
            });
    connect(&manager, &ExportManager::exportProgress, this,
            [&](int percent) { log << QString("progress %1").arg(percent); });
    connect(&manager, &ExportManager::exportFinished, this,
            [&](const QList<ExportResult> &results) {
                log << QString("finished %1").arg(results.size());
            });
    QSignalSpy errors(&manager, &ExportManager::exportError);
    QSignalSpy finished(&manager, &ExportManager::exportFinished);

    const ClipRegionStore clips =
        storeOf({ClipRegion(0, 500), ClipRegion(1000, 1500), ClipRegion(2000, 2500)});
    manager.startExport(clips, m_stereo, "take");
    // startExport returns while the export is still running, and the event loop has not run yet.
    // The next two calls therefore act on a busy manager.
    QVERIFY(manager.isExporting());
    // Must not reach the running export: its clips are still expected as mp3, both by file name
    // and by codec. The second startExport must be refused with one error and add nothing to the
    // log.
    manager.setFormat("wav");
    manager.startExport(clips, m_stereo, "take");
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), "Export already in progress");
    QVERIFY(finished.wait(ExportTimeoutMs));

    // Success prints as 1. Progress is a whole percentage rounded down: 1 of 3 clips gives 33, 2
    // of 3 give 66 and 3 of 3 give 100. It follows the done entry of its clip, and finished comes
    // last.
    const QStringList expected = {"started 3",
                                  "clip 0 take_clip1.mp3",
                                  "done 0 1",
                                  "progress 33",
                                  "clip 1 take_clip2.mp3",
                                  "done 1 1",
                                  "progress 66",
                                  "clip 2 take_clip3.mp3",
                                  "done 2 1",
                                  "progress 100",
                                  "finished 3"};
    QCOMPARE(log, expected);
    QVERIFY(!manager.isExporting());
    for (const ExportResult &result : resultsOf(finished)) {
        QCOMPARE(TestSupport::probeStreamField(result.outputFile, "codec_name"), "mp3");
        QVERIFY(result.elapsedMs > 0);
        QVERIFY(result.errorMessage.isEmpty());
    }
}

void ExportRunnerTest::startExport_refuses_data()
{
    QTest::addColumn<bool>("withClips");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("error");
    QTest::newRow("no clips") << false << m_dir.path() << "No clips to export";
    // Breaks two conditions at once to pin down which error is reported first.
    QTest::newRow("no clips comes before no folder") << false << ""
                                                     << "No clips to export";
    QTest::newRow("no folder") << true << ""
                               << "Output directory not set";
    // m_stereo is a regular file, so no folder can be made below it, whatever the user's
    // permissions are.
    QTest::newRow("folder below a file") << true << m_stereo + "/sub"
                                         << "Failed to create output directory";
}

void ExportRunnerTest::startExport_refuses()
{
    QFETCH(bool, withClips);
    QFETCH(QString, directory);
    QFETCH(QString, error);
    ExportManager manager;
    manager.setOutputDirectory(directory);
    QSignalSpy errors(&manager, &ExportManager::exportError);
    QSignalSpy started(&manager, &ExportManager::exportStarted);
    manager.startExport(withClips ? storeOf({ClipRegion(0, 500)}) : ClipRegionStore(), m_stereo,
                        "x");
    // Checked without running the event loop: a refusal has to be reported before startExport
    // returns, and exportStarted must not have been emitted.
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), error);
    QCOMPARE(started.count(), 0);
    QVERIFY(!manager.isExporting());
}

void ExportRunnerTest::outputPaths_areDistinctAndStayInTheFolder()
{
    QTemporaryDir out;
    // Empty files that occupy the first two candidates for "song". Their zero size later shows
    // whether an export wrote into one of them.
    for (const char *existing : {"song.mp3", "song_1.mp3"}) {
        QFile file(out.filePath(existing));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    ExportManager manager;
    manager.setOutputDirectory(out.path());
    // The pattern carries no clip number, so equal names collide and have to be told apart by a
    // suffix.
    manager.setNamingPattern("{name}");
    const ClipRegionStore clips =
        storeOf({ClipRegion(0, 300, "song"), ClipRegion(300, 600, "song"),
                 ClipRegion(600, 900, "intro/part 1"), ClipRegion(900, 1200),
                 ClipRegion(1200, 1500, "intro/part 1")});
    const QList<ExportResult> results = exportAndWait(manager, clips, m_stereo, "song");

    // song.mp3 and song_1.mp3 exist, so the first clip gets song_2. The second has to avoid that
    // name as well, although it belongs to the same export, and gets song_3. The slash in
    // "intro/part 1" becomes an underscore instead of a subfolder. The unnamed fourth clip falls
    // back to the base name "song" and gets song_4, and the repeated intro name gets _1.
    const QStringList expected = {"song_2.mp3", "song_3.mp3", "intro_part 1.mp3", "song_4.mp3",
                                  "intro_part 1_1.mp3"};
    QCOMPARE(results.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QVERIFY2(results.at(i).success, qPrintable(results.at(i).errorMessage));
        QCOMPARE(results.at(i).outputFile, out.filePath(expected.at(i)));
        QVERIFY(QFileInfo(results.at(i).outputFile).size() > 0);
    }
    QCOMPARE(QFileInfo(out.filePath("song.mp3")).size(), 0);
    // Two files from before plus five clips; a temporary file left behind would raise the count.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), 7);
}

void ExportRunnerTest::relativePaths_reachFFmpegAbsolute()
{
    // "data:" names an FFmpeg protocol; only an absolute path keeps it a file name.
    QTemporaryDir work;
    QVERIFY(QFile::copy(m_stereo, work.filePath("data:tone.wav")));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work.path()));
    ExportManager manager;
    // Relative and not yet existing, so the export has to resolve it and create both folder
    // levels.
    manager.setOutputDirectory("data:out/nested");
    QSignalSpy clipStarted(&manager, &ExportManager::clipExportStarted);
    const QList<ExportResult> results =
        exportAndWait(manager, storeOf({ClipRegion(0, 1000)}), "data:tone.wav", "tone");
    // The current directory belongs to the whole process. It is restored before the checks because
    // a failing check returns at once and would leave later tests in a folder that is about to be
    // deleted.
    QDir::setCurrent(previous);

    QCOMPARE(results.size(), 1);
    QVERIFY2(results.at(0).success, qPrintable(results.at(0).errorMessage));
    const QString expected = work.filePath("data:out/nested/tone_clip1.mp3");
    QCOMPARE(clipStarted.at(0).at(1).toString(), expected);
    QCOMPARE(results.at(0).outputFile, expected);
    QCOMPARE(TestSupport::probeStreamField(expected, "codec_name"), "mp3");
}

void ExportRunnerTest::failingClip_isReportedAndExportGoesOn_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("message");
    // The empty message matches any error text, since contains("") is true. The wording depends on
    // which folder the test ends up using, so only a non-empty message is required.
    QTest::newRow("unwritable folder") << "folder"
                                       << "";
    QTest::newRow("link planted at the path during the export") << "link"
                                                                << "File exists";
}

void ExportRunnerTest::failingClip_isReportedAndExportGoesOn()
{
    QFETCH(QString, failure);
    QFETCH(QString, message);
    QTemporaryDir out;
    QString directory = out.path();
    QString firstName = "first";
    // Declared after `out` and before the guard. Locals are destroyed in reverse order, so the
    // guard runs while this string still exists and before `out` removes its folder tree.
    QString locked;
    // Give the folder its write permission back, so that the temporary folder can go.
    const auto unlock = qScopeGuard([&locked] {
        if (!locked.isEmpty())
            QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    QTemporaryDir outside;
    const QString victim = outside.filePath("victim.mp3");
    if (failure == "folder") {
        directory = out.filePath("locked");
        QVERIFY(QDir().mkdir(directory));
        locked = directory;
        QVERIFY(QFile::setPermissions(directory, QFile::ReadOwner | QFile::ExeOwner));
        // Tries a real write instead of relying on the permission bits. `locked` keeps naming the
        // folder made here, so the guard does not touch the replacement directory.
        QFile probe(directory + "/probe");
        if (probe.open(QIODevice::WriteOnly)) {
            // Permissions do not bind root; a read-only file system does.
            probe.remove();
            directory = "/proc";
        }
    }
    ExportManager manager;
    manager.setOutputDirectory(directory);
    if (failure == "link") {
        // The path is chosen when the export is planned; a link planted there later must not
        // be written through.
        connect(&manager, &ExportManager::clipExportStarted, this,
                [victim](int index, const QString &file) {
                    // Runs inside the emission for the first clip and leaves the second alone. The
                    // link dangles, because victim.mp3 is not created: a write that followed it
                    // would make that file appear in the other folder, which the exists() check
                    // below would notice.
                    if (index == 0)
                        QFile::link(victim, file);
                });
    }
    QSignalSpy progress(&manager, &ExportManager::exportProgress);
    const QList<ExportResult> results = exportAndWait(
        manager, storeOf({ClipRegion(0, 500, firstName), ClipRegion(500, 1000, "second")}),
        m_stereo);

    QCOMPARE(results.size(), 2);
    QVERIFY(!results.at(0).success);
    QVERIFY(!results.at(0).errorMessage.isEmpty());
    QVERIFY2(results.at(0).errorMessage.contains(message), qPrintable(results.at(0).errorMessage));
    // In an unusable folder both clips fail and no progress is reported. With the planted link
    // only the first clip fails, and it still counts as handled: two progress signals for one
    // failure and one success.
    if (failure == "folder") {
        QVERIFY(!results.at(1).success);
        QCOMPARE(progress.count(), 0);
    } else {
        QCOMPARE(progress.count(), 2);
        QVERIFY(!QFileInfo::exists(victim));
        // The link must still be there, neither replaced nor removed. It is one of the two entries
        // counted next, the second clip being the other; QDir::System is needed there because a
        // dangling link is not listed as a plain file.
        QVERIFY(QFileInfo(results.at(0).outputFile).isSymLink());
        // Nothing else is left in the folder: the clip's own file went with its failure.
        QCOMPARE(QDir(directory).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
        QVERIFY2(results.at(1).success, qPrintable(results.at(1).errorMessage));
        QCOMPARE(TestSupport::probeStreamField(results.at(1).outputFile, "codec_name"), "mp3");
    }
}

void ExportRunnerTest::cancelExport_stopsLongExportWithoutLeftovers()
{
    const QString longSource = m_dir.filePath("long.wav");
    QVERIFY(TestSupport::makeAudio(longSource, "sine=frequency=440:sample_rate=44100", 300));
    QTemporaryDir out;
    ExportManager manager;
    manager.setOutputDirectory(out.path());
    // With one clip at a time, clip 0 has finished and clip 2 has not begun when clip 1 starts.
    // That is why exactly one clipExportFinished is expected after the cancel.
    manager.setParallelRuns(1);
    manager.setBitrate(320);
    // Each clip covers the full 300 s, which keeps the encoder busy long enough for the cancel to
    // hit a running process.
    const ClipRegionStore whole =
        storeOf({ClipRegion(0, 300000), ClipRegion(0, 300000), ClipRegion(0, 300000)});
    QSignalSpy cancelled(&manager, &ExportManager::exportCancelled);
    QSignalSpy finished(&manager, &ExportManager::exportFinished);
    QSignalSpy clipFinished(&manager, &ExportManager::clipExportFinished);
    // The queued connection calls cancelExport from the event loop, after the emission has
    // returned, and not from within the code that is just starting the clip.
    connect(
        &manager, &ExportManager::clipExportStarted, this,
        [&manager](int index) {
            if (index == 1)
                manager.cancelExport();
        },
        Qt::QueuedConnection);

    manager.startExport(whole, longSource, "long");
    QVERIFY(cancelled.wait(ExportTimeoutMs));
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(clipFinished.count(), 1);
    QVERIFY(!manager.isExporting());
    QCOMPARE(TestSupport::childProcesses(), 0);
    // Keeps the event loop running a little longer, so that a late signal from the stopped process
    // would be delivered and change the counts below.
    QTest::qWait(200);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(clipFinished.count(), 1);

    // A cancelled manager must be usable again, without a second exportCancelled from the earlier
    // run.
    const QList<ExportResult> again =
        exportAndWait(manager, storeOf({ClipRegion(0, 500)}), m_stereo, "again");
    QCOMPARE(again.size(), 1);
    QVERIFY(again.at(0).success);
    QCOMPARE(cancelled.count(), 1);

    // Destroying the manager mid-export cancels it the same way.
    auto *doomed = new ExportManager;
    doomed->setOutputDirectory(out.path());
    QSignalSpy doomedCancelled(doomed, &ExportManager::exportCancelled);
    doomed->startExport(whole, longSource, "doomed");
    QVERIFY(doomed->isExporting());
    // No event loop runs between the delete and the checks, so the destructor itself has to emit
    // the signal and end the child process before it returns. The spy keeps what it recorded after
    // its sender is gone.
    delete doomed;
    QCOMPARE(doomedCancelled.count(), 1);
    QCOMPARE(TestSupport::childProcesses(), 0);
}

QTEST_GUILESS_MAIN(ExportRunnerTest)
#include "tst_exportrunner.moc"
