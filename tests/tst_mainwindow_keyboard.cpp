/*
 * Sends real key events to a shown main window and checks what each does to playback, clips, view,
 * focus and status text. One window with a six-second audio file is loaded once and shared,
 * because loading is slow; init() puts it back to a known state before each test and each data
 * row. Tests that need an empty window, or that would spoil the shared one, build their own. The
 * helpers set up state through the engine, the model or widget signals, so that the key under test
 * is what changes it. Most key effects are then compared at once, while engine changes are waited
 * for, because they arrive through the event loop.
 */
#include "WindowParts.h"

#include "gui/playback/AudioEngine.h"
#include "gui/cliplist/ClipItemWidget.h"
#include "gui/cliplist/ClipListWidget.h"
#include "core/export/ExportManager.h"
#include "TestSupport.h"
#include "gui/waveform/WaveformWidget.h"
#include "WindowTestSupport.h"

#include <memory>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTimer>
#include <QUndoStack>
#include <QWindow>

using WindowTestSupport::currentRows;
using WindowTestSupport::findAction;
using WindowTestSupport::LoadTimeoutMs;

namespace {

// Length of the generated file. Expected positions near the end are computed from it, so the
// decoded length has to match to the millisecond, which initTestCase() checks.
constexpr qint64 DurationMs = 6000;

// Finds the highlight by its background colour in the row's style sheet, so a change of that
// colour makes each row look unhighlighted here. More than one id can come back, which lets a test
// notice a stale highlight.
QStringList highlightedRows(ClipListWidget *list)
{
    QStringList ids;
    for (ClipItemWidget *row : currentRows(list))
        if (row->styleSheet().contains(QLatin1String("#094771")))
            ids << row->clipId();
    return ids;
}

// Wraps the single selected id in a list, empty when nothing is selected, so it compares directly
// with the result of highlightedRows().
QStringList selectedClips(const ClipModel &model)
{
    const QString id = model.selectedClipId();
    return id.isEmpty() ? QStringList() : QStringList{id};
}

// A real key press and release through the window system, shortcuts included.
void press(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

// Sends one key click per character. A character outside Latin-1 turns into 0 in toLatin1(), so
// the text has to stay within that range.
void typeText(QWidget *window, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(window->windowHandle(), c.toLatin1());
}

// Waits because focus is only reported once the window is active and the widget can take it.
// Returns false after the default timeout of five seconds, for instance for a hidden widget, so
// callers wrap it in QVERIFY.
bool focusOn(QWidget *widget)
{
    widget->setFocus(Qt::OtherFocusReason);
    return QTest::qWaitFor([widget] { return QApplication::focusWidget() == widget; });
}

} // namespace

// Qt Test runs the private slots in order of declaration. A slot ending in _data supplies the rows
// for the test of the same name, and init() runs again before each of those rows.
class MainWindowKeyboardTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void seekKeys_moveThePosition_data();
    void seekKeys_moveThePosition();
    void spaceAndK_togglePlaybackAndAreAlwaysTaken();
    void keysOnFocusedWidgets_data();
    void keysOnFocusedWidgets();
    void textField_keepsSpaceHomeEndAndArrows_data();
    void textField_keepsSpaceHomeEndAndArrows();
    void upDown_navigateClips_data();
    void upDown_navigateClips();
    void upDown_walkTheListAndStopAtTheEnds();
    void g_togglesSnapWithoutTheMenu();
    void z_twiceRestoresTheView();
    void z_withoutAView_data();
    void z_withoutAView();
    void escape_clearsSelectionMarksAndPlayback();
    void f6_togglesTheClipsPanelAndTabMovesTheFocus_data();
    void f6_togglesTheClipsPanelAndTabMovesTheFocus();
    void keymap_bindsEveryKeyOnceAndListsIt();
    void delete_removesOnlyASelectedClip_data();
    void delete_removesOnlyASelectedClip();
    void messageBox_keepsItsOwnKeys();
    void popup_keepsItsOwnKeys();
    void brackets_changeSpeedWithinLimits_andItIsRemembered();

private:
    // A shown, active window with the test file opened from the recent list.
    std::unique_ptr<MainWindow> windowWithAudio();
    std::unique_ptr<MainWindow> windowWithoutAudio();
    bool seekTo(qint64 ms);
    bool play();
    void addClips(const QList<qint64> &starts);

    // Holds the generated audio file and deletes it with the test object, so it has to outlive the
    // windows that have the file open.
    QTemporaryDir m_dir;
    QString m_audio;
    std::unique_ptr<MainWindow> m_window; // shared by the tests that need audio
    // Built on *m_window and declared after it, so that it is also destroyed first when the
    // members go.
    std::unique_ptr<WindowParts> m_access;
};

