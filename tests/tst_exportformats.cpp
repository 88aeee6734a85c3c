/*
 * Exports clips from short generated recordings with the real FFmpeg and inspects the files it
 * wrote, using ffprobe for tags and stream fields and decoded samples for the cut positions. The
 * path is the same in most tests: make() creates a source, exportAndWait() runs the export to its
 * end, and the results come back in the order of the clips. The "Original" format gets the closest
 * look, as measureCut() searches the source for the place where the exported audio really begins.
 * The last test stays with the planner and starts no FFmpeg. Sources live in a directory shared by
 * the tests, outputs in a fresh one per run.
 */
#include "core/clips/ClipRegion.h"
#include "core/export/ExportManager.h"
#include "core/export/ExportPlanner.h"
#include "core/export/ExportSettings.h"
#include "TestSupport.h"

#include <cstring>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// What the real FFmpeg writes: tags per clip, bit depth, and the lossless "Original" entry
// with its cut error measured against the source.
namespace {

constexpr int ExportTimeoutMs = 60000;
constexpr int SampleRate = 44100;
// Two 16-bit samples differ by 65535 at most, from -32768 to 32767, so a glitch limit of 65536 can
// never fail.
constexpr int Unbounded = 65536;

// Starts the export and blocks until exportFinished arrives or the time runs out. A timeout gives
// an empty list, which the callers catch by comparing the size before they index into it.
QList<ExportResult> exportAndWait(ExportManager &manager, const QList<ClipRegion> &clips,
                                  const QString &input, const QString &baseName)
{
    // The spy must exist before the export starts, or a signal sent during startExport() would be
    // missed.
    QSignalSpy finished(&manager, &ExportManager::exportFinished);
    manager.setParallelRuns(0);
    manager.startExport(clips, input, baseName);
    // The signal may already be there when startExport() returns; waiting then would look for a
    // second one and run into the timeout.
    if (finished.isEmpty() && !finished.wait(ExportTimeoutMs))
        return {};
    return finished.constFirst().constFirst().value<QList<ExportResult>>();
}

// Tags of the file and of its audio stream (where Ogg keeps them), keys in lower case.
QVariantMap tagsOf(const QString &file)
{
    QProcess probe;
    probe.start("ffprobe",
                {"-v", "error", "-show_entries", "format_tags:stream_tags", "-of", "json", file});
    probe.waitForFinished(30000);
    const QJsonObject root = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
    // Stream tags go in first and the file's own tags after them, so where both have a key the
    // file's value wins. Lower-case keys let TITLE from one container and title from another be
    // looked up alike.
    QVariantMap tags;
    for (const QJsonValue &stream : root.value("streams").toArray()) {
        const QVariantMap streamTags = stream.toObject().value("tags").toObject().toVariantMap();
        for (auto it = streamTags.cbegin(); it != streamTags.cend(); ++it)
            tags.insert(it.key().toLower(), it.value());
    }
    const QVariantMap fileTags =
        root.value("format").toObject().value("tags").toObject().toVariantMap();
    for (auto it = fileTags.cbegin(); it != fileTags.cend(); ++it)
        tags.insert(it.key().toLower(), it.value());
    return tags;
}

struct CutError
{
    // Where the clip's audio really starts in the source, relative to the asked start.
    double startErrorMs = 0;
    // Largest difference from the source in the clip's first 40 ms, at that offset.
    int startGlitch = 0;
};

// Finds the clip's audio in the source by the smallest difference over a window taken after
// any start glitch, within 60 ms either side of the asked start.
CutError measureCut(const QList<qint16> &source, const QList<qint16> &clip, qint64 startMs)
{
    // In samples at 44100 Hz: the window is about 93 ms, skip is 4410 or 100 ms, and reach is 2646
    // or 60 ms. The skip lies beyond the 40 ms in which the glitch is measured, so a damaged start
    // does not disturb the search.
    const qsizetype window = 4096;
    const qsizetype skip = SampleRate / 10;
    const qsizetype reach = SampleRate * 60 / 1000;
    // Whole-number division rounds down: 777 ms is sample 34265.7 and becomes 34265. An export
    // that rounds up is then found at lag 1.
    const qsizetype asked = startMs * SampleRate / 1000;
    qsizetype bestLag = 0;
    qint64 best = -1;
    for (qsizetype lag = -reach; lag <= reach; ++lag) {
        const qsizetype from = asked + lag + skip;
        // Lags whose window would leave the source or the clip are passed over. If the clip is
        // shorter than skip plus window, no lag is tried and the offset stays 0.
        if (from < 0 || from + window > source.size() || skip + window > clip.size())
            continue;
        qint64 sum = 0;
        // Adding stops as soon as the sum reaches the best so far, since that lag can no longer
        // win. It keeps the search over 5291 lags quick without changing its result.
        for (qsizetype i = 0; i < window && (best < 0 || sum < best); ++i)
            sum += qAbs(int(clip.at(skip + i)) - int(source.at(from + i)));
        // -1 marks that no lag has been measured yet. Of equal sums the earliest lag is kept,
        // because only a smaller one replaces it.
        if (best < 0 || sum < best) {
            best = sum;
            bestLag = lag;
        }
    }
    CutError error;
    // A negative value means that the clip begins before the asked start: lag -441 is -10 ms.
    error.startErrorMs = bestLag * 1000.0 / SampleRate;
    const qsizetype head = SampleRate * 40 / 1000;
    for (qsizetype i = 0; i < head && i < clip.size(); ++i) {
        // Comparing at the found offset keeps a shifted start out of the glitch value, which then
        // shows damaged samples alone.
        const qsizetype at = asked + bestLag + i;
        if (at >= 0 && at < source.size())
            error.startGlitch = qMax(error.startGlitch, qAbs(int(clip.at(i)) - int(source.at(at))));
    }
    return error;
}

} // namespace

class ExportFormatsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void tags_namePositionAlbumAndSourceTags_data();
    void tags_namePositionAlbumAndSourceTags();
    void bitDepth_followsTheSource_data();
    void bitDepth_followsTheSource();
    void original_copiesOrKeepsTheSourceFormat_data();
    void original_copiesOrKeepsTheSourceFormat();
    void original_refusesWhatCannotBeCopied();

private:
    QString make(const QString &name, const QStringList &arguments);

    QTemporaryDir m_dir;
    QString m_tagged;
    QString m_untitled;
};

// Makes six seconds of noise in m_dir and returns its path, or an empty string if FFmpeg fails.
// The extra arguments stand between the input and the output path, where FFmpeg applies them to
// the output; the extension of the name picks the container.
QString ExportFormatsTest::make(const QString &name, const QStringList &arguments)
{
    const QString path = m_dir.filePath(name);
    // Pink noise: no two stretches alike, so a cut's position can be found again.
    const bool made = TestSupport::runFfmpeg(
        QStringList{"-f", "lavfi", "-i",
                    "anoisesrc=color=pink:amplitude=0.4:seed=3:sample_rate=44100", "-t", "6"} +
        arguments + QStringList{path});
    return made ? path : QString();
}

void ExportFormatsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_tagged =
        make("tagged.mp3", {"-metadata", "title=Source Title", "-metadata", "artist=The Artist",
                            "-metadata", "date=2024", "-metadata", "genre=Speech", "-metadata",
                            "album=Old Album", "-metadata", "comment=not copied"});
    m_untitled = make("untitled.wav", {"-metadata", "artist=Someone"});
    QVERIFY(!m_tagged.isEmpty() && !m_untitled.isEmpty());
}

void ExportFormatsTest::tags_namePositionAlbumAndSourceTags_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("titled");
    for (const char *format : {"mp3", "flac", "ogg", "m4a", "wav"})
        QTest::newRow(format) << QString(format) << true;
    // Without a source title the album has to come from somewhere else; this row covers that case.
    QTest::newRow("flac from a source without title") << "flac" << false;
}

