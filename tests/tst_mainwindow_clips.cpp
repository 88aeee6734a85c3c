/*
 * Drives a real main window with simulated mouse and key input and checks that the clip store,
 * list rows, undo stack, status line and title agree afterwards. A fresh window loads the same 75
 * second file before each test function and data row, so tests share that file but no clips or
 * undo history. Small helpers turn one user action into input events; the tests chain them and
 * read the outcome through the access object. The undo scenarios go a level further: they are
 * lists of short text commands which one interpreter maps onto those helpers.
 */
#include "WindowParts.h"

#include <algorithm>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "gui/app/Appearance.h"
#include "gui/playback/AudioEngine.h"
#include "gui/cliplist/ClipItemWidget.h"
#include "gui/cliplist/ClipListWidget.h"
#include "ModalAnswer.h"
#include "TestSupport.h"
#include "core/clips/TimeFormat.h"
#include "gui/waveform/WaveformWidget.h"
#include "WindowTestSupport.h"

using TestSupport::waitUntil;
using WindowTestSupport::laidOutRows;
using WindowTestSupport::part;
using WindowTestSupport::pressButton;
using WindowTestSupport::showsFinalWaveform;

namespace {

// Lays out rows made just now before aiming at them.
void clickOn(QWidget *target)
{
    // Rows made a moment ago may still have their show and layout work queued, so their geometry
    // is not final until the queue has run. A click aimed earlier could land where the widget no
    // longer is.
    QCoreApplication::processEvents();
    WindowTestSupport::clickAt(target);
}

// Builds the expected text of a row's time label; for 1230 and 3905 it gives 00:01.230, an arrow,
// 00:03.905, two spaces and "(Duration: 00:02.675)". The duration is derived from the two ends, so
// a label showing a stale length fails the comparison.
QString rowTimeText(qint64 startMs, qint64 endMs)
{
    return QStringLiteral("%1 \u2192 %2  (Duration: %3)")
        .arg(formatTime(startMs), formatTime(endMs), formatTime(endMs - startMs));
}

// Two stores are equal when they hold the same clips in the same order, judged by id, times,
// custom name and color. Comparing the id too means that an undo which brings back a lookalike
// clip under a new id does not pass.
bool sameClips(const ClipRegionStore &actual, const ClipRegionStore &expected)
{
    // The sizes must match before the loop, because it indexes both stores with one counter and
    // would run past the end of a shorter expected store.
    if (actual.size() != expected.size())
        return false;
    for (int i = 0; i < actual.size(); ++i) {
        const ClipRegion &a = actual.at(i);
        const ClipRegion &e = expected.at(i);
        if (a.id != e.id || a.startMs != e.startMs || a.endMs != e.endMs ||
            a.customName != e.customName || a.color != e.color)
            return false;
    }
    return true;
}

// Makes one line of text from a store for failure messages. Each clip reads like 1000-3000 'Intro'
// followed by the first eight characters of its id and its color name, which is enough to see
// which clip differs. An empty store gives an empty string.
QString describe(const ClipRegionStore &store)
{
    // The three strings go into a single arg call, which fills their places in one pass. With
    // chained calls a custom name containing a marker such as %4 would itself be filled in.
    QStringList parts;
    for (const ClipRegion &clip : store)
        parts << QStringLiteral("%1-%2 '%3' %4 %5")
                     .arg(clip.startMs)
                     .arg(clip.endMs)
                     .arg(clip.customName, clip.id.left(8), clip.color.name());
    return parts.join(QStringLiteral("; "));
}

} // namespace

// One test object serves all tests, while the window it works on is replaced around each of them.
// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot it is named after. The helpers are outside the slots section, so they are not run as tests
// themselves.
class MainWindowClipsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dragOnWaveform_createsNumberedRows_statusAndUnsavedMark();
    void marksAndX_createClipThroughKeys_data();
    void marksAndX_createClipThroughKeys();
    void undoScenarios_data();
    void undoScenarios();
    void split_keepsLeftClip_andNamesHalves_data();
    void split_keepsLeftClip_andNamesHalves();
    void regionSplitSignal_splitsOnlyStrictlyInside_data();
    void regionSplitSignal_splitsOnlyStrictlyInside();
    void clearAll_onEmptyStore_asksNothing();
    void removingEveryClip_disablesExport_data();
    void removingEveryClip_disablesExport();
    void rename_changesStoreAtEveryKeystroke_asOneStep_withoutRebuild();
    void selection_fromListAndWaveform_reachesTheSameClip();
    void clipPreview_stopsAtClipEnd_andPlayRestartsIt();
    void unknownIds_changeNothing();
    void clipRow_fitsThePanel_withWholeTimeText_data();
    void clipRow_fitsThePanel_withWholeTimeText();

private:
    void seekTo(qint64 ms);
    // Needed after each message box that is followed by menu shortcuts, such as Undo and Redo sent
    // as key sequences.
    void reactivate();
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void makeClipFromMarks(qint64 inMs, qint64 outMs);
    void dragOnWaveform(int fromX, int toX);
    void renameRow(int row, const QString &name);
    void stretchClip(int row, int dx);
    void verifyListShowsStore();
    // Runs a single scenario command. The snapshots belong to the caller and live as long as one
    // scenario, so a label kept in one data row is unknown in the next.
    void runStep(const QStringList &step, QMap<QString, ClipRegionStore> &snapshots);

    // Holds the sound file for the whole run and deletes it with the test object, after the last
    // window has gone.
    QTemporaryDir dir;
    QString longFile;
    // Declared before the access object, which is built on a reference to the window. Members are
    // destroyed in reverse order, so the access object goes first even if cleanup did not run.
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<WindowParts> access;
};