// Order matters here: the settings are reset before the first window is built, and the audio file
// exists before the window is asked to open it. If a check fails, Qt Test skips the tests, so they
// can use m_window and m_access without testing for null.
void MainWindowKeyboardTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    WindowTestSupport::resetSettings();
    // Windows and dialogs come and go during the run; closing the last visible one must not ask
    // the application to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    m_audio = m_dir.filePath(QStringLiteral("six.wav"));
    // The divisor is a double, so 6000 ms becomes 6.0 s and a length that is not a whole number of
    // seconds would not be cut off.
    QVERIFY(TestSupport::makeAudio(m_audio, "sine=frequency=440", DurationMs / 1000.0));
    m_window = windowWithAudio();
    QVERIFY(m_window);
    m_access = std::make_unique<WindowParts>(*m_window);
    // The rows for End and for the jump past the end expect 6000 - 100 = 5900 and 6000. A file
    // decoded a little longer or shorter would fail them for no fault of the keys, so the length
    // is settled here.
    QCOMPARE(m_access->audioEngine()->audioInfo().durationMs, DurationMs);
}

void MainWindowKeyboardTest::cleanupTestCase()
{
    // The access object goes first because it was made from the window.
    m_access.reset();
    m_window.reset();
}

// Undoes what an earlier test or row may have left behind. The engine is stopped before the seek
// so the position does not run on, and focus comes last because the keys go to the focused widget.
// Playback speed is not reset here, so a test that changes it has to put it back itself.
void MainWindowKeyboardTest::init()
{
    WindowParts &a = *m_access;
    a.audioEngine()->stop();
    QTRY_VERIFY(!a.isPlaying());
    a.model().resetClips();
    a.model().clearMarks();
    a.waveform()->setZoom(1.0);
    a.waveform()->setScrollOffset(0.0);
    a.waveform()->setSnapMode(WaveformWidget::SnapMode::Off);
    a.clipsToggleButton()->setChecked(true);
    a.formatCombo()->setCurrentIndex(0);
    a.bitrateSpin()->setValue(192);
    a.namingCombo()->setCurrentIndex(0);
    // Cleared after the setters above, so that a message caused by one of them cannot be taken for
    // the effect of a key. Several tests expect an empty text.
    a.statusLabel()->clear();
    QVERIFY(seekTo(0));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QVERIFY(focusOn(a.waveform()));
}

// Opens the file the way a user would, through the recent files menu, and takes the "Loaded: "
// status as the sign that it is ready. Returns null if loading times out or the window does not
// become active; callers check for that.
std::unique_ptr<MainWindow> MainWindowKeyboardTest::windowWithAudio()
{
    // Seeded before the window is built, so that the first entry of its recent files menu is the
    // test file.
    WindowTestSupport::seedRecentFiles({m_audio});
    auto window = std::make_unique<MainWindow>();
    window->show();
    WindowParts access(*window);
    access.recentFilesMenu()->actions().first()->trigger();
    const bool loaded = QTest::qWaitFor(
        [&] { return access.statusLabel()->text().startsWith(QStringLiteral("Loaded: ")); },
        LoadTimeoutMs);
    if (!loaded || !QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}

// Gives a window in its start state, with nothing opened. Like windowWithAudio() it returns null
// if the window does not become active, since key presses would then go astray.
std::unique_ptr<MainWindow> MainWindowKeyboardTest::windowWithoutAudio()
{
    auto window = std::make_unique<MainWindow>();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}

// Waits for exactly this position, so ms has to lie within the file: a target that the engine
// limits to another value would run into the timeout. The first comparison comes straight after
// the seek, before any events are handled.
bool MainWindowKeyboardTest::seekTo(qint64 ms)
{
    AudioEngine *engine = m_access->audioEngine();
    engine->seek(ms);
    return QTest::qWaitFor([engine, ms] { return engine->position() == ms; });
}

// Starts the engine directly instead of by Space, so tests of other keys do not depend on that
// one. The wait is needed because the state change may come later than the call.
bool MainWindowKeyboardTest::play()
{
    m_access->audioEngine()->play();
    return QTest::qWaitFor([this] { return m_access->isPlaying(); }, 5000);
}

// Emits the waveform's own signal, as if each region had been drawn there, so the clips take the
// usual path into the store and the list. Each is 500 ms long: a start of 1000 gives 1000 to 1500.
// Equal starts are allowed. The status is cleared afterwards so that only the next key's message
// is seen.
void MainWindowKeyboardTest::addClips(const QList<qint64> &starts)
{
    for (qint64 start : starts)
        emit m_access->waveform()->regionCreated(start, start + 500);
    m_access->statusLabel()->clear();
}

void MainWindowKeyboardTest::seekKeys_moveThePosition_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<qint64>("to");
    QTest::addColumn<QString>("status");
    // The streamed values must have exactly the column's type, or Qt Test stops at the row. That
    // is why the flags are built explicitly here and the numbers below are written as qint64.
    const auto none = Qt::KeyboardModifiers(Qt::NoModifier);
    const auto shift = Qt::KeyboardModifiers(Qt::ShiftModifier);
    const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Right: a second on")
        << Qt::Key_Right << none << qint64(1000) << false << qint64(2000) << "";
    QTest::newRow("Ctrl+Right: 100 ms on")
        << Qt::Key_Right << ctrl << qint64(1000) << false << qint64(1100) << "";
    // Starts at 4000; the 5 s jump would reach 9000 and is limited to 6000.
    QTest::newRow("Shift+Right 2 s before the end stops at the end")
        << Qt::Key_Right << shift << DurationMs - 2000 << false << DurationMs << "";
    QTest::newRow("Left: a second back")
        << Qt::Key_Left << none << qint64(1500) << false << qint64(500) << "";
    // 50 - 100 would be -50, which is limited to 0.
    QTest::newRow("Ctrl+Left at 50 ms stops at 0")
        << Qt::Key_Left << ctrl << qint64(50) << false << qint64(0) << "";
    QTest::newRow("Shift+Left: 5 s back")
        << Qt::Key_Left << shift << qint64(5500) << false << qint64(500) << "";
    QTest::newRow("Home") << Qt::Key_Home << none << qint64(3000) << false << qint64(0)
                          << "Jump to start";
    QTest::newRow("End: 100 ms before the end")
        << Qt::Key_End << none << qint64(3000) << false << DurationMs - 100 << "Jump to end";
    QTest::newRow("L stopped: a second on")
        << Qt::Key_L << none << qint64(1000) << false << qint64(2000) << "";
    QTest::newRow("J stopped: a second back")
        << Qt::Key_J << none << qint64(3000) << false << qint64(2000) << "";
    // L and J depend on playback: a second when stopped, as in the two rows above, and 5 s when
    // playing. Starting at 0 puts the target at 5000, which leaves a second of audio for the
    // position to run on before the file ends.
    QTest::newRow("L playing: 5 s on")
        << Qt::Key_L << none << qint64(0) << true << qint64(5000) << "";
    QTest::newRow("J playing: 5 s back")
        << Qt::Key_J << none << qint64(5500) << true << qint64(500) << "";
}

