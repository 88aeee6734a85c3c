/*
 * Checks WaveformWidget through its public setters and getters, with no mouse or key events: start
 * values, the mapping between time and column, the limits on zoom and offset, playhead following,
 * precision zoom and colour themes. Tests that need a file build a local document and widget and
 * pass both through loadFile, which sets size, peaks and duration so that expected columns and
 * times can be worked out by hand. The offset is the fraction of the file that lies left of the
 * view, so its largest value is 1 - 1 / zoom. The tests share no objects, only the constants and
 * that helper.
 */
#include "core/project/Document.h"
#include "gui/waveform/WaveformWidget.h"

#include <cstdlib>
#include <limits>

#include <QSignalSpy>
#include <QTest>

// The view's state, mapping, zoom and scroll rules and themes, without pointer input.
class WaveformStateTest : public QObject
{
    Q_OBJECT
private slots:
    void construction_givesStartValues();
    // Qt Test runs the slot with the _data suffix first, then the slot of the same name once for
    // each row it added. Rename both together, or the rows no longer reach their test.
    void pixelToMs_data();
    void pixelToMs();
    void msToPixel_data();
    void msToPixel();
    void mapping_returnsZero_withoutFileOrWidth();
    void setZoom_clampsZoomAndOffset_data();
    void setZoom_clampsZoomAndOffset();
    void setScrollOffset_clamps_data();
    void setScrollOffset_clamps();
    void followedPlayhead_keepsMiddleEightyPercentInView_data();
    void followedPlayhead_keepsMiddleEightyPercentInView();
    void togglePrecisionZoom_centresPlayheadAndRestoresExactly();
    void togglePrecisionZoom_changesNothing_withoutFile();
    void operations_emitNoSignals();
    void clearWaveform_resetsFileState();
    void setColorTheme_setsFourColors_data();
    void setColorTheme_setsFourColors();
    void setColorTheme_keepsColors_forUnknownIndex();
};

namespace {

// 100 ms per pixel at zoom 1, and every x / width is exact in binary.
constexpr int kWidth = 1024;
constexpr qint64 kDuration = 102400;

// The document holds the file's peaks; the view draws them.
void loadFile(WaveformWidget &widget, Document &document, qint64 durationMs = kDuration)
{
    // The widget is handed the document's address, so callers declare the document before the
    // widget: locals are destroyed in reverse order, and the widget goes first. The empty
    // PeakPyramid means there are no detail levels, only the flat list of 4000 peaks.
    widget.resize(kWidth, 300);
    document.setLevels(QList<float>(4000, 0.5f), PeakPyramid());
    widget.setDocument(&document);
    widget.setDuration(durationMs);
}

} // namespace

