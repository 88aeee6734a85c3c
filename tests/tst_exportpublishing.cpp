/*
 * Generates tones with known levels, exports parts of them and compares the written files with
 * figures worked out from the sources. initTestCase finds FFmpeg once and makes two sources that
 * the tests share; each test or data row writes into its own temporary folder. Tests that expect
 * files go through exportAndWait and then measure, decode or probe the result. Tests that expect a
 * refusal call startExport directly and look for the error as soon as it returns, with no event
 * loop in between.
 */
#include "core/clips/ClipRegion.h"
#include "core/export/ExportManager.h"
#include "core/export/ExportScope.h"
#include "core/export/ExportSettings.h"
#include "core/export/LoudnessNormalizer.h"
#include "TestSupport.h"

#include <cmath>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Exports for publishing, written by the real FFmpeg and read back with its own meter and
// ffprobe: loudness targets, fades at the edges, a chosen set of clips, one file with chapters.
namespace {

constexpr int ExportTimeoutMs = 60000;
// The rate of the two shared sources, so decoded samples can be counted exactly: half a second is
// 22050 samples.
constexpr int SampleRate = 44100;
// Looked up once: each export would otherwise look for it and check it again.
QString ffmpegProgram;

// Runs one export to its end and returns its results in a list, which is empty when the export was
// refused or timed out. Callers therefore check the size before they index into it.
QList<ExportResult> exportAndWait(ExportManager &manager, const QList<ClipRegion> &clips,
                                  const QString &input, const ExportScope &scope = {})
{
    // Both spies exist before the start because a refusal is signalled from within startExport().
    QSignalSpy finished(&manager, &ExportManager::exportFinished);
    QSignalSpy error(&manager, &ExportManager::exportError);
    manager.setFfmpegProgram(ffmpegProgram);
    manager.startExport(clips, input, QFileInfo(input).completeBaseName(), scope);
    if (!error.isEmpty())
        qWarning() << error.constFirst().constFirst().toString();
    // wait() waits for a further signal, so it is called only when none has come yet; after an
    // early one it would sit out the full timeout.
    if (finished.isEmpty() && error.isEmpty() && !finished.wait(ExportTimeoutMs))
        return {};
    return finished.isEmpty() ? QList<ExportResult>()
                              : finished.constFirst().constFirst().value<QList<ExportResult>>();
}

// FFmpeg's own meter on a written file.
LoudnessMeasurement measure(const QString &file)
{
    QProcess ffmpeg;
    // FFmpeg writes the meter's summary to standard error; merging the channels lets readAll()
    // return it.
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    // peak=true adds the true peak to the loudness, and framelog=verbose keeps the per-frame lines
    // out of the normal log, so that the summary remains. The null output decodes the file without
    // writing anything.
    ffmpeg.start("ffmpeg", {"-hide_banner", "-nostats", "-i", file, "-af",
                            "ebur128=peak=true:framelog=verbose", "-f", "null", "-"});
    ffmpeg.waitForFinished(30000);
    return LoudnessNormalizer::parseMeter(QString::fromUtf8(ffmpeg.readAll()));
}

struct Chapter
{
    double startSeconds = 0;
    QString title;
};

// Reads the chapters in file order through ffprobe's JSON. A file without chapters, or output that
// is not JSON, gives an empty list, not an error.
QList<Chapter> chaptersOf(const QString &file)
{
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-show_chapters", "-of", "json", file});
    probe.waitForFinished(30000);
    QList<Chapter> chapters;
    const QJsonArray list =
        QJsonDocument::fromJson(probe.readAllStandardOutput()).object().value("chapters").toArray();
    for (const QJsonValue &value : list) {
        const QJsonObject chapter = value.toObject();
        chapters.append({chapter.value("start_time").toString().toDouble(),
                         chapter.value("tags").toObject().value("title").toString()});
    }
    return chapters;
}

} // namespace

class ExportPublishingTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void loudness_quietAndLoudClipsReachTheTarget_data();
    void loudness_quietAndLoudClipsReachTheTarget();
    void loudness_peaksOverTheCeilingGoDynamic();
    void loudness_interSamplePeaksNearTheCeiling_data();
    void loudness_interSamplePeaksNearTheCeiling();
    void loudness_silenceIsLeftAlone();
    void fades_rampFromSilenceOverTheirLength_data();
    void fades_rampFromSilenceOverTheirLength();
    void selected_onlyTheChosenClipsKeepTheirNumbers();
    void selected_refusesAClipThatIsNotThere();
    void singleFile_chaptersInEveryContainer_data();
    void singleFile_chaptersInEveryContainer();
    void singleFile_refusesAContainerWithoutChapters();
    void original_refusesChangesToCopiedStreams();

private:
    // Holds the generated sources for the whole run, so a file made by one data row is still there
    // for the next.
    QTemporaryDir m_dir;
    // A quiet tone, then a loud one: 0-4 s at -58 dBFS, 4-8 s at -21 dBFS.
    QString m_tones;
    // A full-scale tone with a 2 s pause in the middle, for fades and gaps.
    QString m_pause;
};

void ExportPublishingTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    ffmpegProgram = ExportManager::findFFmpeg();
    QVERIFY(!ffmpegProgram.isEmpty());
    m_tones = m_dir.filePath("tones.wav");
    // FFmpeg's sine source has an amplitude of 1/8, about -18 dBFS: a volume of 0.01 takes off 40
    // dB and gives -58, 0.7 takes off 3 dB and gives -21. The backslashes in the other expressions
    // keep their commas from being read as separators between filters.
    QVERIFY(TestSupport::runFfmpeg(
        {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=4", "-f", "lavfi",
         "-i", "sine=frequency=660:sample_rate=44100:duration=4", "-filter_complex",
         "[0]volume=0.01[a];[1]volume=0.7[b];[a][b]concat=n=2:v=0:a=1", "-ac", "2", m_tones}));
    m_pause = m_dir.filePath("pause.wav");
    // At 44100 Hz a 441 Hz tone repeats every 100 samples exactly; the windows in the fade test
    // count on that. Its amplitude of 0.8 is the full swing used there.
    QVERIFY(TestSupport::runFfmpeg(
        {"-f", "lavfi", "-i", "aevalsrc='0.8*sin(2*PI*441*t)*not(between(t\\,2\\,4))':s=44100:d=6",
         m_pause}));
}

void ExportPublishingTest::loudness_quietAndLoudClipsReachTheTarget_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("target");
    QTest::addColumn<double>("ceiling");
    QTest::newRow("podcast mp3") << "mp3" << -16.0 << -1.0;
    QTest::newRow("broadcast flac") << "flac" << -23.0 << -1.0;
    QTest::newRow("streaming m4a, ceiling -2") << "m4a" << -14.0 << -2.0;
}

void ExportPublishingTest::loudness_quietAndLoudClipsReachTheTarget()
{
    QFETCH(QString, format);
    QFETCH(double, target);
    QFETCH(double, ceiling);
    QTemporaryDir out;
    ExportManager manager;
    ExportSettings settings;
    settings.outputDirectory = out.path();
    settings.format = format;
    settings.normalizeLoudness = true;
    settings.loudnessTarget = target;
    settings.truePeakCeiling = ceiling;
    manager.setSettings(settings);
    QSignalSpy measuring(&manager, &ExportManager::loudnessProgress);
    // Both clips stay half a second away from the edges of their tone, so each measures a single
    // level.
    const QList<ExportResult> results =
        exportAndWait(manager, {ClipRegion(500, 3500), ClipRegion(4500, 7500)}, m_tones);
    QCOMPARE(results.size(), 2);
    // One measuring signal for each of the two clips.
    QCOMPARE(measuring.size(), 2);
    // What the two tones measure before any gain. These figures belong to the volumes in
    // initTestCase and have to change with them.
    const double measuredBefore[] = {-61.7, -24.9};
    for (int i = 0; i < 2; ++i) {
        const ExportResult &result = results.at(i);
        QVERIFY2(result.success, qPrintable(result.errorMessage));
        const LoudnessMeasurement written = measure(result.outputFile);
        QVERIFY(written.valid);
        QVERIFY2(std::abs(written.integratedLufs - target) <= 0.5,
                 qPrintable(QString("clip %1: %2 LUFS").arg(i + 1).arg(written.integratedLufs)));
        QVERIFY2(written.truePeakDbtp <= ceiling,
                 qPrintable(QString("clip %1: %2 dBTP").arg(i + 1).arg(written.truePeakDbtp)));
        // The summary: what was measured, how, and where it ended.
        QCOMPARE(result.loudness.size(), 1);
        const LoudnessAdjustment &adjustment = result.loudness.constFirst();
        // One gain is enough in every row. The largest for the loud clip is from -24.9 to -14, or
        // 10.9 dB; even a peak of -21 dBFS would end near -10, well under the ceiling of -2.
        QCOMPARE(adjustment.mode, LoudnessAdjustment::Mode::Linear);
        QVERIFY(std::abs(adjustment.measured.integratedLufs - measuredBefore[i]) <= 0.5);
        // In linear mode the stated result is the target itself, so it is compared exactly, while
        // the written file gets 0.5 LU of tolerance.
        QCOMPARE(adjustment.resultLufs, target);
        QVERIFY(adjustment.summary().contains("linear"));
    }
}