void MainWindowKeyboardTest::seekKeys_moveThePosition()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(qint64, from);
    QFETCH(bool, playing);
    QFETCH(qint64, to);
    QFETCH(QString, status);
    AudioEngine *engine = m_access->audioEngine();
    // Playback starts before the seek, so the time it takes to get going does not move the
    // position away from the row's starting point.
    if (playing)
        QVERIFY(play());
    QVERIFY(seekTo(from));
    press(m_window.get(), key, modifiers);
    if (playing) {
        // The position runs on while playing; the jump itself is 5 s either way.
        QTRY_VERIFY2(engine->position() >= to && engine->position() < to + 800,
                     qPrintable(QString::number(engine->position())));
        QVERIFY(m_access->isPlaying());
    } else {
        // When stopped, the position must settle on the exact target; no tolerance is needed
        // because nothing runs on.
        QTRY_COMPARE(engine->position(), to);
    }
    // Without a sound server the first play says once that it is silent.
    const QString silent = QStringLiteral("No sound output: playing silently");
    // The message about silent output is accepted only in rows that play and expect no text, and
    // then the engine has to confirm that it really is silent. Any other text has to match the
    // row.
    if (playing && status.isEmpty() && m_access->statusLabel()->text() == silent)
        QVERIFY(engine->isSilent());
    else
        QCOMPARE(m_access->statusLabel()->text(), status);
}

void MainWindowKeyboardTest::spaceAndK_togglePlaybackAndAreAlwaysTaken()
{
    // A focused button would click on Space; the filter takes the key first.
    QVERIFY(focusOn(m_access->clipsToggleButton()));
    press(m_window.get(), Qt::Key_Space);
    QTRY_VERIFY(m_access->isPlaying());
    press(m_window.get(), Qt::Key_Space);
    QTRY_VERIFY(!m_access->isPlaying());
    QVERIFY(m_access->clipsToggleButton()->isChecked());
    // K only ever pauses.
    QVERIFY(play());
    press(m_window.get(), Qt::Key_K);
    QTRY_VERIFY(!m_access->isPlaying());
    // The spy is made after the pause, so it records only what the second K does. Nothing can be
    // awaited when nothing should happen, so 300 ms without a state change counts as proof.
    QSignalSpy resumed(m_access->audioEngine(), &AudioEngine::playbackStateChanged);
    press(m_window.get(), Qt::Key_K);
    QVERIFY(!resumed.wait(300));

    // Without audio Space is still taken: the focused button keeps its checked state, playback
    // does not start and the start message stays.
    auto window = windowWithoutAudio();
    QVERIFY(window);
    WindowParts access(*window);
    QSignalSpy playback(access.audioEngine(), &AudioEngine::playbackStateChanged);
    QVERIFY(focusOn(access.clipsToggleButton()));
    press(window.get(), Qt::Key_Space);
    QVERIFY(access.clipsToggleButton()->isChecked());
    QVERIFY(!playback.wait(300));
    QCOMPARE(access.statusLabel()->text(), QStringLiteral("Ready - Open an audio file to begin"));
}

