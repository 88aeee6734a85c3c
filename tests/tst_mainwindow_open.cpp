/*
 * Drives a real MainWindow through its ways of opening audio (recent menu, file dialog, shortcut,
 * drop) and then through its view, playback and volume controls. Settings are reset before every
 * test and data row, and a test seeds what it needs before it calls makeWindow(), since the window
 * starts from what is stored. From there the tests act on the widgets that WindowParts hands out
 * and read results back from labels, title, engine and settings. Loading and playback report
 * later, through the event loop, so the tests start a QSignalSpy before the action and then wait
 * on a condition. The audio files are made once and shared by all tests.
 */
#include "WindowParts.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "gui/playback/AudioEngine.h"
#include "ModalAnswer.h"
#include "TestSupport.h"
#include "core/clips/TimeFormat.h"
#include "gui/waveform/WaveformWidget.h"
#include "WindowTestSupport.h"

using TestSupport::waitUntil;
using WindowTestSupport::clickAt;
using WindowTestSupport::pressButton;
using WindowTestSupport::resetSettings;
using WindowTestSupport::seedRecentFiles;
using WindowTestSupport::showsFinalWaveform;

namespace {

// Reads the settings through a new QSettings object, so a test can hold the stored list against
// the window's own. An absent key gives an empty list, the same as a stored empty one.
QStringList storedRecentFiles()
{
    return QSettings(QStringLiteral("Tarnwick"), QStringLiteral("Tarnwick"))
        .value(QStringLiteral("recentFiles"))
        .toStringList();
}

// Delivers a drag as two direct events at the middle of the target. With drop set, the drop
// follows whether or not the enter was accepted, so a test that cares passes accepted. That flag
// reports the enter event only. The caller keeps the mime data and must hold it alive through the
// call.
void sendDrag(QWidget *target, QMimeData *mime, bool drop, bool *accepted = nullptr)
{
    const QPoint pos = target->rect().center();
    QDragEnterEvent enter(pos, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    // sendEvent() runs the handler before it returns, so the accepted flag can be read on the next
    // line.
    QApplication::sendEvent(target, &enter);
    if (accepted)
        *accepted = enter.isAccepted();
    if (!drop)
        return;
    QDropEvent dropEvent(pos, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropEvent);
}

} // namespace

class MainWindowOpenTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test runs the private slots in the order they are declared here, and a slot ending in
    // _data supplies the rows for the slot of the same name without it.
    void openRecent_loadsFile_andShowsItsDetailsAndWaveform();
    void openDialog_startsInLastFolder_orDoesNothingWhenCancelled_data();
    void openDialog_startsInLastFolder_orDoesNothingWhenCancelled();
    void title_namesTheAudioAfterOpeningIt_data();
    void title_namesTheAudioAfterOpeningIt();
    void recentList_keepsTenNewest_andMovesReopenedFileToTop();
    void ctrlAlt1_opensNewestRecentFile();
    void goneRecentFile_warnsAndIsRemoved();
    void startup_hidesGoneFilesAndFolder_butKeepsThemStored();
    void viewControls_driveTheWaveformView_data();
    void viewControls_driveTheWaveformView();
    void emptyRecentList_showsOnlyDisabledPlaceholder_data();
    void emptyRecentList_showsOnlyDisabledPlaceholder();
    void dragEnter_acceptsAudioSuffixesInAnyCase_data();
    void dragEnter_acceptsAudioSuffixesInAnyCase();
    void drop_opensFirstFileOnly_withoutLoadingText();
    void loadError_leavesWindowUsable_forTheNextFile();

    void playPause_buttonTextFollowsEngineReports();
    void stop_returnsTimeLabelToZero();
    void waveformClick_seeksAndMovesTimeLabel();
    void volumeSlider_setsLinearVolume_unmuted_data();
    void volumeSlider_setsLinearVolume_unmuted();
    void follow_scrollsZoomedViewWithPlayback_data();
    void follow_scrollsZoomedViewWithPlayback();

private:
    void makeWindow(const QStringList &recent = {});
    QAction *recentEntry(int index) const;
    bool openRecent(int index);
    bool waitLoaded(const QString &path, QSignalSpy &loaded);
    void playUntil(qint64 positionMs);

    // Holds the generated audio for the whole run; the folder goes with its contents when the test
    // object is destroyed.
    QTemporaryDir dir;
    QString tone;
    // Has an upper-case suffix, so loading it also covers suffixes that are not lower case.
    QString mp3;
    QString broken;
    // Declared before access, which is built on this window, so that default destruction takes
    // them down in the right order too.
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<WindowParts> access;
};

