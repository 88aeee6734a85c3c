/*
 * Plays generated tones through a real AudioEngine and checks region playback, pausing, stopping,
 * volume and the end of the file by the signals it emits. Each test gets a new engine, loads a
 * tone with loadTone, and only then attaches a PlaybackRecorder, so the recorder's counts start
 * after loading. Playback advances while waitFor runs, and the tests judge the recorded positions
 * with tolerances because reports come at intervals.
 */
#include "gui/playback/AudioEngine.h"
#include "TestSupport.h"

#include <functional>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int TimeoutMs = 30000;

// QTRY_* would sleep between its polls and starve the player's and decoder's queues.
bool waitFor(AudioEngine &engine, const std::function<bool()> &done, int timeoutMs = TimeoutMs)
{
    return TestSupport::waitForEngine(engine, done, timeoutMs);
}

// Positions and play states as the engine reports them.
struct PlaybackRecorder
{
    // The context object ends these connections together with the recorder, whose address the
    // lambdas hold. Its QObject member also prevents copying, which would leave them pointing at
    // the wrong recorder.
    explicit PlaybackRecorder(AudioEngine &engine)
    {
        QObject::connect(&engine, &AudioEngine::positionChanged, &context,
                         [this](qint64 ms) { positions << ms; });
        QObject::connect(&engine, &AudioEngine::playbackStateChanged, &context,
                         [this](bool isPlaying) { playing = isPlaying; });
        QObject::connect(&engine, &AudioEngine::playbackFinished, &context, [this] { finished++; });
        QObject::connect(&engine, &AudioEngine::fileLoaded, &context, [this] { loaded++; });
    }

    // -1 stands for no report yet, so after positions is cleared a wait for a minimum position
    // cannot succeed on old data.
    qint64 lastPosition() const { return positions.isEmpty() ? -1 : positions.last(); }

    QObject context;
    QList<qint64> positions;
    // Only changes are reported, so the recorder has to be created while the engine is not
    // playing.
    bool playing = false;
    int finished = 0;
    int loaded = 0;
};

} // namespace

class AudioEnginePlaybackTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs before each test and each data row, so volume, region and loaded file do not carry over
    // from one to the next.
    void init();
    void cleanup();

    void playRegion_stopsAtRegionEnd_andPlayRestartsRegion();
    void pauseThenPlay_inRegionMode_restartsRegionFromItsStart();
    void loadFile_endsRegionMode();
    void stop_emitsPlaybackFinished_onlyOutsideRegionMode_data();
    void stop_emitsPlaybackFinished_onlyOutsideRegionMode();
    void setVolume_unmutes_andLoadFileResetsVolumeToFull();
    void playingToTheEnd_emitsPlaybackFinished();
    void clipPreviews_neitherAnnounceTheFileAgainNorResetVolume();

private:
    bool loadTone(const QString &path);

    QTemporaryDir dir;
    // Paths of the two tones, made once in initTestCase and only read by the tests.
    QString fourSeconds;
    QString oneSecond;
    AudioEngine *engine = nullptr;
};

void AudioEnginePlaybackTest::initTestCase()
{
    QVERIFY(dir.isValid());
    fourSeconds = dir.filePath("four.wav");
    oneSecond = dir.filePath("one.wav");
    QVERIFY(TestSupport::makeAudio(fourSeconds, "sine=frequency=440:sample_rate=44100", 4.0));
    QVERIFY(TestSupport::makeAudio(oneSecond, "sine=frequency=440:sample_rate=44100", 1.0));
}

void AudioEnginePlaybackTest::init()
{
    engine = new AudioEngine;
}

void AudioEnginePlaybackTest::cleanup()
{
    // Qt Test calls cleanup after a failed check as well, so the engine is deleted in that case
    // too.
    delete engine;
    engine = nullptr;
}