void WaveformStateTest::construction_givesStartValues()
{
    WaveformWidget widget;
    QCOMPARE(widget.minimumHeight(), 180);
    QVERIFY(widget.hasMouseTracking());
    QCOMPARE(widget.focusPolicy(), Qt::StrongFocus);
    QCOMPARE(widget.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(widget.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(widget.zoomLevel(), 1.0);
    QCOMPARE(widget.scrollOffset(), 0.0);
    QCOMPARE(widget.durationMs(), 0);
    QCOMPARE(widget.playheadMs(), 0);
    QCOMPARE(widget.snapMode(), WaveformWidget::SnapMode::Off);
    QVERIFY(widget.followPlayhead());
    QVERIFY(widget.showMiniMap());
    QVERIFY(widget.showPeakIndicators());
    QVERIFY(!widget.showSilentRegions());
    QVERIFY(!widget.precisionZoomActive());
    QVERIFY(widget.peaks().isEmpty());
    // These four colours are the same as row 0 of setColorTheme_setsFourColors_data, so changing
    // that theme means changing both places.
    QCOMPARE(widget.waveColor(), QColor(42, 130, 218));
    QCOMPARE(widget.backgroundColor(), QColor(30, 30, 30));
    QCOMPARE(widget.playheadColor(), QColor(255, 100, 100));
    QCOMPARE(widget.centerLineColor(), QColor(60, 60, 60));
}

void WaveformStateTest::pixelToMs_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("offset");
    QTest::addColumn<int>("x");
    QTest::addColumn<qint64>("ms");
    QTest::newRow("left edge at zoom 1") << 1.0 << 0.0 << 0 << qint64(0);
    QTest::newRow("right edge at zoom 1 is the duration") << 1.0 << 0.0 << kWidth << kDuration;
    QTest::newRow("middle") << 1.0 << 0.0 << 512 << qint64(51200);
    // The view starts at 0.25 * 102400 = 25600 ms and a column is 100 / 4 = 25 ms wide, so column
    // 512 is 25600 + 12800 = 38400 ms.
    QTest::newRow("zoom 4 scrolled to the second quarter") << 4.0 << 0.25 << 512 << qint64(38400);
    // Columns outside the widget are extrapolated, not clamped to the view: 51200 ms at the left
    // edge less 512 columns of 50 ms gives 25600 ms.
    QTest::newRow("left of the widget") << 2.0 << 0.5 << -512 << qint64(25600);
    // One column at zoom 3 is 33.33 ms, and the fraction is dropped.
    QTest::newRow("truncated toward zero") << 3.0 << 0.0 << 1 << qint64(33);
}

void WaveformStateTest::pixelToMs()
{
    QFETCH(double, zoom);
    QFETCH(double, offset);
    QFETCH(int, x);
    QFETCH(qint64, ms);
    Document document;
    WaveformWidget widget;
    loadFile(widget, document);
    // Zoom has to be set before the offset, because the offset is clamped against the current
    // zoom. In the other order an offset of 0.25 would become 0 at the starting zoom of 1.
    widget.setZoom(zoom);
    widget.setScrollOffset(offset);
    QCOMPARE(widget.pixelToMs(x), ms);
}

void WaveformStateTest::msToPixel_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("offset");
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<int>("x");
    QTest::newRow("start") << 1.0 << 0.0 << qint64(0) << 0;
    QTest::newRow("end") << 1.0 << 0.0 << kDuration << kWidth;
    // The time is a quarter into the file and the view starts at half, so the column is (0.25 -
    // 0.5) * 4 * 1024 = -1024. Times outside the view keep their distance from it instead of
    // stopping at its edge.
    QTest::newRow("before the view is negative") << 4.0 << 0.5 << qint64(25600) << -1024;
    QTest::newRow("after the view is beyond the width") << 2.0 << 0.0 << kDuration << 2048;
    // The unclamped column would be about 4.6e18, far beyond what an int can hold, so results stop
    // at plus or minus one billion, which still fits.
    QTest::newRow("far past the 64-bit middle is clamped, not wrapped")
        << 50.0 << 0.0 << std::numeric_limits<qint64>::max() << 1000000000;
    QTest::newRow("most negative time is clamped")
        << 50.0 << 0.0 << std::numeric_limits<qint64>::min() << -1000000000;
}

void WaveformStateTest::msToPixel()
{
    QFETCH(double, zoom);
    QFETCH(double, offset);
    QFETCH(qint64, ms);
    QFETCH(int, x);
    Document document;
    WaveformWidget widget;
    loadFile(widget, document);
    widget.setZoom(zoom);
    widget.setScrollOffset(offset);
    QCOMPARE(widget.msToPixel(ms), x);
}

// Both mappings have a divisor that can be zero: the duration before a file is loaded, and the
// width of a collapsed widget. Each case must give 0.
void WaveformStateTest::mapping_returnsZero_withoutFileOrWidth()
{
    WaveformWidget widget;
    widget.resize(kWidth, 300);
    QCOMPARE(widget.pixelToMs(500), 0);
    QCOMPARE(widget.msToPixel(5000), 0);

    widget.setDuration(kDuration);
    widget.resize(0, 300);
    // Confirms that no minimum width enlarged the widget, so the next check really runs at width
    // zero.
    QCOMPARE(widget.width(), 0);
    QCOMPARE(widget.pixelToMs(500), 0);
}

void WaveformStateTest::setZoom_clampsZoomAndOffset_data()
{
    QTest::addColumn<double>("startZoom");
    QTest::addColumn<double>("startOffset");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("expectedZoom");
    QTest::addColumn<double>("expectedOffset");
    QTest::newRow("below 1 gives 1") << 1.0 << 0.0 << 0.5 << 1.0 << 0.0;
    QTest::newRow("above 50 gives 50") << 1.0 << 0.0 << 80.0 << 50.0 << 0.0;
    // At zoom 2 the view covers half the file, so the offset can be at most 1 - 1 / 2 = 0.5 and
    // the old 0.75 is pulled down to it.
    QTest::newRow("zooming out pulls the offset in") << 4.0 << 0.75 << 2.0 << 2.0 << 0.5;
    // Setting the zoom it already has still emits zoomChanged once, as the signal count in the
    // test demands of every row.
    QTest::newRow("same value still counts") << 3.0 << 0.1 << 3.0 << 3.0 << 0.1;
    // At zoom 1 the whole file is in view, which leaves 0 as the only valid offset.
    QTest::newRow("fit resets the offset") << 10.0 << 0.9 << 1.0 << 1.0 << 0.0;
}

