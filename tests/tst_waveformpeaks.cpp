/*
 * Checks the waveform's path from encoded file to drawn columns against references computed
 * separately. A typical test has ffmpeg write a fixture into a shared temporary directory, decodes
 * it whole for the reference, then runs the same file through the segment source, the engine or
 * the player's decoder and compares values or burst times; the view tests go on to measure
 * rendered columns. Accumulator tests skip the files and use generated samples. Some engine tests
 * change PATH and HOME for the whole process, so fixtures must exist before that, and the values
 * saved at the start must be put back afterwards.
 */
#include "gui/playback/AudioEngine.h"
#include "core/audio/AudioFileDecoder.h"
#include "core/audio/FfmpegPeakSource.h"
#include "core/audio/PeakAccumulator.h"
#include "core/audio/PeakPyramid.h"
#include "core/audio/PeakReducer.h"
#include "TestSupport.h"
#include "WaveformFixture.h"
#include "gui/waveform/WaveformWidget.h"

#include <algorithm>
#include <cmath>

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The waveform's samples from FFmpeg in parallel segments, their streaming reduction, the detail
// levels and what the view draws from them.
class WaveformPeaksTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots, so the saved environment is the one the
    // process started with.
    void initTestCase();
    // Qt Test calls a slot ending in _data to fill the rows, then runs the slot of the same name
    // once for each row.
    void accumulator_matchesReduction_data();
    void accumulator_matchesReduction();
    void accumulator_joinedSegments_matchOneRun();
    void accumulator_framesCountWithTheirLoudestChannel_data();
    void accumulator_framesCountWithTheirLoudestChannel();
    void ffmpegSource_matchesReductionOfSameSamples_data();
    void ffmpegSource_matchesReductionOfSameSamples();
    void ffmpegSource_burstOnSegmentEdge_appearsOnceAtItsTime();
    void ffmpegSource_fileWithoutAudio_fails();
    void ffmpegSource_killedSegment_isRetriedOnce_data();
    void ffmpegSource_killedSegment_isRetriedOnce();
    void engine_openingAnotherFile_reapsRunningSegments();
    void engine_decodesWithLibraries_withoutWorkingFfmpeg_data();
    void engine_decodesWithLibraries_withoutWorkingFfmpeg();
    void engine_hugeClaimedLength_loadsWithoutReservingIt_data();
    void engine_hugeClaimedLength_loadsWithoutReservingIt();
    void engine_headerOnlyWav_endsInLoadError_data();
    void engine_headerOnlyWav_endsInLoadError();
    void view_burstLeftEdge_atFinestZoom_data();
    void view_burstLeftEdge_atFinestZoom();
    void player_seekBeforeBurst_findsItWhereFfmpegHasIt_data();
    void player_seekBeforeBurst_findsItWhereFfmpegHasIt();
    void view_zoomLimit_followsDuration();
    void view_ruler_costsTheSame_forAnyDuration();
    void view_pendingWaveform_drawsNeutralBand();

private:
    // Makes the audio file once and returns its path, or an empty string if that failed, so
    // callers check for an empty path first.
    QString fixture(const QString &name, const QString &source, double seconds,
                    const QStringList &arguments = {});
    // At the file's own rate, each frame's loudest channel, as the waveform counts it.
    static QList<float> decodeWhole(const QString &path);
    // Gives two tests the same stereo file with a 1 kHz burst from 10.0 to 10.2 s, differing only
    // in container and codec.
    QString burstFixture(const QString &suffix, const QStringList &arguments);
    void useStandInFfmpeg(const QString &script);
    // Changes the environment of the whole process, including what later lookups in the test
    // itself find, so it belongs after the last use of ffmpeg or a probe.
    void hideFfmpeg();
    void restoreEnvironment();

    // Holds the fixtures for the whole run, which lets tests share them; QTemporaryDir deletes
    // them when the test object goes.
    QTemporaryDir dir;
    QByteArray savedPath;
    QByteArray savedHome;
};

namespace {

using WaveformFixture::columnHeights;
using WaveformFixture::kViewHeight;
using WaveformFixture::kViewWidth;
using WaveformFixture::LoadedPeaks;
using WaveformFixture::loadThroughEngine;
using WaveformFixture::showInView;

// The fixed seed makes the samples the same on each run, so a failure can be repeated. Indexes 0
// to 19999 are quiet, 20000 to 59999 loud, then the pattern starts again. For stereo the index
// counts single values, so a stretch lasts half as many frames.
QList<float> syntheticSamples(qsizetype count, quint32 seed)
{
    QRandomGenerator generator(seed);
    QList<float> samples(count);
    for (qsizetype i = 0; i < count; ++i) {
        // Loud and quiet stretches, so the slices differ.
        const float envelope = (i / 20000) % 3 == 0 ? 0.05f : 0.6f;
        samples[i] = envelope * float(generator.generateDouble() * 2.0 - 1.0);
    }
    return samples;
}

// The accumulator is given signed samples, while the reducer is handed absolute values; this
// brings the reference into that form.
QList<float> magnitudes(const QList<float> &samples)
{
    QList<float> result(samples.size());
    std::transform(samples.cbegin(), samples.cend(), result.begin(),
                   [](float x) { return std::fabs(x); });
    return result;
}

// Looks only at the length both lists share, so a missing tail would go unnoticed: compare the
// sizes first where they have to match.
float largestDifference(const QList<float> &a, const QList<float> &b)
{
    float largest = 0.0f;
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        largest = std::max(largest, std::fabs(a.at(i) - b.at(i)));
    return largest;
}

// True as soon as either signal has arrived, so it says that the source ended and not that it
// succeeded. Callers check the failure spy afterwards. After 60 s without a signal it gives false.
bool waitForSource(FfmpegPeakSource &source, QSignalSpy &finished, QSignalSpy &failed)
{
    Q_UNUSED(source);
    return TestSupport::waitUntil([&] { return !finished.isEmpty() || !failed.isEmpty(); }, 60000);
}

} // namespace

