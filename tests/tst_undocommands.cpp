/*
 * Drives clip editing through short text steps and checks that undo and redo bring back clips,
 * names, colours, selection and list rows. A bench wires a model, an editor, a list and a
 * paint-counting view together, and gives each clip a letter by which steps and expectations name
 * it. Editing steps go through the editor and the model, whose undo stack the undo and redo steps
 * drive. The state is then written out twice, from the store and from the rows, and both texts
 * must match. The last two tests push commands onto the stack directly.
 */
#include <algorithm>

#include <QAction>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include "core/clips/ClipEditor.h"
#include "gui/cliplist/ClipItemWidget.h"
#include "gui/cliplist/ClipListWidget.h"
#include "core/clips/ClipModel.h"
#include "core/clips/ClipRegionCommand.h"
#include "core/clips/RemoveClipCommand.h"
#include "WindowTestSupport.h"

using WindowTestSupport::laidOutRows;

namespace {

// The colours in the order new clips take them, starting again after the eighth. The test of the
// missing id relies on both the order and the count.
const QList<QColor> palette = {QColor(66, 165, 245), QColor(102, 187, 106), QColor(255, 167, 38),
                               QColor(171, 71, 188), QColor(239, 83, 80),   QColor(38, 198, 218),
                               QColor(255, 238, 88), QColor(141, 110, 99)};

// Stands in for the waveform view, which repaints on every change the model tells.
class PaintCounter : public QWidget
{
public:
    // Set back to zero by the repaint test before each undo or redo, so that a later value above
    // zero belongs to that step.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

// A model, editor, list and view wired as the main window wires them, driven by one-line steps
// that name clips by letter: "add A 1000 2000", "rename A Intro", "split A 3000 B", "undo", ...
// "move A s e [s e ...]" is one drag through those times; "type A text" one keystroke of a
// rename, which "done" ends.
class UndoBench
{
public:
    UndoBench()
    {
        list.setModel(&model);
        // The loop works because these three signals have one and the same pointer type, which a
        // braced list requires. update() only schedules a paint, and several calls before the
        // event loop runs may end in a single paint event.
        for (auto signal :
             {&ClipModel::clipAdded, &ClipModel::clipRemoved, &ClipModel::clipChanged})
            QObject::connect(&model, signal, &view, [this] { view.update(); });
        QObject::connect(&model, &ClipModel::reset, &view, [this] { view.update(); });
    }

    bool perform(const QString &step);
    // "A 1000-3000 'Intro_1'*, B 3000-5000": letters by id, * when selected, and a flag when
    // a clip's color is no longer the one it was made with.
    QString describeStore() const;
    // The same from what the list rows show.
    QString describeRows() const;

    // Declared first so that it is destroyed last: the editor and the list are given its address,
    // and the stack reference below is taken from it.
    ClipModel model;
    ClipEditor editor{&model};
    ClipListWidget list;
    PaintCounter view;
    QUndoStack &stack = *model.undoStack();

private:
    QString idOf(const QString &letter) const;
    QString letterOf(const QString &id) const;
    QString describeClip(const QString &id, qint64 startMs, qint64 endMs, const QString &name,
                         bool selected, const QColor &color) const;
    void split(const QString &letter, qint64 atMs, const QString &newLetter);

