/*
 * Runs clip list import and export against a real main window, using generated audio and small
 * list files in a temporary directory. The tests queue answers for the modal dialogs in a
 * ModalScript, trigger the menu action, then read the result from the clip store, the status label
 * and the undo stack. The answers must be queued before the action is triggered, since the dialogs
 * open in response to it. The audio file is made once and shared, while the settings are reset and
 * a new window is built for each test.
 */
#include "WindowParts.h"

#include "gui/playback/AudioEngine.h"
#include "gui/cliplist/ClipListWidget.h"
#include "ModalScript.h"
#include "TestSupport.h"
#include "gui/waveform/WaveformWidget.h"
#include "WindowTestSupport.h"

#include <cstdlib>
#include <memory>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using WindowTestSupport::Answer;
using WindowTestSupport::findAction;
using WindowTestSupport::LoadTimeoutMs;
using WindowTestSupport::resetSettings;
using WindowTestSupport::typeFileName;

// File > Import Clips and File > Export Clip List, driven through the real menus and dialogs.
namespace {

// Length of the shared tone, passed on as 3.0 seconds. Clip times in the tests depend on it: a
// label ending at 9.0 s is cut to the file's end, and one starting at 4.0 s lies wholly beyond it.
constexpr qint64 SongMs = 3000;
const QString ImportAction = QStringLiteral("&Import Clips...");
const QString ExportAction = QStringLiteral("Export C&lip List...");

// WriteOnly truncates an existing file, so data rows can reuse a name. The QFile closes on return,
// which flushes the contents before an import reads them. A short write gives false.
bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// An unreadable file gives an empty array, so a caller that looks for expected bytes fails without
// a separate check.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Clicks the message box's button of that text; rejects anything else.
Answer clickButton(const QString &text)
{
    // The text is captured by value because the answer runs later, when the dialog opens. It is
    // compared with the button's raw text, mnemonic included: "&Add" matches, "Add" does not.
    return [text](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == text) {
                    button->click();
                    // Leaves at once, so a box that was answered does not also reach the reject()
                    // below.
                    return;
                }
            }
        }
        // Reached for a dialog of another kind or a box without that button. Rejecting it closes
        // the dialog, so the test can go on to its own checks instead of staying blocked in it.
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    };
}

// Picks the format in the save dialog's filter box, then types the name.
Answer saveAs(const QString &nameFilter, const QString &name)
{
    // The filter is chosen before the name is typed, because the chosen format supplies the
    // suffix. The modal goes on to typeFileName's answer whatever its type is.
    return [nameFilter, name](QWidget *modal) {
        if (auto *files = qobject_cast<QFileDialog *>(modal))
            files->selectNameFilter(nameFilter);
        typeFileName(name)(modal);
    };
}

// Picks the file type as a user does, through the dialog's type box, and accepts the dialog
// with the name the pick filled in.
Answer pickFileType(const QString &prefix)
{
    return [prefix](QWidget *modal) {
        auto *files = qobject_cast<QFileDialog *>(modal);
        // Each lookup passes null on, so a modal that is no file dialog, a missing type box and an
        // unknown prefix all end as index -1 and take the reject path.
        auto *types =
            files ? files->findChild<QComboBox *>(QStringLiteral("fileTypeCombo")) : nullptr;
        const int index = types ? types->findText(prefix, Qt::MatchStartsWith) : -1;
        if (index < 0) {
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            return;
        }
        // setCurrentIndex() does not emit activated() or textActivated(), which Qt keeps for
        // choices made by the user. They are emitted by hand so that slots connected to them run
        // too.
        types->setCurrentIndex(index);
        emit types->activated(index);
        emit types->textActivated(types->itemText(index));
        // QFileDialog::accept() is protected, so the call goes through the public
        // QDialog::accept(); being virtual, it still runs the file dialog's override. The pointer
        // cannot be null here, since an index of 0 or more needs a type box found inside it.
        static_cast<QDialog *>(files)->accept();
    };
}

