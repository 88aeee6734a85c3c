/*
 * Sends mouse and wheel events to a waveform view and checks what they do to its playhead, zoom,
 * scroll offset and cursor, to the clips in its model, and to the signals it emits. Most tests
 * build a fresh view with a loaded duration, set zoom before offset, attach signal spies and only
 * then send input, so the spies count nothing from the setup. The expected numbers follow from the
 * scale: 102400 ms over 1024 px, which is 100 ms per pixel at zoom 1 and proportionally less when
 * zoomed in. Clips are changed directly in the model by a drag, while new ones are only announced
 * by a signal.
 */
#include "core/clips/ClipRegionStore.h"
#include "WaveformFixture.h"
#include "gui/waveform/WaveformWidget.h"

#include <cmath>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

// Mouse and wheel input on a real view of a known size.
class WaveformInteractionTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls each _data slot first and then runs the slot of the same name once for every
    // row it added.
    void playheadGrab_reachesTenPixels_data();
    void playheadGrab_reachesTenPixels();
    void clipPress_picksDragModeByEdgeDistance_data();
    void clipPress_picksDragModeByEdgeDistance();
    void overlappingClips_pressTakesLaterOne_hoverShowsEarlierOne();
    void clipDrag_keepsClampsAndReportsEveryMove_data();
    void clipDrag_keepsClampsAndReportsEveryMove();
    void clipDrag_withAbsurdTimes_neverWraps_data();
    void clipDrag_withAbsurdTimes_neverWraps();
    void clipDrag_ignoresMoves_whenClipWasDeleted();
    void creationDrag_isClickBelowTenPixels_data();
    void creationDrag_isClickBelowTenPixels();
    void click_withoutFile_seeksToZero();
    void ctrlWheel_zoomsAboutPointer();
    void ctrlWheel_atZoomLimit_emitsNothing();
    void ctrlWheel_endsPrecisionZoom();
    void ctrlWheel_withoutFile_keepsOffsetFinite();
    void plainWheel_scrollsFivePercentOfView_data();
    void plainWheel_scrollsFivePercentOfView();
    void scrollbarPress_dragsThumbOrJumps_data();
    void scrollbarPress_dragsThumbOrJumps();
    void pan_followsPointer_data();
    void pan_followsPointer();
    void hover_setsCursorShape_data();
    void hover_setsCursorShape();
    void snap_adjustsCreatedClip_data();
    void snap_adjustsCreatedClip();
    void snap_adjustsDraggedClip_data();
    void snap_adjustsDraggedClip();
    void snap_leavesClicksAlone();
};

using namespace WaveformFixture;

namespace {

// The height of every press in the wave area, clear of the scrollbar band at the bottom.
constexpr int kY = 150;

// A loaded view with shorthands for clips and input. Each test or row makes its own, so no drag,
// selection or zoom carries over. The playhead starts at 95000 ms, x 950 at zoom 1, out of reach
// of the presses made at that zoom.
struct View : LoadedView
{
    // The id is taken from the local clip, and the tests use it to look up the model's clip after
    // a drag.
    QString addClip(qint64 startMs, qint64 endMs)
    {
        const ClipRegion clip(startMs, endMs);
        model.addClip(clip);
        return clip.id;
    }

    // The id must still be in the model, because the result of find() is dereferenced unchecked.
    const ClipRegion &clip(const QString &id) const { return *model.find(id); }
    bool isSelected(const QString &id) const { return model.selectedClipId() == id; }

    // Makes exactly one move between press and release, so a clip drag made with it is expected to
    // report one change.
    void drag(int fromX, int toX, Qt::MouseButton button = Qt::LeftButton,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mousePress(&widget, button, modifiers, QPoint(fromX, kY));
        QTest::mouseMove(&widget, QPoint(toX, kY));
        QTest::mouseRelease(&widget, button, modifiers, QPoint(toX, kY));
    }