void MainWindowClipsTest::initTestCase()
{
    // The real look: the global style sheet decides whether a clip row fits its panel.
    Appearance::apply(*qApp);
    // Without a valid directory the path built next would be useless. A failure in this function
    // stops Qt Test from running the tests, so they need not check the file again.
    QVERIFY(dir.isValid());
    // Long enough for a clip at 01:05.432; 8 kHz mono keeps decoding quick.
    longFile = dir.filePath("long.wav");
    QVERIFY(TestSupport::makeAudio(longFile, "sine=frequency=330:sample_rate=8000", 75.0));
}

void MainWindowClipsTest::init()
{
    // The recent files list is the way in: it holds just the test file, so the first entry of the
    // menu loads it without a file dialog. The settings are written before the window exists, so
    // that it cannot start from entries left by an earlier test.
    WindowTestSupport::resetSettings({{QStringLiteral("recentFiles"), QStringList{longFile}}});

    window = std::make_unique<MainWindow>();
    access = std::make_unique<WindowParts>(*window);
    window->show();
    // Key events and shortcuts depend on window activation, so nothing is typed or triggered
    // before the window is active.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    // The spy must exist before the action is triggered, or a load that finishes early would go
    // uncounted.
    QSignalSpy loaded(access->audioEngine(), &AudioEngine::fileLoaded);
    // Asking with value instead of at gives a null pointer for an empty menu, which the next check
    // reports as an ordinary failure.
    QAction *newest = access->recentFilesMenu()->actions().value(0);
    QVERIFY(newest);
    QCOMPARE(newest->text(), QStringLiteral("&1 long.wav"));
    newest->trigger();
    WaveformWidget *view = access->waveform();
    // Loading and drawing finish separately, so both are awaited. Tests convert between pixels and
    // milliseconds, and those conversions are used only once the final waveform is shown.
    QVERIFY(waitUntil([&] { return loaded.count() == 1 && showsFinalWaveform(*view); }));
    QCOMPARE(view->durationMs(), 75000);
    QVERIFY(view->isEnabled());
}

void MainWindowClipsTest::cleanup()
{
    // The access object refers to the window and must be released before it.
    access.reset();
    window.reset();
}

// Moves the playhead and waits until the engine reports exactly the wanted position. I, O and B
// act at the playhead, so a key sent too early would mark or split at the old place. On a timeout
// the failure text shows the position reached; the check leaves only this helper, and the caller
// carries on in a test already marked as failed.
void MainWindowClipsTest::seekTo(qint64 ms)
{
    AudioEngine *engine = access->audioEngine();
    engine->seek(ms);
    QVERIFY2(waitUntil([&] { return engine->position() == ms; }, 5000),
             qPrintable(QString::number(engine->position())));
}

// Without a window manager nothing hands the activation back once a message box has closed,
// and the menu shortcuts need the window active.
void MainWindowClipsTest::reactivate()
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

// Sends the key to the window itself and not to the widget in focus. The key comes in as an int
// and is cast because QTest expects the enum type.
void MainWindowClipsTest::key(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window.get(), static_cast<Qt::Key>(key), modifiers);
}

// Takes the marks in the order given, so an in mark later than the out mark is possible. The
// caller must check that a clip came of it: X refuses a range under 100 ms, and nothing here looks
// at the result.
void MainWindowClipsTest::makeClipFromMarks(qint64 inMs, qint64 outMs)
{
    seekTo(inMs);
    key(Qt::Key_I);
    seekTo(outMs);
    key(Qt::Key_O);
    key(Qt::Key_X);
}

// Presses, moves in four equal steps and releases, all at one height. From 400 to 600 the moves go
// to 450, 500, 550 and 600; from 300 to 100 the difference is negative and they go to 250, 200,
// 150 and 100. The last move already reaches the release point, so the release adds no distance.
void MainWindowClipsTest::dragOnWaveform(int fromX, int toX)
{
    WaveformWidget *view = access->waveform();
    const int y = view->height() / 3;
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(fromX, y));
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(view, QPoint(fromX + (toX - fromX) * step / 4, y));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(toX, y));
}

// Types a name into the row's field as a user would, one key at a time. The row must exist, since
// it is looked up by index without a check.
void MainWindowClipsTest::renameRow(int row, const QString &name)
{
    auto *edit = part<QLineEdit>(laidOutRows(*access->clipList()).at(row), "nameEdit");
    clickOn(edit);
    QVERIFY(edit->hasFocus());
    // The selection makes the first typed key replace the old name; without it the new text would
    // be inserted into the old one. An empty name types nothing and so leaves the old name in
    // place.
    edit->selectAll();
    QTest::keyClicks(edit, name);
    // Give the keys back to the window: a focused name field takes letters such as I and O.
    access->waveform()->setFocus();
}

// Drags the end edge, changing the clip in place: the row follows, and no undo step is made.
void MainWindowClipsTest::stretchClip(int row, int dx)
{
    // Also sets the order of work: the seek comes before the counters are read, so that whatever
    // it causes is not counted as part of the drag.
    seekTo(0); // a playhead on the edge would take the press
    WaveformWidget *view = access->waveform();
    // A copy, because the drag changes the clip inside the store and the old id, start and end are
    // needed for comparison afterwards.
    const ClipRegion before = access->store().at(row);
    const int commands = access->undoStack()->count();
    const int rowsBuilt = access->clipList()->rowsBuilt();
    const int rowsUpdated = access->clipList()->rowsUpdated();
    const int x = view->msToPixel(before.endMs);
    const int y = view->height() / 3;
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(x, y));
    // Exactly two moves are sent, at half and at full distance; with a DX of 60 they are 30 and 60
    // pixels from the edge. The count of two updated rows below depends on this number of moves.
    QTest::mouseMove(view, QPoint(x + dx / 2, y));
    QTest::mouseMove(view, QPoint(x + dx, y));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(x + dx, y));
    // Each move updates the one row of the dragged clip; no row is built anew.
    QCOMPARE(access->clipList()->rowsBuilt(), rowsBuilt);
    QCOMPARE(access->clipList()->rowsUpdated() - rowsUpdated, 2);
    const ClipRegion &after = access->store().at(row);
    QCOMPARE(after.id, before.id);
    QCOMPARE(after.startMs, before.startMs);
    // A pixel covers a span of time, so the pixel of the edge seldom stands for exactly endMs. The
    // expected end is therefore the old end plus the time between the pressed and the released
    // pixel, not simply the time of the released pixel.
    QCOMPARE(after.endMs, before.endMs + view->pixelToMs(x + dx) - view->pixelToMs(x));
    // The whole drag is one step, pushed once it ended.
    QCOMPARE(access->undoStack()->count(), commands + 1);
    QCOMPARE(access->undoStack()->undoText(),
             QStringLiteral("Resize clip %1").arg(before.displayName()));
    verifyListShowsStore();
}