// A clip to create and later to expect back. An empty name stands for a clip that was never named.
struct Clip
{
    qint64 startMs;
    qint64 endMs;
    QString name;
};

} // namespace

// Qt Test runs the private slots. One ending in _data fills a table, and the slot of the same name
// without that ending runs once for each row, fetching its columns with QFETCH.
class MainWindowClipListsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void import_isOneUndoStepAndCountsWhatWasLeftOut();
    void import_addsToOrReplacesTheClips_data();
    void import_addsToOrReplacesTheClips();
    void import_chaptersOfAnAudioFile_data();
    void import_chaptersOfAnAudioFile();
    void import_notAClipList_importsNothing();
    void export_thenImport_givesTheClipsBack_data();
    void export_thenImport_givesTheClipsBack();
    void exportAndImport_withoutClipsOrAudio_sayWhy_data();
    void exportAndImport_withoutClipsOrAudio_sayWhy();

private:
    // An empty path opens the shared song. The result is null when loading is not reported within
    // the time limit, so callers must check it before use.
    std::unique_ptr<MainWindow> windowWithAudio(const QString &audio = QString());
    // Runs File > Import Clips with the answers; false when no import message came.
    bool importThroughMenu(MainWindow &window, const QList<Answer> &answers,
                           QStringList *titles = nullptr);
    // Names resolve inside the temporary directory, which init() also stores as the last open
    // directory.
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    QString m_song;
};

void MainWindowClipListsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The tests destroy their windows as they end. Without this, closing the last one could make
    // the application quit in the middle of the run.
    QApplication::setQuitOnLastWindowClosed(false);
    m_song = path("song.wav");
    QVERIFY(TestSupport::makeAudio(m_song, "sine=frequency=440", SongMs / 1000.0));
}

void MainWindowClipListsTest::init()
{
    // Points the file dialogs at the temporary directory. The export test types only a bare name
    // and then looks for the written file there.
    resetSettings({{QStringLiteral("lastOpenDirectory"), m_dir.path()}});
}

std::unique_ptr<MainWindow> MainWindowClipListsTest::windowWithAudio(const QString &audio)
{
    auto window = std::make_unique<MainWindow>();
    window->show();
    WindowParts access(*window);
    ModalScript script({typeFileName(audio.isEmpty() ? m_song : audio)});
    findAction(window.get(), "&Open Audio File...")->trigger();
    // Loading goes on after the dialog has closed, so the status text is polled for the message
    // that marks its end.
    if (!QTest::qWaitFor(
            [&] { return access.statusLabel()->text().startsWith(QLatin1String("Loaded: ")); },
            LoadTimeoutMs))
        return nullptr;
    return window;
}

bool MainWindowClipListsTest::importThroughMenu(MainWindow &window, const QList<Answer> &answers,
                                                QStringList *titles)
{
    WindowParts access(window);
    ModalScript script(answers);
    // Clears what an earlier step left, such as "Loaded: ...". That text would otherwise satisfy
    // the wait below before the import had reported anything.
    access.statusLabel()->clear();
    findAction(&window, ImportAction)->trigger();
    // The file is read off the GUI thread; the answers after the file dialog come later.
    const bool done = QTest::qWaitFor(
        [&] {
            const QString status = access.statusLabel()->text();
            // Three conditions mark the end: the queued answers are used up, a message has
            // appeared, and it is not the "Reading " progress text. The last one keeps the wait
            // from stopping while the file is still being read.
            return script.finished() && !status.isEmpty() &&
                   !status.startsWith(QLatin1String("Reading "));
        },
        LoadTimeoutMs);
    // Keeps events running a little longer, so that a further dialog can still open and be counted
    // by unexpected() below.
    QTest::qWait(50);
    // Filled even when the import failed, so the caller can still see which dialogs came up.
    if (titles)
        *titles = script.titles();
    return done && script.unexpected().isEmpty();
}

