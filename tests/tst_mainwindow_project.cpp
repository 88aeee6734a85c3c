/*
 * Checks how the main window saves project files, opens them again, and asks before unsaved clips
 * would be lost. Menu commands are triggered on a real window, while a ModalScript created
 * beforehand answers the dialogs in order and records the titles and texts it saw. Clips are
 * mostly made by emitting the waveform's or the clip list's signals, and results are read through
 * WindowParts and from the files on disk. Audio and projects finish loading after the command has
 * returned, so the tests wait for a status text or for the script to finish before they compare.
 */
#include "WindowParts.h"

#include "gui/playback/AudioEngine.h"
#include "gui/cliplist/ClipItemWidget.h"
#include "gui/cliplist/ClipListWidget.h"
#include "ModalScript.h"
#include "TestSupport.h"
#include "gui/waveform/WaveformWidget.h"
#include "WindowTestSupport.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

using TestSupport::idsOf;
using WindowTestSupport::Answer;
using WindowTestSupport::dropOnto;
using WindowTestSupport::escapeKey;
using WindowTestSupport::findAction;
using WindowTestSupport::LoadTimeoutMs;
using WindowTestSupport::pressButton;
using WindowTestSupport::rejectDialog;
using WindowTestSupport::resetSettings;
using WindowTestSupport::rowFor;
using WindowTestSupport::typeFileName;
using WindowTestSupport::visibleRows;

namespace {

// The whole path typed into the name field, as a user may do.
Answer chooseFile(const QString &path)
{
    return typeFileName(path);
}

// A file that cannot be opened gives the same empty result as an empty file. A comparison with
// known, non-empty contents therefore also shows that the file is there.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces whatever the file held; the folder must already exist. True means that all the bytes
// were taken.
bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// Leaves the color keys out, so a test that needs them adds them itself and any other clip gets
// its color while loading.
QJsonObject clipJson(qint64 startMs, qint64 endMs, const QString &name = QString())
{
    return {{"startMs", startMs}, {"endMs", endMs}, {"customName", name}};
}

// The smallest project these tests load: no marks, zoom, scroll or position, only the clips and
// the audio they belong to.
QByteArray projectJson(const QString &audioFile, const QJsonArray &clips)
{
    const QJsonObject root{{"version", "1.0"}, {"audioFile", audioFile}, {"clips", clips}};
    return QJsonDocument(root).toJson();
}

} // namespace

class MainWindowProjectTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void saveAndReopen_restoresClipsMarksViewAndPosition();
    void open_withoutColorKeys_continuesThePalette();
    void saveDialog_suggestsAndCompletesTheName_data();
    void saveDialog_suggestsAndCompletesTheName();
    void open_refusedInput_leavesTheWorkUntouched_data();
    void open_refusedInput_leavesTheWorkUntouched();
    void open_unloadableAudio_dropsThePendingProject_data();
    void open_unloadableAudio_dropsThePendingProject();
    void open_missingAudioLocated_loadsTheProject();
    void save_whileProjectLoads_isRefused();
    void guard_asksAndStopsOrGoesOn_data();
    void guard_asksAndStopsOrGoesOn();
    void clipChange_setsModified_data();
    void clipChange_setsModified();

private:
    // A shown window with a file opened through File > Open Audio File; null when it fails.
    std::unique_ptr<MainWindow> windowWithAudio(const QString &path);
    // Only puts the name together and creates nothing. The folder is shared by all tests, so a
    // test whose rows must not see each other's files makes a temporary folder of its own inside
    // it.
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    QString m_song;
    QString m_other;
};

void MainWindowProjectTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Tests close and destroy their windows while the run goes on. By default Qt asks the
    // application to quit once the last window has closed, which would disturb the tests that
    // follow.
    QApplication::setQuitOnLastWindowClosed(false);
    m_song = path("song.wav");
    m_other = path("other.wav");
    // Three seconds, so the clips and seeks that other tests place up to 2800 ms lie inside the
    // audio.
    QVERIFY(TestSupport::makeAudio(m_song, "sine=frequency=440", 3.0));
    QVERIFY(TestSupport::makeAudio(m_other, "sine=frequency=660", 2.0));
}

void MainWindowProjectTest::init()
{
    // File dialogs start in this folder, so a bare name typed into one, such as "roundtrip", ends
    // up in m_dir.
    resetSettings({{QStringLiteral("lastOpenDirectory"), m_dir.path()}});
}

// Goes through the real menu command and dialog, then waits for the "Loaded:" text with the file's
// name. The caller owns the window and makes its own WindowParts for it; the one here ends with
// the function.
std::unique_ptr<MainWindow> MainWindowProjectTest::windowWithAudio(const QString &audio)
{
    auto window = std::make_unique<MainWindow>();
    window->show();
    WindowParts access(*window);
    // Set up before the trigger, because the dialog is modal and must find its answer waiting.
    ModalScript script({chooseFile(audio)});
    findAction(window.get(), "&Open Audio File...")->trigger();
    const QString loaded = QStringLiteral("Loaded: ") + QFileInfo(audio).fileName();
    if (!QTest::qWaitFor([&] { return access.statusLabel()->text().startsWith(loaded); },
                         LoadTimeoutMs))
        return nullptr;
    return window;
}