// Makes the three shared inputs. The tone's length of 4 seconds is built into many expectations,
// such as the "00:04.000" in labels and the 400 ms view at zoom 10, so changing it means changing
// those as well. A failure here keeps the tests from running at all.
void MainWindowOpenTest::initTestCase()
{
    QVERIFY(dir.isValid());
    tone = dir.filePath("tone.wav");
    QVERIFY(
        TestSupport::makeAudio(tone, "sine=frequency=440:sample_rate=44100", 4.0, {"-ac", "2"}));
    mp3 = dir.filePath("Song.MP3");
    QVERIFY(TestSupport::makeAudio(mp3, "sine=frequency=660:sample_rate=22050", 2.0));
    broken = dir.filePath("broken.wav");
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The name ends in .wav but the contents are plain text, so the file gets as far as being
    // loaded and fails there.
    file.write("This is a shopping list, not a RIFF file.\n");
}

// Runs before each test and each data row, so no recent list or last folder carries over from one
// to the next.
void MainWindowOpenTest::init()
{
    resetSettings();
}

void MainWindowOpenTest::cleanup()
{
    // Goes first because it was built on the window, which must not be destroyed under it.
    access.reset();
    window.reset();
}

// Seeds the recent list, then makes the window, shown and active as the shortcuts need it.
void MainWindowOpenTest::makeWindow(const QStringList &recent)
{
    // An empty list writes nothing, so the window then starts with the settings just as init() and
    // the test left them.
    if (!recent.isEmpty())
        seedRecentFiles(recent);
    window = std::make_unique<MainWindow>();
    access = std::make_unique<WindowParts>(*window);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

// Looks the entry up in the menu as it is now, counting the separator and the clear command after
// the files. An index past the end gives null, because QList::value() returns a default value
// there. Fetch the entry again after anything that rebuilds the menu.
QAction *MainWindowOpenTest::recentEntry(int index) const
{
    return access->recentFilesMenu()->actions().value(index);
}

// Waits for the engine's fileLoaded of this file and the final peaks in the view.
bool MainWindowOpenTest::waitLoaded(const QString &path, QSignalSpy &loaded)
{
    WaveformWidget *view = access->waveform();
    // The last report is compared by path, so one for another file does not end the wait. The
    // report alone is not enough either: the peaks reach the view separately, and a test going on
    // too early would meet the waveform's progress text in the status label.
    return waitUntil([&] {
        return !loaded.isEmpty() && loaded.last().at(0).value<AudioInfo>().filePath == path &&
               showsFinalWaveform(*view);
    });
}

// Opens a listed file as a user would and waits until it is fully loaded. False means either that
// there is no such entry or that the wait ran out.
bool MainWindowOpenTest::openRecent(int index)
{
    QAction *entry = recentEntry(index);
    if (!entry)
        return false;
    // Taken first: opening rebuilds the menu, which deletes the entry.
    const QString path = entry->data().toString();
    // Listening starts before the trigger, so a report sent during it is counted too.
    QSignalSpy loaded(access->audioEngine(), &AudioEngine::fileLoaded);
    entry->trigger();
    return waitLoaded(path, loaded);
}

// Starts playback if needed and returns once the engine has reached the position. The engine keeps
// running meanwhile, so on return the position may lie past positionMs; callers should test for
// "at least", and stay well below the file's 4000 ms.
void MainWindowOpenTest::playUntil(qint64 positionMs)
{
    AudioEngine *engine = access->audioEngine();
    // The button toggles, so a click during playback would pause it.
    if (!access->isPlaying())
        clickAt(access->playPauseButton());
    // Both are asked in one condition, so a position reached by a seek without playback does not
    // pass.
    QVERIFY(waitUntil([&] { return access->isPlaying() && engine->position() >= positionMs; }));
}

void MainWindowOpenTest::openRecent_loadsFile_andShowsItsDetailsAndWaveform()
{
    makeWindow({tone});
    QSignalSpy loaded(access->audioEngine(), &AudioEngine::fileLoaded);
    recentEntry(0)->trigger();
    // Checked before any waiting: the loading text and the progress bar must already be there when
    // the trigger returns.
    QCOMPARE(access->statusLabel()->text(), QStringLiteral("Loading tone.wav..."));
    QVERIFY(access->openProgress()->isVisible());
    // With minimum and maximum both 0, QProgressBar shows a busy indicator instead of a
    // percentage.
    QCOMPARE(access->openProgress()->maximum(), 0);
    QVERIFY(waitLoaded(tone, loaded));

    // Counted after the final waveform is in, which shows that opening one file led to one load
    // and not to several.
    QCOMPARE(loaded.count(), 1);
    QVERIFY(access->openProgress()->isHidden());
    // Rate and channels are what the engine reports (its decoding format where the back-end
    // gives that back), not necessarily the file's own.
    const AudioInfo &info = access->audioEngine()->audioInfo();
    QCOMPARE(access->statusLabel()->text(),
             QStringLiteral("Loaded: tone.wav | Duration: 00:04.000 | %1 Hz | %2 channels")
                 .arg(info.sampleRate)
                 .arg(info.channelCount));
    QCOMPARE(access->timeLabel()->text(), QStringLiteral("00:00.000 / 00:04.000"));
    QCOMPARE(WindowTestSupport::shownTitle(*window), QStringLiteral("tone.wav \u2014 Tarnwick"));
    QCOMPARE(access->waveform()->durationMs(), 4000);
    QVERIFY(access->waveform()->isEnabled());
    QVERIFY(access->playPauseButton()->isEnabled());
    QVERIFY(access->stopButton()->isEnabled());
    QVERIFY(access->volumeSlider()->isEnabled());
    QVERIFY(!access->exportButton()->isEnabled()); // no clips yet
    QCOMPARE(storedRecentFiles(), QStringList{tone});
    // Opening by any path also stores the file's folder, and that is where the next file dialog
    // starts.
    QCOMPARE(QSettings(QStringLiteral("Tarnwick"), QStringLiteral("Tarnwick"))
                 .value(QStringLiteral("lastOpenDirectory"))
                 .toString(),
             QFileInfo(tone).absolutePath());
}

void MainWindowOpenTest::openDialog_startsInLastFolder_orDoesNothingWhenCancelled_data()
{
    QTest::addColumn<bool>("choose");
    QTest::newRow("file chosen") << true;
    QTest::newRow("cancelled") << false;
}

// Both rows go through the same dialog and part ways only in how it is closed. The dialog is
// modal, so the answer has to be set up before the click that opens it, and by the time the click
// returns the dialog has been dealt with.
void MainWindowOpenTest::openDialog_startsInLastFolder_orDoesNothingWhenCancelled()
{
    QFETCH(bool, choose);
    const QString startFolder = dir.filePath("start");
    QVERIFY(QDir().mkpath(startFolder));
    const QString picked = startFolder + QStringLiteral("/picked.wav");
    // The folder is shared by both rows and QFile::copy() does not overwrite, so a second copy
    // would return false and fail the row.
    if (!QFile::exists(picked))
        QVERIFY(QFile::copy(tone, picked));
    // Must be stored before makeWindow(), as the window picks up the last folder when it starts.
    QSettings(QStringLiteral("Tarnwick"), QStringLiteral("Tarnwick"))
        .setValue(QStringLiteral("lastOpenDirectory"), startFolder);
    makeWindow();

    QString shownFolder;
    ModalAnswer answer([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        // A modal of another kind is left alone; shownFolder then stays empty and cannot match the
        // expected folder.
        if (!dialog)
            return;
        shownFolder = dialog->directory().absolutePath();
        if (choose) {
            // selectFile() leaves a focused name field alone, so type the name as a user does.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (name)
                name->setText(QStringLiteral("picked.wav"));
            // QFileDialog::accept() is protected, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        } else {
            dialog->reject();
        }
    });
    QSignalSpy loaded(access->audioEngine(), &AudioEngine::fileLoaded);
    clickAt(access->openButton());
    QVERIFY(answer.answered);
    QVERIFY(!answer.stuck);
    QCOMPARE(answer.title, QStringLiteral("Open Audio File"));
    QCOMPARE(shownFolder, startFolder);

    if (!choose) {
        // A cancelled dialog must leave no trace: the starting text stays, no progress shows, and
        // neither the current file nor the stored list changes.
        QCOMPARE(access->statusLabel()->text(),
                 QStringLiteral("Ready - Open an audio file to begin"));
        QVERIFY(access->openProgress()->isHidden());
        QCOMPARE(access->currentAudioFile(), QString());
        QCOMPARE(storedRecentFiles(), QStringList());
        return;
    }
    // The file opens at once; its waveform may already be on its way.
    const QString status = access->statusLabel()->text();
    QVERIFY2(status == QStringLiteral("Loading picked.wav...") ||
                 status == QStringLiteral("Loading waveform..."),
             qPrintable(status));
    QVERIFY(waitLoaded(picked, loaded));
    QVERIFY(access->openProgress()->isHidden());
    QCOMPARE(storedRecentFiles(), QStringList{picked});
}

void MainWindowOpenTest::title_namesTheAudioAfterOpeningIt_data()
{
    QTest::addColumn<QString>("projectPath");
    QTest::addColumn<QString>("title");
    QTest::newRow("audio file only") << ""
                                     << "tone.wav \u2014 Tarnwick";
    // Other audio starts new work: the project left behind is no longer named nor saved to.
    QTest::newRow("project open") << "/somewhere/work.tarnwick"
                                  << "tone.wav \u2014 Tarnwick";
}

void MainWindowOpenTest::title_namesTheAudioAfterOpeningIt()
{
    QFETCH(QString, projectPath);
    QFETCH(QString, title);
    makeWindow({tone});
    QCOMPARE(WindowTestSupport::shownTitle(*window), QStringLiteral("Tarnwick"));
    // Sets only the path, which is enough to make the window act as if a project were open.
    // Nothing is read from it, so the path need not exist.
    access->document()->setProjectPath(projectPath);
    QVERIFY(openRecent(0));
    QCOMPARE(WindowTestSupport::shownTitle(*window), title);
    // Checked beside the title because Save writes to this path: if it survived, the new work
    // would go into the old project's file.
    QVERIFY(access->currentProjectPath().isEmpty());
}

// Opens eleven files through real drops, one more than the list holds, and compares the window's
// list, the stored list and the menu with the expected order. It then reopens a file from the
// middle of the list.
void MainWindowOpenTest::recentList_keepsTenNewest_andMovesReopenedFileToTop()
{
    QStringList files;
    for (int i = 1; i <= 11; ++i) {
        // The number is padded to two digits, so the names run from f01.wav to f11.wav and
        // files.at(i) is number i + 1.
        files << dir.filePath(QStringLiteral("f%1.wav").arg(i, 2, 10, QLatin1Char('0')));
        QFile::remove(files.last());
        QVERIFY(QFile::copy(tone, files.last()));
    }
    makeWindow();
    for (const QString &file : std::as_const(files)) {
        // A new spy for each round, so waitLoaded() sees only reports that came after this file
        // was dropped.
        QSignalSpy loaded(access->audioEngine(), &AudioEngine::fileLoaded);
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(file)});
        sendDrag(window.get(), &mime, true);
        QVERIFY2(waitLoaded(file, loaded), qPrintable(file));
    }

    QStringList newestFirst;
    // Index 10 down to 1 gives f11 to f02. Index 0, f01, was opened first and is the one pushed
    // out by the eleventh.
    for (int i = 10; i >= 1; --i)
        newestFirst << files.at(i);
    QCOMPARE(access->recentFiles(), newestFirst);
    QCOMPARE(storedRecentFiles(), newestFirst);
    // These pointers hold only until the menu is rebuilt, so all use of them comes before the
    // reopening below.
    const QList<QAction *> entries = access->recentFilesMenu()->actions();
    // Ten files, the separator and the clear command.
    QCOMPARE(entries.size(), 12);
    for (int i = 0; i < 10; ++i) {
        const QString name = QFileInfo(newestFirst.at(i)).fileName();
        // The number is the mnemonic; the tenth takes its last digit.
        QCOMPARE(entries.at(i)->text(), i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(name)
                                              : QStringLiteral("1&0 ") + name);
        QCOMPARE(entries.at(i)->data().toString(), newestFirst.at(i));
        QCOMPARE(entries.at(i)->statusTip(), newestFirst.at(i));
        // Entries 1 to 9 get Ctrl+Alt with their digit, so i = 0 gives Ctrl+Alt+1 and i = 8 gives
        // Ctrl+Alt+9. The tenth has no single digit left and gets no shortcut.
        QCOMPARE(entries.at(i)->shortcut(),
                 i < 9 ? QKeySequence(Qt::CTRL | Qt::ALT | (Qt::Key_1 + i)) : QKeySequence());
    }
    QVERIFY(entries.at(10)->isSeparator());
    QCOMPARE(entries.at(11)->text(), QStringLiteral("&Clear Recent Files"));

    // Reopening a listed file moves it to the top, without a second entry.
    QCOMPARE(recentEntry(5)->data().toString(), files.at(5));
    QVERIFY(openRecent(5));
    QStringList reordered = newestFirst;
    // Position 5 of the newest-first list is files.at(10 - 5), so index 5 means f06.wav in both
    // lists.
    reordered.removeAll(files.at(5));
    reordered.prepend(files.at(5));
    QCOMPARE(access->recentFiles(), reordered);
    QCOMPARE(storedRecentFiles(), reordered);
    QCOMPARE(recentEntry(0)->text(), QStringLiteral("&1 f06.wav"));
    QCOMPARE(access->recentFilesMenu()->actions().size(), 12);
}