void WaveformStateTest::setZoom_clampsZoomAndOffset()
{
    QFETCH(double, startZoom);
    QFETCH(double, startOffset);
    QFETCH(double, zoom);
    QFETCH(double, expectedZoom);
    QFETCH(double, expectedOffset);
    Document document;
    WaveformWidget widget;
    loadFile(widget, document);
    widget.setZoom(startZoom);
    widget.setScrollOffset(startOffset);
    // The spy is created after the starting zoom is set, since that call emits zoomChanged too and
    // would raise the count to 2.
    QSignalSpy zoomSpy(&widget, &WaveformWidget::zoomChanged);

    widget.setZoom(zoom);
    QCOMPARE(widget.zoomLevel(), expectedZoom);
    QCOMPARE(widget.scrollOffset(), expectedOffset);
    QCOMPARE(zoomSpy.count(), 1);
    // The signal carries the clamped zoom, not the requested one: a request for 80 reports 50.
    QCOMPARE(zoomSpy.at(0).at(0).toDouble(), expectedZoom);
}

void WaveformStateTest::setScrollOffset_clamps_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("expected");
    QTest::newRow("negative gives 0") << 2.0 << -0.2 << 0.0;
    // QCOMPARE compares doubles with a relative tolerance, which allows for rounding here but
    // shrinks to nothing around zero, so the rows expecting 0.0 need exactly zero.
    QTest::newRow("past the end at zoom 2 gives 0.5") << 2.0 << 0.9 << 0.5;
    QTest::newRow("zoom 1 keeps 0") << 1.0 << 0.3 << 0.0;
    QTest::newRow("inside the range is kept") << 4.0 << 0.6 << 0.6;
}

void WaveformStateTest::setScrollOffset_clamps()
{
    QFETCH(double, zoom);
    QFETCH(double, offset);
    QFETCH(double, expected);
    Document document;
    WaveformWidget widget;
    loadFile(widget, document);
    widget.setZoom(zoom);
    widget.setScrollOffset(offset);
    QCOMPARE(widget.scrollOffset(), expected);
}

// The right margin starts at 27 s in a view from 0 to 30 s. A playhead at 29 s is past it, and the
// new offset of 0.0333 shows 2 s to 32 s, which puts the playhead back on the margin, 3 s from the
// right edge.
void WaveformStateTest::followedPlayhead_keepsMiddleEightyPercentInView_data()
{
    QTest::addColumn<bool>("follow");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("offset");
    QTest::addColumn<qint64>("playhead");
    QTest::addColumn<double>("expectedOffset");
    // 60 s file: at zoom 2 the view shows 30 s, the margin is 3 s.
    QTest::newRow("past the right margin jumps back to 10 %")
        << true << true << 2.0 << 0.0 << qint64(29000) << 29000.0 / 60000 - 0.5 + 0.05;
    QTest::newRow("inside the margins keeps the view")
        << true << true << 2.0 << 0.0 << qint64(20000) << 0.0;
    // The view starts at 30 s and its left margin ends at 33 s, so 31 s is too close to the edge.
    // The new start is 28 s, again 3 s away from the playhead.
    QTest::newRow("before the left margin scrolls back")
        << true << true << 2.0 << 0.5 << qint64(31000) << 31000.0 / 60000 - 0.05;
    QTest::newRow("not followed") << false << true << 2.0 << 0.0 << qint64(29000) << 0.0;
    QTest::newRow("whole file shown") << true << true << 1.0 << 0.0 << qint64(59000) << 0.0;
    // A project's playhead or a seek outside the view leaves the view as it was put.
    QTest::newRow("not playing") << true << false << 2.0 << 0.0 << qint64(29000) << 0.0;
}

void WaveformStateTest::followedPlayhead_keepsMiddleEightyPercentInView()
{
    QFETCH(bool, follow);
    QFETCH(bool, playing);
    QFETCH(double, zoom);
    QFETCH(double, offset);
    QFETCH(qint64, playhead);
    QFETCH(double, expectedOffset);
    Document document;
    WaveformWidget widget;
    loadFile(widget, document, 60000);
    // Playback starts while playhead and offset are both 0. Starting it brings the playhead into
    // view, and following is on by default, so doing this after setScrollOffset could pull the
    // view back to the file start before the tested call.
    widget.setPlaybackActive(playing);
    widget.setZoom(zoom);
    widget.setScrollOffset(offset);
    widget.setFollowPlayhead(follow);

    widget.setPlayheadPosition(playhead);
    QCOMPARE(widget.playheadMs(), playhead);
    QCOMPARE(widget.scrollOffset(), expectedOffset);
    // Only the row "not playing" gets past this return. The last check repeats that row's numbers
    // as literals, so another row that reaches it would need the same playhead and zoom.
    if (playing || !follow || zoom <= 1.0)
        return;
    // Playback starting there brings the playhead into view.
    widget.setPlaybackActive(true);
    QCOMPARE(widget.scrollOffset(), 29000.0 / 60000 - 0.5 + 0.05);
}

