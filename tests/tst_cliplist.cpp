/*
 * Shows the clip list panel on a real clip model, clicks and types into it, and checks the
 * signals, the row widgets and the painted pixels. A helper owns both sides and passes row
 * selections from the panel to the model, which in turn drives the highlight. Renaming, previewing
 * and deleting are left unconnected unless a test connects them, so that the panel can be shown to
 * report without changing the model. Tests fetch the rows anew after a change because the panel
 * may have replaced them. Those that watch for repainting or hovering first wait until the window
 * is exposed.
 */
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "gui/cliplist/ClipItemWidget.h"
#include "gui/cliplist/ClipListWidget.h"
#include "core/clips/ClipModel.h"
#include "WindowTestSupport.h"

using WindowTestSupport::clickAt;
using WindowTestSupport::laidOutRows;
using WindowTestSupport::part;

namespace {

// Expected pixel values of a normal and a highlighted row. Samples must equal them exactly.
const QColor rowColor(0x2d, 0x2d, 0x30);
const QColor highlightColor(0x09, 0x47, 0x71);

// A left-margin pixel of the row as the whole window paints it (a grab of the row alone would
// fill in its palette background even where nothing paints it).
QColor backgroundOf(ClipItemWidget *row)
{
    // The sample point is 3 pixels in from the row's left edge at half its height, translated to
    // window coordinates. The row must be laid out and in view, as the grab shows whatever the
    // window paints at that point.
    QWidget *window = row->window();
    return window->grab().toImage().pixelColor(row->mapTo(window, QPoint(3, row->height() / 2)));
}

// The list on a model, with a row click selecting as the window wires it.
struct Panel
{
    // Fills the model before the list sees it, so the first rows come from an existing set of
    // clips. With attachModel false the list starts without a model, and the test may set one
    // later.
    explicit Panel(const QList<ClipRegion> &clips = {}, bool attachModel = true)
    {
        for (const ClipRegion &clip : clips)
            model.addClip(clip);
        if (attachModel)
            list.setModel(&model);
        // Closes the circle for a click: the list emits the id, the model selects it, and the list
        // paints the highlight from the model.
        QObject::connect(&list, &ClipListWidget::clipSelected, &model, &ClipModel::setSelectedClip);
        QObject::connect(&list, &ClipListWidget::clipsSelected, &model,
                         &ClipModel::setSelectedClips);
        // A fixed size bounds how many rows fit into the view, which the test with ten thousand
        // clips depends on.
        list.resize(420, 500);
        list.show();
    }
    // Declared before the list so that it is destroyed after it; the list is given a pointer to
    // this model.
    ClipModel model;
    ClipListWidget list;
};

} // namespace

class ClipListTest : public QObject
{
    Q_OBJECT
private slots:
    void emptyState_followsStore_data();
    void emptyState_followsStore();
    void numbers_areStorePositions_afterDelete();
    void row_showsNameTimesAndTexts_data();
    void row_showsNameTimesAndTexts();
    void rowColors_showClipColorAndHighlight();
    void typingName_emitsEachKeystroke_withoutRebuild();
    void leftPress_selectsRow_onlyOutsideNameFieldAndButtons_data();
    void leftPress_selectsRow_onlyOutsideNameFieldAndButtons();
    void highlight_followsSelectedId_acrossRebuilds();
    void multiSelection_ctrlShiftAndSelectAll_data();
    void multiSelection_ctrlShiftAndSelectAll();
    void multiSelection_dropsRemovedClips();
    void buttons_emitTheirSignal_andLeaveStoreAlone_data();
    void buttons_emitTheirSignal_andLeaveStoreAlone();
    void deleteButton_rebuildFromItsOwnSignal_isHarmless();
    void timeChange_updatesOneRow_andReordersWithoutRebuild();
    void tenThousandClips_buildRowsOnlyNearTheView();
};

