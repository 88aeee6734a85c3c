/*
 * Checks the audio engine in two ways: its pure peak functions against hand-computed values, and
 * whole loads of generated audio files against what the player and the decoder report. A load test
 * creates or reuses a file, attaches a recorder to the engine's signals, calls loadFile and then
 * waits until the recorder has both the file details and the final waveform. The recorder has to
 * be attached before loadFile, as some reports arrive during that call. Generated files are shared
 * by name between tests, while each load test builds its own engine.
 */
#include "gui/playback/AudioEngine.h"
#include "TestSupport.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int LoadTimeoutMs = 60000;

// Loud 440 Hz in the first half, digital silence in the second.
QString halfLoudSource(double seconds)
{
    // For 180 seconds %1 becomes 90, so the tone stops at t = 90. The inner quotes keep the commas
    // of the expression from being read as separators between filters.
    return QStringLiteral("aevalsrc='if(lt(t,%1),0.8*sin(2*PI*440*t),0)':s=44100:c=stereo")
        .arg(seconds / 2.0);
}

// Everything one load reports, in the order it arrived.
struct LoadRecorder
{
    // The lambdas capture this, and the connections are tied to the context member: when the
    // recorder goes out of scope they are cut, so an engine that lives longer does not call into a
    // dead recorder.
    explicit LoadRecorder(AudioEngine &engine)
    {
        QObject::connect(&engine, &AudioEngine::fileLoaded, &context, [this](const AudioInfo &i) {
            events << QStringLiteral("loaded");
            info = i;
            loadedCount++;
            // A snapshot of what the view would be showing when the details arrive: the
            // placeholder if the player came first, otherwise possibly the finished peaks.
            waveformAtLoad = lastWaveform;
        });
        QObject::connect(&engine, &AudioEngine::waveformReady, &context,
                         [this](const QList<float> &data) {
                             events << QStringLiteral("ready");
                             lastWaveform = data;
                             // Placeholder and final peaks use the same signal. The final ones are
                             // told apart by the 100 percent report that precedes them, so this
                             // relies on that order.
                             if (lastProgress == 100)
                                 finalWaveform = data;
                         });
        QObject::connect(&engine, &AudioEngine::waveformProgress, &context, [this](int percent) {
            progress << percent;
            lastProgress = percent;
            if (percent == 100)
                events << QStringLiteral("100");
        });
        QObject::connect(&engine, &AudioEngine::loadError, &context,
                         [this](const QString &error) { errors << error; });
    }

    // Player and decoder work independently, so both results are required. After a failed load
    // this stays false, because no details are reported; such tests wait for the errors or the
    // final waveform instead.
    bool finished() const { return loadedCount > 0 && !finalWaveform.isEmpty(); }

    QObject context;
    QStringList events;
    QList<int> progress;
    QStringList errors;
    AudioInfo info;
    int loadedCount = 0;
    // -1 means that no progress was reported yet, which keeps it apart from a real 0.
    int lastProgress = -1;
    QList<float> lastWaveform;
    QList<float> finalWaveform;
    QList<float> waveformAtLoad;
};

// QTRY_* would sleep between its polls and starve the player's and decoder's queues.
bool waitFor(AudioEngine &engine, const std::function<bool()> &done, int timeoutMs = LoadTimeoutMs)
{
    return TestSupport::waitForEngine(engine, done, timeoutMs);
}

// Empty when values [from, to) all lie in [low, high]; else names the first one outside.
QString outside(const QList<float> &values, qsizetype from, qsizetype to, float low, float high)
{
    for (qsizetype i = from; i < to; ++i) {
        if (values.at(i) < low || values.at(i) > high)
            return QStringLiteral("value %1 is %2, not in [%3, %4]")
                .arg(i)
                .arg(values.at(i))
                .arg(low)
                .arg(high);
    }
    return QString();
}

// A macro, because QVERIFY2 returns from the function it stands in: this way a failure ends the
// test itself and is reported at the caller's line.
#define VERIFY_WITHIN(values, from, to, low, high)                                                 \
    do {                                                                                           \
        const QString problem = outside(values, from, to, low, high);                              \
        QVERIFY2(problem.isEmpty(), qPrintable(problem));                                          \
    } while (false)

} // namespace

