#include <cmath>
#include <random>

#include <QTest>

#include "core/analysis/LoudnessLevel.h"
#include "core/analysis/SilenceSettings.h"
#include "core/analysis/SpeechPauseFinder.h"

// Speech mode on 10 ms speech-band levels: sentences of syllables with short dips between
// them, over a noise floor, digital silence or a bed that sets in and stops. Every pause must
// be found near its true edges and no sentence split, wherever the bed starts or ends.
class SpeechPauseFinderTest : public QObject
{
    Q_OBJECT
private slots:
    void findPauses_betweenSentences_data();
    void findPauses_betweenSentences();
    void findPauses_shortestPauseAndFileEnd();
};

namespace {

constexpr double MsPerValue = 10.0;
constexpr qint64 EdgeToleranceMs = 30;

struct Stretch
{
    qint64 startMs = 0;
    qint64 endMs = 0;
};

// The bed's level at t: none before bedStartMs and after bedEndMs.
struct Bed
{
    double db = -200.0;
    qint64 startMs = 0;
    qint64 endMs = 0;
};

double toAmplitude(double db)
{
    return std::pow(10.0, db / 20.0);
}

// Syllables of 150-250 ms at -26 to -14 dBFS with 30-120 ms dips to the floor between them.
LoudnessLevel levelOf(const QList<Stretch> &sentences, qint64 durationMs, double floorDb,
                      const Bed &bed, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> ripple(-1.0, 1.0);
    std::uniform_real_distribution<double> syllableDb(-26.0, -14.0);
    std::uniform_int_distribution<qint64> syllableMs(150, 250);
    std::uniform_int_distribution<qint64> dipMs(30, 120);
    LoudnessLevel level;
    level.msPerValue = MsPerValue;
    level.durationMs = durationMs;
    level.values.resize(qsizetype(durationMs / MsPerValue));
    QList<double> speech(level.values.size(), 0.0);
    for (const Stretch &sentence : sentences) {
        qint64 t = sentence.startMs;
        while (t < sentence.endMs) {
            qint64 end = t + syllableMs(random);
            const qint64 next = end + dipMs(random);
            // The last syllable reaches the sentence's end, so that its edges are the truth.
            if (next + 150 > sentence.endMs)
                end = sentence.endMs;
            const double amplitude = toAmplitude(syllableDb(random));
            for (auto i = qsizetype(t / MsPerValue); i < qsizetype(end / MsPerValue); ++i)
                speech[i] = amplitude;
            t = end == sentence.endMs ? end : next;
        }
    }
    for (qsizetype i = 0; i < level.values.size(); ++i) {
        const auto t = qint64(double(i) * MsPerValue);
        double power = speech[i] * speech[i];
        if (floorDb > -200.0)
            power += std::pow(toAmplitude(floorDb + ripple(random)), 2.0);
        if (t >= bed.startMs && t < bed.endMs)
            power += std::pow(toAmplitude(bed.db + 0.5 * ripple(random)), 2.0);
        level.values[i] = float(std::sqrt(power));
    }
    return level;
}

// Sentences of 1.5-7 s, pauses of 0.6-2.5 s, starting after a first pause.
QList<Stretch> sentencesOf(int count, unsigned seed, qint64 *durationMs)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<qint64> sentenceMs(1500, 7000);
    std::uniform_int_distribution<qint64> pauseMs(600, 2500);
    QList<Stretch> sentences;
    qint64 t = pauseMs(random);
    for (int i = 0; i < count; ++i) {
        const qint64 end = t + sentenceMs(random);
        sentences.append({t, end});
        t = end + pauseMs(random);
    }
    *durationMs = t;
    return sentences;
}

} // namespace

void SpeechPauseFinderTest::findPauses_betweenSentences_data()
{
    QTest::addColumn<double>("floorDb");
    QTest::addColumn<double>("bedDb");
    // Where the bed plays, as fractions of the file.
    QTest::addColumn<double>("bedFrom");
    QTest::addColumn<double>("bedTo");
    QTest::newRow("noise floor only") << -55.0 << -200.0 << 0.0 << 0.0;
    QTest::newRow("digital silence between sentences") << -200.0 << -200.0 << 0.0 << 0.0;
    QTest::newRow("bed throughout") << -55.0 << -35.0 << 0.0 << 1.0;
    QTest::newRow("bed ten dB under the voice") << -55.0 << -30.0 << 0.0 << 1.0;
    QTest::newRow("bed over the middle") << -55.0 << -35.0 << 0.3 << 0.7;
    QTest::newRow("bed over digital silence") << -200.0 << -35.0 << 0.4 << 0.6;
}

void SpeechPauseFinderTest::findPauses_betweenSentences()
{
    QFETCH(double, floorDb);
    QFETCH(double, bedDb);
    QFETCH(double, bedFrom);
    QFETCH(double, bedTo);
    qint64 durationMs = 0;
    const QList<Stretch> sentences = sentencesOf(40, 3, &durationMs);
    const Bed bed{bedDb, qint64(bedFrom * double(durationMs)), qint64(bedTo * double(durationMs))};
    const LoudnessLevel level = levelOf(sentences, durationMs, floorDb, bed, 5);

    const QList<SilentRegion> pauses = SpeechPauseFinder::findPauses(level, SilenceSettings());

    // One pause before each sentence and one after the last.
    QCOMPARE(pauses.size(), sentences.size() + 1);
    for (qsizetype i = 0; i < sentences.size(); ++i) {
        const qint64 pauseStart = i == 0 ? 0 : sentences.at(i - 1).endMs;
        const SilentRegion &pause = pauses.at(i);
        if (std::abs(pause.startMs - pauseStart) > EdgeToleranceMs ||
            std::abs(pause.endMs - sentences.at(i).startMs) > EdgeToleranceMs)
            QFAIL(qPrintable(QStringLiteral("pause %1 found at %2-%3 ms, true %4-%5 ms")
                                 .arg(i)
                                 .arg(pause.startMs)
                                 .arg(pause.endMs)
                                 .arg(pauseStart)
                                 .arg(sentences.at(i).startMs)));
    }
    QCOMPARE(pauses.constLast().endMs, durationMs);
}

void SpeechPauseFinderTest::findPauses_shortestPauseAndFileEnd()
{
    // 2 s of speech, a 450 ms pause, 2 s of speech, a 600 ms pause to the end, over a bed.
    const QList<Stretch> sentences = {{0, 2000}, {2450, 4450}};
    const LoudnessLevel level = levelOf(sentences, 5050, -55.0, {-35.0, 0, 5050}, 9);
    SilenceSettings settings;
    settings.minSilenceMs = 500;
    const QList<SilentRegion> pauses = SpeechPauseFinder::findPauses(level, settings);
    QCOMPARE(pauses.size(), 1);
    QVERIFY(std::abs(pauses.constFirst().startMs - 4450) <= EdgeToleranceMs);
    QCOMPARE(pauses.constFirst().endMs, 5050);

    settings.minSilenceMs = 400;
    QCOMPARE(SpeechPauseFinder::findPauses(level, settings).size(), 2);
    QVERIFY(SpeechPauseFinder::findPauses(LoudnessLevel(), settings).isEmpty());
}

QTEST_GUILESS_MAIN(SpeechPauseFinderTest)
#include "tst_speechpausefinder.moc"
