/*
 * Plays generated noise through the audio engine into a sound server, records what arrives and
 * measures which part of the file was heard. Each test makes or reuses a noise file, loads it into
 * an engine, records while playing, and turns the recording into stretches of sound. Except in the
 * speed test, these are matched against a reference decode, so their times are positions in the
 * file. The server and the temporary folder are shared by all tests, and a recording must be
 * started before playback and stopped after it.
 */
#include "SoundServer.h"
#include "TestSupport.h"
#include "gui/playback/AudioEngine.h"

#include <cmath>
#include <memory>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using HeardAudio::Stretch;

// Playback heard through a real sound server: what reaches the sink, compared with FFmpeg's
// decode of the same file.
class PlaybackHeardTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void preview_isHeardFromFirstToLastSample_data();
    void preview_isHeardFromFirstToLastSample();
    void preview_afterIdle_isHeardWhole();
    void preview_deepInHourLongFile_isHeardWhole();
    void pauseAndResume_loseAndRepeatNothing();
    void fasterSpeed_shortensWhatIsHeard();
    void loopedPreview_startsAgainWithoutABreak();
    void playFromSeek_isHeardFromThere();

private:
    // Returns the path of the noise file with this suffix, or an empty string if it could not be
    // made.
    QString fixture(const QString &suffix, const QStringList &arguments);
    std::unique_ptr<AudioEngine> loaded(const QString &path);
    std::vector<float> recordPreview(AudioEngine &engine, qint64 startMs, qint64 endMs);
    static void verifyWhole(const std::vector<Stretch> &heard, double startMs, double endMs);

    SoundServer server;
    QTemporaryDir dir;
};

namespace {

constexpr qint64 kClipStartMs = 12345;
constexpr qint64 kClipEndMs = 14345;
constexpr double kFrameMs = 1000.0 / SoundServer::Rate;

// Text for failure messages, one bracket per stretch. It is empty when nothing was heard.
QString describe(const std::vector<Stretch> &heard)
{
    QStringList parts;
    for (const Stretch &s : heard)
        parts << QStringLiteral("[%1 - %2 ms, %3 ms long, stray %4]")
                     .arg(s.startMs(), 0, 'f', 2)
                     .arg(s.endMs(), 0, 'f', 2)
                     .arg(s.lengthMs(), 0, 'f', 2)
                     .arg(s.strayFrames);
    return parts.join(' ');
}

} // namespace

void PlaybackHeardTest::initTestCase()
{
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    QVERIFY(dir.isValid());
}

QString PlaybackHeardTest::fixture(const QString &suffix, const QStringList &arguments)
{
    const QString path = dir.filePath("noise." + suffix);
    // Files are kept by suffix alone, and the arguments of a later call are ignored if the file
    // exists. Tests that share a suffix therefore have to pass the same encoder arguments, as they
    // do now.
    if (QFile::exists(path))
        return path;
    // White noise does not repeat itself, so a piece of a recording fits one place in the file.
    // Twenty seconds leave room for the clip and a second on either side.
    if (!TestSupport::makeAudio(path, "anoisesrc=color=white:amplitude=0.3:sample_rate=44100", 20.0,
                                QStringList{"-ac", "2"} + arguments))
        return QString();
    return path;
}

std::unique_ptr<AudioEngine> PlaybackHeardTest::loaded(const QString &path)
{
    auto engine = std::make_unique<AudioEngine>();
    // Connected before loading starts, so the signal is not missed even if it comes at once.
    QSignalSpy loadedSpy(engine.get(), &AudioEngine::fileLoaded);
    if (!engine->loadFile(path) || !TestSupport::waitForEngine(
                                       *engine, [&] { return !loadedSpy.isEmpty(); }, 20000))
        return nullptr;
    return engine;
}

std::vector<float> PlaybackHeardTest::recordPreview(AudioEngine &engine, qint64 startMs,
                                                    qint64 endMs)
{
    // An empty recording has no stretches, so the caller's check fails on it without a separate
    // error path.
    if (!server.startRecording())
        return {};
    QSignalSpy finished(&engine, &AudioEngine::playbackFinished);
    engine.playRegion(startMs, endMs);
    // The outcome of the wait is not used. If playback does not finish within 20 seconds, the
    // recording made so far is returned and judged like any other.
    TestSupport::waitForEngine(
        engine, [&] { return !finished.isEmpty(); }, 20000);
    // What the sink still held is recorded too.
    QTest::qWait(200);
    return server.stopRecording();
}

// The QVERIFY2 calls leave just this function when they fail. A caller with more work to do has to
// ask currentTestFailed() afterwards.
void PlaybackHeardTest::verifyWhole(const std::vector<Stretch> &heard, double startMs, double endMs)
{
    // A dropout in the middle would give two stretches, and silence none.
    QVERIFY2(heard.size() == 1, qPrintable(describe(heard)));
    const Stretch &stretch = heard.front();
    QVERIFY2(stretch.referenceFirst >= 0, qPrintable(describe(heard)));
    QVERIFY2(std::fabs(stretch.startMs() - startMs) <= 1.0, qPrintable(describe(heard)));
    QVERIFY2(std::fabs(stretch.endMs() - endMs) <= 1.0, qPrintable(describe(heard)));
    // The stray frames are turned into milliseconds, so that the same 1 ms limit applies here as
    // to the start and the end.
    QVERIFY2(stretch.strayFrames * kFrameMs <= 1.0, qPrintable(describe(heard)));
}