// Rows in store order: number, name, time text and the swatch color of each clip.
void MainWindowClipsTest::verifyListShowsStore()
{
    // Compares what the user sees with the store, row by row. The row count is checked first, as
    // the loop uses one index for both lists. Row numbers start at 1 while indexes start at 0, so
    // row 0 must show #1.
    const ClipRegionStore &store = access->store();
    const QList<ClipItemWidget *> rows = laidOutRows(*access->clipList());
    QCOMPARE(rows.size(), store.size());
    for (int i = 0; i < rows.size(); ++i) {
        const ClipRegion &clip = store.at(i);
        QCOMPARE(rows.at(i)->clipId(), clip.id);
        QCOMPARE(part<QLabel>(rows.at(i), "numberLabel")->text(), QStringLiteral("#%1").arg(i + 1));
        QCOMPARE(part<QLineEdit>(rows.at(i), "nameEdit")->text(), clip.customName);
        QCOMPARE(part<QLabel>(rows.at(i), "timeLabel")->text(),
                 rowTimeText(clip.startMs, clip.endMs));
        QVERIFY(part<QLabel>(rows.at(i), "colorSwatch")->styleSheet().contains(clip.color.name()));
    }
}

void MainWindowClipsTest::dragOnWaveform_createsNumberedRows_statusAndUnsavedMark()
{
    // The title without an asterisk and the disabled export button are checked first, so that the
    // later checks prove a change and not a state that was there from the start.
    WaveformWidget *view = access->waveform();
    QCOMPARE(WindowTestSupport::shownTitle(*window), QStringLiteral("long.wav \u2014 Tarnwick"));
    QVERIFY(!access->exportButton()->isEnabled());

    dragOnWaveform(400, 600);
    QCOMPARE(access->store().size(), 1);
    // Copied because the next drag puts a clip in front of this one: index 0 then means another
    // clip, and the older one is found again by its id at index 1.
    const ClipRegion later = access->store().at(0);
    // Expected times come from the view's own conversion, so the test holds for whatever width the
    // window has.
    QCOMPARE(later.startMs, view->pixelToMs(400));
    QCOMPARE(later.endMs, view->pixelToMs(600));
    QCOMPARE(access->statusLabel()->text(),
             QStringLiteral("Created clip: %1 - %2")
                 .arg(formatTime(later.startMs), formatTime(later.endMs)));
    QCOMPARE(WindowTestSupport::shownTitle(*window), QStringLiteral("long.wav* \u2014 Tarnwick"));
    QVERIFY(access->exportButton()->isEnabled());
    QCOMPARE(access->undoAction()->text(), QStringLiteral("&Undo Add clip ") + later.displayName());

    // Dragged right to left, before the first clip: it becomes #1 and the older one #2.
    dragOnWaveform(300, 100);
    QCOMPARE(access->store().size(), 2);
    QCOMPARE(access->store().at(0).startMs, view->pixelToMs(100));
    QCOMPARE(access->store().at(0).endMs, view->pixelToMs(300));
    QCOMPARE(access->store().at(1).id, later.id);
    verifyListShowsStore();
}

void MainWindowClipsTest::marksAndX_createClipThroughKeys_data()
{
    QTest::addColumn<qint64>("inMs"); // -1: no mark
    QTest::addColumn<qint64>("outMs");
    QTest::addColumn<QString>("markStatus");
    QTest::addColumn<QString>("createStatus");
    QTest::addColumn<bool>("creates");

    // The marks keep their raw values while the status line shows them sorted: in 5000 and out
    // 2000 read as 2 to 5 seconds, with a duration of 3 seconds.
    QTest::newRow("out before in")
        << qint64(5000) << qint64(2000)
        << "IN: 00:02.000 | OUT: 00:05.000 | Duration: 00:03.000 | Press X to create clip"
        << "Created clip: 00:02.000 - 00:05.000" << true;
    // This row and the next fix the limit from both sides: 2100 - 2000 is 100 and is accepted,
    // 2099 - 2000 is 99 and is refused.
    QTest::newRow("exactly 100 ms")
        << qint64(2000) << qint64(2100)
        << "IN: 00:02.000 | OUT: 00:02.100 | Duration: 00:00.100 | Press X to create clip"
        << "Created clip: 00:02.000 - 00:02.100" << true;
    QTest::newRow("99 ms") << qint64(2000) << qint64(2099)
                           << "IN: 00:02.000 | OUT: 00:02.099 | Duration: 00:00.099 | Press X to "
                              "create clip"
                           << "Clip too short (minimum 100ms)" << false;
    QTest::newRow("only in") << qint64(2000) << qint64(-1) << "Mark IN: 00:02.000"
                             << "Set Mark IN (I) and Mark OUT (O) first" << false;
    QTest::newRow("only out") << qint64(-1) << qint64(3000) << "Mark OUT: 00:03.000"
                              << "Set Mark IN (I) and Mark OUT (O) first" << false;
    // Covers the carry into minutes: 65432 ms is one minute and 5432 ms, shown as 01:05.432, and
    // 70000 - 65432 leaves 4568 ms.
    QTest::newRow("past one minute")
        << qint64(65432) << qint64(70000)
        << "IN: 01:05.432 | OUT: 01:10.000 | Duration: 00:04.568 | Press X to create clip"
        << "Created clip: 01:05.432 - 01:10.000" << true;
}