void MainWindowOpenTest::ctrlAlt1_opensNewestRecentFile()
{
    makeWindow({mp3, tone});
    QSignalSpy loaded(access->audioEngine(), &AudioEngine::fileLoaded);
    // The most recent file is the first in the seeded list, so Ctrl+Alt+1 means mp3 here. The key
    // press goes to the window itself, which has to be active for the shortcut to fire.
    QTest::keyClick(window.get(), Qt::Key_1, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(waitLoaded(mp3, loaded));
    QCOMPARE(access->currentAudioFile(), mp3);
    QCOMPARE(WindowTestSupport::shownTitle(*window), QStringLiteral("Song.MP3 \u2014 Tarnwick"));
    QCOMPARE(storedRecentFiles(), (QStringList{mp3, tone}));
}

// The counterpart of the startup test: a file that disappears while it is listed is reported when
// chosen, and its entry is then taken out of the settings as well.
void MainWindowOpenTest::goneRecentFile_warnsAndIsRemoved()
{
    const QString doomed = dir.filePath("doomed.wav");
    QFile::remove(doomed);
    QVERIFY(QFile::copy(tone, doomed));
    makeWindow({doomed, tone});
    QCOMPARE(recentEntry(0)->text(), QStringLiteral("&1 doomed.wav"));
    // Removed only after the window exists. A file already gone at startup would be hidden from
    // the menu, and there would be no entry to choose.
    QVERIFY(QFile::remove(doomed));

    ModalAnswer answer(pressButton(QMessageBox::Ok));
    recentEntry(0)->trigger();
    QVERIFY(answer.answered);
    QCOMPARE(answer.title, QStringLiteral("File Not Found"));
    QCOMPARE(answer.text, QStringLiteral("The file '%1' no longer exists.").arg(doomed));
    QCOMPARE(access->recentFiles(), QStringList{tone});
    QCOMPARE(storedRecentFiles(), QStringList{tone});
    QCOMPARE(recentEntry(0)->text(), QStringLiteral("&1 tone.wav"));
    QCOMPARE(access->currentAudioFile(), QString());
    QCOMPARE(access->statusLabel()->text(), QStringLiteral("Ready - Open an audio file to begin"));
}

// Missing paths are left out of what the window shows, but starting up does not rewrite the
// settings: both the file and the folder are still stored afterwards.
void MainWindowOpenTest::startup_hidesGoneFilesAndFolder_butKeepsThemStored()
{
    const QString gone = dir.filePath("never-there.wav");
    const QString goneFolder = dir.filePath("gone-folder");
    QSettings(QStringLiteral("Tarnwick"), QStringLiteral("Tarnwick"))
        .setValue(QStringLiteral("lastOpenDirectory"), goneFolder);
    makeWindow({gone, tone});
    QCOMPARE(access->recentFiles(), QStringList{tone});
    QCOMPARE(recentEntry(0)->text(), QStringLiteral("&1 tone.wav"));
    // A separator in second place shows that tone.wav is the only file listed.
    QVERIFY(recentEntry(1)->isSeparator());
    // With the stored folder missing, the system's music folder takes its place.
    QCOMPARE(access->lastOpenDirectory(),
             QStandardPaths::writableLocation(QStandardPaths::MusicLocation));
    QSettings stored(QStringLiteral("Tarnwick"), QStringLiteral("Tarnwick"));
    QCOMPARE(stored.value(QStringLiteral("recentFiles")).toStringList(), (QStringList{gone, tone}));
    QCOMPARE(stored.value(QStringLiteral("lastOpenDirectory")).toString(), goneFolder);
}

// One control each, from a freshly loaded file at the given zoom.
void MainWindowOpenTest::viewControls_driveTheWaveformView_data()
{
    QTest::addColumn<QString>("control"); // a menu entry's text, or "button:" and a tool tip
    QTest::addColumn<double>("startZoom");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("changed"); // the view flag that flips, if any
    QTest::addColumn<QString>("status");  // empty: left as it was

    // Each zoom step is a factor of 1.5, so zooming in goes from 1.0 to 1.5 and zooming out from
    // 3.0 to 3.0 / 1.5 = 2.0. The menu entry and its button must agree.
    QTest::newRow("Zoom In") << "Zoom &In" << 1.0 << 1.5 << ""
                             << "";
    QTest::newRow("+ button") << "button:Zoom in" << 1.0 << 1.5 << ""
                              << "";
    QTest::newRow("Zoom Out") << "Zoom &Out" << 3.0 << 2.0 << ""
                              << "";
    QTest::newRow("- button") << "button:Zoom out" << 3.0 << 2.0 << ""
                              << "";
    QTest::newRow("Fit button") << "button:Fit to window" << 3.0 << 1.0 << ""
                                << "";
    QTest::newRow("Mini-Map") << "Show &Mini-Map" << 1.0 << 1.0 << "miniMap"
                              << "";
    QTest::newRow("Peak Indicators") << "Show &Peak Indicators" << 1.0 << 1.0 << "peaks"
                                     << "";
    QTest::newRow("Silent Regions") << "&Highlight Silent Regions" << 1.0 << 1.0 << "silent"
                                    << "";
    QTest::newRow("Snap to Grid") << "Snap to &Grid" << 1.0 << 1.0 << "snap"
                                  << "";
    QTest::newRow("Ocean theme") << "&Ocean" << 1.0 << 1.0 << "theme"
                                 << "Theme: Ocean";
}

// Uses one control, then checks zoom, flags, snapping, color and status in every row. A control
// that also disturbed something it should leave alone would therefore fail its row.
void MainWindowOpenTest::viewControls_driveTheWaveformView()
{
    QFETCH(QString, control);
    QFETCH(double, startZoom);
    QFETCH(double, zoom);
    QFETCH(QString, changed);
    QFETCH(QString, status);
    makeWindow({tone});
    QVERIFY(openRecent(0));
    WaveformWidget *view = access->waveform();
    view->setZoom(startZoom);
    // Read after the load has finished, so that the text to compare with is the settled one and
    // not a loading message.
    const QString statusBefore = access->statusLabel()->text();
    const QColor waveBefore = view->waveColor();

    // The prefix "button:" has seven characters, which mid(7) cuts off to leave the tool tip. Tool
    // tips and menu texts must match exactly, including the & of a mnemonic; without a match the
    // pointer stays null and the row fails.
    if (control.startsWith(QLatin1String("button:"))) {
        QPushButton *button = nullptr;
        for (QPushButton *candidate : window->findChildren<QPushButton *>())
            if (candidate->toolTip() == control.mid(7))
                button = candidate;
        QVERIFY(button);
        clickAt(button);
    } else {
        QAction *action = nullptr;
        for (QAction *candidate : window->findChildren<QAction *>())
            if (candidate->text() == control)
                action = candidate;
        QVERIFY(action);
        action->trigger();
    }
    QVERIFY(qFuzzyCompare(view->zoomLevel(), zoom));
    // At zoom 1 the whole file is in view, so there is nothing to scroll to.
    if (zoom == 1.0)
        QCOMPARE(view->scrollOffset(), 0.0);
    // The mini-map and the peak indicators start switched on, so their rows expect them off.
    // Silent regions and snapping start off, which is why their comparisons run the other way.
    QCOMPARE(view->showMiniMap(), changed != QLatin1String("miniMap"));
    QCOMPARE(view->showPeakIndicators(), changed != QLatin1String("peaks"));
    QCOMPARE(view->showSilentRegions(), changed == QLatin1String("silent"));
    QCOMPARE(view->snapMode(), changed == QLatin1String("snap") ? WaveformWidget::SnapMode::Grid
                                                                : WaveformWidget::SnapMode::Off);
    QCOMPARE(view->waveColor(),
             changed == QLatin1String("theme") ? QColor(0, 180, 180) : waveBefore);
    QCOMPARE(access->statusLabel()->text(), status.isEmpty() ? statusBefore : status);
}

void MainWindowOpenTest::emptyRecentList_showsOnlyDisabledPlaceholder_data()
{
    QTest::addColumn<bool>("clearedThroughMenu");
    QTest::newRow("nothing opened yet") << false;
    QTest::newRow("cleared through the menu") << true;
}

// The two ways to an empty list, never filled and cleared by the user, must end in the same menu:
// a single disabled entry, without separator or clear command.
void MainWindowOpenTest::emptyRecentList_showsOnlyDisabledPlaceholder()
{
    QFETCH(bool, clearedThroughMenu);
    makeWindow(clearedThroughMenu ? QStringList{tone, mp3} : QStringList());
    if (clearedThroughMenu) {
        QAction *clear = access->recentFilesMenu()->actions().constLast();
        QCOMPARE(clear->text(), QStringLiteral("&Clear Recent Files"));
        clear->trigger();
        QCOMPARE(access->statusLabel()->text(), QStringLiteral("Recent files cleared"));
    }
    // Asked for again, since clearing replaced the entries.
    const QList<QAction *> entries = access->recentFilesMenu()->actions();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.at(0)->text(), QStringLiteral("(No recent files)"));
    QVERIFY(!entries.at(0)->isEnabled());
    QCOMPARE(storedRecentFiles(), QStringList());
}

