/*
 * Feeds hand-made peaks to SilenceDetector and WaveformWidget and compares the quiet stretches
 * they report with lists worked out by hand. Peaks are written as runs of equal values, and
 * results are flattened to plain start and end numbers so that whole lists can be compared at
 * once. The detector tests call it directly with SilenceSettings::formerRule(). The widget tests
 * put levels into a Document, attach it and set a duration before they detect or draw, and they
 * also check how long the widget keeps an earlier result.
 */
#include <cstdlib>

#include <QImage>
#include <QTest>

#include "core/analysis/SilenceDetector.h"
#include "core/project/Document.h"
#include "gui/waveform/WaveformWidget.h"

// Scanning the peaks list for quiet stretches of at least half a second, and the clips of
// sound between them.
class SilenceDetectionTest : public QObject
{
    Q_OBJECT
private slots:
    void findSilences_findsQuietRuns_data();
    void findSilences_findsQuietRuns();
    void clipsBetween_keepsSoundLongerThanTheMinimum_data();
    void clipsBetween_keepsSoundLongerThanTheMinimum();
    void detectSilentRegions_keepsLastResult_withoutFile();
    void detectSilentRegions_isRelativeToTheLoudest_onAQuietFile();
    void setShowSilentRegions_detectsWhenSwitchedOn();
    void setShowSilentRegions_shadesQuietStretches();
};

namespace {

using Runs = QList<qint64>; // start, end, start, end, ...

// Peaks from runs of equal values: {count, value} pairs.
QList<float> peaksOf(std::initializer_list<std::pair<int, float>> runs)
{
    // Runs are laid end to end: {{2, 0.0f}, {1, 0.5f}} becomes 0, 0, 0.5.
    QList<float> peaks;
    for (const auto &[count, value] : runs)
        peaks.append(QList<float>(count, value));
    return peaks;
}

// Turns regions into start, end, start, end, so one comparison covers both the number of regions
// and their edges.
Runs flatten(const QList<SilentRegion> &regions)
{
    Runs flat;
    for (const SilentRegion &region : regions)
        flat << region.startMs << region.endMs;
    return flat;
}

} // namespace

void SilenceDetectionTest::findSilences_findsQuietRuns_data()
{
    QTest::addColumn<QList<float>>("peaks");
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<Runs>("expected");
    // With as many milliseconds as peaks, peak i stands for i ms.
    QTest::newRow("all sound") << peaksOf({{1000, 0.5f}}) << qint64(1000) << Runs();
    // Together with the next row this fixes the comparison as strict: 0.05 is still sound, 0.0499
    // is quiet.
    QTest::newRow("exactly the threshold is sound")
        << peaksOf({{100, 0.5f}, {800, 0.05f}, {100, 0.5f}}) << qint64(1000) << Runs();
    QTest::newRow("just under the threshold is quiet")
        << peaksOf({{100, 0.5f}, {800, 0.0499f}, {100, 0.5f}}) << qint64(1000) << Runs{100, 900};
    // Quiet from 100 to 599. One more peak, as in the next row, reaches the minimum of 500 ms,
    // which itself counts.
    QTest::newRow("499 ms is ignored")
        << peaksOf({{100, 0.5f}, {499, 0.0f}, {401, 0.5f}}) << qint64(1000) << Runs();
    QTest::newRow("500 ms is a silence")
        << peaksOf({{100, 0.5f}, {500, 0.0f}, {400, 0.5f}}) << qint64(1000) << Runs{100, 600};
    // No loud peak follows to close the run, so its end comes from the duration. The minimum
    // length applies to such a run as well, as the next row shows.
    QTest::newRow("a run still open at the end closes at the duration")
        << peaksOf({{500, 0.5f}, {500, 0.0f}}) << qint64(1000) << Runs{500, 1000};
    QTest::newRow("an open run of 499 ms at the end is ignored")
        << peaksOf({{501, 0.5f}, {499, 0.0f}}) << qint64(1000) << Runs();
    QTest::newRow("silence from the start")
        << peaksOf({{600, 0.0f}, {400, 0.5f}}) << qint64(1000) << Runs{0, 600};
    QTest::newRow("silent throughout") << peaksOf({{1000, 0.0f}}) << qint64(1000) << Runs{0, 1000};
    // The runs end at 200, 300, 900, 1000 and 2000 ms. The quiet first 200 ms are too short, which
    // leaves 300 to 900 and the open run from 1000.
    QTest::newRow("several, in time order")
        << peaksOf({{200, 0.0f}, {100, 0.9f}, {600, 0.01f}, {100, 0.9f}, {1000, 0.0f}})
        << qint64(2000) << Runs{300, 900, 1000, 2000};
    // The sign counts, not the magnitude: -0.2 lies below the threshold although its size is well
    // above it.
    QTest::newRow("negative values of the fallback wave are quiet")
        << peaksOf({{100, 0.3f}, {600, -0.2f}, {300, 0.3f}}) << qint64(1000) << Runs{100, 700};
    // 3 peaks over 1000 ms stand for 0, 333 and 666 ms.
    QTest::newRow("peak times are truncated")
        << peaksOf({{2, 0.0f}, {1, 0.5f}}) << qint64(1000) << Runs{0, 666};
}

