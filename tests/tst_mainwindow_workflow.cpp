/*
 * Plays through common editing gestures on a real, active window: selecting, dragging, splitting,
 * previewing, undoing, renaming and scrolling the clip list. For each test and data row, init
 * seeds the settings, builds the window and opens a 20 s file from the recent menu; cleanup
 * destroys both afterwards. Tests send mouse and key events to the widgets, or emit regionCreated
 * where the way a clip arose does not matter, then read the store, the engine and the view. The
 * engine works in its own time, so its position is waited for, while changes to the clips are
 * checked at once.
 */
#include "WindowParts.h"

#include <algorithm>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "gui/playback/AudioEngine.h"
#include "gui/cliplist/ClipItemWidget.h"
#include "gui/cliplist/ClipListWidget.h"
#include "ModalScript.h"
#include "TestSupport.h"
#include "gui/waveform/WaveformWidget.h"
#include "WindowTestSupport.h"

using TestSupport::waitUntil;
using WindowTestSupport::findAction;
using WindowTestSupport::laidOutRows;
using WindowTestSupport::part;
using WindowTestSupport::rejectDialog;
using WindowTestSupport::rowFor;
using WindowTestSupport::showsFinalWaveform;

namespace {

// Has to match the 20.0 s of the first generated file; init checks it after loading.
constexpr qint64 kDurationMs = 20000;

// Below the ruler, where the wave and the clips are.
int waveY(const WaveformWidget *view)
{
    return view->height() / 3;
}

// Multiplies before dividing, so the last move lands exactly on toX: from 100 to 300 the moves go
// to 150, 200, 250 and 300. toX may lie outside the view, which the tests on the view's ends use.
void drag(WaveformWidget *view, int fromX, int toX, int y)
{
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(fromX, y));
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(view, QPoint(fromX + (toX - fromX) * step / 4, y));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(toX, y));
}

// What the window shows on the screen now, without painting anything anew.
QImage onScreen(QWidget *widget)
{
    // grabWindow copies a part of the whole window, so the widget's corner is needed in window
    // coordinates.
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    return widget->screen()
        ->grabWindow(widget->window()->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The everyday gestures of a working session through the real window: clicks, drags and keys on
// the real widgets of a window with a file opened from the recent list.
class MainWindowWorkflowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    // Called after each test and data row, failed ones included.
    void cleanup();

    void clickInsideClip_selectsAndMovesThePlayhead_dragStillMoves();
    void dragToTheViewEnds_reachesTheFileEnds_data();
    void dragToTheViewEnds_reachesTheFileEnds();
    void pressOnEdgeUnderPlayhead_takesTheEdgeBelowTheRuler_data();
    void pressOnEdgeUnderPlayhead_takesTheEdgeBelowTheRuler();
    void openingAnotherFile_putsThePlayheadBackToZero();
    void seekAfterPreview_endsThePreview_data();
    void seekAfterPreview_endsThePreview();
    void undoAndRedo_sayWhatTheyDid_data();
    void undoAndRedo_sayWhatTheyDid();
    void typedName_showsOnTheWaveformAtOnce();
    void saveAsShortcut_opensTheSaveDialog();
    void f2_putsTheFocusIntoTheSelectedName();
    void compactList_showsManyMoreRows_andIsRemembered();

private:
    void openRecent(int index);
    void seekTo(qint64 ms);
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void previewFirstClipToItsEnd();

    QTemporaryDir m_dir;
    QString m_talk;
    QString m_other;
    // Declared before access, which refers to it, so that access is also destroyed first if
    // cleanup did not run.
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<WindowParts> access;
};

void MainWindowWorkflowTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QApplication::setQuitOnLastWindowClosed(false);
    m_talk = m_dir.filePath(QStringLiteral("talk.wav"));
    m_other = m_dir.filePath(QStringLiteral("other.wav"));
    // The lengths differ, 20 s and 5 s, so the duration alone tells which file is loaded.
    QVERIFY(TestSupport::makeAudio(m_talk, "sine=frequency=330:sample_rate=8000", 20.0));
    QVERIFY(TestSupport::makeAudio(m_other, "sine=frequency=550:sample_rate=8000", 5.0));
}