    // Sends a move with no button held straight to the widget, so it is handled before this
    // returns and the cursor can be read at once.
    void hover(const QPoint &pos)
    {
        QMouseEvent event(QEvent::MouseMove, QPointF(pos), widget.mapToGlobal(QPointF(pos)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
    }

    // A dy of 120 is one wheel notch; positive means turned away from the user.
    void wheel(int x, int dy, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPointF pos(x, kY);
        QWheelEvent event(pos, widget.mapToGlobal(pos), QPoint(), QPoint(0, dy), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&widget, &event);
        // The default widget handler ignores wheel events, so acceptance shows the view handled
        // it. A failure returns only from this helper, but still marks the test as failed.
        QVERIFY(event.isAccepted());
    }
};

} // namespace

void WaveformInteractionTest::playheadGrab_reachesTenPixels_data()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<bool>("grabbed");
    QTest::newRow("10 px right grabs") << 10 << true;
    QTest::newRow("10 px left grabs") << -10 << true;
    QTest::newRow("11 px right does not") << 11 << false;
    QTest::newRow("11 px left does not") << -11 << false;
}

void WaveformInteractionTest::playheadGrab_reachesTenPixels()
{
    QFETCH(int, distance);
    QFETCH(bool, grabbed);
    View view;
    // 50000 ms is x 500, which the row's distance is added to.
    view.widget.setPlayheadPosition(50000);
    QSignalSpy positionSpy(&view.widget, &WaveformWidget::positionClicked);
    QSignalSpy createdSpy(&view.widget, &WaveformWidget::regionCreated);

    QTest::mousePress(&view.widget, Qt::LeftButton, {}, QPoint(500 + distance, kY));
    QTest::mouseMove(&view.widget, QPoint(700, kY));
    QCOMPARE(positionSpy.count(), grabbed ? 1 : 0);
    // The playhead goes to the pointer itself: grabbed at 510 and moved to 700 it stands at 70000,
    // without keeping the 10 px between pointer and playhead.
    QCOMPARE(view.widget.playheadMs(), grabbed ? 70000 : 50000);
    QTest::mouseRelease(&view.widget, Qt::LeftButton, {}, QPoint(700, kY));
    // A press that misses the playhead lands on free space, and the long move to x 700 then makes
    // it a creation drag.
    QCOMPARE(createdSpy.count(), grabbed ? 0 : 1);
}

void WaveformInteractionTest::clipPress_picksDragModeByEdgeDistance_data()
{
    // start and end are the clip's expected times after the drag; unchanged times mean that the
    // press missed the clip.
    QTest::addColumn<int>("pressX");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    // The clip spans x 300 to 600; every press is followed by a 20 px (2000 ms) move right.
    QTest::newRow("8 px left of the start edge resizes the start")
        << 292 << qint64(32000) << qint64(60000);
    QTest::newRow("8 px inside the start edge resizes the start")
        << 308 << qint64(32000) << qint64(60000);
    // From here inwards both times move by 2000 ms, whereas an edge grab changes just one of them.
    QTest::newRow("9 px inside is the body") << 309 << qint64(32000) << qint64(62000);
    QTest::newRow("8 px past the end edge resizes the end")
        << 608 << qint64(30000) << qint64(62000);
    QTest::newRow("9 px past the end is free space") << 609 << qint64(30000) << qint64(60000);
    QTest::newRow("9 px before the start is free space") << 291 << qint64(30000) << qint64(60000);
}

void WaveformInteractionTest::clipPress_picksDragModeByEdgeDistance()
{
    QFETCH(int, pressX);
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    View view;
    const QString id = view.addClip(30000, 60000);
    QSignalSpy selectedSpy(&view.widget, &WaveformWidget::regionSelected);
    QSignalSpy createdSpy(&view.widget, &WaveformWidget::regionCreated);

    // A resize adds the distance moved to the old edge and does not jump to the pointer: pressed
    // at 292 and moved to 312, the start becomes 32000, not 31200.
    view.drag(pressX, pressX + 20);
    const bool hit = start != 30000 || end != 60000;
    QCOMPARE(view.clip(id).startMs, start);
    QCOMPARE(view.clip(id).endMs, end);
    QCOMPARE(view.isSelected(id), hit);
    QCOMPARE(selectedSpy.count(), hit ? 1 : 0);
    if (hit)
        QCOMPARE(selectedSpy.at(0).at(0).toString(), id);
    // A miss is still a 20 px drag on free space, long enough to announce a new clip.
    QCOMPARE(createdSpy.count(), hit ? 0 : 1);
}

void WaveformInteractionTest::overlappingClips_pressTakesLaterOne_hoverShowsEarlierOne()
{
    View view;
    const QString earlier = view.addClip(10000, 40000); // x 100 to 400
    const QString later = view.addClip(30000, 60000);   // x 300 to 600
    QSignalSpy selectedSpy(&view.widget, &WaveformWidget::regionSelected);

    // x 405 is within 8 px of the earlier clip's end and inside the later clip.
    view.hover(QPoint(405, kY));
    // The body of the later clip alone would give the open hand, so this shape comes from the
    // earlier clip's end, 5 px away.
    QCOMPARE(view.widget.cursor().shape(), Qt::SizeHorCursor);

    // The press goes to the later clip, whose start is 105 px away, so it moves as a whole: 10 px
    // is 1000 ms on both ends.
    view.drag(405, 415);
    QCOMPARE(selectedSpy.count(), 1);
    QCOMPARE(selectedSpy.at(0).at(0).toString(), later);
    QVERIFY(view.isSelected(later));
    QVERIFY(!view.isSelected(earlier));
    QCOMPARE(view.clip(later).startMs, 31000);
    QCOMPARE(view.clip(later).endMs, 61000);
    QCOMPARE(view.clip(earlier).endMs, 40000);
}

void WaveformInteractionTest::clipDrag_keepsClampsAndReportsEveryMove_data()
{
    // Zoom and offset come first because they decide which time each pixel of the row stands for.
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("offset");
    QTest::addColumn<qint64>("clipStart");
    QTest::addColumn<qint64>("clipEnd");
    QTest::addColumn<int>("pressX");
    QTest::addColumn<int>("moveX");
    QTest::addColumn<qint64>("start");
    // The 100 ms minimum outranks the file end: in the zoom 50 row the start is 102350, so the end
    // is held at 102450 although the duration is 102400.
    QTest::addColumn<qint64>("end");
    // 600 px to the right would put the start at 90000, beyond the end, so it is held at 60000 -
    // 100.
    QTest::newRow("start edge stops 100 ms before the end")
        << 1.0 << 0.0 << qint64(30000) << qint64(60000) << 300 << 900 << qint64(59900)
        << qint64(60000);
    QTest::newRow("start edge stops at 0")
        << 1.0 << 0.0 << qint64(30000) << qint64(60000) << 300 << -50 << qint64(0) << qint64(60000);
    QTest::newRow("end edge stops at the duration") << 1.0 << 0.0 << qint64(30000) << qint64(60000)
                                                    << 600 << 1100 << qint64(30000) << kDuration;
    // At zoom 50 at the file end, 2 ms per pixel: the clip spans x 999 to 1024.
    QTest::newRow("end edge keeps 100 ms even past the file end")
        << 50.0 << 1.0 << qint64(102350) << kDuration << 1020 << 1000 << qint64(102350)
        << qint64(102450);
    // 1050 px would move the start to 135000. It is held at 102400 - 30000 = 72400, so the clip is
    // not shortened at the file end.
    QTest::newRow("moved far right keeps its length and ends at the duration")
        << 1.0 << 0.0 << qint64(30000) << qint64(60000) << 450 << 1500 << qint64(72400)
        << kDuration;
    // 950 px to the left would give a start of -65000; it stops at 0 and the end follows at 30000.
    QTest::newRow("moved far left starts at 0") << 1.0 << 0.0 << qint64(30000) << qint64(60000)
                                                << 450 << -500 << qint64(0) << qint64(30000);
}

void WaveformInteractionTest::clipDrag_keepsClampsAndReportsEveryMove()
{
    QFETCH(double, zoom);
    QFETCH(double, offset);
    QFETCH(qint64, clipStart);
    QFETCH(qint64, clipEnd);
    QFETCH(int, pressX);
    QFETCH(int, moveX);
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    View view;
    // Following is off so that the row's offset alone decides what is in view. Zoom is set before
    // the offset because at zoom 1 there is no room to scroll. An offset of 1.0 at zoom 50 ends up
    // at 0.98, or 100352 ms, which puts 102350 at x 999.
    view.widget.setFollowPlayhead(false);
    view.widget.setZoom(zoom);
    view.widget.setScrollOffset(offset);
    const QString id = view.addClip(clipStart, clipEnd);
    QSignalSpy modifiedSpy(&view.widget, &WaveformWidget::regionModified);

    QTest::mousePress(&view.widget, Qt::LeftButton, {}, QPoint(pressX, kY));
    QTest::mouseMove(&view.widget, QPoint(moveX, kY));
    QTest::mouseMove(&view.widget, QPoint(moveX, kY)); // reported although nothing changed
    QTest::mouseRelease(&view.widget, Qt::LeftButton, {}, QPoint(moveX, kY));
    QCOMPARE(view.clip(id).startMs, start);
    QCOMPARE(view.clip(id).endMs, end);
    // One signal for each move and none for the press or the release.
    QCOMPARE(modifiedSpy.count(), 2);
    QCOMPARE(modifiedSpy.at(0).at(0).toString(), id);
    QVERIFY(view.isSelected(id)); // stays selected after the release
}

void WaveformInteractionTest::clipDrag_withAbsurdTimes_neverWraps_data()
{
    QTest::addColumn<qint64>("clipStart");
    QTest::addColumn<qint64>("clipEnd");
    QTest::addColumn<int>("pressX");
    QTest::addColumn<int>("moveX");
    // The end is at x 50 and the start far off to the left, so x 20 is the body. The length of
    // this clip does not fit in 64 bits, so a plain end minus start would overflow.
    QTest::newRow("moving a clip that starts near the 64-bit minimum")
        << kMin + 5 << qint64(5000) << 20 << 30;
    // Adding the 2000 ms of this drag to the end would pass the 64-bit maximum.
    QTest::newRow("moving a clip that ends near the 64-bit maximum")
        << qint64(5000) << kMax - 5 << 500 << 520;
    QTest::newRow("resizing the start of a clip ending near the maximum")
        << qint64(5000) << kMax - 5 << 50 << 60;
    // The start lies after the end here, so x 600 is the start edge and x 300, in the next row,
    // the end edge.
    QTest::newRow("resizing the start of a reversed clip")
        << qint64(60000) << qint64(30000) << 600 << 580;
    QTest::newRow("resizing the end of a reversed clip")
        << qint64(60000) << qint64(30000) << 300 << 320;
}

void WaveformInteractionTest::clipDrag_withAbsurdTimes_neverWraps()
{
    QFETCH(qint64, clipStart);
    QFETCH(qint64, clipEnd);
    QFETCH(int, pressX);
    QFETCH(int, moveX);
    View view;
    // Snapping to both grid and clips brings the extreme times into the snapping arithmetic as
    // well.
    view.widget.setSnapMode(WaveformWidget::SnapMode::Both);
    const QString id = view.addClip(clipStart, clipEnd);
    QSignalSpy modifiedSpy(&view.widget, &WaveformWidget::regionModified);

    view.drag(pressX, moveX);
    QCOMPARE(modifiedSpy.count(), 1);
    const ClipRegion &clip = view.clip(id);
    // No exact times are asked for, just a start that is not negative and an end after it.
    QVERIFY2(clip.startMs >= 0 && clip.endMs > clip.startMs,
             qPrintable(QStringLiteral("%1 .. %2").arg(clip.startMs).arg(clip.endMs)));
    // The view must also still be able to paint the clip that results.
    QVERIFY(!view.widget.grab().isNull());
}

void WaveformInteractionTest::clipDrag_ignoresMoves_whenClipWasDeleted()
{
    View view;
    const QString id = view.addClip(30000, 60000);
    QSignalSpy modifiedSpy(&view.widget, &WaveformWidget::regionModified);
    QSignalSpy createdSpy(&view.widget, &WaveformWidget::regionCreated);

    QTest::mousePress(&view.widget, Qt::LeftButton, {}, QPoint(450, kY));
    // The clip goes away while the button is down, so the move that follows has an id with nothing
    // behind it. It must neither report a change nor turn into a creation drag.
    view.model.removeClip(id);
    QTest::mouseMove(&view.widget, QPoint(500, kY));
    QTest::mouseRelease(&view.widget, Qt::LeftButton, {}, QPoint(500, kY));
    QCOMPARE(modifiedSpy.count(), 0);
    QCOMPARE(createdSpy.count(), 0);

    // The release ended the drag: the next drag on free space creates a clip.
    view.drag(100, 200);
    QCOMPARE(createdSpy.count(), 1);
}

void WaveformInteractionTest::creationDrag_isClickBelowTenPixels_data()
{
    // For a click, first is the time sought and second is unused; for a created clip they are its
    // start and end.
    QTest::addColumn<int>("pressX");
    QTest::addColumn<int>("releaseX");
    QTest::addColumn<bool>("created");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("second");
    // The time is that of the release, 209 px or 20900 ms, not that of the press.
    QTest::newRow("9 px right seeks to the release")
        << 200 << 209 << false << qint64(20900) << qint64(0);
    QTest::newRow("9 px left seeks to the release")
        << 209 << 200 << false << qint64(20000) << qint64(0);
    QTest::newRow("10 px right creates") << 200 << 210 << true << qint64(20000) << qint64(21000);
    QTest::newRow("10 px left creates with the smaller time first")
        << 210 << 200 << true << qint64(20000) << qint64(21000);
}

void WaveformInteractionTest::creationDrag_isClickBelowTenPixels()
{
    QFETCH(int, pressX);
    QFETCH(int, releaseX);
    QFETCH(bool, created);
    QFETCH(qint64, first);
    QFETCH(qint64, second);
    View view;
    const QString other = view.addClip(70000, 80000);
    // Selected beforehand so that the press has a selection to clear.
    view.model.setSelectedClip(other);
    QSignalSpy positionSpy(&view.widget, &WaveformWidget::positionClicked);
    QSignalSpy createdSpy(&view.widget, &WaveformWidget::regionCreated);
    QSignalSpy selectedSpy(&view.widget, &WaveformWidget::regionSelected);

    view.drag(pressX, releaseX);
    QVERIFY(!view.isSelected(other)); // a press on free space clears the selection
    // Clearing the selection is not announced through this signal.
    QCOMPARE(selectedSpy.count(), 0);
    QCOMPARE(createdSpy.count(), created ? 1 : 0);
    QCOMPARE(positionSpy.count(), created ? 0 : 1);
    if (created) {
        QCOMPARE(createdSpy.at(0).at(0).toLongLong(), first);
        QCOMPARE(createdSpy.at(0).at(1).toLongLong(), second);
        // Creating a clip leaves the playhead where the loaded view had put it.
        QCOMPARE(view.widget.playheadMs(), 95000);
    } else {
        QCOMPARE(positionSpy.at(0).at(0).toLongLong(), first);
        // A click moves the view's own playhead as well as emitting the signal.
        QCOMPARE(view.widget.playheadMs(), first);
    }
    QCOMPARE(view.model.size(), 1); // the widget adds no clip itself
}

// With no duration loaded, every pixel has to map to time 0, even x 400.
void WaveformInteractionTest::click_withoutFile_seeksToZero()
{
    WaveformWidget widget;
    widget.resize(kWidth, kHeight);
    QSignalSpy positionSpy(&widget, &WaveformWidget::positionClicked);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(400, kY));
    QCOMPARE(positionSpy.count(), 1);
    QCOMPARE(positionSpy.at(0).at(0).toLongLong(), 0);
}