void SilenceDetectionTest::findSilences_findsQuietRuns()
{
    QFETCH(QList<float>, peaks);
    QFETCH(qint64, duration);
    QFETCH(Runs, expected);
    QCOMPARE(flatten(SilenceDetector::findSilences(peaks, duration, SilenceSettings::formerRule())),
             expected);
}

// Each row lists silences as start and end pairs and then the sounds expected around them. A sound
// has to be longer than 100 ms to become a clip.
void SilenceDetectionTest::clipsBetween_keepsSoundLongerThanTheMinimum_data()
{
    QTest::addColumn<Runs>("silences");
    QTest::addColumn<Runs>("expected");
    // A 10 s file.
    QTest::newRow("three sounds between two silences")
        << Runs{2000, 3000, 6000, 8000} << Runs{0, 2000, 3000, 6000, 8000, 10000};
    QTest::newRow("a silence from 0 makes no clip before it") << Runs{0, 1000} << Runs{1000, 10000};
    // The sound from 2000 to 2100 is exactly 100 ms long and is dropped; with 101 ms in the next
    // row it stays.
    QTest::newRow("100 ms between silences is no clip")
        << Runs{1000, 2000, 2100, 3000} << Runs{0, 1000, 3000, 10000};
    QTest::newRow("101 ms between silences is a clip")
        << Runs{1000, 2000, 2101, 3000} << Runs{0, 1000, 2000, 2101, 3000, 10000};
    // The same limit holds for the last sound: 9900 to 10000 is 100 ms, so only the clip before
    // the silence remains.
    QTest::newRow("sound ending 100 ms before the end is no clip")
        << Runs{1000, 9900} << Runs{0, 1000};
    QTest::newRow("silent throughout") << Runs{0, 10000} << Runs();
}

void SilenceDetectionTest::clipsBetween_keepsSoundLongerThanTheMinimum()
{
    QFETCH(Runs, silences);
    QFETCH(Runs, expected);
    QList<SilentRegion> regions;
    // Takes the numbers two at a time, the reverse of flatten().
    for (int i = 0; i + 1 < silences.size(); i += 2)
        regions.append({silences.at(i), silences.at(i + 1)});
    Runs clips;
    for (const SilenceDetector::Span &span :
         SilenceDetector::clipsBetween(regions, 10000, SilenceSettings::formerRule()))
        clips << span.startMs << span.endMs;
    QCOMPARE(clips, expected);
}

// A detection that has nothing to work on returns an empty list but leaves the stored regions as
// they were.
void SilenceDetectionTest::detectSilentRegions_keepsLastResult_withoutFile()
{
    Document document;
    document.setLevels(peaksOf({{600, 0.0f}, {400, 0.5f}}), PeakPyramid());
    WaveformWidget widget;
    widget.setDocument(&document);
    widget.setDuration(1000);
    // Stores 0 to 600 as the result that both later calls must leave untouched.
    widget.detectSilentRegions(0.05f);

    widget.setDuration(0);
    QVERIFY(widget.detectSilentRegions(0.05f).isEmpty());
    QCOMPARE(flatten(widget.silentRegions()), (Runs{0, 600}));

    document.clear();
    widget.clearWaveform();
    QVERIFY(widget.detectSilentRegions(0.05f).isEmpty());
    QCOMPARE(flatten(widget.silentRegions()), (Runs{0, 600}));
}

