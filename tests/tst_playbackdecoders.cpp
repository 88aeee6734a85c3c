/*
 * Plays a generated 3-second tone in several compressed formats and searches the process's own
 * memory map for GStreamer libraries before and after. initTestCase takes the first look, so a
 * library already mapped at startup fails there and is not blamed on playback. Each row then loads
 * its file, waits for duration and waveform, and plays past 300 ms before the second look.
 */
#include "gui/playback/AudioEngine.h"
#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int TimeoutMs = 30000;

// Any of GStreamer: its FFmpeg plugin alone maps about a hundred libraries.
bool ffmpegDecoderPluginLoaded()
{
    // A map that cannot be opened also gives false, so initTestCase skips the run where the file
    // does not exist.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libgst");
}

} // namespace

// Playing mp3 and AAC files while FFmpeg decodes the waveform: the player decodes with FFmpeg's
// libraries itself and pulls in no GStreamer element.
class PlaybackDecodersTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void engine_playsFile_withoutFfmpegDecoderPlugin_data();
    void engine_playsFile_withoutFfmpegDecoderPlugin();

private:
    QTemporaryDir dir;
};

void PlaybackDecodersTest::initTestCase()
{
    QVERIFY(dir.isValid());
    if (!QFile::exists(QStringLiteral("/proc/self/maps")))
        QSKIP("needs /proc to see the loaded libraries");
    QVERIFY(!ffmpegDecoderPluginLoaded());
}

void PlaybackDecodersTest::engine_playsFile_withoutFfmpegDecoderPlugin_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("mp3") << "mp3";
    QTest::newRow("m4a") << "m4a";
    QTest::newRow("raw AAC") << "aac";
}

void PlaybackDecodersTest::engine_playsFile_withoutFfmpegDecoderPlugin()
{
    QFETCH(QString, suffix);

    const QString path = dir.filePath("tone." + suffix);
    QVERIFY(TestSupport::makeAudio(path, "sine=frequency=440:sample_rate=44100", 3.0));
    AudioEngine engine;
    qint64 position = 0;
    connect(&engine, &AudioEngine::positionChanged, this, [&](qint64 ms) { position = ms; });
    QVERIFY(engine.loadFile(path));
    QVERIFY(TestSupport::waitForEngine(
        engine, [&] { return engine.audioInfo().durationMs > 0 && !engine.isWaveformPending(); },
        TimeoutMs));
    // Compressed formats may pad the sound to whole frames, so 2901 to 3099 ms is accepted.
    QVERIFY(std::abs(engine.audioInfo().durationMs - 3000) < 100);
    QVERIFY(!engine.detailLevels().isEmpty());

    engine.play();
    QVERIFY(TestSupport::waitForEngine(
        engine, [&] { return position > 300; }, TimeoutMs));
    engine.stop();
    QVERIFY(!ffmpegDecoderPluginLoaded());
}

QTEST_MAIN(PlaybackDecodersTest)
#include "tst_playbackdecoders.moc"