void WaveformPeaksTest::initTestCase()
{
    QVERIFY(dir.isValid());
    savedPath = qgetenv("PATH");
    savedHome = qgetenv("HOME");
}

QString WaveformPeaksTest::fixture(const QString &name, const QString &source, double seconds,
                                   const QStringList &arguments)
{
    // The name alone decides whether a file is reused; source, length and arguments are not
    // compared. Two different sounds therefore need two different names, or the second caller gets
    // the first one's file.
    const QString path = dir.filePath(name);
    if (QFile::exists(path))
        return path;
    return TestSupport::makeAudio(path, source, seconds, arguments) ? path : QString();
}

// Decodes in one plain run, with no seek and no segments, which makes it the reference for the
// segmented decode. Samples come as interleaved 32-bit floats, and each frame is folded into its
// largest magnitude, so the result is never negative and its index is the frame number.
QList<float> WaveformPeaksTest::decodeWhole(const QString &path)
{
    // An unreadable channel count becomes 0. The divisor below is then 1 instead of 0, and the
    // inner loop does nothing, leaving a list of zeros.
    const int channels = TestSupport::probeStreamField(path, "channels").toInt();
    QProcess ffmpeg;
    ffmpeg.start(QStandardPaths::findExecutable("ffmpeg"),
                 {"-v", "error", "-i", path, "-f", "f32le", "-"});
    // QProcess keeps collecting the output while it waits, so the whole decode can be read in one
    // go afterwards.
    ffmpeg.waitForFinished(60000);
    const QByteArray bytes = ffmpeg.readAllStandardOutput();
    const auto *values = reinterpret_cast<const float *>(bytes.constData());
    // Bytes to values to frames: 176400 bytes of stereo are 44100 floats and 22050 frames. The new
    // list starts at 0, the lower bound that the maximum below relies on.
    QList<float> loudest(bytes.size() / qsizetype(sizeof(float)) / std::max(channels, 1));
    for (qsizetype i = 0; i < loudest.size(); ++i) {
        for (int c = 0; c < channels; ++c)
            loudest[i] = std::max(loudest[i], std::fabs(values[i * channels + c]));
    }
    return loudest;
}

// A stand-in found before the real program: the engine looks in ~/ffmpeg/bin first.
void WaveformPeaksTest::useStandInFfmpeg(const QString &script)
{
    const QString home =
        dir.filePath("home-" + QString::number(QRandomGenerator::global()->generate()));
    QVERIFY(QDir().mkpath(home + "/ffmpeg/bin"));
    QFile file(home + "/ffmpeg/bin/ffmpeg");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(script.toUtf8());
    file.close();
    // Without the execute permission the script could not be started as a program.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", home.toUtf8());
}

void WaveformPeaksTest::hideFfmpeg()
{
    // Both variables have to change: with PATH alone, a copy in ~/ffmpeg/bin would still be found.
    qputenv("PATH", dir.filePath("no-programs-here").toUtf8());
    qputenv("HOME", dir.filePath("no-home").toUtf8());
}

void WaveformPeaksTest::restoreEnvironment()
{
    qputenv("PATH", savedPath);
    qputenv("HOME", savedHome);
}

void WaveformPeaksTest::accumulator_matchesReduction_data()
{
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<float>("tolerance");

    QTest::newRow("fewer than 4000 samples") << qsizetype(1234) << 0.0f;
    QTest::newRow("a minute: reduced exactly") << qsizetype(480000) << 0.0f;
    // The extra 17 samples leave the last millisecond incomplete: 4800017 is one more than a
    // multiple of 8.
    QTest::newRow("ten minutes: from blocks") << qsizetype(4800000 + 17) << 0.02f;
}

void WaveformPeaksTest::accumulator_matchesReduction()
{
    QFETCH(qsizetype, count);
    QFETCH(float, tolerance);

    const QList<float> samples = syntheticSamples(count, 7);
    PeakAccumulator accumulator(8000, 1);
    // In uneven pieces, as decoder buffers come.
    for (qsizetype at = 0; at < count;) {
        // The sizes run 1000, 1223, 1669 and so on, so the pieces do not line up with milliseconds
        // or slices. The minimum cuts the last piece to what is left.
        const qsizetype piece = std::min<qsizetype>(count - at, 1000 + at % 777);
        accumulator.addFrames(samples.constData() + at, piece);
        at += piece;
    }
    const QList<float> expected = PeakReducer::reduce(magnitudes(samples));
    const QList<float> actual = accumulator.overview();
    QCOMPARE(actual.size(), expected.size());
    if (tolerance == 0.0f)
        QCOMPARE(actual, expected);
    else
        QVERIFY2(largestDifference(actual, expected) <= tolerance,
                 qPrintable(QString::number(largestDifference(actual, expected))));
    // Past the exact limit the raw samples must have been given up, capacity included; otherwise
    // memory would grow with the length of the file.
    QVERIFY(count <= PeakAccumulator::ExactLimit || accumulator.rawCapacity() == 0);

    const WaveformPeaks peaks = accumulator.takePeaks();
    QCOMPARE(peaks.overview, actual);
    QCOMPARE(peaks.levels.finestMsPerValue(), 1.0);
    // At 8000 Hz a millisecond is 8 samples, and a started one counts: 1234 samples give (1234 +
    // 7) / 8 = 155 values.
    QCOMPARE(peaks.levels.valueCount(0), (count + 7) / 8);
    // The coarsest level must stay short however long the audio is, here at most 2000 values.
    QVERIFY(peaks.levels.valueCount(peaks.levels.levelCount() - 1) <= 2000);
}