// Gives a project every kind of state that the file should carry, saves it, and destroys that
// window. A second window then opens the file, so whatever it shows can have come only from disk.
void MainWindowProjectTest::saveAndReopen_restoresClipsMarksViewAndPosition()
{
    const QString projectPath = path("roundtrip.tarnwick");
    // Declared outside the block, so it outlives the first window and can be compared with the
    // second.
    QList<ClipRegion> saved;
    {
        auto window = windowWithAudio(m_song);
        QVERIFY(window);
        WindowParts access(*window);
        AudioEngine *engine = access.audioEngine();
        // Made out of start order: the store keeps them sorted.
        emit access.waveform()->regionCreated(1600, 2500);
        emit access.waveform()->regionCreated(200, 900);
        emit access.waveform()->regionCreated(1000, 1500);
        QCOMPARE(access.store().size(), 3);
        // Sorted by start, the clip at index 0 is the one from 200 to 900 ms, although it was made
        // second.
        ClipItemWidget *row = rowFor(access.clipList(), access.store().at(0).id);
        QVERIFY(row);
        auto *nameEdit = row->findChild<QLineEdit *>(QStringLiteral("nameEdit"));
        QTest::keyClicks(nameEdit, QStringLiteral("Intro"));
        // A name with a character outside ASCII, to show that the text survives being written and
        // read.
        emit access.clipList()->clipNameChanged(access.store().at(2).id,
                                                QString::fromUtf8("Verse two \u00fc"));
        // Only the file can give a clip this color, never the palette.
        ClipRegionStore recoloured = access.store();
        // The store was copied, so this changes the copy only; restore() then puts the whole set
        // back into the model.
        recoloured[1].color = QColor(1, 2, 3);
        access.model().restore(recoloured);

        engine->seek(700);
        // Seeking completes later and the marks are taken at the engine's position. Without the
        // wait, the mark would land on the old place.
        QTRY_COMPARE(engine->position(), qint64(700));
        findAction(window.get(), "Mark &In Point")->trigger();
        engine->seek(2400);
        QTRY_COMPARE(engine->position(), qint64(2400));
        findAction(window.get(), "Mark &Out Point")->trigger();
        engine->seek(1234);
        QTRY_COMPARE(engine->position(), qint64(1234));
        // Three steps of 1.5 give a zoom of 3.375. The scroll offset is set afterwards, because at
        // zoom 1 the whole file is in view and there is nothing to scroll.
        for (int i = 0; i < 3; ++i)
            findAction(window.get(), "Zoom &In")->trigger();
        access.waveform()->setScrollOffset(0.25);

        // Typed without a suffix; the save adds .tarnwick, as the status text below shows.
        ModalScript script({typeFileName(QStringLiteral("roundtrip"))});
        findAction(window.get(), "&Save Project")->trigger();
        QCOMPARE(script.titles(), QStringList{"Save Project"});
        QCOMPARE(access.statusLabel()->text(), QStringLiteral("Project saved: roundtrip.tarnwick"));
        QCOMPARE(WindowTestSupport::shownTitle(*window),
                 QStringLiteral("roundtrip.tarnwick \u2014 Tarnwick"));
        QVERIFY(!access.isModified());
        // Copied with the ids, so that the reopened clips can be shown to have new ones.
        saved = access.store().clips();
    }
    QVERIFY(QFileInfo::exists(projectPath));

    MainWindow window;
    window.show();
    WindowParts access(window);
    ModalScript script({chooseFile(projectPath)});
    findAction(&window, "Open &Project...")->trigger();
    // This text is the sign that both the audio and the project's own data are in place, so
    // nothing is compared before it appears.
    QTRY_COMPARE_WITH_TIMEOUT(access.statusLabel()->text(),
                              QStringLiteral("Project loaded: 3 clips"), LoadTimeoutMs);
    QCOMPARE(script.titles(), QStringList{"Open Project"});

    QCOMPARE(access.store().size(), saved.size());
    for (int i = 0; i < saved.size(); ++i) {
        const ClipRegion &clip = access.store().at(i);
        QCOMPARE(clip.startMs, saved.at(i).startMs);
        QCOMPARE(clip.endMs, saved.at(i).endMs);
        QCOMPARE(clip.customName, saved.at(i).customName);
        QCOMPARE(clip.color, saved.at(i).color);
        // Ids are not carried over by the file: a loaded clip gets a new one, so nothing may rely
        // on an id beyond the session.
        QVERIFY(clip.id != saved.at(i).id);
    }
    QVERIFY(access.model().selectedClipId().isEmpty());
    QCOMPARE(access.store().at(0).customName, QStringLiteral("Intro"));
    QCOMPARE(access.store().at(1).color, QColor(1, 2, 3));
    QCOMPARE(visibleRows(access.clipList()), 3);

    QCOMPARE(access.model().markIn(), std::optional<qint64>(700));
    QCOMPARE(access.model().markOut(), std::optional<qint64>(2400));
    QCOMPARE(access.waveform()->zoomLevel(), 1.5 * 1.5 * 1.5);
    QCOMPARE(access.waveform()->scrollOffset(), 0.25);
    // The saved position is reached by a seek, which may still be on its way when the project
    // counts as loaded.
    QTRY_COMPARE(access.audioEngine()->position(), qint64(1234));
    QTRY_COMPARE(access.waveform()->playheadMs(), qint64(1234));

    QCOMPARE(WindowTestSupport::shownTitle(window),
             QStringLiteral("roundtrip.tarnwick \u2014 Tarnwick"));
    // Putting back clips, marks, zoom and position must not count as an edit, or every opened
    // project would ask to be saved.
    QVERIFY(!access.isModified());
    QCOMPARE(access.currentProjectPath(), projectPath);
    QCOMPARE(access.currentAudioFile(), m_song);
    QVERIFY(access.openProgress()->isHidden());
    QVERIFY(access.exportButton()->isEnabled());
    // Loading is not a step that can be undone, so the history starts empty.
    QCOMPARE(access.undoStack()->count(), 0);
}

