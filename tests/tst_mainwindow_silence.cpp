/*
 * Drives the main window's silence detection from outside, through its menu actions and its
 * settings dialog, on audio generated beforehand. A typical test loads a file into a window of its
 * own, triggers the detection and compares the clip store, status text, undo stack and waveform
 * preview with values worked out from the tones. Settings outlive the windows, so init resets them
 * before each test, and a test that needs other values seeds them again before it builds its
 * window. Inner widgets are reached through WindowParts or by object name, so a renamed widget or
 * menu text breaks tests here.
 */
#include "WindowParts.h"

#include "gui/playback/AudioEngine.h"
#include "gui/cliplist/ClipItemWidget.h"
#include "gui/cliplist/ClipListWidget.h"
#include "gui/app/LevelHistogram.h"
#include "gui/app/SilenceSettingsDialog.h"
#include "SpeechRecording.h"
#include "TestSupport.h"
#include "gui/waveform/WaveformWidget.h"
#include "WindowTestSupport.h"

#include <memory>

#include <QAction>
#include <QComboBox>
#include <QRegularExpression>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using TestSupport::idsOf;
using WindowTestSupport::findAction;
using WindowTestSupport::LoadTimeoutMs;
using WindowTestSupport::visibleRows;

namespace {

// Expected whenever detection finds no silent region, for a file of unbroken sound as well as for
// a window with no peaks. No seed here sets the -26, so a changed default has to be changed in
// these texts too.
const QString NoSilence = QStringLiteral("No silence below -26 dB relative to the loudest found");

// Auto-Detect's workings on the former rule, whose edges these tones were measured for; the
// automatic default has its own tests on generated speech.
void resetToFormerRule(QVariantMap seed = {})
{
    // QVariantMap::insert replaces an existing value, so these two settings win even over a
    // caller's seed that names the same keys.
    seed.insert(QStringLiteral("silenceDetection/thresholdMode"), QStringLiteral("relative"));
    // Without padding a clip ends where its tone ends, so the expected edges can be the tones' own
    // times.
    seed.insert(QStringLiteral("silenceDetection/paddingMs"), 0);
    WindowTestSupport::resetSettings(seed);
}

} // namespace

// Qt Test runs the private slots in the order declared here, calling init before each test and
// again before each data row. A slot ending in _data fills the table for the slot it is named
// after.
class MainWindowSilenceTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void autoDetect_onRealFile_data();
    void autoDetect_onRealFile();
    void autoDetect_undoAndRedo_restoreTheClipsThatWereThere_data();
    void autoDetect_undoAndRedo_restoreTheClipsThatWereThere();
    void autoDetect_thenRenames_undoneAndRedoneStepByStep();
    void autoDetect_withoutPeaks_changesNothing_data();
    void autoDetect_withoutPeaks_changesNothing();
    void autoDetect_usesTheSavedSettings();
    void autoDetect_onALongFile_findsEdgesWithinTenMs();
    void settingsDialog_fromMenuAndStatus_createsClips();
    void settingsDialog_leavesTheViewZoomableAndScrollable();
    void settingsDialog_showsTheRecordingsLevels();

private:
    // Holds all generated audio and deletes it when the test object goes.
    QTemporaryDir m_dir;
    QString m_tones;
};

void MainWindowSilenceTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The tests destroy one window after another; closing the last one must not make the
    // application quit while later tests still need its event loop.
    QApplication::setQuitOnLastWindowClosed(false);
    // Tones at 0-1 s, 3-4 s and 6-7 s, exact silence between them.
    m_tones = m_dir.filePath(QStringLiteral("tones.wav"));
    // The bracket is a gate of 0 or 1, since its three terms never overlap: at t = 0.5 it is
    // 1+0+0, at t = 2 it is 0+0+0, at t = 3.5 it is 0+1*1+0. The backslashes keep the commas from
    // being read as separators between filters.
    QVERIFY(TestSupport::makeAudio(
        m_tones,
        "aevalsrc=exprs=0.8*sin(2*PI*440*t)*(lt(t\\,1)+gte(t\\,3)*lt(t\\,4)+gte(t\\,6)):s=44100",
        7.0));
    // The two extremes: nothing but silence, and a tone without a pause. Neither gives clips, but
    // for different reasons and with different status texts.
    QVERIFY(TestSupport::makeAudio(m_dir.filePath(QStringLiteral("silent.wav")),
                                   "anullsrc=r=44100:cl=mono", 3.0));
    QVERIFY(TestSupport::makeAudio(m_dir.filePath(QStringLiteral("tone.wav")), "sine=frequency=440",
                                   3.0));
}

