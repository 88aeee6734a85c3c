/*
 * Paints waveform widgets into images and compares single pixels with colours derived from theme,
 * clip, mark, playhead, ruler and scrollbar settings. The theme, playhead, clip, mark and
 * scrollbar tests change a View's model or widget, then take an image, so a change must come
 * before the image meant to show it. The empty-state and ruler tests build their own Document and
 * WaveformWidget, and the bar test calls fillWaveBars on a plain QImage. Qt Test pairs a slot with
 * the one of the same name plus _data and runs it once for each row added there.
 */
#include "core/clips/ClipRegionStore.h"
#include "gui/waveform/WaveShape.h"
#include "WaveformFixture.h"
#include "core/project/Document.h"
#include "gui/waveform/WaveformWidget.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QImage>
#include <QPainter>
#include <QTest>

// What the view draws, checked at chosen pixels of grab() images.
class WaveformRenderingTest : public QObject
{
    Q_OBJECT
private slots:
    void theme_colorsBackgroundAndWave_data();
    void theme_colorsBackgroundAndWave();
    void centreLine_showsWhereTheWaveformEnds();
    void playhead_drawsCoreAtItsPosition();
    void clip_fillAlphaAndHandlesFollowSelection_data();
    void clip_fillAlphaAndHandlesFollowSelection();
    void clips_outsideViewAreSkippedAndPartlyVisibleAreClipped();
    void clips_withAbsurdTimes_drawClippedOrNotAtAll();
    void marks_drawInAndOutColorsAndRange();
    void scrollbarBand_onlyWhenZoomedIn();
    void emptyState_showsOnlyTheHint();
    void ruler_ticksAtStepForVisibleSpan_data();
    void ruler_ticksAtStepForVisibleSpan();
    void ruler_labelsOfALongFileKeepApart_data();
    void ruler_labelsOfALongFileKeepApart();
    void waveBars_keepEachColumnsOwnHeight_data();
    void waveBars_keepEachColumnsOwnHeight();
};

using namespace WaveformFixture;

namespace {

// The wave area starts at y 25, below the ruler, so this row is inside it but clear of the bars.
// Fills and backgrounds can be compared here without any wave colour mixed in.
constexpr int kFreeY = 27; // wave area row above the loudest column of 0.5 peaks

// The same in all themes: the theme test expects it next to eight different backgrounds.
const QColor kRulerBackground(40, 40, 40);

// Works out the colour expected where a translucent layer lies on an opaque one, channel by
// channel. Yellow (255, 255, 0) at 40/255 over (30, 30, 30) gives 30 * 215/255 + 40 = 65 for red
// and green and 25 for blue. For stacked layers, nest the calls with the lowest layer innermost.
QColor over(const QColor &below, const QColor &above, double alpha)
{
    const auto mix = [alpha](int b, int a) {
        return static_cast<int>(std::lround(b * (1.0 - alpha) + a * alpha));
    };
    return QColor(mix(below.red(), above.red()), mix(below.green(), above.green()),
                  mix(below.blue(), above.blue()));
}

// Returns an empty string on a match and a readable message otherwise, so the caller can use one
// value both as verdict and as failure text.
QString pixelMismatch(const QImage &image, int x, int y, const QColor &expected, int tolerance)
{
    const QColor actual = image.pixelColor(x, y);
    // The worst channel decides. With a tolerance of 2, (66, 63, 25) still matches (65, 65, 25),
    // which absorbs rounding in the painter's blending; being 3 off in one channel does not.
    const int difference = std::max({std::abs(actual.red() - expected.red()),
                                     std::abs(actual.green() - expected.green()),
                                     std::abs(actual.blue() - expected.blue())});
    if (difference <= tolerance)
        return QString();
    return QStringLiteral("pixel (%1, %2) is %3, expected %4")
        .arg(x)
        .arg(y)
        .arg(actual.name(), expected.name());
}

// A macro rather than a function because QVERIFY2 returns from the function it stands in: this way
// a mismatch ends the test slot itself and is reported at the caller's line. It therefore fits
// only functions returning void. The do-while scope lets it be used repeatedly without the local
// name clashing.
#define COMPARE_PIXEL(image, x, y, expected)                                                       \
    do {                                                                                           \
        const QString mismatch = pixelMismatch(image, x, y, expected, 2);                          \
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));                                        \
    } while (false)

// Mini-map off; the playhead stays parked off the checked pixels.
struct View : LoadedView
{
    View()
    {
        widget.setShowMiniMap(false);
        widget.setFollowPlayhead(false);
    }