void ExportFormatsTest::tags_namePositionAlbumAndSourceTags()
{
    QFETCH(QString, format);
    QFETCH(bool, titled);
    QTemporaryDir out;
    ExportManager manager;
    manager.setOutputDirectory(out.path());
    manager.setFormat(format);
    manager.setNamingPattern("{name} - {clip}");
    const QString baseName = titled ? "tagged" : "untitled";
    const QList<ExportResult> results =
        exportAndWait(manager, {ClipRegion(500, 1500, "Intro"), ClipRegion(2000, 3000)},
                      titled ? m_tagged : m_untitled, baseName);
    QCOMPARE(results.size(), 2);
    // The second clip has no name of its own, so {clip} gives "Clip 2", and the title tag must
    // agree with the file name.
    const QStringList titles = {"Intro", "Clip 2"};
    for (int i = 0; i < 2; ++i) {
        QVERIFY2(results.at(i).success, qPrintable(results.at(i).errorMessage));
        QCOMPARE(results.at(i).outputFile,
                 out.filePath(baseName + " - " + titles.at(i) + "." + format));
        const QVariantMap tags = tagsOf(results.at(i).outputFile);
        QCOMPARE(tags.value("title").toString(), titles.at(i));
        QCOMPARE(tags.value("track").toString(), QString("%1/2").arg(i + 1));
        if (titled) {
            // The source's title becomes the album and the clip's name takes the title, so the
            // source's own album, "Old Album", must not come through. The comment tag is set in
            // the source to show that not all tags are carried over.
            QCOMPARE(tags.value("album").toString(), "Source Title");
            QCOMPARE(tags.value("artist").toString(), "The Artist");
            QCOMPARE(tags.value("date").toString(), "2024");
            QCOMPARE(tags.value("genre").toString(), "Speech");
            QVERIFY(!tags.contains("comment"));
        } else {
            // The fallback is the base name handed to startExport(), not a tag.
            QCOMPARE(tags.value("album").toString(), "untitled");
            QCOMPARE(tags.value("artist").toString(), "Someone");
        }
    }
}

void ExportFormatsTest::bitDepth_followsTheSource_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("sourceArguments");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    QTest::newRow("lossy to flac: 16 bits") << "lossy.mp3" << QStringList() << "flac"
                                            << "sample_fmt"
                                            << "s16";
    QTest::newRow("lossy to wav: 16 bits") << "lossy.mp3" << QStringList() << "wav"
                                           << "codec_name"
                                           << "pcm_s16le";
    // FFmpeg holds 24-bit FLAC samples in a 32-bit format, so sample_fmt would not show the depth;
    // bits_per_raw_sample does.
    QTest::newRow("24-bit wav to flac keeps 24")
        << "deep.wav" << QStringList{"-codec:a", "pcm_s24le"} << "flac"
        << "bits_per_raw_sample"
        << "24";
    QTest::newRow("24-bit wav to wav keeps 24")
        << "deep.wav" << QStringList{"-codec:a", "pcm_s24le"} << "wav"
        << "codec_name"
        << "pcm_s24le";
    QTest::newRow("16-bit flac to flac keeps 16")
        << "plain.flac" << QStringList{"-sample_fmt", "s16"} << "flac"
        << "sample_fmt"
        << "s16";
}

void ExportFormatsTest::bitDepth_followsTheSource()
{
    QFETCH(QString, source);
    QFETCH(QStringList, sourceArguments);
    QFETCH(QString, format);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    const QString input = make(source, sourceArguments);
    QVERIFY(!input.isEmpty());
    QTemporaryDir out;
    ExportManager manager;
    manager.setOutputDirectory(out.path());
    manager.setFormat(format);
    const QList<ExportResult> results = exportAndWait(manager, {ClipRegion(0, 1000)}, input, "x");
    QCOMPARE(results.size(), 1);
    QVERIFY2(results.at(0).success, qPrintable(results.at(0).errorMessage));
    QCOMPARE(TestSupport::probeStreamField(results.at(0).outputFile, field), expected);
}