void MainWindowWorkflowTest::init()
{
    // Has to come before the window is built, so that its recent menu holds these files. Their
    // order gives openRecent its indexes: 0 is m_talk, 1 is m_other.
    WindowTestSupport::resetSettings(
        {{QStringLiteral("recentFiles"), QStringList{m_talk, m_other}}});
    window = std::make_unique<MainWindow>();
    access = std::make_unique<WindowParts>(*window);
    window->show();
    // Shortcuts and keyboard focus work only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    openRecent(0);
    QCOMPARE(access->waveform()->durationMs(), kDurationMs);
}

void MainWindowWorkflowTest::cleanup()
{
    // The parts refer to the window, so they go first. Calling this twice does no harm, as
    // resetting an empty pointer does nothing.
    access.reset();
    window.reset();
}

void MainWindowWorkflowTest::openRecent(int index)
{
    // The spy is in place before the trigger, so the signal is counted even if it comes at once.
    QSignalSpy loaded(access->audioEngine(), &AudioEngine::fileLoaded);
    // value() gives null for an index outside the menu, which the next check reports, where at()
    // would abort.
    QAction *entry = access->recentFilesMenu()->actions().value(index);
    QVERIFY(entry);
    entry->trigger();
    // Loading alone is not enough: tests that follow read the view, so the finished waveform is
    // awaited too.
    QVERIFY(
        waitUntil([&] { return loaded.count() == 1 && showsFinalWaveform(*access->waveform()); }));
}

void MainWindowWorkflowTest::seekTo(qint64 ms)
{
    AudioEngine *engine = access->audioEngine();
    // The new position is not there when seek returns, so wait up to 5 s for it.
    engine->seek(ms);
    QVERIFY(waitUntil([&] { return engine->position() == ms; }, 5000));
}

void MainWindowWorkflowTest::key(int key, Qt::KeyboardModifiers modifiers)
{
    // Qt Test tries a key press against the shortcuts before handing it to the widget, so this
    // reaches menu actions.
    QTest::keyClick(window.get(), static_cast<Qt::Key>(key), modifiers);
}

void MainWindowWorkflowTest::clickInsideClip_selectsAndMovesThePlayhead_dragStillMoves()
{
    WaveformWidget *view = access->waveform();
    const int y = waveY(view);
    drag(view, 100, 300, y);
    QCOMPARE(access->store().size(), 1);
    // A new clip may already be selected; with the selection cleared, only the click can select it
    // again.
    access->model().clearSelection();

    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(200, y));
    QVERIFY(access->isSelected(0));
    const qint64 clicked = view->pixelToMs(200);
    QCOMPARE(view->playheadMs(), clicked);
    QVERIFY(waitUntil([&] { return access->audioEngine()->position() == clicked; }, 5000));
    // Split acts where the user clicked.
    key(Qt::Key_B);
    // The playhead stands inside the clip, so the split gives two, and the first ends exactly at
    // the clicked time.
    QCOMPARE(access->store().size(), 2);
    QCOMPARE(access->store().at(0).endMs, clicked);

    // Away from the playhead, a drag inside the right half moves it and leaves the playhead.
    const ClipRegion right = access->store().at(1);
    // The right half covers columns 200 to 300. A press at 270 is well away from the playhead at
    // 200 and from the edge at 300, so it takes the clip itself.
    drag(view, 270, 330, y);
    QCOMPARE(access->store().at(1).id, right.id);
    // The difference between two converted columns, rounded as the view rounds them, so the
    // comparison can be exact.
    const qint64 moved = view->pixelToMs(330) - view->pixelToMs(270);
    QCOMPARE(access->store().at(1).startMs, right.startMs + moved);
    QCOMPARE(view->playheadMs(), clicked);
}