void MainWindowClipsTest::marksAndX_createClipThroughKeys()
{
    QFETCH(qint64, inMs);
    QFETCH(qint64, outMs);
    QFETCH(QString, markStatus);
    QFETCH(QString, createStatus);
    QFETCH(bool, creates);

    // A missing mark is left out entirely, neither seeking nor pressing its key. In "only out" the
    // in mark thus has no value, which is a different state from a mark at 0.
    if (inMs >= 0) {
        seekTo(inMs);
        key(Qt::Key_I);
        QCOMPARE(access->model().markIn(), std::optional<qint64>(inMs));
    }
    if (outMs >= 0) {
        seekTo(outMs);
        key(Qt::Key_O);
        QCOMPARE(access->model().markOut(), std::optional<qint64>(outMs));
    }
    QCOMPARE(access->statusLabel()->text(), markStatus);

    key(Qt::Key_X);
    QCOMPARE(access->statusLabel()->text(), createStatus);
    QCOMPARE(access->store().size(), creates ? 1 : 0);
    QCOMPARE(window->isWindowModified(), creates);
    // A made clip takes the marks away; a refused one leaves them drawn.
    QCOMPARE(access->model().markIn().has_value(), !creates && inMs >= 0);
    QCOMPARE(access->model().markOut().has_value(), !creates && outMs >= 0);
    if (!creates)
        return;
    const ClipRegion &clip = access->store().at(0);
    // The clip takes the earlier mark as its start whatever the key order was, so marks at 5000
    // and 2000 must give 2000 to 5000.
    QCOMPARE(clip.startMs, std::min(inMs, outMs));
    QCOMPARE(clip.endMs, std::max(inMs, outMs));
    QCOMPARE(clip.customName, QString());
    verifyListShowsStore();
}

// Each step is one user action through the real window, or a check:
//   clip IN OUT        marks at IN and OUT with I and O, then X
//   name ROW TEXT      types TEXT into the row's name field
//   delete ROW         the row's delete button
//   clear yes|no       "Clear All", answering the question
//   split MS           the playhead to MS, then B
//   stretch ROW DX     drags the clip's end edge on the waveform by DX pixels
//   undo | redo        Ctrl+Z | Ctrl+Shift+Z
//   keep LABEL         remembers the store as it is now
//   expect LABEL|none  the store equals the remembered one (ids, times, names, colors), or is empty
//   saved              forgets the unsaved mark, so that the next change must set it again
//   clean              nothing is unsaved: the flag and the title say so
//   unsaved            the change since "saved" is marked in the flag and the title
//   canRedo yes|no     whether Redo is offered
//   export on|off      whether "Export All Clips" is enabled
void MainWindowClipsTest::undoScenarios_data()
{
    QTest::addColumn<QStringList>("steps");

    // Undoing past the saved state counts as a change too, so "unsaved" is expected after the
    // undo. The second "saved" is set on the empty store, which makes the redo count as a change
    // in its turn.
    QTest::newRow("create, undo, redo keeps id, times and color")
        << QStringList{"clip 1000 3000", "keep made", "saved", "undo",        "expect none",
                       "unsaved",        "saved",     "redo",  "expect made", "unsaved"};
    // The five letters of "Intro" have to form one step: a single undo must lead from the named
    // clip straight back to the unnamed one.
    QTest::newRow("create, rename: each one step, undone and redone in turn") << QStringList{
        "clip 1000 3000", "keep made",   "name 0 Intro", "keep named",  "undo", "expect made",
        "undo",           "expect none", "redo",         "expect made", "redo", "expect named"};
    // The saved mark lies just before the drag, so the undo returns to the saved state and must
    // clear the unsaved mark, and the redo must set it again.
    QTest::newRow("drag an end edge: undo puts it back, redo takes the drag again") << QStringList{
        "clip 1000 6000", "keep made",   "saved", "stretch 0 60", "keep stretched",   "unsaved",
        "undo",           "expect made", "clean", "redo",         "expect stretched", "unsaved"};
    QTest::newRow("delete a named clip, undo") << QStringList{
        "clip 1000 2000", "clip 3000 4000", "clip 5000 6000", "name 1 Verse", "keep three",
        "saved",          "delete 1",       "unsaved",        "canRedo no",   "undo",
        "expect three",   "redo",           "undo",           "expect three"};
    // The clips are made out of time order on purpose. After the undo the restored store must
    // match the snapshot in order as well as in content.
    QTest::newRow("clear all answered no, then yes, undo, redo") << QStringList{
        "clip 5000 6000", "clip 1000 2000", "clip 3000 4000", "keep three",  "clear no",
        "expect three",   "saved",          "clear yes",      "expect none", "unsaved",
        "undo",           "expect three",   "redo",           "expect none"};
    // Two steps follow the saved mark, the split and the rename of the right half in row 1. Only
    // when both are undone is the document clean again.
    QTest::newRow("split, rename a half, undo, redo") << QStringList{
        "clip 1000 5000", "name 0 Intro", "keep whole",    "saved",        "split 3000",
        "unsaved",        "keep halves",  "name 1 Chorus", "keep renamed", "undo",
        "expect halves",  "undo",         "expect whole",  "clean",        "redo",
        "expect halves",  "redo",         "expect renamed"};
    // The new clip replaces the undone split as the next step, so the redo shortcut has nothing to
    // do. The undo after it then removes the new clip and leaves the whole one; had the split been
    // redone, the store would differ.
    QTest::newRow("undo past a split, then a new clip discards the redo") << QStringList{
        "clip 1000 5000", "keep whole", "split 3000", "undo", "canRedo yes", "expect whole",
        "clip 6000 7000", "canRedo no", "redo",       "undo", "expect whole"};
}