// Loads and waits for the file and its final peaks, so decoding does not overlap playback.
bool AudioEnginePlaybackTest::loadTone(const QString &path)
{
    int loaded = 0;
    bool finalPeaks = false;
    int lastProgress = 0;
    // The lambdas capture local variables by reference, and this object's destruction on return
    // disconnects them.
    QObject context;
    connect(engine, &AudioEngine::fileLoaded, &context, [&] { loaded++; });
    connect(engine, &AudioEngine::waveformProgress, &context, [&](int p) { lastProgress = p; });
    // Peaks can be announced before decoding is complete. An announcement at progress 40 leaves
    // finalPeaks false, one after progress 100 sets it, and later ones cannot clear it.
    connect(engine, &AudioEngine::waveformReady, &context,
            [&] { finalPeaks = finalPeaks || lastProgress == 100; });
    // The connections above come first so that signals sent from within loadFile are not missed.
    // If loadFile returns false there is no wait.
    return engine->loadFile(path) && waitFor(*engine, [&] { return loaded == 1 && finalPeaks; });
}

void AudioEnginePlaybackTest::playRegion_stopsAtRegionEnd_andPlayRestartsRegion()
{
    QVERIFY(loadTone(fourSeconds));
    PlaybackRecorder recorder(*engine);

    engine->playRegion(1000, 1600);
    QVERIFY(engine->isPlayingRegion());
    QVERIFY(waitFor(*engine, [&] { return recorder.finished == 1; }));
    // The highest position is taken instead of the last, so a later report that jumps back cannot
    // hide an overrun.
    const qint64 stoppedAt =
        *std::max_element(recorder.positions.cbegin(), recorder.positions.cend());
    // The stop may come late, but by less than 400 ms.
    QVERIFY2(stoppedAt >= 1600 && stoppedAt < 2000, qPrintable(QString::number(stoppedAt)));
    // The finish signal may arrive before the play state changes, so the state gets its own wait.
    // The count is then checked again to show that stopping did not send a second signal.
    QVERIFY(waitFor(*engine, [&] { return !recorder.playing; }));
    QCOMPARE(recorder.finished, 1);

    // Play again restarts the clip rather than continuing from the stop.
    recorder.positions.clear();
    engine->play();
    QVERIFY(waitFor(*engine, [&] { return recorder.playing && recorder.lastPosition() > 1000; }));
    // A restart reports from about 1000, while continuing from the stop would begin at 1600 or
    // later, above the limit of 1300.
    QVERIFY2(recorder.positions.first() >= 1000 && recorder.positions.first() < 1300,
             qPrintable(QString::number(recorder.positions.first())));
    // The count includes the first pass, so the second region end makes it 2.
    QVERIFY(waitFor(*engine, [&] { return recorder.finished == 2; }));
    QVERIFY(engine->isPlayingRegion());
}

void AudioEnginePlaybackTest::pauseThenPlay_inRegionMode_restartsRegionFromItsStart()
{
    QVERIFY(loadTone(fourSeconds));
    PlaybackRecorder recorder(*engine);
    engine->playRegion(500, 3500);
    QVERIFY(waitFor(*engine, [&] { return recorder.lastPosition() >= 1500; }));
    engine->pause();
    QVERIFY(waitFor(*engine, [&] { return !recorder.playing; }));
    QVERIFY(engine->position() >= 1500);

    recorder.positions.clear();
    engine->play();
    QVERIFY(waitFor(*engine, [&] { return recorder.playing && !recorder.positions.isEmpty(); }));
    // Resuming would report 1500 or more, whereas a restart begins near the region start at 500.
    QVERIFY2(recorder.positions.first() < 800,
             qPrintable(QString::number(recorder.positions.first())));
    // Neither the pause nor the restart may count as reaching the end.
    QCOMPARE(recorder.finished, 0);
}