void MainWindowClipListsTest::import_isOneUndoStepAndCountsWhatWasLeftOut()
{
    auto window = windowWithAudio();
    QVERIFY(window);
    WindowParts access(*window);
    const QString labels = path("marks.txt");
    QVERIFY(writeFile(labels, "0.5\t1.25\tIntro\n"
                              "1.5\t1.5\tpoint\n"
                              "2.5\t9.0\tOutro\n"
                              "4.0\t5.0\tbeyond\n"
                              "2.0\t1.0\tbackwards\n"
                              "1.0\t2.0\n"));
    QStringList titles;
    QVERIFY(importThroughMenu(*window, {typeFileName(labels)}, &titles));
    QCOMPARE(titles, QStringList{"Import Clips"});

    QCOMPARE(access.store().size(), 3);
    QCOMPARE(access.store().at(0).customName, QStringLiteral("Intro"));
    QCOMPARE(access.store().at(0).startMs, qint64(500));
    QCOMPARE(access.store().at(0).endMs, qint64(1250));
    // The nameless clip was the last line of the file but is second here, because the store is
    // ordered by start time: 500, 1000, 2500.
    QCOMPARE(access.store().at(1).customName, QString());
    QCOMPARE(access.store().at(2).customName, QStringLiteral("Outro"));
    // The cut is compared with the length the engine reports for the loaded file, not with the
    // constant used to generate it.
    const qint64 duration = access.audioEngine()->audioInfo().durationMs;
    QCOMPARE(access.store().at(2).endMs, duration);
    const QString status = access.statusLabel()->text();
    QVERIFY2(status.startsWith("Imported from marks.txt: 3 clips read"), qPrintable(status));
    QVERIFY2(status.contains("1 point label skipped"), qPrintable(status));
    QVERIFY2(status.contains("1 clip cut at the end of the file"), qPrintable(status));
    QVERIFY2(status.contains("1 clip past the end of the file left out"), qPrintable(status));
    QVERIFY2(status.contains("1 line refused: line 5: "), qPrintable(status));
    QVERIFY(access.isModified());

    // Three clips arrive as one undo step, so a single undo must empty the store and a single redo
    // must bring all three back.
    QCOMPARE(access.undoStack()->count(), 1);
    QCOMPARE(access.undoAction()->text(), QStringLiteral("&Undo Import clips"));
    access.undoAction()->trigger();
    QVERIFY(access.store().isEmpty());
    access.redoAction()->trigger();
    QCOMPARE(access.store().size(), 3);
}

void MainWindowClipListsTest::import_addsToOrReplacesTheClips_data()
{
    QTest::addColumn<QString>("button");
    // Start times expected after the answer. One clip at 100 exists beforehand, so adding gives
    // 100, 1000, 2000 and replacing gives 1000, 2000. The step count includes the one that created
    // the first clip, which is why cancelling leaves 1.
    QTest::addColumn<QList<qint64>>("starts");
    QTest::addColumn<int>("undoSteps");
    QTest::newRow("add") << "&Add" << QList<qint64>{100, 1000, 2000} << 2;
    QTest::newRow("replace") << "&Replace" << QList<qint64>{1000, 2000} << 2;
    QTest::newRow("cancel") << "Cancel" << QList<qint64>{100} << 1;
}