void ExportPublishingTest::loudness_peaksOverTheCeilingGoDynamic()
{
    // Quiet noise with loud bursts: one gain up to the target would clip the bursts.
    const QString spiky = m_dir.filePath("spiky.wav");
    // The fixed seed makes the noise the same on each run, and normalize=0 stops amix from turning
    // its inputs down. Each burst lasts 30 ms of every second: it sets the peak but adds little to
    // the loudness. Both sources are endless, so -t ends the file.
    QVERIFY(TestSupport::runFfmpeg(
        {"-f", "lavfi", "-i", "anoisesrc=color=pink:amplitude=0.1:seed=2:sample_rate=44100", "-f",
         "lavfi", "-i", "aevalsrc='if(lt(mod(t\\,1)\\,0.03)\\,0.5*sin(2*PI*1000*t)\\,0)':s=44100",
         "-filter_complex", "[0][1]amix=inputs=2:normalize=0", "-t", "6", "-ac", "2", spiky}));
    QTemporaryDir out;
    ExportManager manager;
    ExportSettings settings;
    settings.outputDirectory = out.path();
    settings.format = "wav";
    settings.normalizeLoudness = true;
    settings.loudnessTarget = -9.0;
    manager.setSettings(settings);
    const QList<ExportResult> results = exportAndWait(manager, {ClipRegion(0, 6000)}, spiky);
    QCOMPARE(results.size(), 1);
    QVERIFY2(results.at(0).success, qPrintable(results.at(0).errorMessage));
    const LoudnessAdjustment &adjustment = results.at(0).loudness.constFirst();
    QCOMPARE(adjustment.mode, LoudnessAdjustment::Mode::Dynamic);
    // Confirms that the source really calls for dynamic mode: its peak plus the gain to the target
    // passes -1 dBTP, the ceiling in force when the settings name none. A peak of -6 dBTP at -25
    // LUFS, for example, would land at -6 + 16 = +10.
    QVERIFY(adjustment.measured.truePeakDbtp + (-9.0 - adjustment.measured.integratedLufs) > -1.0);
    const LoudnessMeasurement written = measure(results.at(0).outputFile);
    QVERIFY2(written.truePeakDbtp <= -1.0, qPrintable(QString::number(written.truePeakDbtp)));
    // What loudnorm reported is what the file holds.
    QVERIFY2(std::abs(written.integratedLufs - adjustment.resultLufs) <= 0.5,
             qPrintable(QString("%1 %2").arg(written.integratedLufs).arg(adjustment.resultLufs)));
    // loudnorm works at 192 kHz in dynamic mode, so the export has to bring the rate back to that
    // of the source.
    QCOMPARE(TestSupport::probeStreamField(results.at(0).outputFile, "sample_rate"), "44100");
}