void ClipListTest::emptyState_followsStore_data()
{
    QTest::addColumn<bool>("attachModel");
    QTest::addColumn<int>("clipCount");
    QTest::addColumn<int>("clipsLeft");

    QTest::newRow("model never set") << false << 0 << 0;
    QTest::newRow("empty model") << true << 0 << 0;
    QTest::newRow("one clip") << true << 1 << 1;
    QTest::newRow("three clips") << true << 3 << 3;
    // Ends in the same state as a model that was empty from the start, but reaches it by removals.
    QTest::newRow("clips removed one by one") << true << 2 << 0;
}

void ClipListTest::emptyState_followsStore()
{
    QFETCH(bool, attachModel);
    QFETCH(int, clipCount);
    QFETCH(int, clipsLeft);

    QList<ClipRegion> clips;
    for (int i = 0; i < clipCount; ++i)
        clips << ClipRegion(i * 1000, i * 1000 + 500);
    Panel panel(clips, attachModel);
    // Takes the first clip away each time, so the positions shift while the loop runs and the id
    // is looked up anew.
    while (panel.model.size() > clipsLeft)
        panel.model.removeClip(panel.model.at(0).id);
    // Carries out pending deleteLater() calls now. No event loop is running here, so rows given up
    // that way would otherwise still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    auto *emptyLabel = part<QLabel>(&panel.list, "emptyLabel");
    QCOMPARE(emptyLabel->text(),
             QStringLiteral("No clips yet.\nDrag on the waveform to create clips."));
    // Visibility also depends on the parents, so this holds only because the helper has shown the
    // list.
    QCOMPARE(emptyLabel->isVisible(), clipsLeft == 0);
    QCOMPARE(part<QPushButton>(&panel.list, "clearAllButton")->isEnabled(), clipsLeft > 0);
    QCOMPARE(laidOutRows(panel.list).size(), clipsLeft);
}

// With the middle clip gone, the third one keeps its id but is numbered #2: numbers are positions,
// not part of the clip.
void ClipListTest::numbers_areStorePositions_afterDelete()
{
    Panel panel({ClipRegion(1000, 2000), ClipRegion(3000, 4000), ClipRegion(5000, 6000)});
    const QString first = panel.model.at(0).id;
    const QString third = panel.model.at(2).id;

    panel.model.removeClip(panel.model.at(1).id);

    const QList<ClipItemWidget *> rows = laidOutRows(panel.list);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0)->clipId(), first);
    QCOMPARE(rows.at(1)->clipId(), third);
    QCOMPARE(part<QLabel>(rows.at(0), "numberLabel")->text(), QStringLiteral("#1"));
    QCOMPARE(part<QLabel>(rows.at(1), "numberLabel")->text(), QStringLiteral("#2"));
}

void ClipListTest::row_showsNameTimesAndTexts_data()
{
    QTest::addColumn<qint64>("startMs");
    QTest::addColumn<qint64>("endMs");
    QTest::addColumn<QString>("customName");
    QTest::addColumn<QString>("timeText");

    // 65432 ms is 1 min 5.432 s, and 70000 - 65432 leaves a duration of 4568 ms.
    QTest::newRow("named clip") << qint64(65432) << qint64(70000) << "Intro"
                                << QString::fromUtf8(
                                       "01:05.432 → 01:10.000  (Duration: 00:04.568)");
    QTest::newRow("unnamed clip at zero")
        << qint64(0) << qint64(1500) << ""
        << QString::fromUtf8("00:00.000 → 00:01.500  (Duration: 00:01.500)");
    // The hour appears only where it is needed: 3725250 ms reads 1:02:05.250, while the duration
    // of 125250 ms stays at 02:05.250.
    QTest::newRow("past an hour") << qint64(3600000) << qint64(3725250) << "Late"
                                  << QString::fromUtf8(
                                         "1:00:00.000 → 1:02:05.250  (Duration: 02:05.250)");
}