// The shading's threshold is a share of the loudest peak, whatever the detection default: a
// quiet file's soft sound is no pause.
void SilenceDetectionTest::detectSilentRegions_isRelativeToTheLoudest_onAQuietFile()
{
    QList<quint16> finest;
    // One value per millisecond: loud to 2000, nearly silent to 3000, soft to 5000. At 5 % of the
    // loudest, 0.1, the limit is 0.005, so 0.004 is quiet and 0.03 is sound. A fixed limit of 0.05
    // would also take the soft part for silence.
    for (const auto &[ms, value] : {std::pair{2000, 0.1f}, {1000, 0.004f}, {2000, 0.03f}})
        finest.append(QList<quint16>(ms, PeakPyramid::toStored(value)));
    Document document;
    // The same recording as an overview, scaled up nine times: 0.1 becomes 0.9, 0.004 becomes
    // 0.036 and 0.03 becomes 0.27. Its 1000 peaks cover 5 ms each, so 400 of them reach 2000 ms.
    document.setLevels(peaksOf({{400, 0.9f}, {200, 0.036f}, {400, 0.27f}}),
                       PeakPyramid(finest, 1.0, 9.0f));
    WaveformWidget widget;
    widget.setDocument(&document);
    widget.setDuration(5000);
    QCOMPARE(flatten(widget.detectSilentRegions(0.05f)), (Runs{2000, 3000}));
}

void SilenceDetectionTest::setShowSilentRegions_detectsWhenSwitchedOn()
{
    Document document;
    document.setLevels(peaksOf({{400, 0.5f}, {600, 0.0f}}), PeakPyramid());
    WaveformWidget widget;
    widget.setDocument(&document);
    widget.setDuration(1000);
    QVERIFY(widget.silentRegions().isEmpty()); // nothing runs before the switch

    widget.setShowSilentRegions(true);
    QVERIFY(widget.showSilentRegions());
    QCOMPARE(flatten(widget.silentRegions()), (Runs{400, 1000}));

    // The new levels hold no silence, which tells a kept result from a fresh one: 400 to 1000
    // stays after switching off, and switching on again detects anew and finds nothing.
    document.setLevels(peaksOf({{1000, 0.5f}}), PeakPyramid());
    widget.setShowSilentRegions(false);
    QVERIFY(!widget.showSilentRegions());
    QCOMPARE(flatten(widget.silentRegions()), (Runs{400, 1000})); // switching off only hides

    widget.setShowSilentRegions(true);
    QVERIFY(widget.silentRegions().isEmpty());
}

void SilenceDetectionTest::setShowSilentRegions_shadesQuietStretches()
{
    // 1000 px for 1000 ms: sound, 600 ms of silence from x 200, sound.
    Document document;
    document.setLevels(peaksOf({{200, 0.5f}, {600, 0.0f}, {200, 0.5f}}), PeakPyramid());
    WaveformWidget widget;
    widget.resize(1000, 300);
    widget.setShowMiniMap(false);
    widget.setDocument(&document);
    widget.setDuration(1000);
    // Puts the playhead at the far end, away from the columns 150, 500 and 850 that are sampled
    // below.
    widget.setPlayheadPosition(1000);
    const QColor background = widget.backgroundColor();
    // The colour expected from grey 80 laid over the background with an alpha of 100 out of 255.
    // For a background value of 30 that is 31 + 18 = 49 in integer arithmetic.
    const QColor shade(80 * 100 / 255 + background.red() * 155 / 255,
                       80 * 100 / 255 + background.green() * 155 / 255,
                       80 * 100 / 255 + background.blue() * 155 / 255);

    QImage image = widget.grab().toImage();
    // Without shading this point shows plain background, so a different colour after the switch
    // can only come from the shading.
    QCOMPARE(image.pixelColor(500, 60), background);

    widget.setShowSilentRegions(true);
    image = widget.grab().toImage();
    const QColor shaded = image.pixelColor(500, 60);
    // Two steps of tolerance cover the rounding of the blend.
    QVERIFY2(std::abs(shaded.red() - shade.red()) <= 2, qPrintable(shaded.name()));
    // The columns on both sides lie in sound and must stay unshaded, which bounds the shading to
    // the silence.
    QCOMPARE(image.pixelColor(150, 60), background);
    QCOMPARE(image.pixelColor(850, 60), background);
}

// The tests create and grab a widget, so the main function has to provide an application with a
// GUI.
QTEST_MAIN(SilenceDetectionTest)
#include "tst_silencedetection.moc"
