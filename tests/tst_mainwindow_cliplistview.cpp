/*
 * Tests scrolling, row numbers, playhead following and toolbar fit on real widgets, with 240 clips
 * over a 125 second tone. The tests share one window, which initTestCase() builds and fills;
 * init() puts the list's scroll position and the selection back before each test. Clicks, keys and
 * wheel events go in as a user would cause them, and the results are read from the model, the
 * scroll bar and the row geometry. The toolbar test alone opens a second window, with a three-hour
 * file.
 */
#include "gui/app/MainWindow.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include "TestSupport.h"
#include "WindowTestSupport.h"
#include "gui/app/Appearance.h"
#include "core/clips/ClipModel.h"
#include "gui/cliplist/ClipItemWidget.h"
#include "gui/cliplist/ClipListWidget.h"
#include "gui/waveform/WaveformWidget.h"

using WindowTestSupport::currentRows;
using WindowTestSupport::findAction;
using WindowTestSupport::LoadTimeoutMs;
using WindowTestSupport::rowFor;

// The clip list of a long recording with many clips, through the real window: it follows the
// playhead and the waveform's selection, numbers every row in full, and scrolls by rows.
class MainWindowClipListViewTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void wheel_scrollsThreeWholeRowsANotch();
    void numbers_showInFullForHundreds();
    void list_followsPlayheadAndWaveformSelection();
    void follow_off_leavesTheListAndIsRemembered();
    void toolbar_fitsADefaultWindowAtThreeHours();

private:
    std::unique_ptr<MainWindow> openWindow(const QString &audio);
    QScrollArea *scrollArea() const;
    QScrollBar *listBar() const { return scrollArea()->verticalScrollBar(); }
    // True only when the whole row lies inside the viewport; a row cut by an edge counts as out of
    // view.
    bool inView(const QString &clipId) const;
    QString clipId(int index) const { return m_model->at(index).id; }
    void clickOnClip(int index);

    // Declared before m_window and so destroyed after it, which keeps the audio file in place for
    // as long as the window exists.
    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
    // This pointer and m_list are children of m_window, found once in initTestCase(). They must
    // not be used after cleanupTestCase() destroys the window.
    WaveformWidget *m_view = nullptr;
    ClipListWidget *m_list = nullptr;
    ClipModel *m_model = nullptr;
};

namespace {

constexpr int kClips = 240;
constexpr qint64 kClipMs = 400;
// Distance between clip starts, leaving a 100 ms gap after each 400 ms clip. The last clip runs
// from 239 * 500 = 119500 to 119900 ms, inside the 125 s recording.
constexpr qint64 kPitchMs = 500;

} // namespace

void MainWindowClipListViewTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    WindowTestSupport::resetSettings();
    QApplication::setQuitOnLastWindowClosed(false);
    // The program's own look: its style sheet sets the sizes that matter here.
    Appearance::apply(*qApp);
    const QString audio = m_dir.filePath(QStringLiteral("lecture.wav"));
    QVERIFY(
        TestSupport::makeAudio(audio, "sine=frequency=300:sample_rate=8000", 125, {"-ac", "1"}));
    m_window = openWindow(audio);
    QVERIFY(m_window);
    m_view = m_window->findChild<WaveformWidget *>();
    m_list = m_window->findChild<ClipListWidget *>(QStringLiteral("clipList"));
    m_model = m_view->clipModel();
    // What a drag on the waveform reports for each clip.
    for (int i = 0; i < kClips; ++i)
        emit m_view->regionCreated(i * kPitchMs, i * kPitchMs + kClipMs);
    QCOMPARE(m_model->size(), kClips);
}

void MainWindowClipListViewTest::cleanupTestCase()
{
    m_window.reset();
}