void MainWindowClipListsTest::import_addsToOrReplacesTheClips()
{
    QFETCH(QString, button);
    QFETCH(QList<qint64>, starts);
    QFETCH(int, undoSteps);
    auto window = windowWithAudio();
    QVERIFY(window);
    WindowParts access(*window);
    // Creates the existing clip through the waveform's own signal. With a clip already there, the
    // import has to ask whether to add or replace.
    emit access.waveform()->regionCreated(100, 600);
    const QString csv = path("marks.csv");
    QVERIFY(
        writeFile(csv, "start,end,name\n1.0,1.5,one\n00:00:02.000,00:00:02.500,\"two, too\"\n"));

    ModalScript script({typeFileName(csv)});
    // The question is expected by its title and comes after the file dialog, so it is entry 1 in
    // script.seen and the file dialog is entry 0.
    script.expect("Import Clips", clickButton(button));
    findAction(window.get(), ImportAction)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(script.finished(), LoadTimeoutMs);
    QVERIFY2(script.unexpected().isEmpty(), qPrintable(script.unexpected().join('\n')));
    QCOMPARE(script.seen.at(1).text,
             QStringLiteral("marks.csv holds 2 clips. Add them to the 1 clip you have, or "
                            "replace those?"));

    QList<qint64> actual;
    for (const ClipRegion &clip : access.store())
        actual << clip.startMs;
    QCOMPARE(actual, starts);
    QCOMPARE(access.undoStack()->count(), undoSteps);
    if (button == QLatin1String("Cancel")) {
        QCOMPARE(access.statusLabel()->text(), QStringLiteral("Import cancelled"));
        // A cancelled import added no step, so the undo check below would take back the hand-made
        // clip instead.
        return;
    }
    QVERIFY(access.statusLabel()->text().startsWith("Imported from marks.csv: 2 clips read"));
    // Takes the id from the store and looks it up in the model, so the two must agree on the last
    // clip as well as on its name.
    QCOMPARE(access.model().find(access.store().at(access.store().size() - 1).id)->customName,
             QStringLiteral("two, too"));
    // One step takes the whole import back, whichever way it went.
    access.undoAction()->trigger();
    // After adding, the undo removes the two imported clips; after replacing, it brings the
    // replaced clip back. Both end with the single clip at 100.
    QCOMPARE(access.store().size(), 1);
    QCOMPARE(access.store().at(0).startMs, qint64(100));
}

void MainWindowClipListsTest::import_chaptersOfAnAudioFile_data()
{
    QTest::addColumn<bool>("fromTheLoadedFile");
    QTest::newRow("another file chosen") << false;
    QTest::newRow("the loaded file's own") << true;
}

void MainWindowClipListsTest::import_chaptersOfAnAudioFile()
{
    QFETCH(bool, fromTheLoadedFile);
    const QString chapters = path("chapters.ffmetadata");
    // With a time base of 1/1000 the numbers are milliseconds: the first chapter covers 0 to 1200
    // and the second 1200 to 3000.
    QVERIFY(writeFile(chapters, ";FFMETADATA1\n"
                                "[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=1200\ntitle=Opening\n"
                                "[CHAPTER]\nTIMEBASE=1/1000\nSTART=1200\nEND=3000\ntitle=Rest\n"));
    const QString withChapters = path("chaptered.mka");
    // Takes the audio from the first input and the metadata from the second, giving an audio file
    // that carries the two chapters.
    QVERIFY(TestSupport::runFfmpeg({"-i", m_song, "-i", chapters, "-map", "0:a", "-map_metadata",
                                    "1", "-c:a", "flac", withChapters}));
    auto window = windowWithAudio(fromTheLoadedFile ? withChapters : m_song);
    QVERIFY(window);
    WindowParts access(*window);

    // The loaded file's own chapters are reached through an entry in the type box, with no name
    // typed. Another file is chosen by name like any clip list.
    const Answer choose = fromTheLoadedFile
                              ? pickFileType(QStringLiteral("Import chapters from the audio file"))
                              : typeFileName(withChapters);
    // One answer is enough: the window has no clips yet, so no add-or-replace question follows.
    QVERIFY(importThroughMenu(*window, {choose}));
    QCOMPARE(access.statusLabel()->text(),
             QStringLiteral("Imported from chaptered.mka: 2 clips read"));
    QCOMPARE(access.store().size(), 2);
    QCOMPARE(access.store().at(0).customName, QStringLiteral("Opening"));
    QCOMPARE(access.store().at(1).customName, QStringLiteral("Rest"));
    // Allows one millisecond of rounding in the stored chapter time, so 1199 to 1201 passes.
    QVERIFY(std::llabs(access.store().at(1).startMs - 1200) <= 1);
    QCOMPARE(access.undoStack()->count(), 1);
}