// The same keys are tried with and without audio. With no audio they keep their usual meaning in
// the focused widget; with audio the window takes them first, so before and after are equal and
// the status names the window's reaction.
void MainWindowKeyboardTest::keysOnFocusedWidgets_data()
{
    QTest::addColumn<bool>("withAudio");
    QTest::addColumn<bool>("inSpinBox"); // else in the format combo box
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("status"); // empty: unchanged
    // End selects the last format, so the 6 stands for a list of seven entries and has to follow
    // when formats are added or removed.
    QTest::newRow("no audio: End reaches the combo box")
        << false << false << Qt::Key_End << 0 << 6 << "";
    QTest::newRow("no audio: Home reaches the combo box")
        << false << false << Qt::Key_Home << 3 << 0 << "";
    QTest::newRow("no audio: Up reaches the spin box")
        << false << true << Qt::Key_Up << 192 << 193 << "";
    QTest::newRow("no audio: Down reaches the spin box")
        << false << true << Qt::Key_Down << 192 << 191 << "";
    QTest::newRow("audio: End is taken from the combo box")
        << true << false << Qt::Key_End << 0 << 0 << "Jump to end";
    QTest::newRow("audio: Home is taken from the combo box")
        << true << false << Qt::Key_Home << 3 << 3 << "Jump to start";
    // init() has emptied the clip list, so the window takes the key but finds nowhere to go. Had
    // the spin box received it, the value would be 193.
    QTest::newRow("audio: Up is taken from the spin box")
        << true << true << Qt::Key_Up << 192 << 192 << "No clips to navigate";
    QTest::newRow("audio: Down is taken from the spin box")
        << true << true << Qt::Key_Down << 192 << 192 << "No clips to navigate";
}

void MainWindowKeyboardTest::keysOnFocusedWidgets()
{
    QFETCH(bool, withAudio);
    QFETCH(bool, inSpinBox);
    QFETCH(Qt::Key, key);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(QString, status);
    // Declared outside the if so that the window lives until the end of the test; it stays null in
    // the rows that use the shared window.
    std::unique_ptr<MainWindow> ownWindow;
    if (!withAudio) {
        ownWindow = windowWithoutAudio();
        QVERIFY(ownWindow);
    }
    MainWindow *window = withAudio ? m_window.get() : ownWindow.get();
    WindowParts access(*window);
    const QString statusBefore = access.statusLabel()->text();
    // The branches have different pointer types, so both are cast to the common base.
    QWidget *target = inSpinBox ? static_cast<QWidget *>(access.bitrateSpin())
                                : static_cast<QWidget *>(access.formatCombo());
    if (inSpinBox)
        access.bitrateSpin()->setValue(before);
    else
        access.formatCombo()->setCurrentIndex(before);
    QVERIFY(focusOn(target));
    press(window, key);
    const int value =
        inSpinBox ? access.bitrateSpin()->value() : access.formatCombo()->currentIndex();
    QCOMPARE(value, after);
    QCOMPARE(access.statusLabel()->text(), status.isEmpty() ? statusBefore : status);
}

void MainWindowKeyboardTest::textField_keepsSpaceHomeEndAndArrows_data()
{
    QTest::addColumn<bool>("clipName"); // else the custom naming pattern
    QTest::newRow("a clip's name field") << true;
    QTest::newRow("the custom naming pattern") << false;
}

// Runs one sequence of keys against two kinds of text field. Typing and cursor keys must reach the
// field and its stored value, without moving the playhead, starting playback or leaving a status
// message; Up and Down are the exception.
void MainWindowKeyboardTest::textField_keepsSpaceHomeEndAndArrows()
{
    QFETCH(bool, clipName);
    WindowParts &a = *m_access;
    addClips({1000, 3000});
    QLineEdit *field = a.customPatternEdit();
    if (clipName) {
        QList<ClipItemWidget *> rows = currentRows(a.clipList());
        QCOMPARE(rows.size(), 2);
        field = rows.first()->findChild<QLineEdit *>(QStringLiteral("nameEdit"));
    } else {
        // The custom pattern is the last entry of the combo box, and its field is shown only once
        // that entry is chosen. A hidden field could not take the focus.
        a.namingCombo()->setCurrentIndex(a.namingCombo()->count() - 1);
        QTRY_VERIFY(field->isVisible());
    }
    // Between the two clips, so that a stray jump would show as a changed position and Down has a
    // clip ahead of it at 3000.
    QVERIFY(seekTo(2000));
    QVERIFY(focusOn(field));

    // The text includes a space, which would start playback if the window took it, and an "o",
    // which is a shortcut for setting a mark outside text fields.
    typeText(m_window.get(), QStringLiteral("Verse two"));
    QCOMPARE(field->text(), QStringLiteral("Verse two"));
    if (clipName)
        QCOMPARE(a.store().at(0).customName, QStringLiteral("Verse two"));
    else
        QCOMPARE(a.document()->exportSettings().namingPattern, QStringLiteral("Verse two"));
    // The text has nine characters, so the cursor goes 0, 1, 9, 8 for Home, Right, End, Left. Each
    // step starts where the last one ended.
    press(m_window.get(), Qt::Key_Home);
    QCOMPARE(field->cursorPosition(), 0);
    press(m_window.get(), Qt::Key_Right);
    QCOMPARE(field->cursorPosition(), 1);
    press(m_window.get(), Qt::Key_End);
    QCOMPARE(field->cursorPosition(), 9);
    press(m_window.get(), Qt::Key_Left);
    QCOMPARE(field->cursorPosition(), 8);
    QVERIFY(!a.isPlaying());
    QCOMPARE(a.audioEngine()->position(), qint64(2000));
    QCOMPARE(a.statusLabel()->text(), QString());

    // Up and Down still move between the clips.
    press(m_window.get(), Qt::Key_Down);
    QCOMPARE(a.statusLabel()->text(), QStringLiteral("Jumped to Clip 2 at 00:03.000"));
    QCOMPARE(QApplication::focusWidget(), field);
}