void WaveformInteractionTest::ctrlWheel_zoomsAboutPointer()
{
    View view;
    QSignalSpy zoomSpy(&view.widget, &WaveformWidget::zoomChanged);

    // At zoom 1, x 256 is 25600 ms. At 1.25 a pixel is 80 ms, so the view must start at 25600 -
    // 256 * 80 = 5120 to keep that time under the pointer. The 1 ms allowance covers rounding.
    view.wheel(256, 120, Qt::ControlModifier);
    QCOMPARE(view.widget.zoomLevel(), 1.25);
    QVERIFY(std::abs(view.widget.pixelToMs(256) - 25600) <= 1);
    // Read before the second notch, since the view no longer starts at 0 and the time at x 800
    // depends on the current offset.
    const qint64 underPointer = view.widget.pixelToMs(800);
    view.wheel(800, 120, Qt::ControlModifier);
    QCOMPARE(view.widget.zoomLevel(), 1.5625);
    QVERIFY(std::abs(view.widget.pixelToMs(800) - underPointer) <= 1);
    view.wheel(800, -120, Qt::ControlModifier); // a notch down takes 0.75, not 1/1.25
    // 1.5625 * 0.75 = 1.171875, so a notch up followed by one down does not return to the old
    // zoom.
    QCOMPARE(view.widget.zoomLevel(), 1.171875);
    QCOMPARE(zoomSpy.count(), 3);
    QCOMPARE(zoomSpy.at(2).at(0).toDouble(), 1.171875);
}