// Clips without color keys take the next palette colors, as new clips would. The palette's turn is
// shared by all ClipRegion objects, so a clip constructed between recording the colors and loading
// the project would shift every expected color.
void MainWindowProjectTest::open_withoutColorKeys_continuesThePalette()
{
    const QString projectPath = path("nocolors.json");
    QJsonObject redOnly = clipJson(3000, 3500);
    // Only the red part is given. The missing green and blue count as 0, so the clip ends up as
    // (200, 0, 0) instead of taking a palette color.
    redOnly.insert("colorR", 200);
    QVERIFY(writeFile(projectPath,
                      projectJson(m_song, {clipJson(2000, 2500), clipJson(500, 900), redOnly})));

    MainWindow window;
    WindowParts access(window);
    // A whole turn of the palette, so the loaded clips take these colors in turn.
    QList<QColor> palette;
    // Each new ClipRegion takes the next color. After eight of them the palette is back where it
    // was, so the next clip made gets palette.at(0).
    for (int i = 0; i < 8; ++i)
        palette << ClipRegion(0, 0).color;

    ModalScript script({chooseFile(projectPath)});
    findAction(&window, "Open &Project...")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(access.statusLabel()->text(),
                              QStringLiteral("Project loaded: 3 clips"), LoadTimeoutMs);
    // Colors are given in file order, before the store is sorted.
    QCOMPARE(access.store().at(0).startMs, qint64(500));
    // The clip at 2000 ms comes first in the file and takes color 0; the one at 500 ms comes
    // second and takes color 1. Sorting then swaps their places but not their colors.
    QCOMPARE(access.store().at(0).color, palette.at(1));
    QCOMPARE(access.store().at(1).startMs, qint64(2000));
    QCOMPARE(access.store().at(1).color, palette.at(0));
    QCOMPARE(access.store().at(2).color, QColor(200, 0, 0));
    // The partly colored clip used up a turn as well: three clips were loaded, so the next color
    // is number 3 counting from 0.
    QCOMPARE(ClipRegion(0, 0).color, palette.at(3));
}

void MainWindowProjectTest::saveDialog_suggestsAndCompletesTheName_data()
{
    QTest::addColumn<QString>("audioName");
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no suffix gets .tarnwick") << "song.wav"
                                              << "song_project.tarnwick"
                                              << "song"
                                              << "song.tarnwick";
    QTest::newRow(".json is kept") << "song.wav"
                                   << "song_project.tarnwick"
                                   << "song.json"
                                   << "song.json";
    // The suffix in capitals is not recognized, so .tarnwick is added after it. This row has no
    // audio either, which is why the suggested name is "Untitled".
    QTest::newRow("suffix compared case-sensitively") << ""
                                                      << "Untitled.tarnwick"
                                                      << "song.TARNWICK"
                                                      << "song.TARNWICK.tarnwick";
    // The suggestion cuts the audio's name at its first dot, so "live.take2.wav" gives "live" and
    // not "live.take2".
    QTest::newRow("base name ends at the first dot") << "live.take2.wav"
                                                     << "live_project.tarnwick"
                                                     << "take"
                                                     << "take.tarnwick";
}

void MainWindowProjectTest::saveDialog_suggestsAndCompletesTheName()
{
    QFETCH(QString, audioName);
    QFETCH(QString, suggested);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    // A new folder for each row, so no file left by another row can bring up a question about
    // overwriting.
    QTemporaryDir folder(m_dir.filePath(QStringLiteral("save-XXXXXX")));
    // Replaces the folder set by init(), and has to happen before the window is made.
    QSettings(QStringLiteral("Tarnwick"), QStringLiteral("Tarnwick"))
        .setValue(QStringLiteral("lastOpenDirectory"), folder.path());
    std::unique_ptr<MainWindow> window;
    if (audioName.isEmpty()) {
        window = std::make_unique<MainWindow>();
    } else {
        const QString audio = folder.filePath(audioName);
        QVERIFY(QFile::copy(m_song, audio));
        window = windowWithAudio(audio);
        QVERIFY(window);
    }
    WindowParts access(*window);

    ModalScript script({typeFileName(typed)});
    findAction(window.get(), "&Save Project")->trigger();
    QCOMPARE(script.titles(), QStringList{"Save Project"});
    // The script notes the folder and the file name before it types, so these are the window's own
    // suggestions and not the answer.
    QCOMPARE(script.seen.at(0).directory, folder.path());
    QCOMPARE(script.seen.at(0).fileName, suggested);
    QCOMPARE(access.currentProjectPath(), folder.filePath(written));
    QVERIFY(QFileInfo(folder.filePath(written)).isFile());
    QCOMPARE(access.statusLabel()->text(), QStringLiteral("Project saved: ") + written);
    QCOMPARE(WindowTestSupport::shownTitle(*window), written + QStringLiteral(" \u2014 Tarnwick"));
}