void MainWindowClipListsTest::import_notAClipList_importsNothing()
{
    auto window = windowWithAudio();
    QVERIFY(window);
    WindowParts access(*window);
    const QString notes = path("notes.txt");
    QVERIFY(writeFile(notes, "Dear diary,\ntoday nothing happened.\n"));

    QStringList titles;
    // The second answer closes the message about the unusable file. Both dialogs carry the same
    // title, hence the repeated entry in the comparison below.
    QVERIFY(importThroughMenu(*window, {typeFileName(notes), clickButton(QStringLiteral("OK"))},
                              &titles));
    QCOMPARE(titles, (QStringList{"Import Clips", "Import Clips"}));
    QVERIFY(access.store().isEmpty());
    // A failed import must leave no trace: no clips, no empty undo step and no modified mark.
    QCOMPARE(access.undoStack()->count(), 0);
    QVERIFY(!access.isModified());
    QCOMPARE(access.statusLabel()->text(), QStringLiteral("Nothing imported from notes.txt"));
}

void MainWindowClipListsTest::export_thenImport_givesTheClipsBack_data()
{
    QTest::addColumn<QString>("nameFilter");
    QTest::addColumn<QString>("fileName");
    // Largest difference allowed after a round trip. The CUE row needs 14 because one frame lasts
    // 1000 / 75 = 13.3 ms; the other rows allow 1.
    QTest::addColumn<qint64>("toleranceMs");
    // Bytes the file must contain for the clip without a name. Its start at 1000 ms becomes the
    // label "Clip 00:01.000".
    QTest::addColumn<QByteArray>("unnamedAs");
    QTest::addColumn<qint64>("lastEndMs");
    QTest::newRow("labels") << "Label track (*.txt)"
                            << "list.txt" << qint64(1) << QByteArray("\tClip 00:01.000\n")
                            << qint64(2950);
    // Frames of 1/75 s, and the last track ends with the audio file.
    QTest::newRow("cue") << "CUE sheet (*.cue)"
                         << "list.cue" << qint64(14) << QByteArray("TITLE \"Clip 00:01.000\"")
                         << SongMs;
    // The expected bytes include the comma and the CRLF, so this row also fixes the name as the
    // last field and the line ending.
    QTest::newRow("csv") << "CSV (*.csv)"
                         << "list.csv" << qint64(1) << QByteArray(",Clip 00:01.000\r\n")
                         << qint64(2950);
    QTest::newRow("chapters") << "FFmpeg chapters (*.ffmetadata *.ffmeta)"
                              << "list.ffmetadata" << qint64(1)
                              << QByteArray("title=Clip 00:01.000\n") << qint64(2950);
}