void MainWindowClipListViewTest::init()
{
    // The window is shared, so scroll position and selection would carry over from the test
    // before. The follow switch is not reset here; the test that turns it off must turn it on
    // again.
    listBar()->setValue(0);
    m_model->clearSelection();
    m_window->activateWindow();
    // The tests send real key presses, which need an active window.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

std::unique_ptr<MainWindow> MainWindowClipListViewTest::openWindow(const QString &audio)
{
    // The recent list is filled before the window is built, so the shortcut below can open this
    // file without a file dialog.
    WindowTestSupport::seedRecentFiles({audio});
    auto window = std::make_unique<MainWindow>();
    window->show();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    // Opens the first recent file, the one stored above. The key goes to the native window handle
    // and so passes through shortcut handling.
    QTest::keyClick(window->windowHandle(), Qt::Key_1, Qt::ControlModifier | Qt::AltModifier);
    const bool loaded = QTest::qWaitFor(
        [&] {
            // A known duration is not enough: the waveform must also be finished before tests
            // click on it.
            return window->findChild<WaveformWidget *>()->durationMs() > 0 &&
                   !window->findChild<WaveformWidget *>()->isWaveformPending();
        },
        LoadTimeoutMs);
    // The move is required: a conditional expression would otherwise copy the unique_ptr, which
    // does not compile.
    return loaded ? std::move(window) : nullptr;
}

QScrollArea *MainWindowClipListViewTest::scrollArea() const
{
    return m_list->findChild<QScrollArea *>();
}

bool MainWindowClipListViewTest::inView(const QString &clipId) const
{
    // Delivers pending layout requests first, so the geometry below is current.
    QCoreApplication::sendPostedEvents();
    const ClipItemWidget *row = rowFor(m_list, clipId);
    // A clip can be without a row widget, and then it counts as not in view.
    if (!row)
        return false;
    const QWidget *viewport = scrollArea()->viewport();
    return viewport->rect().contains(QRect(row->mapTo(viewport, QPoint(0, 0)), row->size()));
}

// A real press and release in the middle of the clip, zoomed in far enough to hit it.
void MainWindowClipListViewTest::clickOnClip(int index)
{
    // For clip 200 this is 200 * 500 + 200 = 100200 ms. The pixel is worked out only after zooming
    // and scrolling, since both change where that time is drawn.
    const qint64 middle = index * kPitchMs + kClipMs / 2;
    m_view->setZoom(40.0);
    m_view->ensurePositionVisible(middle);
    WindowTestSupport::clickAt(m_view, Qt::LeftButton,
                               QPoint(m_view->msToPixel(middle), m_view->height() / 2));
}

void MainWindowClipListViewTest::wheel_scrollsThreeWholeRowsANotch()
{
    const QList<ClipItemWidget *> rows = currentRows(m_list);
    QVERIFY(rows.size() > 2);
    // Measured from top to top of neighbouring rows, so it includes any spacing between them.
    const int pitch = rowFor(m_list, clipId(1))->y() - rowFor(m_list, clipId(0))->y();
    // Rules out rows without a layout yet: a pitch of 0 would let the scroll checks pass on a list
    // that never moved.
    QVERIFY(pitch > 20);
    QWidget *viewport = scrollArea()->viewport();
    const auto notch = [viewport](int count) {
        const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
        for (int i = 0; i < count; ++i) {
            // An angle delta of 120 is one notch of a common mouse wheel, and the minus sign
            // scrolls down. sendEvent() delivers it before returning, so the bar can be read
            // straight afterwards.
            QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &event);
        }
    };
    // The expected distances rest on this Qt setting, so it is checked first.
    QCOMPARE(QApplication::wheelScrollLines(), 3);
    notch(1);
    QCOMPARE(listBar()->value(), 3 * pitch);
    notch(9);
    // One notch and nine more make 10, and 10 * 3 = 30 rows. Row 30 then starts at the top edge
    // and row 29 lies just above it.
    QCOMPARE(listBar()->value(), 30 * pitch);
    QTRY_VERIFY(inView(clipId(30)));
    QVERIFY(!inView(clipId(29)));
}

void MainWindowClipListViewTest::numbers_showInFullForHundreds()
{
    // The range grows with the spacers as the layouts run, as a dragged scroll bar sees it.
    QTRY_VERIFY((listBar()->setValue(listBar()->maximum()), inView(clipId(kClips - 1))));
    // -1 means no row has been measured yet, so the first row sets the width the others must
    // match.
    int width = -1;
    for (ClipItemWidget *row : currentRows(m_list)) {
        auto *number = row->findChild<QLabel *>(QStringLiteral("numberLabel"));
        QVERIFY2(number->width() >= number->fontMetrics().horizontalAdvance(number->text()),
                 qPrintable(number->text()));
        if (width >= 0)
            QCOMPARE(number->width(), width); // the names line up
        width = number->width();
    }
    // Indexes start at 0 and the shown numbers at 1, so index 239 reads #240.
    QCOMPARE(rowFor(m_list, clipId(kClips - 1))
                 ->findChild<QLabel *>(QStringLiteral("numberLabel"))
                 ->text(),
             QStringLiteral("#240"));
}

