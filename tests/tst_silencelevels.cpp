/*
 * Checks silence detection against generated recordings whose pauses are known exactly.
 * makeRecording() draws sounds and pauses, levelOf() turns them into loudness values as the
 * detector takes them, and expectedClips() works out the padded clips independently of the
 * detector. The large test compares silences and clips with that truth within a tolerance, while
 * the two small ones use hand-picked times and expect exact results. Fixed seeds make a run
 * repeatable.
 */
#include <algorithm>
#include <random>

#include <QTest>

#include "core/analysis/LoudnessLevel.h"
#include "core/analysis/SilenceDetector.h"

// Detection on fine loudness levels: recordings of known sound and pauses, generated as the
// 4 ms levels a decoder gives, short and an hour long. Every pause must be found and every
// edge must land within 10 ms of the truth, with and without padding.
class SilenceLevelsTest : public QObject
{
    Q_OBJECT
private slots:
    void detect_findsEveryPauseWithinTenMs_data();
    void detect_findsEveryPauseWithinTenMs();
    void findSilences_pauseAtTheMinimum_data();
    void findSilences_pauseAtTheMinimum();
    void clipsBetween_padding_data();
    void clipsBetween_padding();
};

namespace {

using Span = SilenceDetector::Span;
// Two and a half values at 4 ms each, which leaves room for edges that fall inside a block.
constexpr qint64 EdgeToleranceMs = 10;

// Sound with pauses of known length; inside each sound a short gap that must not split it.
struct Recording
{
    // In time order and without overlap. The pauses are not stored: pause i runs from the end of
    // sound i to the start of sound i + 1.
    QList<Span> sounds;
    qint64 durationMs = 0;
};

// Draws a recording that begins and ends with sound, so each of its pauses has a sound on both
// sides. With 600 pauses it comes to roughly an hour.
Recording makeRecording(int pauses, qint64 shortestPauseMs, qint64 longestPauseMs, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<qint64> pause(shortestPauseMs, longestPauseMs);
    std::uniform_int_distribution<qint64> sound(1500, 9000);
    Recording recording;
    qint64 t = 0;
    // Runs once more than there are pauses, because n pauses separate n + 1 sounds.
    for (int i = 0; i <= pauses; ++i) {
        const qint64 length = sound(random);
        recording.sounds.append({t, t + length});
        // No pause follows the last sound. It would be a further silence and upset the expected
        // count.
        t += length + (i < pauses ? pause(random) : 0);
    }
    recording.durationMs = t;
    return recording;
}

// The loudest magnitude of each block: full tone where any sound touches it, else a noise
// floor of at most floorLevel; an inner gap inside every sound is quiet as well.
LoudnessLevel levelOf(const Recording &recording, qint64 innerGapMs, float floorLevel,
                      unsigned seed, double msPerValue = 4.0)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> noise(0.0f, floorLevel);
    LoudnessLevel level;
    level.msPerValue = msPerValue;
    level.durationMs = recording.durationMs;
    level.gain = 1.25f; // a tone's overview is scaled up about this much
    // Rounded up, so that a last block only partly filled still gets a value: 1001 ms at 4 ms give
    // 251.
    const auto count = qsizetype(std::ceil(double(recording.durationMs) / msPerValue));
    level.values.resize(count);
    // Noise goes everywhere first and sound is written over it. What stays untouched, the pauses
    // and inner gaps, is then quiet.
    for (qsizetype i = 0; i < count; ++i)
        level.values[i] = noise(random);
    for (const Span &sound : recording.sounds) {
        // Centres the gap in the sound: 0 to 1000 with a gap of 120 is quiet from 440 to 560. A
        // gap of 0 makes the two parts meet, and the sound stays whole.
        const qint64 gapStart = (sound.startMs + sound.endMs - innerGapMs) / 2;
        const qint64 gapEnd = gapStart + innerGapMs;
        for (const Span part : {Span{sound.startMs, gapStart}, Span{gapEnd, sound.endMs}}) {
            // The start is rounded down and the end up, so a block that sound merely touches is
            // loud. A part from 1002 to 1010 fills blocks 250 to 252, which cover 1000 to 1012.
            // The quiet stretch can therefore only be shorter than the true pause.
            const auto first = qsizetype(double(part.startMs) / msPerValue);
            const auto last = qsizetype(std::ceil(double(part.endMs) / msPerValue));
            for (qsizetype i = first; i < std::min(last, count); ++i)
                level.values[i] = 0.8f;
        }
    }
    return level;
}