// Clips start at 1000, 3000 and 3000. The rows with 40 ms show that a start this close to the
// playhead counts as already reached: Down from 960 passes over 1000 to 3000, and Up from 1040
// finds nothing earlier.
void MainWindowKeyboardTest::upDown_navigateClips_data()
{
    QTest::addColumn<qint64>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("target"); // -1: nothing moves
    QTest::addColumn<QString>("status");
    QTest::newRow("Down: the first of two clips at the next start")
        << qint64(1000) << Qt::Key_Down << 1 << "Jumped to Clip 2 at 00:03.000";
    QTest::newRow("Down 40 ms before a start skips it")
        << qint64(960) << Qt::Key_Down << 1 << "Jumped to Clip 2 at 00:03.000";
    QTest::newRow("Down at the last start stops")
        << qint64(3000) << Qt::Key_Down << -1 << "Already at the last clip";
    QTest::newRow("Up: the previous start")
        << qint64(3000) << Qt::Key_Up << 0 << "Jumped to Clip 1 at 00:01.000";
    QTest::newRow("Up 40 ms after the first start stops")
        << qint64(1040) << Qt::Key_Up << -1 << "Already at the first clip";
    QTest::newRow("Up at 0 stops") << qint64(0) << Qt::Key_Up << -1 << "Already at the first clip";
}

void MainWindowKeyboardTest::upDown_navigateClips()
{
    QFETCH(qint64, from);
    QFETCH(Qt::Key, key);
    QFETCH(int, target);
    QFETCH(QString, status);
    WindowParts &a = *m_access;
    // Two clips share the start 3000, so the position alone cannot tell which was chosen; the row
    // expects index 1, the first of them, and the id is compared below.
    addClips({1000, 3000, 3000});
    QCOMPARE(a.store().size(), 3);
    QVERIFY(seekTo(from));

    press(m_window.get(), key);
    QCOMPARE(a.statusLabel()->text(), status);
    if (target < 0) {
        // Gives a late seek time to show before the position is checked, since the unchanged value
        // would pass at once.
        QTest::qWait(100);
        QCOMPARE(a.audioEngine()->position(), from);
        QVERIFY(selectedClips(a.model()).isEmpty());
        return;
    }
    const QString targetId = a.store().at(target).id;
    QTRY_COMPARE(a.audioEngine()->position(), a.store().at(target).startMs);
    // The model's selection and the highlighted row are checked separately, because the list could
    // show another clip than the one that a command would act on.
    QCOMPARE(selectedClips(a.model()), QStringList{targetId});
    QCOMPARE(highlightedRows(a.clipList()), QStringList{targetId});
}

// As in any list: Down from the top goes down one row at a time, and neither key leaves the
// list at an end, where a rename would otherwise go to the clip at the other end.
void MainWindowKeyboardTest::upDown_walkTheListAndStopAtTheEnds()
{
    WindowParts &a = *m_access;
    addClips({1000, 2000, 3000});
    // Waits until selection and position both belong to the expected clip. At an end of the list
    // both are already right before the key is handled, so the status text is checked there as
    // well.
    const auto walk = [&](Qt::Key key, int expected) {
        press(m_window.get(), key);
        const QString id = a.store().at(expected).id;
        return QTest::qWaitFor([&] {
            return a.model().selectedClipId() == id &&
                   a.audioEngine()->position() == a.store().at(expected).startMs;
        });
    };
    // init() left the playhead at 0, ahead of the first start at 1000, so the first Down goes to
    // index 0 and not to index 1.
    QVERIFY(walk(Qt::Key_Down, 0));
    QVERIFY(walk(Qt::Key_Down, 1));
    QVERIFY(walk(Qt::Key_Down, 2));
    QVERIFY(walk(Qt::Key_Down, 2));
    QCOMPARE(a.statusLabel()->text(), QStringLiteral("Already at the last clip"));
    QVERIFY(walk(Qt::Key_Up, 1));
    QVERIFY(walk(Qt::Key_Up, 0));
    QVERIFY(walk(Qt::Key_Up, 0));
    QCOMPARE(a.statusLabel()->text(), QStringLiteral("Already at the first clip"));
}