void WaveformInteractionTest::ctrlWheel_atZoomLimit_emitsNothing()
{
    View view;
    // 40 * 1.25 is exactly 50, the upper limit for this file, so the first notch still changes the
    // zoom and the second cannot.
    view.widget.setZoom(40.0);
    QSignalSpy zoomSpy(&view.widget, &WaveformWidget::zoomChanged);
    view.wheel(500, 120, Qt::ControlModifier);
    QCOMPARE(view.widget.zoomLevel(), 50.0);
    QCOMPARE(zoomSpy.count(), 1);
    const double offset = view.widget.scrollOffset();
    view.wheel(500, 120, Qt::ControlModifier);
    QCOMPARE(view.widget.zoomLevel(), 50.0);
    // A notch that cannot zoom must not shift the view either.
    QCOMPARE(view.widget.scrollOffset(), offset);
    QCOMPARE(zoomSpy.count(), 1);

    // The same at the lower limit, where 0.75 is held at 1. The spy is cleared because setting the
    // zoom here may itself have been counted.
    view.widget.setZoom(1.0);
    zoomSpy.clear();
    view.wheel(500, -120, Qt::ControlModifier);
    QCOMPARE(zoomSpy.count(), 0);
}

void WaveformInteractionTest::ctrlWheel_endsPrecisionZoom()
{
    View view;
    view.widget.togglePrecisionZoom();
    QVERIFY(view.widget.precisionZoomActive());
    view.wheel(500, 120, Qt::ControlModifier);
    QVERIFY(!view.widget.precisionZoomActive());
    // Precision zoom had set the zoom to 15. The notch multiplies that value and does not first go
    // back to the zoom from before.
    QCOMPARE(view.widget.zoomLevel(), 15.0 * 1.25);
}