// The clips the sounds should give: padded, sharing each pause halfway at most.
QList<Span> expectedClips(const Recording &recording, qint64 paddingMs)
{
    QList<Span> clips;
    const QList<Span> &sounds = recording.sounds;
    for (qsizetype i = 0; i < sounds.size(); ++i) {
        // The midpoint of the pause before this sound, or the start of the file for the first
        // sound. Padding may not reach below it.
        const qint64 lowest = i == 0 ? 0 : (sounds.at(i - 1).endMs + sounds.at(i).startMs) / 2;
        const qint64 highest = i + 1 == sounds.size()
                                   ? recording.durationMs
                                   : (sounds.at(i).endMs + sounds.at(i + 1).startMs) / 2;
        // With sounds ending at 5000 and starting again at 5300, a padding of 400 would give 5400
        // and 4900. Both are held at 5150, so the clips meet without overlapping.
        clips.append({std::max(sounds.at(i).startMs - paddingMs, lowest),
                      std::min(sounds.at(i).endMs + paddingMs, highest)});
    }
    return clips;
}

QString spanText(const Span &span)
{
    return QStringLiteral("%1-%2").arg(span.startMs).arg(span.endMs);
}

} // namespace

// Each row sets how many pauses to draw, their range of lengths and the settings for the detector.
// The shortest pause is longer than the minimum silence in each row, so all of them have to be
// found.
void SilenceLevelsTest::detect_findsEveryPauseWithinTenMs_data()
{
    QTest::addColumn<int>("pauses");
    QTest::addColumn<qint64>("shortestPause");
    QTest::addColumn<qint64>("longestPause");
    QTest::addColumn<qint64>("minSilence");
    QTest::addColumn<qint64>("padding");
    QTest::addColumn<double>("fullScaleDb"); // 0: relative, the default
    // A -55 dBFS noise floor under every pause; inner gaps of 120 ms never split a sound.
    QTest::newRow("short, defaults")
        << 20 << qint64(600) << qint64(2500) << qint64(500) << qint64(0) << 0.0;
    QTest::newRow("short, 250 ms minimum")
        << 20 << qint64(300) << qint64(2000) << qint64(250) << qint64(0) << 0.0;
    QTest::newRow("short, padded 100 ms")
        << 20 << qint64(300) << qint64(2000) << qint64(250) << qint64(100) << 0.0;
    // A threshold of -40 dBFS is an amplitude of 0.01, above the noise floor and far below the
    // tone of 0.8.
    QTest::newRow("short, -40 dBFS")
        << 20 << qint64(300) << qint64(2000) << qint64(250) << qint64(0) << -40.0;
    QTest::newRow("hour, 600 pauses, 250 ms minimum")
        << 600 << qint64(300) << qint64(2000) << qint64(250) << qint64(0) << 0.0;
    QTest::newRow("hour, 600 pauses, padded 100 ms")
        << 600 << qint64(300) << qint64(2000) << qint64(250) << qint64(100) << 0.0;
    // Half of a 300 ms pause is 150 ms, so padding of 400 ms is cut at the midpoint for pauses
    // shorter than 800 ms.
    QTest::newRow("hour, padding beyond half the shortest pause")
        << 600 << qint64(300) << qint64(2000) << qint64(250) << qint64(400) << -40.0;
}