// G turns snapping off from any mode tested here but turns it on as Grid, not as the mode used
// before. The menu keeps its own choice meanwhile: Regions stays checked while the waveform snaps
// to the grid.
void MainWindowKeyboardTest::g_togglesSnapWithoutTheMenu()
{
    WindowParts &a = *m_access;
    // Picked by its place in the group, so reordering the snap menu changes which action this is;
    // the comparison after the trigger would notice.
    QAction *regions = a.snapGroup()->actions().at(2);
    regions->trigger();
    QCOMPARE(a.waveform()->snapMode(), WaveformWidget::SnapMode::Regions);

    press(m_window.get(), Qt::Key_G);
    QCOMPARE(a.waveform()->snapMode(), WaveformWidget::SnapMode::Off);
    QCOMPARE(a.statusLabel()->text(), QStringLiteral("Snap disabled"));
    press(m_window.get(), Qt::Key_G);
    QCOMPARE(a.waveform()->snapMode(), WaveformWidget::SnapMode::Grid);
    QCOMPARE(a.statusLabel()->text(), QStringLiteral("Snap to grid enabled"));
    QCOMPARE(a.snapGroup()->checkedAction(), regions);
}

void MainWindowKeyboardTest::z_twiceRestoresTheView()
{
    WindowParts &a = *m_access;
    WaveformWidget *view = a.waveform();
    QVERIFY(seekTo(4000));
    // The waveform learns of the new position after the engine does. Z must not be pressed while
    // the view still has the old playhead.
    QTRY_COMPARE(view->playheadMs(), qint64(4000));
    view->setZoom(3.0);
    view->setScrollOffset(0.2);

    press(m_window.get(), Qt::Key_Z);
    QVERIFY(view->precisionZoomActive());
    QCOMPARE(view->zoomLevel(), 15.0);
    QCOMPARE(a.statusLabel()->text(),
             QStringLiteral("Precision zoom - Press Z to return to overview"));
    press(m_window.get(), Qt::Key_Z);
    QVERIFY(!view->precisionZoomActive());
    // Compared with == on purpose: QCOMPARE allows a small difference between doubles, whereas the
    // saved zoom and scroll have to come back exactly.
    QVERIFY(view->zoomLevel() == 3.0);
    QVERIFY(view->scrollOffset() == 0.2);
    QCOMPARE(a.statusLabel()->text(), QStringLiteral("Overview mode"));
}

void MainWindowKeyboardTest::z_withoutAView_data()
{
    QTest::addColumn<bool>("afterNewProject");
    QTest::addColumn<QString>("status");
    QTest::newRow("no audio: not handled") << false << "Ready - Open an audio file to begin";
    QTest::newRow("after New Project: nothing to zoom") << true << "Overview mode";
}

void MainWindowKeyboardTest::z_withoutAView()
{
    QFETCH(bool, afterNewProject);
    QFETCH(QString, status);
    // New Project empties the window, so this row loads a separate one and leaves the shared
    // window's audio alone.
    auto window = afterNewProject ? windowWithAudio() : windowWithoutAudio();
    QVERIFY(window);
    WindowParts access(*window);
    if (afterNewProject)
        findAction(window.get(), "&New Project")->trigger();
    press(window.get(), Qt::Key_Z);
    QVERIFY(!access.waveform()->precisionZoomActive());
    QCOMPARE(access.waveform()->zoomLevel(), 1.0);
    QCOMPARE(access.statusLabel()->text(), status);
}

// Sets up a selection, both marks and running playback together, then checks that a single Escape
// ends them all while the clips themselves stay.
void MainWindowKeyboardTest::escape_clearsSelectionMarksAndPlayback()
{
    WindowParts &a = *m_access;
    addClips({1000, 3000});
    emit a.waveform()->regionSelected(a.store().at(1).id);
    QCOMPARE(highlightedRows(a.clipList()), QStringList{a.store().at(1).id});
    QVERIFY(seekTo(500));
    press(m_window.get(), Qt::Key_I);
    QVERIFY(seekTo(2500));
    press(m_window.get(), Qt::Key_O);
    QVERIFY(a.model().markIn() && a.model().markOut());
    QVERIFY(play());

    press(m_window.get(), Qt::Key_Escape);
    QCOMPARE(a.statusLabel()->text(), QStringLiteral("Selection cleared"));
    QVERIFY(selectedClips(a.model()).isEmpty());
    QVERIFY(highlightedRows(a.clipList()).isEmpty());
    QVERIFY(!a.model().markIn());
    QVERIFY(!a.model().markOut());
    QTRY_VERIFY(!a.isPlaying());
    QCOMPARE(a.store().size(), 2);
}

// F6 and Tab are tried from three places, because a text field or spin box could treat them
// differently from the waveform.
void MainWindowKeyboardTest::f6_togglesTheClipsPanelAndTabMovesTheFocus_data()
{
    QTest::addColumn<int>("focus"); // 0 the waveform, 1 a clip's name field, 2 the spin box
    QTest::newRow("on the waveform") << 0;
    QTest::newRow("in a clip's name field") << 1;
    QTest::newRow("in the bitrate box") << 2;
}

