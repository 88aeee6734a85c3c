/*
 * Builds audio files from ffmpeg filter expressions, loads them through the audio engine into a
 * waveform view, grabs the view as an image and measures how tall the wave stands in each pixel
 * column. The first test also runs silence detection on the view's finest level and compares the
 * spans, as text, with the table printed by the command-line program. The lane test drives the
 * View menu instead, and builds a second window and menu to see whether the choice was stored.
 * Generated files go to one temporary directory shared by the whole run.
 */
#include "CliRun.h"
#include "TestSupport.h"
#include "WaveformFixture.h"
#include "WindowTestSupport.h"
#include "core/analysis/LoudnessLevel.h"
#include "core/analysis/SilenceDetector.h"
#include "core/clips/TimeFormat.h"
#include "gui/app/Keymap.h"
#include "gui/app/ViewMenu.h"
#include "gui/playback/AudioEngine.h"
#include "gui/waveform/WaveformWidget.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

// Every channel and the whole band in what the window draws and both programs cut: a sound on
// one channel, an inverted channel or a high tone is sound; a pause is flat columns at every
// zoom; a stereo file can be shown a lane per channel.
class WaveformChannelsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the first test and skips the rest if it fails, so no later test has
    // to check the directory.
    void initTestCase() { QVERIFY(dir.isValid()); }
    void fullBand_drawnTallAndCutAlikeByWindowAndCli_data();
    void fullBand_drawnTallAndCutAlikeByWindowAndCli();
    void view_pauseIsFlatColumns_atEveryZoom_data();
    void view_pauseIsFlatColumns_atEveryZoom();
    void view_showChannels_drawsALanePerChannel_andIsRemembered();

private:
    // Returns the path of a generated file, or an empty string when it could not be made; callers
    // check for that before loading. An existing name is reused without looking at the other
    // arguments, so each name must stand for one source.
    QString fixture(const QString &name, const QString &source, double seconds,
                    const QStringList &arguments = {});

    QTemporaryDir dir;
};

namespace {

using WaveformFixture::columnHeights;
using WaveformFixture::kViewHeight;
using WaveformFixture::kViewWidth;
using WaveformFixture::LoadedPeaks;
using WaveformFixture::loadThroughEngine;
using WaveformFixture::showInView;

// Column heights of one lane: lane k of `count` in the wave area.
QList<int> laneHeights(WaveformWidget &view, int lane, int count)
{
    // Works on what is really painted: the widget is rendered to an image and any pixel whose red,
    // green and blue differ from the background by more than 60 in sum counts as wave.
    const QImage image = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor background = view.backgroundColor();
    // The 25 px above and 30 px below the wave are left out. With an area of 300 px and two lanes,
    // lane 1 has its top at 25 + 150 + 1 = 176 and its centre at 25 + 150 + 75 = 250.
    const int area = view.height() - 25 - 30;
    const int top = 25 + lane * area / count + 1;
    const int centre = 25 + lane * area / count + (area / count) / 2;
    // Starts at zero for every column. The scan goes upwards from 2 px above the centre and
    // overwrites as it goes, so the topmost differing pixel wins, and a centre line alone leaves a
    // height of at most 2.
    QList<int> heights(image.width());
    for (int x = 0; x < image.width(); ++x) {
        for (int y = centre - 2; y >= top; --y) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - background.red()) +
                    std::abs(pixel.green() - background.green()) +
                    std::abs(pixel.blue() - background.blue()) >
                60)
                heights[x] = centre - y;
        }
    }
    return heights;
}

} // namespace

QString WaveformChannelsTest::fixture(const QString &name, const QString &source, double seconds,
                                      const QStringList &arguments)
{
    const QString path = dir.filePath(name);
    if (QFile::exists(path))
        return path;
    return TestSupport::makeAudio(path, source, seconds, arguments) ? path : QString();
}

