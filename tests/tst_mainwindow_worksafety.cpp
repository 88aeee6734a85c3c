// The user's work through the real window: two windows or another program changing the project,
// the lock, work brought back after a crash, large projects, and the view kept across saves.
#include "WindowParts.h"

#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include "ModalScript.h"
#include "TestSupport.h"
#include "WindowTestSupport.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectReader.h"
#include "core/project/RecoveredWork.h"
#include "core/project/RecoveryWriter.h"
#include "gui/cliplist/ClipListWidget.h"
#include "gui/playback/AudioEngine.h"
#include "gui/waveform/WaveformWidget.h"

using WindowTestSupport::Answer;
using WindowTestSupport::findAction;
using WindowTestSupport::LoadTimeoutMs;
using WindowTestSupport::pressButton;
using WindowTestSupport::resetSettings;
using WindowTestSupport::typeFileName;

namespace {

// Clicks the message box's button of that text; the texts of all its buttons go to offered.
Answer pressText(const QString &text, QStringList *offered = nullptr)
{
    // The answer runs later, when the message box is open, so text is held by value while offered
    // is a bare pointer that must outlive the script. The texts are gathered in a pass of their
    // own before any click, since a click may close the box. When no button has the text, the
    // dialog is rejected so that its event loop ends; the test then fails on its own checks and
    // doesn't hang.
    return [text, offered](QWidget *modal) {
        const auto buttons = modal->findChildren<QAbstractButton *>();
        for (QAbstractButton *button : buttons) {
            if (offered)
                offered->append(button->text());
        }
        for (QAbstractButton *button : buttons) {
            if (button->text() == text) {
                button->click();
                return;
            }
        }
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    };
}

// Gives an empty object when the file can't be opened, isn't valid JSON or holds something other
// than an object at the top, so a caller's comparison fails on missing values with no separate
// error path.
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Keeps the file's order, and a clip without a name still adds an empty string, so comparing the
// lists checks the number of clips and their order as well as the names.
QStringList namesIn(const QString &path)
{
    QStringList names;
    for (const QJsonValue &clip : readJson(path).value("clips").toArray())
        names << clip.toObject().value("customName").toString();
    return names;
}

QStringList namesIn(const ClipRegionStore &store)
{
    QStringList names;
    for (const ClipRegion &clip : store)
        names << clip.customName;
    return names;
}

// Writes the file directly, past any window, so it can also play the part of another program. Clip
// i runs from i * 500 to i * 500 + 400 ms: "k3" is 1500 to 1900, with 100 ms free after each clip.
// WriteOnly empties an existing file first, so a shorter list leaves no remains of a longer one,
// and the data is flushed when file goes out of scope on return.
bool writeProject(const QString &path, const QString &audio, const QStringList &names)
{
    QJsonArray clips;
    for (int i = 0; i < names.size(); ++i)
        clips.append(QJsonObject{
            {"startMs", i * 500}, {"endMs", i * 500 + 400}, {"customName", names.at(i)}});
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(QJsonDocument(QJsonObject{{"audioFile", audio}, {"clips", clips}}).toJson()) >
               0;
}

// The clip list's signals take ids, while the tests know clips by name. The first clip of that
// name wins, and an unknown name gives an empty id.
QString idNamed(WindowParts &access, const QString &name)
{
    for (const ClipRegion &clip : access.store()) {
        if (clip.customName == name)
            return clip.id;
    }
    return {};
}

} // namespace

class MainWindowWorkSafetyTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void secondWindow_isWarnedAndItsSaveAsks_data();
    void secondWindow_isWarnedAndItsSaveAsks();
    void changeByAnotherProgram_offersReloadWithoutUnsavedWork();
    void crashedWindow_workIsRestoredWithNamesAndMarks();
    void largeProject_opensWhileTheWindowAnswers();
    void tooManyClips_refusedAtOnceWithTheCount();
    void reopenedProject_keepsViewAndPlayhead_threeTimesOver();