void MainWindowClipsTest::undoScenarios()
{
    QFETCH(QStringList, steps);
    QMap<QString, ClipRegionStore> snapshots;
    for (const QString &step : std::as_const(steps)) {
        runStep(step.split(QLatin1Char(' ')), snapshots);
        // A failed check in a command returns from the interpreter only, so the loop has to ask
        // for the failure itself. Going on would run later commands on a wrong store and bury the
        // first cause; the warning names the command and the store at that moment.
        if (QTest::currentTestFailed()) {
            qWarning() << "failed at step" << step << "store:" << describe(access->store());
            return;
        }
    }
}

// The command was cut at single spaces, so each argument is one word and a name cannot contain a
// space. The first word selects the branch, and the branches read their arguments by position
// without checking how many there are.
void MainWindowClipsTest::runStep(const QStringList &step,
                                  QMap<QString, ClipRegionStore> &snapshots)
{
    const QString &op = step.at(0);
    if (op == QLatin1String("clip")) {
        // The count is checked because a refused range leaves the store as it was, and later
        // commands address rows by index.
        const int before = access->store().size();
        makeClipFromMarks(step.at(1).toLongLong(), step.at(2).toLongLong());
        QCOMPARE(access->store().size(), before + 1);
    } else if (op == QLatin1String("name")) {
        renameRow(step.at(1).toInt(), step.at(2));
        QCOMPARE(access->store().at(step.at(1).toInt()).customName, step.at(2));
    } else if (op == QLatin1String("delete")) {
        clickOn(part<QPushButton>(laidOutRows(*access->clipList()).at(step.at(1).toInt()),
                                  "deleteButton"));
    } else if (op == QLatin1String("clear")) {
        // Read before the click, since the question names the number of clips and the store is
        // empty once it has been answered with yes.
        const int count = access->store().size();
        // The answer must be set up before the click: the click does not return until the message
        // box has closed, so nothing after it could press a button.
        ModalAnswer answer(
            pressButton(step.at(1) == QLatin1String("yes") ? QMessageBox::Yes : QMessageBox::No),
            10000);
        clickOn(access->clipList()->findChild<QPushButton *>(QStringLiteral("clearAllButton")));
        QVERIFY(answer.answered);
        reactivate();
        QCOMPARE(answer.title, QStringLiteral("Clear All Clips"));
        QCOMPARE(answer.text,
                 QStringLiteral("Are you sure you want to delete all %1 clips?").arg(count));
    } else if (op == QLatin1String("split")) {
        seekTo(step.at(1).toLongLong());
        key(Qt::Key_B);
    } else if (op == QLatin1String("stretch")) {
        stretchClip(step.at(1).toInt(), step.at(2).toInt());
    } else if (op == QLatin1String("undo")) {
        QTest::keySequence(window.get(), QKeySequence::Undo);
    } else if (op == QLatin1String("redo")) {
        QTest::keySequence(window.get(), QKeySequence::Redo);
    } else if (op == QLatin1String("keep")) {
        snapshots.insert(step.at(1), access->store());
    } else if (op == QLatin1String("expect")) {
        // A label that was never kept yields an empty store, the same as "none", so each label
        // used here must have been kept earlier in the scenario.
        const ClipRegionStore expected =
            step.at(1) == QLatin1String("none") ? ClipRegionStore() : snapshots.value(step.at(1));
        QVERIFY2(sameClips(access->store(), expected),
                 qPrintable(describe(access->store()) + " != " + describe(expected)));
        verifyListShowsStore();
    } else if (op == QLatin1String("saved")) {
        access->document()->markSaved();
    } else if (op == QLatin1String("clean")) {
        // Checks the document state and the window's flag separately, because the window follows
        // the document and could lag behind it.
        QVERIFY(!access->isModified());
        QVERIFY2(!window->isWindowModified(), qPrintable(WindowTestSupport::shownTitle(*window)));
    } else if (op == QLatin1String("unsaved")) {
        QVERIFY(access->isModified());
        QVERIFY2(window->isWindowModified(), qPrintable(WindowTestSupport::shownTitle(*window)));
    } else if (op == QLatin1String("export")) {
        QCOMPARE(access->exportButton()->isEnabled(), step.at(1) == QLatin1String("on"));
    } else if (op == QLatin1String("canRedo")) {
        QCOMPARE(access->redoAction()->isEnabled(), step.at(1) == QLatin1String("yes"));
    } else {
        // A misspelled command fails the scenario here; if it were skipped, a check might silently
        // not take place.
        QFAIL(qPrintable("unknown step " + op));
    }
}

void MainWindowClipsTest::split_keepsLeftClip_andNamesHalves_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("atMs");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("leftName"); // empty with no split
    QTest::addColumn<QString>("rightName");

    QTest::newRow("named") << "Intro" << qint64(3000) << "Split clip at 00:03.000"
                           << "Intro_1"
                           << "Intro_2";
    // Without a custom name there is nothing to number, so both halves stay unnamed. Empty names
    // in this row therefore do not mean that no split took place.
    QTest::newRow("unnamed") << "" << qint64(3000) << "Split clip at 00:03.000"
                             << ""
                             << "";
    // The start and the end count as outside: a split at 1000 or 5000 would leave one half of zero
    // length.
    QTest::newRow("at the start") << "Intro" << qint64(1000)
                                  << "No clip at playhead position to split"
                                  << ""
                                  << "";
    QTest::newRow("at the end") << "Intro" << qint64(5000)
                                << "No clip at playhead position to split"
                                << ""
                                << "";
}