void WaveformPeaksTest::accumulator_joinedSegments_matchOneRun()
{
    // Stereo at 44.1 kHz: a millisecond is 44 or 45 frames, and the lanes join as well.
    constexpr int rate = 44100;
    const qsizetype segment = 20 * rate;
    // The 555 extra frames make a fourth, very short part, so the joining also meets a segment
    // that ends inside a millisecond.
    const qsizetype frames = 3 * segment + 555;
    const QList<float> samples = syntheticSamples(2 * frames, 11);
    PeakAccumulator whole(rate, 2);
    whole.keepNoSamples();
    whole.addFrames(samples.constData(), frames);
    PeakAccumulator joined(rate, 2);
    for (qsizetype start = 0; start < frames; start += segment) {
        PeakAccumulator part(rate, 2);
        part.keepNoSamples();
        // Samples are interleaved, so frame `start` lies at value 2 * start, while the length is
        // passed in frames. The last part gets 555 frames instead of a full segment.
        part.addFrames(samples.constData() + 2 * start, std::min(segment, frames - start));
        // Parts are joined in time order, each one going right behind what is already there. A
        // full part is 882000 frames, exactly 20000 ms, so each join falls on a millisecond
        // boundary.
        joined.joinFollowing(part);
    }
    QCOMPARE(joined.frameCount(), whole.frameCount());
    QCOMPARE(joined.overview(), whole.overview());
    const WaveformPeaks one = whole.takePeaks();
    const WaveformPeaks parts = joined.takePeaks();
    QCOMPARE(parts.levels.finestValues(), one.levels.finestValues());
    // Rounded up to started milliseconds: 2646555 frames at 44.1 kHz last 60012.6 ms, which makes
    // 60013 values.
    QCOMPARE(one.levels.valueCount(0), (frames * 1000 + rate - 1) / rate);
    QCOMPARE(one.channelLevels.size(), 2);
    QCOMPARE(parts.channelLevels.size(), 2);
    for (int c = 0; c < 2; ++c)
        QCOMPARE(parts.channelLevels.at(c).finestValues(), one.channelLevels.at(c).finestValues());
}

void WaveformPeaksTest::accumulator_framesCountWithTheirLoudestChannel_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    // Per channel: the tone's sign, or 0 for silence.
    QTest::addColumn<QList<int>>("signs");
    // The number of separate channel levels expected: two for stereo, none for mono and none for
    // 5.1.
    QTest::addColumn<int>("lanes");
    QTest::newRow("44.1 kHz stereo, left only") << 44100 << 2 << QList<int>{1, 0} << 2;
    QTest::newRow("44.1 kHz stereo, right only") << 44100 << 2 << QList<int>{0, 1} << 2;
    QTest::newRow("48 kHz stereo, right inverted") << 48000 << 2 << QList<int>{1, -1} << 2;
    QTest::newRow("48 kHz mono") << 48000 << 1 << QList<int>{1} << 0;
    QTest::newRow("8 kHz mono") << 8000 << 1 << QList<int>{1} << 0;
    QTest::newRow("5.1, centre only") << 48000 << 6 << QList<int>{0, 0, 1, 0, 0, 0} << 0;
}

// A second of a 200 Hz tone in decoder-sized pieces: neither halved by a silent channel nor
// cancelled by an inverted one.
void WaveformPeaksTest::accumulator_framesCountWithTheirLoudestChannel()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(QList<int>, signs);
    QFETCH(int, lanes);

    QList<float> frames(qsizetype(rate) * channels);
    for (int j = 0; j < rate; ++j) {
        for (int c = 0; c < channels; ++c)
            frames[qsizetype(j) * channels + c] =
                float(signs.at(c)) * 0.5f * float(std::sin(2 * M_PI * 200 * j / rate));
    }
    PeakAccumulator accumulator(rate, channels);
    // The step does not divide the rates: 8000 frames come as seven pieces of 1111 and one of 223.
    for (int at = 0; at < rate; at += 1111)
        accumulator.addFrames(frames.constData() + qsizetype(at) * channels,
                              std::min(1111, rate - at));
    QCOMPARE(accumulator.frameCount(), qsizetype(rate));
    const WaveformPeaks peaks = accumulator.takePeaks();
    QCOMPARE(peaks.durationMs(), qint64(1000));
    QCOMPARE(peaks.levels.valueCount(0), qsizetype(1000));
    // A millisecond at the crest of a 200 Hz tone is nearly as loud on average as at its top.
    const QList<float> fine = peaks.levels.finestValues();
    // The stored values carry a gain. Dividing it out brings them back to sample amplitude, where
    // the tone's 0.5 can be checked.
    const float loudest = *std::max_element(fine.cbegin(), fine.cend()) / peaks.levels.gain();
    QVERIFY2(std::fabs(loudest - 0.5f) < 0.03f, qPrintable(QString::number(loudest)));
    QCOMPARE(peaks.channelLevels.size(), lanes);
    for (int c = 0; c < lanes; ++c) {
        const QList<float> lane = peaks.channelLevels.at(c).finestValues();
        const float top = *std::max_element(lane.cbegin(), lane.cend()) / peaks.levels.gain();
        // The sign drops out, so an inverted channel is expected at 0.5 like an upright one, and a
        // silent channel at 0.
        QVERIFY2(std::fabs(top - 0.5f * float(std::abs(signs.at(c)))) < 0.05f,
                 qPrintable(QString::number(top)));
    }
}