private:
    // Opened through File > Open Project, the answers given in order after the file dialog's.
    std::unique_ptr<MainWindow> openWindow(const QString &project, QList<Answer> answers = {});
    // True only when the save brought up exactly as many dialogs as there are answers. Called
    // without answers it therefore proves that the save asked nothing. It doesn't look at the
    // file; callers read that themselves.
    bool save(MainWindow &window, QList<Answer> answers = {});

    // Shared by all tests of the class and removed at the end, so each test uses project names of
    // its own, or writes the file anew before opening it.
    QTemporaryDir m_dir;
    QString m_song;
    QString m_mp3;
};

void MainWindowWorkSafetyTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Tests here close and destroy their only window. With Qt's default, closing the last one
    // would ask the application to quit in the middle of the run.
    QApplication::setQuitOnLastWindowClosed(false);
    m_song = m_dir.filePath("song.wav");
    m_mp3 = m_dir.filePath("talk.mp3");
    QVERIFY(TestSupport::makeAudio(m_song, "sine=frequency=440", 3.0));
    QVERIFY(TestSupport::makeAudio(m_mp3, "sine=frequency=330", 10.0));
}

void MainWindowWorkSafetyTest::init()
{
    resetSettings({{QStringLiteral("lastOpenDirectory"), m_dir.path()}});
    // Work left by one test would otherwise still be there in the next, and the crash test checks
    // that the folder holds nothing once its own work has been offered.
    QDir(RecoveryWriter::folder()).removeRecursively();
}

std::unique_ptr<MainWindow> MainWindowWorkSafetyTest::openWindow(const QString &project,
                                                                 QList<Answer> answers)
{
    auto window = std::make_unique<MainWindow>();
    window->show();
    WindowParts access(*window);
    // The file dialog comes first, so its answer goes before the caller's. The script is built
    // before the action is triggered because the answers have to be ready when the dialogs appear.
    answers.prepend(typeFileName(project));
    ModalScript script(answers);
    findAction(window.get(), "Open &Project...")->trigger();
    // Loading goes on after the trigger, so the status line is what tells that it is done. An
    // answer still unused means an expected question never came, and that counts as a failure too.
    // Callers get null in both cases and must check for it before using the window.
    if (!QTest::qWaitFor([&] { return access.statusLabel()->text().startsWith("Project loaded"); },
                         LoadTimeoutMs) ||
        !script.finished())
        return nullptr;
    return window;
}

bool MainWindowWorkSafetyTest::save(MainWindow &window, QList<Answer> answers)
{
    const int count = answers.size();
    ModalScript script(answers);
    findAction(&window, "&Save Project")->trigger();
    return script.finished() && script.titles().size() == count && script.unexpected().isEmpty();
}

void MainWindowWorkSafetyTest::secondWindow_isWarnedAndItsSaveAsks_data()
{
    // The columns are the button B presses, the clip names then expected in the shared file, and
    // whether B still counts as modified.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("inFile");
    QTest::addColumn<bool>("stillUnsaved");
    // A deleted k3 and saved first; B deleted k1.
    QTest::newRow("Overwrite") << "Overwrite" << QStringList{"k0", "k2", "k3"} << false;
    // Cancel and Save As both leave A's version in the shared file. They differ in B: after Cancel
    // its deletion is still unsaved, after Save As it is stored in the copy.
    QTest::newRow("Cancel") << "Cancel" << QStringList{"k0", "k1", "k2"} << true;
    QTest::newRow("Save As...") << "Save As..." << QStringList{"k0", "k1", "k2"} << false;
}