void MainWindowClipsTest::split_keepsLeftClip_andNamesHalves()
{
    QFETCH(QString, name);
    QFETCH(qint64, atMs);
    QFETCH(QString, status);
    QFETCH(QString, leftName);
    QFETCH(QString, rightName);

    makeClipFromMarks(1000, 5000);
    if (!name.isEmpty())
        renameRow(0, name);
    // A copy, as a split shortens the left clip in place. The limits below and the comparison of
    // an unchanged store need the values from before.
    const ClipRegion original = access->store().at(0);
    const int commands = access->undoStack()->count();

    seekTo(atMs);
    key(Qt::Key_B);
    QCOMPARE(access->statusLabel()->text(), status);
    const bool splits = atMs > original.startMs && atMs < original.endMs;
    if (!splits) {
        // A store with just the original clip stands for "nothing happened", so the refused split
        // is checked by id, times, name and color at once. The undo stack must not have grown
        // either, or Undo would offer a step without effect.
        ClipRegionStore unchanged;
        unchanged.append(original);
        QVERIFY(sameClips(access->store(), unchanged));
        QCOMPARE(access->undoStack()->count(), commands);
        return;
    }
    QCOMPARE(access->store().size(), 2);
    const ClipRegion &left = access->store().at(0);
    const ClipRegion &right = access->store().at(1);
    // The left half is the old clip with a new end and the right half is a new clip. Whatever
    // refers to the old id therefore goes on meaning the left half.
    QCOMPARE(left.id, original.id);
    QCOMPARE(left.color, original.color);
    QCOMPARE(left.startMs, 1000);
    QCOMPARE(left.endMs, atMs);
    QCOMPARE(left.customName, leftName);
    QVERIFY(right.id != original.id);
    QVERIFY(right.color != original.color);
    QCOMPARE(right.startMs, atMs);
    QCOMPARE(right.endMs, 5000);
    QCOMPARE(right.customName, rightName);
    QCOMPARE(access->undoStack()->count(), commands + 1);
    QCOMPARE(access->undoAction()->text(), QStringLiteral("&Undo Split clip"));
    verifyListShowsStore();
}

void MainWindowClipsTest::regionSplitSignal_splitsOnlyStrictlyInside_data()
{
    QTest::addColumn<qint64>("atMs");
    QTest::addColumn<QString>("status");
    QTest::newRow("inside") << qint64(2500) << "Split clip at 00:02.500";
    QTest::newRow("at the start") << qint64(1000) << "Invalid split point";
    QTest::newRow("at the end") << qint64(4000) << "Invalid split point";
    QTest::newRow("outside") << qint64(9000) << "Invalid split point";
}

// The view has no gesture for it, but the window listens to its signal.
void MainWindowClipsTest::regionSplitSignal_splitsOnlyStrictlyInside()
{
    QFETCH(qint64, atMs);
    QFETCH(QString, status);
    makeClipFromMarks(1000, 4000);
    const QString id = access->store().at(0).id;
    // The signal names the clip by id and gives the time itself, so the playhead plays no part
    // here. The handler has finished when emit returns, which is why the results are read without
    // waiting.
    emit access->waveform()->regionSplit(id, atMs);
    QCOMPARE(access->statusLabel()->text(), status);
    // The expected outcome is read from the status text of the data row: only "Split clip at ..."
    // begins with "Split", while the refusal begins with "Invalid".
    const bool splits = status.startsWith(QLatin1String("Split"));
    QCOMPARE(access->store().size(), splits ? 2 : 1);
    QCOMPARE(access->store().at(0).id, id);
    QCOMPARE(access->store().at(0).endMs, splits ? atMs : 4000);
    // The first step comes from making the clip, so a split brings the count to 2 and a refused
    // one leaves it at 1.
    QCOMPARE(access->undoStack()->count(), splits ? 2 : 1);
}

void MainWindowClipsTest::clearAll_onEmptyStore_asksNothing()
{
    // The menu action is found by its text, including the ampersand of its shortcut letter. A
    // changed text leaves the pointer null, which the check after the loop catches.
    QAction *clearAll = nullptr;
    for (QAction *action : window->findChildren<QAction *>())
        if (action->text() == QStringLiteral("&Clear All Clips"))
            clearAll = action;
    QVERIFY(clearAll);
    const QString status = access->statusLabel()->text();
    // Ready to answer yes if a question did appear. It keeps an unexpected box from blocking the
    // test, and its flag then shows that something was asked.
    ModalAnswer answer(pressButton(QMessageBox::Yes), 10000);
    clearAll->trigger();
    QVERIFY(!answer.answered);
    QCOMPARE(access->undoStack()->count(), 0);
    QCOMPARE(access->statusLabel()->text(), status);
    QCOMPARE(WindowTestSupport::shownTitle(*window), QStringLiteral("long.wav \u2014 Tarnwick"));
}

void MainWindowClipsTest::removingEveryClip_disablesExport_data()
{
    QTest::addColumn<bool>("throughClearAll");
    QTest::newRow("delete button of the last clip") << false;
    QTest::newRow("clear all") << true;
}

void MainWindowClipsTest::removingEveryClip_disablesExport()
{
    QFETCH(bool, throughClearAll);
    makeClipFromMarks(1000, 2000);
    QVERIFY(access->exportButton()->isEnabled());
    // Making the clip has already marked the document as changed. Setting it to saved here means
    // the asterisk checked below can come only from the removal.
    access->document()->markSaved();
    const QString status = access->statusLabel()->text();

    if (throughClearAll) {
        ModalAnswer answer(pressButton(QMessageBox::Yes), 10000);
        clickOn(access->clipList()->findChild<QPushButton *>(QStringLiteral("clearAllButton")));
        QVERIFY(answer.answered);
        reactivate();
    } else {
        clickOn(part<QPushButton>(laidOutRows(*access->clipList()).at(0), "deleteButton"));
    }
    QVERIFY(access->store().isEmpty());
    // Both ways of removing must end alike: export off, title marked, status line untouched and
    // the placeholder label visible in the list.
    QVERIFY(!access->exportButton()->isEnabled());
    QCOMPARE(WindowTestSupport::shownTitle(*window), QStringLiteral("long.wav* \u2014 Tarnwick"));
    QCOMPARE(access->statusLabel()->text(), status);
    QVERIFY(access->clipList()->findChild<QLabel *>(QStringLiteral("emptyLabel"))->isVisible());

    // The button follows the clips, also when an undo brings one back.
    QTest::keySequence(window.get(), QKeySequence::Undo);
    QCOMPARE(access->store().size(), 1);
    QVERIFY(access->exportButton()->isEnabled());
}