void MainWindowWorkflowTest::dragToTheViewEnds_reachesTheFileEnds_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("toX"); // relative to the view's width when not negative below -1000
    QTest::addColumn<bool>("toRight");
    QTest::newRow("new clip to the last column") << "create" << -1 << true;
    QTest::newRow("new clip beyond the right end") << "create" << 40 << true;
    QTest::newRow("new clip to the first column") << "create" << 0 << false;
    QTest::newRow("new clip beyond the left end") << "create" << -40 << false;
    QTest::newRow("end edge to the last column") << "end" << -1 << true;
    QTest::newRow("end edge beyond the right end") << "end" << 40 << true;
    QTest::newRow("start edge to the first column") << "start" << 0 << false;
    QTest::newRow("start edge beyond the left end") << "start" << -40 << false;
}

void MainWindowWorkflowTest::dragToTheViewEnds_reachesTheFileEnds()
{
    QFETCH(QString, gesture);
    QFETCH(int, toX);
    QFETCH(bool, toRight);
    WaveformWidget *view = access->waveform();
    const int y = waveY(view);
    // The last column is width - 1; the others count from the nearer end.
    const int target = toRight ? view->width() - 1 + std::max(toX, 0) : std::min(toX, 0);
    if (gesture == QLatin1String("create")) {
        drag(view, view->width() / 2, target, y);
    } else {
        emit view->regionCreated(8000, 12000);
        // Pressing on the very column of the edge takes the edge and not the clip's body.
        const int from = view->msToPixel(gesture == QLatin1String("end") ? 12000 : 8000);
        drag(view, from, target, y);
    }
    QCOMPARE(access->store().size(), 1);
    const ClipRegion &clip = access->store().at(0);
    // Compared without tolerance: if 800 columns show the 20 s, the last one begins at 19975 ms,
    // yet dragging to it has to give 20000.
    if (toRight)
        QCOMPARE(clip.endMs, kDurationMs);
    else
        QCOMPARE(clip.startMs, qint64(0));
}

void MainWindowWorkflowTest::pressOnEdgeUnderPlayhead_takesTheEdgeBelowTheRuler_data()
{
    QTest::addColumn<bool>("onRuler");
    QTest::newRow("below the ruler: the edge") << false;
    QTest::newRow("on the ruler: the playhead") << true;
}

void MainWindowWorkflowTest::pressOnEdgeUnderPlayhead_takesTheEdgeBelowTheRuler()
{
    QFETCH(bool, onRuler);
    WaveformWidget *view = access->waveform();
    emit view->regionCreated(5000, 10000);
    // After a split the playhead always stands on an edge.
    seekTo(10000);
    // The view follows the engine through events and may lag behind it, so its playhead is awaited
    // as well.
    QTRY_COMPARE(view->playheadMs(), qint64(10000));
    const int x = view->msToPixel(10000);
    // Both rows press the same column, where edge and playhead coincide; only the height decides
    // which of them is taken.
    drag(view, x, x + 60, onRuler ? 10 : waveY(view));
    const qint64 target = view->pixelToMs(x + 60);
    if (onRuler) {
        QCOMPARE(access->store().at(0).endMs, qint64(10000));
        QVERIFY(waitUntil([&] { return access->audioEngine()->position() == target; }, 5000));
    } else {
        // The edge moves by the distance dragged and does not jump to the pointer. If column x
        // stands for 9990 and the target for 11490, the end becomes 10000+11490-9990 = 11500.
        QCOMPARE(access->store().at(0).endMs, 10000 + target - view->pixelToMs(x));
        QCOMPARE(view->playheadMs(), qint64(10000));
    }
}