void AudioEnginePlaybackTest::loadFile_endsRegionMode()
{
    QVERIFY(loadTone(fourSeconds));
    engine->playRegion(200, 400);
    QVERIFY(engine->isPlayingRegion());
    // Loading the same path again must be enough to leave region mode.
    QVERIFY(loadTone(fourSeconds));
    QVERIFY(!engine->isPlayingRegion());

    PlaybackRecorder recorder(*engine);
    engine->play();
    // 700 lies past the old region end of 400, so a region that had survived the load would have
    // stopped playback before this point.
    QVERIFY(waitFor(*engine, [&] { return recorder.lastPosition() >= 700; }));
    QCOMPARE(recorder.finished, 0);
}

void AudioEnginePlaybackTest::stop_emitsPlaybackFinished_onlyOutsideRegionMode_data()
{
    QTest::addColumn<bool>("region");
    QTest::addColumn<int>("finished");
    QTest::newRow("whole file") << false << 1;
    QTest::newRow("play region") << true << 0;
}

void AudioEnginePlaybackTest::stop_emitsPlaybackFinished_onlyOutsideRegionMode()
{
    QFETCH(bool, region);
    QFETCH(int, finished);
    QVERIFY(loadTone(fourSeconds));
    PlaybackRecorder recorder(*engine);
    if (region)
        engine->playRegion(500, 3500);
    else
        engine->play();
    // At 800 ms both cases are still far from their ends at 3500 and 4000, so a finish signal can
    // only come from the stop below.
    QVERIFY(waitFor(*engine, [&] { return recorder.playing && recorder.lastPosition() >= 800; }));

    engine->stop();
    QVERIFY(waitFor(*engine, [&] { return !recorder.playing; }));
    QCOMPARE(recorder.finished, finished);
}

void AudioEnginePlaybackTest::setVolume_unmutes_andLoadFileResetsVolumeToFull()
{
    QVERIFY(loadTone(oneSecond));
    engine->setVolume(0.3f);
    QCOMPARE(engine->volume(), 0.3f);
    QVERIFY(!engine->isMuted());

    QVERIFY(loadTone(oneSecond));
    // The load must undo the 0.3 set above.
    QCOMPARE(engine->volume(), 1.0f);
    QVERIFY(!engine->isMuted());
}

void AudioEnginePlaybackTest::playingToTheEnd_emitsPlaybackFinished()
{
    QVERIFY(loadTone(oneSecond));
    PlaybackRecorder recorder(*engine);
    engine->play();
    QVERIFY(waitFor(*engine, [&] { return recorder.finished == 1; }));
    // Checked without a further wait: by the time the end is announced and the wait returns, the
    // engine must already have reported that it stopped.
    QVERIFY(!recorder.playing);
    // The last report may fall short of the full 1000 ms, but a reset to 0 after the end would
    // fail here.
    QVERIFY(recorder.lastPosition() >= 900);
}

void AudioEnginePlaybackTest::clipPreviews_neitherAnnounceTheFileAgainNorResetVolume()
{
    QVERIFY(loadTone(fourSeconds));
    // Any value other than the full volume would do, since a repeated load reset would show as
    // 1.0.
    engine->setVolume(0.4f);
    PlaybackRecorder recorder(*engine);
    // Each stop at a region end makes the player report the loaded media again.
    engine->playRegion(200, 500);
    QVERIFY(waitFor(*engine, [&] { return recorder.finished == 1 && !recorder.playing; }));
    engine->play();
    // The second pass matters because play after a region end restarts the region and so produces
    // another stop.
    QVERIFY(waitFor(*engine, [&] { return recorder.finished == 2 && !recorder.playing; }));
    // The recorder was attached after the real load, so any count here would be a repeated
    // announcement.
    QCOMPARE(recorder.loaded, 0);
    QCOMPARE(engine->volume(), 0.4f);
}

QTEST_GUILESS_MAIN(AudioEnginePlaybackTest)
#include "tst_audioengine_playback.moc"