void MainWindowSilenceTest::init()
{
    // Runs before each data row too, so a minimum length or clip policy seeded by one test does
    // not reach the next.
    resetToFormerRule();
}

void MainWindowSilenceTest::autoDetect_onRealFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("silences");
    QTest::addColumn<QList<qint64>>("edges"); // start, end of each clip; -1 is the file's end
    QTest::addColumn<QString>("status");
    QTest::newRow("three tones, two silences")
        << "tones.wav" << 2 << QList<qint64>{0, 1000, 3000, 4000, 6000, -1}
        << "Created 3 clips from 2 silent regions detected";
    // Silence from start to end counts as one region, not none, which is why this row expects 1
    // silence with no clips and its own status text.
    QTest::newRow("silent throughout")
        << "silent.wav" << 1 << QList<qint64>{}
        << "No sound above -26 dB relative to the loudest found: no clips";
    // With no silence to cut at, the file is left alone; it does not become one clip from start to
    // end.
    QTest::newRow("sound throughout") << "tone.wav" << 0 << QList<qint64>{} << NoSilence;
}

void MainWindowSilenceTest::autoDetect_onRealFile()
{
    QFETCH(QString, file);
    QFETCH(int, silences);
    QFETCH(QList<qint64>, edges);
    QFETCH(QString, status);
    auto window = WindowTestSupport::windowWithAudio(m_dir.filePath(file));
    // A failed QVERIFY returns from the test at once, so the dereference below is reached only
    // with a window.
    QVERIFY(window);
    WindowParts access(*window);
    WaveformWidget *view = access.waveform();
    const qint64 duration = access.audioEngine()->audioInfo().durationMs;
    // The tolerance further down is computed from the duration and the number of peaks, so both
    // are checked before anything relies on them.
    QCOMPARE(view->durationMs(), duration);
    QCOMPARE(view->peaks().size(), qsizetype(AudioEngine::PeakCount));

    // The highlight and the detection have to agree: for the three tones the view shows 2 regions,
    // and the status then names 2 as well.
    findAction(window.get(), "&Highlight Silent Regions")->trigger();
    QVERIFY(view->showSilentRegions());
    QCOMPARE(view->silentRegions().size(), qsizetype(silences));

    findAction(window.get(), "Auto-&Detect Clips (Silence)")->trigger();
    QCOMPARE(access.statusLabel()->text(), status);
    // Two edges belong to each clip, so the six values of the first row mean 3 clips and an empty
    // list means none.
    QCOMPARE(access.store().size(), edges.size() / 2);
    // Each peak stands for one slice of the file; an edge can be off by at most that.
    const double slice = double(duration) / double(view->peaks().size());
    for (int i = 0; i < access.store().size(); ++i) {
        const ClipRegion &clip = access.store().at(i);
        // Clip i owns the values at 2i and 2i+1. For i = 2 these are 6000 and -1, and the -1
        // becomes the duration the engine reports, so the last edge does not depend on the file
        // being exactly 7000 ms long.
        const qint64 start = edges.at(2 * i);
        const qint64 end = edges.at(2 * i + 1) < 0 ? duration : edges.at(2 * i + 1);
        QVERIFY2(std::abs(clip.startMs - start) <= slice,
                 qPrintable(QString("clip %1 starts at %2").arg(i).arg(clip.startMs)));
        QVERIFY2(std::abs(clip.endMs - end) <= slice,
                 qPrintable(QString("clip %1 ends at %2").arg(i).arg(clip.endMs)));
        QVERIFY(clip.customName.isEmpty());
    }
    QCOMPARE(visibleRows(access.clipList()), access.store().size());
    QCOMPARE(access.exportButton()->isEnabled(), !access.store().isEmpty());
    // Three clips from one detection are a single undo step. A detection that creates nothing must
    // leave the stack empty and the project unmodified.
    const bool created = !access.store().isEmpty();
    QCOMPARE(access.isModified(), created);
    QCOMPARE(window->isWindowModified(), created);
    QCOMPARE(access.undoStack()->count(), created ? 1 : 0);
}