void MainWindowWorkflowTest::openingAnotherFile_putsThePlayheadBackToZero()
{
    // Lies beyond the 5 s of the second file, so a playhead left where it was could not even be
    // valid there.
    seekTo(12000);
    QTRY_COMPARE(access->waveform()->playheadMs(), qint64(12000));
    openRecent(1);
    QCOMPARE(access->waveform()->durationMs(), qint64(5000));
    // Checked without waiting: the playhead has to be at zero by the time the new waveform is
    // shown.
    QCOMPARE(access->waveform()->playheadMs(), qint64(0));
    QVERIFY(access->timeLabel()->text().startsWith(QStringLiteral("00:00.000 /")));
}

void MainWindowWorkflowTest::previewFirstClipToItsEnd()
{
    // Lets the list lay out the row of the clip just made; the button can be clicked only once the
    // row has its place.
    QCoreApplication::processEvents();
    WindowTestSupport::clickAt(
        part<QPushButton>(laidOutRows(*access->clipList()).at(0), "previewButton"));
    // Waits for the start before the end, as the player is also not playing before the preview
    // begins. Afterwards the engine still counts as playing a region, and it is this state that a
    // seek has to end.
    QVERIFY(waitUntil([&] { return access->isPlaying(); }));
    QVERIFY(waitUntil([&] { return !access->isPlaying(); }));
    QVERIFY(access->audioEngine()->isPlayingRegion());
}

void MainWindowWorkflowTest::seekAfterPreview_endsThePreview_data()
{
    QTest::addColumn<int>("seekKey"); // 0: a click on the waveform
    QTest::newRow("Home") << int(Qt::Key_Home);
    QTest::newRow("End") << int(Qt::Key_End);
    QTest::newRow("Right arrow") << int(Qt::Key_Right);
    QTest::newRow("Left arrow") << int(Qt::Key_Left);
    QTest::newRow("click on the waveform") << 0;
}

void MainWindowWorkflowTest::seekAfterPreview_endsThePreview()
{
    QFETCH(int, seekKey);
    WaveformWidget *view = access->waveform();
    // Only 600 ms long, so the preview reaches its end quickly.
    emit view->regionCreated(6000, 6600);
    previewFirstClipToItsEnd();

    if (seekKey == 0) {
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(view->msToPixel(14000), waveY(view)));
    } else {
        view->setFocus();
        key(seekKey);
    }
    QVERIFY(!access->audioEngine()->isPlayingRegion());
    // Where the seek arrived; playback must go on from here.
    const qint64 from = access->audioEngine()->position();
    QList<qint64> positions;
    connect(access->audioEngine(), &AudioEngine::positionChanged, this,
            [&](qint64 ms) { positions << ms; });
    key(Qt::Key_Space);
    // From End the file ends after a few positions.
    QVERIFY(waitUntil(
        [&] { return positions.size() >= 3 || (!positions.isEmpty() && !access->isPlaying()); }));
    // Stops playback, so the positions gathered are enough to judge by and the rest of the file
    // need not be heard.
    access->audioEngine()->pause();
    // Playback went on from the seek, never back to the clip's start.
    QVERIFY2(std::none_of(positions.cbegin(), positions.cend(),
                          [](qint64 ms) { return ms >= 6000 && ms < 6300; }),
             qPrintable(QString::number(positions.first())));
    // After End the start is 20000 and there is hardly anything left to report, so reaching 19800
    // is enough.
    QVERIFY(*std::max_element(positions.cbegin(), positions.cend()) >=
            std::min(from, kDurationMs - 200));
}

void MainWindowWorkflowTest::undoAndRedo_sayWhatTheyDid_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("verb");
    QTest::addColumn<int>("clipsAfter");
    QTest::newRow("Ctrl+Z") << QKeySequence(Qt::CTRL | Qt::Key_Z) << "Undone" << 1;
    // One QKeySequence holds both chords; the loop in the test sends them one by one.
    QTest::newRow("Ctrl+Z twice") << QKeySequence(Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::Key_Z)
                                  << "Undone" << 0;
    QTest::newRow("Ctrl+Z then Ctrl+Y")
        << QKeySequence(Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::Key_Y) << "Redone" << 2;
    QTest::newRow("Ctrl+Z then Ctrl+Shift+Z")
        << QKeySequence(Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::SHIFT | Qt::Key_Z) << "Redone" << 2;
}