void PlaybackHeardTest::preview_isHeardFromFirstToLastSample_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("mp3") << "mp3" << QStringList{"-c:a", "libmp3lame", "-b:a", "128k"};
    QTest::newRow("m4a") << "m4a" << QStringList{"-c:a", "aac"};
    QTest::newRow("ogg") << "ogg" << QStringList{"-c:a", "libvorbis"};
    QTest::newRow("flac") << "flac" << QStringList{"-c:a", "flac"};
    QTest::newRow("wav") << "wav" << QStringList{"-c:a", "pcm_s16le"};
}

void PlaybackHeardTest::preview_isHeardFromFirstToLastSample()
{
    QFETCH(QString, suffix);
    QFETCH(QStringList, arguments);
    const QString path = fixture(suffix, arguments);
    QVERIFY(!path.isEmpty());
    const auto engine = loaded(path);
    QVERIFY(engine);
    const std::vector<float> recording = recordPreview(*engine, kClipStartMs, kClipEndMs);
    // The reference runs from 11345 ms for 4000 ms, one second more than the clip on both sides. A
    // start that is too early or an end that is too late can thus still be matched and measured.
    // The same 11345 is passed on below to turn places in the reference into file times.
    const std::vector<float> reference =
        HeardAudio::reference(path, kClipStartMs - 1000, kClipEndMs - kClipStartMs + 2000);
    const auto heard = HeardAudio::stretches(recording, reference, kClipStartMs - 1000);
    verifyWhole(heard, kClipStartMs, kClipEndMs);
    QCOMPARE(engine->position(), kClipEndMs);
}

// Both files wait together, so that the suite waits once.
void PlaybackHeardTest::preview_afterIdle_isHeardWhole()
{
    const QString mp3 = fixture("mp3", {"-c:a", "libmp3lame", "-b:a", "128k"});
    const QString wav = fixture("wav", {"-c:a", "pcm_s16le"});
    const auto first = loaded(mp3);
    const auto second = loaded(wav);
    QVERIFY(first && second);
    // Both engines are loaded before the wait, so each has been idle for at least ten seconds when
    // its preview starts.
    QTest::qWait(10000);
    for (const auto &[engine, path] : {std::pair{first.get(), mp3}, std::pair{second.get(), wav}}) {
        const std::vector<float> recording = recordPreview(*engine, kClipStartMs, kClipEndMs);
        const std::vector<float> reference =
            HeardAudio::reference(path, kClipStartMs - 1000, kClipEndMs - kClipStartMs + 2000);
        verifyWhole(HeardAudio::stretches(recording, reference, kClipStartMs - 1000), kClipStartMs,
                    kClipEndMs);
        // Without this the loop would go on to the second file after the first has failed.
        if (QTest::currentTestFailed())
            return;
    }
}