void ClipListTest::row_showsNameTimesAndTexts()
{
    QFETCH(qint64, startMs);
    QFETCH(qint64, endMs);
    QFETCH(QString, customName);
    QFETCH(QString, timeText);

    Panel panel;
    // Set up before the clip is added, so that a signal sent while the new row is being filled
    // would be counted.
    QSignalSpy renamed(&panel.list, &ClipListWidget::clipNameChanged);
    panel.model.addClip(ClipRegion(startMs, endMs, customName));

    const QList<ClipItemWidget *> rows = laidOutRows(panel.list);
    QCOMPARE(rows.size(), 1);
    auto *nameEdit = part<QLineEdit>(rows.at(0), "nameEdit");
    QCOMPARE(nameEdit->text(), customName);
    QCOMPARE(nameEdit->placeholderText(), QStringLiteral("Custom name (optional)"));
    QCOMPARE(renamed.count(), 0); // filling the field from the store is not a rename
    QCOMPARE(part<QLabel>(rows.at(0), "timeLabel")->text(), timeText);
    QCOMPARE(part<QLabel>(rows.at(0), "numberLabel")->text(), QStringLiteral("#1"));

    auto *preview = part<QPushButton>(rows.at(0), "previewButton");
    auto *remove = part<QPushButton>(rows.at(0), "deleteButton");
    QCOMPARE(preview->text(), QString(QChar(0x25B6)));
    QCOMPARE(preview->toolTip(), QStringLiteral("Preview clip"));
    QCOMPARE(remove->text(), QString(QChar(0x2715)));
    QCOMPARE(remove->toolTip(), QStringLiteral("Delete clip"));
}

// Samples rows, swatch and buttons as painted, moving the pointer between checks because a row
// under it has another colour.
void ClipListTest::rowColors_showClipColorAndHighlight()
{
    Panel panel({ClipRegion(1000, 2000), ClipRegion(3000, 4000)});
    QVERIFY(QTest::qWaitForWindowExposed(&panel.list));
    panel.model.setSelectedClip(panel.model.at(1).id);
    QWindow *window = panel.list.windowHandle();
    // Without this a pointer that happens to rest on a row would light it and spoil the first
    // comparison.
    QTest::mouseMove(window, QPoint(2, 2)); // over the header, off every row

    const QList<ClipItemWidget *> rows = laidOutRows(panel.list);
    // Retries while the event loop runs, since hover changes and repaints arrive as events.
    QTRY_COMPARE(backgroundOf(rows.at(0)), rowColor);
    QCOMPARE(backgroundOf(rows.at(1)), highlightColor);

    // Hovering lights a normal row; the highlight has no hover look.
    QTest::mouseMove(window, rows.at(0)->mapTo(&panel.list, QPoint(3, 20)));
    QTRY_COMPARE(backgroundOf(rows.at(0)), QColor(0x33, 0x33, 0x37));
    // Leaving the first row must put its normal colour back, while the selected row under the
    // pointer stays as it is.
    QTest::mouseMove(window, rows.at(1)->mapTo(&panel.list, QPoint(3, 20)));
    QTRY_COMPARE(backgroundOf(rows.at(0)), rowColor);
    QCOMPARE(backgroundOf(rows.at(1)), highlightColor);

    auto *swatch = part<QLabel>(rows.at(0), "colorSwatch");
    const QImage swatchImage = swatch->grab().toImage();
    // The middle of the swatch must show the colour stored with the clip in the model.
    QCOMPARE(swatchImage.pixelColor(swatch->width() / 2, swatch->height() / 2),
             panel.model.at(0).color);

    // Inside the round buttons but clear of their glyphs.
    auto *preview = part<QPushButton>(rows.at(0), "previewButton");
    QCOMPARE(preview->grab().toImage().pixelColor(16, 5), QColor(0x2d, 0x5a, 0x2d));
    auto *remove = part<QPushButton>(rows.at(0), "deleteButton");
    QCOMPARE(remove->grab().toImage().pixelColor(16, 5), QColor(0x5a, 0x2d, 0x2d));
}