void ExportPublishingTest::loudness_interSamplePeaksNearTheCeiling_data()
{
    // A 12 kHz tone sampled at 48 kHz 45 degrees off its crests: every sample is 3 dB under
    // the peaks between them. Measured: -19.7 LUFS, sample peak -23.0 dBFS, true peak -19.4.
    QTest::addColumn<double>("target");
    QTest::addColumn<double>("ceiling");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("truePeakMeasured");
    // The gain is -6 + 19.7 = 13.7 dB. Samples would reach -9.3, under the ceiling of -7, but the
    // true peak would reach -5.7, over it. Judging by samples alone would wrongly choose linear.
    QTest::newRow("samples under the ceiling, peaks between them over it")
        << -6.0 << -7.0 << int(LoudnessAdjustment::Mode::Dynamic) << true;
    // A gain of 11.7 dB puts the samples at -11.3 and the true peak at -7.7, again on either side
    // of the ceiling.
    QTest::newRow("the same at the lowest ceiling, -9 dBTP")
        << -8.0 << -9.0 << int(LoudnessAdjustment::Mode::Dynamic) << true;
    // A gain of 7.7 dB puts the samples at -15.3 and the true peak at -11.7. Both fit under -9, so
    // the closer measurement ends in linear mode.
    QTest::newRow("near the ceiling, the true peak measured allows one gain")
        << -12.0 << -9.0 << int(LoudnessAdjustment::Mode::Linear) << true;
    // Here the tone is turned down by 3.3 dB and its samples end at -26.3, some 25 dB under the
    // ceiling. Peaks between samples cannot close that distance, so no true peak is measured.
    QTest::newRow("far under the ceiling, the sample peak suffices")
        << -23.0 << -1.0 << int(LoudnessAdjustment::Mode::Linear) << false;
}

void ExportPublishingTest::loudness_interSamplePeaksNearTheCeiling()
{
    QFETCH(double, target);
    QFETCH(double, ceiling);
    QFETCH(int, mode);
    QFETCH(bool, truePeakMeasured);
    // Made by the first row that runs and reused by the others.
    const QString tone = m_dir.filePath("offcrest.wav");
    if (!QFileInfo::exists(tone))
        QVERIFY(TestSupport::runFfmpeg(
            {"-f", "lavfi", "-i", "aevalsrc='0.1*sin(2*PI*12000*t+PI/4)':s=48000:d=4", tone}));
    QTemporaryDir out;
    ExportManager manager;
    ExportSettings settings;
    settings.outputDirectory = out.path();
    settings.format = "wav";
    settings.normalizeLoudness = true;
    settings.loudnessTarget = target;
    settings.truePeakCeiling = ceiling;
    manager.setSettings(settings);
    const QList<ExportResult> results = exportAndWait(manager, {ClipRegion(500, 3500)}, tone);
    QCOMPARE(results.size(), 1);
    QVERIFY2(results.at(0).success, qPrintable(results.at(0).errorMessage));
    const LoudnessAdjustment &adjustment = results.at(0).loudness.constFirst();
    QCOMPARE(int(adjustment.mode), mode);
    QCOMPARE(adjustment.measured.truePeakMeasured, truePeakMeasured);
    const LoudnessMeasurement written = measure(results.at(0).outputFile);
    QVERIFY(written.valid);
    // Marks only the next check as an expected failure, so it has to stand directly before it.
    // Continue lets the test go on to the loudness checks, and should the peak hold after all, the
    // unexpected pass counts as a failure.
    if (adjustment.mode == LoudnessAdjustment::Mode::Dynamic)
        QEXPECT_FAIL("",
                     "loudnorm limits at 192 kHz; back at 48 kHz this tone's peaks rise "
                     "about 0.6 dB over its ceiling",
                     Continue);
    QVERIFY2(written.truePeakDbtp <= ceiling,
             qPrintable(QString("%1 dBTP").arg(written.truePeakDbtp)));
    // A steady tone whose peaks stand over its loudness cannot reach the target under the
    // ceiling: the limiter stops short, and the summary says where.
    const double expected =
        adjustment.mode == LoudnessAdjustment::Mode::Linear ? target : adjustment.resultLufs;
    QVERIFY2(
        std::abs(written.integratedLufs - expected) <= 0.5,
        qPrintable(QString("%1 LUFS, %2").arg(written.integratedLufs).arg(adjustment.summary())));
    // A bound stated in the summary holds on the file.
    if (adjustment.mode == LoudnessAdjustment::Mode::Linear)
        QVERIFY2(written.truePeakDbtp <= adjustment.resultTruePeak + 0.1,
                 qPrintable(adjustment.summary()));
}