void WaveformPeaksTest::ffmpegSource_matchesReductionOfSameSamples_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<float>("tolerance");

    // One segment, kept whole: the very same values.
    QTest::newRow("wav shorter than one segment") << "Short.wav" << 7.0 << 0.0f;
    QTest::newRow("mp3 in three segments") << "Long.mp3" << 65.0 << 0.02f;
    QTest::newRow("m4a in three segments") << "Long.m4a" << 65.0 << 0.02f;
}

void WaveformPeaksTest::ffmpegSource_matchesReductionOfSameSamples()
{
    QFETCH(QString, name);
    QFETCH(double, seconds);
    QFETCH(float, tolerance);

    // The volume is evaluated anew for each audio frame and follows the time, so the slices differ
    // and a segment put in the wrong place would show.
    const QString path = fixture(name,
                                 "anoisesrc=color=pink:sample_rate=44100:amplitude=0.5,volume='0.2+"
                                 "0.8*abs(sin(t))':eval=frame",
                                 seconds);
    QVERIFY(!path.isEmpty());
    FfmpegPeakSource source;
    source.setParallelism(3); // the same joins on a machine of any size
    QSignalSpy finished(&source, &FfmpegPeakSource::finished);
    QSignalSpy failed(&source, &FfmpegPeakSource::failed);
    source.start(QStandardPaths::findExecutable("ffmpeg"), path, qint64(seconds * 1000));
    // Guards the rows' own claims: 7 s must stay in one segment and 65 s must be split, or the
    // joins would not be tested at all.
    QCOMPARE(FfmpegPeakSource::segmentCountFor(qint64(seconds * 1000), 3) > 1, seconds > 40);
    QVERIFY(waitForSource(source, finished, failed));
    QCOMPARE(failed.size(), 0);

    const QList<float> samples = decodeWhole(path);
    // An equal frame count shows that the segments neither overlap nor leave a gap in total.
    QCOMPARE(source.result().frameCount, samples.size());
    QCOMPARE(source.result().sampleRate, 44100);
    // The decoded samples are magnitudes already, so they go to the reducer as they are.
    const QList<float> expected = PeakReducer::reduce(samples);
    const QList<float> actual = source.result().overview;
    QCOMPARE(actual.size(), expected.size());
    if (tolerance == 0.0f)
        QCOMPARE(actual, expected);
    // After a seek FFmpeg's AAC decoder ends the stream's last frame a little differently; full
    // band, that shows in the slices of its last 2048 samples.
    const float difference = largestDifference(actual.mid(0, actual.size() - 4), expected);
    // 65 s are 2866500 samples, so one of 4000 slices spans about 717 and the four left out span
    // about 2870, enough to cover those 2048. The expected list can stay whole, because the
    // comparison stops at the shorter one.
    QVERIFY2(difference <= tolerance, qPrintable(QString::number(difference)));
}

// Segments of 20 s: a burst exactly at 20 s and one at 40 s start the second and third.
void WaveformPeaksTest::ffmpegSource_burstOnSegmentEdge_appearsOnceAtItsTime()
{
    const QString path = fixture(
        "Edges.flac",
        "aevalsrc='if(between(t,20,20.05)+between(t,40,40.05),0.9*sin(2*PI*440*t),0)':s=44100",
        60.0);
    QVERIFY(!path.isEmpty());
    // Fixes the assumption behind the burst times: with another segment count the edges would no
    // longer lie at 20 s and 40 s.
    QCOMPARE(FfmpegPeakSource::segmentCountFor(60000, 3), 3);
    FfmpegPeakSource source;
    source.setParallelism(3);
    QSignalSpy finished(&source, &FfmpegPeakSource::finished);
    QSignalSpy failed(&source, &FfmpegPeakSource::failed);
    source.start(QStandardPaths::findExecutable("ffmpeg"), path, 60000);
    QVERIFY(waitForSource(source, finished, failed));
    QCOMPARE(failed.size(), 0);
    QCOMPARE(source.result().frameCount, qsizetype(60 * 44100));

    // The finest level has one value per millisecond here, so an index is a time in ms.
    const QList<float> fine = source.result().levels.finestValues();
    QList<qsizetype> onsets;
    qsizetype loud = 0;
    for (qsizetype ms = 0; ms < fine.size(); ++ms) {
        if (fine.at(ms) < 0.3f)
            continue;
        ++loud;
        // An onset is a loud value after a quiet one. With 19999 quiet and 20000 loud, 20000 is
        // noted; 20001 only adds to the loud count. A burst repeated at a join would add an onset
        // or lengthen the loud stretch.
        if (ms == 0 || fine.at(ms - 1) < 0.3f)
            onsets << ms;
    }
    QCOMPARE(onsets, (QList<qsizetype>{20000, 40000}));
    // Each 50 ms burst once, neither doubled nor cut at the join.
    QVERIFY2(std::abs(loud - 100) <= 2, qPrintable(QString::number(loud)));
}