void WaveformStateTest::togglePrecisionZoom_centresPlayheadAndRestoresExactly()
{
    Document document;
    WaveformWidget widget;
    loadFile(widget, document);
    widget.setZoom(3.7);
    widget.setScrollOffset(0.4123);
    // The playhead is at 0.5 of the file, inside the view of 0.4123 to about 0.683, and nothing is
    // playing, so the offset stays as set.
    widget.setPlayheadPosition(51200);
    // The values are read back rather than repeated as literals, so the later comparison is
    // against what the widget actually held after its own clamping.
    const double zoomBefore = widget.zoomLevel();
    const double offsetBefore = widget.scrollOffset();
    QSignalSpy zoomSpy(&widget, &WaveformWidget::zoomChanged);

    widget.togglePrecisionZoom();
    QVERIFY(widget.precisionZoomActive());
    QCOMPARE(widget.zoomLevel(), 15.0);
    // At zoom 15 the view covers 1 / 15 of the file. Half of that, 1 / 30, lies left of a centred
    // playhead, and the playhead is at 0.5.
    QCOMPARE(widget.scrollOffset(), 0.5 - 1.0 / 30);
    QVERIFY(std::abs(widget.msToPixel(51200) - kWidth / 2) <= 1); // truncation may lose one

    widget.togglePrecisionZoom();
    QVERIFY(!widget.precisionZoomActive());
    QCOMPARE(widget.zoomLevel(), zoomBefore);
    QCOMPARE(widget.scrollOffset(), offsetBefore);
    // Each toggle emits zoomChanged once, first with the precision zoom and then with the restored
    // one.
    QCOMPARE(zoomSpy.count(), 2);
    QCOMPARE(zoomSpy.at(0).at(0).toDouble(), 15.0);
    QCOMPARE(zoomSpy.at(1).at(0).toDouble(), zoomBefore);

    // Near the file end the centred view is clamped into range.
    widget.setPlayheadPosition(kDuration);
    // Centring on the file end would need an offset of 1 - 1 / 30, but the view would then run
    // past the end, so the limit of 1 - 1 / 15 applies.
    widget.togglePrecisionZoom();
    QCOMPARE(widget.scrollOffset(), 1.0 - 1.0 / 15);
}

// With no duration there is nothing to zoom into, so the toggle must leave both the flag and the
// zoom alone and stay silent.
void WaveformStateTest::togglePrecisionZoom_changesNothing_withoutFile()
{
    WaveformWidget widget;
    widget.resize(kWidth, 300);
    QSignalSpy zoomSpy(&widget, &WaveformWidget::zoomChanged);
    widget.togglePrecisionZoom();
    QVERIFY(!widget.precisionZoomActive());
    QCOMPARE(widget.zoomLevel(), 1.0);
    QCOMPARE(zoomSpy.count(), 0);
}

// Changes made by calling these setters are not reported back to the caller. setZoom and
// togglePrecisionZoom are absent because they do emit zoomChanged.
void WaveformStateTest::operations_emitNoSignals()
{
    Document document;
    WaveformWidget widget;
    // All spies are attached before loadFile, so loading has to be silent as well.
    QSignalSpy positionSpy(&widget, &WaveformWidget::positionClicked);
    QSignalSpy createdSpy(&widget, &WaveformWidget::regionCreated);
    QSignalSpy selectedSpy(&widget, &WaveformWidget::regionSelected);
    QSignalSpy modifiedSpy(&widget, &WaveformWidget::regionModified);
    QSignalSpy splitSpy(&widget, &WaveformWidget::regionSplit);
    QSignalSpy zoomSpy(&widget, &WaveformWidget::zoomChanged);
    QSignalSpy scrollSpy(&widget, &WaveformWidget::scrollChanged);
    loadFile(widget, document);
    widget.setScrollOffset(0.3);
    widget.setPlayheadPosition(80000);
    widget.ensurePositionVisible(1000);
    widget.setFollowPlayhead(false);
    widget.setShowMiniMap(false);
    widget.setShowPeakIndicators(false);
    widget.setShowSilentRegions(true);
    widget.setSnapMode(WaveformWidget::SnapMode::Both);
    widget.setColorTheme(3);
    widget.detectSilentRegions(0.05f);
    widget.clearWaveform();
    // The list holds pointers because a QSignalSpy is a QObject and cannot be copied.
    for (const QSignalSpy *spy :
         {&positionSpy, &createdSpy, &selectedSpy, &modifiedSpy, &splitSpy, &zoomSpy, &scrollSpy})
        QCOMPARE(spy->count(), 0);
    // These run after clearWaveform, so they also show that view settings outlive the file they
    // were used with.
    QCOMPARE(widget.snapMode(), WaveformWidget::SnapMode::Both);
    QVERIFY(!widget.followPlayhead());
    QVERIFY(!widget.showMiniMap());
    QVERIFY(!widget.showPeakIndicators());
}