void MainWindowClipsTest::rename_changesStoreAtEveryKeystroke_asOneStep_withoutRebuild()
{
    // The clip starts at 00:01.000 and has no custom name, which is where the "Clip 00:01.000" in
    // the undo text further down comes from.
    makeClipFromMarks(1000, 2000);
    access->document()->markSaved();
    const int commands = access->undoStack()->count();
    auto *edit = part<QLineEdit>(laidOutRows(*access->clipList()).at(0), "nameEdit");
    QCOMPARE(edit->placeholderText(), QStringLiteral("Custom name (optional)"));
    clickOn(edit);

    // The key is sent without Shift, so it types a small letter. The store is read after each key
    // to show that the name arrives at once and not only when editing ends.
    QTest::keyClick(edit, Qt::Key_A);
    QCOMPARE(access->store().at(0).customName, QStringLiteral("a"));
    QTest::keyClick(edit, Qt::Key_B);
    QCOMPARE(access->store().at(0).customName, QStringLiteral("ab"));
    // Same field, still focused: no rebuild under the typing user.
    QCOMPARE(laidOutRows(*access->clipList()).at(0), edit->parentWidget());
    QVERIFY(edit->hasFocus());
    QCOMPARE(edit->cursorPosition(), 2);
    // One editing of the field is one step.
    QCOMPARE(access->undoStack()->count(), commands + 1);
    QCOMPARE(access->undoStack()->undoText(), QStringLiteral("Rename clip Clip 00:01.000"));
    QCOMPARE(WindowTestSupport::shownTitle(*window), QStringLiteral("long.wav* \u2014 Tarnwick"));

    // Typed back to what was saved: no step, nothing unsaved.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(access->store().at(0).customName, QString());
    // The count falls back to its value before the typing: a rename that ends at the name it began
    // with leaves no step on the stack.
    QCOMPARE(access->undoStack()->count(), commands);
    QCOMPARE(WindowTestSupport::shownTitle(*window), QStringLiteral("long.wav \u2014 Tarnwick"));
}

void MainWindowClipsTest::selection_fromListAndWaveform_reachesTheSameClip()
{
    makeClipFromMarks(1000, 3000);
    makeClipFromMarks(5000, 8000);
    seekTo(0); // keep the playhead away from the clips: a press near it grabs it
    WaveformWidget *view = access->waveform();
    // Looks up the row anew on each call, because making a clip can rebuild the list and a stored
    // row pointer would then be stale. The highlight is recognized by its color in the row's style
    // sheet.
    const auto highlighted = [this](int row) {
        return laidOutRows(*access->clipList())
            .at(row)
            ->styleSheet()
            .contains(QStringLiteral("#094771"));
    };

    // 6500 is the middle of the second clip, far from both edges, so the press selects the clip
    // and does not take hold of an edge.
    const QPoint onSecond(view->msToPixel(6500), view->height() / 3);
    QTest::mousePress(view, Qt::LeftButton, {}, onSecond);
    QTest::mouseRelease(view, Qt::LeftButton, {}, onSecond);
    QVERIFY(!access->isSelected(0));
    QVERIFY(access->isSelected(1));
    QVERIFY(!highlighted(0));
    QVERIFY(highlighted(1));
    QCOMPARE(access->store().at(1).startMs, 5000); // a press alone moves nothing
    // A click inside a clip also puts the playhead there, but plays nothing.
    QTRY_COMPARE(access->audioEngine()->position(), view->pixelToMs(onSecond.x()));
    QVERIFY(!access->isPlaying());

    // The number label is clicked because it is a plain part of the row, unlike the name field and
    // the buttons, which have actions of their own.
    clickOn(part<QLabel>(laidOutRows(*access->clipList()).at(0), "numberLabel"));
    QVERIFY(access->isSelected(0));
    QVERIFY(!access->isSelected(1));
    QVERIFY(highlighted(0));
    QVERIFY(!highlighted(1));

    // A rebuild for a new clip keeps the highlight on the same clip.
    makeClipFromMarks(10000, 11000);
    QCOMPARE(laidOutRows(*access->clipList()).size(), 3);
    QVERIFY(highlighted(0));
    QVERIFY(!highlighted(1));
    QVERIFY(!highlighted(2));
}

void MainWindowClipsTest::clipPreview_stopsAtClipEnd_andPlayRestartsIt()
{
    makeClipFromMarks(1000, 1600);
    // Moves the playhead outside the clip, which shows that the preview goes to the clip by
    // itself. It comes before the connection, so this seek is not recorded among the played
    // positions.
    seekTo(0);
    AudioEngine *engine = access->audioEngine();
    QList<qint64> positions;
    connect(engine, &AudioEngine::positionChanged, this, [&](qint64 ms) { positions << ms; });
    // The highest position seen since the list was last cleared, or -1 if there was none. Because
    // of the -1 an empty list cannot count as having reached the clip's end.
    const auto furthest = [&] {
        return positions.isEmpty() ? qint64(-1)
                                   : *std::max_element(positions.cbegin(), positions.cend());
    };
    // Both parts are needed: a stopped player alone would also be true before playing begins, and
    // a position of 1600 alone would be true for a player that runs on past the end.
    const auto playedThroughClip = [&] { return furthest() >= 1600 && !access->isPlaying(); };

    const QString status = access->statusLabel()->text();
    clickOn(part<QPushButton>(laidOutRows(*access->clipList()).at(0), "previewButton"));
    QVERIFY(waitUntil([&] { return access->isPlaying(); }));
    // Without a sound server the first play says once that it is silent.
    QCOMPARE(access->statusLabel()->text(),
             engine->isSilent() ? QStringLiteral("No sound output: playing silently") : status);
    QCOMPARE(access->playPauseButton()->text(), QStringLiteral(" Pause"));
    QVERIFY(waitUntil(playedThroughClip));
    // Positions arrive at intervals, so a report somewhat past 1600 is allowed; reaching 2000
    // would mean that playback ran on beyond the clip.
    QVERIFY2(furthest() < 2000, qPrintable(QString::number(furthest())));
    QCOMPARE(access->playPauseButton()->text(), QStringLiteral("  Play"));

    // Play now starts the clip again from its start, and stops at its end again.
    positions.clear();
    clickOn(access->playPauseButton());
    QVERIFY(waitUntil([&] { return access->isPlaying() && !positions.isEmpty(); }));
    // The first reported position may lie a little after the start. Below 1300 it still proves a
    // restart from 1000, as continuing from the stop would report about 1600.
    QVERIFY2(positions.first() >= 1000 && positions.first() < 1300,
             qPrintable(QString::number(positions.first())));
    QVERIFY(waitUntil(playedThroughClip));
    QVERIFY2(furthest() < 2000, qPrintable(QString::number(furthest())));
    // The connected lambda holds references to local variables, while the engine and this object
    // outlive the function, so the connection has to end before they go.
    disconnect(engine, &AudioEngine::positionChanged, this, nullptr);
}

