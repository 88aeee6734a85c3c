/*
 * Checks that the engine still keeps time, pauses and ends regions when it has no sound output.
 * One 5-second tone, made once in initTestCase, serves both tests, and each test loads it into an
 * engine of its own. The end of loading is reported by a signal, so both tests wait for fileLoaded
 * before they seek or play.
 */
#include "TestSupport.h"
#include "gui/playback/AudioEngine.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Playback where no sound server runs (the suite's environment points at none).
class PlaybackSilentTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void play_runsOnSilentClock_andSaysSoOnce();
    void regionOnSilentClock_endsAtItsEnd();

private:
    QTemporaryDir dir;
    QString tone;
};

void PlaybackSilentTest::initTestCase()
{
    QVERIFY(!qEnvironmentVariable("PULSE_SERVER").isEmpty());
    tone = dir.filePath("tone.wav");
    QVERIFY(TestSupport::makeAudio(tone, "sine=frequency=440:sample_rate=44100", 5.0));
}

void PlaybackSilentTest::play_runsOnSilentClock_andSaysSoOnce()
{
    AudioEngine engine;
    QSignalSpy loaded(&engine, &AudioEngine::fileLoaded);
    QSignalSpy silent(&engine, &AudioEngine::silentPlaybackStarted);
    QVERIFY(engine.loadFile(tone));
    QVERIFY(TestSupport::waitForEngine(
        engine, [&] { return !loaded.isEmpty(); }, 20000));
    engine.seek(1000);
    engine.play();
    QVERIFY(engine.isPlaying());
    QVERIFY(engine.isSilent());
    QTest::qWait(400);
    // The seek to 1000 ms is subtracted, so a clock that keeps exact pace with the 400 ms wait
    // gives 400. The wide range leaves room for late timers.
    const qint64 advanced = engine.position() - 1000;
    QVERIFY2(advanced >= 300 && advanced <= 1000, qPrintable(QString::number(advanced)));
    engine.pause();
    const qint64 paused = engine.position();
    QTest::qWait(200);
    QCOMPARE(engine.position(), paused);
    engine.play();
    engine.stop();
    engine.play();
    // Three play() calls, after the load, after the pause and after the stop, must give one
    // message.
    QCOMPARE(silent.size(), 1);
    QCOMPARE(silent.first().first().toString(),
             QStringLiteral("No sound output: playing silently"));
}

void PlaybackSilentTest::regionOnSilentClock_endsAtItsEnd()
{
    AudioEngine engine;
    QSignalSpy loaded(&engine, &AudioEngine::fileLoaded);
    QVERIFY(engine.loadFile(tone));
    QVERIFY(TestSupport::waitForEngine(
        engine, [&] { return !loaded.isEmpty(); }, 20000));
    QSignalSpy finished(&engine, &AudioEngine::playbackFinished);
    engine.playRegion(2000, 2300);
    QVERIFY(TestSupport::waitForEngine(
        engine, [&] { return !finished.isEmpty(); }, 5000));
    QCOMPARE(finished.size(), 1);
    // The region stops at exactly 2300 ms, well before the tone's own end at 5000 ms.
    QCOMPARE(engine.position(), qint64(2300));
    QVERIFY(!engine.isPlaying());
}

QTEST_MAIN(PlaybackSilentTest)
#include "tst_playback_silent.moc"