void WaveformChannelsTest::fullBand_drawnTallAndCutAlikeByWindowAndCli_data()
{
    // ffmpeg's name for the channel layout; the list of expressions has to match its channel
    // count.
    QTest::addColumn<QString>("layout");
    // One expression per channel; T is a 440 Hz tone at -12 dBFS, S the row's sound.
    QTest::addColumn<QStringList>("channels");
    QTest::addColumn<QString>("sound");
    // The sound between 5 and 15 s must be drawn about as tall as the tone before it.
    QTest::addColumn<bool>("drawnTall");
    // The "pauses" row expects four: 0-7, 7.8-9, 9.6-12 and 13.3-15 s. Its lowest column falls
    // inside a pause, which is why that row does not ask for a tall drawing.
    QTest::addColumn<int>("clips");

    const QString tone440 = "0.25*sin(2*PI*440*t)";
    QTest::newRow("high tone") << "stereo" << QStringList{"T+S", "T+S"} << "0.25*sin(2*PI*6000*t)"
                               << true << 1;
    // Averaging the channels would cancel S completely and leave 5-15 s flat, although both
    // channels are loud.
    QTest::newRow("inverted channel")
        << "stereo" << QStringList{"T+S", "T-S"} << tone440 << true << 1;
    // Here an average would halve S to 0.125, so the three-quarters height check catches it.
    QTest::newRow("left channel only")
        << "stereo" << QStringList{"T+S", "T"} << tone440 << true << 1;
    QTest::newRow("right channel only")
        << "stereo" << QStringList{"T", "T+S"} << tone440 << true << 1;
    QTest::newRow("mono, high tone")
        << "mono" << QStringList{"T+S"} << "0.25*sin(2*PI*6000*t)" << true << 1;
    // ffmpeg orders 5.1 as front left, front right, centre, LFE, back left, back right, so the
    // fifth expression is the back left channel.
    QTest::newRow("5.1, back left only")
        << "5.1" << QStringList{"T", "T", "T", "0", "T+S", "T"} << tone440 << true << 1;
    // Three pauses under the -40 dB threshold inside the sound: four clips.
    QTest::newRow("pauses") << "stereo" << QStringList{"T+S", "T-S"}
                            << "0.25*sin(2*PI*3000*t)*(1-between(t,7,7.8))*(1-between(t,9,9.6)"
                               ")*(1-between(t,12,13.3))"
                            << false << 4;
}

// 0-5 s the tone on every channel, 5-15 s the row's sound, 15-20 s digital silence. The window
// draws the sound and cuts at the pauses exactly as the command line does.
void WaveformChannelsTest::fullBand_drawnTallAndCutAlikeByWindowAndCli()
{
    QFETCH(QString, layout);
    QFETCH(QStringList, channels);
    QFETCH(QString, sound);
    QFETCH(bool, drawnTall);
    QFETCH(int, clips);

    QStringList expressions;
    for (QString channel : channels) {
        // The match is case-sensitive, so only the placeholders T and S are replaced and the time
        // variable t stays. The brackets round the sound make the 5-15 s gate, and the minus in
        // T-S, apply to the whole expression.
        channel.replace("T", "0.25*sin(2*PI*440*t)*lt(t,5)")
            .replace("S", QStringLiteral("(%1)*gte(t,5)*lt(t,15)").arg(sound));
        // A bare comma ends a filter in an ffmpeg filter graph, so those inside lt() and gte()
        // need a backslash.
        expressions << channel.replace(",", "\\,");
    }
    const QString path = dir.filePath(QString(QTest::currentDataTag()).replace(' ', '_') + ".wav");
    QVERIFY(TestSupport::makeAudio(
        path, QStringLiteral("aevalsrc=exprs=%1:s=44100:c=%2").arg(expressions.join('|'), layout),
        20.0));
    // Makes sure the file really has the row's channels before anything is concluded from the
    // drawing.
    QCOMPARE(TestSupport::probeStreamField(path, "channels").toInt(), int(channels.size()));

    const LoadedPeaks loaded = loadThroughEngine(path);
    QVERIFY(!loaded.levels.isEmpty());
    Document document;
    WaveformWidget view;
    showInView(view, document, loaded);
    const QList<int> heights = columnHeights(view);
    // Twenty seconds over 1000 columns is 20 ms a column, so 5 s falls at column 250 and 15 s at
    // 750. Ten columns are left out on each side of a boundary. Taking the minimum of loud parts
    // and the maximum of silence lets a single wrong column fail the test.
    const int tone = *std::min_element(heights.cbegin() + 10, heights.cbegin() + 240);
    const int part = *std::min_element(heights.cbegin() + 260, heights.cbegin() + 740);
    const int silence = *std::max_element(heights.cbegin() + 760, heights.cend() - 10);
    qInfo() << "drawn heights: tone" << tone << "5-15 s" << part << "silence" << silence;
    QVERIFY(tone > 60);
    if (drawnTall)
        QVERIFY(part > tone * 3 / 4);
    QVERIFY(silence <= 2);

    // The window's Auto-Detect level against the command line's table, edge for edge.
    SilenceSettings settings;
    // These three settings have to match the --threshold and --pad arguments given to the program
    // below.
    settings.thresholdMode = SilenceSettings::ThresholdMode::FullScale;
    settings.setThresholdDb(-40.0);
    settings.paddingMs = 0;
    const SilenceDetector::Detection window = SilenceDetector::detect(view.finestLevel(), settings);
    QString windowTable;
    for (const SilenceDetector::Span &span : window.clips)
        windowTable += formatTime(span.startMs) + "  " + formatTime(span.endMs) + "\n";
    const CliRun cli =
        CliRun::run(TARNWICK_CLI_PROGRAM, {"detect", path, "--threshold", "-40dB", "--pad", "0"});
    QCOMPARE(cli.exitCode, 0);
    QString cliTable;
    // Skips the heading line, then takes the second and third cells of each four-cell row as start
    // and end. Other lines are ignored.
    for (const QString &line : cli.out.split('\n').mid(1)) {
        const QStringList cells = line.simplified().split(' ');
        if (cells.size() == 4)
            cliTable += cells.at(1) + "  " + cells.at(2) + "\n";
    }
    QCOMPARE(cliTable, windowTable);
    QCOMPARE(int(window.clips.size()), clips);
    // Reading the first and last clip needs a list that is not empty, which the count check above
    // ensures, since every row expects at least one.
    QVERIFY(std::abs(window.clips.constFirst().startMs) <= 2);
    QVERIFY2(std::abs(window.clips.constLast().endMs - 15000) <= 5, qPrintable(windowTable));
}