void MainWindowSilenceTest::autoDetect_undoAndRedo_restoreTheClipsThatWereThere_data()
{
    QTest::addColumn<QString>("existingClips");
    QTest::addColumn<int>("clips");
    QTest::addColumn<int>("keptAt"); // -1: replaced
    // The hand-made clip is gone after detection, so only the 3 detected ones remain and indexOf
    // gives -1.
    QTest::newRow("replaced") << "replace" << 3 << -1;
    // The clip lies in the first pause, where detection adds none.
    QTest::newRow("kept, added where there is none") << "keep" << 4 << 1;
}

void MainWindowSilenceTest::autoDetect_undoAndRedo_restoreTheClipsThatWereThere()
{
    QFETCH(QString, existingClips);
    QFETCH(int, clips);
    QFETCH(int, keptAt);
    resetToFormerRule({{"silenceDetection/existingClips", existingClips}});
    auto window = WindowTestSupport::windowWithAudio(m_tones);
    QVERIFY(window);
    WindowParts access(*window);
    // Stands in for a drag on the waveform. The span lies wholly inside the pause from 1000 to
    // 3000, so it touches no detected clip.
    emit access.waveform()->regionCreated(1200, 2600);
    // Ids are compared, not times: undo has to bring back the very clip that was there, and a new
    // clip with the same edges would fail.
    const QStringList before = idsOf(access.store());

    findAction(window.get(), "Auto-&Detect Clips (Silence)")->trigger();
    QCOMPARE(access.store().size(), clips);
    QCOMPARE(idsOf(access.store()).indexOf(before.at(0)), keptAt); // in start order
    QCOMPARE(access.undoStack()->undoText(), QStringLiteral("Auto-detect clips"));
    const QStringList detected = idsOf(access.store());

    access.undoAction()->trigger();
    QCOMPARE(idsOf(access.store()), before);
    QCOMPARE(visibleRows(access.clipList()), 1);
    access.redoAction()->trigger();
    QCOMPARE(idsOf(access.store()), detected);
    QCOMPARE(visibleRows(access.clipList()), clips);
    // A second undo shows that the redo kept what is needed to go back again.
    access.undoAction()->trigger();
    QCOMPARE(idsOf(access.store()), before);
}