void WaveformStateTest::clearWaveform_resetsFileState()
{
    Document document;
    WaveformWidget widget;
    loadFile(widget, document);
    widget.setPlayheadPosition(5000);
    // Painting once means the reset is checked on a widget that has already drawn the file, not on
    // a fresh one.
    widget.grab();
    // The peaks belong to the document, so it is cleared along with the widget, whose own part
    // here is the duration and the playhead.
    document.clear();
    widget.clearWaveform();
    QVERIFY(widget.peaks().isEmpty());
    QCOMPARE(widget.durationMs(), 0);
    QCOMPARE(widget.playheadMs(), 0);
}

// Valid indexes run from 0 to 7. A new theme needs a row here, and its index must leave the list
// in setColorTheme_keepsColors_forUnknownIndex, which treats 8 as unknown.
void WaveformStateTest::setColorTheme_setsFourColors_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("wave");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("playhead");
    QTest::addColumn<QColor>("centerLine");
    QTest::newRow("0 Dark") << 0 << QColor(42, 130, 218) << QColor(30, 30, 30)
                            << QColor(255, 100, 100) << QColor(60, 60, 60);
    QTest::newRow("1 Classic Blue") << 1 << QColor(30, 144, 255) << QColor(20, 20, 30)
                                    << QColor(255, 69, 0) << QColor(50, 50, 70);
    QTest::newRow("2 Premiere Pro") << 2 << QColor(34, 178, 167) << QColor(28, 28, 28)
                                    << QColor(233, 90, 116) << QColor(55, 55, 55);
    QTest::newRow("3 Logic Pro") << 3 << QColor(80, 200, 120) << QColor(40, 40, 40)
                                 << QColor(255, 255, 255) << QColor(70, 70, 70);
    QTest::newRow("4 Audacity") << 4 << QColor(50, 100, 200) << QColor(200, 200, 200)
                                << QColor(0, 150, 0) << QColor(180, 180, 180);
    QTest::newRow("5 High Contrast")
        << 5 << QColor(255, 255, 0) << QColor(0, 0, 0) << QColor(0, 255, 255) << QColor(80, 80, 80);
    QTest::newRow("6 Sunset") << 6 << QColor(255, 140, 0) << QColor(45, 30, 35)
                              << QColor(255, 200, 100) << QColor(80, 60, 60);
    QTest::newRow("7 Ocean") << 7 << QColor(0, 180, 180) << QColor(25, 35, 50)
                             << QColor(100, 255, 200) << QColor(50, 65, 85);
}

// A new widget already has the colours of theme 0, so without a different starting theme row 0
// would pass even if setColorTheme did nothing.
void WaveformStateTest::setColorTheme_setsFourColors()
{
    QFETCH(int, index);
    QFETCH(QColor, wave);
    QFETCH(QColor, background);
    QFETCH(QColor, playhead);
    QFETCH(QColor, centerLine);
    WaveformWidget widget;
    widget.setColorTheme(index == 0 ? 5 : 0); // start from another theme
    widget.setColorTheme(index);
    QCOMPARE(widget.waveColor(), wave);
    QCOMPARE(widget.backgroundColor(), background);
    QCOMPARE(widget.playheadColor(), playhead);
    QCOMPARE(widget.centerLineColor(), centerLine);
}

void WaveformStateTest::setColorTheme_keepsColors_forUnknownIndex()
{
    WaveformWidget widget;
    // Theme 6 differs from the start colours, so falling back to the default theme on an unknown
    // index would be noticed.
    widget.setColorTheme(6);
    for (const int index : {-1, 8, 100}) {
        widget.setColorTheme(index);
        QCOMPARE(widget.backgroundColor(), QColor(45, 30, 35));
        QCOMPARE(widget.waveColor(), QColor(255, 140, 0));
    }
}

// QTEST_MAIN supplies the application object that widgets need. The .moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(WaveformStateTest)
#include "tst_waveformstate.moc"