// Qt Test runs initTestCase first and then the test slots. A slot ending in _data runs before the
// slot it is named after and supplies its rows.
class AudioEngineTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void reducePeaks_data();
    void reducePeaks();
    void loadingPlaceholder_has4000ValuesBetween005And05();
    void fallbackWave_has4000ValuesBetweenMinus02And04();

    void loadFile_reportsInfo_forEveryOfferedFormat_data();
    void loadFile_reportsInfo_forEveryOfferedFormat();
    void loadFile_reportsFormat_ofAnyContainerTheLibrariesRead();
    void waveform_coversWholeFile_whateverOrderPlayerAndDecoderReport_data();
    void waveform_coversWholeFile_whateverOrderPlayerAndDecoderReport();
    void waveform_showsSoundAtItsTime_data();
    void waveform_showsSoundAtItsTime();
    void waveformProgress_staysAtMost90_until100WithFinalPeaks();
    void fileUnloaded_isEmittedOnEveryLoad_alsoOfTheSameFile();
    void loadFile_reportsBadInputOnce_andLoadsGoodFileAfterwards_data();
    void loadFile_reportsBadInputOnce_andLoadsGoodFileAfterwards();
    void loadFile_ofMissingFileOrFolder_failsAndKeepsPreviousFile_data();
    void loadFile_ofMissingFileOrFolder_failsAndKeepsPreviousFile();
    void loadFile_whileDecoding_keepsOldBuffersOutOfNewPeaks();

private:
    QString fixture(const QString &name, const QString &source, double seconds,
                    const QStringList &arguments = {});

    QTemporaryDir dir;
    // File name to full path. The name alone is the key, so tests that share a name must pass the
    // same source, length and arguments; otherwise the first caller's file is returned.
    QHash<QString, QString> fixtures;
};

void AudioEngineTest::initTestCase()
{
    QVERIFY(dir.isValid());
}

// Made once per test run; several tests share the long file.
QString AudioEngineTest::fixture(const QString &name, const QString &source, double seconds,
                                 const QStringList &arguments)
{
    if (fixtures.contains(name))
        return fixtures.value(name);
    const QString path = dir.filePath(name);
    // A failure is reported as an empty path and not remembered, so the next caller tries again.
    // Callers check for it themselves, as a QVERIFY here would only leave this helper.
    if (!TestSupport::makeAudio(path, source, seconds, arguments))
        return QString();
    fixtures.insert(name, path);
    return path;
}

