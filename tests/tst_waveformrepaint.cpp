#include "core/clips/ClipModel.h"
#include "core/audio/PeakAccumulator.h"
#include "WaveformFixture.h"
#include "gui/waveform/WaveformWidget.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include <QImage>
#include <QTest>

// What the view draws where repaints take short cuts: many clips in few pixels, and the wave
// cache scrolled while the playhead is followed. Checked against grab() images.
class WaveformRepaintTest : public QObject
{
    Q_OBJECT
private slots:
    void crowdedClips_drawAsOneBand_upToTheFarRight();
    void crowdedClips_keepTheSelectionHighlighted();
    void clipAtNormalDensity_looksTheSame_withACrowdElsewhere();
    void miniMap_redrawsForNewPeaksThemeAndWidth();
    void followedScroll_drawsAsAFullRepaint_data();
    void followedScroll_drawsAsAFullRepaint();
};

using namespace WaveformFixture;

namespace {

constexpr int kFreeY = 27; // wave area row above the loudest column of 0.5 peaks
const QColor kCrowdColor(38, 198, 218);

struct View : LoadedView
{
    View()
    {
        widget.setShowMiniMap(false);
        widget.setFollowPlayhead(false);
    }

    ClipRegion addClip(qint64 startMs, qint64 endMs, const QString &name = QString())
    {
        ClipRegion clip(startMs, endMs, name);
        clip.color = kCrowdColor;
        model.addClip(clip);
        return clip;
    }

    // Clips of 4 ms every 10 ms: ten to a pixel at zoom 1.
    void addCrowd(qint64 fromMs, qint64 toMs)
    {
        for (qint64 start = fromMs; start < toMs; start += 10)
            addClip(start, start + 4);
    }

    QImage image() { return widget.grab().toImage(); }
};

bool sameColor(const QColor &a, const QColor &b, int tolerance = 2)
{
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The first row in which the two images differ within the columns, or -1.
int firstDifferingRow(const QImage &a, const QImage &b, int fromX, int toX)
{
    for (int y = 0; y < a.height(); ++y) {
        for (int x = fromX; x < toX; ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return y;
        }
    }
    return -1;
}

// Thirty seconds of noise under a swell, with the 1 ms detail levels the deep zoom draws.
struct DetailedView
{
    DetailedView(const PeakPyramid &levels, bool follow)
    {
        widget.resize(kWidth, kHeight);
        widget.setClipModel(&model);
        document.setLevels(QList<float>(4000, 0.5f), levels);
        widget.setDocument(&document);
        widget.setDuration(kDurationMs);
        widget.setFollowPlayhead(follow);
        // Both scroll in from the right while the playhead is followed.
        addClip(11760, 11790);
        addClip(11850, 12150, QStringLiteral("Entering"));
        addClip(11000, 11400);
    }

    void addClip(qint64 startMs, qint64 endMs, const QString &name = QString())
    {
        ClipRegion clip(startMs, endMs, name);
        clip.color = kCrowdColor; // the palette moves on with every new clip
        model.addClip(clip);
    }

    static constexpr qint64 kDurationMs = 30000;
    Document document;
    ClipModel &model = *document.clips();
    WaveformWidget widget;
};

PeakPyramid noiseLevels()
{
    PeakAccumulator accumulator(8000, 1);
    QList<float> samples(8000);
    quint32 seed = 777;
    for (int second = 0; second < 30; ++second) {
        for (qsizetype i = 0; i < samples.size(); ++i) {
            seed = seed * 1664525u + 1013904223u;
            const float envelope = 0.5f + 0.5f * std::sin(float(second * 8000 + i) * 0.0007f);
            samples[i] = envelope * (float(seed >> 8) / float(1u << 23) - 1.0f);
        }
        accumulator.addFrames(samples.constData(), samples.size());
    }
    return accumulator.takePeaks().levels;
}

} // namespace

void WaveformRepaintTest::crowdedClips_drawAsOneBand_upToTheFarRight()
{
    View view;
    view.addCrowd(0, 50000);     // 5000 clips over x 0 to 500
    view.addCrowd(60000, 80000); // 2000 over x 600 to 800
    view.addCrowd(101000, 102390);
    QCOMPARE(view.model.size(), 7139);
    const QImage image = view.image();
    const QColor background = view.widget.backgroundColor();
    // Every column holds clip edges, so the band is the clips' colour.
    for (const int x : {0, 1, 250, 499, 600, 700, 799, 1010, 1023})
        QVERIFY2(sameColor(image.pixelColor(x, kFreeY), kCrowdColor),
                 qPrintable(QString::number(x)));
    for (const int x : {520, 580, 850, 1000})
        QVERIFY2(sameColor(image.pixelColor(x, kFreeY), background),
                 qPrintable(QString::number(x)));
}

void WaveformRepaintTest::crowdedClips_keepTheSelectionHighlighted()
{
    View view;
    view.addCrowd(20000, 40000);
    const QString selected = view.model.at(view.model.size() / 2).id; // at x 300
    view.model.setSelectedClip(selected);
    const QImage image = view.image();
    const QColor handle = kCrowdColor.lighter(130);
    for (const int x : {297, 300, 303})
        QVERIFY2(sameColor(image.pixelColor(x, kFreeY), handle), qPrintable(QString::number(x)));
    QVERIFY(sameColor(image.pixelColor(250, kFreeY), kCrowdColor));
}

void WaveformRepaintTest::clipAtNormalDensity_looksTheSame_withACrowdElsewhere()
{
    View alone;
    alone.addClip(30000, 45000, QStringLiteral("Verse")); // x 300 to 450, labelled
    alone.addClip(47000, 47200);                          // two narrow ones, apart
    alone.addClip(48000, 48200);
    View crowded;
    crowded.addClip(30000, 45000, QStringLiteral("Verse"));
    crowded.addClip(47000, 47200);
    crowded.addClip(48000, 48200);
    crowded.addCrowd(60000, 100000);
    QCOMPARE(firstDifferingRow(alone.image(), crowded.image(), 280, 560), -1);
}

// The mini-map's peaks are kept between paints: each change that alters them must show.
void WaveformRepaintTest::miniMap_redrawsForNewPeaksThemeAndWidth()
{
    LoadedView view;
    const int middle = kHeight - 15;
    const auto lineAt = [&](int x, int dy) {
        return view.widget.grab().toImage().pixelColor(x, middle - dy);
    };
    const QColor quiet(20, 20, 20);
    QVERIFY(!sameColor(lineAt(100, 5), quiet)); // 0.5 peaks reach 6 rows up

    QList<float> peaks(4000, 0.5f);
    std::fill(peaks.begin(), peaks.begin() + 2000, 0.0f);
    view.document.setLevels(peaks, PeakPyramid());
    QVERIFY(sameColor(lineAt(100, 5), quiet));
    QVERIFY(!sameColor(lineAt(900, 5), quiet));

    const QColor before = lineAt(900, 0);
    view.widget.setColorTheme(2);
    QVERIFY(!sameColor(lineAt(900, 0), before, 0));

    QVERIFY(sameColor(lineAt(300, 5), quiet));
    view.widget.resize(kWidth / 2, kHeight); // the loud half now starts at x 256
    QVERIFY(sameColor(lineAt(200, 5), quiet));
    QVERIFY(!sameColor(lineAt(300, 5), quiet));
}

void WaveformRepaintTest::followedScroll_drawsAsAFullRepaint_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("backColumns");
    QTest::newRow("playback, 40 frames") << 40 << 0;
    QTest::newRow("playback, then 7 columns back") << 25 << 7;
    QTest::newRow("playback, then most of a view back") << 25 << 500;
}