    // Entries stay when a clip is removed or its creation undone. That way a clip which redo
    // brings back is shown under its old letter only if it also has its old id.
    QHash<QString, ClipRegion> m_made; // letter -> the clip as it was constructed
};

// Returns false for an unknown word, and also when a step that needs an existing clip names one
// the model does not hold. Steps such as remove and undo return true even if they change nothing,
// so the effect has to be checked with a "=" step.
bool UndoBench::perform(const QString &step)
{
    const QStringList w = step.split(QLatin1Char(' '));
    const QString &op = w.at(0);
    // Null when the letter is unknown or its clip is currently gone, for example after its
    // creation was undone. The branches that test clip then fall through to the final false.
    const ClipRegion *clip = w.size() > 1 ? model.find(idOf(w.at(1))) : nullptr;
    if (op == QLatin1String("add")) {
        const QString id = editor.addClip(w.at(2).toLongLong(), w.at(3).toLongLong());
        // Keeps a copy of the clip as it is right after creation; its id and colour are what later
        // descriptions compare with.
        m_made.insert(w.at(1), *model.find(id));
    } else if (op == QLatin1String("remove")) {
        editor.removeClip(idOf(w.at(1)));
    } else if (op == QLatin1String("rename") && clip) {
        // The name is all words after the letter, joined again, so it may contain single spaces.
        // Finishing at once closes the step, and a following rename becomes a separate one.
        editor.renameClip(clip->id, w.mid(2).join(QLatin1Char(' ')));
        editor.finishRename();
    } else if (op == QLatin1String("type") && clip) {
        // Leaves the rename open so that further keystrokes can join the same undo step. "type A"
        // with no text gives an empty name.
        editor.renameClip(clip->id, w.mid(2).join(QLatin1Char(' ')));
    } else if (op == QLatin1String("done")) {
        editor.finishRename();
    } else if (op == QLatin1String("color") && clip) {
        editor.setClipColor(clip->id, QColor(w.at(2)));
    } else if (op == QLatin1String("move") && clip) {
        // Id and times are copied before the first move. The pointer leads into the model's store,
        // and setClipTimes changes those times and can change the clip order too.
        const QString id = clip->id;
        const qint64 startBefore = clip->startMs;
        const qint64 endBefore = clip->endMs;
        // Takes the times in pairs: "move A 2000 4000 4000 6000 5000 7000" has 8 words, so i runs
        // over 2, 4 and 6. A single time left at the end is ignored.
        for (int i = 2; i + 1 < w.size(); i += 2)
            model.setClipTimes(id, w.at(i).toLongLong(), w.at(i + 1).toLongLong());
        // The model already holds the final times by now, so the times from before the drag have
        // to be handed over for undo to return to.
        editor.commitDrag(id, startBefore, endBefore);
    } else if (op == QLatin1String("select") && clip) {
        model.setSelectedClip(clip->id);
    } else if (op == QLatin1String("split") && clip) {
        split(w.at(1), w.at(2).toLongLong(), w.at(3));
    } else if (op == QLatin1String("clear")) {
        editor.clearAll();
    } else if (op == QLatin1String("undo")) {
        stack.undo();
    } else if (op == QLatin1String("redo")) {
        stack.redo();
    } else {
        return false;
    }
    return true;
}

void UndoBench::split(const QString &letter, qint64 atMs, const QString &newLetter)
{
    // The left half keeps the id and so the old letter; only the right half needs a new one. An
    // empty result means nothing was split, and then no letter is recorded.
    const QString right = editor.splitClip(idOf(letter), atMs);
    if (!right.isEmpty())
        m_made.insert(newLetter, *model.find(right));
}

QString UndoBench::idOf(const QString &letter) const
{
    // An unknown letter gives an empty id, which the callers pass on to the model or the editor.
    const auto it = m_made.constFind(letter);
    return it == m_made.cend() ? QString() : it.value().id;
}

QString UndoBench::letterOf(const QString &id) const
{
    // Searches by value, as the hash is keyed by letter. An id the bench never recorded comes out
    // as "?", which makes the comparison fail visibly and not pass by chance.
    for (auto it = m_made.cbegin(); it != m_made.cend(); ++it) {
        if (it.value().id == id)
            return it.key();
    }
    return QStringLiteral("?");
}

// Shared by both descriptions, so that store and rows can be compared as plain text. An unnamed
// clip shows no quotes, hence a row whose name field is not empty for such a clip is noticed.
QString UndoBench::describeClip(const QString &id, qint64 startMs, qint64 endMs,
                                const QString &name, bool selected, const QColor &color) const
{
    const QString letter = letterOf(id);
    QString text = QStringLiteral("%1 %2-%3").arg(letter).arg(startMs).arg(endMs);
    if (!name.isEmpty())
        text += QStringLiteral(" '%1'").arg(name);
    if (selected)
        text += QLatin1Char('*');
    // The colour is compared with the one recorded at creation. Undoing a colour change has to
    // make the flag disappear, and a clip with no record is flagged as well.
    const auto made = m_made.constFind(letter);
    if (made == m_made.cend() || color != made.value().color)
        text += QStringLiteral(" (color changed)");
    return text;
}

QString UndoBench::describeStore() const
{
    QStringList parts;
    // Follows the order of the store, so a clip put back in the wrong place changes the text.
    for (const ClipRegion &clip : model.clips())
        parts << describeClip(clip.id, clip.startMs, clip.endMs, clip.customName,
                              clip.id == model.selectedClipId(), clip.color);
    return parts.join(QStringLiteral(", "));
}

// Order, number of rows, name and highlight are read from the widgets. Times and colour come from
// the model by the row's clip id, so this text does not prove that a row displays them correctly.
QString UndoBench::describeRows() const
{
    QStringList parts;
    for (ClipItemWidget *row : laidOutRows(list)) {
        const ClipRegion *clip = model.find(row->clipId());
        // A row that outlives its clip gets a text of its own, which no expected state contains.
        if (!clip) {
            parts << QStringLiteral("row of a missing clip");
            continue;
        }
        const QString shownName = row->findChild<QLineEdit *>(QStringLiteral("nameEdit"))->text();
        // Selection is recognised by this colour in the row's style sheet. If the list's highlight
        // colour changes, this text has to change with it.
        const bool highlighted = row->styleSheet().contains(QLatin1String("#094771"));
        parts << describeClip(clip->id, clip->startMs, clip->endMs, shownName, highlighted,
                              clip->color);
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

class UndoCommandsTest : public QObject
{
    Q_OBJECT
private slots:
    void scenario_data();
    void scenario();
    void undoActions_showCommandText_data();
    void undoActions_showCommandText();
    void undoAndRedo_rebuildListAndRepaintView_data();
    void undoAndRedo_rebuildListAndRepaintView();
    void snapshotCommand_firstRedo_leavesStoreAndListAlone();
    void removeCommand_changesNothing_whenIdIsMissing();
};

// undoText and redoText are what the stack must offer after the last step; an empty text means
// there is nothing to undo or redo.
void UndoCommandsTest::scenario_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("undoText");
    QTest::addColumn<QString>("redoText");

    // A step "= ..." checks the store and the list rows against the text.
    QTest::newRow("create, undo, redo keeps id, times and color")
        << QStringList{"add A 12345 20000", "= A 12345-20000", "undo", "=", "redo",
                       "= A 12345-20000"}
        << "Add clip Clip 00:12.345"
        << "";
    // The three undos take back the drag, the rename and the creation in that order. The creation
    // is undone although the clip was renamed and moved since, so it cannot depend on the clip's
    // original values.
    QTest::newRow("create, rename, drag: each one step, the creation undone removes it by id")
        << QStringList{"add A 1000 2000",
                       "rename A Intro",
                       "move A 1200 2200 1500 2500",
                       "= A 1500-2500 'Intro'",
                       "undo",
                       "= A 1000-2000 'Intro'",
                       "undo",
                       "= A 1000-2000",
                       "undo",
                       "=",
                       "redo",
                       "redo",
                       "redo",
                       "= A 1500-2500 'Intro'"}
        << "Move clip Intro"
        << "";
    // The command's text names the clip by its start before the drag: still 00:01.000, although
    // the clip ends up at 5000 ms.
    QTest::newRow("a drag is one step however many moves, and redo keeps where it ended")
        << QStringList{"add A 1000 3000",
                       "move A 2000 4000 4000 6000 5000 7000",
                       "undo",
                       "= A 1000-3000",
                       "redo",
                       "= A 5000-7000"}
        << "Move clip Clip 00:01.000"
        << "";
    // The start stays at 1000 while the end goes from 6000 to 8200, and that makes the text
    // "Resize" where moving both edges gives "Move".
    QTest::newRow("an edge drag is a resize; undo puts the edge back")
        << QStringList{"add A 1000 6000", "move A 1000 7000 1000 8200",
                       "= A 1000-8200",   "undo",
                       "= A 1000-6000",   "redo",
                       "= A 1000-8200"}
        << "Resize clip Clip 00:01.000"
        << "";
    // The clip is moved to 1500 and back to 1000 before the commit, so only the start and end of
    // the drag may decide. The creation is still the newest step.
    QTest::newRow("a drag that ends where it began is no step")
        << QStringList{"add A 1000 2000", "move A 1500 2500 1000 2000", "= A 1000-2000"}
        << "Add clip Clip 00:01.000"
        << "";
    // Three keystrokes before "done" form the first step and "Verse2" the second. The last redo
    // leaves that second rename on top, and its text carries the name the clip had before it,
    // "Verse".
    QTest::newRow("the keystrokes of one rename are one step, the next rename another")
        << QStringList{"add A 0 900",
                       "type A V",
                       "type A Ve",
                       "type A Verse",
                       "done",
                       "type A Verse2",
                       "done",
                       "= A 0-900 'Verse2'",
                       "undo",
                       "= A 0-900 'Verse'",
                       "undo",
                       "= A 0-900",
                       "redo",
                       "redo",
                       "= A 0-900 'Verse2'"}
        << "Rename clip Verse"
        << "";
    // The second "type" step has no text and so sets the empty name the clip began with. Nothing
    // is left to undo but the creation.
    QTest::newRow("a name typed back to what it was is no step")
        << QStringList{"add A 0 900", "type A x", "type A", "done", "= A 0-900"}
        << "Add clip Clip 00:00.000"
        << "";
    QTest::newRow("a colour change is one step") << QStringList{"add A 0 900",
                                                                "color A #ff0000",
                                                                "= A 0-900 (color changed)",
                                                                "undo",
                                                                "= A 0-900",
                                                                "redo",
                                                                "= A 0-900 (color changed)"}
                                                 << "Change colour of clip Clip 00:00.000"
                                                 << "";
    // The undo must bring back the name and the selection along with the times, and put B between
    // A and C again.
    QTest::newRow("delete a named selected clip, undo brings it back in start order")
        << QStringList{"add A 1000 2000",
                       "add B 3000 4000",
                       "add C 5000 6000",
                       "rename B Verse",
                       "select B",
                       "remove B",
                       "= A 1000-2000, C 5000-6000",
                       "undo",
                       "= A 1000-2000, B 3000-4000 'Verse'*, C 5000-6000",
                       "redo",
                       "= A 1000-2000, C 5000-6000"}
        << "Remove clip Verse"
        << "";
    // The clips are added as C, A, B but expected as A, B, C: order follows the start times, not
    // the order of creation.
    QTest::newRow("clear all, undo restores start order, redo empties again")
        << QStringList{"add C 5000 6000",
                       "add A 1000 2000",
                       "add B 3000 4000",
                       "clear",
                       "=",
                       "undo",
                       "= A 1000-2000, B 3000-4000, C 5000-6000",
                       "redo",
                       "="}
        << "Clear all clips"
        << "";
    // Each half gets a numbered form of the old name. Undoing the split joins them under "Intro",
    // and redo must give the right half its former id back, or it would appear as "?" and not as
    // B.
    QTest::newRow("split, rename a half: undo takes back the rename, then the split")
        << QStringList{"add A 1000 5000",
                       "rename A Intro",
                       "split A 3000 B",
                       "= A 1000-3000 'Intro_1', B 3000-5000 'Intro_2'",
                       "rename B Outro",
                       "undo",
                       "= A 1000-3000 'Intro_1', B 3000-5000 'Intro_2'",
                       "undo",
                       "= A 1000-5000 'Intro'",
                       "redo",
                       "= A 1000-3000 'Intro_1', B 3000-5000 'Intro_2'",
                       "redo",
                       "= A 1000-3000 'Intro_1', B 3000-5000 'Outro'"}
        << "Rename clip Intro_2"
        << "";
    // Adding C after the undo drops the undone split, so the redo that follows has nothing to do.
    // The two later undos take back C and then A, and the split never returns.
    QTest::newRow("undo past a split, then a new clip discards the redo")
        << QStringList{"add A 1000 5000",
                       "split A 3000 B",
                       "undo",
                       "= A 1000-5000",
                       "add C 6000 7000",
                       "redo",
                       "= A 1000-5000, C 6000-7000",
                       "undo",
                       "undo",
                       "=",
                       "redo",
                       "redo",
                       "= A 1000-5000, C 6000-7000"}
        << "Add clip Clip 00:06.000"
        << "";
    // Four undos empty the stack of clear, remove, split and add. Three redos lead up to the
    // removal, which leaves B alone, and one more undo brings A back. That leaves the split as the
    // next undo and the removal as the next redo.
    QTest::newRow("undo everything, redo everything") << QStringList{"add A 1000 5000",
                                                                     "split A 3000 B",
                                                                     "remove A",
                                                                     "clear",
                                                                     "undo",
                                                                     "undo",
                                                                     "undo",
                                                                     "undo",
                                                                     "=",
                                                                     "redo",
                                                                     "redo",
                                                                     "redo",
                                                                     "= B 3000-5000",
                                                                     "undo",
                                                                     "= A 1000-3000, B 3000-5000"}
                                                      << "Split clip"
                                                      << "Remove clip Clip 00:01.000";
}

void UndoCommandsTest::scenario()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, undoText);
    QFETCH(QString, redoText);