void AudioEngineTest::reducePeaks_data()
{
    QTest::addColumn<QList<float>>("raw");
    QTest::addColumn<QList<float>>("expected");

    QTest::newRow("no samples give no peaks") << QList<float>() << QList<float>();
    // The loudest value is raised to 0.9, so the factor is 0.9 / 0.5 = 1.8 and 0.1 becomes 0.18.
    QTest::newRow("fewer than 4000 samples give one value each, normalised")
        << QList<float>{0.1f, 0.5f, 0.2f} << QList<float>{0.18f, 0.9f, 0.36f};
    // 1.5 is already louder than 0.9, so nothing is scaled: it is cut to 1.0 and 0.5 stays as it
    // is.
    QTest::newRow("values above full scale are clamped")
        << QList<float>{1.5f, 0.5f} << QList<float>{1.0f, 0.5f};

    // Slices of 3 or 4 samples; the last one is [11998, 12002).
    QList<float> withRemainder(4000 * 3, 0.5f);
    withRemainder << 1.0f << 1.0f;
    QList<float> remainderPeaks(4000, 0.5f);
    // The last slice holds 0.5, 0.5, 1.0 and 1.0: maximum 1.0, mean 0.75, peak 0.925. That is
    // above 0.9, so no scaling disturbs the other peaks, which remain 0.5.
    remainderPeaks.last() = 0.7f * 1.0f + 0.3f * 0.75f;
    QTest::newRow("4000 x 3 + 2 samples: the last 2 are in the last peak")
        << withRemainder << remainderPeaks;

    // 2.5 samples a slice: sample 7500 of 10000 lies at three quarters of the file.
    QList<float> click(10000, 0.0f);
    // Slice 3000 starts at 3000 * 2.5 = 7500, so the click is its first sample, and slice 2999
    // ends just before it. The blend of maximum and mean gives less than 0.9 here and is then
    // raised to exactly 0.9.
    click[7500] = 1.0f;
    QList<float> clickPeaks(4000, 0.0f);
    clickPeaks[3000] = 0.9f;
    QTest::newRow("4000 x 2 + 2000 samples: a click at three quarters is peak 3000")
        << click << clickPeaks;

    // The first pair is full scale only to keep the loudest peak above 0.9, so that the others
    // show the plain blend: 0.7 * 0.4 + 0.3 * 0.2 = 0.34.
    QList<float> pairs;
    QList<float> pairPeaks;
    for (int i = 0; i < 4000; ++i) {
        pairs << (i == 0 ? 1.0f : 0.4f) << (i == 0 ? 1.0f : 0.0f);
        pairPeaks << (i == 0 ? 1.0f : 0.7f * 0.4f + 0.3f * 0.2f);
    }
    QTest::newRow("each slice is 0.7 max + 0.3 mean") << pairs << pairPeaks;

    // A loudest value of zero must not be used as a divisor.
    QTest::newRow("silence stays silence") << QList<float>(8000, 0.0f) << QList<float>(4000, 0.0f);
    // Near silence is not blown up: scaling to 0.9 would multiply it by 180. With 4000 samples a
    // slice holds one value, so maximum and mean are equal and the blend changes nothing.
    QTest::newRow("loudest 0.005 is left alone")
        << QList<float>(4000, 0.005f) << QList<float>(4000, 0.005f);

    QList<float> half(4000, 0.25f);
    half[0] = 0.5f;
    QList<float> halfScaled(4000, 0.45f);
    halfScaled[0] = 0.9f;
    QTest::newRow("loudest 0.5 is scaled by 1.8") << half << halfScaled;

    // Scaling only raises quiet files; it does not pull a loud one down to 0.9.
    QList<float> loud(4000, 0.25f);
    loud[0] = 0.95f;
    QTest::newRow("loudest 0.95 is left alone") << loud << loud;
}

void AudioEngineTest::reducePeaks()
{
    QFETCH(QList<float>, raw);
    QFETCH(QList<float>, expected);
    const QList<float> peaks = AudioEngine::reducePeaks(raw);
    // The sizes are compared first, so that the loop can index both lists.
    QCOMPARE(peaks.size(), expected.size());
    for (qsizetype i = 0; i < peaks.size(); ++i) {
        // An absolute tolerance also works where zero is expected, unlike a purely relative
        // comparison.
        if (std::fabs(peaks.at(i) - expected.at(i)) > 1e-5f)
            QFAIL(qPrintable(QStringLiteral("value %1 is %2, expected %3")
                                 .arg(i)
                                 .arg(peaks.at(i))
                                 .arg(expected.at(i))));
    }
}

void AudioEngineTest::loadingPlaceholder_has4000ValuesBetween005And05()
{
    const QList<float> values = AudioEngine::loadingPlaceholder();
    QCOMPARE(values.size(), 4000);
    // Left alone, the formula below would dip to about 0.2 - 0.3 = -0.1, so the lower bound of
    // 0.05 holds only if the values are floored.
    VERIFY_WITHIN(values, 0, values.size(), 0.05f, 0.5f);
    QCOMPARE(values.at(0), 0.2f);
    // i = 1000: (sin 1.25 / 2 + 0.5) * 0.3 sin 20 + 0.2
    QVERIFY(std::fabs(values.at(1000) - 0.46690f) < 1e-4f);
}

void AudioEngineTest::fallbackWave_has4000ValuesBetweenMinus02And04()
{
    const QList<float> values = AudioEngine::fallbackWave();
    QCOMPARE(values.size(), 4000);
    // Both extremes are compared, not just bounded, so a flat line would fail. The tolerance
    // allows for samples that miss the exact crest of the wave.
    const auto [low, high] = std::minmax_element(values.cbegin(), values.cend());
    QVERIFY(std::fabs(*low + 0.2f) < 1e-3f);
    QVERIFY(std::fabs(*high - 0.4f) < 1e-3f);
    QCOMPARE(values.at(0), 0.1f);
}

