/*
 * Builds the real main window again and again and checks its start state, menus, exclusive
 * choices, stored settings, undo actions, layout and accessibility. A typical test creates the
 * window, reaches its inner controls through an access object, acts on them and compares what the
 * window then shows. Two kinds of state outlive a window: the stored settings, reset before each
 * test, and the application-wide palette and style sheet, set once at the start. The persistence
 * tests rely on the first kind by destroying one window and building a second that must pick up
 * what was stored.
 */
#include "WindowParts.h"
#include "WindowTestSupport.h"

#include "gui/app/Appearance.h"
#include "gui/app/HelpMenu.h"
#include "gui/cliplist/ClipItemWidget.h"
#include "ModalAnswer.h"
#include "gui/waveform/WaveformTheme.h"
#include "gui/waveform/WaveformWidget.h"

#include <QAction>
#include <QActionGroup>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QTest>
#include <QToolBar>
#include <QUndoStack>

namespace {

// Searches all descendants, so entries in submenus are found as well. The text must match exactly,
// including the ampersand of the mnemonic: "Save Project" does not find "&Save Project". The first
// match wins, and the result is null when there is none, so callers check it before use.
QAction *findAction(QWidget *root, const QString &text)
{
    for (QAction *action : root->findChildren<QAction *>())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace

// Qt Test runs the private slots in the order they are declared here. A slot ending in _data fills
// the table for the slot of the same name, which then runs once per row.
class MainWindowFrameTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void appearance_setsDarkPaletteWithDisabledOverrides();
    void startup_enablesOnlyWhatWorksWithoutAFile();
    void startup_titleSizeAndStatus();
    void untitledWork_showsItsModifiedMark();
    void menus_haveTheirShortcutsAndCheckStates_data();
    void menus_haveTheirShortcutsAndCheckStates();
    void snapAndThemeChoices_areExclusive_data();
    void snapAndThemeChoices_areExclusive();
    void themeSetting_bringsBackTheChosenTheme_data();
    void themeSetting_bringsBackTheChosenTheme();
    void clipsToggle_restoresSplitterSizes();
    void undoRedoActions_followTheStack();
    void exportPanel_hasItsItemsAndData();
    void bitrateBox_showsItsWholeText();
    void controls_haveAccessibleNames();
    void menus_haveOneMnemonicPerLetter();
    void layout_comesBackAtTheNextStart();
    void systemAppearance_followsTheDesktop();
    void styleSheet_namesOnlyImagesThatExist();
    void helpMenu_showsTheManualAndAbout();
    void transportButtons_lookDisabledBeforeAFileIsOpen_data();
    void transportButtons_lookDisabledBeforeAFileIsOpen();
};

void MainWindowFrameTest::initTestCase()
{
    // Applied once, on the application and not on a window, so a test that changes the look has to
    // bring it back for those that run after it.
    Appearance::apply(*qApp);
}

void MainWindowFrameTest::init()
{
    // Runs before each test and before each row of a data-driven test, so a theme or layout stored
    // by one of them is not what the next one starts from.
    WindowTestSupport::resetSettings();
}

void MainWindowFrameTest::appearance_setsDarkPaletteWithDisabledOverrides()
{
    // A palette keeps separate colors for active, inactive and disabled widgets. Text is checked
    // in two of these groups because disabled text needs its own darker grey, 102 instead of 224,
    // while the window background stays 26 in both.
    const QPalette palette = QApplication::palette();
    QCOMPARE(palette.color(QPalette::Active, QPalette::Window), QColor(26, 26, 26));
    QCOMPARE(palette.color(QPalette::Inactive, QPalette::Text), QColor(224, 224, 224));
    QCOMPARE(palette.color(QPalette::Active, QPalette::Highlight), QColor(0, 120, 212));
    QCOMPARE(palette.color(QPalette::Disabled, QPalette::WindowText), QColor(102, 102, 102));
    QCOMPARE(palette.color(QPalette::Disabled, QPalette::ButtonText), QColor(102, 102, 102));
    QCOMPARE(palette.color(QPalette::Disabled, QPalette::Window), QColor(26, 26, 26));
    // A QSettings object made without arguments derives its storage place from the organization
    // and application names, so a changed name would also leave existing settings behind.
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Tarnwick"));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Tarnwick"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.0.0"));

    const QString sheet = qApp->styleSheet();
    const QStringList sections = {
        "GLOBAL STYLES", "MENU BAR",  "MENUS",          "TOOLBAR",     "BUTTONS",      "COMBO BOX",
        "SPIN BOX",      "LINE EDIT", "CHECKBOX",       "SLIDER",      "PROGRESS BAR", "SCROLL BAR",
        "GROUP BOX",     "SPLITTER",  "STATUS BAR",     "LIST WIDGET", "TAB WIDGET",   "TOOLTIPS",
        "MESSAGE BOX",   "LABEL",     "SPECIAL WIDGETS"};
    // Starting at -1 lets the first section sit at position 0. As indexOf also gives -1 for a
    // missing header, the one comparison in the loop catches both a missing section and one that
    // stands out of order.
    qsizetype previous = -1;
    for (const QString &section : sections) {
        const qsizetype at = sheet.indexOf(
            QStringLiteral("/* ==================== %1 ==================== */").arg(section));
        QVERIFY2(at > previous, qPrintable(section));
        previous = at;
    }
}

void MainWindowFrameTest::startup_enablesOnlyWhatWorksWithoutAFile()
{
    MainWindow window;
    WindowParts access(window);
    QVERIFY(access.openButton()->isEnabled());
    QVERIFY(access.zoomInButton()->isEnabled());
    QVERIFY(access.zoomOutButton()->isEnabled());
    QVERIFY(access.zoomFitButton()->isEnabled());
    QVERIFY(access.followCheckBox()->isEnabled());
    QVERIFY(access.followCheckBox()->isChecked());
    QVERIFY(access.clipsToggleButton()->isEnabled());
    QVERIFY(access.formatCombo()->isEnabled());
    QVERIFY(access.bitrateSpin()->isEnabled());
    QVERIFY(access.namingCombo()->isEnabled());
    QVERIFY(access.browseButton()->isEnabled());

    // Playback and export need audio, and undo and redo need a command on the stack. A new window
    // has neither.
    QVERIFY(!access.playPauseButton()->isEnabled());
    QVERIFY(!access.stopButton()->isEnabled());
    QVERIFY(!access.volumeSlider()->isEnabled());
    QVERIFY(!access.exportButton()->isEnabled());
    QVERIFY(!access.undoAction()->isEnabled());
    QVERIFY(!access.redoAction()->isEnabled());
}

void MainWindowFrameTest::startup_titleSizeAndStatus()
{
    MainWindow window;
    WindowParts access(window);
    QCOMPARE(WindowTestSupport::shownTitle(window), QStringLiteral("Tarnwick"));
    QCOMPARE(window.size(), QSize(1200, 700));
    QCOMPARE(access.statusLabel()->text(), QStringLiteral("Ready - Open an audio file to begin"));
    // The window is not shown yet, so isVisible() would be false for any child and prove nothing.
    // isHidden() tells whether the bar itself was hidden.
    for (const char *job : {"openProgress", "waveformProgress", "exportProgress", "importProgress"})
        QVERIFY(WindowTestSupport::part<QProgressBar>(&window, job)->isHidden());
    QCOMPARE(access.timeLabel()->text(), QStringLiteral("00:00.000 / 00:00.000"));
    QCOMPARE(access.playPauseButton()->text(), QStringLiteral("  Play"));
    window.show();
    // The splitter gets its real sizes when the window is laid out on screen, so sizes and
    // visibility are read after this wait.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // 700:300, scaled to the room the splitter has and bounded by the panel's minimum width.
    const QList<int> sizes = access.mainSplitter()->sizes();
    QCOMPARE(sizes.size(), 2);
    // Just the order is compared, because the panel's minimum width can move the split away from
    // an exact 700:300.
    QVERIFY(sizes.at(0) > sizes.at(1));
    QCOMPARE(access.volumeSlider()->value(), 100);
    QCOMPARE(access.zoomOutButton()->width(), 30);
    QCOMPARE(access.zoomInButton()->width(), 30);
    // Everything fits into 1200 px: nothing hides behind the toolbar's extension arrow.
    QVERIFY(access.clipsToggleButton()->isVisible());
    auto *toolBar = window.findChild<QToolBar *>();
    QVERIFY(toolBar);
    QCOMPARE(toolBar->windowTitle(), QStringLiteral("Main Toolbar"));
    QVERIFY(!toolBar->isMovable());
}

void MainWindowFrameTest::untitledWork_showsItsModifiedMark()
{
    // Qt warns when the title has no place for the mark, and then shows none.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("setWindowModified")));
    MainWindow window;
    WindowParts access(window);
    window.show();
    // A spin box signals a change only when the value differs from the current one, so the new
    // value is picked to differ: 192 becomes 320, and 320 would become 256.
    access.bitrateSpin()->setValue(access.bitrateSpin()->value() == 320 ? 256 : 320);
    QVERIFY(window.isWindowModified());
    QCOMPARE(WindowTestSupport::shownTitle(window), QStringLiteral("Tarnwick*"));
}

void MainWindowFrameTest::menus_haveTheirShortcutsAndCheckStates_data()
{
    // The text column is both the search key and an expectation, since a renamed entry is not
    // found. An empty key sequence states that the entry has no shortcut.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");
    // The standard keys New, Save and Open are resolved by Qt for the platform the test runs on.
    // The shortcuts written as text are the same combination on all platforms.
    QTest::newRow("new project") << "&New Project" << QKeySequence(QKeySequence::New) << false
                                 << false;
    QTest::newRow("open project") << "Open &Project..." << QKeySequence("Ctrl+Shift+O") << false
                                  << false;
    QTest::newRow("save") << "&Save Project" << QKeySequence(QKeySequence::Save) << false << false;
    QTest::newRow("open audio") << "&Open Audio File..." << QKeySequence(QKeySequence::Open)
                                << false << false;
    QTest::newRow("export") << "&Export Clips..." << QKeySequence("Ctrl+E") << false << false;
    QTest::newRow("mark in") << "Mark &In Point" << QKeySequence("I") << false << false;
    QTest::newRow("mark out") << "Mark &Out Point" << QKeySequence("O") << false << false;
    QTest::newRow("clip from marks")
        << "Create Clip from Mar&ks" << QKeySequence("X") << false << false;
    QTest::newRow("split") << "Split Clip at Playhead (&Blade)" << QKeySequence("B") << false
                           << false;
    QTest::newRow("auto detect") << "Auto-&Detect Clips (Silence)" << QKeySequence("Shift+S")
                                 << false << false;
    QTest::newRow("clear all") << "&Clear All Clips" << QKeySequence() << false << false;
    QTest::newRow("fit") << "&Fit to Window" << QKeySequence("Ctrl+0") << false << false;
    QTest::newRow("center") << "&Center on Playhead" << QKeySequence("C") << false << false;
    // These last three rows are the checkable entries. The first two start switched on, the third
    // switched off.
    QTest::newRow("mini-map") << "Show &Mini-Map" << QKeySequence("M") << true << true;
    QTest::newRow("peaks") << "Show &Peak Indicators" << QKeySequence() << true << true;
    QTest::newRow("silence") << "&Highlight Silent Regions" << QKeySequence() << true << false;
}

void MainWindowFrameTest::menus_haveTheirShortcutsAndCheckStates()
{
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, checkable);
    QFETCH(bool, checked);
    MainWindow window;
    QAction *action = findAction(&window, text);
    // Stops here when the entry is missing, naming its text, before the pointer is used below.
    QVERIFY2(action, qPrintable(text));
    QCOMPARE(action->shortcut(), shortcut);
    QCOMPARE(action->isCheckable(), checkable);
    QCOMPARE(action->isChecked(), checked);
}