// As a new user tries it: each rename typed into its row and ended with Enter, then Undo and
// Redo from the Edit menu, one step at a time.
void MainWindowSilenceTest::autoDetect_thenRenames_undoneAndRedoneStepByStep()
{
    const QString fiveTones = m_dir.filePath(QStringLiteral("five-tones.wav"));
    // mod(t,2) runs from 0 to 2 over and over and the tone sounds while it is below 1: t = 2.5
    // gives 0.5, sound; t = 3.5 gives 1.5, silence. In 9 s that makes five tones, starting at 0,
    // 2, 4, 6 and 8 s.
    QVERIFY(TestSupport::makeAudio(
        fiveTones, "aevalsrc=exprs=0.8*sin(2*PI*440*t)*lt(mod(t\\,2)\\,1):s=44100", 9.0));
    auto window = WindowTestSupport::windowWithAudio(fiveTones);
    QVERIFY(window);
    WindowParts access(*window);
    findAction(window.get(), "Auto-&Detect Clips (Silence)")->trigger();
    QCOMPARE(access.store().size(), 5);
    // One name fewer than there are clips, so the fifth stays unnamed; the counts of empty names
    // below start from that one.
    const QStringList names = {"One", "Two", "Three", "Four"};
    for (int i = 0; i < names.size(); ++i) {
        // The row is looked up by the clip's id, so the i-th name goes to the i-th clip of the
        // store whatever order the rows were made in.
        auto *edit = WindowTestSupport::part<QLineEdit>(
            WindowTestSupport::rowFor(access.clipList(), access.store().at(i).id), "nameEdit");
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, names.at(i));
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // A copy, because the undos below change the window's store and the redos have to arrive at
    // this state again.
    const ClipRegionStore named = access.store();
    // One step for the detection and one for each of the four names: the single keystrokes of a
    // name are joined into one step.
    QCOMPARE(access.undoStack()->count(), 5);

    const auto shownNames = [&] {
        QStringList shown;
        for (const ClipRegion &clip : access.store())
            shown << clip.customName;
        return shown;
    };
    // Each undo empties one more name, the latest first: after the first, "Four" is gone and 2 are
    // empty; after the fourth, all 5 are.
    for (int undone = 1; undone <= 4; ++undone) {
        access.undoAction()->trigger();
        QCOMPARE(shownNames().count(QString()), 1 + undone);
    }
    QCOMPARE(access.undoAction()->text(), QStringLiteral("&Undo Auto-detect clips"));
    access.undoAction()->trigger();
    QVERIFY(access.store().isEmpty());
    for (int redone = 1; redone <= 5; ++redone)
        access.redoAction()->trigger();
    QCOMPARE(idsOf(access.store()), idsOf(named));
    QCOMPARE(shownNames(), QStringList(names) << QString());
    for (int i = 0; i < named.size(); ++i) {
        QCOMPARE(access.store().at(i).startMs, named.at(i).startMs);
        QCOMPARE(access.store().at(i).endMs, named.at(i).endMs);
    }
    QVERIFY(!access.redoAction()->isEnabled());
    // The last step redone is the rename of the fourth clip, which starts at 6 s. The text calls
    // it by the name shown before the rename, made from its start time, not by "Four".
    QCOMPARE(access.undoAction()->text(), QStringLiteral("&Undo Rename clip Clip 00:06.000"));
}

void MainWindowSilenceTest::autoDetect_withoutPeaks_changesNothing_data()
{
    QTest::addColumn<bool>("afterNewProject");
    QTest::newRow("no file opened") << false;
    QTest::newRow("after New Project") << true;
}

void MainWindowSilenceTest::autoDetect_withoutPeaks_changesNothing()
{
    QFETCH(bool, afterNewProject);
    std::unique_ptr<MainWindow> window;
    if (afterNewProject) {
        window = WindowTestSupport::windowWithAudio(m_tones);
        QVERIFY(window);
        // The peaks of the file just closed must go with it, or the detection would cut clips from
        // audio the new project does not have.
        findAction(window.get(), "&New Project")->trigger();
    } else {
        window = std::make_unique<MainWindow>();
    }
    WindowParts access(*window);
    QVERIFY(access.waveform()->peaks().isEmpty());

    findAction(window.get(), "Auto-&Detect Clips (Silence)")->trigger();
    QCOMPARE(access.statusLabel()->text(), NoSilence);
    QVERIFY(access.store().isEmpty());
    QCOMPARE(access.undoStack()->count(), 0);
    QVERIFY(!access.isModified());
}

void MainWindowSilenceTest::autoDetect_usesTheSavedSettings()
{
    // The tones last 1 s each, so no sound is long enough.
    resetToFormerRule({{"silenceDetection/minClipMs", 1500}});
    auto window = WindowTestSupport::windowWithAudio(m_tones);
    QVERIFY(window);
    WindowParts access(*window);
    findAction(window.get(), "Auto-&Detect Clips (Silence)")->trigger();
    // Silences were found but no sound between them is long enough, so the status gives the length
    // as the reason and not NoSilence.
    QCOMPARE(access.statusLabel()->text(),
             QStringLiteral("No sound longer than 1500 ms between the silences: no clips"));
    QVERIFY(access.store().isEmpty());
    QCOMPARE(access.undoStack()->count(), 0);
}