void AudioEngineTest::loadFile_reportsInfo_forEveryOfferedFormat_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bits");

    struct Offered
    {
        const char *suffix;
        QStringList arguments;
        const char *codec;
        int bits;
    };
    // Bits are 0 for the lossy codecs, which have no fixed sample size; PCM and FLAC report 16.
    const QList<Offered> formats = {
        {"mp3", {}, "mp3", 0},
        {"wav", {}, "pcm_s16le", 16},
        {"flac", {}, "flac", 16},
        {"ogg", {"-c:a", "libvorbis"}, "vorbis", 0},
        {"m4a", {"-c:a", "aac"}, "aac", 0},
        // Raw ADTS: the player knows no duration when it reports the loaded media.
        {"aac", {"-c:a", "aac", "-f", "adts"}, "aac", 0},
        {"wma", {"-c:a", "wmav2"}, "wmav2", 0},
    };
    for (const Offered &format : formats) {
        // The source tone is generated at 44100 Hz, so neither rate can come out right without a
        // real conversion. Seven formats with two variants give 14 rows.
        for (const auto &[sampleRate, channels] : {std::pair(22050, 1), std::pair(48000, 2)}) {
            QTest::addRow("%s %d Hz %s", format.suffix, sampleRate,
                          channels == 1 ? "mono" : "stereo")
                << format.suffix << format.arguments << format.codec << sampleRate << channels
                << format.bits;
        }
    }
}

void AudioEngineTest::loadFile_reportsInfo_forEveryOfferedFormat()
{
    QFETCH(QString, suffix);
    QFETCH(QStringList, arguments);
    QFETCH(QString, codec);
    QFETCH(int, sampleRate);
    QFETCH(int, channels);
    QFETCH(int, bits);

    const QString baseName = QStringLiteral("Tone%1x%2").arg(sampleRate).arg(channels);
    // The upper-case suffix checks two things at once: "Tone22050x1.MP3" must be reported with its
    // name unchanged but with the format "mp3".
    const QString fileName = baseName + "." + suffix.toUpper();
    const QString path =
        fixture(fileName, "sine=frequency=440:sample_rate=44100", 2.0,
                QStringList{"-ar", QString::number(sampleRate), "-ac", QString::number(channels)} +
                    arguments);
    QVERIFY(!path.isEmpty());
    // The generated file is checked first, so a failure further down points at the engine and not
    // at the encoder.
    QCOMPARE(TestSupport::probeStreamField(path, "codec_name"), codec);
    QCOMPARE(TestSupport::probeStreamField(path, "sample_rate").toInt(), sampleRate);
    QCOMPARE(TestSupport::probeStreamField(path, "channels").toInt(), channels);

    AudioEngine engine;
    // A lookup by name finds the type only if it has been registered, so this checks the
    // registration once an engine exists.
    QCOMPARE(QMetaType::fromName("AudioInfo"), QMetaType::fromType<AudioInfo>());
    LoadRecorder recorder(engine);
    QVERIFY(engine.loadFile(path));
    QVERIFY(waitFor(engine, [&] { return recorder.finished(); }));

    QCOMPARE(recorder.loadedCount, 1);
    QCOMPARE(recorder.errors, QStringList());
    const AudioInfo &info = recorder.info;
    QCOMPARE(info.filePath, path);
    QCOMPARE(info.fileName, fileName);
    QCOMPARE(info.baseName, baseName);
    QCOMPARE(info.format, suffix);
    QCOMPARE(info.fileSize, QFileInfo(path).size());
    const double probedMs = TestSupport::probeDuration(path) * 1000.0;
    QVERIFY2(std::fabs(double(info.durationMs) - probedMs) <= 60.0,
             qPrintable(QStringLiteral("%1 ms, ffprobe %2 ms").arg(info.durationMs).arg(probedMs)));
    // The file's own format, not the mono 8 kHz float that the waveform is decoded to.
    QCOMPARE(info.sampleRate, sampleRate);
    QCOMPARE(info.channelCount, channels);
    QCOMPARE(info.bitsPerSample, bits);
    QCOMPARE(engine.audioInfo().durationMs, info.durationMs);
    QCOMPARE(engine.audioInfo().sampleRate, sampleRate);

    // Two seconds at 8000 Hz are 16000 samples, 4 to a peak. The range below leaves out 200 peaks,
    // or 100 ms, at both ends, where encoder padding can lower the level.
    QCOMPARE(recorder.finalWaveform.size(), 4000);
    // A 440 Hz tone in slices of 4 samples: each slice catches a different part of the cycle.
    VERIFY_WITHIN(recorder.finalWaveform, 200, 3800, 0.25f, 1.0f);
    // The raw samples must be released once the final peaks exist.
    QCOMPARE(engine.rawSampleCapacity(), qsizetype(0));
}

