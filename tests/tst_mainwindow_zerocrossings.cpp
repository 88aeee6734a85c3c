/*
 * Drags clip edges with the mouse in a real main window and checks that they land on zero
 * crossings of generated tones, or stay where the pointer left them when no crossing is near
 * enough. Every test starts with reset settings and a fresh window. A data row names a tone, an
 * edge and a distance; the test loads the tone, creates the clip, drags the edge and works out the
 * expected place from the pointer's final position. The last test checks that the option carries
 * over to a new window through the stored settings.
 */
#include "WindowParts.h"

#include <cmath>
#include <memory>

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "TestSupport.h"
#include "core/audio/ZeroCrossingFinder.h"
#include "WindowTestSupport.h"

using TestSupport::waitUntil;
using WindowTestSupport::showsFinalWaveform;

namespace {

// Both edges are multiples of 10 and of 25 ms, so they start on crossings of the 50 Hz and the 20
// Hz tone, and a drag's offset is also its distance from a known crossing.
constexpr qint64 kClipStartMs = 1000;
constexpr qint64 kClipEndMs = 3000;

} // namespace

// View > Snap Settings > Snap Edges to Zero Crossings, through the real window on tones whose
// crossings are known: a sine of f Hz starting at 0 crosses zero every 500/f ms.
class MainWindowZeroCrossingsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void edgeDrag_landsOnTheNearestZeroCrossing_data();
    void edgeDrag_landsOnTheNearestZeroCrossing();
    void option_isRememberedByTheNextWindow();

private:
    void open(const QString &file);
    QAction *option() const;
    // Drags one edge of the only clip by about offsetMs; returns where the pointer put it.
    qint64 dragEdge(bool startEdge, qint64 offsetMs);

    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
    // Works on *m_window, so it is declared after it and is destroyed before it.
    std::unique_ptr<WindowParts> m_access;
};

void MainWindowZeroCrossingsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // 48 kHz: a 50 Hz crossing falls on a whole sample and a whole millisecond.
    QVERIFY(TestSupport::makeAudio(m_dir.filePath("hum50.wav"),
                                   "sine=frequency=50:sample_rate=48000", 5.0));
    // Decoded with its encoder delay taken off, as FFmpeg's plain decode has it.
    QVERIFY(TestSupport::makeAudio(m_dir.filePath("hum50.mp3"),
                                   "sine=frequency=50:sample_rate=44100", 5.0, {"-b:a", "128k"}));
    // 20 Hz crosses zero every 25 ms, so a pointer can be as far as 12.5 ms from the nearest
    // crossing.
    QVERIFY(TestSupport::makeAudio(m_dir.filePath("hum20.wav"),
                                   "sine=frequency=20:sample_rate=44100", 5.0));
    QVERIFY(TestSupport::makeAudio(m_dir.filePath("silence.wav"),
                                   "anullsrc=channel_layout=mono:sample_rate=44100", 5.0));
}

void MainWindowZeroCrossingsTest::init()
{
    WindowTestSupport::resetSettings();
    m_window = std::make_unique<MainWindow>();
    m_access = std::make_unique<WindowParts>(*m_window);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void MainWindowZeroCrossingsTest::cleanup()
{
    // The accessor goes before the window it refers to. Also called from within a test; the run
    // after that test then clears whatever was set up since.
    m_access.reset();
    m_window.reset();
}

void MainWindowZeroCrossingsTest::open(const QString &file)
{
    // The spy exists before the file is opened, so the signal can't be missed. The drag needs the
    // final waveform as well as the loaded audio, hence the wait for both.
    QSignalSpy loaded(m_access->audioEngine(), &AudioEngine::fileLoaded);
    m_window->openPath(m_dir.filePath(file));
    WaveformWidget *view = m_access->waveform();
    QVERIFY(waitUntil([&] { return loaded.count() == 1 && showsFinalWaveform(*view); }));
}

QAction *MainWindowZeroCrossingsTest::option() const
{
    return WindowTestSupport::part<QAction>(m_window.get(), "snapZeroCrossingsAction");
}

// The result is the edge's old time plus the distance the pointer travelled in ms. Taking the
// difference of two pixel times cancels the rounding made when the edge was turned into a column.
qint64 MainWindowZeroCrossingsTest::dragEdge(bool startEdge, qint64 offsetMs)
{
    WaveformWidget *view = m_access->waveform();
    // About 0.2 ms a column, so the pointer can stop between crossings.
    view->setZoom(view->maxZoom());
    const ClipRegion before = m_access->store().at(0);
    // Taken from a copy of the clip made before the drag, as the store changes under it.
    const qint64 edgeMs = startEdge ? before.startMs : before.endMs;
    // The edge in the middle, so the pointer stays clear of the view's ends.
    view->setScrollOffset(double(edgeMs) / double(view->durationMs()) - 0.5 / view->zoomLevel());
    // Measured over 1000 columns, because a single one is too narrow to show up in whole
    // milliseconds. At 0.2 ms a column, an offset of 33 ms becomes 165 columns.
    const double msPerColumn = double(view->pixelToMs(1000) - view->pixelToMs(0)) / 1000.0;
    const int x = view->msToPixel(edgeMs);
    const int dx = int(std::lround(double(offsetMs) / msPerColumn));
    const int y = view->height() / 3;
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(x, y));
    // A stop halfway makes the drag more than one move, which the caller still expects to be a
    // single undo step.
    QTest::mouseMove(view, QPoint(x + dx / 2, y));
    QTest::mouseMove(view, QPoint(x + dx, y));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(x + dx, y));
    return edgeMs + view->pixelToMs(x + dx) - view->pixelToMs(x);
}