void MainWindowOpenTest::dragEnter_acceptsAudioSuffixesInAnyCase_data()
{
    QTest::addColumn<QStringList>("names"); // empty: plain text instead of URLs
    QTest::addColumn<bool>("accepted");
    QTest::newRow("upper-case .MP3") << QStringList{"Song.MP3"} << true;
    QTest::newRow(".flac") << QStringList{"take.flac"} << true;
    QTest::newRow(".wma") << QStringList{"old.wma"} << true;
    QTest::newRow("text file") << QStringList{"notes.txt"} << false;
    QTest::newRow("no suffix") << QStringList{"wav"} << false;
    // Only the first URL decides, so audio in second place does not help.
    QTest::newRow("text first, audio second") << QStringList{"notes.txt", "song.mp3"} << false;
    QTest::newRow("no URLs at all") << QStringList() << false;
}

// Sends only the enter event. Of the names used, just Song.MP3 exists in the folder, so the answer
// has to come from the suffix and not from looking at the file.
void MainWindowOpenTest::dragEnter_acceptsAudioSuffixesInAnyCase()
{
    QFETCH(QStringList, names);
    QFETCH(bool, accepted);
    makeWindow();
    QMimeData mime;
    if (names.isEmpty()) {
        mime.setText(QStringLiteral("song.mp3"));
    } else {
        QList<QUrl> urls;
        for (const QString &name : std::as_const(names))
            urls << QUrl::fromLocalFile(dir.filePath(name));
        mime.setUrls(urls);
    }
    // Starts as the opposite of what is expected, so the row can pass only on a value that
    // sendDrag() really wrote.
    bool wasAccepted = !accepted;
    sendDrag(window.get(), &mime, false, &wasAccepted);
    QCOMPARE(wasAccepted, accepted);
}