void MainWindowProjectTest::open_refusedInput_leavesTheWorkUntouched_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QList<int>>("answers"); // buttons after the project is chosen; 0 cancels
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("text");
    // The work in progress has unsaved clips, so each row starts with these same two dialogs; a
    // row adds only what follows them.
    const QStringList guardAndOpen = {"Unsaved Changes", "Open Project"};
    const QString noReference = "Project does not contain an audio file reference.";
    // Cut off in the middle of a value. The expected text stops after the first line, because what
    // follows is the parser's own wording.
    QTest::newRow("not JSON") << QByteArray("{ \"audioFile\": ") << QList<int>{QMessageBox::Ok}
                              << guardAndOpen + QStringList{"Error"} << "Invalid project file:\n";
    QTest::newRow("empty file") << QByteArray() << QList<int>{QMessageBox::Ok}
                                << guardAndOpen + QStringList{"Error"} << "Invalid project file:\n";
    // Valid JSON, but with no object at the top. It is treated like a project without an audio
    // reference and not like a broken file.
    QTest::newRow("top-level array")
        << QByteArray("[{\"audioFile\": \"/tmp/a.wav\"}]") << QList<int>{QMessageBox::Ok}
        << guardAndOpen + QStringList{"Warning"} << noReference;
    QTest::newRow("audioFile missing")
        << QByteArray("{\"clips\": [{\"startMs\": 1, \"endMs\": 2}]}")
        << QList<int>{QMessageBox::Ok} << guardAndOpen + QStringList{"Warning"} << noReference;
    QTest::newRow("audioFile not a string")
        << QByteArray("{\"audioFile\": 42}") << QList<int>{QMessageBox::Ok}
        << guardAndOpen + QStringList{"Warning"} << noReference;
    QTest::newRow("audioFile empty")
        << QByteArray("{\"audioFile\": \"\"}") << QList<int>{QMessageBox::Ok}
        << guardAndOpen + QStringList{"Warning"} << noReference;
    QTest::newRow("audio gone, not located")
        << QByteArray("{\"audioFile\": \"/nonexistent/gone.wav\"}") << QList<int>{QMessageBox::No}
        << guardAndOpen + QStringList{"Audio File Not Found"}
        << "The audio file was not found at:\n/nonexistent/gone.wav\n\nWould you like to locate "
           "it?";
    // The question is answered with Yes and the file dialog it leads to is cancelled, which must
    // count as not locating the file.
    QTest::newRow("audio gone, locate cancelled")
        << QByteArray("{\"audioFile\": \"/nonexistent/gone.wav\"}")
        << QList<int>{QMessageBox::Yes, 0}
        << guardAndOpen + QStringList{"Audio File Not Found", "Locate Audio File"}
        << "The audio file was not found at:\n/nonexistent/gone.wav\n\nWould you like to locate "
           "it?";
}

// The user chooses Discard, yet nothing may be thrown away until the chosen project proves usable.
// The test notes ids, title and status beforehand and expects the same ones after the refusal.
void MainWindowProjectTest::open_refusedInput_leavesTheWorkUntouched()
{
    QFETCH(QByteArray, contents);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, titles);
    QFETCH(QString, text);
    const QString projectPath = path("refused.tarnwick");
    QVERIFY(writeFile(projectPath, contents));

    auto window = windowWithAudio(m_song);
    QVERIFY(window);
    WindowParts access(*window);
    emit access.waveform()->regionCreated(100, 900);
    emit access.waveform()->regionCreated(1200, 2000);
    const QStringList ids = idsOf(access.store());
    const QString title = WindowTestSupport::shownTitle(*window);
    const QString status = access.statusLabel()->text();
    // The asterisk shows that the clips count as unsaved, without which the guard would not ask.
    QCOMPARE(title, QStringLiteral("song.wav* \u2014 Tarnwick"));

    QList<Answer> script{pressButton(QMessageBox::Discard), chooseFile(projectPath)};
    // Turns each number into a button press, and 0 into a cancelled dialog.
    for (int answer : answers)
        script << (answer ? pressButton(QMessageBox::StandardButton(answer)) : rejectDialog());
    ModalScript modals(script);
    findAction(window.get(), "Open &Project...")->trigger();
    // Read off the GUI thread: the answers come once the reader has looked.
    QTRY_COMPARE(modals.titles(), titles);
    // Index 2 is the first dialog after the guard and the project dialog, so it is the one that
    // gives the reason for the refusal.
    QVERIFY2(modals.seen.at(2).text.startsWith(text), qPrintable(modals.seen.at(2).text));

    // Comparing ids shows that these are the same clips, not equal ones put back after a reset.
    QCOMPARE(idsOf(access.store()), ids);
    QCOMPARE(visibleRows(access.clipList()), 2);
    QVERIFY(access.isModified());
    QCOMPARE(WindowTestSupport::shownTitle(*window), title);
    QCOMPARE(access.statusLabel()->text(), status);
    QVERIFY(access.currentProjectPath().isEmpty());
    QCOMPARE(access.currentAudioFile(), m_song);
    QCOMPARE(access.audioEngine()->audioInfo().filePath, m_song);
    QCOMPARE(readAll(projectPath), contents);
}