void MainWindowWorkSafetyTest::secondWindow_isWarnedAndItsSaveAsks()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, inFile);
    QFETCH(bool, stillUnsaved);
    const QString shared = m_dir.filePath("shared.tarnwick");
    // Written again for every row, because the row before left the file with clips missing.
    QVERIFY(writeProject(shared, m_song, {"k0", "k1", "k2", "k3"}));

    // This window has to stay alive while the others open the file, or there would be nothing to
    // warn them about.
    auto a = openWindow(shared);
    QVERIFY(a);
    // The second window is told, and opens only when asked to.
    {
        MainWindow b;
        b.show();
        ModalScript script({typeFileName(shared), pressButton(QMessageBox::Cancel)});
        findAction(&b, "Open &Project...")->trigger();
        QVERIFY(script.finished());
        // Entry 0 is the file dialog, entry 1 the warning that follows it.
        QCOMPARE(script.seen.at(1).text,
                 QStringLiteral("This project is open in another Tarnwick window."));
        QVERIFY(WindowParts(b).currentProjectPath().isEmpty());
    }
    auto b = openWindow(shared, {pressText("Open Anyway")});
    QVERIFY(b);
    // Both windows have now read all four clips. A's save below makes B's picture of the file out
    // of date, which is what B's save has to notice.
    WindowParts accessA(*a), accessB(*b);

    emit accessA.clipList()->clipDeleteRequested(idNamed(accessA, "k3"));
    // No answers are given, so this also checks that A saves without a question although B has the
    // same project open.
    QVERIFY(save(*a));
    QCOMPARE(namesIn(shared), (QStringList{"k0", "k1", "k2"}));

    emit accessB.clipList()->clipDeleteRequested(idNamed(accessB, "k1"));
    QStringList offered;
    QList<Answer> answers{pressText(answer, &offered)};
    const QString copy = m_dir.filePath("copy.tarnwick");
    // Save As goes on to a file dialog, which needs a second answer. Left out for the other
    // buttons, as an unused answer would keep the script from finishing.
    if (answer == "Save As...")
        answers << typeFileName(copy);
    // Run by hand and not through save(), because the text of the question is checked afterwards.
    ModalScript script(answers);
    findAction(b.get(), "&Save Project")->trigger();
    QVERIFY(script.finished());
    QCOMPARE(script.seen.at(0).text,
             QStringLiteral("This project was changed by another program since you opened it."));
    // Reload would throw away B's unsaved deletion: not offered.
    QVERIFY2(offered.contains("Overwrite") && !offered.contains("Reload"),
             qPrintable(offered.join(", ")));
    QCOMPARE(namesIn(shared), inFile);
    QCOMPARE(accessB.isModified(), stillUnsaved);
    if (answer == "Save As...") {
        // B's own list: k1 is gone, and k3 is still there because B never took in A's deletion.
        QCOMPARE(namesIn(copy), (QStringList{"k0", "k2", "k3"}));
        QCOMPARE(accessB.currentProjectPath(), copy);
    }
}

void MainWindowWorkSafetyTest::changeByAnotherProgram_offersReloadWithoutUnsavedWork()
{
    const QString project = m_dir.filePath("synced.tarnwick");
    QVERIFY(writeProject(project, m_song, {"old"}));
    auto window = openWindow(project);
    QVERIFY(window);
    WindowParts access(*window);

    // A sync client brings another version, a second later.
    QVERIFY(writeProject(project, m_song, {"theirs", "also theirs"}));
    // Two writes close together could carry the same modification time, so the time is moved on by
    // hand. setFileTime needs an open file, and ReadWrite opens it without emptying it.
    QFile file(project);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(1),
                             QFileDevice::FileModificationTime));
    file.close();
    ModalScript script({pressText("Reload")});
    findAction(window.get(), "&Save Project")->trigger();
    QVERIFY(script.finished());
    QTRY_COMPARE_WITH_TIMEOUT(namesIn(access.store()), (QStringList{"theirs", "also theirs"}),
                              LoadTimeoutMs);
    // The save that raised the question must not have written the window's old list over the newer
    // file.
    QCOMPARE(namesIn(project), (QStringList{"theirs", "also theirs"}));
    QVERIFY(!access.isModified());

    // Read again, the file is what the window knows: a save asks nothing.
    QTRY_VERIFY(access.statusLabel()->text().startsWith("Project loaded"));
    emit access.clipList()->clipNameChanged(access.store().at(0).id, "mine");
    QVERIFY(save(*window));
    QCOMPARE(namesIn(project), (QStringList{"mine", "also theirs"}));
}