void MainWindowSilenceTest::autoDetect_onALongFile_findsEdgesWithinTenMs()
{
    // Ten minutes, where one overview value spans 150 ms: a tone with three pauses.
    const QString file = m_dir.filePath(QStringLiteral("long.wav"));
    // Each product is 1 inside its pause and 0 elsewhere, and the pauses do not overlap, so the
    // factor drops from 1 to 0 just there: at t = 100.5 it is 1-1-0-0.
    QVERIFY(
        TestSupport::makeAudio(file,
                               "aevalsrc=exprs=0.8*sin(2*PI*440*t)*(1-gte(t\\,100)*lt(t\\,100.7)"
                               "-gte(t\\,300.3)*lt(t\\,301)-gte(t\\,555.55)*lt(t\\,556.5)):s=8000",
                               600.0));
    auto window = WindowTestSupport::windowWithAudio(file);
    QVERIFY(window);
    WindowParts access(*window);
    // Edges within 10 ms cannot be read from values 150 ms wide, so the finer levels have to be
    // there before the detection runs.
    QVERIFY(!access.waveform()->detailLevels().isEmpty());
    findAction(window.get(), "Auto-&Detect Clips (Silence)")->trigger();
    QCOMPARE(access.statusLabel()->text(),
             QStringLiteral("Created 4 clips from 3 silent regions detected"));
    // Start and end of each clip in turn: the second runs from 100700, the end of the first pause,
    // to 300300, the start of the next.
    const QList<qint64> edges = {0, 100000, 100700, 300300, 301000, 555550, 556500, 600000};
    QCOMPARE(access.store().size(), 4);
    for (int i = 0; i < 4; ++i) {
        const ClipRegion &clip = access.store().at(i);
        QVERIFY2(
            std::abs(clip.startMs - edges.at(2 * i)) <= 10 &&
                std::abs(clip.endMs - edges.at(2 * i + 1)) <= 10,
            qPrintable(QStringLiteral("clip %1: %2-%3").arg(i).arg(clip.startMs).arg(clip.endMs)));
    }
}

namespace {

// The window's open settings dialog; null when none is shown.
SilenceSettingsDialog *shownDialog(const QWidget &window)
{
    // A closed dialog can stay a child of the window until it is deleted, so being found is not
    // enough; it must also be visible.
    for (SilenceSettingsDialog *dialog : window.findChildren<SilenceSettingsDialog *>())
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}

// Returns right after the click, since the click may close the dialog and the buttons still in the
// list may go with it. QFAIL leaves only this helper: the test is marked as failed but its caller
// runs on.
void clickButton(QWidget *dialog, const QString &text)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        if (button->text() == text)
            return button->click();
    QFAIL(qPrintable(QStringLiteral("no button %1").arg(text)));
}

} // namespace

void MainWindowSilenceTest::settingsDialog_fromMenuAndStatus_createsClips()
{
    auto window = WindowTestSupport::windowWithAudio(m_tones);
    QVERIFY(window);
    WindowParts access(*window);
    findAction(window.get(), "Silence Detection Settings...")->trigger();
    // QPointer turns null when the dialog is deleted, which is how the test sees it go.
    QPointer<SilenceSettingsDialog> dialog = shownDialog(*window);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Silence Detection Settings"));
    // Asked again, the window raises the dialog it has.
    findAction(window.get(), "Silence Detection Settings...")->trigger();
    // Counts hidden dialogs as well, so a second one made and not shown would be noticed.
    QCOMPARE(window->findChildren<SilenceSettingsDialog *>().size(), 1);
    clickButton(dialog, QStringLiteral("Create Clips"));
    // Deletion may wait for a later turn of the event loop, so the check is repeated while events
    // are handled.
    QTRY_VERIFY(!dialog);
    QCOMPARE(access.statusLabel()->text(),
             QStringLiteral("Created 3 clips from 2 silent regions detected"));
    QCOMPARE(access.store().size(), 3);
    QCOMPARE(access.undoStack()->count(), 1);
    QVERIFY(!access.waveform()->silencePreview());

    // The status of a detection leads back to the settings; Cancel there changes nothing.
    auto *link = WindowTestSupport::part<QLabel>(window.get(), "silenceSettingsLink");
    QVERIFY(link->isVisible());
    // Emits the label's signal directly, so the test does not depend on where in the text the link
    // is drawn.
    emit link->linkActivated(QStringLiteral("settings"));
    dialog = shownDialog(*window);
    QVERIFY(dialog);
    clickButton(dialog, QStringLiteral("Cancel"));
    QTRY_VERIFY(!dialog);
    QCOMPARE(access.store().size(), 3);
    QCOMPARE(access.undoStack()->count(), 1);
    QVERIFY(!access.waveform()->silencePreview());
}