void MainWindowZeroCrossingsTest::edgeDrag_landsOnTheNearestZeroCrossing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("snapping");
    QTest::addColumn<bool>("startEdge");
    QTest::addColumn<qint64>("offsetMs");
    // Crossings every this many ms; 0 when there are none.
    QTest::addColumn<qint64>("halfPeriodMs");
    // Not 0: another clip starts here, and edges snap to clip edges too.
    QTest::addColumn<qint64>("neighbourMs");
    // The pointer ends near 3033 and the edge belongs at 3030. In the next two rows 953 goes to
    // 950 and 2977 to 2980.
    QTest::newRow("end edge, wav")
        << "hum50.wav" << true << false << qint64(33) << qint64(10) << qint64(0);
    QTest::newRow("start edge, wav")
        << "hum50.wav" << true << true << qint64(-47) << qint64(10) << qint64(0);
    QTest::newRow("end edge, mp3")
        << "hum50.mp3" << true << false << qint64(-23) << qint64(10) << qint64(0);
    // About 3012 is 12 ms from the crossing at 3000 and 13 from the one at 3025, nearly the
    // farthest a pointer can be from both.
    QTest::newRow("nearest crossing too far: stays")
        << "hum20.wav" << true << false << qint64(12) << qint64(25) << qint64(0);
    QTest::newRow("silence: stays")
        << "silence.wav" << true << true << qint64(33) << qint64(0) << qint64(0);
    QTest::newRow("option off: stays")
        << "hum50.wav" << false << false << qint64(33) << qint64(0) << qint64(0);
    // The tone has a crossing at 3030, but the neighbour's start at 3034 is where the edge has to
    // land. The period is 0 so that the test doesn't work out a crossing.
    QTest::newRow("another clip's edge wins")
        << "hum50.wav" << true << false << qint64(34) << qint64(0) << qint64(3034);
}

void MainWindowZeroCrossingsTest::edgeDrag_landsOnTheNearestZeroCrossing()
{
    QFETCH(QString, file);
    QFETCH(bool, snapping);
    QFETCH(bool, startEdge);
    QFETCH(qint64, offsetMs);
    QFETCH(qint64, halfPeriodMs);
    QFETCH(qint64, neighbourMs);
    open(file);
    QVERIFY(!option()->isChecked());
    if (snapping)
        option()->trigger();
    QCOMPARE(m_access->waveform()->snapsToZeroCrossings(), snapping);
    emit m_access->waveform()->regionCreated(kClipStartMs, kClipEndMs);
    if (neighbourMs > 0) {
        // The neighbour starts after the first clip ends, and the dragged clip is still read as
        // entry 0 of the store.
        emit m_access->waveform()->regionCreated(neighbourMs, neighbourMs + 1000);
        WindowTestSupport::findAction(m_window.get(), "Snap to &Regions")->trigger();
        QCOMPARE(m_access->waveform()->snapMode(), SnapMode::Regions);
    }
    QCOMPARE(m_access->store().size(), neighbourMs > 0 ? 2 : 1);
    // Counted after all the setup, so that the difference at the end comes from the drag alone.
    const int steps = m_access->undoStack()->count();

    const qint64 pointerMs = dragEdge(startEdge, offsetMs);
    qint64 expected = neighbourMs > 0 ? neighbourMs : pointerMs;
    if (halfPeriodMs > 0) {
        // Rounds to the nearest multiple of the spacing: 3033 / 10 is 303.3, which gives 303 * 10
        // = 3030. Outside the finder's window the pointer's own place stays the expected one.
        const qint64 crossing = qRound64(double(pointerMs) / halfPeriodMs) * halfPeriodMs;
        if (std::abs(crossing - pointerMs) <= ZeroCrossingFinder::DefaultWindowMs)
            expected = crossing;
    }
    const ClipRegion &after = m_access->store().at(0);
    QCOMPARE(startEdge ? after.startMs : after.endMs, expected);
    // The edge that wasn't dragged must not have moved.
    QCOMPARE(startEdge ? after.endMs : after.startMs, startEdge ? kClipEndMs : kClipStartMs);
    // The drag is one step however far the edge jumped.
    QCOMPARE(m_access->undoStack()->count(), steps + 1);
    qInfo() << "pointer at" << pointerMs << "edge at" << expected;
}

void MainWindowZeroCrossingsTest::option_isRememberedByTheNextWindow()
{
    option()->trigger();
    QVERIFY(m_access->waveform()->snapsToZeroCrossings());
    cleanup();
    // Built here and not through init(), which would reset the settings and with them the option
    // this test has just switched on.
    m_window = std::make_unique<MainWindow>();
    m_access = std::make_unique<WindowParts>(*m_window);
    QVERIFY(option()->isChecked());
    QVERIFY(m_access->waveform()->snapsToZeroCrossings());
    option()->trigger();
    // Read through a new QSettings object, so the check is on the stored value and not on the
    // window's own state.
    QVERIFY(!QSettings("Tarnwick", "Tarnwick").value("snapToZeroCrossings").toBool());
}

QTEST_MAIN(MainWindowZeroCrossingsTest)
#include "tst_mainwindow_zerocrossings.moc"