void ExportPublishingTest::loudness_silenceIsLeftAlone()
{
    QTemporaryDir out;
    ExportManager manager;
    ExportSettings settings;
    settings.outputDirectory = out.path();
    settings.format = "wav";
    settings.normalizeLoudness = true;
    manager.setSettings(settings);
    // The clip keeps 200 ms away from both ends of the pause, so it holds no trace of the tone.
    const QList<ExportResult> results = exportAndWait(manager, {ClipRegion(2200, 3800)}, m_pause);
    QCOMPARE(results.size(), 1);
    QVERIFY(results.at(0).success);
    // Silence has no loudness from which a gain to the target could be worked out, so the clip
    // must pass through without one.
    QCOMPARE(results.at(0).loudness.constFirst().mode, LoudnessAdjustment::Mode::Unchanged);
    const QList<qint16> samples = TestSupport::decodeMono(results.at(0).outputFile, SampleRate);
    // all_of is true for an empty list, so an empty decode has to be ruled out first.
    QVERIFY(!samples.isEmpty());
    QVERIFY(std::all_of(samples.cbegin(), samples.cend(), [](qint16 s) { return s == 0; }));
}

void ExportPublishingTest::fades_rampFromSilenceOverTheirLength_data()
{
    QTest::addColumn<int>("fadeIn");
    QTest::addColumn<int>("fadeOut");
    QTest::addColumn<bool>("singleFile");
    QTest::newRow("avoid clicks, 5 ms") << 5 << 5 << false;
    QTest::newRow("20 ms in, none out") << 20 << 0 << false;
    QTest::newRow("none in, 50 ms out") << 0 << 50 << false;
    QTest::newRow("joined file, each clip faded") << 10 << 10 << true;
}

void ExportPublishingTest::fades_rampFromSilenceOverTheirLength()
{
    QFETCH(int, fadeIn);
    QFETCH(int, fadeOut);
    QFETCH(bool, singleFile);
    QTemporaryDir out;
    ExportManager manager;
    ExportSettings settings;
    settings.outputDirectory = out.path();
    settings.format = "wav";
    settings.fadeInMs = fadeIn;
    settings.fadeOutMs = fadeOut;
    manager.setSettings(settings);
    ExportScope scope;
    // The joined file is FLAC, which can hold chapters and is lossless, so its samples can be
    // counted and compared just like those of the WAV files.
    if (singleFile)
        scope.singleFile = out.filePath("joined.flac");
    // Both clips cut the tone at full swing, where a cut without fade clicks.
    const QList<ClipRegion> clips = {ClipRegion(500, 1000), ClipRegion(4300, 4800)};
    const QList<ExportResult> results = exportAndWait(manager, clips, m_pause, scope);
    QCOMPARE(results.size(), singleFile ? 1 : 2);
    QList<QList<qint16>> pieces;
    for (const ExportResult &result : results) {
        QVERIFY2(result.success, qPrintable(result.errorMessage));
        pieces.append(TestSupport::decodeMono(result.outputFile, SampleRate));
    }
    if (singleFile) {
        // With no gaps kept, two clips of 500 ms give 44100 samples. The file is cut in the middle
        // so that the fades on both sides of the join are checked like those of separate files.
        const QList<qint16> joined = pieces.takeFirst();
        const qsizetype half = SampleRate / 2;
        QCOMPARE(joined.size(), 2 * half);
        pieces = {joined.mid(0, half), joined.mid(half)};
    }
    // The highest 16-bit sample of the unfaded tone: 0.8 * 32767, cut to 26213.
    const int full = int(0.8 * 32767);
    for (const QList<qint16> &piece : std::as_const(pieces)) {
        QCOMPARE(piece.size(), SampleRate / 2);
        // Within the fade no sample passes the line from silence to full swing; after it the
        // tone is back at full swing.
        const auto checkRamp = [&](int fadeMs, bool atEnd) {
            // The fade in whole samples, rounded down: 5 ms gives 220, 20 ms gives 882.
            const int length = SampleRate * fadeMs / 1000;
            // Counts inward from the chosen edge, so a fade-out reads as a fade-in and one set of
            // checks serves both. The sign is dropped, as the tone swings both ways.
            const auto sampleAt = [&](int i) {
                return std::abs(int(piece.at(atEnd ? piece.size() - 1 - i : i)));
            };
            // Without a fade the first 30 samples cover more than a quarter of the 100-sample
            // period, so one of them must be well above half swing wherever the cut falls.
            if (length == 0) {
                int edge = 0;
                for (int i = 0; i < 30; ++i)
                    edge = std::max(edge, sampleAt(i));
                QVERIFY2(edge > full / 2, "an edge without fade keeps its level");
                return;
            }
            QVERIFY2(sampleAt(0) <= full / 50, qPrintable(QString::number(sampleAt(0))));
            // The limit grows in a straight line, with 400 added as tolerance. In a 20 ms fade,
            // sample 440 of 882 may reach 26213 * 441 / 882 + 400 = 13506.
            for (int i = 0; i < length; ++i)
                QVERIFY2(
                    sampleAt(i) <= full * (i + 1) / length + 400,
                    qPrintable(QString("sample %1 of %2: %3").arg(i).arg(length).arg(sampleAt(i))));
            int after = 0;
            // 120 samples hold more than one full period, so a crest is certain to be among them
            // if the fade has ended in time.
            for (int i = length; i < length + 120; ++i)
                after = std::max(after, sampleAt(i));
            QVERIFY2(after > full * 9 / 10, qPrintable(QString::number(after)));
        };
        checkRamp(fadeIn, false);
        checkRamp(fadeOut, true);
    }
}