void MainWindowFrameTest::snapAndThemeChoices_areExclusive_data()
{
    // The flag picks which of the two action groups the row is about. The list holds that group's
    // labels in menu order, and its first entry is the one expected to be checked after a reset.
    QTest::addColumn<bool>("snap");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("snap") << true
                          << QStringList{"Snap &Off", "Snap to &Grid", "Snap to &Regions",
                                         "Snap to &Both"};
    QTest::newRow("theme") << false
                           << QStringList{"&Dark (Default)", "&Classic Blue", "&Teal",
                                          "&Graphite",       "&Light",        "&High Contrast",
                                          "&Sunset",         "&Ocean"};
}

void MainWindowFrameTest::snapAndThemeChoices_areExclusive()
{
    QFETCH(bool, snap);
    QFETCH(QStringList, texts);
    MainWindow window;
    WindowParts access(window);
    QActionGroup *group = snap ? access.snapGroup() : access.themeGroup();
    const QList<QAction *> actions = group->actions();
    QCOMPARE(actions.size(), texts.size());
    // The order matters as much as the labels: other tests pick themes by their place in the
    // group, such as at(4) for the light one.
    for (int i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions.at(i)->text(), texts.at(i));
        QVERIFY(actions.at(i)->isCheckable());
    }
    QCOMPARE(group->checkedAction(), actions.first());
    // Moves the check mark from the first entry to the third, then to the last. In the theme row
    // that is dark, teal, ocean. After each step the entry left behind must be unchecked, which is
    // what makes the group exclusive.
    actions.at(2)->trigger();
    QCOMPARE(group->checkedAction(), actions.at(2));
    QVERIFY(!actions.first()->isChecked());
    actions.last()->trigger();
    QVERIFY(!actions.at(2)->isChecked());
    QVERIFY(actions.last()->isChecked());
}

