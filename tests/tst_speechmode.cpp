/*
 * Runs speech detection on one generated recording by three routes and compares the results. The
 * first slot writes the WAV and decodes it once, and the scoring and comparing slots share that
 * recording and its tracks. The detector is scored against the pauses the recording knows it has;
 * the command line's JSON clips must then equal the detector's, and the window's clips those the
 * command line printed. The window slot reads what the command line slot stored, so the slots must
 * stay in their declared order. A last, data-driven slot feeds the command line audio without
 * speech.
 */
#include "WindowParts.h"

#include <memory>

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "CliRun.h"
#include "SpeechRecording.h"
#include "TestSupport.h"
#include "core/analysis/LoudnessTracks.h"
#include "core/analysis/SilenceDetector.h"
#include "core/analysis/SilenceSettings.h"

// Speech mode on a generated spoken recording, decoded by FFmpeg: four voices over pink noise,
// with a chord bed over the middle that no threshold sees through. The pauses under the bed
// must be found without splitting a sentence, and the window's Auto-Detect and the command line
// cut the same clips.
class SpeechModeTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void speech_findsThePausesUnderTheBed();
    void cli_modeSpeech_cutsTheDetectorsClips();
    void window_autoDetectInSpeechMode_cutsTheCommandLinesClips();
    void cli_modeSpeech_withoutSpeech_saysSo_data();
    void cli_modeSpeech_withoutSpeech_saysSo();

private:
    // Holds each WAV the slots write and deletes them with the test object, so the paths stay
    // valid across slots.
    QTemporaryDir m_dir;
    SpeechRecording m_recording;
    LoudnessTracks m_tracks;
    // Filled only once the printed clips matched the detector's. Empty therefore means the command
    // line slot failed or did not run.
    QList<SilenceDetector::Span> m_cliClips;
};

namespace {

// All other settings keep their defaults, so the direct detector calls differ from a default run
// in the mode alone.
SilenceSettings speechMode()
{
    SilenceSettings settings;
    settings.detectionMode = SilenceSettings::DetectionMode::Speech;
    return settings;
}

} // namespace

void SpeechModeTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The window slot destroys its window before the run is over; closing the last window must not
    // ask the application to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    // About three minutes, the bed over the middle 40 %: a dozen pauses under it.
    SpeechRecording::Options options;
    options.sentences = 40;
    options.bedFrom = 0.3;
    options.bedTo = 0.7;
    m_recording = SpeechRecording::generate(m_dir.filePath(QStringLiteral("speech.wav")), options);
    QVERIFY(!m_recording.isEmpty());
    m_tracks = m_recording.decode();
    QVERIFY(!m_tracks.speechBand.isEmpty());
}

void SpeechModeTest::speech_findsThePausesUnderTheBed()
{
    SilenceSettings level;
    level.thresholdMode = SilenceSettings::ThresholdMode::Automatic;
    const SpeechRecording::Score byLevel = m_recording.score(m_tracks, level);
    const SpeechRecording::Score bySpeech = m_recording.score(m_tracks, speechMode());
    const QString table = SpeechRecording::Score::header() + QLatin1Char('\n') +
                          byLevel.row(QStringLiteral("level, automatic")) + QLatin1Char('\n') +
                          bySpeech.row(QStringLiteral("speech"));
    qInfo().noquote() << table;
    // Guards against a hollow pass: with no pauses under the bed, the ratio below would hold as 0
    // <= 0.
    QVERIFY2(bySpeech.pausesUnderBed >= 8, qPrintable(table));
    // At most a quarter may be missed, written as a product to avoid integer division. With 12
    // pauses, 3 missed gives 12 <= 12 and passes, 4 missed gives 16 and fails.
    QVERIFY2(bySpeech.missedUnderBed * 4 <= bySpeech.pausesUnderBed, qPrintable(table));
    QVERIFY2(bySpeech.split == 0 && bySpeech.lost == 0 && bySpeech.spurious == 0,
             qPrintable(table));
    // Beside the bed it keeps what the level finds.
    QVERIFY2(bySpeech.missed - bySpeech.missedUnderBed <= byLevel.missed - byLevel.missedUnderBed,
             qPrintable(table));
}