void WaveformChannelsTest::view_pauseIsFlatColumns_atEveryZoom_data()
{
    QTest::addColumn<double>("zoom"); // 0: the deepest
    QTest::addColumn<qint64>("pauseMs");
    QTest::addColumn<qint64>("lengthMs");
    // Ten minutes: 600 ms a column at zoom 1, 12 ms at 50, 2 ms at the deepest.
    QTest::newRow("zoom 1, 3 s pause") << 1.0 << qint64(300000) << qint64(3000);
    // 300 ms at 12 ms a column covers 25 columns, so at least 24 must be flat; the 50 ms row
    // covers 4 and needs 3.
    QTest::newRow("zoom 50, 300 ms pause") << 50.0 << qint64(450000) << qint64(300);
    QTest::newRow("zoom 50, 50 ms pause") << 50.0 << qint64(540000) << qint64(50);
    QTest::newRow("deepest zoom, 300 ms pause") << 0.0 << qint64(450000) << qint64(300);
}

// A pause that covers k columns shows at least k - 1 flat columns, loud columns either side.
void WaveformChannelsTest::view_pauseIsFlatColumns_atEveryZoom()
{
    QFETCH(double, zoom);
    QFETCH(qint64, pauseMs);
    QFETCH(qint64, lengthMs);

    // between() includes both ends, so the upper limits stop one frame early: frames starting at
    // 540.00 to 540.04 are five, which makes 50 ms. Without eval=frame the volume would be worked
    // out only once.
    const QString path =
        fixture("Pauses.flac",
                "anoisesrc=color=white:sample_rate=8000:amplitude=0.6:nb_samples="
                "80,volume='if(between(t,300,302.99)+between(t,450,450.29)+between("
                "t,540,540.04),0,1)':eval=frame",
                600.0);
    QVERIFY(!path.isEmpty());
    // Frames of 10 ms, each silent when it starts inside a pause.
    static LoadedPeaks loaded;
    // Loaded once and kept for the later rows, because decoding ten minutes for each row would be
    // slow.
    if (loaded.durationMs == 0)
        loaded = loadThroughEngine(path);
    QVERIFY(!loaded.levels.isEmpty());
    Document document;
    WaveformWidget view;
    showInView(view, document, loaded);
    // 1e9 is far beyond the range and ends at the deepest zoom; the scale below is therefore
    // computed from the zoom read back.
    view.setZoom(zoom > 0.0 ? zoom : 1e9);
    const double msPerColumn = double(loaded.durationMs) / view.zoomLevel() / kViewWidth;
    // Aims to put the pause at column 200, leaving room to look at both sides. The offset is a
    // fraction of the whole duration.
    view.setScrollOffset((double(pauseMs) - 200 * msPerColumn) / double(loaded.durationMs));
    const QList<int> heights = columnHeights(view);
    const int from = view.msToPixel(pauseMs);
    const int to = view.msToPixel(pauseMs + lengthMs);
    const int k = int(double(lengthMs) / msPerColumn);
    const int flat = int(std::count_if(heights.cbegin() + from, heights.cbegin() + to + 1,
                                       [](int h) { return h <= 2; }));
    // The columns right next to the pause may hold both sound and silence, so they are skipped on
    // both sides.
    const int around =
        std::min(*std::min_element(heights.cbegin() + from - 20, heights.cbegin() + from - 1),
                 *std::min_element(heights.cbegin() + to + 2, heights.cbegin() + to + 20));
    qInfo() << msPerColumn << "ms a column: pause over" << k << "columns," << flat << "flat;"
            << "around it at least" << around;
    // With k at 1 the last check would accept no flat column at all.
    QVERIFY(k >= 2);
    QVERIFY(around > 40);
    QVERIFY2(flat >= k - 1, qPrintable(QString::number(flat)));
}

