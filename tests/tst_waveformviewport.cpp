/*
 * Checks the arithmetic of WaveformViewport alone: which rows belong to the wave and the
 * scrollbar, which time a drag reaches, and which offset keeps a time in place while zooming. Each
 * test fills a fresh viewport through view() and compares results with values worked out by hand.
 * Nothing is painted and no state passes between tests.
 */
#include "gui/waveform/WaveformViewport.h"

#include <QTest>

// The view's time and column arithmetic as plain values, without a widget.
class WaveformViewportTest : public QObject
{
    Q_OBJECT
private slots:
    void bands_followZoomAndMiniMap_data();
    void bands_followZoomAndMiniMap();
    void dragTimeAt_reachesViewEnds_data();
    void dragTimeAt_reachesViewEnds();
    void offsetAnchoredAt_keepsTimeUnderColumn_data();
    void offsetAnchoredAt_keepsTimeUnderColumn();
};

namespace {

// 100 ms per column at zoom 1, and every x / width is exact in binary.
WaveformViewport view(double zoom = 1.0, double offset = 0.0, bool miniMap = true)
{
    // The fields are plain values set directly, with no clamping on the way in, so callers must
    // pass an offset that is valid for the zoom.
    WaveformViewport v;
    v.durationMs = 102400;
    v.width = 1024;
    v.height = 300;
    v.zoom = zoom;
    v.offset = offset;
    v.showMiniMap = miniMap;
    return v;
}

} // namespace

void WaveformViewportTest::bands_followZoomAndMiniMap_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("miniMap");
    QTest::addColumn<int>("waveBottom");
    QTest::addColumn<bool>("scrollbarAt295");
    // Of 300 rows the mini-map takes 30 and the scrollbar, present only when zoomed in, takes 12:
    // 300 - 30 - 12 = 258. Row 295 is in the scrollbar even with the mini-map shown, so the
    // scrollbar lies below it.
    QTest::newRow("whole file with mini-map") << 1.0 << true << 270 << false;
    QTest::newRow("whole file, no mini-map") << 1.0 << false << 300 << false;
    QTest::newRow("zoomed with mini-map") << 4.0 << true << 258 << true;
    QTest::newRow("zoomed, no mini-map") << 4.0 << false << 288 << true;
}

void WaveformViewportTest::bands_followZoomAndMiniMap()
{
    QFETCH(double, zoom);
    QFETCH(bool, miniMap);
    QFETCH(int, waveBottom);
    QFETCH(bool, scrollbarAt295);
    const WaveformViewport v = view(zoom, 0.0, miniMap);
    QCOMPARE(v.waveBottom(), waveBottom);
    // The ruler sits above the wave, so its height comes off the wave area but not off waveBottom.
    QCOMPARE(v.waveAreaHeight(), waveBottom - WaveformViewport::kRulerHeight);
    QCOMPARE(v.inScrollbarBand(295), scrollbarAt295);
    QVERIFY(!v.inScrollbarBand(200));
}

void WaveformViewportTest::dragTimeAt_reachesViewEnds_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<qint64>("ms");
    // Zoom 2 from a quarter in: 25.6 s to 76.8 s, 50 ms a column.
    QTest::newRow("left of the view") << -40 << qint64(25600);
    QTest::newRow("first column") << 0 << qint64(25600);
    QTest::newRow("second column") << 1 << qint64(25650);
    QTest::newRow("last but one column") << 1022 << qint64(76700);
    // Plain mapping would give 25600 + 1023 * 50 = 76750 ms. The last column stands for the end of
    // the view instead, or a drag inside the widget could never reach it.
    QTest::newRow("last column") << 1023 << qint64(76800);
    QTest::newRow("right of the view") << 5000 << qint64(76800);
}

void WaveformViewportTest::dragTimeAt_reachesViewEnds()
{
    QFETCH(int, x);
    QFETCH(qint64, ms);
    QCOMPARE(view(2.0, 0.25).dragTimeAt(x), ms);
}

void WaveformViewportTest::offsetAnchoredAt_keepsTimeUnderColumn_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("offset");
    QTest::addColumn<int>("x");
    QTest::addColumn<double>("zoomTo");
    QTest::addColumn<double>("expectedOffset");
    // Column 512 shows 0.5 of the file. At zoom 2 half a view is 0.25 of the file, so the view
    // must start at 0.5 - 0.25.
    QTest::newRow("in at the middle") << 1.0 << 0.0 << 512 << 2.0 << 0.25;
    QTest::newRow("in at the left edge") << 2.0 << 0.25 << 0 << 4.0 << 0.25;
    // The anchor is at 25000 ms, about 0.244 of the file, but at zoom 2 column 1000 lies about
    // 0.488 into the view. The difference is negative, so the offset stops at 0.
    QTest::newRow("out past the start clamps") << 4.0 << 0.0 << 1000 << 2.0 << 0.0;
    QTest::newRow("out past the end clamps") << 4.0 << 0.75 << 0 << 2.0 << 0.5;
}

void WaveformViewportTest::offsetAnchoredAt_keepsTimeUnderColumn()
{
    QFETCH(double, zoom);
    QFETCH(double, offset);
    QFETCH(int, x);
    QFETCH(double, zoomTo);
    QFETCH(double, expectedOffset);
    const WaveformViewport before = view(zoom, offset);
    const qint64 anchor = before.pixelToMs(x);
    const double anchored = before.offsetAnchoredAt(x, anchor, zoomTo);
    QCOMPARE(anchored, expectedOffset);
    WaveformViewport after = before;
    after.zoom = zoomTo;
    after.offset = anchored;
    // A clamped offset cannot keep the anchor under its column, so the round trip is checked only
    // strictly between the limits, which here means the two rows that zoom in.
    if (anchored > 0.0 && anchored < WaveformViewport::maxScrollOffset(zoomTo))
        QCOMPARE(after.pixelToMs(x), anchor);
}

// No application object is created, which is enough because the viewport is not a widget.
QTEST_APPLESS_MAIN(WaveformViewportTest)
#include "tst_waveformviewport.moc"