void SilenceLevelsTest::detect_findsEveryPauseWithinTenMs()
{
    QFETCH(int, pauses);
    QFETCH(qint64, shortestPause);
    QFETCH(qint64, longestPause);
    QFETCH(qint64, minSilence);
    QFETCH(qint64, padding);
    QFETCH(double, fullScaleDb);
    // Shorter than the smallest minimum of 250 ms in the rows, so a gap reported as a silence
    // would be an error and would show in the count.
    constexpr qint64 innerGap = 120;
    const Recording recording = makeRecording(pauses, shortestPause, longestPause, 7);
    const float floor55 = 0.00178f;
    const LoudnessLevel level = levelOf(recording, innerGap, floor55, 11);
    SilenceSettings settings;
    settings.minSilenceMs = minSilence;
    settings.paddingMs = padding;
    // Only the rows with a negative value switch to an absolute threshold; 0 leaves the settings
    // at their default mode.
    if (fullScaleDb < 0.0) {
        settings.thresholdMode = SilenceSettings::ThresholdMode::FullScale;
        settings.setThresholdDb(fullScaleDb);
    }

    const SilenceDetector::Detection found = SilenceDetector::detect(level, settings);
    // The exact count rules out both missed pauses and split sounds. It also ends the test before
    // the loop could index past a shorter list.
    QCOMPARE(found.silences.size(), qsizetype(pauses));
    for (int i = 0; i < pauses; ++i) {
        const qint64 pauseStart = recording.sounds.at(i).endMs;
        const qint64 pauseEnd = recording.sounds.at(i + 1).startMs;
        const SilentRegion &silence = found.silences.at(i);
        // One-sided on purpose: a silence may start up to 10 ms late or end up to 10 ms early, but
        // it may not reach into the sound.
        QVERIFY2(silence.startMs >= pauseStart && silence.startMs - pauseStart <= EdgeToleranceMs &&
                     silence.endMs <= pauseEnd && pauseEnd - silence.endMs <= EdgeToleranceMs,
                 qPrintable(QStringLiteral("pause %1-%2 found as %3-%4")
                                .arg(pauseStart)
                                .arg(pauseEnd)
                                .arg(silence.startMs)
                                .arg(silence.endMs)));
    }
    const QList<Span> expected = expectedClips(recording, padding);
    QCOMPARE(found.clips.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const Span &clip = found.clips.at(i);
        // Clip edges may be off in either direction, since padding and midpoints carry over the
        // small shifts of the silences.
        QVERIFY2(std::abs(clip.startMs - expected.at(i).startMs) <= EdgeToleranceMs &&
                     std::abs(clip.endMs - expected.at(i).endMs) <= EdgeToleranceMs,
                 qPrintable(QStringLiteral("clip %1 is %2, expected %3")
                                .arg(i)
                                .arg(spanText(clip), spanText(expected.at(i)))));
        // Neighbouring clips may touch, as they do when they share a pause halfway.
        if (i > 0)
            QVERIFY2(clip.startMs >= found.clips.at(i - 1).endMs, "padded clips overlap");
    }
}

void SilenceLevelsTest::findSilences_pauseAtTheMinimum_data()
{
    QTest::addColumn<qint64>("pause");
    QTest::addColumn<bool>("found");
    // One value per 4 ms; the pause starts and ends on value boundaries.
    QTest::newRow("exactly the minimum") << qint64(248) << true;
    // 244 ms are 61 values and the minimum of 248 ms is 62, so a single value decides.
    QTest::newRow("one value short of it") << qint64(244) << false;
    QTest::newRow("one value longer") << qint64(252) << true;
}

void SilenceLevelsTest::findSilences_pauseAtTheMinimum()
{
    QFETCH(qint64, pause);
    QFETCH(bool, found);
    Recording recording;
    // All edges are multiples of 4 ms, so no block holds both sound and pause and the result can
    // be compared exactly.
    recording.sounds = {{0, 1000}, {1000 + pause, 2000 + pause}};
    recording.durationMs = 2000 + pause;
    SilenceSettings settings;
    // A multiple of 4 ms, so that a pause can match the minimum to the value.
    settings.minSilenceMs = 248;
    const QList<SilentRegion> silences =
        SilenceDetector::findSilences(levelOf(recording, 0, 0.00178f, 3), settings);
    QCOMPARE(silences.size(), qsizetype(found ? 1 : 0));
    if (found) {
        QCOMPARE(silences.constFirst().startMs, qint64(1000));
        QCOMPARE(silences.constFirst().endMs, 1000 + pause);
    }
}

void SilenceLevelsTest::clipsBetween_padding_data()
{
    QTest::addColumn<qint64>("padding");
    QTest::addColumn<QString>("expected");
    // A 10 s file: pauses 0-1000, 3000-3400 and 6000-10000.
    QTest::newRow("none") << qint64(0) << "1000-3000 3400-6000";
    QTest::newRow("within the pauses") << qint64(150) << "850-3150 3250-6150";
    // Around the middle pause, 3000 + 300 and 3400 - 300 would cross, so both stop at 3200. The
    // outer edges have room and move the full 300 ms.
    QTest::newRow("halfway between neighbours at most") << qint64(300) << "700-3200 3200-6300";
    // The pauses at the two ends have no neighbour to share with, so padding may fill them
    // completely, down to 0 and up to 10000.
    QTest::newRow("never past the file's ends") << qint64(5000) << "0-3200 3200-10000";
}

// Joins the clips into one string, so a failure shows all the spans and not just the first that
// differs.
void SilenceLevelsTest::clipsBetween_padding()
{
    QFETCH(qint64, padding);
    QFETCH(QString, expected);
    SilenceSettings settings;
    settings.paddingMs = padding;
    QStringList clips;
    const QList<SilentRegion> silences = {{0, 1000}, {3000, 3400}, {6000, 10000}};
    for (const Span &clip : SilenceDetector::clipsBetween(silences, 10000, settings))
        clips.append(spanText(clip));
    QCOMPARE(clips.join(QLatin1Char(' ')), expected);
}

// Only core classes are used here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(SilenceLevelsTest)
#include "tst_silencelevels.moc"