void WaveformInteractionTest::ctrlWheel_withoutFile_keepsOffsetFinite()
{
    WaveformWidget widget;
    widget.resize(kWidth, kHeight);
    QSignalSpy zoomSpy(&widget, &WaveformWidget::zoomChanged);
    const QPointF pos(500, kY);
    // Built by hand because the wheel helper belongs to the view with a loaded duration, and this
    // test needs none.
    QWheelEvent event(pos, widget.mapToGlobal(pos), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
    // An offset worked out as a fraction of a zero duration could become NaN, which would then
    // spread to every later position.
    QVERIFY(std::isfinite(widget.scrollOffset()));
    QCOMPARE(widget.scrollOffset(), 0.0);
    // The zoom itself still changes and is announced without a file.
    QCOMPARE(widget.zoomLevel(), 1.25);
    QCOMPARE(zoomSpy.count(), 1);
}

void WaveformInteractionTest::plainWheel_scrollsFivePercentOfView_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("offset");
    QTest::addColumn<int>("dy");
    QTest::addColumn<double>("expected");
    QTest::newRow("zoom 1 stays at 0") << 1.0 << 0.0 << -120 << 0.0;
    // The view shows 1/zoom of the file and a notch moves 5 % of that: 0.05 / 2 = 0.025, so 0.3
    // becomes 0.275.
    QTest::newRow("a notch away moves toward the start") << 2.0 << 0.3 << 120 << 0.275;
    // At zoom 4 the step is 0.05 / 4 = 0.0125, half as much of the file but the same share of the
    // view.
    QTest::newRow("a notch toward the user moves toward the end") << 4.0 << 0.3 << -120 << 0.3125;
    // The largest offset is 1 - 1/zoom, here 0.5, where the view ends with the file.
    QTest::newRow("clamped at the end") << 2.0 << 0.5 << -120 << 0.5;
}