void MainWindowKeyboardTest::f6_togglesTheClipsPanelAndTabMovesTheFocus()
{
    QFETCH(int, focus);
    WindowParts &a = *m_access;
    addClips({1000});
    QWidget *target = a.waveform();
    if (focus == 1)
        target = currentRows(a.clipList()).first()->findChild<QLineEdit *>("nameEdit");
    if (focus == 2)
        target = a.bitrateSpin();
    QVERIFY(focusOn(target));
    const QString name = target == a.bitrateSpin() ? QString() : QStringLiteral("kept");
    if (focus == 1)
        qobject_cast<QLineEdit *>(target)->setText(name);

    press(m_window.get(), Qt::Key_F6);
    QVERIFY(!a.clipsToggleButton()->isChecked());
    QVERIFY(a.clipsPanel()->isHidden());
    press(m_window.get(), Qt::Key_F6);
    QVERIFY(a.clipsToggleButton()->isChecked());
    QVERIFY(a.clipsPanel()->isVisible());
    QCOMPARE(a.statusLabel()->text(), QString());

    // Hiding the panel takes the focus from a field inside it, and showing it again need not give
    // it back. Tab has to start from the intended widget for the last focus check to mean
    // anything.
    QVERIFY(focusOn(target));
    press(m_window.get(), Qt::Key_Tab);
    QVERIFY(a.clipsToggleButton()->isChecked());
    QVERIFY(a.clipsPanel()->isVisible());
    // Tab has to move the focus on and leave the panel as it is.
    QVERIFY(QApplication::focusWidget() != target);
    QCOMPARE(a.clipsToggleButton()->toolTip(), QStringLiteral("Show/Hide Clips Panel (F6)"));
}

// One table binds every key: no key triggers two actions (Qt would then trigger neither), the
// hint line reads its keys from it, and Help > Keyboard Shortcuts lists every bound key.
void MainWindowKeyboardTest::keymap_bindsEveryKeyOnceAndListsIt()
{
    // Maps each key's text to the action that holds it, so a clash can name both actions. Native
    // text is used because the dialog's table is compared with the same strings further down.
    QHash<QString, QString> owner;
    for (QAction *action : m_window->findChildren<QAction *>())
        for (const QKeySequence &key : action->shortcuts()) {
            if (key.isEmpty()) // a standard key this platform does not bind
                continue;
            const QString text = key.toString(QKeySequence::NativeText);
            QVERIFY2(!owner.contains(text), qPrintable(text + ": " + owner.value(text) + ", " +
                                                       action->text()));
            owner.insert(text, action->text());
        }
    // Bound because windowWithAudio() put a file into the recent list. It shows that entries made
    // at run time are part of the check for duplicates too.
    QVERIFY(owner.contains(QStringLiteral("Ctrl+Alt+1"))); // the recent file entry
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("shortcutHint"))->text(),
             QStringLiteral(
                 "Space=Play | I/O=Mark | X=Create | Up/Down=Nav Clips | Home/End=Jump | Z=Zoom"));

    findAction(m_window.get(), QStringLiteral("&Keyboard Shortcuts"))->trigger();
    QDialog *dialog = nullptr;
    // Looks the dialog up anew on each try until it exists. The inner parentheses mark the
    // assignment as intended and keep the macro argument whole.
    QTRY_VERIFY((dialog = m_window->findChild<QDialog *>(QStringLiteral("shortcutsDialog"))));
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("shortcutsTable"));
    QVERIFY(table);
    QSet<QString> listed;
    QHash<QString, QString> commandOf;
    // Column 0 holds the command and column 1 its keys joined by ", ", so one row can add several
    // keys. Only one direction is checked afterwards: each bound key must be listed, while the
    // table may list more.
    for (int row = 0; row < table->rowCount(); ++row)
        for (const QString &key : table->item(row, 1)->text().split(QStringLiteral(", "))) {
            listed.insert(key);
            commandOf.insert(key, table->item(row, 0)->text());
        }
    for (auto it = owner.cbegin(); it != owner.cend(); ++it)
        QVERIFY2(listed.contains(it.key()), qPrintable(it.key() + " of " + it.value()));
    QCOMPARE(commandOf.value(QStringLiteral("Down")), QStringLiteral("Next Clip"));
    QCOMPARE(commandOf.value(QStringLiteral("Shift+S")),
             QStringLiteral("Auto-Detect Clips (Silence)"));
    dialog->close();
    // Waits until the closed dialog is really deleted, not just hidden. The dialog and table
    // pointers must not be used after this.
    QTRY_VERIFY(!m_window->findChild<QDialog *>(QStringLiteral("shortcutsDialog")));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void MainWindowKeyboardTest::delete_removesOnlyASelectedClip_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("select");
    QTest::newRow("Delete with a selection") << Qt::Key_Delete << true;
    QTest::newRow("Backspace with a selection") << Qt::Key_Backspace << true;
    QTest::newRow("Delete without a selection") << Qt::Key_Delete << false;
}