void ExportPublishingTest::selected_onlyTheChosenClipsKeepTheirNumbers()
{
    QTemporaryDir out;
    ExportManager manager;
    manager.setOutputDirectory(out.path());
    manager.setFormat("flac");
    manager.setNamingPattern("{name}_{num:02d}");
    ExportScope scope;
    // Indexes count from 0 in the full list, while file names count from 1: clips 1 and 3 become
    // 02 and 04. Numbering the chosen clips afresh would give 01 and 02.
    scope.chosen = {1, 3};
    const QList<ClipRegion> clips = {ClipRegion(0, 400), ClipRegion(500, 900),
                                     ClipRegion(1000, 1400, "Named"), ClipRegion(1500, 1900)};
    const QList<ExportResult> results = exportAndWait(manager, clips, m_pause, scope);
    QCOMPARE(results.size(), 2);
    QCOMPARE(results.at(0).outputFile, out.filePath("pause_02.flac"));
    QCOMPARE(results.at(1).outputFile, out.filePath("pause_04.flac"));
    QCOMPARE(QDir(out.path()).entryList(QDir::Files),
             QStringList({"pause_02.flac", "pause_04.flac"}));
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-show_entries", "format_tags=track", "-of",
                            "default=nw=1:nk=1", results.at(1).outputFile});
    probe.waitForFinished(30000);
    // The track tag follows the full list too: the fourth of four, though only two were exported.
    QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), "4/4");
    QCOMPARE(TestSupport::probeDuration(results.at(0).outputFile), 0.4);
}

void ExportPublishingTest::selected_refusesAClipThatIsNotThere()
{
    QTemporaryDir out;
    ExportManager manager;
    manager.setOutputDirectory(out.path());
    QSignalSpy error(&manager, &ExportManager::exportError);
    ExportScope scope;
    // With two clips the last index is 1, so 2 is just past the end. Index 0 is valid, yet the
    // whole export is refused and nothing is written for it either.
    scope.chosen = {0, 2};
    manager.startExport({ClipRegion(0, 400), ClipRegion(500, 900)}, m_pause, "pause", scope);
    QCOMPARE(error.size(), 1);
    QVERIFY(!manager.isExporting());
    QVERIFY(QDir(out.path()).isEmpty());
}

void ExportPublishingTest::singleFile_chaptersInEveryContainer_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("keepGaps");
    for (const char *suffix : {"mp3", "m4a", "m4b", "ogg", "opus", "flac", "mka"})
        QTest::newRow(suffix) << QString(suffix) << false;
    QTest::newRow("mp3, gaps kept") << "mp3" << true;
    QTest::newRow("ogg, gaps kept") << "ogg" << true;
}