void ClipListTest::typingName_emitsEachKeystroke_withoutRebuild()
{
    Panel panel({ClipRegion(1000, 2000)});
    panel.list.activateWindow();
    // Keyboard focus needs an active window; being exposed is not enough for the typing below.
    QVERIFY(QTest::qWaitForWindowActive(&panel.list));
    // The pointer clears itself if the row is deleted, so comparing it later proves that typing
    // kept the same widget.
    const QPointer<ClipItemWidget> row = laidOutRows(panel.list).at(0);
    auto *nameEdit = part<QLineEdit>(row, "nameEdit");
    const QString id = panel.model.at(0).id;
    QSignalSpy renamed(&panel.list, &ClipListWidget::clipNameChanged);
    QSignalSpy selected(&panel.list, &ClipListWidget::clipSelected);

    clickAt(nameEdit, Qt::LeftButton);
    QTRY_VERIFY(nameEdit->hasFocus());
    QTest::keyClicks(nameEdit, QStringLiteral("ab"));

    QCOMPARE(renamed.count(), 2);
    // Each signal carries the whole text so far, "a" and then "ab", not just the new character.
    QCOMPARE(renamed.at(0), QVariantList({id, QStringLiteral("a")}));
    QCOMPARE(renamed.at(1), QVariantList({id, QStringLiteral("ab")}));
    QCOMPARE(laidOutRows(panel.list).at(0), row.data());
    QVERIFY(nameEdit->hasFocus());
    QCOMPARE(nameEdit->cursorPosition(), 2);

    QTest::keyClick(nameEdit, Qt::Key_A, Qt::ControlModifier);
    // With everything selected, one key press empties the field, so two characters vanish in a
    // single signal with an empty name.
    QTest::keyClick(nameEdit, Qt::Key_Backspace);
    QCOMPARE(renamed.count(), 3);
    QCOMPARE(renamed.at(2), QVariantList({id, QString()}));

    // The click that gave the field its focus must not have selected the row.
    QCOMPARE(selected.count(), 0);
    QVERIFY(panel.model.at(0).customName.isEmpty()); // the panel only reports; the window renames
}

void ClipListTest::multiSelection_ctrlShiftAndSelectAll_data()
{
    // Steps: a row number clicks it, ^ holds Ctrl, + holds Shift; A is Select All.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("current");
    QTest::newRow("a click selects one") << "2" << QList<int>{2} << 2;
    QTest::newRow("ctrl-clicks add") << "1 ^3 ^5" << QList<int>{1, 3, 5} << 5;
    // Clip 1 is taken out of {1, 3} again. It was the last one clicked but can no longer be
    // current, so that role passes to 3.
    QTest::newRow("ctrl-click removes again") << "1 ^3 ^1" << QList<int>{3} << 3;
    QTest::newRow("shift-click selects the range") << "2 +4" << QList<int>{2, 3, 4} << 4;
    QTest::newRow("shift-click upwards") << "4 +1" << QList<int>{1, 2, 3, 4} << 1;
    // The ctrl-click on 4 adds it and moves the anchor there. The shift-click then replaces the
    // set with 4 to 5, and clip 1 drops out.
    QTest::newRow("shift ranges from the last ctrl-click") << "1 ^4 +5" << QList<int>{4, 5} << 5;
    // The first shift-click gives 3 to 5, the second 1 to 3: both count from the plain click on 3,
    // not from each other.
    QTest::newRow("two shift-clicks keep the anchor") << "3 +5 +1" << QList<int>{1, 2, 3} << 1;
    QTest::newRow("a plain click ends the set") << "1 ^3 ^4 2" << QList<int>{2} << 2;
    QTest::newRow("select all keeps the selected clip") << "2 A" << QList<int>{1, 2, 3, 4, 5} << 2;
    // With no selected clip to keep, the first one becomes current.
    QTest::newRow("select all from nothing") << "A" << QList<int>{1, 2, 3, 4, 5} << 1;
}