void MainWindowClipListsTest::export_thenImport_givesTheClipsBack()
{
    QFETCH(QString, nameFilter);
    QFETCH(QString, fileName);
    QFETCH(qint64, toleranceMs);
    QFETCH(QByteArray, unnamedAs);
    QFETCH(qint64, lastEndMs);
    auto window = windowWithAudio();
    QVERIFY(window);
    WindowParts access(*window);
    // The first name has a non-ASCII letter, a comma and quotes, which each format must carry
    // through. The second clip is nameless and touches the third at 2000.
    const QList<Clip> clips = {{200, 900, QString::fromUtf8("Intro \u00e9, \"quoted\"")},
                               {1000, 2000, QString()},
                               {2000, 2950, QStringLiteral("Outro")}};
    for (const Clip &clip : clips)
        emit access.waveform()->regionCreated(clip.startMs, clip.endMs);
    // Clips are created without names and renamed through the clip list's signal. Indexes 0 and 2
    // match the list above because it is already in start order.
    emit access.clipList()->clipNameChanged(access.store().at(0).id, clips.at(0).name);
    emit access.clipList()->clipNameChanged(access.store().at(2).id, clips.at(2).name);

    // Typed without the suffix: the format picked in the dialog adds it.
    const QString typed = QFileInfo(fileName).completeBaseName();
    ModalScript script({saveAs(nameFilter, typed)});
    findAction(window.get(), ExportAction)->trigger();
    // Checked straight after trigger() with no wait, so the export must be complete when the
    // action returns.
    QVERIFY2(script.unexpected().isEmpty(), qPrintable(script.unexpected().join('\n')));
    QCOMPARE(script.titles(), QStringList{"Export Clip List"});
    // The name the dialog offered, built from the audio file song.wav, not the one the script
    // typed.
    QCOMPARE(script.seen.at(0).fileName, QStringLiteral("song.txt"));
    QCOMPARE(access.statusLabel()->text(),
             QStringLiteral("Clip list exported: 3 clips to ") + fileName);
    const QString written = path(fileName);
    QVERIFY2(readAll(written).contains(unnamedAs), readAll(written).constData());

    // The three original clips are still in the window, so the import asks. Replacing keeps the
    // count at three; adding would give six.
    QVERIFY(importThroughMenu(*window, {typeFileName(written), clickButton("&Replace")}));
    QCOMPARE(access.store().size(), clips.size());
    for (int i = 0; i < clips.size(); ++i) {
        const ClipRegion &clip = access.store().at(i);
        // Only the last clip may have another expected end: the CUE row gives 3000 where the clip
        // was made with 2950.
        const qint64 endMs = i + 1 == clips.size() ? lastEndMs : clips.at(i).endMs;
        QVERIFY2(std::llabs(clip.startMs - clips.at(i).startMs) <= toleranceMs,
                 qPrintable(QString::number(clip.startMs)));
        QVERIFY2(std::llabs(clip.endMs - endMs) <= toleranceMs,
                 qPrintable(QString::number(clip.endMs)));
        // A CUE sheet writes inner quotes as typographic ones.
        QString name = clip.customName;
        name.replace(QChar(0x201C), '"').replace(QChar(0x201D), '"');
        QCOMPARE(name, clips.at(i).name);
    }
    // Three clips, two renames, the import.
    QCOMPARE(access.undoStack()->count(), 6);
}

void MainWindowClipListsTest::exportAndImport_withoutClipsOrAudio_sayWhy_data()
{
    QTest::addColumn<bool>("newProjectAfterAudio");
    QTest::newRow("nothing opened") << false;
    // The player still holds the last file then; the work has none.
    QTest::newRow("new project after a file") << true;
}

void MainWindowClipListsTest::exportAndImport_withoutClipsOrAudio_sayWhy()
{
    QFETCH(bool, newProjectAfterAudio);
    auto window = newProjectAfterAudio ? windowWithAudio() : std::make_unique<MainWindow>();
    QVERIFY(window);
    window->show();
    if (newProjectAfterAudio)
        findAction(window.get(), "&New Project")->trigger();
    WindowParts access(*window);
    // An empty script: no dialog is expected, and one that opened would show up in script.seen,
    // which is checked at the end.
    ModalScript script;
    findAction(window.get(), ImportAction)->trigger();
    QCOMPARE(access.statusLabel()->text(),
             QStringLiteral("Open an audio file before importing clips"));
    findAction(window.get(), ExportAction)->trigger();
    QCOMPARE(access.statusLabel()->text(), QStringLiteral("No clips to export"));
    QVERIFY(script.seen.isEmpty());
}

// Supplies main() with the application object. The moc include after it is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(MainWindowClipListsTest)
#include "tst_mainwindow_cliplists.moc"