// Matroska is none of the containers whose headers the probe reads; the libraries know it.
void AudioEngineTest::loadFile_reportsFormat_ofAnyContainerTheLibrariesRead()
{
    // The explicit -f wins over the suffix, so the file is named .ogg but contains Matroska, and
    // its name says nothing true about the container.
    const QString path = fixture("Matroska.ogg", "sine=frequency=440:sample_rate=22050", 1.0,
                                 {"-ac", "1", "-c:a", "libvorbis", "-f", "matroska"});
    QVERIFY(!path.isEmpty());
    QCOMPARE(TestSupport::probeStreamField(path, "sample_rate").toInt(), 22050);

    AudioEngine engine;
    LoadRecorder recorder(engine);
    QVERIFY(engine.loadFile(path));
    // Only the file details matter here, so the waveform is not awaited.
    QVERIFY(waitFor(engine, [&] { return recorder.loadedCount > 0; }));
    QCOMPARE(recorder.errors, QStringList());
    QCOMPARE(recorder.info.sampleRate, 22050);
    QCOMPARE(recorder.info.channelCount, 1);
    QCOMPARE(recorder.info.bitsPerSample, 0);
}

void AudioEngineTest::waveform_coversWholeFile_whateverOrderPlayerAndDecoderReport_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<bool>("playerReportsFirst");

    // Takes the decoder hundreds of milliseconds; the player is loaded within a few.
    QTest::newRow("three-minute mp3, player reports first") << "Half.mp3" << 180.0 << true;
    // Either order; the decoder often wins.
    QTest::newRow("short wav") << "Half.wav" << 4.0 << false;
    QTest::newRow("short wma") << "Half.wma" << 4.0 << false;
}

void AudioEngineTest::waveform_coversWholeFile_whateverOrderPlayerAndDecoderReport()
{
    QFETCH(QString, name);
    QFETCH(double, seconds);
    QFETCH(bool, playerReportsFirst);

    const QString path = fixture(name, halfLoudSource(seconds), seconds);
    QVERIFY(!path.isEmpty());

    AudioEngine engine;
    LoadRecorder recorder(engine);
    qsizetype capacityAtLoad = -1;
    // Read inside the signal, because the buffer is already released by the time the wait below
    // ends.
    connect(&engine, &AudioEngine::fileLoaded, &recorder.context,
            [&] { capacityAtLoad = engine.rawSampleCapacity(); });
    QVERIFY(engine.loadFile(path));
    QVERIFY(waitFor(engine, [&] { return recorder.finished(); }));
    // Logged because the order may differ from run to run.
    qInfo() << "order of reports:" << recorder.events.join(' ');

    QCOMPARE(recorder.loadedCount, 1);
    QVERIFY(std::abs(recorder.info.durationMs - qint64(seconds * 1000)) < 60);
    const QList<float> &peaks = recorder.finalWaveform;
    QCOMPARE(peaks.size(), 4000);
    // Margins allow for decoder delay (wma starts with about 50 ms of silence).
    VERIFY_WITHIN(peaks, 200, 1900, 0.8f, 1.0f);
    // The tone stops at peak 2000. Leaving 100 peaks on both sides unchecked means 100 ms in the
    // 4-second files, where a peak covers 1 ms, and 4.5 s in the 180-second one.
    VERIFY_WITHIN(peaks, 2100, 4000, 0.0f, 0.01f);
    QCOMPARE(engine.rawSampleCapacity(), qsizetype(0));

    if (playerReportsFirst) {
        QCOMPARE(recorder.events.first(), QStringLiteral("ready"));
        // mid() yields an empty list when there is no second event, so the comparison fails
        // cleanly where at(1) would be out of range.
        QCOMPARE(recorder.events.mid(1, 1), QStringList{"loaded"});
        QCOMPARE(recorder.waveformAtLoad, AudioEngine::loadingPlaceholder());
        // Nothing is reserved from the duration: memory grows with the decoded samples only.
        QVERIFY(capacityAtLoad <= PeakAccumulator::ExactLimit);
    }
}