void WaveformPeaksTest::ffmpegSource_fileWithoutAudio_fails()
{
    const QString path = dir.filePath("Picture.mkv");
    // A video stream alone: the file opens normally but holds nothing for the waveform.
    QVERIFY(TestSupport::runFfmpeg(
        {"-f", "lavfi", "-i", "color=c=red:s=16x16:d=1", "-c:v", "ffv1", path}));
    FfmpegPeakSource source;
    QSignalSpy finished(&source, &FfmpegPeakSource::finished);
    QSignalSpy failed(&source, &FfmpegPeakSource::failed);
    source.start(QStandardPaths::findExecutable("ffmpeg"), path, 1000);
    QVERIFY(waitForSource(source, finished, failed));
    // Exactly one of the two signals may come, and the source must be idle after it.
    QCOMPARE(finished.size(), 0);
    QCOMPARE(failed.size(), 1);
    QVERIFY(!source.isRunning());
}

void WaveformPeaksTest::ffmpegSource_killedSegment_isRetriedOnce_data()
{
    QTest::addColumn<bool>("killedEveryTime");
    QTest::newRow("killed once: retried, no hole") << false;
    QTest::newRow("killed twice: gives up") << true;
}

// The segment that starts at 20 s dies by a signal, like a process killed from outside.
void WaveformPeaksTest::ffmpegSource_killedSegment_isRetriedOnce()
{
    QFETCH(bool, killedEveryTime);

    const QString path = fixture("Steady.wav", "sine=frequency=300:sample_rate=8000", 60.0);
    QVERIFY(!path.isEmpty());
    // The marker file is the script's memory between two runs: once it exists, the segment is let
    // through. In the row that is killed each time nothing creates it.
    const QString marker = dir.filePath(killedEveryTime ? "never" : "killed-once");
    // A marker left behind would let the first attempt pass, and no retry would be needed.
    QFile::remove(marker);
    const QString script = dir.filePath("killing-ffmpeg");
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The script recognises the segment by its "-ss 19" argument, one second ahead of the
    // segment's start at 20 s, so this pattern must follow if the source builds its command
    // differently. The spaces around the argument list keep it from matching part of a longer
    // number. Other calls, and the retry once the marker is there, are replaced by the real ffmpeg
    // through exec with their arguments unchanged.
    file.write(
        QStringLiteral("#!/bin/sh\ncase \" $* \" in *\" -ss 19 \"*)\n"
                       "  if [ ! -e '%1' ]; then %2 kill -9 $$; fi;;\nesac\nexec '%3' \"$@\"\n")
            .arg(marker, killedEveryTime ? QString() : QStringLiteral("touch '%1';").arg(marker),
                 QStandardPaths::findExecutable("ffmpeg"))
            .toUtf8());
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    FfmpegPeakSource source;
    source.setParallelism(3); // segments of 20 s, whatever the machine
    QSignalSpy finished(&source, &FfmpegPeakSource::finished);
    QSignalSpy failed(&source, &FfmpegPeakSource::failed);
    source.start(script, path, 60000);
    QVERIFY(waitForSource(source, finished, failed));
    QCOMPARE(failed.size(), killedEveryTime ? 1 : 0);
    QVERIFY(!source.isRunning());
    // After giving up there is no result to look at.
    if (killedEveryTime)
        return;
    // Shows that the kill really happened; without it, a pattern that matched nothing would pass
    // as a successful retry.
    QVERIFY(QFile::exists(marker));
    QCOMPARE(source.result().frameCount, qsizetype(60 * 8000));
    const QList<float> fine = source.result().levels.finestValues();
    // The tone is steady, so a lost segment would show as values near zero. The first and last
    // values are left out because they lie at the ends of the file.
    QVERIFY(*std::min_element(fine.cbegin() + 1, fine.cend() - 1) > 0.5f);
}

void WaveformPeaksTest::engine_openingAnotherFile_reapsRunningSegments()
{
    const QString path = fixture("Slow.mp3", "sine=frequency=300:sample_rate=44100", 240.0);
    const QString other = fixture("Quick.wav", "sine=frequency=300:sample_rate=8000", 1.0);
    QVERIFY(!path.isEmpty() && !other.isEmpty());
    AudioEngine engine;
    // At the first report from the segments they are decoding; the next file comes at once,
    // since a whole segment takes a fraction of a second.
    int childrenWhileDecoding = -1;
    // Stays at -1 until the handler has run to its end, which is what the wait below looks for. If
    // loadFile fails inside the handler, QVERIFY leaves only the handler and the wait then times
    // out.
    int childrenAfterwards = -1;
    // Declared after the engine and the counters, so it is destroyed first. That cuts the
    // connection before the variables captured by reference go away.
    QObject context;
    connect(&engine, &AudioEngine::waveformProgress, &context, [&](int percent) {
        if (childrenWhileDecoding >= 0 || percent <= 10 || percent >= 90)
            return;
        // Set before the next file is loaded, so progress reported during or after that call finds
        // the guard closed and cannot load again.
        childrenWhileDecoding = TestSupport::childProcesses("ffmpeg");
        // The count after this call must be 0 at once: the old decoders have to be gone by the
        // time loadFile returns, not some time later.
        QVERIFY(engine.loadFile(other));
        childrenAfterwards = TestSupport::childProcesses("ffmpeg");
    });
    QVERIFY(engine.loadFile(path));
    QVERIFY(TestSupport::waitUntil([&] { return childrenAfterwards >= 0; }, 20000));
    QVERIFY(childrenWhileDecoding > 0);
    QCOMPARE(childrenAfterwards, 0);
    QVERIFY(TestSupport::waitUntil([&] { return !engine.isWaveformPending(); }, 20000));
    QVERIFY(
        TestSupport::waitUntil([] { return TestSupport::childProcesses("ffmpeg") == 0; }, 5000));
}