void ClipListTest::multiSelection_ctrlShiftAndSelectAll()
{
    QFETCH(QString, steps);
    QFETCH(QList<int>, selected);
    QFETCH(int, current);
    Panel panel({ClipRegion(0, 500), ClipRegion(1000, 1500), ClipRegion(2000, 2500),
                 ClipRegion(3000, 3500), ClipRegion(4000, 4500)});
    QVERIFY(QTest::qWaitForWindowExposed(&panel.list));
    for (const QString &step : steps.split(' ')) {
        if (step == "A") {
            // Calls the model directly, as the steps test the resulting selection and not a key or
            // menu entry.
            panel.model.selectAllClips();
            continue;
        }
        Qt::KeyboardModifiers modifiers;
        if (step.startsWith('^'))
            modifiers = Qt::ControlModifier;
        if (step.startsWith('+'))
            modifiers = Qt::ShiftModifier;
        // Only the last character is read, so a step can name rows 1 to 9.
        const int number = step.right(1).toInt();
        // Rows are looked up at each step, so a click never goes to a widget that an earlier step
        // replaced.
        ClipItemWidget *row = laidOutRows(panel.list).at(number - 1);
        // The point lies in the left margin, clear of the name field and the buttons, which do not
        // select the row.
        QTest::mouseClick(row, Qt::LeftButton, modifiers, QPoint(3, row->height() / 2));
    }
    QList<int> numbers;
    // The model counts from 0 and the steps from 1. The list is compared in order, so the model
    // must return its indexes ascending.
    for (const int index : panel.model.selectedIndexes())
        numbers.append(index + 1);
    QCOMPARE(numbers, selected);
    QCOMPARE(panel.model.indexOf(panel.model.selectedClipId()) + 1, current);
    const QList<ClipItemWidget *> rows = laidOutRows(panel.list);
    // Every clip in the set is highlighted, not just the current one, and no row outside it.
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(backgroundOf(rows.at(i)), selected.contains(i + 1) ? highlightColor : rowColor);
}

// The selection belongs to clips, not to positions, so it must shrink as clips go and follow the
// remaining ones to their new places.
void ClipListTest::multiSelection_dropsRemovedClips()
{
    Panel panel({ClipRegion(0, 500), ClipRegion(1000, 1500), ClipRegion(2000, 2500)});
    QSignalSpy changed(&panel.model, &ClipModel::selectedClipsChanged);
    panel.model.selectAllClips();
    QCOMPARE(changed.size(), 1);
    panel.model.removeClip(panel.model.at(1).id);
    // Clips 1 and 3 are left, still selected, now at positions 0 and 1.
    QCOMPARE(panel.model.selectedIndexes(), QList<int>({0, 1}));
    ClipRegionStore undone = panel.model.clips();
    // Leaves just the former third clip in the copy, which then sits at position 0.
    undone.removeAt(0);
    panel.model.restore(undone);
    QCOMPARE(panel.model.selectedIndexes(), QList<int>({0}));
    // The same clips again, but a reset ends the selection where restoring kept it for those still
    // present.
    panel.model.resetClips(undone);
    QVERIFY(panel.model.selectedClipIds().isEmpty());
    // The first signal came from selecting all, so the removal, the restore and the reset together
    // add two.
    QCOMPARE(changed.size(), 3);
}

void ClipListTest::leftPress_selectsRow_onlyOutsideNameFieldAndButtons_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("selects");

    QTest::newRow("swatch") << "colorSwatch" << Qt::LeftButton << true;
    QTest::newRow("number") << "numberLabel" << Qt::LeftButton << true;
    QTest::newRow("time label") << "timeLabel" << Qt::LeftButton << true;
    QTest::newRow("row margin") << "" << Qt::LeftButton << true;
    QTest::newRow("name field") << "nameEdit" << Qt::LeftButton << false;
    QTest::newRow("preview button") << "previewButton" << Qt::LeftButton << false;
    QTest::newRow("delete button") << "deleteButton" << Qt::LeftButton << false;
    // Right and middle clicks hit places where a left click would select, so only the button makes
    // the difference.
    QTest::newRow("right click on swatch") << "colorSwatch" << Qt::RightButton << false;
    QTest::newRow("right click on margin") << "" << Qt::RightButton << false;
    QTest::newRow("middle click on time") << "timeLabel" << Qt::MiddleButton << false;
}