void MainWindowKeyboardTest::delete_removesOnlyASelectedClip()
{
    QFETCH(Qt::Key, key);
    QFETCH(bool, select);
    WindowParts &a = *m_access;
    addClips({1000, 3000, 4500});
    // The middle clip, so that removing the first or last by mistake is noticed. The id is a copy
    // and stays usable once the clip is gone.
    const QString doomed = a.store().at(1).id;
    if (select)
        emit a.waveform()->regionSelected(doomed);
    // Adding the clips modified the document. Marking it saved and noting the undo count here
    // means that the checks below see the effect of the key alone.
    a.document()->markSaved();
    const int steps = a.undoStack()->count();

    press(m_window.get(), key);
    QCOMPARE(a.store().size(), select ? 2 : 3);
    QCOMPARE(a.store().findById(doomed) == nullptr, select);
    // With a selection the removal has to be one undo step; without one the key must leave neither
    // a step nor a modified document.
    QCOMPARE(a.undoStack()->count(), steps + (select ? 1 : 0));
    QCOMPARE(a.isModified(), select);
    QCOMPARE(currentRows(a.clipList()).size(), a.store().size());
}

// Triggering the action blocks in the box's own event loop until it is closed, so the key has to
// come from a timer started beforehand. The empty store shows that Space pressed the button, and
// the silent spy that it did not reach playback as well.
void MainWindowKeyboardTest::messageBox_keepsItsOwnKeys()
{
    WindowParts &a = *m_access;
    addClips({1000});
    QSignalSpy playback(a.audioEngine(), &AudioEngine::playbackStateChanged);
    bool spaceSent = false;
    int polls = 0;
    QTimer timer;
    // Space goes to the box's own window, where its default button (Yes) has the focus.
    connect(&timer, &QTimer::timeout, this, [&] {
        // Null while no modal widget is open or if it is not a message box; the timer then just
        // tries again.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (!spaceSent && QTest::qWaitForWindowActive(box)) {
            spaceSent = true;
            // Sent to the box's window rather than through press(), which would address the main
            // window.
            QTest::keyClick(box->windowHandle(), Qt::Key_Space);
        } else if (++polls > 100) {
            // After 100 further polls, about two seconds at 20 ms each, the box is dismissed. The
            // test then fails on its checks instead of hanging.
            box->reject(); // never block, whatever the filter did
        }
    });
    timer.start(20);
    findAction(m_window.get(), "&Clear All Clips")->trigger();
    QVERIFY(spaceSent);
    QVERIFY(a.store().isEmpty());
    QVERIFY(!playback.wait(300));
    QVERIFY(!a.isPlaying());
}

void MainWindowKeyboardTest::popup_keepsItsOwnKeys()
{
    WindowParts &a = *m_access;
    addClips({1000, 3000});
    // Between the clips at 1000 and 3000, so that a Down taken by the window would move the
    // position and write a status.
    QVERIFY(seekTo(2000));
    QComboBox *formats = a.formatCombo();
    QVERIFY(focusOn(formats));
    formats->showPopup();
    QTRY_VERIFY(QApplication::activePopupWidget());
    // Sent to the main window's QWindow, which hands them on to the open popup.
    press(m_window.get(), Qt::Key_Down);
    press(m_window.get(), Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // init() selected index 0, so Down followed by Return gives 1 if the popup received both keys.
    QCOMPARE(formats->currentIndex(), 1);
    QCOMPARE(a.statusLabel()->text(), QString());
    QCOMPARE(a.audioEngine()->position(), qint64(2000));
}

void MainWindowKeyboardTest::brackets_changeSpeedWithinLimits_andItIsRemembered()
{
    AudioEngine *engine = m_access->audioEngine();
    QToolButton *button = nullptr;
    // The button is found by its accessible name, since its text changes with the speed.
    for (QToolButton *candidate : m_window->findChildren<QToolButton *>()) {
        if (candidate->accessibleName() == QStringLiteral("Playback speed"))
            button = candidate;
    }
    QVERIFY(button);
    QCOMPARE(engine->speed(), 1.0);
    press(m_window.get(), Qt::Key_BracketRight);
    press(m_window.get(), Qt::Key_BracketRight);
    QCOMPARE(engine->speed(), 1.5);
    QCOMPARE(button->text(), QStringLiteral("1.5\u00d7"));
    QCOMPARE(m_access->statusLabel()->text(), QStringLiteral("Playback speed: 1.5\u00d7"));
    // The steps go 0.5, 0.75, 1.0 and, two presses on, 1.5. Four presses down from 1.5 therefore
    // reach 0.5, and the last two push against the lower limit.
    for (int i = 0; i < 6; ++i)
        press(m_window.get(), Qt::Key_BracketLeft);
    QCOMPARE(engine->speed(), 0.5);
    press(m_window.get(), Qt::Key_BracketRight);
    QCOMPARE(engine->speed(), 0.75);
    {
        // A second window stands in for the next start of the program: it has to read the stored
        // speed while being built. It is never shown and is gone before the next key press.
        MainWindow other;
        WindowParts access(other);
        QCOMPARE(access.audioEngine()->speed(), 0.75);
    }
    // Back to normal for the other tests.
    press(m_window.get(), Qt::Key_BracketRight);
    QCOMPARE(engine->speed(), 1.0);
}

// The test class is defined in this source file, so the moc file has to be included after it for
// its slots to be found.
QTEST_MAIN(MainWindowKeyboardTest)
#include "tst_mainwindow_keyboard.moc"