void ExportFormatsTest::original_copiesOrKeepsTheSourceFormat_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("codec");
    // Largest start error and start glitch accepted; lossless sources are cut exactly. Copied
    // streams start on a frame boundary, and their first frame decodes without the frames
    // before it: its glitch is measured and printed, not bounded.
    QTest::addColumn<double>("maxErrorMs");
    QTest::addColumn<int>("maxGlitch");
    // Within one sample: the asked start falls between two samples.
    const double oneSample = 1000.0 / SampleRate;
    QTest::newRow("wav") << "original.wav"
                         << "pcm_s16le" << oneSample << 0;
    QTest::newRow("flac") << "original.flac"
                          << "flac" << oneSample << 0;
    // An MP3 frame of 1152 samples lasts about 26 ms at this rate; 15 ms allows a little over half
    // a frame.
    QTest::newRow("mp3") << "original.mp3"
                         << "mp3" << 15.0 << int(Unbounded);
    // Its edit list skips the samples before the start.
    QTest::newRow("m4a") << "original.m4a"
                         << "aac" << oneSample << int(Unbounded);
}

void ExportFormatsTest::original_copiesOrKeepsTheSourceFormat()
{
    QFETCH(QString, source);
    QFETCH(QString, codec);
    QFETCH(double, maxErrorMs);
    QFETCH(int, maxGlitch);
    // With a mono source the decoded reference and the decoded clip hold the same single channel,
    // with no downmix between them.
    const QString input = make(source, {"-ac", "1"});
    QVERIFY(!input.isEmpty());
    QTemporaryDir out;
    ExportManager manager;
    manager.setOutputDirectory(out.path());
    manager.setFormat(ExportPlanner::OriginalFormat);
    // The first start is the very beginning of the source, and the last clip ends at 5501 ms,
    // inside its six seconds. Clips of 1500 ms are far longer than the 193 ms or so that the
    // measurement needs.
    const QList<qint64> starts = {0, 777, 2345, 4001};
    QList<ClipRegion> clips;
    for (qint64 start : starts)
        clips.append(ClipRegion(start, start + 1500));
    const QList<ExportResult> results = exportAndWait(manager, clips, input, "original");
    QCOMPARE(results.size(), starts.size());

    // What the export holds against: the source as a decoder gives it from its start.
    const QList<qint16> reference = TestSupport::decodeMono(input, SampleRate);
    QVERIFY(!reference.isEmpty());
    QStringList report;
    for (int i = 0; i < starts.size(); ++i) {
        const ExportResult &result = results.at(i);
        QVERIFY2(result.success, qPrintable(result.errorMessage));
        QCOMPARE(QFileInfo(result.outputFile).suffix(), QFileInfo(input).suffix());
        QCOMPARE(TestSupport::probeStreamField(result.outputFile, "codec_name"), codec);
        const CutError error = measureCut(
            reference, TestSupport::decodeMono(result.outputFile, SampleRate), starts.at(i));
        // The line is added before the limits are checked, so that a failure prints the measured
        // figures of the clip at fault.
        report << QString("%1 ms: start %2 ms, glitch %3")
                      .arg(starts.at(i))
                      .arg(error.startErrorMs, 0, 'f', 1)
                      .arg(error.startGlitch);
        QVERIFY2(qAbs(error.startErrorMs) <= maxErrorMs, qPrintable(report.constLast()));
        QVERIFY2(error.startGlitch <= maxGlitch, qPrintable(report.constLast()));
    }
    qInfo().noquote() << source << "cut errors:" << report.join("; ");
}

void ExportFormatsTest::original_refusesWhatCannotBeCopied()
{
    QTemporaryDir out;
    ExportSettings settings;
    settings.outputDirectory = out.path();
    settings.format = ExportPlanner::OriginalFormat;
    ExportPlanner::Source source;
    // No such file is created, so the refusal has to come from the name alone, before anything is
    // read or run.
    source.inputFile = m_dir.filePath("talk.opus");
    source.baseName = "talk";
    const ExportPlan plan = ExportPlanner::plan({ClipRegion(0, 1000)}, source, settings);
    // A refused plan carries a reason and no jobs, so there is nothing to start by mistake.
    QVERIFY(plan.jobs.isEmpty());
    QCOMPARE(plan.refusal, "Files of this type cannot be copied without re-encoding; choose "
                           "another format.");
}

QTEST_GUILESS_MAIN(ExportFormatsTest)
#include "tst_exportformats.moc"