void MainWindowWorkflowTest::undoAndRedo_sayWhatTheyDid()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, verb);
    QFETCH(int, clipsAfter);
    WaveformWidget *view = access->waveform();
    drag(view, 100, 200, waveY(view));
    drag(view, 400, 500, waveY(view));
    QUndoStack *stack = access->undoStack();
    // The saved state is the one with both clips. One undo leaves it, and a redo comes back to it,
    // which has to clear the modified mark.
    access->document()->markSaved();
    for (int i = 0; i < keys.count(); ++i) {
        const int before = stack->index();
        QTest::keyClick(window.get(), keys[i].key(), keys[i].keyboardModifiers());
        // Each chord must move the stack, or a shortcut without effect could go unnoticed.
        QVERIFY(stack->index() != before);
    }
    QCOMPARE(access->store().size(), clipsAfter);
    // index() is the place of the next command to redo. One undo takes it from 2 to 1, and the
    // undone command is number 1; a redo takes it back to 2, and the redone command is again 1, so
    // index()-1.
    const int step = verb == QLatin1String("Undone") ? stack->index() : stack->index() - 1;
    QCOMPARE(access->statusLabel()->text(), verb + QStringLiteral(": ") + stack->text(step));
    QVERIFY(!stack->text(step).isEmpty());
    // Unsaved exactly when the clips differ from the saved ones.
    QCOMPARE(access->isModified(), verb == QLatin1String("Undone"));
    QCOMPARE(access->exportButton()->isEnabled(), clipsAfter > 0);
}

void MainWindowWorkflowTest::typedName_showsOnTheWaveformAtOnce()
{
    WaveformWidget *view = access->waveform();
    drag(view, 100, 400, waveY(view));
    QLineEdit *name =
        part<QLineEdit>(rowFor(access->clipList(), access->store().at(0).id), "nameEdit");
    // Finishes painting the new clip first, so that the picture taken before typing differs from
    // the later one by the name alone.
    QCoreApplication::processEvents();
    const QImage before = onScreen(view);
    WindowTestSupport::clickAt(name);
    QTest::keyClicks(name, QStringLiteral("WWWW"));
    QCoreApplication::processEvents();
    const QImage shown = onScreen(view);
    // The label row of the clip: what is on the screen now is what a full repaint draws.
    const QRect label(view->msToPixel(access->store().at(0).startMs) + 4, 29, 120, 20);
    // Unlike onScreen, grab() paints the view anew. Both pictures use the same format, so they are
    // compared by their pixels.
    const QImage painted = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The first check proves that typing changed the label, the second that the screen is not
    // waiting for a repaint.
    QVERIFY(shown.copy(label) != before.copy(label));
    QCOMPARE(shown.copy(label), painted.copy(label));
}

void MainWindowWorkflowTest::saveAsShortcut_opensTheSaveDialog()
{
    drag(access->waveform(), 100, 200, waveY(access->waveform()));
    // Set up before the key press, because a modal dialog holds up the call that opens it until
    // something closes it.
    ModalScript script({rejectDialog()});
    key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(script.titles(), QStringList{QStringLiteral("Save Project")});
    // Shift+S alone still detects silences, and Ctrl+Shift+S did not.
    QCOMPARE(access->store().size(), 1);
}