    UndoBench bench;
    for (const QString &step : std::as_const(steps)) {
        if (step.startsWith(QLatin1Char('='))) {
            // A bare "=" leaves an empty text, which is what an empty store and an empty list
            // give.
            const QString expected = step.mid(1).trimmed();
            QCOMPARE(bench.describeStore(), expected);
            QCOMPARE(bench.describeRows(), expected);
        } else {
            QVERIFY2(bench.perform(step), qPrintable(QStringLiteral("bad step: ") + step));
        }
    }
    // Checked after the last step only. An edit that wrongly pushed a step of its own would show
    // here even if the clips look right.
    QCOMPARE(bench.stack.undoText(), undoText);
    QCOMPARE(bench.stack.redoText(), redoText);
}

void UndoCommandsTest::undoActions_showCommandText_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("text");

    QTest::newRow("add an unnamed clip") << QStringList() << "add A 12345 20000"
                                         << "Add clip Clip 00:12.345";
    QTest::newRow("remove a named clip")
        << QStringList{"add A 0 900", "rename A Verse"} << "remove A"
        << "Remove clip Verse";
    // 65250 ms is one minute and 5.250 seconds, hence 01:05.250. The row covers a time that runs
    // over into minutes.
    QTest::newRow("remove an unnamed clip") << QStringList{"add A 65250 70000"} << "remove A"
                                            << "Remove clip Clip 01:05.250";
    QTest::newRow("split") << QStringList{"add A 0 900"} << "split A 300 B"
                           << "Split clip";
    QTest::newRow("clear all") << QStringList{"add A 0 900"} << "clear"
                               << "Clear all clips";
}