void WaveformPeaksTest::engine_decodesWithLibraries_withoutWorkingFfmpeg_data()
{
    QTest::addColumn<QString>("standIn");
    QTest::newRow("no FFmpeg anywhere") << QString();
    // Answers -version like FFmpeg, then fails every decode.
    QTest::newRow("FFmpeg that cannot decode")
        << QStringLiteral("#!/bin/sh\n[ \"$1\" = -version ] && { echo ffmpeg version 9; exit 0; }\n"
                          "echo broken >&2\nexit 1\n");
}

void WaveformPeaksTest::engine_decodesWithLibraries_withoutWorkingFfmpeg()
{
    QFETCH(QString, standIn);

    const QString path =
        fixture("LateTone.wav", "aevalsrc='if(gte(t,1),0.8*sin(2*PI*440*t),0)':s=44100", 2.0);
    QVERIFY(!path.isEmpty());
    // An empty script stands for the row without any FFmpeg. The fixture above is already made,
    // since ffmpeg is needed for that.
    if (standIn.isEmpty())
        hideFfmpeg();
    else
        useStandInFfmpeg(standIn);
    const LoadedPeaks loaded = loadThroughEngine(path);
    // Put back before the checks, because a failed one leaves the test at once and later tests
    // need the real PATH and HOME.
    restoreEnvironment();

    QCOMPARE(loaded.peaks.size(), 4000);
    QVERIFY(std::abs(loaded.durationMs - 2000) < 60);
    // Over 2 s each of the 4000 slices is 0.5 ms, so the tone begins at slice 2000. The checks
    // stop at 0.95 s and resume at 1.05 s, leaving 50 ms on either side for an inexact edge.
    QVERIFY(*std::max_element(loaded.peaks.cbegin(), loaded.peaks.cbegin() + 1900) < 0.05f);
    // A 440 Hz tone in slices of 4 samples: each slice catches a different part of the cycle.
    QVERIFY(*std::min_element(loaded.peaks.cbegin() + 2100, loaded.peaks.cend() - 50) > 0.2f);
    QVERIFY(!loaded.levels.isEmpty());
}

void WaveformPeaksTest::engine_hugeClaimedLength_loadsWithoutReservingIt_data()
{
    QTest::addColumn<bool>("withFfmpeg");
    QTest::newRow("FFmpeg source") << true;
    QTest::newRow("libraries") << false;
}

// A CBR mp3 whose Info header claims 0xFFFFFFF0 frames: over three years.
void WaveformPeaksTest::engine_hugeClaimedLength_loadsWithoutReservingIt()
{
    QFETCH(bool, withFfmpeg);

    const QString path = dir.filePath("HugeClaim.mp3");
    // Both rows share the file, and it is changed right after it is made, so finding it means that
    // the claim is already in.
    if (!QFile::exists(path)) {
        QVERIFY(TestSupport::makeAudio(path, "sine=frequency=440:sample_rate=44100", 10.0,
                                       {"-c:a", "libmp3lame", "-b:a", "128k"}));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        const qsizetype info = bytes.indexOf("Info");
        QVERIFY(info > 0);
        QVERIFY(bytes.at(info + 7) & 0x01); // the frame count is present
        const char claim[] = {'\xff', '\xff', '\xff', '\xf0'};
        // Four bytes replace four, so nothing behind them moves. The length is given to QByteArray
        // because the array has no terminating zero.
        bytes.replace(info + 8, 4, QByteArray(claim, 4));
        // Reading has left the position at the end; without going back, the changed bytes would be
        // appended.
        file.seek(0);
        file.write(bytes);
    }
    // Makes sure the claim is believed at all: 4294967280 frames of 1152 samples at 44.1 kHz are
    // about 112195063 s.
    QVERIFY(TestSupport::probeDuration(path) > 1e8);

    if (!withFfmpeg)
        hideFfmpeg();
    AudioEngine engine;
    QStringList errors;
    QList<float> finalPeaks;
    QObject context;
    connect(&engine, &AudioEngine::loadError, &context, [&](const QString &e) { errors << e; });
    // The signal can also arrive while the waveform is still pending; only a list delivered after
    // that is kept as the final one.
    connect(&engine, &AudioEngine::waveformReady, &context, [&](const QList<float> &p) {
        if (!engine.isWaveformPending())
            finalPeaks = p;
    });
    QVERIFY(engine.loadFile(path));
    QVERIFY(
        TestSupport::waitUntil([&] { return !finalPeaks.isEmpty() || !errors.isEmpty(); }, 60000));
    restoreEnvironment();
    QCOMPARE(errors, QStringList());
    QVERIFY(engine.rawSampleCapacity() <= PeakAccumulator::ExactLimit);
    // The ten real seconds are there, at the start of the claimed length.
    QVERIFY(*std::max_element(finalPeaks.cbegin(), finalPeaks.cend()) > 0.5f);

    // The window draws that length without drowning in ruler ticks.
    Document document;
    document.setLevels(finalPeaks, PeakPyramid());
    WaveformWidget view;
    view.resize(kViewWidth, kViewHeight);
    view.setDuration(engine.audioInfo().durationMs);
    view.setDocument(&document);
    QElapsedTimer timer;
    timer.start();
    // Grabbing renders the widget without showing it, so the time measured is that of painting.
    view.grab();
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
}

