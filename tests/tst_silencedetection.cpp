#include "WaveformWidget.h"

#include <cstdlib>

#include <QImage>
#include <QTest>

// Scanning the peaks list for quiet stretches of at least half a second.
class SilenceDetectionTest : public QObject
{
    Q_OBJECT
private slots:
    void detectSilentRegions_findsQuietRuns_data();
    void detectSilentRegions_findsQuietRuns();
    void detectSilentRegions_keepsLastResult_withoutFile();
    void setShowSilentRegions_detectsWhenSwitchedOn();
    void setShowSilentRegions_shadesQuietStretches();
};

namespace {

using Runs = QList<qint64>; // start, end, start, end, ...

// Peaks from runs of equal values: {count, value} pairs.
QList<float> peaksOf(std::initializer_list<std::pair<int, float>> runs)
{
    QList<float> peaks;
    for (const auto &[count, value] : runs)
        peaks.append(QList<float>(count, value));
    return peaks;
}

Runs flatten(const QList<SilentRegion> &regions)
{
    Runs flat;
    for (const SilentRegion &region : regions)
        flat << region.startMs << region.endMs;
    return flat;
}

} // namespace

void SilenceDetectionTest::detectSilentRegions_findsQuietRuns_data()
{
    QTest::addColumn<QList<float>>("peaks");
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<Runs>("expected");
    // With as many milliseconds as peaks, peak i stands for i ms.
    QTest::newRow("all sound") << peaksOf({{1000, 0.5f}}) << qint64(1000) << Runs();
    QTest::newRow("exactly the threshold is sound")
        << peaksOf({{100, 0.5f}, {800, 0.05f}, {100, 0.5f}}) << qint64(1000) << Runs();
    QTest::newRow("just under the threshold is quiet")
        << peaksOf({{100, 0.5f}, {800, 0.0499f}, {100, 0.5f}}) << qint64(1000) << Runs{100, 900};
    QTest::newRow("499 ms is ignored")
        << peaksOf({{100, 0.5f}, {499, 0.0f}, {401, 0.5f}}) << qint64(1000) << Runs();
    QTest::newRow("500 ms is a silence")
        << peaksOf({{100, 0.5f}, {500, 0.0f}, {400, 0.5f}}) << qint64(1000) << Runs{100, 600};
    QTest::newRow("a run still open at the end closes at the duration")
        << peaksOf({{500, 0.5f}, {500, 0.0f}}) << qint64(1000) << Runs{500, 1000};
    QTest::newRow("an open run of 499 ms at the end is ignored")
        << peaksOf({{501, 0.5f}, {499, 0.0f}}) << qint64(1000) << Runs();
    QTest::newRow("silence from the start")
        << peaksOf({{600, 0.0f}, {400, 0.5f}}) << qint64(1000) << Runs{0, 600};
    QTest::newRow("silent throughout") << peaksOf({{1000, 0.0f}}) << qint64(1000) << Runs{0, 1000};
    QTest::newRow("several, in time order")
        << peaksOf({{200, 0.0f}, {100, 0.9f}, {600, 0.01f}, {100, 0.9f}, {1000, 0.0f}})
        << qint64(2000) << Runs{300, 900, 1000, 2000};
    QTest::newRow("negative values of the fallback wave are quiet")
        << peaksOf({{100, 0.3f}, {600, -0.2f}, {300, 0.3f}}) << qint64(1000) << Runs{100, 700};
    // 3 peaks over 1000 ms stand for 0, 333 and 666 ms.
    QTest::newRow("peak times are truncated")
        << peaksOf({{2, 0.0f}, {1, 0.5f}}) << qint64(1000) << Runs{0, 666};
}

void SilenceDetectionTest::detectSilentRegions_findsQuietRuns()
{
    QFETCH(QList<float>, peaks);
    QFETCH(qint64, duration);
    QFETCH(Runs, expected);
    WaveformWidget widget;
    widget.setWaveformData(peaks);
    widget.setDuration(duration);
    const QList<SilentRegion> regions = widget.detectSilentRegions(0.05f);
    QCOMPARE(flatten(regions), expected);
    QCOMPARE(flatten(widget.silentRegions()), expected);
}

void SilenceDetectionTest::detectSilentRegions_keepsLastResult_withoutFile()
{
    WaveformWidget widget;
    widget.setWaveformData(peaksOf({{600, 0.0f}, {400, 0.5f}}));
    widget.setDuration(1000);
    widget.detectSilentRegions(0.05f);

    widget.setDuration(0);
    QVERIFY(widget.detectSilentRegions(0.05f).isEmpty());
    QCOMPARE(flatten(widget.silentRegions()), (Runs{0, 600}));

    widget.clearWaveform();
    QVERIFY(widget.detectSilentRegions(0.05f).isEmpty());
    QCOMPARE(flatten(widget.silentRegions()), (Runs{0, 600}));
}

void SilenceDetectionTest::setShowSilentRegions_detectsWhenSwitchedOn()
{
    WaveformWidget widget;
    widget.setWaveformData(peaksOf({{400, 0.5f}, {600, 0.0f}}));
    widget.setDuration(1000);
    QVERIFY(widget.silentRegions().isEmpty()); // nothing runs before the switch

    widget.setShowSilentRegions(true);
    QVERIFY(widget.showSilentRegions());
    QCOMPARE(flatten(widget.silentRegions()), (Runs{400, 1000}));

    widget.setWaveformData(peaksOf({{1000, 0.5f}}));
    widget.setShowSilentRegions(false);
    QVERIFY(!widget.showSilentRegions());
    QCOMPARE(flatten(widget.silentRegions()), (Runs{400, 1000})); // switching off only hides

    widget.setShowSilentRegions(true);
    QVERIFY(widget.silentRegions().isEmpty());
}

void SilenceDetectionTest::setShowSilentRegions_shadesQuietStretches()
{
    // 1000 px for 1000 ms: sound, 600 ms of silence from x 200, sound.
    WaveformWidget widget;
    widget.resize(1000, 300);
    widget.setShowMiniMap(false);
    widget.setWaveformData(peaksOf({{200, 0.5f}, {600, 0.0f}, {200, 0.5f}}));
    widget.setDuration(1000);
    widget.setPlayheadPosition(1000);
    const QColor background = widget.backgroundColor();
    const QColor shade(80 * 100 / 255 + background.red() * 155 / 255,
                       80 * 100 / 255 + background.green() * 155 / 255,
                       80 * 100 / 255 + background.blue() * 155 / 255);

    QImage image = widget.grab().toImage();
    QCOMPARE(image.pixelColor(500, 60), background);

    widget.setShowSilentRegions(true);
    image = widget.grab().toImage();
    const QColor shaded = image.pixelColor(500, 60);
    QVERIFY2(std::abs(shaded.red() - shade.red()) <= 2, qPrintable(shaded.name()));
    QCOMPARE(image.pixelColor(150, 60), background);
    QCOMPARE(image.pixelColor(850, 60), background);
}

QTEST_MAIN(SilenceDetectionTest)
#include "tst_silencedetection.moc"