// View > Show Channels: the left channel's sound in the top lane, a flat bottom lane; the
// choice comes back with the next window.
void WaveformChannelsTest::view_showChannels_drawsALanePerChannel_andIsRemembered()
{
    const QString path = fixture("LeftOnly.wav", "sine=frequency=440:sample_rate=44100", 4.0,
                                 {"-af", "pan=stereo|c0=c0|c1=0*c0"});
    QVERIFY(!path.isEmpty());
    AudioEngine engine;
    bool done = false;
    QList<float> peaks;
    // Declared after the variables the lambda captures, so it is destroyed first and the
    // connection ends before they go.
    QObject context;
    connect(&engine, &AudioEngine::waveformReady, &context, [&](const QList<float> &data) {
        peaks = data;
        // Peaks may arrive while the engine is still working; only data that comes with nothing
        // pending ends the wait.
        done = !engine.isWaveformPending();
    });
    QVERIFY(engine.loadFile(path));
    QVERIFY(TestSupport::waitUntil([&] { return done && engine.audioInfo().durationMs > 0; }));
    QCOMPARE(engine.channelLevels().size(), 2);

    // Must come before the menu is built, or a stored choice could start the action checked.
    WindowTestSupport::resetSettings();
    QMainWindow window;
    Document document;
    WaveformWidget shown;
    WaveformWidget *view = &shown;
    Keymap keymap(&window);
    keymap.add(Keymap::Command::ShowMiniMap, "Show &Mini-Map", {});
    QMenu *menu = window.menuBar()->addMenu("View");
    {
        // The inner scope destroys this menu object before the second is built. The second has its
        // own window, keymap and view, so it can learn the choice only from what was stored.
        ViewMenu viewMenu(menu, keymap, view);
        view->resize(kViewWidth, kViewHeight);
        view->setShowPeakIndicators(false);
        view->setShowMiniMap(true);
        view->setDuration(engine.audioInfo().durationMs);
        document.setLevels(peaks, engine.detailLevels(), engine.channelLevels());
        view->setDocument(&document);
        QAction *action = menu->findChild<QAction *>("showChannelsAction");
        QVERIFY(action);
        QVERIFY(!action->isChecked());
        const QList<int> whole = laneHeights(*view, 0, 1);
        action->trigger();
        QVERIFY(view->showsChannels());
        const QList<int> left = laneHeights(*view, 0, 2);
        const QList<int> right = laneHeights(*view, 1, 2);
        QCOMPARE(whole.size(), kViewWidth);
        qInfo() << "one lane" << whole.at(500) << "left lane" << left.at(500) << "right lane"
                << right.at(500);
        QVERIFY(*std::min_element(left.cbegin() + 10, left.cend() - 10) > 30);
        QVERIFY(*std::max_element(right.cbegin() + 10, right.cend() - 10) <= 2);
    }
    QMainWindow nextWindow;
    WaveformWidget nextShown;
    WaveformWidget *nextView = &nextShown;
    Keymap nextKeymap(&nextWindow);
    nextKeymap.add(Keymap::Command::ShowMiniMap, "Show &Mini-Map", {});
    QMenu *nextMenu = nextWindow.menuBar()->addMenu("View");
    ViewMenu again(nextMenu, nextKeymap, nextView);
    // Nothing has been triggered in this window yet, so the state comes from the stored choice.
    QVERIFY(nextView->showsChannels());
    nextMenu->findChild<QAction *>("showChannelsAction")->trigger();
    QVERIFY(!nextView->showsChannels());
}

QTEST_MAIN(WaveformChannelsTest)
#include "tst_waveformchannels.moc"