    // Hands back the clip so that a test can select it by id or derive the expected fill from its
    // colour.
    ClipRegion addClip(qint64 startMs, qint64 endMs)
    {
        const ClipRegion clip(startMs, endMs);
        model.addClip(clip);
        return clip;
    }

    // Renders anew at each call, without the widget being shown. Pixel positions match widget
    // coordinates only at a device pixel ratio of 1, because grab() sizes its pixmap in device
    // pixels.
    QImage image() { return widget.grab().toImage(); }
    // Middle row of the wave area: below the 25 px ruler and, when zoomed in, above the 12 px
    // scrollbar band. A height of 225 would give 125 at zoom 1 and 25 + 188 / 2 = 119 above it. It
    // reads the current zoom, so call it after setZoom.
    int centre() const { return 25 + (kHeight - 25 - (widget.zoomLevel() > 1 ? 12 : 0)) / 2; }
};

} // namespace

void WaveformRenderingTest::theme_colorsBackgroundAndWave_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("wave");
    QTest::newRow("0 Dark") << 0 << 1.0 << QColor(30, 30, 30) << QColor(42, 130, 218);
    QTest::newRow("1 Classic Blue") << 1 << 1.0 << QColor(20, 20, 30) << QColor(30, 144, 255);
    QTest::newRow("2 Premiere Pro") << 2 << 1.0 << QColor(28, 28, 28) << QColor(34, 178, 167);
    QTest::newRow("3 Logic Pro") << 3 << 1.0 << QColor(40, 40, 40) << QColor(80, 200, 120);
    QTest::newRow("4 Audacity") << 4 << 1.0 << QColor(200, 200, 200) << QColor(50, 100, 200);
    QTest::newRow("5 High Contrast") << 5 << 1.0 << QColor(0, 0, 0) << QColor(255, 255, 0);
    QTest::newRow("6 Sunset") << 6 << 1.0 << QColor(45, 30, 35) << QColor(255, 140, 0);
    QTest::newRow("7 Ocean") << 7 << 1.0 << QColor(25, 35, 50) << QColor(0, 180, 180);
    // Repeats a theme with the scrollbar band present and the view scrolled, where the wave's
    // centre lies higher and zoom and offset must survive the theme change.
    QTest::newRow("4 Audacity while zoomed")
        << 4 << 3.0 << QColor(200, 200, 200) << QColor(50, 100, 200);
}

void WaveformRenderingTest::theme_colorsBackgroundAndWave()
{
    QFETCH(int, theme);
    QFETCH(double, zoom);
    QFETCH(QColor, background);
    QFETCH(QColor, wave);
    View view;
    // Zoom comes before the offset: at zoom 1 the whole file is visible and the offset is expected
    // to end up as 0, so the 0.2 can only hold once the view is zoomed in.
    view.widget.setZoom(zoom);
    view.widget.setScrollOffset(0.2);
    // Picks a theme that differs from the one under test in every row: theme 0 starts from 3, all
    // others start from 0. Starting from the same theme would hide a stale cache.
    view.widget.setColorTheme(theme == 0 ? 3 : 0);
    view.image(); // the cache now holds another theme's colors

    view.widget.setColorTheme(theme);
    const QImage image = view.image();
    COMPARE_PIXEL(image, 300, kFreeY, background);
    COMPARE_PIXEL(image, 300, view.centre(), wave);  // the gradient's middle stop
    COMPARE_PIXEL(image, 350, 10, kRulerBackground); // between two labels
    QCOMPARE(view.widget.zoomLevel(), zoom);
    QCOMPARE(view.widget.scrollOffset(), zoom > 1 ? 0.2 : 0.0);
}

void WaveformRenderingTest::centreLine_showsWhereTheWaveformEnds()
{
    // Every column is a bar across the centre, the last one too, x = W - 1: the wave's own
    // colour there, not the centre line's.
    View view;
    // A theme with a light background, (200, 200, 200), far from its wave colour (50, 100, 200),
    // so a missing last bar could not pass within the tolerance.
    view.widget.setColorTheme(4);
    const QImage image = view.image();
    COMPARE_PIXEL(image, kWidth - 1, view.centre(), view.widget.waveColor());
    COMPARE_PIXEL(image, kWidth - 1, view.centre() - 1, view.widget.waveColor());
}