void UndoCommandsTest::undoActions_showCommandText()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, step);
    QFETCH(QString, text);

    UndoBench bench;
    for (const QString &s : std::as_const(setup))
        QVERIFY(bench.perform(s));
    bench.stack.clear(); // as opening a file does: only the step under test is on the stack
    // Owns both actions. It is declared after the bench and therefore destroyed first, while the
    // stack still exists.
    QObject owner;
    QAction *undo = bench.stack.createUndoAction(&owner, QStringLiteral("&Undo"));
    QAction *redo = bench.stack.createRedoAction(&owner, QStringLiteral("&Redo"));
    // With the stack cleared there is nothing to undo, although the setup's clips are still in the
    // model.
    QVERIFY(!undo->isEnabled());

    QVERIFY(bench.perform(step));
    // The stack's actions append the command's text to the given prefix and fall back to the bare
    // prefix when there is no command.
    QCOMPARE(undo->text(), QStringLiteral("&Undo ") + text);
    QVERIFY(undo->isEnabled());
    QCOMPARE(redo->text(), QStringLiteral("&Redo"));
    QVERIFY(!redo->isEnabled());

    // Triggering the action runs the undo itself, so this also checks that the command's text
    // moves over to the redo action.
    undo->trigger();
    QCOMPARE(undo->text(), QStringLiteral("&Undo"));
    QVERIFY(!undo->isEnabled());
    QCOMPARE(redo->text(), QStringLiteral("&Redo ") + text);
    QVERIFY(redo->isEnabled());
}