void WaveformPeaksTest::engine_headerOnlyWav_endsInLoadError_data()
{
    QTest::addColumn<bool>("withFfmpeg");
    QTest::newRow("FFmpeg source") << true;
    QTest::newRow("libraries") << false;
}

void WaveformPeaksTest::engine_headerOnlyWav_endsInLoadError()
{
    QFETCH(bool, withFfmpeg);

    const QString path = dir.filePath("header-only.wav");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The explicit length is needed because the header contains zero bytes; without it, the array
    // would end at the first one.
    QByteArray header("RIFF\x24\0\0\0WAVEfmt "
                      "\x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0\x02\0\x10\0data\0\0\0\0",
                      44);
    QCOMPARE(file.write(header), qint64(44));
    file.close();

    if (!withFfmpeg)
        hideFfmpeg();
    AudioEngine engine;
    QSignalSpy errors(&engine, &AudioEngine::loadError);
    QSignalSpy loaded(&engine, &AudioEngine::fileLoaded);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(engine.loadFile(path));
    // Waits for the error only: a load that hung or quietly succeeded would run into the time
    // limit.
    QVERIFY(TestSupport::waitUntil([&] { return !errors.isEmpty(); }, 20000));
    restoreEnvironment();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(loaded.size(), 0);
    QVERIFY(!engine.isWaveformPending());
    // The time is logged for information and not checked.
    qInfo() << "load error after" << timer.elapsed() << "ms:" << errors.first().first().toString();
}

void WaveformPeaksTest::view_burstLeftEdge_atFinestZoom_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("wav") << "wav" << QStringList();
    QTest::newRow("flac") << "flac" << QStringList();
    QTest::newRow("mp3") << "mp3" << QStringList{"-c:a", "libmp3lame"};
    QTest::newRow("ogg") << "ogg" << QStringList{"-c:a", "libvorbis"};
    QTest::newRow("m4a") << "m4a" << QStringList{"-c:a", "aac"};
    QTest::newRow("wma") << "wma" << QStringList{"-c:a", "wmav2"};
}

void WaveformPeaksTest::view_burstLeftEdge_atFinestZoom()
{
    QFETCH(QString, suffix);
    QFETCH(QStringList, arguments);

    const QString path = burstFixture(suffix, arguments);
    QVERIFY(!path.isEmpty());
    // Where the exporter's decoder has the burst, by the same rule as the view: the first
    // millisecond louder than half the loudest.
    const QList<float> samples = decodeWhole(path);
    // One channel is enough, as the decode has already folded the channels into one magnitude per
    // frame.
    PeakAccumulator exporterView(44100, 1);
    exporterView.addFrames(samples.constData(), samples.size());
    const QList<float> fine = exporterView.takePeaks().levels.finestValues();
    const float loudestMs = *std::max_element(fine.cbegin(), fine.cend());
    const double burstMs = double(
        std::find_if(fine.cbegin(), fine.cend(), [&](float v) { return v > loudestMs / 2; }) -
        fine.cbegin());

    const LoadedPeaks loaded = loadThroughEngine(path);
    Document document;
    WaveformWidget view;
    showInView(view, document, loaded);
    // Far beyond the limit on purpose; the next check confirms that the view settled on its
    // maximum.
    view.setZoom(1e9);
    QCOMPARE(view.zoomLevel(), view.maxZoom());
    // The visible time is the duration divided by the zoom, spread over the view's columns.
    const double msPerColumn = double(loaded.durationMs) / view.zoomLevel() / kViewWidth;
    // The offset is the fraction of the duration at the left edge. Going back 100 columns places
    // the burst near column 100, with quiet columns before it, so that its left edge can be seen.
    view.setScrollOffset((burstMs - 100 * msPerColumn) / double(loaded.durationMs));
    const QList<int> heights = columnHeights(view);
    const int tallest = *std::max_element(heights.cbegin(), heights.cend());
    const auto edge =
        std::find_if(heights.cbegin(), heights.cend(), [&](int h) { return h > tallest / 2; });
    QVERIFY(edge != heights.cend());
    const int x = int(edge - heights.cbegin());
    const double centreMs =
        view.scrollOffset() * double(loaded.durationMs) + (x + 0.5) * msPerColumn;
    qInfo() << suffix << "burst edge drawn at" << centreMs << "ms, decoded at" << burstMs;
    // The burst time is the start of its millisecond and the drawn time the middle of a column,
    // hence the half. For a burst at 10000 ms the ideal is 10000.5, and one millisecond either way
    // is accepted.
    QVERIFY2(std::fabs(centreMs - burstMs - 0.5) <= 1.0, qPrintable(QString::number(centreMs)));
}

QString WaveformPeaksTest::burstFixture(const QString &suffix, const QStringList &arguments)
{
    return fixture("Burst." + suffix,
                   "aevalsrc='if(between(t,10,10.2),0.8*sin(2*PI*1000*t),0)':s=44100:c=stereo",
                   12.0, arguments);
}

void WaveformPeaksTest::player_seekBeforeBurst_findsItWhereFfmpegHasIt_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("mp3") << "mp3" << QStringList{"-c:a", "libmp3lame"};
    QTest::newRow("m4a") << "m4a" << QStringList{"-c:a", "aac"};
    QTest::newRow("ogg") << "ogg" << QStringList{"-c:a", "libvorbis"};
    QTest::newRow("wma") << "wma" << QStringList{"-c:a", "wmav2"};
    QTest::newRow("flac") << "flac" << QStringList{"-c:a", "flac"};
}