void MainWindowProjectTest::open_unloadableAudio_dropsThePendingProject_data()
{
    QTest::addColumn<QString>("audioName");
    QTest::addColumn<QByteArray>("audioContents"); // empty: a folder
    QTest::newRow("a folder") << "folder.wav" << QByteArray();
    QTest::newRow("a text file") << "notes.txt" << QByteArray("not audio at all\n");
}

// Here the project itself is readable and its audio path exists, so the open gets past the point
// where a refusal leaves the old work alone. The failure comes while the audio loads, and neither
// the old clips nor the project's may be left behind.
void MainWindowProjectTest::open_unloadableAudio_dropsThePendingProject()
{
    QFETCH(QString, audioName);
    QFETCH(QByteArray, audioContents);
    QTemporaryDir folder(m_dir.filePath(QStringLiteral("bad-XXXXXX")));
    const QString audio = folder.filePath(audioName);
    if (audioContents.isEmpty())
        QVERIFY(QDir().mkdir(audio));
    else
        QVERIFY(writeFile(audio, audioContents));
    const QString projectPath = folder.filePath(QStringLiteral("bad.tarnwick"));
    // One clip with a name, so the file would visibly lose something if an empty project were
    // written over it.
    const QByteArray contents = projectJson(audio, {clipJson(100, 900, "kept")});
    QVERIFY(writeFile(projectPath, contents));

    auto window = windowWithAudio(m_song);
    QVERIFY(window);
    WindowParts access(*window);
    emit access.waveform()->regionCreated(100, 900);
    ModalScript modals(
        {pressButton(QMessageBox::Discard), chooseFile(projectPath), pressButton(QMessageBox::Ok)});
    findAction(window.get(), "Open &Project...")->trigger();
    // The error box appears only after the audio has been tried, so the script is waited for with
    // the loading timeout.
    QTRY_VERIFY_WITH_TIMEOUT(modals.finished(), LoadTimeoutMs);
    QCOMPARE(modals.titles(), (QStringList{"Unsaved Changes", "Open Project", "Error"}));
    QCOMPARE(access.statusLabel()->text(), QStringLiteral("Error loading file"));
    QVERIFY(access.openProgress()->isHidden());
    QVERIFY(access.currentProjectPath().isEmpty());
    QVERIFY(!WindowTestSupport::shownTitle(*window).contains(QStringLiteral("bad.tarnwick")));
    // Unlike with refused input, the earlier clip is gone, since Discard took effect once loading
    // had begun. The project's own clip must not have arrived either.
    QVERIFY(access.store().isEmpty());
    QCOMPARE(visibleRows(access.clipList()), 0);
    QVERIFY(!access.exportButton()->isEnabled());

    // Save now asks for a name instead of writing an empty project over the file.
    {
        ModalScript save({rejectDialog()});
        findAction(window.get(), "&Save Project")->trigger();
        QCOMPARE(save.titles(), QStringList{"Save Project"});
    }
    QCOMPARE(readAll(projectPath), contents);

    // The next file goes the ordinary way: the dropped project's clips do not land on it.
    ModalScript open({chooseFile(m_other)});
    findAction(window.get(), "&Open Audio File...")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(access.statusLabel()->text().startsWith("Loaded: other.wav"),
                             LoadTimeoutMs);
    // Clips still waiting for their audio would show up here, on the first file that loads.
    QVERIFY(access.store().isEmpty());
    QVERIFY(WindowTestSupport::shownTitle(*window).startsWith(QStringLiteral("other.wav")));
}

// When the stored audio path is gone and the user points to the file, the project opens with the
// chosen one.
void MainWindowProjectTest::open_missingAudioLocated_loadsTheProject()
{
    const QString projectPath = path("moved.tarnwick");
    const QByteArray contents = projectJson(QStringLiteral("/nonexistent/moved/song.wav"),
                                            {clipJson(100, 900, "a"), clipJson(1000, 1800)});
    QVERIFY(writeFile(projectPath, contents));

    MainWindow window;
    window.show();
    WindowParts access(window);
    ModalScript modals(
        {chooseFile(projectPath), pressButton(QMessageBox::Yes), chooseFile(m_song)});
    findAction(&window, "Open &Project...")->trigger();
    QTRY_COMPARE(modals.titles(),
                 (QStringList{"Open Project", "Audio File Not Found", "Locate Audio File"}));
    QTRY_COMPARE_WITH_TIMEOUT(access.statusLabel()->text(),
                              QStringLiteral("Project loaded: 2 clips"), LoadTimeoutMs);
    QCOMPARE(access.currentAudioFile(), m_song);
    // The window and the engine must both have moved to the located file, not to the path in the
    // project.
    QCOMPARE(access.audioEngine()->audioInfo().filePath, m_song);
    QCOMPARE(access.store().at(0).customName, QStringLiteral("a"));
    QCOMPARE(WindowTestSupport::shownTitle(window),
             QStringLiteral("moved.tarnwick \u2014 Tarnwick"));
    // Locating the audio does not rewrite the project. The file keeps its old path until the user
    // saves.
    QCOMPARE(readAll(projectPath), contents);
}