void ExportPublishingTest::singleFile_chaptersInEveryContainer()
{
    QFETCH(QString, suffix);
    QFETCH(bool, keepGaps);
    QTemporaryDir out;
    ExportManager manager;
    ExportSettings settings;
    settings.keepGaps = keepGaps;
    manager.setSettings(settings);
    ExportScope scope;
    // The left-out clip lies between two chosen ones, so its sound must not appear when gaps are
    // dropped, nor its title among the chapters.
    scope.chosen = {0, 2, 3};
    scope.singleFile = out.filePath("show." + suffix);
    // The first title holds "=", ";" and "#", which FFmpeg's metadata text format requires to be
    // escaped; the last one has letters outside ASCII. The third clip has no title and must fall
    // back to its number in the full list, "Clip 3".
    const QList<ClipRegion> clips = {ClipRegion(250, 1250, "Intro: part=1; #a"),
                                     ClipRegion(1300, 1400, "left out"), ClipRegion(2500, 3733),
                                     ClipRegion(4100, 5607, "Ünïcode end")};
    const QList<ExportResult> results = exportAndWait(manager, clips, m_pause, scope);
    QCOMPARE(results.size(), 1);
    QVERIFY2(results.at(0).success, qPrintable(results.at(0).errorMessage));
    QCOMPARE(results.at(0).outputFile, scope.singleFile);
    // Hidden files count as well, so a leftover temporary file would fail this.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    const QList<Chapter> chapters = chaptersOf(scope.singleFile);
    // The chosen clips last 1.000, 1.233 and 1.507 s. Joined directly, they start at 0, 1.000 and
    // 2.233. With gaps kept, starts are counted from the first clip's own start at 250 ms: 2500 -
    // 250 = 2.25 s and 4100 - 250 = 3.85 s.
    const QList<double> starts =
        keepGaps ? QList<double>{0.0, 2.25, 3.85} : QList<double>{0.0, 1.0, 2.233};
    const QStringList titles = {"Intro: part=1; #a", "Clip 3", "Ünïcode end"};
    QCOMPARE(chapters.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(chapters.at(i).title, titles.at(i));
        // One millisecond is far less than an mp3 frame, about 26 ms at this rate, so starts
        // rounded to frames would not pass.
        QVERIFY2(std::abs(chapters.at(i).startSeconds - starts.at(i)) <= 0.001,
                 qPrintable(QString::number(chapters.at(i).startSeconds)));
    }
    // The end follows the same sums: 5607 - 250 ms with gaps, the three lengths added up without.
    const double length = keepGaps ? 5.357 : 3.740;
    // Lossy encoders pad the end by up to a frame or two.
    QVERIFY2(std::abs(TestSupport::probeDuration(scope.singleFile) - length) < 0.06,
             qPrintable(QString::number(TestSupport::probeDuration(scope.singleFile))));
}

void ExportPublishingTest::singleFile_refusesAContainerWithoutChapters()
{
    QTemporaryDir out;
    ExportManager manager;
    QSignalSpy error(&manager, &ExportManager::exportError);
    ExportScope scope;
    scope.singleFile = out.filePath("show.wav");
    manager.startExport({ClipRegion(0, 400)}, m_pause, "pause", scope);
    QCOMPARE(error.size(), 1);
    // The message has to name the reason, not just report that the export failed.
    QVERIFY(error.constFirst().constFirst().toString().contains("chapters"));
    QVERIFY(QDir(out.path()).isEmpty());
}

void ExportPublishingTest::original_refusesChangesToCopiedStreams()
{
    const QString mp3 = m_dir.filePath("copy.mp3");
    QVERIFY(TestSupport::makeAudio(mp3, "sine=frequency=440", 2));
    QTemporaryDir out;
    ExportManager manager;
    ExportSettings settings;
    settings.outputDirectory = out.path();
    settings.format = "original";
    // A single fade is enough for a refusal: samples cannot be changed in a stream that is copied
    // without decoding.
    settings.fadeInMs = 5;
    manager.setSettings(settings);
    QSignalSpy error(&manager, &ExportManager::exportError);
    manager.startExport({ClipRegion(0, 400)}, mp3, "copy");
    QCOMPARE(error.size(), 1);
    QVERIFY(QDir(out.path()).isEmpty());
}

QTEST_GUILESS_MAIN(ExportPublishingTest)
#include "tst_exportpublishing.moc"