void WaveformRenderingTest::playhead_drawsCoreAtItsPosition()
{
    View view;
    // At zoom 1 this view has 100 ms per pixel, so 50000 ms falls on x 500. The check below pins
    // that scale, on which the fixed pixel positions in the other View tests rest as well.
    view.widget.setPlayheadPosition(50000);
    QCOMPARE(view.widget.msToPixel(50000), 500);
    const QImage image = view.image();
    // The 1 px highlight lies half over each of the two core pixels at x.
    const QColor coreUnderHighlight = over(QColor(255, 60, 60), QColor(255, 200, 200), 0.5);
    COMPARE_PIXEL(image, 500, 60, coreUnderHighlight);
    COMPARE_PIXEL(image, 499, 60, coreUnderHighlight);
    // The glow is centred on the playhead and so reaches about 3 px to each side; x 504 is the
    // first round step clear of it.
    COMPARE_PIXEL(image, 504, 60, view.widget.backgroundColor()); // past the 6 px glow
    COMPARE_PIXEL(image, 500, 5, QColor(255, 60, 60));            // head over the ruler
}

// Alpha values are on the 0 to 255 scale of QColor, hence the division by 255.0 before they go to
// over(). The unselected row also shows that adding a clip does not select it.
void WaveformRenderingTest::clip_fillAlphaAndHandlesFollowSelection_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("alpha");
    QTest::newRow("selected") << true << 80;
    QTest::newRow("not selected") << false << 50;
}

void WaveformRenderingTest::clip_fillAlphaAndHandlesFollowSelection()
{
    QFETCH(bool, selected);
    QFETCH(int, alpha);
    View view;
    const ClipRegion clip = view.addClip(30000, 60000); // x 300 to 600
    if (selected)
        view.model.setSelectedClip(clip.id);
    const QColor color = clip.color;
    const QImage image = view.image();
    const QColor background = view.widget.backgroundColor();
    COMPARE_PIXEL(image, 450, kFreeY, over(background, color, alpha / 255.0));
    // x 302 is just inside the clip's left edge at 300. Only a selected clip has a handle there,
    // in a lighter, opaque shade; otherwise the plain fill runs right up to the edge.
    COMPARE_PIXEL(image, 302, kFreeY,
                  selected ? color.lighter(130) : over(background, color, alpha / 255.0));
    COMPARE_PIXEL(image, 250, kFreeY, background);
}

void WaveformRenderingTest::clips_outsideViewAreSkippedAndPartlyVisibleAreClipped()
{
    View view;
    view.widget.setZoom(2.0);
    view.widget.setScrollOffset(0.25); // shows 25 600 to 76 800 ms, 50 ms per pixel
    // With 50 ms per pixel from 25600 ms, this clip ends at x (20000 - 25600) / 50 = -112 and the
    // next one starts at x 1088, so both miss the view altogether.
    view.addClip(5000, 20000);         // ends left of the view
    view.addClip(80000, 90000);        // starts right of it
    const QImage before = view.image();
    // Samples every seventh column across the whole width, since a wrongly clamped clip could show
    // up at either edge.
    for (int x = 0; x < kWidth; x += 7)
        COMPARE_PIXEL(before, x, kFreeY, view.widget.backgroundColor());

    // Runs from x -112 to (30000 - 25600) / 50 = 88. Hence the fill is expected at 2 and 80, and
    // bare background at 95.
    const QColor color = view.addClip(20000, 30000).color; // starts before the view
    const QImage image = view.image();
    const QColor fill = over(view.widget.backgroundColor(), color, 50 / 255.0);
    COMPARE_PIXEL(image, 2, kFreeY, fill);
    COMPARE_PIXEL(image, 80, kFreeY, fill);
    COMPARE_PIXEL(image, 95, kFreeY, view.widget.backgroundColor());
}