// A window that ends without closing leaves its work; the next start offers it back.
void MainWindowWorkSafetyTest::crashedWindow_workIsRestoredWithNamesAndMarks()
{
    const QString project = m_dir.filePath("crash.tarnwick");
    QVERIFY(writeProject(project, m_song, {"first"}));
    {
        auto window = openWindow(project);
        QVERIFY(window);
        WindowParts access(*window);
        // Set up before the edits, so that no signal from the writer is missed.
        QSignalSpy written(access.only<RecoveryWriter>(), &RecoveryWriter::written);
        emit access.waveform()->regionCreated(1000, 1800);
        emit access.clipList()->clipNameChanged(access.store().at(1).id, "second");
        access.model().setMarks(250, 2500);
        // The edits are only worth restoring once they are on disk: the test waits up to ten
        // seconds for the writer's signal, then for any writes still running, before the window
        // goes.
        QVERIFY(written.wait(10000));
        access.only<RecoveryWriter>()->waitForWrites();
        // Gone without closing, as a killed process; no close event, no clean-up.
        window->hide();
    }
    // The project file still has just its first clip, so whatever comes back below can only come
    // from the recovery folder.
    QCOMPARE(namesIn(project), QStringList{"first"});

    MainWindow again;
    again.show();
    WindowParts access(again);
    ModalScript script({pressText("Restore")});
    // Queued, so the call runs inside the event loop that QTRY_VERIFY spins. The test can then
    // wait for the script while the question is open.
    QVERIFY(QMetaObject::invokeMethod(&again, &MainWindow::offerRecovery, Qt::QueuedConnection));
    QTRY_VERIFY(script.finished());
    QVERIFY2(script.seen.at(0).text.contains("crash.tarnwick"), qPrintable(script.seen.at(0).text));
    QTRY_COMPARE_WITH_TIMEOUT(namesIn(access.store()), (QStringList{"first", "second"}),
                              LoadTimeoutMs);
    QCOMPARE(access.store().at(1).startMs, 1000);
    QCOMPARE(access.model().markIn(), std::optional<qint64>(250));
    QCOMPARE(access.model().markOut(), std::optional<qint64>(2500));
    QCOMPARE(access.currentProjectPath(), project);
    QVERIFY(access.isModified()); // not saved until the user saves it

    // Offered once: the next start finds nothing.
    QVERIFY(RecoveredWork::collect(RecoveryWriter::folder()).empty());
    // The restored work belongs to the original path, so saving it needs no file dialog and brings
    // no question.
    QVERIFY(save(again));
    QCOMPARE(namesIn(project), (QStringList{"first", "second"}));
    // Polled, which lets the recovery file disappear some time after the save has returned.
    QTRY_VERIFY(QDir(RecoveryWriter::folder()).entryList({"*.tarnwick"}, QDir::Files).isEmpty());
}

