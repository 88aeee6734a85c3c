#include "SpeechRecording.h"
#include "TestSupport.h"
#include "core/analysis/LevelStatistics.h"
#include "core/analysis/LoudnessTracks.h"
#include "core/analysis/SilenceDetector.h"
#include "core/analysis/SilencePreferences.h"
#include "core/common/AppSettings.h"

#include <cmath>
#include <numeric>

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Detection on speech: the RMS tracks as level meters read them, the recording's own noise
// floor and speech level, and clips that keep every word whole on a generated recording.
class SpeechDetectionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rmsTracks_readAsLevelMeters_data();
    void rmsTracks_readAsLevelMeters();
    void rmsTracks_lineUpAcrossParallelSegments();
    void statistics_placeTheThresholdBetweenNoiseAndSpeech();
    void statistics_ignoreDigitalSilence();
    void defaults_keepEveryWordWhole_data();
    void defaults_keepEveryWordWhole();
    void preferences_readOlderAndNewerValues_data();
    void preferences_readOlderAndNewerValues();

private:
    QTemporaryDir dir;
    SpeechRecording recording;
    LoudnessTracks tracks;
};

namespace {

double dbAt(const LoudnessLevel &level, qint64 ms)
{
    return LevelStatistics::toDb(level.values.at(qsizetype(double(ms) / level.msPerValue)));
}

} // namespace

void SpeechDetectionTest::initTestCase()
{
    QVERIFY(dir.isValid());
    // About three minutes: enough pauses beside and under the bed, decoded in a second or two.
    SpeechRecording::Options options;
    options.sentences = 32;
    recording = SpeechRecording::generate(dir.filePath("speech.wav"), options);
    QVERIFY(!recording.isEmpty());
    tracks = recording.decode();
    QVERIFY(!tracks.rms.isEmpty());
}

void SpeechDetectionTest::rmsTracks_readAsLevelMeters_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<double>("fullDb");
    QTest::addColumn<double>("lowestSpeechDb");
    QTest::addColumn<double>("highestSpeechDb");

    // A sine's RMS is its amplitude less 3 dB; the speech band passes 1 kHz and damps the rest.
    QTest::newRow("1 kHz at -6 dBFS peak")
        << "aevalsrc=0.5*sin(2*PI*1000*t)" << -9.03 << -9.6 << -8.5;
    QTest::newRow("50 Hz hum, below the band")
        << "aevalsrc=0.5*sin(2*PI*50*t)" << -9.03 << -1000.0 << -30.0;
    QTest::newRow("9 kHz hiss, above it")
        << "aevalsrc=0.5*sin(2*PI*9000*t)" << -9.03 << -1000.0 << -24.0;
    // The full band counts the louder channel; the speech band hears the mono mix.
    QTest::newRow("left channel only")
        << "aevalsrc=0.5*sin(2*PI*1000*t)|0" << -9.03 << -15.6 << -14.5;
    QTest::newRow("right channel inverted")
        << "aevalsrc=0.5*sin(2*PI*1000*t)|-0.5*sin(2*PI*1000*t)" << -9.03 << -1000.0 << -60.0;
}

void SpeechDetectionTest::rmsTracks_readAsLevelMeters()
{
    QFETCH(QString, source);
    QFETCH(double, fullDb);
    QFETCH(double, lowestSpeechDb);
    QFETCH(double, highestSpeechDb);
    const QString path = dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".wav");
    QVERIFY(TestSupport::makeAudio(path, source + ":s=44100", 3.0));
    const LoudnessTracks measured = SpeechRecording::decodeFile(path, 3000);
    QCOMPARE(measured.rms.msPerValue, 10.0);
    QCOMPARE(measured.rms.values.size(), 300);
    QCOMPARE(measured.speechBand.values.size(), 300);
    for (const qint64 ms : {500, 1500, 2900}) {
        QVERIFY2(std::abs(dbAt(measured.rms, ms) - fullDb) < 0.2,
                 qPrintable(QString::number(dbAt(measured.rms, ms))));
        const double speech = dbAt(measured.speechBand, ms);
        QVERIFY2(speech >= lowestSpeechDb && speech <= highestSpeechDb,
                 qPrintable(QString::number(speech)));
    }
}

// Each segment is decoded on its own; joined, the track runs on as if read in one piece.
void SpeechDetectionTest::rmsTracks_lineUpAcrossParallelSegments()
{
    const QString path = dir.filePath("long.wav");
    QVERIFY(TestSupport::makeAudio(path, "aevalsrc=0.25*sin(2*PI*440*t):s=44100", 60.0));
    const LoudnessTracks measured = SpeechRecording::decodeFile(path, 60000);
    QCOMPARE(measured.rms.values.size(), 6000);
    for (qsizetype i = 0; i < measured.rms.values.size(); ++i) {
        const double db = LevelStatistics::toDb(measured.rms.values.at(i));
        if (std::abs(db + 15.05) > 0.2)
            QFAIL(qPrintable(QString("%1 dB at %2 ms").arg(db).arg(i * 10)));
    }
}

void SpeechDetectionTest::statistics_placeTheThresholdBetweenNoiseAndSpeech()
{
    const LevelStatistics statistics(tracks.rms);
    // Pink noise of -50 dBFS RMS; voices between -25 and -19 dBFS over whole sentences.
    QVERIFY2(std::abs(statistics.noiseFloorDb() + 50.5) < 1.5,
             qPrintable(QString::number(statistics.noiseFloorDb())));
    QVERIFY2(statistics.speechLevelDb() > -30.0 && statistics.speechLevelDb() < -15.0,
             qPrintable(QString::number(statistics.speechLevelDb())));
    QVERIFY(statistics.thresholdDb() >= statistics.noiseFloorDb() + 9.0);
    QVERIFY(statistics.thresholdDb() < statistics.speechLevelDb() - 6.0);
    QVERIFY(statistics.edgeDb() > statistics.noiseFloorDb());
    QVERIFY(statistics.edgeDb() < statistics.thresholdDb());
    const QList<int> &histogram = statistics.histogram();
    QCOMPARE(histogram.size(), LevelStatistics::BinCount);
    QCOMPARE(qsizetype(std::accumulate(histogram.cbegin(), histogram.cend(), 0)),
             tracks.rms.values.size());
}