void ClipListTest::leftPress_selectsRow_onlyOutsideNameFieldAndButtons()
{
    QFETCH(QString, target);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, selects);

    Panel panel({ClipRegion(1000, 2000), ClipRegion(3000, 4000)});
    QVERIFY(QTest::qWaitForWindowExposed(&panel.list));
    const QString first = panel.model.at(0).id;
    const QString second = panel.model.at(1).id;
    // Starting with the first row selected gives a press that selects nothing a visible outcome:
    // the highlight stays there.
    panel.model.setSelectedClip(first);
    ClipItemWidget *row = laidOutRows(panel.list).at(1);

    // Created after the initial selection, so only the click under test can be counted.
    QSignalSpy selected(&panel.list, &ClipListWidget::clipSelected);

    // Table rows that name no child press the row itself, 3 pixels from its left edge. The others
    // press the middle of the named child or wherever the helper aims by default.
    if (target.isEmpty())
        clickAt(row, button, QPoint(3, row->height() / 2));
    else
        clickAt(part<QWidget>(row, target.toLatin1().constData()), button);

    QCOMPARE(selected.count(), selects ? 1 : 0);
    if (selects)
        QCOMPARE(selected.at(0).at(0).toString(), second);
    const QList<ClipItemWidget *> rows = laidOutRows(panel.list);
    QCOMPARE(backgroundOf(rows.at(0)), selects ? rowColor : highlightColor);
    if (selects)
        QCOMPARE(backgroundOf(rows.at(1)), highlightColor);
    else
        QVERIFY(backgroundOf(rows.at(1)) != highlightColor); // normal or hovered
}

void ClipListTest::highlight_followsSelectedId_acrossRebuilds()
{
    // The list gets its model later on, so that a selection can be made before any row exists.
    Panel panel({ClipRegion(1000, 2000), ClipRegion(3000, 4000), ClipRegion(5000, 6000)}, false);
    const QString a = panel.model.at(0).id;
    const QString b = panel.model.at(1).id;
    // Returns the ids of the rows painted as selected, read from pixels, so it tests what a user
    // sees and not what the model holds.
    auto highlighted = [&panel] {
        QStringList ids;
        for (ClipItemWidget *row : laidOutRows(panel.list)) {
            if (backgroundOf(row) == highlightColor)
                ids << row->clipId();
        }
        return ids;
    };

    panel.model.setSelectedClip(b); // before any row exists
    panel.list.setModel(&panel.model);
    QTRY_COMPARE(highlighted(), QStringList{b}); // new rows show once the loop runs

    // The clips and their ids are unchanged, so a highlight left over from before would be found
    // on the same row.
    panel.model.resetClips(panel.model.clips()); // a reset drops the selection
    QTRY_COMPARE(highlighted(), QStringList());

    panel.model.setSelectedClip(a);
    QTRY_COMPARE(highlighted(), QStringList{a});

    // An id that no clip has takes the highlight off the first row and gives it to no other.
    panel.model.setSelectedClip(QStringLiteral("no such clip"));
    QCOMPARE(highlighted(), QStringList());

    panel.model.setSelectedClip(b);
    // The former third clip moves into the removed one's place and must not inherit its highlight.
    panel.model.removeClip(b);
    // A row that is not shown yet paints nothing, so the check below would pass without meaning
    // until the rows are visible.
    QTRY_COMPARE(laidOutRows(panel.list).at(1)->isVisible(), true);
    QCOMPARE(highlighted(), QStringList());
    // A new clip brings the list back to three rows; neither it nor the others may come up
    // selected.
    panel.model.addClip(ClipRegion(7000, 8000));
    QTRY_COMPARE(laidOutRows(panel.list).at(2)->isVisible(), true);
    QCOMPARE(highlighted(), QStringList());
}

void ClipListTest::buttons_emitTheirSignal_andLeaveStoreAlone_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("plays");
    QTest::addColumn<int>("deletes");
    QTest::addColumn<int>("clears");

    QTest::newRow("preview") << "previewButton" << 1 << 0 << 0;
    QTest::newRow("delete") << "deleteButton" << 0 << 1 << 0;
    QTest::newRow("clear all") << "clearAllButton" << 0 << 0 << 1;
}