void MainWindowFrameTest::themeSetting_bringsBackTheChosenTheme_data()
{
    // The index is the place in the theme menu, counted from 0: Dark 0, Classic Blue 1, Teal 2,
    // Graphite 3, Light 4, High Contrast 5. The rows cover an exact name, one in another letter
    // case, three former names that still lead to a theme, and an unknown name that falls back to
    // 0.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("index");
    QTest::newRow("name") << "Graphite" << 3;
    QTest::newRow("other case") << "high contrast" << 5;
    QTest::newRow("former name 2") << "Premiere Pro" << 2;
    QTest::newRow("former name 3") << "Logic Pro" << 3;
    QTest::newRow("former name 4") << "Audacity" << 4;
    QTest::newRow("unknown") << "Solarized" << 0;
}

void MainWindowFrameTest::themeSetting_bringsBackTheChosenTheme()
{
    QFETCH(QString, stored);
    QFETCH(int, index);
    // Replaces the plain reset done before the test. It has to come before the window is built,
    // because the checks below expect the stored theme to be in use right after construction.
    WindowTestSupport::resetSettings({{QStringLiteral("colorTheme"), stored}});
    {
        // The inner scope ends this window before the second is built, so the theme can reach the
        // second one only through what was stored.
        MainWindow window;
        WindowParts access(window);
        // The check mark and the waveform are tested separately, as a marked menu entry alone
        // would not show that the colors were applied.
        QCOMPARE(access.themeGroup()->checkedAction()->data().toInt(), index);
        QCOMPARE(access.waveform()->backgroundColor(),
                 WaveformTheme::byIndex(index)->backgroundColor);
        // A choice is stored by its present name.
        access.themeGroup()->actions().at(4)->trigger();
    }
    // In the row for index 4 the chosen theme is already checked. Triggering it again still emits
    // triggered() but toggles nothing, and the result must be the same as in the other rows.
    MainWindow again;
    WindowParts access(again);
    QCOMPARE(access.themeGroup()->checkedAction()->data().toInt(), 4);
    // Compared with a fixed color this time, not with the theme table, so that a wrong table entry
    // for index 4 shows up as well.
    QCOMPARE(access.waveform()->backgroundColor(), QColor(200, 200, 200));
}