// An hour of one minute copied sixty times: made in a second, decoded like any long mp3.
void PlaybackHeardTest::preview_deepInHourLongFile_isHeardWhole()
{
    const QString minute = dir.filePath("minute.mp3");
    QVERIFY(TestSupport::makeAudio(minute, "anoisesrc=color=white:amplitude=0.3:sample_rate=44100",
                                   60.0, {"-ac", "1", "-c:a", "libmp3lame", "-b:a", "32k"}));
    QFile list(dir.filePath("minutes.txt"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    for (int i = 0; i < 60; ++i)
        list.write(QStringLiteral("file '%1'\n").arg(minute).toUtf8());
    list.close();
    const QString hour = dir.filePath("hour.mp3");
    // FFmpeg's concat list holds absolute paths, which it accepts with "-safe 0". Copying the
    // stream avoids encoding an hour of sound.
    QVERIFY(TestSupport::runFfmpeg(
        {"-f", "concat", "-safe", "0", "-i", list.fileName(), "-c", "copy", hour}));
    // Sixty minutes are 3600 seconds. The limit leaves ten seconds for rounding at the joins.
    QVERIFY(TestSupport::probeDuration(hour) > 3590);

    const auto engine = loaded(hour);
    QVERIFY(engine);
    // 1,810,000 ms, ten seconds into the thirty-first minute, so that the clip and its margins
    // stay clear of a join between two copies.
    constexpr qint64 start = 30 * 60000 + 10000;
    constexpr qint64 end = start + 2000;
    const std::vector<float> recording = recordPreview(*engine, start, end);
    const std::vector<float> reference = HeardAudio::reference(hour, start - 1000, 4000);
    verifyWhole(HeardAudio::stretches(recording, reference, start - 1000), start, end);
}

void PlaybackHeardTest::pauseAndResume_loseAndRepeatNothing()
{
    const QString path = fixture("flac", {"-c:a", "flac"});
    const auto engine = loaded(path);
    QVERIFY(engine);
    QVERIFY(server.startRecording());
    engine->seek(5000);
    engine->play();
    QTest::qWait(700);
    engine->pause();
    // Read before playback resumes, as the later check compares it with the end of the first
    // stretch.
    const qint64 pausedAt = engine->position();
    QTest::qWait(400);
    engine->play();
    QTest::qWait(700);
    engine->stop();
    QTest::qWait(200);
    const std::vector<float> recording = server.stopRecording();
    const std::vector<float> reference = HeardAudio::reference(path, 4000, 4000);
    const std::vector<Stretch> heard = HeardAudio::stretches(recording, reference, 4000, true, 50);
    // One stretch before the pause and one after it, with the 400 ms of silence between them.
    QVERIFY2(heard.size() == 2, qPrintable(describe(heard)));
    QVERIFY2(heard[0].referenceFirst >= 0 && heard[1].referenceFirst >= 0,
             qPrintable(describe(heard)));
    QVERIFY2(std::fabs(heard[0].startMs() - 5000) <= 1.0, qPrintable(describe(heard)));
    // A gap shows as a later, a repeat as an earlier start than the first stretch's end.
    QVERIFY2(std::fabs(heard[1].startMs() - heard[0].endMs()) <= 5.0, qPrintable(describe(heard)));
    // The position shown at the pause is what had been heard.
    QVERIFY2(std::fabs(double(pausedAt) - heard[0].endMs()) <= 30.0,
             qPrintable(QString::number(pausedAt) + " " + describe(heard)));
}

void PlaybackHeardTest::fasterSpeed_shortensWhatIsHeard()
{
    const QString path = fixture("wav", {"-c:a", "pcm_s16le"});
    const auto engine = loaded(path);
    QVERIFY(engine);
    engine->setSpeed(1.5);
    const std::vector<float> recording = recordPreview(*engine, kClipStartMs, kClipEndMs);
    // Changed speed alters the waveform, so it is not matched with a reference and just the length
    // counts: 2000 ms at 1.5 times the speed should last about 1333 ms.
    const std::vector<Stretch> heard = HeardAudio::stretches(recording, {}, 0, false);
    QVERIFY2(heard.size() == 1, qPrintable(describe(heard)));
    const double expected = double(kClipEndMs - kClipStartMs) / 1.5;
    QVERIFY2(std::fabs(heard.front().lengthMs() - expected) <= 20.0, qPrintable(describe(heard)));
}

void PlaybackHeardTest::loopedPreview_startsAgainWithoutABreak()
{
    const QString path = fixture("flac", {"-c:a", "flac"});
    const auto engine = loaded(path);
    QVERIFY(engine);
    engine->setLoopRegion(true);
    QVERIFY(server.startRecording());
    engine->playRegion(kClipStartMs, kClipStartMs + 500);
    // At 500 ms a round, 1300 ms is enough for two full rounds and part of a third, with some time
    // left for playback to start.
    QTest::qWait(1300);
    QVERIFY(engine->isPlaying());
    // The position must stay inside the region while it loops, not count on past its end.
    const qint64 shown = engine->position();
    QVERIFY2(shown >= kClipStartMs && shown <= kClipStartMs + 500,
             qPrintable(QString::number(shown)));
    engine->stop();
    QTest::qWait(200);
    const std::vector<float> recording = server.stopRecording();
    const std::vector<float> reference = HeardAudio::reference(path, kClipStartMs - 1000, 2500);
    const std::vector<Stretch> heard =
        HeardAudio::stretches(recording, reference, kClipStartMs - 1000);
    // One stretch of sound, longer than two rounds, starting on the clip's first sample.
    QVERIFY2(heard.size() == 1 && heard[0].lengthMs() > 1000.0, qPrintable(describe(heard)));
    QVERIFY2(std::fabs(heard[0].startMs() - kClipStartMs) <= 1.0, qPrintable(describe(heard)));
}

void PlaybackHeardTest::playFromSeek_isHeardFromThere()
{
    const QString path = fixture("mp3", {"-c:a", "libmp3lame", "-b:a", "128k"});
    const auto engine = loaded(path);
    QVERIFY(engine);
    // At 44100 Hz, 7777 ms lies about 297.7 mp3 frames into the file. To start exactly there, the
    // first part of a decoded frame has to be dropped.
    engine->seek(7777);
    QCOMPARE(engine->position(), qint64(7777));
    QVERIFY(server.startRecording());
    engine->play();
    QTest::qWait(500);
    engine->stop();
    QTest::qWait(200);
    const std::vector<float> recording = server.stopRecording();
    const std::vector<float> reference = HeardAudio::reference(path, 7000, 2000);
    const std::vector<Stretch> heard = HeardAudio::stretches(recording, reference, 7000);
    // The list is checked for being empty first, because front() needs an element. The end is left
    // open, since it depends on when the timed stop takes effect.
    QVERIFY2(!heard.empty() && std::fabs(heard.front().startMs() - 7777) <= 1.0,
             qPrintable(describe(heard)));
}

QTEST_MAIN(PlaybackHeardTest)
#include "tst_playback_heard.moc"