void ClipListTest::buttons_emitTheirSignal_andLeaveStoreAlone()
{
    QFETCH(QString, button);
    QFETCH(int, plays);
    QFETCH(int, deletes);
    QFETCH(int, clears);

    Panel panel({ClipRegion(1000, 2000), ClipRegion(3000, 4000)});
    QVERIFY(QTest::qWaitForWindowExposed(&panel.list));
    const QString second = panel.model.at(1).id;
    QSignalSpy played(&panel.list, &ClipListWidget::clipPlayRequested);
    QSignalSpy deleted(&panel.list, &ClipListWidget::clipDeleteRequested);
    QSignalSpy cleared(&panel.list, &ClipListWidget::deleteAllRequested);
    QSignalSpy selected(&panel.list, &ClipListWidget::clipSelected);

    // The button for clearing sits in the panel, the other two in each row. The second row is used
    // so that a signal carrying the first clip's id would be noticed.
    const QWidget *owner = button == QLatin1String("clearAllButton")
                               ? static_cast<QWidget *>(&panel.list)
                               : laidOutRows(panel.list).at(1);
    clickAt(part<QPushButton>(owner, button.toLatin1().constData()), Qt::LeftButton);

    QCOMPARE(played.count(), plays);
    QCOMPARE(deleted.count(), deletes);
    QCOMPARE(cleared.count(), clears);
    // A press on a button is not a press on the row, so it selects nothing.
    QCOMPARE(selected.count(), 0);
    if (plays)
        QCOMPARE(played.at(0), QVariantList{second});
    if (deletes)
        QCOMPARE(deleted.at(0), QVariantList{second});
    // Nothing here connects the requests to the model, so both clips must still be there.
    QCOMPARE(panel.model.size(), 2);
    QCOMPARE(laidOutRows(panel.list).size(), 2);
}

// Deleting from the button's own signal takes the row away while its button is still handling the
// click. The row must therefore be hidden at once but destroyed only later.
void ClipListTest::deleteButton_rebuildFromItsOwnSignal_isHarmless()
{
    Panel panel({ClipRegion(1000, 2000), ClipRegion(3000, 4000), ClipRegion(5000, 6000)});
    QVERIFY(QTest::qWaitForWindowExposed(&panel.list));
    // Connected first and therefore called first: Qt calls the slots of a signal in the order of
    // their connection, so the next one sees the state after the removal.
    connect(&panel.list, &ClipListWidget::clipDeleteRequested, &panel.list,
            [&panel](const QString &id) { panel.model.removeClip(id); });
    const QString third = panel.model.at(2).id;
    // Becomes null once the row is really deleted, which lets the test tell hidden from destroyed.
    const QPointer<ClipItemWidget> doomed = laidOutRows(panel.list).at(1);
    bool aliveAfterRebuild = false;
    connect(&panel.list, &ClipListWidget::clipDeleteRequested, &panel.list,
            [&] { aliveAfterRebuild = doomed && !doomed->isVisible(); });

    clickAt(part<QPushButton>(doomed, "deleteButton"), Qt::LeftButton);

    QVERIFY(aliveAfterRebuild); // its button's signal was still being delivered
    QList<ClipItemWidget *> rows = laidOutRows(panel.list);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(part<QLabel>(rows.at(1), "numberLabel")->text(), QStringLiteral("#2"));
    QCOMPARE(rows.at(1)->clipId(), third);
    // The row goes only after control has returned to the event loop, which this check runs while
    // it waits.
    QTRY_VERIFY(doomed.isNull());

    // The new rows work the same way.
    clickAt(part<QPushButton>(rows.at(0), "deleteButton"), Qt::LeftButton);
    rows = laidOutRows(panel.list);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0)->clipId(), third);
    QCOMPARE(part<QLabel>(rows.at(0), "numberLabel")->text(), QStringLiteral("#1"));
}