// With the dialog open the window takes input as the platform delivers it: the zoom button and
// a pan of the view work, and the preview stays on the view, following the values typed.
void MainWindowSilenceTest::settingsDialog_leavesTheViewZoomableAndScrollable()
{
    auto window = WindowTestSupport::windowWithAudio(m_tones);
    QVERIFY(window);
    WindowParts access(*window);
    WaveformWidget *view = access.waveform();
    findAction(window.get(), "Silence Detection Settings...")->trigger();
    SilenceSettingsDialog *dialog = shownDialog(*window);
    QVERIFY(dialog);
    // A modal dialog would keep mouse input from the main window, and the zoom and pan below would
    // do nothing.
    QVERIFY(!dialog->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(view->silencePreview()->clips.size(), 3);

    WindowTestSupport::clickAt(access.zoomInButton());
    WindowTestSupport::clickAt(access.zoomInButton());
    QVERIFY2(view->zoomLevel() > 1.0, qPrintable(QString::number(view->zoomLevel())));
    // Shift and drag pans: from the right half to the left half shows a later part.
    QWindow *handle = window->windowHandle();
    const int y = WaveformViewport::kRulerHeight + view->viewport().waveAreaHeight() / 2;
    // The gesture goes to the native window, so its points are in window coordinates. In a view
    // 1000 wide the press is at 750 and the release at 250, which pulls the content 500 pixels to
    // the left.
    const QPoint from = view->mapTo(window.get(), QPoint(view->width() * 3 / 4, y));
    const QPoint to = view->mapTo(window.get(), QPoint(view->width() / 4, y));
    QTest::mousePress(handle, Qt::LeftButton, Qt::ShiftModifier, from);
    QTest::mouseMove(handle, to);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::ShiftModifier, to);
    QVERIFY2(view->scrollOffset() > 0.0, qPrintable(QString::number(view->scrollOffset())));

    QVERIFY(dialog->isVisible());
    QCOMPARE(view->silencePreview()->clips.size(), 3);
    auto *minClip = WindowTestSupport::part<QLineEdit>(dialog, "minClip");
    // Selected text is replaced by the first key typed; without this the digits would join the
    // value already there.
    minClip->selectAll();
    QTest::keyClicks(minClip, QStringLiteral("1500"));
    // No tone lasts 1500 ms, so the preview is still there but holds no clips, and the store was
    // not touched by it.
    QCOMPARE(view->silencePreview()->clips.size(), 0);
    QCOMPARE(access.store().size(), 0);
    clickButton(dialog, QStringLiteral("Cancel"));
    QVERIFY(!view->silencePreview());
}