void SpeechModeTest::cli_modeSpeech_cutsTheDetectorsClips()
{
    const CliRun run =
        CliRun::run(TARNWICK_CLI_PROGRAM,
                    {QStringLiteral("detect"), m_recording.path(), QStringLiteral("--mode"),
                     QStringLiteral("speech"), QStringLiteral("--format"), QStringLiteral("json")});
    QCOMPARE(run.exitCode, 0);
    QList<SilenceDetector::Span> printed;
    // Output that is not valid JSON ends up as an empty array here, so it shows as a mismatch in
    // the comparison and not as a parse error.
    const QJsonArray clips =
        QJsonDocument::fromJson(run.out.toUtf8()).object().value(QStringLiteral("clips")).toArray();
    for (const QJsonValue &clip : clips)
        printed.append({clip.toObject().value(QStringLiteral("startMs")).toInteger(),
                        clip.toObject().value(QStringLiteral("endMs")).toInteger()});
    const QList<SilenceDetector::Span> detected =
        SilenceDetector::detect(m_tracks, speechMode()).clips;
    // Two empty lists would compare equal, so a real number of clips is required first: for 40
    // sentences, at least 21.
    QVERIFY(detected.size() > m_recording.sentences().size() / 2);
    QCOMPARE(printed, detected);
    m_cliClips = printed;
}

// The mode as the dialog stores it; the window decodes the file itself.
void SpeechModeTest::window_autoDetectInSpeechMode_cutsTheCommandLinesClips()
{
    // Fails when this slot is run by itself, since the expected clips come from the command line
    // slot.
    QVERIFY(!m_cliClips.isEmpty());
    WindowTestSupport::resetSettings({{"silenceDetection/detectionMode", "speech"}});
    WindowTestSupport::seedRecentFiles({m_recording.path()});
    auto window = std::make_unique<MainWindow>();
    window->show();
    WindowParts access(*window);
    // The spy must exist before the file is opened, or progress sent during the opening would be
    // missed.
    QSignalSpy progress(access.audioEngine(), &AudioEngine::waveformProgress);
    access.recentFilesMenu()->actions().first()->trigger();
    // Both conditions are needed: the status text tells that the file is loaded, the last progress
    // value of 100 that the waveform is complete. The check for an empty spy comes first because
    // last() on an empty list is invalid.
    QVERIFY(QTest::qWaitFor(
        [&] {
            return access.statusLabel()->text().startsWith(QStringLiteral("Loaded: ")) &&
                   !progress.isEmpty() && progress.last().at(0).toInt() == 100;
        },
        WindowTestSupport::LoadTimeoutMs));
    WindowTestSupport::findAction(window.get(), "Auto-&Detect Clips (Silence)")->trigger();
    QList<SilenceDetector::Span> clips;
    for (const ClipRegion &clip : access.store())
        clips.append({clip.startMs, clip.endMs});
    QCOMPARE(clips, m_cliClips);
}

void SpeechModeTest::cli_modeSpeech_withoutSpeech_saysSo_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("a steady chord") << "aevalsrc=0.1*sin(2*PI*262*t)+0.1*sin(2*PI*330*t):s=44100";
    QTest::newRow("noise alone") << "anoisesrc=color=pink:amplitude=0.01:r=44100";
    QTest::newRow("digital silence") << "anullsrc=cl=mono:r=44100";
}

void SpeechModeTest::cli_modeSpeech_withoutSpeech_saysSo()
{
    QFETCH(QString, source);
    // The row's name becomes the file name, so each row gets a file of its own.
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".wav");
    QVERIFY(TestSupport::makeAudio(path, source, 5.0));
    const CliRun run =
        CliRun::run(TARNWICK_CLI_PROGRAM, {QStringLiteral("detect"), path, QStringLiteral("--mode"),
                                           QStringLiteral("speech")});
    // Finding no speech counts as success. The message is looked for on the error stream, apart
    // from the normal output.
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.contains(QStringLiteral("No speech found: no clips")), qPrintable(run.err));
}

QTEST_MAIN(SpeechModeTest)
#include "tst_speechmode.moc"