void ClipListTest::timeChange_updatesOneRow_andReordersWithoutRebuild()
{
    Panel panel({ClipRegion(1000, 2000), ClipRegion(3000, 4000), ClipRegion(5000, 6000)});
    const QString first = panel.model.at(0).id;
    // Later counts are compared with this one, so it is taken after the first three rows were
    // built.
    const int built = panel.list.rowsBuilt();
    const QPointer<ClipItemWidget> row = laidOutRows(panel.list).at(0);

    // The ends 2100, 2200 and so on to 2700 make seven moves. All stay before the next clip at
    // 3000, so the order does not change.
    for (qint64 end = 2100; end <= 2700; end += 100)
        panel.model.setClipTimes(first, 1000, end); // an edge drag, one move at a time
    // One update for each move: only the row concerned is refreshed, and building the rows does
    // not count as updating.
    QCOMPARE(panel.list.rowsUpdated(), 7);
    QCOMPARE(panel.list.rowsBuilt(), built);
    QCOMPARE(laidOutRows(panel.list).at(0), row.data());
    QCOMPARE(part<QLabel>(row, "timeLabel")->text(),
             QString::fromUtf8("00:01.000 → 00:02.700  (Duration: 00:01.700)"));

    // Moved past both neighbours: the same row goes last and the numbers follow.
    panel.model.setClipTimes(first, 7000, 8000);
    const QList<ClipItemWidget *> rows = laidOutRows(panel.list);
    QCOMPARE(rows.at(2), row.data());
    // Still the old count, so the row was moved within the layout rather than made again.
    QCOMPARE(panel.list.rowsBuilt(), built);
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows.at(i)->clipId(), panel.model.at(i).id);
        QCOMPARE(part<QLabel>(rows.at(i), "numberLabel")->text(), QStringLiteral("#%1").arg(i + 1));
    }
}

// With this many clips only those near the view may have widgets. The counts of built rows prove
// it at the start, after a jump to the end and after a change out of sight.
void ClipListTest::tenThousandClips_buildRowsOnlyNearTheView()
{
    ClipRegionStore clips;
    for (int i = 0; i < 10000; ++i)
        clips.append(ClipRegion(i * 1000, i * 1000 + 500));
    Panel panel;
    QVERIFY(QTest::qWaitForWindowExposed(&panel.list));
    // Hands over all clips at once to a list that is already on screen.
    panel.model.resetClips(clips);
    // Lets the layout settle first, so that rows built in response to events are counted as well.
    QCoreApplication::processEvents();
    const int built = panel.list.rowsBuilt();
    QVERIFY2(built < 100, qPrintable(QString::number(built)));
    QCOMPARE(laidOutRows(panel.list).constFirst()->clipId(), panel.model.at(0).id);

    // The scroll range stands for every clip, and scrolling to the end shows the last ones.
    QScrollBar *bar = panel.list.findChild<QScrollArea *>()->verticalScrollBar();
    // Expects more than 540000 pixels of range, or over 54 for each of the 10000 clips, though
    // only a few rows exist.
    QVERIFY(bar->maximum() > 9000 * 60);
    // As a user drags the bar to the bottom: the layout settles after each move.
    for (int i = 0; i < 3; ++i) {
        // The maximum is read anew each time because it may change when the rows at the new
        // position are laid out.
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
    }
    const QList<ClipItemWidget *> rows = laidOutRows(panel.list);
    QCOMPARE(rows.constLast()->clipId(), panel.model.at(9999).id);
    QCOMPARE(part<QLabel>(rows.constLast(), "numberLabel")->text(), QStringLiteral("#10000"));
    // The jump may build the rows around its target but not the thousands it passes over.
    QVERIFY(panel.list.rowsBuilt() - built < 100);

    // A change far from the view builds nothing.
    const int before = panel.list.rowsBuilt();
    // The view is at the end of the list, so the sixth clip has no reason to get a row.
    panel.model.setClipName(panel.model.at(5).id, QStringLiteral("far away"));
    QCOMPARE(panel.list.rowsBuilt(), before);
}

// Widgets need a full QApplication, which this macro creates, so the test has to have a display
// platform.
QTEST_MAIN(ClipListTest)
#include "tst_cliplist.moc"