void WaveformRenderingTest::clips_withAbsurdTimes_drawClippedOrNotAtAll()
{
    View view;
    // Drawn the right way round it would cover x 300 to 600, which is why 300, 450 and 599 are
    // among the columns checked below.
    view.addClip(60000, 30000);     // reversed
    view.addClip(kMax - 10, kMax);  // far past the end
    view.addClip(-5000, -1000);     // before the start
    view.addClip(kMin, kMin + 100); // at the 64-bit minimum
    // View switches the mini-map off; it is turned on here so that painting it has to cope with
    // these times too.
    view.widget.setShowMiniMap(true);
    const QImage none = view.image();
    for (const int x : {5, 300, 450, 599, 1000})
        COMPARE_PIXEL(none, x, kFreeY, view.widget.backgroundColor());

    // The length of this clip, kMax - kMin, does not fit in 64 bits, so code that subtracts the
    // two ends before clamping them would overflow. The marks and the playhead below go to the
    // same extremes.
    const QColor color = view.addClip(kMin, kMax).color; // covers everything
    view.model.setMarkIn(kMin);
    view.model.setMarkOut(kMax);
    view.widget.setPlayheadPosition(kMax);
    const QImage all = view.image();
    const QColor fill = over(view.widget.backgroundColor(), color, 50 / 255.0);
    // Painting order matters: the yellow mark range lies over the clip fill, so the fill is the
    // lower layer here.
    COMPARE_PIXEL(all, 450, kFreeY, over(fill, QColor(255, 255, 0), 40 / 255.0));
    COMPARE_PIXEL(all, 5, kFreeY, over(fill, QColor(255, 255, 0), 40 / 255.0));
}

// The marks are changed three times on one view, with a new image after each change, so the test
// also shows that earlier boxes and shading disappear.
void WaveformRenderingTest::marks_drawInAndOutColorsAndRange()
{
    View view;
    view.model.setMarkIn(30000);  // x 300
    view.model.setMarkOut(60000); // x 600
    const QColor green(0, 255, 0);
    const QColor orange(255, 100, 0);
    const QColor background = view.widget.backgroundColor();
    QImage image = view.image();
    COMPARE_PIXEL(image, 294, kFreeY, green);  // box, left of the range
    COMPARE_PIXEL(image, 299, 60, green);      // 2 px line
    COMPARE_PIXEL(image, 606, kFreeY, orange); // box, right of the range
    COMPARE_PIXEL(image, 600, 60, orange);     // 2 px line
    COMPARE_PIXEL(image, 450, 60, over(background, QColor(255, 255, 0), 40 / 255.0));
    COMPARE_PIXEL(image, 650, 60, background);

    // Out is now at x 100 and In still at x 300: x 200 gains the shading and x 450, inside the
    // former range, loses it.
    view.model.setMarkOut(10000); // Out before In still shades between them
    image = view.image();
    COMPARE_PIXEL(image, 200, 60, over(background, QColor(255, 255, 0), 40 / 255.0));
    COMPARE_PIXEL(image, 450, 60, background);

    view.model.clearMarks();
    image = view.image();
    COMPARE_PIXEL(image, 294, kFreeY, background);
    COMPARE_PIXEL(image, 200, 60, background);
}

void WaveformRenderingTest::scrollbarBand_onlyWhenZoomedIn()
{
    View view;
    QImage image = view.image();
    // At zoom 1 with the mini-map off, nothing is reserved at the bottom, so the wave area's
    // background reaches the last row.
    COMPARE_PIXEL(image, 900, kHeight - 1, view.widget.backgroundColor());
    COMPARE_PIXEL(image, 900, kHeight - 6, view.widget.backgroundColor());

    view.widget.setZoom(2.0);
    // At zoom 2 the thumb is half the width, from x 512 to the right edge. x 5 therefore shows the
    // bare track and x 900 the thumb.
    view.widget.setScrollOffset(0.5); // thumb from x 512
    image = view.image();
    COMPARE_PIXEL(image, 5, kHeight - 11, QColor(35, 35, 35));
    COMPARE_PIXEL(image, 5, kHeight - 1, QColor(35, 35, 35));
    COMPARE_PIXEL(image, 900, kHeight - 6, QColor(80, 100, 130));

    view.widget.setShowMiniMap(true);
    view.widget.setZoom(1.0);
    image = view.image();
    COMPARE_PIXEL(image, 900, kHeight - 1, QColor(20, 20, 20)); // mini-map moved down
}