void WaveformInteractionTest::plainWheel_scrollsFivePercentOfView()
{
    QFETCH(double, zoom);
    QFETCH(double, offset);
    QFETCH(int, dy);
    QFETCH(double, expected);
    View view;
    view.widget.setZoom(zoom);
    view.widget.setScrollOffset(offset);
    QSignalSpy zoomSpy(&view.widget, &WaveformWidget::zoomChanged);
    QSignalSpy scrollSpy(&view.widget, &WaveformWidget::scrollChanged);
    view.wheel(500, dy);
    QCOMPARE(view.widget.scrollOffset(), expected);
    QCOMPARE(view.widget.zoomLevel(), zoom);
    QCOMPARE(zoomSpy.count(), 0);
    // The wheel moves the offset without emitting scrollChanged, so code that listens to that
    // signal does not hear of this scroll.
    QCOMPARE(scrollSpy.count(), 0);
}

void WaveformInteractionTest::scrollbarPress_dragsThumbOrJumps_data()
{
    QTest::addColumn<int>("pressX");
    QTest::addColumn<bool>("thumbDrag");
    QTest::addColumn<double>("offsetAfterPress");
    // Zoom 4 at offset 0: the thumb covers x 0 to 256.
    QTest::newRow("inside the thumb") << 100 << true << 0.0;
    // The right end still belongs to the thumb; treated as outside, it would make the view jump.
    QTest::newRow("on the thumb's right end") << 256 << true << 0.0;
    // 700 / 1024 is the place pressed as a fraction of the file, and 0.125 is half of the quarter
    // in view.
    QTest::newRow("outside the thumb centres the view there")
        << 700 << false << 700.0 / 1024 - 0.125;
}