void MainWindowWorkSafetyTest::largeProject_opensWhileTheWindowAnswers()
{
    const int count = 100000;
    ProjectData data;
    data.audioFile = m_song;
    // Clips of 10 ms, one every 20 ms: the last starts at 99,999 * 20 = 1,999,980 ms, far past the
    // end of the song. Finding the full count in the store shows that none of them is dropped for
    // that.
    for (int i = 0; i < count; ++i)
        data.clips.append(ClipRegion(qint64(i) * 20, qint64(i) * 20 + 10));
    data.clips[count - 1].customName = "last";
    const QString project = m_dir.filePath("large.tarnwick");
    QVERIFY(ProjectFile::save(project, data, nullptr));

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    WindowParts access(window);
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer ticks;
    // The timer runs on the window's own thread and can't fire while that thread is busy, so the
    // longest time between two ticks is the longest freeze. A block of 300 ms shows up as a gap of
    // at least 300.
    connect(&ticks, &QTimer::timeout, this,
            [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
    ModalScript script({typeFileName(project)});
    QElapsedTimer opening;
    findAction(&window, "Open &Project...")->trigger();
    // The clocks start once trigger() has returned, so whatever runs inside that call is left out
    // of both figures. sinceTick must be running before the first tick restarts it.
    opening.start();
    sinceTick.start();
    ticks.start(5);
    QTRY_COMPARE_WITH_TIMEOUT(access.store().size(), count, 60000);
    const qint64 openMs = opening.elapsed();
    ticks.stop();
    QCOMPARE(access.store().at(count - 1).customName, QStringLiteral("last"));

    // The precision zoom key, answered and drawn.
    QElapsedTimer answering;
    answering.start();
    QTest::keyClick(access.waveform(), Qt::Key_Z);
    // repaint() draws at once, without waiting for the event loop, so the time logged covers the
    // drawing as well as the key.
    window.repaint();
    qInfo("100,000 clips: open %lld ms, longest stall %lld ms, key answered in %lld ms", openMs,
          longestGap, answering.elapsed());
    // Far above the measured figures: only a window that froze for the whole read fails.
    QVERIFY2(longestGap < 5000, qPrintable(QString::number(longestGap)));
}

void MainWindowWorkSafetyTest::tooManyClips_refusedAtOnceWithTheCount()
{
    // One more than the limit, the smallest project that has to be refused.
    const qint64 count = ProjectReader::MaxClips + 1;
    QByteArray clips = "{}";
    clips.reserve(count * 3);
    // Each further clip adds the three bytes ",{}": three clips give "{},{},{}", 8 bytes, one less
    // than the 3 * 3 reserved.
    for (qint64 i = 1; i < count; ++i)
        clips += ",{}";
    const QString project = m_dir.filePath("huge.tarnwick");
    QFile file(project);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("{\"audioFile\":\"" + m_song.toUtf8() + "\",\"clips\":[" + clips + "]}") >
            0);
    file.close();

    MainWindow window;
    window.show();
    WindowParts access(window);
    ModalScript script({typeFileName(project), pressButton(QMessageBox::Ok)});
    findAction(&window, "Open &Project...")->trigger();
    QTRY_VERIFY(script.finished());
    QCOMPARE(script.seen.at(1).title, QStringLiteral("Project Too Large"));
    // Both numbers go through the default locale, so the expected text follows the digit grouping
    // of the machine that runs the test.
    QCOMPARE(script.seen.at(1).text,
             QStringLiteral("This project has %1 clips; Tarnwick opens projects of up to %2 clips.")
                 .arg(QLocale().toString(count), QLocale().toString(ProjectReader::MaxClips)));
    // A refusal leaves the window as it was: no clips, no project path and no progress bar left
    // showing.
    QVERIFY(access.store().isEmpty());
    QVERIFY(access.currentProjectPath().isEmpty());
    QVERIFY(access.openProgress()->isHidden());
}

// The playhead outside the saved view: neither moves the other, and nothing drifts.
void MainWindowWorkSafetyTest::reopenedProject_keepsViewAndPlayhead_threeTimesOver()
{
    const QString project = m_dir.filePath("view.tarnwick");
    // Zoom 4 shows a quarter of the roughly 10 s file, and offset 0.6 starts that at about 6000
    // ms. The view ends near 8500, well away from the playhead at 1234.
    QJsonObject root{{"audioFile", m_mp3},
                     {"clips", QJsonArray{}},
                     {"zoomLevel", 4.0},
                     {"scrollOffset", 0.6},
                     {"playheadPosition", 1234}};
    QFile file(project);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(QJsonDocument(root).toJson()) > 0);
    file.close();

    // Each round opens what the round before saved, so a small shift on loading or saving adds up
    // and shows.
    for (int round = 0; round < 3; ++round) {
        auto window = openWindow(project);
        QVERIFY2(window, qPrintable(QString::number(round)));
        WindowParts access(*window);
        QTRY_COMPARE(access.audioEngine()->position(), qint64(1234));
        QTRY_COMPARE(access.waveform()->playheadMs(), qint64(1234));
        QCOMPARE(access.waveform()->zoomLevel(), 4.0);
        QCOMPARE(access.waveform()->scrollOffset(), 0.6);
        // A change to save: a clip, taken away again.
        emit access.waveform()->regionCreated(7000, 7500);
        // Only the first clip is undone. The second stays and gives the save something to write;
        // at 7000 ms it lies inside the view.
        access.undoStack()->undo();
        emit access.waveform()->regionCreated(7000, 7600);
        QVERIFY(save(*window));
        const QJsonObject saved = readJson(project);
        // Read from the file itself, as the widgets could be right while the saved values are not.
        // QCOMPARE allows doubles a tiny relative difference, so only real drift fails.
        QCOMPARE(saved.value("playheadPosition").toInteger(), 1234);
        QCOMPARE(saved.value("zoomLevel").toDouble(), 4.0);
        QCOMPARE(saved.value("scrollOffset").toDouble(), 0.6);
        // The window must be gone before the next round, since a project still open elsewhere
        // brings up a question that openWindow() has no answer for.
        window->close();
    }
}

QTEST_MAIN(MainWindowWorkSafetyTest)
#include "tst_mainwindow_worksafety.moc"