// Playback at the deepest zoom follows the playhead one 16 ms step a frame, each a scroll of
// whole columns that moves the cached wave; the picture must be the one a full repaint draws.
void WaveformRepaintTest::followedScroll_drawsAsAFullRepaint()
{
    QFETCH(int, frames);
    QFETCH(int, backColumns);
    const PeakPyramid levels = noiseLevels();
    DetailedView played(levels, true);
    WaveformWidget &view = played.widget;
    view.setZoom(1e9);
    QCOMPARE(view.zoomLevel(), view.maxZoom());
    const double columnsPerOffset = view.zoomLevel() * kWidth;
    view.setScrollOffset(0.3712);
    const double startOffset = view.scrollOffset();
    view.grab();
    qint64 playhead = 11600; // in view, just before the right margin
    view.setPlayheadPosition(playhead);
    view.setPlaybackActive(true);
    for (int frame = 0; frame < frames; ++frame) {
        view.setPlayheadPosition(playhead += 16);
        view.grab();
    }
    const double columns = (view.scrollOffset() - startOffset) * columnsPerOffset;
    QVERIFY2(columns > 100, qPrintable(QString::number(columns)));
    QVERIFY(std::abs(columns - std::round(columns)) < 1e-6);
    if (backColumns > 0) {
        view.setScrollOffset(view.scrollOffset() - backColumns / columnsPerOffset);
        view.grab();
    }

    DetailedView fresh(levels, false);
    fresh.widget.setZoom(1e9);
    fresh.widget.setScrollOffset(view.scrollOffset());
    fresh.widget.setPlayheadPosition(playhead);
    QCOMPARE(fresh.widget.scrollOffset(), view.scrollOffset());
    const QImage scrolled = view.grab().toImage();
    const QImage full = fresh.widget.grab().toImage();
    QCOMPARE(firstDifferingRow(scrolled, full, 0, kWidth), -1);
}

QTEST_MAIN(WaveformRepaintTest)
#include "tst_waveformrepaint.moc"