// Goes through the states in order on one widget: no document, peaks without a duration, both,
// then cleared. Only the third may draw anything besides the hint.
void WaveformRenderingTest::emptyState_showsOnlyTheHint()
{
    // Returns a bool instead of using the QVERIFY macros, because the third state expects it to be
    // false. That negative case also proves that the check can tell a drawn waveform from the
    // hint.
    const auto checkEmptyState = [](WaveformWidget &widget) {
        const QImage image = widget.grab().toImage();
        int textPixels = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor color = image.pixelColor(x, y);
                if (color == widget.backgroundColor())
                    continue;
                ++textPixels;
                // Antialiased grey text, and only around the middle.
                if (color.red() > 100 || std::abs(y - image.height() / 2) > 20)
                    return false;
            }
        }
        // A blank image has no wrong pixels either, so a minimum number of text pixels is needed
        // to show that the hint was really painted.
        return textPixels > 100;
    };

    // Declared before the widget, so it is destroyed after it and the pointer passed to
    // setDocument stays valid for the widget's whole life.
    Document document;
    WaveformWidget widget;
    widget.resize(kWidth, kHeight);
    QVERIFY(checkEmptyState(widget));

    document.setLevels(QList<float>(4000, 0.5f), PeakPyramid());
    widget.setDocument(&document); // peaks without a duration
    QVERIFY(checkEmptyState(widget));

    widget.setDuration(kDuration);
    QVERIFY(!checkEmptyState(widget));
    widget.clearWaveform();
    QVERIFY(checkEmptyState(widget));
}

// The expected spacing is the tick step divided by the milliseconds per pixel. For 40000 ms at
// zoom 10, 4000 ms span 1200 px, and a 500 ms step comes to 500 * 1200 / 4000 = 150 px.
void WaveformRenderingTest::ruler_ticksAtStepForVisibleSpan_data()
{
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("stepPixels");
    // 1200 px wide.
    QTest::newRow("20 min file: one minute") << qint64(1200000) << 1.0 << 60;
    QTest::newRow("6 s visible: one second") << qint64(60000) << 10.0 << 200;
    QTest::newRow("4 s visible: half a second") << qint64(40000) << 10.0 << 150;
    QTest::newRow("24 s visible: two seconds") << qint64(24000) << 1.0 << 100;
}

void WaveformRenderingTest::ruler_ticksAtStepForVisibleSpan()
{
    QFETCH(qint64, duration);
    QFETCH(double, zoom);
    QFETCH(int, stepPixels);
    Document document;
    document.setLevels(QList<float>(4000, 0.5f), PeakPyramid());
    WaveformWidget widget;
    widget.resize(1200, kHeight);
    widget.setDocument(&document);
    widget.setDuration(duration);
    widget.setZoom(zoom);
    widget.setPlayheadPosition(duration); // out of the way
    const QImage image = widget.grab().toImage();
    // Row 22 lies in the ruler but below the rows that hold label text, so only ticks can differ
    // from the background there. The first and last step are left out, which keeps the edges out
    // of the comparison.
    for (int x = stepPixels; x < 1200 - stepPixels; x += stepPixels) {
        // Truncation may put the tick one pixel left of the exact position.
        QVERIFY2(image.pixelColor(x, 22) != kRulerBackground ||
                     image.pixelColor(x - 2, 22) != kRulerBackground,
                 qPrintable(QString::number(x)));
        // Midway between two ticks must be bare, otherwise a step half as long would pass too:
        // with 60 px expected, ticks every 30 px would also hit every x tested above.
        COMPARE_PIXEL(image, x + stepPixels / 2, 22, kRulerBackground);
    }
}

// Long files in narrow widgets, where a short step would crowd the labels. For 38 minutes in 740
// px a pixel is about 3081 ms, so labels one minute apart would start only some 19 px from each
// other.
void WaveformRenderingTest::ruler_labelsOfALongFileKeepApart_data()
{
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<int>("width");
    QTest::newRow("two hours in 740 px") << qint64(7200000) << 740;
    QTest::newRow("38 minutes in 740 px") << qint64(2280000) << 740;
    QTest::newRow("five hours in 400 px") << qint64(18000000) << 400;
}

// Columns that carry label text form one run per label; labels running into each other would
// merge into runs wider than any single label.
void WaveformRenderingTest::ruler_labelsOfALongFileKeepApart()
{
    QFETCH(qint64, duration);
    QFETCH(int, width);
    Document document;
    document.setLevels(QList<float>(4000, 0.5f), PeakPyramid());
    WaveformWidget widget;
    widget.resize(width, kHeight);
    widget.setDocument(&document);
    widget.setDuration(duration);
    widget.setPlayheadPosition(duration); // out of the way
    const QImage image = widget.grab().toImage();
    QList<int> runs;
    int run = 0;
    for (int x = 0; x < width; ++x) {
        // A column counts as text as soon as one pixel in rows 2 to 18 differs from the ruler
        // background; the ticks' row 22 stays out of it.
        bool text = false;
        for (int y = 2; y < 19 && !text; ++y)
            text = image.pixelColor(x, y) != kRulerBackground;
        if (text) {
            ++run;
        } else if (run > 0) {
            // A run is stored when a blank column follows it, so one that touches the right edge
            // of the image is not judged.
            runs << run;
            run = 0;
        }
    }
    QFont rulerFont = widget.font();
    rulerFont.setPointSize(8);
    // The limit is measured in the 8 point ruler font rather than fixed in pixels, so it follows
    // the fonts of the machine. Three digits before the colon are enough for five hours, which are
    // 300 minutes.
    const int labelWidth = QFontMetrics(rulerFont).horizontalAdvance(QStringLiteral("000:00"));
    // Without a minimum, a ruler with no labels at all would pass the width check below.
    QVERIFY2(runs.size() >= 3, qPrintable(QString::number(runs.size())));
    for (const int width : std::as_const(runs))
        QVERIFY2(width <= labelWidth,
                 qPrintable(QStringLiteral("%1 > %2").arg(width).arg(labelWidth)));
}