// Until a project has loaded, its path is known but its clips are not in the store, so a save at
// that time could replace them with nothing. Both save commands must refuse, and the same file
// must save normally afterwards.
void MainWindowProjectTest::save_whileProjectLoads_isRefused()
{
    const QString projectPath = path("loading.tarnwick");
    const QByteArray contents = projectJson(m_song, {clipJson(100, 900, "only")});
    QVERIFY(writeFile(projectPath, contents));

    MainWindow window;
    window.show();
    WindowParts access(window);
    ModalScript modals({chooseFile(projectPath)});
    findAction(&window, "Open &Project...")->trigger();
    // Shows that the load is still under way. Nothing from here to the second refusal may wait,
    // because running the event loop could let the load finish.
    QVERIFY(access.openProgress()->isVisible());
    const QString refused =
        QStringLiteral("The project is still loading; save it once it has loaded");
    findAction(&window, "&Save Project")->trigger();
    QCOMPARE(access.statusLabel()->text(), refused);
    // Emptied so that the second comparison cannot pass on the text left by the first.
    access.statusLabel()->clear();
    findAction(&window, "Save Project &As...")->trigger();
    QCOMPARE(access.statusLabel()->text(), refused);
    // Still only the dialog for opening: neither command went as far as asking for a name.
    QCOMPARE(modals.titles(), QStringList{"Open Project"});
    QCOMPARE(readAll(projectPath), contents);

    QTRY_COMPARE_WITH_TIMEOUT(access.statusLabel()->text(),
                              QStringLiteral("Project loaded: 1 clips"), LoadTimeoutMs);
    // Goes straight to the project's path without a dialog, and the clip read back shows that the
    // refused saves cost nothing.
    findAction(&window, "&Save Project")->trigger();
    QCOMPARE(access.statusLabel()->text(), QStringLiteral("Project saved: loading.tarnwick"));
    const QJsonObject saved = QJsonDocument::fromJson(readAll(projectPath)).object();
    QCOMPARE(saved.value("clips").toArray().size(), 1);
    QCOMPARE(saved.value("clips").toArray().at(0).toObject().value("customName").toString(),
             QStringLiteral("only"));
}

namespace {

enum class Operation { NewProject, OpenProject, OpenAudio, OpenRecent, Drop, Close };
// The state of the work and the answer given when the guard asks. The first six bring up the
// question, and of those only Discard and SaveSucceeds let the operation go on; the last two must
// not bring it up.
enum class Situation {
    Discard,
    Cancel,
    BoxClosed,
    SaveDialogCancelled,
    SaveWriteFails,
    SaveSucceeds,
    NoClips,
    NotModified
};

} // namespace

// Needed before the enums can be used as types of data columns and fetched again. The macro has to
// stand outside the class, at file level.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(Situation)

void MainWindowProjectTest::guard_asksAndStopsOrGoesOn_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<Situation>("situation");
    const QList<std::pair<Operation, const char *>> operations = {
        {Operation::NewProject, "new project"},
        {Operation::OpenProject, "open project"},
        {Operation::OpenAudio, "open audio"},
        {Operation::OpenRecent, "open recent"},
        {Operation::Drop, "drop"},
        {Operation::Close, "close"}};
    const QList<std::pair<Situation, const char *>> situations = {
        {Situation::Discard, "discard goes on"},
        {Situation::Cancel, "cancel stops"},
        {Situation::BoxClosed, "closed box stops"},
        {Situation::SaveDialogCancelled, "save with cancelled dialog stops"},
        {Situation::SaveWriteFails, "save with failed write stops"},
        {Situation::SaveSucceeds, "save goes on"},
        {Situation::NoClips, "no clips asks nothing"},
        {Situation::NotModified, "not modified asks nothing"}};
    // Combines each operation with each situation, 6 x 8 = 48 rows, with names such as "drop:
    // cancel stops". A new enum value needs an entry in the list above to be run.
    for (const auto &[operation, operationName] : operations)
        for (const auto &[situation, situationName] : situations)
            QTest::addRow("%s: %s", operationName, situationName) << operation << situation;
}