void MainWindowClipsTest::unknownIds_changeNothing()
{
    makeClipFromMarks(1000, 2000);
    const ClipRegionStore before = access->store();
    access->document()->markSaved();
    const QString status = access->statusLabel()->text();
    const int commands = access->undoStack()->count();
    const QString nobody = QStringLiteral("not-a-clip");

    // As if a row or the view asked for a clip that is gone.
    emit access->clipList()->clipDeleteRequested(nobody);
    emit access->waveform()->regionSplit(nobody, 1500);
    emit access->clipList()->clipNameChanged(nobody, QStringLiteral("x"));
    emit access->clipList()->clipPlayRequested(nobody);

    QVERIFY(sameClips(access->store(), before));
    QCOMPARE(access->undoStack()->count(), commands);
    QVERIFY(!access->isModified());
    QCOMPARE(access->statusLabel()->text(), status);
    // The play request must not start region playback either, which the store and undo checks
    // would not show.
    QVERIFY(!access->audioEngine()->isPlayingRegion());
}

void MainWindowClipsTest::clipRow_fitsThePanel_withWholeTimeText_data()
{
    QTest::addColumn<bool>("narrowPanel");
    QTest::newRow("side panel of the window") << false;
    QTest::newRow("300 px panel") << true;
}

void MainWindowClipsTest::clipRow_fitsThePanel_withWholeTimeText()
{
    QFETCH(bool, narrowPanel);
    // Declared before the narrow list, which is given its address. Locals are destroyed in reverse
    // order, so the list goes first and the model is there for its whole life.
    ClipModel model;
    std::unique_ptr<ClipListWidget> narrowList;
    ClipListWidget *list = access->clipList();
    // The narrow case shows a separate list with its own model at a fixed 300 pixels, independent
    // of the window's splitter or layout. Both cases use the clip 1230 to 3905, so the checks
    // below apply to either.
    if (narrowPanel) {
        model.addClip(ClipRegion(1230, 3905));
        narrowList = std::make_unique<ClipListWidget>();
        narrowList->setModel(&model);
        narrowList->resize(300, 400);
        narrowList->show();
        QVERIFY(QTest::qWaitForWindowExposed(narrowList.get()));
        list = narrowList.get();
    } else {
        makeClipFromMarks(1230, 3905);
    }
    const QWidget *viewport = list->findChild<QScrollArea *>()->viewport();
    ClipItemWidget *row = laidOutRows(*list).at(0);
    // Brings a widget's rectangle into the coordinates of the scroll area's viewport, so that
    // widgets nested at different depths can be compared with each other and with the visible
    // area. The widget must lie inside that viewport.
    const auto inViewport = [&](const QWidget *widget) {
        return QRect(widget->mapTo(viewport, QPoint(0, 0)), widget->size());
    };
    // A new row is shown and laid out through posted events.
    QTRY_VERIFY(row->isVisible());
    // Handling one layout request can post another for a widget further up or down, so a single
    // pass may not settle nested layouts; a few passes are made before anything is measured.
    for (int round = 0; round < 4; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY2(viewport->rect().contains(inViewport(row)),
             qPrintable(
                 QStringLiteral("row %1 wide, panel %2").arg(row->width()).arg(viewport->width())));
    const QRect visible = viewport->rect();
    auto *preview = part<QPushButton>(row, "previewButton");
    auto *remove = part<QPushButton>(row, "deleteButton");
    // A squeezed row could shrink the buttons or push them out of sight, so their full size and
    // their place within the visible area are checked separately.
    for (const QPushButton *button : {preview, remove}) {
        QCOMPARE(button->size(), QSize(32, 32));
        QVERIFY(visible.contains(inViewport(button)));
    }

    auto *time = part<QLabel>(row, "timeLabel");
    QCOMPARE(time->text(), QStringLiteral("00:01.230 \u2192 00:03.905  (Duration: 00:02.675)"));
    // Measures the wrapped text at the label's real width with ample height, then compares the
    // result with the space the label has. Wrapping onto more lines is fine as long as the label
    // is tall enough; a single word wider than the label, or a cut-off line, fails.
    const QRect room = time->contentsRect();
    const QRect needed = QFontMetrics(time->font())
                             .boundingRect(QRect(0, 0, room.width(), 10000),
                                           Qt::TextWordWrap | time->alignment(), time->text());
    QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
             qPrintable(QStringLiteral("needs %1x%2, has %3x%4")
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(room.width())
                            .arg(room.height())));
    // The text and the name field must end left of the preview button. Each could fit its own
    // rectangle and still lie under the button.
    QVERIFY(inViewport(time).right() < inViewport(preview).left());
    QVERIFY(inViewport(part<QLineEdit>(row, "nameEdit")).right() < inViewport(preview).left());
}

// Supplies a main function that creates the application object before running the tests, which
// widgets need. The moc output is included below because the class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_MAIN(MainWindowClipsTest)
#include "tst_mainwindow_clips.moc"