void WaveformRenderingTest::waveBars_keepEachColumnsOwnHeight_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("device pixel ratio 1") << qreal(1.0);
    QTest::newRow("device pixel ratio 2") << qreal(2.0);
}

// Each column its own bar, at every scale: a flat column beside loud ones stays flat, and the
// edge between a tall and a low column lies in the tall one.
void WaveformRenderingTest::waveBars_keepEachColumnsOwnHeight()
{
    QFETCH(qreal, ratio);
    const int width = 400;
    const int centre = 100;
    const QRgb background = qRgb(30, 30, 30);
    const QRgb fill = qRgb(42, 130, 218);
    const QRgb edge = qRgb(20, 60, 100);
    QList<int> heights(width);
    // A fixed seed and unsigned arithmetic, which wraps at 32 bits, give the same heights on every
    // run, so a failure can be repeated.
    quint32 seed = 7;
    for (int x = 0; x < width; ++x) {
        seed = seed * 1664525u + 1013904223u;
        // Every seventh column is nearly flat and the others are 3 to 89 high. The first step
        // gives seed 1025555898, and (seed >> 8) % 90 = 87 for column 0. With the centre at 100 in
        // a 200 px image, no bar reaches the border.
        heights[x] = x % 7 == 3 ? 1 : std::max(3, static_cast<int>((seed >> 8) % 90));
    }
    QImage image(QSize(width, 200) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    // The colour list has one entry per device row, 400 at ratio 2, because image.height() counts
    // device pixels while heights and centre are in logical ones.
    fillWaveBars(image, heights, 0, centre, QList<QRgb>(image.height(), fill), edge);

    for (int x = 0; x < width; ++x) {
        // Only the first device column of each bar is read; at ratio 2 those are the even columns.
        const int column = int(x * ratio);
        // The top row belongs to the bar and the bottom row does not. Height 87 covers rows 13 to
        // 186 at ratio 1 and 26 to 373 at ratio 2.
        const int top = int((centre - heights.at(x)) * ratio);
        const int bottom = int((centre + heights.at(x)) * ratio);
        for (int row = 0; row < image.height(); ++row) {
            const QRgb pixel = image.pixel(column, row) | 0xff000000;
            const bool inside = row >= top && row < bottom;
            // Fails both ways: for a gap inside the bar and for paint outside it, such as a
            // neighbour's height spilling over.
            if (inside != (pixel != background))
                QFAIL(qPrintable(QStringLiteral("column %1 (height %2), row %3")
                                     .arg(x)
                                     .arg(heights.at(x))
                                     .arg(row)));
        }
        QCOMPARE(image.pixel(column, top) | 0xff000000, edge);
        // The body colour is expected two logical pixels below the top only if neither neighbour
        // is lower, since beside a lower one the edge colour runs down the taller bar. Nearly flat
        // bars are left out because a height of 1 already ends at that row. At both ends the
        // column stands in for its missing neighbour.
        if (heights.at(x) > 3 && heights.at(x - 1 < 0 ? 0 : x - 1) >= heights.at(x) &&
            heights.at(std::min(x + 1, width - 1)) >= heights.at(x))
            QCOMPARE(image.pixel(column, top + int(2 * ratio)) | 0xff000000, fill);
    }
}

// Supplies main() and the application object, which must exist before any widget or font metrics
// are used. The moc output is included after it because the Q_OBJECT class is defined in this
// source file rather than in a header.
QTEST_MAIN(WaveformRenderingTest)
#include "tst_waveformrendering.moc"