// Works in three parts: bring the window into the situation, derive from it which dialogs must
// appear and whether the operation goes on, then run the operation and compare. Everything
// expected hangs on two values, asks and goesOn, so a new situation must be placed correctly in
// both.
void MainWindowProjectTest::guard_asksAndStopsOrGoesOn()
{
    QFETCH(Operation, operation);
    QFETCH(Situation, situation);
    QTemporaryDir folder(m_dir.filePath(QStringLiteral("guard-XXXXXX")));
    const QString projectPath = folder.filePath(QStringLiteral("guard.tarnwick"));
    // The only entry in the list, so the first action in the recent menu is m_other. It is stored
    // before the window is made.
    QSettings(QStringLiteral("Tarnwick"), QStringLiteral("Tarnwick"))
        .setValue(QStringLiteral("recentFiles"), QStringList{m_other});

    MainWindow window;
    window.show();
    WindowParts access(window);
    // Only names the audio and loads nothing, which is enough here for clips to be made and the
    // project to be saved.
    access.document()->setAudioPath(m_song);
    emit access.waveform()->regionCreated(100, 900);
    // Deleting the clip leaves the work modified, as the check further down confirms. What keeps
    // the guard quiet in this situation is the empty store alone.
    if (situation == Situation::NoClips) {
        emit access.clipList()->clipDeleteRequested(access.store().at(0).id);
        QVERIFY(access.store().isEmpty());
    }
    // Both situations save one clip to a known path first. NotModified stays there; SaveSucceeds
    // adds a second clip, so it is modified again and its later save needs no dialog.
    if (situation == Situation::NotModified || situation == Situation::SaveSucceeds) {
        // A script without answers still records what appears, which lets the test show that no
        // dialog came up.
        ModalScript none;
        access.document()->setProjectPath(projectPath);
        findAction(&window, "&Save Project")->trigger();
        QVERIFY(none.seen.isEmpty());
        QVERIFY(!access.isModified());
        if (situation == Situation::SaveSucceeds)
            emit access.waveform()->regionCreated(1000, 1500);
    }
    if (situation == Situation::SaveWriteFails) {
        // A path below a plain file can never be written, not even by root.
        QVERIFY(writeFile(folder.filePath(QStringLiteral("plain")), "x"));
        access.document()->setProjectPath(folder.filePath(QStringLiteral("plain/guard.tarnwick")));
    }
    QVERIFY(access.isModified() == (situation != Situation::NotModified));
    const QStringList ids = idsOf(access.store());

    // Unsaved changes are not sufficient by themselves: there must also be clips to lose.
    const bool asks = situation != Situation::NoClips && situation != Situation::NotModified;
    const bool goesOn =
        situation == Situation::Discard || situation == Situation::SaveSucceeds || !asks;
    QList<Answer> answers;
    QStringList titles;
    if (asks)
        titles << "Unsaved Changes";
    switch (situation) {
    case Situation::Discard:
        answers << pressButton(QMessageBox::Discard);
        break;
    case Situation::Cancel:
        answers << pressButton(QMessageBox::Cancel);
        break;
    case Situation::BoxClosed:
        // Closing the box without choosing a button has to count as Cancel, never as Discard.
        answers << escapeKey();
        break;
    case Situation::SaveDialogCancelled:
        answers << pressButton(QMessageBox::Save) << rejectDialog();
        titles << "Save Project";
        break;
    case Situation::SaveWriteFails:
        // The save fails and reports it in a box of its own, which takes a second answer. After
        // that the operation must stop, since going on would lose the clips.
        answers << pressButton(QMessageBox::Save) << pressButton(QMessageBox::Ok);
        titles << "Error";
        break;
    case Situation::SaveSucceeds:
        answers << pressButton(QMessageBox::Save);
        break;
    case Situation::NoClips:
    case Situation::NotModified:
        break;
    }
    // These two operations go on by showing a file dialog. It is cancelled here, and its title in
    // the list is the proof that the guard let them through.
    if (goesOn && operation == Operation::OpenProject) {
        answers << rejectDialog();
        titles << "Open Project";
    }
    if (goesOn && operation == Operation::OpenAudio) {
        answers << rejectDialog();
        titles << "Open Audio File";
    }
    ModalScript modals(answers);

    QString question;
    bool closed = false;
    switch (operation) {
    case Operation::NewProject:
        question = "You have unsaved changes. Do you want to save before creating a new project?";
        findAction(&window, "&New Project")->trigger();
        break;
    case Operation::OpenProject:
        question = "You have unsaved changes. Do you want to save before opening another project?";
        findAction(&window, "Open &Project...")->trigger();
        break;
    case Operation::OpenAudio:
    case Operation::OpenRecent:
    case Operation::Drop:
        question =
            "You have unsaved changes. Do you want to save before opening another audio file?";
        if (operation == Operation::OpenAudio)
            findAction(&window, "&Open Audio File...")->trigger();
        else if (operation == Operation::OpenRecent)
            access.recentFilesMenu()->actions().first()->trigger();
        else
            dropOnto(&window, m_other);
        break;
    case Operation::Close:
        question = "You have unsaved changes. Do you want to save before closing?";
        // close() returns false when the window refuses to close, which is how Cancel shows itself
        // here.
        closed = window.close();
        break;
    }
    // A dropped file may be handled after the event has returned, so its question can come late.
    QTRY_VERIFY(modals.finished());
    // Without a question the script is finished from the start, so the wait above ends at once and
    // the drop itself has to be waited for.
    if (operation == Operation::Drop && !asks)
        QTRY_COMPARE(access.currentAudioFile(), m_other);
    // The whole list is compared, so a dialog too many fails the row just as a missing one does.
    QCOMPARE(modals.titles(), titles);
    if (asks)
        QCOMPARE(modals.seen.at(0).text, question);
    if (situation == Situation::SaveWriteFails)
        QVERIFY(modals.seen.at(1).text.startsWith("Could not save project file:\n"));

    switch (operation) {
    case Operation::NewProject:
        // With no clips to begin with, the store is empty either way, and it is the status text on
        // the next line that shows the new project was made.
        QCOMPARE(access.store().isEmpty(), goesOn);
        QCOMPARE(access.statusLabel()->text() == "New project created", goesOn);
        break;
    case Operation::OpenProject:
    case Operation::OpenAudio:
        break; // going on is seeing its file dialog
    case Operation::OpenRecent:
    case Operation::Drop:
        QCOMPARE(access.currentAudioFile() == m_other, goesOn);
        break;
    case Operation::Close:
        QCOMPARE(closed, goesOn);
        QCOMPARE(window.isVisible(), !goesOn);
        break;
    }
    // A stopped operation must leave everything in place: the same clips, still marked as unsaved,
    // and no claim of having saved.
    if (!goesOn) {
        QCOMPARE(idsOf(access.store()), ids);
        QVERIFY(access.isModified());
        QVERIFY(window.isWindowModified());
        QVERIFY(!access.statusLabel()->text().startsWith(QStringLiteral("Project saved")));
    }
    if (situation == Situation::SaveSucceeds) {
        const QJsonObject saved = QJsonDocument::fromJson(readAll(projectPath)).object();
        // The clip from the first save and the one added after it: the guard's save wrote the
        // current work and did not leave the old file.
        QCOMPARE(saved.value("clips").toArray().size(), 2);
    }
}