// On a spoken recording over pink noise at -50 dBFS, decoded by the window: the dialog names
// the noise floor and the speech level, marks them and the threshold in use on the histogram,
// and the mark follows a threshold typed in dBFS; Speech mode sets no threshold.
void MainWindowSilenceTest::settingsDialog_showsTheRecordingsLevels()
{
    SpeechRecording::Options options;
    options.sentences = 10;
    options.bedFrom = options.bedTo = 1.0;
    const SpeechRecording recording =
        SpeechRecording::generate(m_dir.filePath(QStringLiteral("speech.wav")), options);
    QVERIFY(!recording.isEmpty());
    auto window = WindowTestSupport::windowWithAudio(recording.path());
    QVERIFY(window);
    findAction(window.get(), "Silence Detection Settings...")->trigger();
    SilenceSettingsDialog *dialog = shownDialog(*window);
    QVERIFY(dialog);
    auto *histogram = WindowTestSupport::part<LevelHistogram>(dialog, "levelHistogram");
    const QString levels = WindowTestSupport::part<QLabel>(dialog, "levelSummary")->text();
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Noise floor (-?[0-9.]+) dBFS, speech (-?[0-9.]+) dBFS"))
            .match(levels);
    QVERIFY2(match.hasMatch(), qPrintable(levels));
    const double floorDb = match.captured(1).toDouble();
    const double speechDb = match.captured(2).toDouble();
    // The floor may lie from -54 to -46 dBFS, and speech must stand more than 15 dB above the
    // floor found: with -50, above -35.
    QVERIFY2(std::abs(floorDb + 50.0) <= 4.0 && speechDb > floorDb + 15.0, qPrintable(levels));
    QVERIFY(WindowTestSupport::part<QLabel>(dialog, "levelNote")
                ->text()
                .startsWith(QStringLiteral("Levels are short-time RMS over 10 ms")));

    // A mark is a line of its own colour at its level's column.
    const auto markAt = [histogram](double db, const QColor &color) {
        // grab() paints the histogram anew on each call, so the picture shows the state at that
        // moment. One column either side is allowed, as levels read from the dialog's text are
        // rounded.
        const QImage image = histogram->grab().toImage();
        const int x = histogram->columnOf(db);
        for (int dx : {-1, 0, 1}) {
            const QColor seen = image.pixelColor(x + dx, histogram->height() * 2 / 3);
            if (std::abs(seen.red() - color.red()) + std::abs(seen.green() - color.green()) +
                    std::abs(seen.blue() - color.blue()) <
                40)
                return true;
        }
        return false;
    };
    // The three mark colours differ by at least 215 in the summed channels, far more than the 40
    // allowed, so one mark cannot pass for another.
    const QColor red(240, 70, 70);
    QVERIFY(markAt(floorDb, QColor(90, 150, 255)));
    QVERIFY(markAt(speechDb, QColor(60, 190, 110)));
    QVERIFY(histogram->thresholdDb());
    QVERIFY(markAt(*histogram->thresholdDb(), red));

    auto *unit = WindowTestSupport::part<QComboBox>(dialog, "thresholdMode");
    const int fullScale = unit->findData(int(SilenceSettings::ThresholdMode::FullScale));
    unit->setCurrentIndex(fullScale);
    // setCurrentIndex does not emit activated, which QComboBox sends only for a choice by the
    // user, so the test sends it itself.
    emit unit->activated(fullScale);
    auto *threshold = WindowTestSupport::part<QLineEdit>(dialog, "threshold");
    threshold->selectAll();
    QTest::keyClicks(threshold, QStringLiteral("-30"));
    // Compared in whole tenths of a dB, so tiny rounding does not matter. With no threshold,
    // value_or gives 0 and the check fails cleanly.
    QCOMPARE(qRound(histogram->thresholdDb().value_or(0.0) * 10), -300);
    QVERIFY(markAt(-30.0, red));

    auto *mode = WindowTestSupport::part<QComboBox>(dialog, "detectionMode");
    const int speech = mode->findData(int(SilenceSettings::DetectionMode::Speech));
    mode->setCurrentIndex(speech);
    emit mode->activated(speech);
    QVERIFY(!threshold->isEnabled());
    QVERIFY(!unit->isEnabled());
    QVERIFY(!histogram->thresholdDb());
    // Looks at the picture too: the value being gone does not prove that the old line was painted
    // away.
    QVERIFY(!markAt(-30.0, red));
    clickButton(dialog, QStringLiteral("Cancel"));
}

// Supplies a main with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(MainWindowSilenceTest)
#include "tst_mainwindow_silence.moc"