void AudioEngineTest::waveform_showsSoundAtItsTime_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("wav") << "wav" << QStringList();
    QTest::newRow("ogg") << "ogg" << QStringList{"-c:a", "libvorbis"};
}

// 1.99 s decode to 15920 samples, 3.98 a slice: whole-sample slices would drift by 25 %.
void AudioEngineTest::waveform_showsSoundAtItsTime()
{
    QFETCH(QString, suffix);
    QFETCH(QStringList, arguments);

    const QString path =
        fixture("LateTone." + suffix,
                "aevalsrc='if(gte(t,1),0.8*sin(2*PI*440*t),0)':s=44100:c=stereo", 1.99, arguments);
    QVERIFY(!path.isEmpty());
    AudioEngine engine;
    LoadRecorder recorder(engine);
    QVERIFY(engine.loadFile(path));
    QVERIFY(waitFor(engine, [&] { return recorder.finished(); }));

    const QList<float> &peaks = recorder.finalWaveform;
    QCOMPARE(peaks.size(), 4000);
    // The threshold lies above faint coding noise that a lossy codec may place ahead of the tone,
    // yet below the tone's normalised level.
    const auto loud = std::find_if(peaks.cbegin(), peaks.cend(), [](float v) { return v > 0.3f; });
    QVERIFY(loud != peaks.cend());
    // Turns the peak index back into time. The onset belongs near index 2010, and 2010 * 1990 /
    // 4000 is about 1000 ms. A peak covers roughly 0.5 ms, so the tolerance of 10 ms is about 20
    // peaks.
    const double onsetMs =
        double(loud - peaks.cbegin()) * double(recorder.info.durationMs) / double(peaks.size());
    QVERIFY2(std::fabs(onsetMs - 1000.0) <= 10.0, qPrintable(QString::number(onsetMs)));
}

void AudioEngineTest::waveformProgress_staysAtMost90_until100WithFinalPeaks()
{
    const QString path = fixture("Half.mp3", halfLoudSource(180.0), 180.0);
    QVERIFY(!path.isEmpty());
    AudioEngine engine;
    LoadRecorder recorder(engine);
    QVERIFY(engine.loadFile(path));
    QVERIFY(waitFor(engine, [&] { return recorder.finished(); }));

    QCOMPARE(recorder.progress.first(), 5);
    QCOMPARE(recorder.progress.last(), 100);
    QCOMPARE(recorder.progress.count(100), 1);
    // Everything between the opening 5 and the closing 100. The size check after it keeps the
    // order checks from passing on a nearly empty list.
    const QList<int> decoding = recorder.progress.mid(1, recorder.progress.size() - 2);
    QVERIFY(decoding.size() > 10);
    QVERIFY(std::is_sorted(decoding.cbegin(), decoding.cend()));
    QVERIFY(decoding.first() >= 10);
    QVERIFY(decoding.last() <= 90);
    // Each value once: progress is not repeated for every buffer.
    QCOMPARE(QSet<int>(decoding.cbegin(), decoding.cend()).size(), decoding.size());
    // This is the order that LoadRecorder depends on to recognise the final peaks.
    QCOMPARE(recorder.events.mid(recorder.events.size() - 2), (QStringList{"100", "ready"}));
}