void MainWindowOpenTest::drop_opensFirstFileOnly_withoutLoadingText()
{
    makeWindow();
    QSignalSpy loaded(access->audioEngine(), &AudioEngine::fileLoaded);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(mp3), QUrl::fromLocalFile(tone)});
    bool accepted = false;
    sendDrag(window.get(), &mime, true, &accepted);
    QVERIFY(accepted);
    // The drop event can return before the file is opened, so the current file is waited for
    // instead of being read at once.
    QVERIFY(waitUntil([&] { return access->currentAudioFile() == mp3; }));
    // Only the waveform's own progress may show by now.
    QVERIFY(access->statusLabel()->text() != QStringLiteral("Loading Song.MP3..."));

    QVERIFY(waitLoaded(mp3, loaded));
    // Still one load after the waveform is complete: the second URL was not opened behind the
    // first.
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(WindowTestSupport::shownTitle(*window), QStringLiteral("Song.MP3 \u2014 Tarnwick"));
    QCOMPARE(storedRecentFiles(), QStringList{mp3});
}

void MainWindowOpenTest::loadError_leavesWindowUsable_forTheNextFile()
{
    makeWindow({broken, tone});
    // Opens the broken file from the given menu entry and checks the state it leaves behind. It is
    // called once before and once after a good file, as the controls are expected to differ. The
    // label check at the top also shows that a file stays listed although it failed to load.
    const auto openBroken = [&](int entry, bool controlsEnabled) {
        QCOMPARE(recentEntry(entry)->text(), QStringLiteral("&%1 broken.wav").arg(entry + 1));
        ModalAnswer answer(pressButton(QMessageBox::Ok));
        recentEntry(entry)->trigger();
        // The error comes after the trigger has returned. Waiting for the box to be gone as well
        // matters because only then has the window finished its own handling.
        QVERIFY(waitUntil([&] { return answer.answered && !QApplication::activeModalWidget(); }));
        QCOMPARE(answer.title, QStringLiteral("Error"));
        // The failure can surface with either message, so both are accepted; the rest of a
        // playback error's text is left open.
        QVERIFY2(answer.text == QStringLiteral("Invalid or unsupported audio format") ||
                     answer.text.startsWith(QStringLiteral("Playback error: ")),
                 qPrintable(answer.text));
        QCOMPARE(access->statusLabel()->text(), QStringLiteral("Error loading file"));
        QVERIFY(access->openProgress()->isHidden());
        QCOMPARE(access->playPauseButton()->isEnabled(), controlsEnabled);
        QCOMPARE(access->waveform()->isEnabled(), controlsEnabled);
        QVERIFY(access->store().isEmpty());
        // The message box took the activation from the window, which needs it back before the next
        // step.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    };

    // tone.wav opens next and moves to the top, which pushes broken.wav from entry 0 to entry 1
    // for the second call.
    openBroken(0, false);
    QCOMPARE(recentEntry(1)->text(), QStringLiteral("&2 tone.wav"));
    QVERIFY(openRecent(1));
    QVERIFY(access->statusLabel()->text().startsWith(
        QStringLiteral("Loaded: tone.wav | Duration: 00:04.000 | ")));
    QVERIFY(access->playPauseButton()->isEnabled());

    // After a good file the controls stay enabled through a later failure.
    openBroken(1, true);
}

void MainWindowOpenTest::playPause_buttonTextFollowsEngineReports()
{
    makeWindow({tone});
    QVERIFY(openRecent(0));
    // The leading spaces are part of the button text, two before Play and one before Pause, and
    // the comparison is exact.
    QCOMPARE(access->playPauseButton()->text(), QStringLiteral("  Play"));
    playUntil(300);
    QCOMPARE(access->playPauseButton()->text(), QStringLiteral(" Pause"));
    // The label follows the engine's position reports and may lag behind the position that
    // playUntil() waited for.
    QVERIFY(waitUntil(
        [&] { return access->timeLabel()->text() != QStringLiteral("00:00.000 / 00:04.000"); }));
    QVERIFY(access->timeLabel()->text().endsWith(QStringLiteral(" / 00:04.000")));

    clickAt(access->playPauseButton());
    QVERIFY(waitUntil([&] { return !access->isPlaying(); }));
    QCOMPARE(access->playPauseButton()->text(), QStringLiteral("  Play"));
    const qint64 pausedAt = access->audioEngine()->position();
    // Pausing keeps the place. A stop would have put the position back to 0.
    QVERIFY(pausedAt >= 300);
}

void MainWindowOpenTest::stop_returnsTimeLabelToZero()
{
    makeWindow({tone});
    QVERIFY(openRecent(0));
    playUntil(500);
    clickAt(access->stopButton());
    // Waits for the state and the label together; once both are right, the position, the playhead
    // and the button text must be right as well.
    QVERIFY(waitUntil([&] {
        return !access->isPlaying() &&
               access->timeLabel()->text() == QStringLiteral("00:00.000 / 00:04.000");
    }));
    QCOMPARE(access->audioEngine()->position(), 0);
    QCOMPARE(access->waveform()->playheadMs(), 0);
    QCOMPARE(access->playPauseButton()->text(), QStringLiteral("  Play"));
}

void MainWindowOpenTest::waveformClick_seeksAndMovesTimeLabel()
{
    makeWindow({tone});
    QVERIFY(openRecent(0));
    WaveformWidget *view = access->waveform();
    const QPoint middle(view->width() / 2, view->height() / 3);
    // The view's own conversion gives the target, so the exact comparison below allows for the
    // rounding of a pixel to milliseconds. The range check makes sure that the middle of the view
    // really is about the middle of the 4000 ms file.
    const qint64 target = view->pixelToMs(middle.x());
    QVERIFY(target > 1500 && target < 2500);
    QTest::mouseClick(view, Qt::LeftButton, {}, middle);
    QVERIFY(waitUntil([&] { return access->audioEngine()->position() == target; }));
    QVERIFY(waitUntil([&] {
        return access->timeLabel()->text() == formatTime(target) + QStringLiteral(" / 00:04.000");
    }));
    QCOMPARE(view->playheadMs(), target);
    QVERIFY(access->store().isEmpty()); // a click is no drag
}

void MainWindowOpenTest::volumeSlider_setsLinearVolume_unmuted_data()
{
    QTest::addColumn<int>("value");
    QTest::newRow("silent") << 0;
    QTest::newRow("a third") << 33;
    QTest::newRow("full") << 100;
}

// Checks that a slider value from 0 to 100 becomes a volume from 0 to 1 by plain division, so 33
// gives 0.33. At 0 the engine is silent by volume but does not count as muted.
void MainWindowOpenTest::volumeSlider_setsLinearVolume_unmuted()
{
    QFETCH(int, value);
    makeWindow({tone});
    QVERIFY(openRecent(0));
    AudioEngine *engine = access->audioEngine();
    // A slider signals only a changed value. Moving it elsewhere first, to 50 for the full row and
    // to 100 for the others, makes the next line a real change wherever the slider started.
    access->volumeSlider()->setValue(value == 100 ? 50 : 100);
    access->volumeSlider()->setValue(value);
    QCOMPARE(engine->volume(), value / 100.0f);
    QVERIFY(!engine->isMuted());
}

void MainWindowOpenTest::follow_scrollsZoomedViewWithPlayback_data()
{
    QTest::addColumn<bool>("follow");
    QTest::newRow("follow on") << true;
    QTest::newRow("follow off") << false;
}

void MainWindowOpenTest::follow_scrollsZoomedViewWithPlayback()
{
    QFETCH(bool, follow);
    makeWindow({tone});
    QVERIFY(openRecent(0));
    WaveformWidget *view = access->waveform();
    access->followCheckBox()->setChecked(follow);
    view->setZoom(10.0); // 400 ms in view
    view->setScrollOffset(0.0);
    // At 800 ms the playhead is a fifth into the file, while the first view ends at a tenth, so it
    // has left the view unless the view followed.
    playUntil(800);
    if (follow) {
        // The playhead is held one margin (a tenth of the view) from the right edge.
        const double visible = 1.0 / view->zoomLevel();
        const double playhead = double(view->playheadMs()) / view->durationMs();
        QVERIFY(view->scrollOffset() > 0.0);
        // At 840 ms, for example, the playhead is at 0.21 and the margin lies 0.09 into the view,
        // so the offset should be about 0.12. The extra 0.01, 40 ms of this file, allows for the
        // playhead moving between two scrolls.
        QVERIFY(playhead <= view->scrollOffset() + visible * 0.9 + 0.01);
        QVERIFY(playhead >= view->scrollOffset());
    } else {
        // Playback alone must not move the view, even though the playhead is out of sight by now.
        QCOMPARE(view->scrollOffset(), 0.0);
    }
    clickAt(access->playPauseButton());
    QVERIFY(waitUntil([&] { return !access->isPlaying(); }));
}

QTEST_MAIN(MainWindowOpenTest)
#include "tst_mainwindow_open.moc"