// Leading and trailing zeros and dropouts say nothing of the noise in the pauses.
void SpeechDetectionTest::statistics_ignoreDigitalSilence()
{
    LoudnessTracks padded = tracks;
    QList<float> zeros(tracks.rms.values.size(), 0.0f);
    padded.rms.values = zeros + tracks.rms.values + zeros;
    padded.rms.durationMs = 3 * tracks.rms.durationMs;
    const LevelStatistics plain(tracks.rms);
    const LevelStatistics withZeros(padded.rms);
    QVERIFY(std::abs(withZeros.noiseFloorDb() - plain.noiseFloorDb()) < 0.5);
    QVERIFY(std::abs(withZeros.thresholdDb() - plain.thresholdDb()) < 0.5);
    QVERIFY(LevelStatistics(LoudnessLevel::fromTrack(zeros, 10.0, 1000)).isEmpty());
}

void SpeechDetectionTest::defaults_keepEveryWordWhole_data()
{
    QTest::addColumn<double>("bedFrom");
    QTest::addColumn<double>("bedTo");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("bed over an eighth") << -1.0 << -1.0 << 0u;
    // The bed alone can then outnumber the noise in the pauses; the floor is still the noise.
    QTest::newRow("bed over the middle 40 %") << 0.3 << 0.7 << 50u;
}

// With the defaults: no sentence split, at most 1 % of the edges more than 50 ms inside speech,
// the edges of the sound found 20 ms off on average, and the faint onsets and tails kept.
void SpeechDetectionTest::defaults_keepEveryWordWhole()
{
    QFETCH(double, bedFrom);
    QFETCH(double, bedTo);
    QFETCH(quint32, seed);
    SpeechRecording scored = recording;
    LoudnessTracks scoredTracks = tracks;
    if (bedFrom >= 0.0) {
        SpeechRecording::Options options;
        options.sentences = 60;
        options.seed = seed;
        options.bedFrom = bedFrom;
        options.bedTo = bedTo;
        scored = SpeechRecording::generate(dir.filePath("wide-bed.wav"), options);
        QVERIFY(!scored.isEmpty());
        scoredTracks = scored.decode();
    }
    const SilenceSettings settings;
    QCOMPARE(settings.thresholdMode, SilenceSettings::ThresholdMode::Automatic);
    const SpeechRecording::Score score = scored.score(scoredTracks, settings);
    const QString row = score.row(QStringLiteral("defaults"));
    QVERIFY2(score.split == 0 && score.lost == 0 && score.spurious == 0, qPrintable(row));
    QVERIFY2(score.trimmed * 100 <= score.edges, qPrintable(row));
    QVERIFY2(score.edgeMeanMs <= 20.0, qPrintable(row));
    QVERIFY2(score.faintCut * 100 <= score.edges, qPrintable(row));
    // Beside the bed, where a level can tell pauses, every long one splits.
    QVERIFY2(score.missed == score.missedUnderBed, qPrintable(row));
}

void SpeechDetectionTest::preferences_readOlderAndNewerValues_data()
{
    using Mode = SilenceSettings::ThresholdMode;
    using Detection = SilenceSettings::DetectionMode;
    QTest::addColumn<QVariant>("storedMode");
    QTest::addColumn<QVariant>("storedDetection");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<Detection>("detection");

    const Mode defaultMode = SilenceSettings().thresholdMode;
    QTest::newRow("nothing stored") << QVariant() << QVariant() << defaultMode << Detection::Level;
    QTest::newRow("older: relative, no detection mode")
        << QVariant("relative") << QVariant() << Mode::RelativeToLoudest << Detection::Level;
    QTest::newRow("older: full scale")
        << QVariant("fullScale") << QVariant() << Mode::FullScale << Detection::Level;
    QTest::newRow("automatic, speech")
        << QVariant("automatic") << QVariant("speech") << Mode::Automatic << Detection::Speech;
    QTest::newRow("a later version's values")
        << QVariant("adaptive") << QVariant("music") << defaultMode << Detection::Level;
}

void SpeechDetectionTest::preferences_readOlderAndNewerValues()
{
    QFETCH(QVariant, storedMode);
    QFETCH(QVariant, storedDetection);
    QFETCH(SilenceSettings::ThresholdMode, mode);
    QFETCH(SilenceSettings::DetectionMode, detection);
    {
        QSettings settings = AppSettings::open();
        settings.remove(QStringLiteral("silenceDetection"));
        settings.beginGroup(QStringLiteral("silenceDetection"));
        if (storedMode.isValid())
            settings.setValue(QStringLiteral("thresholdMode"), storedMode);
        if (storedDetection.isValid())
            settings.setValue(QStringLiteral("detectionMode"), storedDetection);
    }
    const SilenceSettings loaded = SilencePreferences::load();
    QCOMPARE(loaded.thresholdMode, mode);
    QCOMPARE(loaded.detectionMode, detection);
    SilencePreferences::save(loaded);
    QCOMPARE(SilencePreferences::load(), loaded);
}

QTEST_GUILESS_MAIN(SpeechDetectionTest)
#include "tst_speechdetection.moc"