// A play from a position decodes after a seek; the burst must be where FFmpeg's plain decode
// (the waveform's and the export's timeline) has it, however far back the seek landed.
void WaveformPeaksTest::player_seekBeforeBurst_findsItWhereFfmpegHasIt()
{
    QFETCH(QString, suffix);
    QFETCH(QStringList, arguments);

    const QString path = burstFixture(suffix, arguments);
    QVERIFY(!path.isEmpty());
    const QList<float> samples = decodeWhole(path);
    const auto loud = std::find_if(samples.cbegin(), samples.cend(),
                                   [](float x) { return std::fabs(x) > 0.05f; });
    QVERIFY(loud != samples.cend());
    // The fixture has 44100 frames a second, so 44.1 frames make a millisecond.
    const double exporterMs = double(loud - samples.cbegin()) / 44.1;

    // The last row seeks after a decode to the end, as a second play of the file does.
    for (const double beforeMs : {0.0, 3.0, 40.0, 700.0, 5000.0, -3.0}) {
        AudioFileDecoder decoder;
        QVERIFY(decoder.open(path));
        QVERIFY(decoder.setOutput(8000, 1));
        std::vector<float> whole;
        // Runs only for the negative entry and reads to the end of the file, so that the seek
        // below starts from a finished decoder.
        while (beforeMs < 0 && decoder.decodeInto(whole)) {
        }
        whole.clear();
        const double before = std::fabs(beforeMs);
        // The position is counted in frames at the file's own rate, although the output is 8000
        // Hz. For a burst at 10000 ms and 40 ms before it, this is frame 439236.
        const qint64 from = qint64((exporterMs - before) * decoder.sourceRate() / 1000.0);
        QVERIFY(decoder.seek(from));
        std::vector<float> out;
        // The output grows with each call. Eight samples are a millisecond, so this reads up to
        // the expected burst and 100 ms more: 1120 samples for 40 ms before.
        while (out.size() < std::size_t(before * 8 + 800) && decoder.decodeInto(out)) {
        }
        const auto onset =
            std::find_if(out.cbegin(), out.cend(), [](float x) { return std::fabs(x) > 0.05f; });
        QVERIFY(onset != out.cend());
        // The position asked for plus the onset's offset in the output: 9960 ms and 320 samples,
        // which are 40 ms, give 10000 ms. A decoder that started elsewhere after the seek would
        // shift this sum.
        const double playerMs =
            double(from) * 1000.0 / decoder.sourceRate() + double(onset - out.cbegin()) / 8.0;
        QVERIFY2(std::fabs(playerMs - exporterMs) <= 1.0,
                 qPrintable(QStringLiteral("%1 ms before: %2 against %3")
                                .arg(beforeMs)
                                .arg(playerMs)
                                .arg(exporterMs)));
    }
}

void WaveformPeaksTest::view_zoomLimit_followsDuration()
{
    WaveformWidget view;
    view.resize(kViewWidth, kViewHeight);
    view.setDuration(60000);
    view.setZoom(1e6);
    // At this limit a minute shows 1200 ms across the view. The hour below must reach 1800, so the
    // limit has to be worked out again when the duration changes.
    QCOMPARE(view.zoomLevel(), 50.0);
    view.setDuration(3600000);
    view.setZoom(1e6);
    // One column of 1000 shows 2 ms.
    QCOMPARE(view.zoomLevel(), 1800.0);
    QCOMPARE(view.pixelToMs(500) - view.pixelToMs(0), qint64(1000));
}

void WaveformPeaksTest::view_ruler_costsTheSame_forAnyDuration()
{
    Document document;
    document.setLevels(QList<float>(4000, 0.5f), PeakPyramid());
    QList<qint64> costs;
    // The long duration is what the mp3 with the huge claimed frame count amounts to, in ms.
    for (const qint64 duration : {qint64(10000), qint64(112195063000)}) {
        WaveformWidget view;
        view.resize(kViewWidth, kViewHeight);
        view.setDuration(duration);
        view.setDocument(&document);
        // One paint before the clock starts, so that the cost of a first paint is not counted.
        view.grab();
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 5; ++i)
            view.grab();
        costs << timer.elapsed();
    }
    qInfo() << "five paints, 10 s and 3.5 years:" << costs;
    // The fixed 50 ms keeps the bound usable when the short case takes almost no time: 20 ms allow
    // up to 110, and 0 ms still allow 50.
    QVERIFY(costs.at(1) < costs.at(0) * 3 + 50);
}

void WaveformPeaksTest::view_pendingWaveform_drawsNeutralBand()
{
    Document document;
    document.setLevels(AudioEngine::loadingPlaceholder(), PeakPyramid());
    WaveformWidget view;
    view.resize(kViewWidth, kViewHeight);
    view.setDuration(60000);
    view.setDocument(&document);
    view.setWaveformPending(true);
    const QList<int> pending = columnHeights(view);
    // Past the playhead at the left edge.
    QVERIFY(*std::max_element(pending.cbegin() + 12, pending.cend() - 1) <= 2);
    // The same document must now draw tall columns. So it is the pending state that flattens the
    // band, not the placeholder's values.
    view.setWaveformPending(false);
    const QList<int> shown = columnHeights(view);
    QVERIFY(*std::max_element(shown.cbegin(), shown.cend()) > 20);
}

// Widgets need an application object, which this main creates before the slots run. The class with
// Q_OBJECT is defined in this source file, so its moc output has to be included here as well.
QTEST_MAIN(WaveformPeaksTest)
#include "tst_waveformpeaks.moc"