namespace {

enum class ClipChange { Split, ClearAll, Rename, Undo, Redo, ExportFormat, Bitrate };

} // namespace

Q_DECLARE_METATYPE(ClipChange)

void MainWindowProjectTest::clipChange_setsModified_data()
{
    QTest::addColumn<ClipChange>("change");
    // Counted from the two clips that the test makes: a split gives three, an undo takes back the
    // second, and the redo row starts from one and returns to two.
    QTest::addColumn<int>("clipsAfter");
    QTest::newRow("split at the playhead") << ClipChange::Split << 3;
    QTest::newRow("clear all") << ClipChange::ClearAll << 0;
    QTest::newRow("rename in the list") << ClipChange::Rename << 2;
    QTest::newRow("undo") << ClipChange::Undo << 1;
    QTest::newRow("redo") << ClipChange::Redo << 2;
    // Saved in the project too.
    QTest::newRow("export format") << ClipChange::ExportFormat << 2;
    QTest::newRow("bitrate") << ClipChange::Bitrate << 2;
}

// Saves first, so that the work counts as unmodified, then makes one change and expects the
// modified mark and the asterisk in the title. Without the saved starting point, the clips made at
// the beginning would already have set the mark.
void MainWindowProjectTest::clipChange_setsModified()
{
    QFETCH(ClipChange, change);
    QFETCH(int, clipsAfter);
    auto window = windowWithAudio(m_song);
    QVERIFY(window);
    WindowParts access(*window);
    emit access.waveform()->regionCreated(500, 1500);
    emit access.waveform()->regionCreated(2000, 2800);
    // A redo needs something undone, and that has to happen before the save. The saved state then
    // holds one clip and the redo is the only change after it.
    if (change == ClipChange::Redo)
        access.undoAction()->trigger();
    // With a path already set, the save below writes there without asking for a name.
    access.document()->setProjectPath(path("changes.tarnwick"));
    {
        ModalScript none;
        findAction(window.get(), "&Save Project")->trigger();
        QVERIFY(none.seen.isEmpty());
    }
    QVERIFY(!access.isModified());
    QCOMPARE(WindowTestSupport::shownTitle(*window),
             QStringLiteral("changes.tarnwick \u2014 Tarnwick"));

    // Clearing all clips asks for confirmation, so that row alone gets an answer. The script must
    // exist before the command runs.
    ModalScript modals(change == ClipChange::ClearAll ? QList<Answer>{pressButton(QMessageBox::Yes)}
                                                      : QList<Answer>{});
    switch (change) {
    case ClipChange::Split:
        // 1000 ms lies inside the first clip, from 500 to 1500, so there is something to split.
        // The split uses the engine's position, hence the wait for the seek.
        access.audioEngine()->seek(1000);
        QTRY_COMPARE(access.audioEngine()->position(), qint64(1000));
        findAction(window.get(), "Split Clip at Playhead (&Blade)")->trigger();
        break;
    case ClipChange::ClearAll:
        findAction(window.get(), "&Clear All Clips")->trigger();
        QCOMPARE(modals.titles(), QStringList{"Clear All Clips"});
        break;
    case ClipChange::Rename: {
        ClipItemWidget *row = rowFor(access.clipList(), access.store().at(1).id);
        QVERIFY(row);
        QTest::keyClicks(row->findChild<QLineEdit *>(QStringLiteral("nameEdit")), "Outro");
        // Compared right after typing, with no Enter and no change of focus: the name reaches the
        // store as it is typed.
        QCOMPARE(access.store().at(1).customName, QStringLiteral("Outro"));
        break;
    }
    case ClipChange::Undo:
        access.undoAction()->trigger();
        break;
    case ClipChange::Redo:
        access.redoAction()->trigger();
        break;
    case ClipChange::ExportFormat:
        access.formatCombo()->setCurrentText(QStringLiteral("flac"));
        break;
    case ClipChange::Bitrate:
        // Taken from the present value and not from a fixed number, so it differs from what was
        // saved whatever the default is.
        access.bitrateSpin()->setValue(access.bitrateSpin()->value() + 32);
        break;
    }
    // For the format and bitrate rows the count stays at two, so there the modified mark comes
    // from the setting alone.
    QCOMPARE(access.store().size(), clipsAfter);
    QVERIFY(access.isModified());
    QCOMPARE(WindowTestSupport::shownTitle(*window),
             QStringLiteral("changes.tarnwick* \u2014 Tarnwick"));
}

QTEST_MAIN(MainWindowProjectTest)
#include "tst_mainwindow_project.moc"