void MainWindowWorkflowTest::f2_putsTheFocusIntoTheSelectedName()
{
    WaveformWidget *view = access->waveform();
    // Far below the rows the list has made so far.
    for (int i = 0; i < 60; ++i)
        emit view->regionCreated(i * 300, i * 300 + 200);
    // The clips were made in order of time, so index 45 is the one starting at 45*300 = 13500 ms.
    // The last of the 60 ends at 17900, inside the file.
    const QString last = access->store().at(45).id;
    access->model().setSelectedClip(last);
    // The panel starts out hidden, so F2 has to open it before it can give the focus to a name in
    // it.
    access->clipsToggleButton()->setChecked(false);
    view->setFocus();
    key(Qt::Key_F2);
    QVERIFY(access->clipsPanel()->isVisible());
    // The row may be made only after the list has scrolled to it, so its existence is awaited
    // before it is used.
    QTRY_VERIFY(rowFor(access->clipList(), last));
    ClipItemWidget *row = rowFor(access->clipList(), last);
    QLineEdit *name = part<QLineEdit>(row, "nameEdit");
    QTRY_COMPARE(QApplication::focusWidget(), name);
    auto *area = access->clipList()->findChild<QScrollArea *>();
    // Focus alone does not show that the field can be seen: its whole rectangle has to lie within
    // the visible part of the list.
    const auto inView = [&] {
        return area->viewport()->rect().contains(
            QRect(name->mapTo(area->viewport(), QPoint(0, 0)), name->size()));
    };
    QTRY_VERIFY(inView());
    QTest::keyClicks(name, QStringLiteral("Outro"));
    // The text arrives without Enter or a change of focus.
    QCOMPARE(access->store().at(45).customName, QStringLiteral("Outro"));
}

void MainWindowWorkflowTest::compactList_showsManyMoreRows_andIsRemembered()
{
    WaveformWidget *view = access->waveform();
    // 100 clips, each 150 ms long with 40 ms between them; the last ends at 99*190+150 = 18960 ms,
    // inside the file.
    for (int i = 0; i < 100; ++i)
        emit view->regionCreated(i * 190, i * 190 + 150);
    ClipListWidget *list = access->clipList();
    auto *area = list->findChild<QScrollArea *>();
    // Handles pending events first, so the layout is up to date, then counts only rows that are
    // wholly visible; one cut off at the border does not count.
    const auto rowsInView = [&] {
        QCoreApplication::processEvents();
        int count = 0;
        for (ClipItemWidget *row : laidOutRows(*list)) {
            const QRect placed(row->mapTo(area->viewport(), QPoint(0, 0)), row->size());
            count += area->viewport()->rect().contains(placed) ? 1 : 0;
        }
        return count;
    };
    const int normal = rowsInView();
    QAction *compact = findAction(window.get(), QStringLiteral("Compact Clip &List"));
    QVERIFY(compact && compact->isCheckable() && !compact->isChecked());
    compact->trigger();
    QVERIFY(list->isCompact());
    const int dense = rowsInView();
    QVERIFY2(dense >= 2 * normal, qPrintable(QStringLiteral("%1 vs %2").arg(dense).arg(normal)));

    // The spacers keep their pitch: scrolled to the end, the last clip's row is in view.
    // As a user drags the bar to the bottom: the layout settles after each move.
    for (int i = 0; i < 3; ++i) {
        // The maximum is read again on each pass, as it can change once the rows at the new place
        // are laid out.
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
    }
    ClipItemWidget *lastRow = rowFor(list, access->store().at(99).id);
    QVERIFY(lastRow);
    // The numbers shown count from 1, the store from 0, so index 99 is #100.
    QCOMPARE(part<QLabel>(lastRow, "numberLabel")->text(), QStringLiteral("#100"));
    const QRect placed(lastRow->mapTo(area->viewport(), QPoint(0, 0)), lastRow->size());
    QVERIFY(area->viewport()->rect().contains(placed));

    // The next start remembers the choice.
    cleanup();
    // The first window is gone by now and init does not run in between, so this one starts from
    // the settings the first one left behind.
    MainWindow again;
    WindowParts next(again);
    QVERIFY(next.clipList()->isCompact());
    QVERIFY(findAction(&again, QStringLiteral("Compact Clip &List"))->isChecked());
}

QTEST_MAIN(MainWindowWorkflowTest)
#include "tst_mainwindow_workflow.moc"
