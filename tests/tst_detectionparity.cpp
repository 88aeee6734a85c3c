/*
 * Runs silence and speech detection twice on the same generated audio, once through the main
 * window's menu action and once through the command-line program, and compares the clip times as
 * text. The recordings and the two windows are made once and shared by the rows, since loading
 * them is the slow part. For a row to mean anything, its settings object and its option list must
 * describe the same detection. The settings reach the window through the saved preferences, so
 * they have to be stored before the action is triggered.
 */
#include "CliRun.h"
#include "SpeechRecording.h"
#include "TestSupport.h"
#include "WindowParts.h"
#include "WindowTestSupport.h"
#include "core/analysis/SilencePreferences.h"
#include "gui/playback/AudioEngine.h"

#include <memory>

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using WindowTestSupport::findAction;
using WindowTestSupport::LoadTimeoutMs;

// The window's Auto-Detect and tarnwick-cli detect give the same clips, to the millisecond, on
// the same generated speech, in every mode and with the options the command line gives.
class DetectionParityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowAndCli_giveTheSameClips_data();
    void windowAndCli_giveTheSameClips();

private:
    QString m_wav;
    QString m_mp3;
    std::unique_ptr<MainWindow> m_wavWindow;
    std::unique_ptr<MainWindow> m_mp3Window;
    QTemporaryDir m_dir;
};

namespace {

using Spans = QList<SilenceDetector::Span>;

// Joins the spans into one string such as "0-1200 1500-2300", so that a failed comparison prints
// both whole lists instead of the first differing element.
QString text(const Spans &spans)
{
    QStringList parts;
    for (const SilenceDetector::Span &span : spans)
        parts << QStringLiteral("%1-%2").arg(span.startMs).arg(span.endMs);
    return parts.join(QLatin1Char(' '));
}

// Runs the program and reads the clips from its JSON output. A non-zero exit code puts the error
// output into problem and returns no spans, so the caller checks problem before it compares.
Spans cliClips(const QString &audio, const QStringList &options, QString *problem)
{
    const CliRun run = CliRun::run(TARNWICK_CLI_PROGRAM,
                                   QStringList{"detect", audio, "--format", "json"} + options);
    if (run.exitCode != 0) {
        *problem = run.err;
        return {};
    }
    Spans spans;
    const QJsonArray clips = QJsonDocument::fromJson(run.out.toUtf8())["clips"].toArray();
    // JSON numbers are read as doubles, which hold whole milliseconds exactly up to 2^53, so the
    // cast to qint64 loses nothing for times of this size.
    for (const QJsonValue &clip : clips)
        spans.append({qint64(clip["startMs"].toDouble()), qint64(clip["endMs"].toDouble())});
    return spans;
}

} // namespace

void DetectionParityTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QApplication::setQuitOnLastWindowClosed(false);
    // Settings left from an earlier run must be gone before the windows are made.
    WindowTestSupport::resetSettings();
    // A minute and a half with the bed over its middle, as WAV and as mp3, whose decoder delay
    // and padding make the length the player reads differ from the one decoded.
    SpeechRecording::Options options;
    options.sentences = 14;
    options.bedFrom = 0.35;
    options.bedTo = 0.7;
    m_wav = m_dir.filePath("speech.wav");
    QVERIFY(!SpeechRecording::generate(m_wav, options).isEmpty());
    m_mp3 = m_dir.filePath("speech.mp3");
    QVERIFY(TestSupport::runFfmpeg({"-i", m_wav, "-b:a", "128k", m_mp3}));
    m_wavWindow = WindowTestSupport::windowWithAudio(m_wav);
    QVERIFY(m_wavWindow);
    m_mp3Window = WindowTestSupport::windowWithAudio(m_mp3);
    QVERIFY(m_mp3Window);
}

void DetectionParityTest::cleanupTestCase()
{
    // m_dir is declared after the windows and so would be destroyed before them; releasing them
    // here lets go of the audio while its directory still exists.
    m_wavWindow.reset();
    m_mp3Window.reset();
}

void DetectionParityTest::windowAndCli_giveTheSameClips_data()
{
    using Mode = SilenceSettings::ThresholdMode;
    QTest::addColumn<bool>("mp3");
    QTest::addColumn<SilenceSettings>("settings");
    QTest::addColumn<QStringList>("options");

    const SilenceSettings defaults;
    // With no options given, this row also fails if the defaults of the window and of the program
    // drift apart.
    QTest::newRow("defaults") << false << defaults << QStringList();
    QTest::newRow("defaults, mp3") << true << defaults << QStringList();
    SilenceSettings relative = SilenceSettings::formerRule();
    QTest::newRow("relative to the loudest")
        << false << relative << QStringList{"--threshold", "5%", "--pad", "0"};
    SilenceSettings fullScale;
    fullScale.thresholdMode = Mode::FullScale;
    fullScale.setThresholdDb(-40.0);
    fullScale.minSilenceMs = 300;
    fullScale.paddingMs = 80;
    QTest::newRow("dBFS, own durations")
        << false << fullScale
        << QStringList{"--threshold", "-40dB", "--min-silence", "300ms", "--pad", "80"};
    QTest::newRow("dBFS, mp3") << true << fullScale
                               << QStringList{"--threshold", "-40dB", "--min-silence",
                                              "300ms",       "--pad", "80"};
    SilenceSettings speech;
    speech.detectionMode = SilenceSettings::DetectionMode::Speech;
    QTest::newRow("speech") << false << speech << QStringList{"--mode", "speech"};
    QTest::newRow("speech, mp3") << true << speech << QStringList{"--mode", "speech"};
}

void DetectionParityTest::windowAndCli_giveTheSameClips()
{
    QFETCH(bool, mp3);
    QFETCH(SilenceSettings, settings);
    QFETCH(QStringList, options);
    // One window serves several rows, so a detection has to replace the clips of the row before,
    // not add to them.
    MainWindow *window = mp3 ? m_mp3Window.get() : m_wavWindow.get();
    // Auto-Detect reads the saved settings, as a user's last choice in the dialog.
    SilencePreferences::save(settings);
    findAction(window, "Auto-&Detect Clips (Silence)")->trigger();
    // The store is read straight after the trigger with no wait, which relies on the action having
    // finished its detection when trigger() returns.
    WindowParts access(*window);
    Spans fromWindow;
    for (int i = 0; i < access.store().size(); ++i)
        fromWindow.append({access.store().at(i).startMs, access.store().at(i).endMs});
    QString problem;
    const Spans fromCli = cliClips(mp3 ? m_mp3 : m_wav, options, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Two empty lists would compare equal; asking for more than three clips makes sure that
    // something was detected.
    QVERIFY(fromWindow.size() > 3);
    QCOMPARE(text(fromCli), text(fromWindow));
}

QTEST_MAIN(DetectionParityTest)
#include "tst_detectionparity.moc"