void AudioEngineTest::fileUnloaded_isEmittedOnEveryLoad_alsoOfTheSameFile()
{
    const QString path =
        fixture("Tone.MP3", "sine=frequency=440:sample_rate=44100", 2.0, {"-ac", "2"});
    QVERIFY(!path.isEmpty());
    AudioEngine engine;
    QSignalSpy unloaded(&engine, &AudioEngine::fileUnloaded);
    QSignalSpy loaded(&engine, &AudioEngine::fileLoaded);

    for (int load = 1; load <= 2; ++load) {
        // A fresh recorder for each pass, as the previous one would already count as finished. The
        // two spies outside the loop keep running totals instead.
        LoadRecorder recorder(engine);
        QVERIFY(engine.loadFile(path));
        // Checked before any waiting, so the unload must be signalled and the old details cleared
        // within loadFile itself. The first load counts too, although nothing was loaded before
        // it.
        QCOMPARE(unloaded.count(), load);
        QCOMPARE(engine.audioInfo().durationMs, qint64(0));
        QVERIFY(waitFor(engine, [&] { return recorder.finished(); }));
        QCOMPARE(loaded.count(), load);
    }
}

void AudioEngineTest::loadFile_reportsBadInputOnce_andLoadsGoodFileAfterwards_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("loads");

    QTest::newRow("empty file") << "empty" << false;
    QTest::newRow("random bytes named .mp3") << "random" << false;
    QTest::newRow("text renamed .wav") << "text" << false;
    // The decodable beginning still loads.
    QTest::newRow("truncated mp3") << "truncated" << true;
}