void MainWindowClipListViewTest::list_followsPlayheadAndWaveformSelection()
{
    clickOnClip(200);
    // Waits for the selection before the scrolling, which tells a missed click apart from a list
    // that did not follow.
    QTRY_COMPARE(m_model->selectedClipId(), clipId(200));
    QTRY_VERIFY(inView(clipId(200)));

    // Played from the start, the list comes back to the clip being heard.
    QTest::keyClick(m_window->windowHandle(), Qt::Key_Home);
    // Home alone must not bring the list back. This also makes sure that the scroll seen below
    // comes from playback.
    QVERIFY(!inView(clipId(0)));
    QTest::keyClick(m_window->windowHandle(), Qt::Key_Space);
    // Either row will do, because playback enters clip 1 after 500 ms and the list may have moved
    // on by then.
    QTRY_VERIFY_WITH_TIMEOUT(inView(clipId(0)) || inView(clipId(1)), 10000);
    // Stops playback again, so the list does not keep moving during the next test.
    QTest::keyClick(m_window->windowHandle(), Qt::Key_Space);
}

void MainWindowClipListViewTest::follow_off_leavesTheListAndIsRemembered()
{
    QAction *follows = findAction(m_window.get(), QStringLiteral("Clip List Follo&ws Playhead"));
    QVERIFY(follows);
    QVERIFY(follows->isChecked());
    follows->trigger();
    QVERIFY(!m_list->followsPlayhead());

    clickOnClip(210);
    QTRY_COMPARE(m_model->selectedClipId(), clipId(210));
    // Shows that something does not happen, so a late scroll gets time to appear. The bar must
    // still be at the 0 that init() set.
    QTest::qWait(200);
    QVERIFY(!inView(clipId(210)));
    QCOMPARE(listBar()->value(), 0);
    // A newly built list has no link to this window, so its state can only come from what was
    // stored.
    QVERIFY(!ClipListWidget().followsPlayhead()); // read back from the settings

    // Turns following back on for the shared window as well as in the stored setting.
    follows->trigger();
    QVERIFY(ClipListWidget().followsPlayhead());
}

// Everything on the toolbar, the clips switch last, fits a window of the default size while a
// three-hour recording's clock is shown.
void MainWindowClipListViewTest::toolbar_fitsADefaultWindowAtThreeHours()
{
    const QString audio = m_dir.filePath(QStringLiteral("three-hours.wav"));
    QVERIFY(
        TestSupport::makeAudio(audio, "anullsrc=r=4000:cl=mono", 10811.036, {"-c:a", "pcm_u8"}));
    auto window = openWindow(audio);
    QVERIFY(window);
    // The fit is only meaningful at the default size, so a window that opened at another size
    // fails here first.
    QCOMPARE(window->size(), QSize(1200, 700));
    auto *clock = window->findChild<QLabel *>(QStringLiteral("timeLabel"));
    QVERIFY2(clock->text().contains(QLatin1String(" / 3:00:11.")) ||
                 clock->text().contains(QLatin1String(" / 180:11.")),
             qPrintable(clock->text()));
    auto *toolBar = window->findChild<QToolBar *>();
    // Name of Qt's own overflow button, shown when toolbar items do not fit. It may not exist at
    // all, so null counts as nothing overflowing.
    auto *extension = toolBar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    QPushButton *clips = nullptr;
    for (QPushButton *button : toolBar->findChildren<QPushButton *>())
        if (button->text() == QLatin1String("Clips"))
            clips = button;
    QVERIFY(clips);
    QTRY_VERIFY(clips->isVisible());
    QVERIFY(!extension || !extension->isVisible());
    QVERIFY(toolBar->rect().contains(clips->geometry()));
    // The clock must be wide enough for its full text, so the toolbar cannot pass by squeezing it.
    QVERIFY(clock->width() >= clock->fontMetrics().horizontalAdvance(clock->text()));
}

QTEST_MAIN(MainWindowClipListViewTest)
#include "tst_mainwindow_cliplistview.moc"