void UndoCommandsTest::undoAndRedo_rebuildListAndRepaintView_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("step");

    QTest::newRow("add") << QStringList{"add A 0 900"} << "add B 1000 1900";
    QTest::newRow("remove") << QStringList{"add A 0 900"} << "remove A";
    QTest::newRow("snapshot") << QStringList{"add A 0 900"} << "clear";
}

// Takes one step, then walks it back, forth and back again, checking rows and view each time.
void UndoCommandsTest::undoAndRedo_rebuildListAndRepaintView()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, step);

    UndoBench bench;
    bench.view.resize(200, 100);
    bench.view.show();
    // A widget that is not exposed gets no paint events, and the counter would stay at zero.
    QVERIFY(QTest::qWaitForWindowExposed(&bench.view));
    for (const QString &s : std::as_const(setup))
        QVERIFY(bench.perform(s));
    QVERIFY(bench.perform(step));
    const QString after = bench.describeStore();

    // Ends on an undo so that the store is left as it was before the step. The final comparison
    // with "after" relies on this odd number of moves.
    for (const char *move : {"undo", "redo", "undo"}) {
        QTRY_VERIFY(bench.view.paints > 0); // settle earlier repaints
        bench.view.paints = 0;
        QVERIFY(bench.perform(QLatin1String(move)));
        QCOMPARE(bench.describeRows(), bench.describeStore());
        // The view only schedules its repaint, so the check has to let the event loop run and
        // retry until a paint arrives.
        QTRY_VERIFY2(bench.view.paints > 0, move);
    }
    QVERIFY(bench.describeStore() != after);
}