void MainWindowFrameTest::clipsToggle_restoresSplitterSizes()
{
    MainWindow window;
    WindowParts access(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSplitter *splitter = access.mainSplitter();

    // Showing when nothing was saved gives the start sizes.
    access.clipsToggleButton()->setChecked(false);
    QVERIFY(access.clipsPanel()->isHidden());
    access.clipsToggleButton()->setChecked(true);
    QVERIFY(!access.clipsPanel()->isHidden());
    const QList<int> first = splitter->sizes();

    // Gives the panel 250 px and the rest to the other side, keeping the sum: 700 and 300 would
    // become 750 and 250.
    splitter->setSizes({first.at(0) + first.at(1) - 250, 250});
    // Read back instead of using the requested numbers, because a splitter may adjust them to the
    // minimum widths of its children. The later comparison is against what it really accepted.
    const QList<int> custom = splitter->sizes();
    access.clipsToggleButton()->setChecked(false);
    QVERIFY(access.clipsPanel()->isHidden());
    access.clipsToggleButton()->setChecked(true);
    QCOMPARE(splitter->sizes(), custom);
    QCOMPARE(access.clipsToggleButton()->text(), QStringLiteral("Clips"));
}

void MainWindowFrameTest::undoRedoActions_followTheStack()
{
    MainWindow window;
    WindowParts access(window);
    // The stack takes ownership of the command. This one does nothing on undo or redo, which is
    // enough here because the actions depend on the stack's position and the command's text.
    access.undoStack()->push(new QUndoCommand(QStringLiteral("Add clip Clip 00:01.000")));
    QVERIFY(access.undoAction()->isEnabled());
    QCOMPARE(access.undoAction()->text(), QStringLiteral("&Undo Add clip Clip 00:01.000"));
    QVERIFY(!access.redoAction()->isEnabled());

    // One step back puts the stack at its beginning, so undo has nothing left and the command's
    // text moves to the redo action. Triggering redo reverses both.
    access.undoAction()->trigger();
    QVERIFY(!access.undoAction()->isEnabled());
    QCOMPARE(access.redoAction()->text(), QStringLiteral("&Redo Add clip Clip 00:01.000"));
    access.redoAction()->trigger();
    QVERIFY(access.undoAction()->isEnabled());
    QVERIFY(!access.redoAction()->isEnabled());
}

// Also run at twice the scale (tst_mainwindowframe_2x).
void MainWindowFrameTest::bitrateBox_showsItsWholeText()
{
    MainWindow window;
    WindowParts access(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSpinBox *spin = access.bitrateSpin();
    // The spin box draws its text in an inner line edit, and it is that field's width, without the
    // arrow buttons, that decides whether text is cut off.
    auto *field = spin->findChild<QLineEdit *>();
    QVERIFY(field);
    // The smallest value, the starting value and the largest.
    for (int value : {64, 192, 320}) {
        spin->setValue(value);
        // The text of a spin box includes its suffix, so the width measured is that of "320 kbps"
        // and not of the digits alone.
        const int needed = field->fontMetrics().horizontalAdvance(spin->text());
        // The field's own frame and text margins take a few pixels of its width.
        QVERIFY2(field->contentsRect().width() >= needed + 4,
                 qPrintable(QStringLiteral("'%1' needs %2 px, the field is %3 px wide")
                                .arg(spin->text())
                                .arg(needed)
                                .arg(field->contentsRect().width())));
    }
}

// What a screen reader says for each control: words, not a bare sign.
void MainWindowFrameTest::controls_haveAccessibleNames()
{
    MainWindow window;
    WindowParts access(window);
    // One clip with a name and one without, because the accessible names differ: the second is
    // called after its start, so 3000 ms becomes "Clip 00:03.000".
    access.model().addClip(ClipRegion(1000, 2000, QStringLiteral("Intro")));
    access.model().addClip(ClipRegion(3000, 4000));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Retries while events are processed, so the rows need not exist right after the clips are
    // added.
    QTRY_COMPARE(WindowTestSupport::currentRows(access.clipList()).size(), 2);

    int checked = 0;
    const QStringList silent = WindowTestSupport::unnamedControls(window, &checked);
    QVERIFY2(silent.isEmpty(), qPrintable(silent.join(QLatin1Char('\n'))));
    // An empty list of silent controls would also result from inspecting nothing. The count shows
    // that the search really reached the window's controls.
    QVERIFY(checked >= 20);

    // A row's buttons say which clip they act on, and follow a new name.
    ClipItemWidget *named = WindowTestSupport::currentRows(access.clipList()).at(0);
    ClipItemWidget *unnamed = WindowTestSupport::currentRows(access.clipList()).at(1);
    const auto nameOf = [](ClipItemWidget *row, const char *button) {
        return WindowTestSupport::part<QPushButton>(row, button)->accessibleName();
    };
    QCOMPARE(nameOf(named, "previewButton"), QStringLiteral("Preview Intro"));
    QCOMPARE(nameOf(named, "deleteButton"), QStringLiteral("Delete Intro"));
    QCOMPARE(nameOf(unnamed, "deleteButton"), QStringLiteral("Delete Clip 00:03.000"));
    // Setting the text is all that happens here: no Enter and no change of focus. The button names
    // must follow from that alone, and the retry below allows the update to arrive later.
    WindowTestSupport::part<QLineEdit>(unnamed, "nameEdit")->setText(QStringLiteral("Outro"));
    QTRY_COMPARE(nameOf(unnamed, "previewButton"), QStringLiteral("Preview Outro"));
}

// Alt and a letter must reach one entry; a shared letter only cycles between them.
void MainWindowFrameTest::menus_haveOneMnemonicPerLetter()
{
    WindowTestSupport::seedRecentFiles({});
    MainWindow window;
    // Guards the check below, which would pass without meaning if the menus had not been built.
    QVERIFY(window.menuBar()->findChildren<QMenu *>().size() >= 4);
    const QStringList clashes = WindowTestSupport::mnemonicClashes(window);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
}

void MainWindowFrameTest::layout_comesBackAtTheNextStart()
{
    // Kept outside the inner scope because the first window is gone when the sizes are compared.
    QList<int> sizes;
    {
        MainWindow window;
        WindowParts access(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Differs from the 1200 x 700 a new window starts with, so a layout that was not restored
        // cannot pass for a restored one.
        window.resize(1300, 760);
        access.mainSplitter()->setSizes({560, 720});
        sizes = access.mainSplitter()->sizes();
        // Closing is explicit because destroying a window sends no close event. The call returns
        // false if the window refuses to close, for example over unsaved work.
        QVERIFY(window.close());
    }
    MainWindow again;
    WindowParts access(again);
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QCOMPARE(again.size(), QSize(1300, 760));
    QCOMPARE(access.mainSplitter()->sizes(), sizes);
}

void MainWindowFrameTest::systemAppearance_followsTheDesktop()
{
    const QColor dark(26, 26, 26);
    // A precondition: the tests before this one must have left the dark look in place, or the
    // comparison with it further down would say nothing.
    QCOMPARE(QApplication::palette().color(QPalette::Window), dark);
    {
        MainWindow window;
        WindowParts access(window);
        QCOMPARE(access.appearanceGroup()->checkedAction()->text(),
                 QStringLiteral("&Dark (Default)"));
        // Entry 1 is the system look and entry 0 the dark one.
        access.appearanceGroup()->actions().at(1)->trigger();
    }
    // The window is already destroyed here. The look belongs to the application, so the change is
    // still in force.
    QVERIFY(qApp->styleSheet().isEmpty());
    QVERIFY(QApplication::palette().color(QPalette::Window) != dark);
    QVERIFY(QApplication::font().family() != QStringLiteral("Segoe UI"));

    // Kept for the next start; the dark look comes back when chosen.
    MainWindow window;
    WindowParts access(window);
    QCOMPARE(access.appearanceGroup()->checkedAction()->text(), QStringLiteral("&System"));
    // Besides being tested, this restores the dark look for the rest of the run. The transport
    // button test comes later and measures pixel colors.
    access.appearanceGroup()->actions().at(0)->trigger();
    QCOMPARE(qApp->styleSheet(), Appearance::styleSheet());
    QCOMPARE(QApplication::palette().color(QPalette::Window), dark);
    QCOMPARE(Appearance::storedMode(), Appearance::Mode::Dark);
}

void MainWindowFrameTest::styleSheet_namesOnlyImagesThatExist()
{
    // Group 0 is the whole url(...) and is used for the message. Group 1 is the path between the
    // brackets, which QFile::exists() also accepts as a Qt resource path starting with ":/". A
    // path in quotes would be captured with them and not be found.
    const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    for (const QRegularExpressionMatch &match : url.globalMatch(Appearance::styleSheet()))
        QVERIFY2(QFile::exists(match.captured(1)), qPrintable(match.captured(0)));
}

void MainWindowFrameTest::helpMenu_showsTheManualAndAbout()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    WindowTestSupport::findAction(&window, QStringLiteral("&Manual"))->trigger();
    auto *manual = window.findChild<QTextBrowser *>(QStringLiteral("manualText"));
    QVERIFY(manual);
    QTRY_VERIFY(manual->isVisible());
    QVERIFY(manual->toPlainText().contains(QStringLiteral("tarnwick-cli export")));

    // Has to be set up before the action is triggered: a modal box keeps trigger() from returning
    // until it is closed, so nothing after that line could answer it.
    ModalAnswer about(WindowTestSupport::pressButton(QMessageBox::Ok));
    WindowTestSupport::findAction(&window, QStringLiteral("&About Tarnwick"))->trigger();
    // Checked first, because title and text mean something only if a box really appeared.
    QVERIFY(about.answered);
    QCOMPARE(about.title, QStringLiteral("About Tarnwick"));
    QVERIFY2(about.text.contains(QStringLiteral("1.0.0")) &&
                 about.text.contains(QStringLiteral("MIT")),
             qPrintable(about.text));
    // The FFmpeg of this machine, by its own version line.
    QVERIFY2(QRegularExpression(QStringLiteral("FFmpeg \\d+\\.\\d+")).match(about.text).hasMatch(),
             qPrintable(about.text));
    // Called directly, since a machine that passed the version check above cannot show this text
    // through the menu.
    QVERIFY(HelpMenu::aboutText(QString()).contains(QStringLiteral("not found")));
}

void MainWindowFrameTest::exportPanel_hasItsItemsAndData()
{
    MainWindow window;
    WindowParts access(window);
    QComboBox *formats = access.formatCombo();
    QCOMPARE(formats->count(), 7);
    QCOMPARE(formats->currentText(), QStringLiteral("mp3"));
    QCOMPARE(formats->itemText(5), QStringLiteral("m4a"));
    // The label is for the user and the item data is the value behind it, so the last entry can be
    // reworded without changing "original".
    QCOMPARE(formats->itemText(6), QStringLiteral("Original (no re-encoding)"));
    QCOMPARE(formats->itemData(6).toString(), QStringLiteral("original"));
    QVERIFY(formats->itemData(6, Qt::ToolTipRole).toString().contains("frame boundaries"));
    QCOMPARE(access.bitrateSpin()->minimum(), 64);
    QCOMPARE(access.bitrateSpin()->maximum(), 320);
    QCOMPARE(access.bitrateSpin()->value(), 192);
    QCOMPARE(access.bitrateSpin()->suffix(), QStringLiteral(" kbps"));

    QComboBox *naming = access.namingCombo();
    // The patterns are compared by position, and the last one marks the free entry. Its edit field
    // stays hidden below because another pattern is selected at the start.
    const QStringList data = {"{name}_clip{num}",  "{num}_{clip}",         "{name}_{num:03d}",
                              "clip_{num}_{time}", "{name}_{start}-{end}", "custom"};
    QCOMPARE(naming->count(), data.size());
    for (int i = 0; i < data.size(); ++i)
        QCOMPARE(naming->itemData(i).toString(), data.at(i));
    QCOMPARE(naming->itemText(5), QStringLiteral("Custom..."));
    QVERIFY(access.customPatternEdit()->isHidden());
    QCOMPARE(access.exportButton()->objectName(), QStringLiteral("exportButton"));
    QCOMPARE(access.exportButton()->minimumHeight(), 44);
    QVERIFY(!access.outputDirLabel()->text().isEmpty());
}

void MainWindowFrameTest::transportButtons_lookDisabledBeforeAFileIsOpen_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Play") << "playPauseButton";
    QTest::newRow("Stop") << "stopButton";
}

void MainWindowFrameTest::transportButtons_lookDisabledBeforeAFileIsOpen()
{
    QFETCH(QString, button);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *target = window.findChild<QPushButton *>(button);
    QVERIFY(target && !target->isEnabled());
    // A point near the left edge at half height, meant to hit the button's face and not its label.
    const QPoint inside(6, target->height() / 2);
    // grab() paints the button in its present state, so the disabled picture has to be taken
    // before the button is enabled.
    const QColor disabled = target->grab().toImage().pixelColor(inside);
    // Enabled directly on the button, without opening a file, because just the look is tested
    // here.
    target->setEnabled(true);
    const QColor enabled = target->grab().toImage().pixelColor(inside);
    // Live: a bright green or red face. Dead: the grey of every disabled button.
    QVERIFY2(enabled.saturation() > 100, qPrintable(enabled.name()));
    // Both scales run from 0 to 255. A neutral grey has saturation 0, and its value is its
    // brightness: a face of 60, 60, 60 would pass, while 102, 102, 102 would be too bright.
    QVERIFY2(disabled.saturation() < 30 && disabled.value() < 80, qPrintable(disabled.name()));
}

QTEST_MAIN(MainWindowFrameTest)
#include "tst_mainwindowframe.moc"