void AudioEngineTest::loadFile_reportsBadInputOnce_andLoadsGoodFileAfterwards()
{
    QFETCH(QString, kind);
    QFETCH(bool, loads);

    const QString good =
        fixture("Tone.MP3", "sine=frequency=440:sample_rate=44100", 2.0, {"-ac", "2"});
    QVERIFY(!good.isEmpty());
    QString bad = dir.filePath("bad-" + kind + (kind == "text" ? ".wav" : ".mp3"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The kind "empty" matches none of the branches, so its file stays at zero bytes.
    if (kind == "random") {
        // The fixed seed yields the same bytes in each run.
        QRandomGenerator generator(42);
        QByteArray bytes(20000, Qt::Uninitialized);
        for (char &byte : bytes)
            byte = char(generator.bounded(256));
        file.write(bytes);
    } else if (kind == "text") {
        file.write("This is a shopping list, not a RIFF file.\n");
    } else if (kind == "truncated") {
        QFile source(good);
        QVERIFY(source.open(QIODevice::ReadOnly));
        // A third of the 2-second file, hence the expected duration above 0 but below 2000 ms.
        file.write(source.read(source.size() / 3));
    }
    // Closing flushes the buffered bytes to disk before the engine opens the file.
    file.close();

    AudioEngine engine;
    LoadRecorder recorder(engine);
    // True even for unusable content: an existing regular file is accepted, and problems with its
    // content are reported later by signal.
    QVERIFY(engine.loadFile(bad));
    if (loads) {
        QVERIFY(waitFor(engine, [&] { return recorder.finished(); }));
        QVERIFY(recorder.info.durationMs > 0);
        QVERIFY(recorder.info.durationMs < 2000);
        QCOMPARE(recorder.errors, QStringList());
    } else {
        QVERIFY(waitFor(engine, [&] { return !recorder.errors.isEmpty(); }));
        // A second report might still arrive after this point, so the count is compared again at
        // the end; the recorder stays connected through the good load.
        QCOMPARE(recorder.errors.size(), 1);
        const QString error = recorder.errors.first();
        QVERIFY2(error == "Invalid or unsupported audio format" ||
                     error.startsWith("Playback error: "),
                 qPrintable(error));
        // The decoder fails too, before any sample: the view still gets something to draw.
        QVERIFY(waitFor(engine, [&] { return !recorder.finalWaveform.isEmpty(); }));
        QCOMPARE(recorder.finalWaveform, AudioEngine::fallbackWave());
        QCOMPARE(recorder.loadedCount, 0);
    }

    // Connected while the first recorder is still listening: a late report about the bad file
    // would show up here as an error or as a second load.
    LoadRecorder next(engine);
    QVERIFY(engine.loadFile(good));
    QVERIFY(waitFor(engine, [&] { return next.finished(); }));
    QCOMPARE(next.errors, QStringList());
    QCOMPARE(next.loadedCount, 1);
    QCOMPARE(next.info.filePath, good);
    // Nothing of the bad file's reports spilled over into the good file's load.
    QCOMPARE(recorder.errors.size(), loads ? 0 : 1);
}

void AudioEngineTest::loadFile_ofMissingFileOrFolder_failsAndKeepsPreviousFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error"); // %1: the path
    QTest::newRow("missing file") << "no-such-file.mp3"
                                  << "File not found: %1";
    QTest::newRow("folder") << "folder.mp3"
                            << "%1 is a folder, not a regular file";
}

void AudioEngineTest::loadFile_ofMissingFileOrFolder_failsAndKeepsPreviousFile()
{
    QFETCH(QString, name);
    QFETCH(QString, error);
    const QString good =
        fixture("Tone.MP3", "sine=frequency=440:sample_rate=44100", 2.0, {"-ac", "2"});
    QVERIFY(!good.isEmpty());
    AudioEngine engine;
    LoadRecorder recorder(engine);
    QVERIFY(engine.loadFile(good));
    QVERIFY(waitFor(engine, [&] { return recorder.finished(); }));

    // Created after the good load, so its count starts at zero and covers only the failing call.
    QSignalSpy unloaded(&engine, &AudioEngine::fileUnloaded);
    const QString bad = dir.filePath(name);
    // The folder carries an audio suffix, so the name alone cannot give it away.
    if (name.startsWith("folder"))
        QVERIFY(QDir().mkpath(bad));
    // Refused at once: the error is compared without waiting, and the previous file's details have
    // to survive, which means the path is checked before anything is unloaded.
    QVERIFY(!engine.loadFile(bad));
    QCOMPARE(recorder.errors, QStringList{error.arg(bad)});
    QCOMPARE(unloaded.count(), 0);
    QCOMPARE(engine.audioInfo().filePath, good);
    QVERIFY(engine.audioInfo().durationMs > 0);
}

void AudioEngineTest::loadFile_whileDecoding_keepsOldBuffersOutOfNewPeaks()
{
    const QString loud = fixture("Half.mp3", halfLoudSource(180.0), 180.0);
    const QString silent = fixture("Silence.wav", "anullsrc=r=44100:cl=stereo", 2.0);
    QVERIFY(!loud.isEmpty());
    QVERIFY(!silent.isEmpty());

    AudioEngine engine;
    LoadRecorder first(engine);
    QVERIFY(engine.loadFile(loud));
    // Together with the next line this shows that decoding has begun but is not done, so the
    // second load really does interrupt it.
    QVERIFY(waitFor(engine, [&] { return first.lastProgress >= 20; }));
    QVERIFY(first.lastProgress < 90);

    LoadRecorder second(engine);
    QSignalSpy ready(&engine, &AudioEngine::waveformReady);
    QVERIFY(engine.loadFile(silent));
    QVERIFY(waitFor(engine, [&] { return second.finished(); }));

    QCOMPARE(second.loadedCount, 1);
    QCOMPARE(second.info.filePath, silent);
    QVERIFY(std::abs(second.info.durationMs - 2000) < 60);
    // Exact zeros are expected. A single loud sample left from the first file would give a peak
    // above zero, and normalising would raise it further.
    QCOMPARE(second.finalWaveform, QList<float>(4000, 0.0f));
    // The old decoding is gone: it would finish well within this time.
    const int readyCount = int(ready.count());
    // wait() keeps the event loop running for the full second, so late buffers would have the
    // chance to be delivered, and returns false if no signal came.
    QVERIFY(!ready.wait(1000));
    QCOMPARE(ready.count(), readyCount);
}

// Runs with a QCoreApplication, so no display is needed. The moc output is included below because
// the test class is declared in a source file.
QTEST_GUILESS_MAIN(AudioEngineTest)
#include "tst_audioengine.moc"