void UndoCommandsTest::snapshotCommand_firstRedo_leavesStoreAndListAlone()
{
    UndoBench bench;
    QVERIFY(bench.perform(QStringLiteral("add A 1000 2000")));
    QVERIFY(bench.perform(QStringLiteral("add B 3000 4000")));
    // A copy of the whole store from before the move; the command pushed below restores this state
    // on undo.
    const ClipRegionStore before = bench.model.clips();
    // The new start of 3500 puts A behind B, so order as well as times has to be restored. The
    // move also records its own step, which stays beneath the command under test.
    QVERIFY(bench.perform(QStringLiteral("move A 3500 2000")));
    const QList<ClipItemWidget *> rows = laidOutRows(bench.list);
    // Created after the move, so it counts only changes made by the pushed command.
    QSignalSpy changes(&bench.model, &ClipModel::clipChanged);

    // push() calls the command's redo at once and hands the command to the stack, which deletes
    // it. The model already holds the new state at this point.
    bench.stack.push(new ClipRegionCommand(&bench.model, QStringLiteral("Change"), before));
    QCOMPARE(changes.count(), 0); // the first redo only records
    QCOMPARE(bench.describeStore(), QStringLiteral("B 3000-4000, A 3500-2000"));
    // Compares widget pointers, not contents: the same rows must still be there, not new ones that
    // look alike.
    QCOMPARE(laidOutRows(bench.list), rows);

    // Undoes the pushed command only. A returns to 1000-2000 and moves ahead of B again.
    bench.stack.undo();
    QCOMPARE(bench.describeStore(), QStringLiteral("A 1000-2000, B 3000-4000"));
    QCOMPARE(bench.describeRows(), bench.describeStore());
    bench.stack.redo();
    QCOMPARE(bench.describeStore(), QStringLiteral("B 3000-4000, A 3500-2000"));
    QCOMPARE(bench.describeRows(), bench.describeStore());
    QCOMPARE(laidOutRows(bench.list).size(), 2);
    QCOMPARE(changes.count(), 2); // one clip changed each way, no rebuild
}

// Pushes a removal for an id that no clip has. The push, the undo and the redo must each leave
// store and rows as they were.
void UndoCommandsTest::removeCommand_changesNothing_whenIdIsMissing()
{
    UndoBench bench;
    QVERIFY(bench.perform(QStringLiteral("add A 1000 2000")));
    QVERIFY(bench.perform(QStringLiteral("add B 3000 4000")));
    const QString state = bench.describeStore();

    // Each constructed clip takes the next palette colour, so a temporary clip before and one
    // after reveal whether a clip was made in between. If the first has colour 7, the second must
    // have (7 + 1) % 8 = 0; a clip made by the command would shift that to 1.
    const QColor colorBefore = ClipRegion(0, 1).color;
    bench.stack.push(new RemoveClipCommand(&bench.model, QStringLiteral("no-such-clip")));
    const QColor colorAfter = ClipRegion(0, 1).color;
    // Making the command constructs no clip, so the palette does not move on.
    QCOMPARE(colorAfter, palette.at((palette.indexOf(colorBefore) + 1) % 8));

    QCOMPARE(bench.describeStore(), state);
    // With nothing removed, undo must not insert a clip either, such as an empty one.
    bench.stack.undo();
    QCOMPARE(bench.describeStore(), state);
    bench.stack.redo();
    QCOMPARE(bench.describeStore(), state);
    QCOMPARE(bench.describeRows(), state);
}

QTEST_MAIN(UndoCommandsTest)
#include "tst_undocommands.moc"