void WaveformInteractionTest::scrollbarPress_dragsThumbOrJumps()
{
    QFETCH(int, pressX);
    QFETCH(bool, thumbDrag);
    QFETCH(double, offsetAfterPress);
    View view;
    view.widget.setZoom(4.0);
    const int bandY = kHeight - 5;

    QTest::mousePress(&view.widget, Qt::LeftButton, {}, QPoint(pressX, bandY));
    QCOMPARE(view.widget.scrollOffset(), offsetAfterPress);
    // The bar stands for the whole file, so 128 of its 1024 px scroll by 0.125 whatever the zoom.
    QTest::mouseMove(&view.widget, QPoint(pressX + 128, bandY));
    // A press outside the thumb jumps once and starts no drag, so the move changes nothing.
    QCOMPARE(view.widget.scrollOffset(), thumbDrag ? 0.125 : offsetAfterPress);
    if (thumbDrag)
        QCOMPARE(view.widget.cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseRelease(&view.widget, Qt::LeftButton, {}, QPoint(pressX + 128, bandY));
    if (thumbDrag)
        QCOMPARE(view.widget.cursor().shape(), Qt::ArrowCursor);
}

void WaveformInteractionTest::pan_followsPointer_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("middle button") << Qt::MiddleButton << Qt::KeyboardModifiers();
    QTest::newRow("shift and left button")
        << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void WaveformInteractionTest::pan_followsPointer()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    View view;
    const QString id = view.addClip(60000, 70000);
    view.widget.setZoom(4.0);
    // The view now shows 51200 to 76800 ms at 25 ms per pixel. The press at x 500 is therefore at
    // 63700, inside the clip, where a plain left press would grab it.
    view.widget.setScrollOffset(0.5);
    QSignalSpy selectedSpy(&view.widget, &WaveformWidget::regionSelected);

    // Dragging right by a quarter of the width shows audio a quarter of the view earlier.
    QTest::mousePress(&view.widget, button, modifiers, QPoint(500, kY));
    QCOMPARE(view.widget.cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseMove(&view.widget, QPoint(756, kY));
    // 256 px is a quarter of the view and the view a quarter of the file, so the offset falls by
    // 0.0625 to 0.4375.
    QCOMPARE(view.widget.scrollOffset(), 0.5 - 0.25 * 0.25);
    QTest::mouseRelease(&view.widget, button, modifiers, QPoint(756, kY));
    QCOMPARE(view.widget.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(selectedSpy.count(), 0); // the clip under the press was not grabbed
    QCOMPARE(view.clip(id).startMs, 60000);
}

void WaveformInteractionTest::hover_setsCursorShape_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<Qt::CursorShape>("shape");
    // Zoom 2: playhead at x 400, clip at x 600 to 800, scrollbar band from y 288.
    QTest::newRow("scrollbar band, even over a clip")
        << QPoint(700, kHeight - 5) << Qt::OpenHandCursor;
    // 10 px is the last distance that counts, the same reach as for grabbing the playhead.
    QTest::newRow("within 10 px of the playhead") << QPoint(410, kY) << Qt::SizeHorCursor;
    QTest::newRow("near a clip edge") << QPoint(606, kY) << Qt::SizeHorCursor;
    QTest::newRow("clip body") << QPoint(700, kY) << Qt::OpenHandCursor;
    QTest::newRow("free space") << QPoint(100, kY) << Qt::CrossCursor;
}

void WaveformInteractionTest::hover_setsCursorShape()
{
    QFETCH(QPoint, pos);
    QFETCH(Qt::CursorShape, shape);
    View view;
    // Off so that the view stays at the file start when the playhead is set; at 50 ms per pixel,
    // 20000 ms is then x 400.
    view.widget.setFollowPlayhead(false);
    view.widget.setZoom(2.0);
    view.widget.setPlayheadPosition(20000);
    view.addClip(30000, 40000);
    view.hover(pos);
    QCOMPARE(view.widget.cursor().shape(), shape);
}

void WaveformInteractionTest::snap_adjustsCreatedClip_data()
{
    QTest::addColumn<WaveformWidget::SnapMode>("mode");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("pressX");
    QTest::addColumn<int>("releaseX");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    using Mode = WaveformWidget::SnapMode;
    // Clips at 12 340-20 000 and 50 000-60 000 ms; 100 ms per pixel at zoom 1. A press within
    // 8 px of an edge would grab the clip, so the ends that snap to edges are the release ends.
    QTest::newRow("off keeps the dragged span")
        << Mode::Off << 1.0 << 104 << 307 << qint64(10400) << qint64(30700);
    // 10400 goes down to 10000 and 30700 up to 31000: each end takes its nearest second.
    QTest::newRow("grid rounds both ends to whole seconds")
        << Mode::Grid << 1.0 << 104 << 307 << qint64(10000) << qint64(31000);
    // The press at 30500 has no clip edge within reach and stays, so each end is snapped on its
    // own.
    QTest::newRow("regions: 3 px from a clip edge snaps")
        << Mode::Regions << 1.0 << 305 << 497 << qint64(30500) << qint64(50000);
    // 492 is exactly 8 px from the edge at 500, the last distance that snaps.
    QTest::newRow("regions: 8 px from a clip edge snaps")
        << Mode::Regions << 1.0 << 305 << 492 << qint64(30500) << qint64(50000);
    QTest::newRow("regions: 9 px is too far")
        << Mode::Regions << 1.0 << 305 << 491 << qint64(30500) << qint64(49100);
    // Dragged leftwards, so the release is the start. 12400 is 60 ms from the clip edge at 12340
    // and 400 ms from 12000. The press at 30800 has only the grid near it and goes to 31000.
    QTest::newRow("both: the clip edge when it is nearer")
        << Mode::Both << 1.0 << 308 << 124 << qint64(12340) << qint64(31000);
    // 12700 is 300 ms from 13000 and 360 ms from the edge at 12340, so now the grid wins.
    QTest::newRow("both: the grid when it is nearer")
        << Mode::Both << 1.0 << 308 << 127 << qint64(13000) << qint64(31000);
    // At zoom 4, 25 ms per pixel: both ends would land on 10 000.
    QTest::newRow("grid never makes an empty clip")
        << Mode::Grid << 4.0 << 404 << 414 << qint64(10100) << qint64(10350);
}

void WaveformInteractionTest::snap_adjustsCreatedClip()
{
    QFETCH(WaveformWidget::SnapMode, mode);
    QFETCH(double, zoom);
    QFETCH(int, pressX);
    QFETCH(int, releaseX);
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    View view;
    view.addClip(12340, 20000);
    view.addClip(50000, 60000);
    // Zoom 4 serves the last row: x 404 and 414 are 10100 and 10350, which both round to 10000, so
    // the dragged span is kept unsnapped.
    view.widget.setZoom(zoom);
    view.widget.setSnapMode(mode);
    QSignalSpy createdSpy(&view.widget, &WaveformWidget::regionCreated);

    view.drag(pressX, releaseX);
    QCOMPARE(createdSpy.count(), 1);
    QCOMPARE(createdSpy.at(0).at(0).toLongLong(), start);
    QCOMPARE(createdSpy.at(0).at(1).toLongLong(), end);
}

void WaveformInteractionTest::snap_adjustsDraggedClip_data()
{
    QTest::addColumn<WaveformWidget::SnapMode>("mode");
    QTest::addColumn<int>("pressX");
    QTest::addColumn<int>("moveX");
    QTest::addColumn<qint64>("neighbourStart");
    QTest::addColumn<qint64>("neighbourEnd");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    using Mode = WaveformWidget::SnapMode;
    // The neighbour spans x 123 to 200, the dragged clip 40 000-45 250 ms, x 400 to 452.
    QTest::newRow("off moves with the pointer") << Mode::Off << 425 << 228 << qint64(12340)
                                                << qint64(20000) << qint64(20300) << qint64(25550);
    // The pointer moves 197 px left, which puts the start at 20300, 3 px from the neighbour's end.
    // The whole clip shifts by another 300 ms, so its length of 5250 stays.
    QTest::newRow("regions: moved start meets the neighbour's end")
        << Mode::Regions << 425 << 228 << qint64(12340) << qint64(20000) << qint64(20000)
        << qint64(25250);
    // 194 px left gives 20600-25850. The end is 150 ms from 26000 and the start 400 ms from 21000,
    // so the end decides and both move by 150.
    QTest::newRow("grid: the moved edge nearer to a second decides")
        << Mode::Grid << 425 << 231 << qint64(12340) << qint64(20000) << qint64(20750)
        << qint64(26000);
    // The start's old place at 40000 is only 3 px away; if it counted as an edge to snap to, small
    // moves would be impossible.
    QTest::newRow("regions: the clip's own edges do not hold it")
        << Mode::Regions << 425 << 428 << qint64(12340) << qint64(20000) << qint64(40300)
        << qint64(45550);
    // 17 px left makes 38300, which rounds to 38000; the end is not touched by a resize.
    QTest::newRow("grid: resized start lands on a second")
        << Mode::Grid << 400 << 383 << qint64(12340) << qint64(20000) << qint64(38000)
        << qint64(45250);
    // The distance is added to the true end: 45250 + 4500 = 49750, within 8 px of 50000.
    QTest::newRow("regions: resized end meets the neighbour's start")
        << Mode::Regions << 452 << 497 << qint64(50000) << qint64(60000) << qint64(40000)
        << qint64(50000);
    // The end comes to 59350, 70 ms from the neighbour's start and 350 ms from the nearest second.
    QTest::newRow("both: resized end takes the nearer clip edge")
        << Mode::Both << 452 << 593 << qint64(59420) << qint64(70000) << qint64(40000)
        << qint64(59420);
}

void WaveformInteractionTest::snap_adjustsDraggedClip()
{
    QFETCH(WaveformWidget::SnapMode, mode);
    QFETCH(int, pressX);
    QFETCH(int, moveX);
    QFETCH(qint64, neighbourStart);
    QFETCH(qint64, neighbourEnd);
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    View view;
    view.addClip(neighbourStart, neighbourEnd);
    // Added after the neighbour and selected by its own id, so the checks below read the dragged
    // clip.
    const QString id = view.addClip(40000, 45250);
    view.widget.setSnapMode(mode);

    view.drag(pressX, moveX);
    QCOMPARE(view.clip(id).startMs, start);
    QCOMPARE(view.clip(id).endMs, end);
}

void WaveformInteractionTest::snap_leavesClicksAlone()
{
    using Mode = WaveformWidget::SnapMode;
    // Each mode gets its own view, since the click moves the playhead.
    for (const Mode mode : {Mode::Grid, Mode::Regions, Mode::Both}) {
        View view;
        view.addClip(11500, 20000); // 7 px right of the release
        view.widget.setSnapMode(mode);
        QSignalSpy positionSpy(&view.widget, &WaveformWidget::positionClicked);
        // The press is 11 px from the clip's start, too far to grab it, and a 4 px drag is a
        // click. Grid snapping would give 11000 and the clip edge 11500, so 10800 shows that
        // neither was applied.
        view.drag(104, 108);
        QCOMPARE(positionSpy.count(), 1);
        QCOMPARE(positionSpy.at(0).at(0).toLongLong(), 10800);
    }
}

QTEST_MAIN(WaveformInteractionTest)
#include "tst_waveforminteraction.moc"
