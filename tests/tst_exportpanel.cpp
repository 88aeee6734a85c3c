/*
 * Drives real MainWindow objects, with WindowParts reaching their inner widgets and ModalScript
 * answering their dialogs. The audio is generated once into a shared temporary folder, while the
 * stored settings are reset before each test and each data row. Tests change widgets or load a
 * project, some add clips and export them, and the results are compared in widgets, document
 * settings, stored settings and files on disk. A second window built after the first is destroyed
 * stands for the next launch. Dialog answers must be registered, and signal spies created, before
 * the action that sets them off.
 */
#include "WindowParts.h"

#include "gui/playback/AudioEngine.h"
#include "core/export/ExportManager.h"
#include "core/export/ExportSettings.h"
#include "gui/cliplist/ClipItemWidget.h"
#include "gui/cliplist/ClipListWidget.h"
#include "ModalScript.h"
#include "core/project/ProjectFile.h"
#include "TestSupport.h"
#include "gui/waveform/WaveformWidget.h"
#include "WindowTestSupport.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The export panel in the real window: remembered settings, project values, the name preview,
// the Cancel button, and what a long FFmpeg message does to the window.
using WindowTestSupport::LoadTimeoutMs;
using WindowTestSupport::resetSettings;

namespace {

// Upper limit for waiting on real FFmpeg runs; a wait ends as soon as its condition holds, so a
// large value costs time only when a test fails.
constexpr int ExportTimeoutMs = 60000;

// Hidden files are listed too, so a leftover dot-file shows up in the counts and comparisons.
// Sorting by name lets the result be compared with a fixed list.
QStringList filesIn(const QString &directory)
{
    return QDir(directory).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Sets PATH for one scope.
class SearchPath
{
public:
    // Replaces PATH entirely instead of prepending to it, so a program started by its bare name is
    // found in this folder or not at all.
    explicit SearchPath(const QString &folder)
        : m_saved(qgetenv("PATH"))
    {
        qputenv("PATH", QFile::encodeName(folder));
    }
    ~SearchPath() { qputenv("PATH", m_saved); }
    // A second copy would restore PATH twice, possibly while the first scope still needs its own
    // value.
    Q_DISABLE_COPY_MOVE(SearchPath)

private:
    QByteArray m_saved;
};

} // namespace

// Qt Test runs the private slots in order of declaration, and a slot ending in _data fills the
// table for the slot of the same name. The helpers further down are plain private methods, so they
// are not run as tests.
class ExportPanelTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void settings_areRememberedBetweenLaunches();
    void rememberedFolderThatIsGone_fallsBackToTheMusicFolder();
    void projectValues_roundTripAndWinOverTheRemembered();
    void bitrate_followsALossySource_unlessOneWasChosen_data();
    void bitrate_followsALossySource_unlessOneWasChosen();
    void bitrate_chosenInTheBox_winsOverTheNextSource();
    void namePreview_followsThePatternAsTyped();
    void cancelButton_stopsTheExport_andTheSummaryCountsFinishedClips();
    void longFfmpegMessage_neverWidensTheWindow();
    void openingAFileDuringAnExport_keepsTheExportsOwnBar();
    void exportSelected_writesOnlyTheSelectedClipsWithTheirNumbers();
    void options_areRemembered_andJoinTheSelectionIntoOneFile();

private:
    // Loads m_source through the first entry of the recent files menu, so it needs the list that
    // init() stores before the window is built.
    bool loadSource(MainWindow &window);
    void addClips(MainWindow &window, int count, qint64 lengthMs);

    // Opens a path directly and waits for the document, for tests that load other files or have
    // replaced the settings from init().
    bool openAndLoad(MainWindow &window, const QString &path);

    // Lives as long as the test object, so the generated audio stays available to every test and
    // is deleted at the end.
    QTemporaryDir m_dir;
    QString m_source;
};

void ExportPanelTest::initTestCase()
{
    // Tests build and destroy windows one after another, and closing the last one must not end the
    // application in the middle of the run.
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(m_dir.isValid());
    m_source = m_dir.filePath("talk.wav");
    // Sixty seconds leaves room for the 59-second clips of the cancel test: the last of its six
    // starts at 500 ms and ends at 59500 ms.
    QVERIFY(TestSupport::makeAudio(m_source, "sine=frequency=440:sample_rate=44100", 60.0));
    const QString noise = QStringLiteral("anoisesrc=color=pink:amplitude=0.3:sample_rate=44100");
    QVERIFY(TestSupport::makeAudio(m_dir.filePath("talk128.mp3"), noise, 3.0,
                                   {"-ac", "2", "-b:a", "128k"}));
    QVERIFY(TestSupport::makeAudio(m_dir.filePath("talk100.ogg"), noise, 3.0,
                                   {"-ac", "2", "-b:a", "100k"}));
}

void ExportPanelTest::init()
{
    // Runs again before each data row as well, so values stored by one row cannot reach the next.
    resetSettings({{QStringLiteral("recentFiles"), QStringList{m_source}}});
}

bool ExportPanelTest::loadSource(MainWindow &window)
{
    WindowParts access(window);
    // The spy exists before the action is triggered, and its count is checked before waiting,
    // because wait() only notices a signal that arrives after it is called.
    QSignalSpy waveform(access.audioEngine(), &AudioEngine::waveformReady);
    const QList<QAction *> actions = access.recentFilesMenu()->actions();
    // constFirst() on an empty list is invalid, so an empty menu is reported as a failed load.
    if (actions.isEmpty())
        return false;
    actions.constFirst()->trigger();
    return !waveform.isEmpty() || waveform.wait(LoadTimeoutMs);
}

bool ExportPanelTest::openAndLoad(MainWindow &window, const QString &path)
{
    window.openPath(path);
    const bool project = path.endsWith(".tarnwick");
    // The suffix ".tarnwick" has nine characters, so "talk128.mp3.tarnwick" becomes "talk128.mp3".
    // This works only because the project files here are named after their audio with the suffix
    // appended.
    const QString audio = project ? path.chopped(9) : path;
    // Comparing the path as well as the duration matters when a window opens a second file: the
    // first file's duration is already above zero and would end the wait at once.
    return TestSupport::waitUntil([&] {
        const Document &document = *window.document();
        return document.audioInfo().durationMs > 0 && document.audioInfo().filePath == audio &&
               (!project || document.projectPath() == path);
    });
}

// Emits the waveform's own signal, as if regions had been drawn. The starts are 100 ms apart, so a
// count of 2 with 1000 ms gives the overlapping clips 0 to 1000 and 100 to 1100.
void ExportPanelTest::addClips(MainWindow &window, int count, qint64 lengthMs)
{
    for (int i = 0; i < count; ++i)
        emit WindowParts(window).waveform()->regionCreated(i * 100, i * 100 + lengthMs);
}

void ExportPanelTest::settings_areRememberedBetweenLaunches()
{
    // Declared outside the inner block so that the folder still exists when the second window
    // starts; a remembered folder that is gone would be replaced by the fallback.
    QTemporaryDir folder;
    {
        MainWindow window;
        WindowParts access(window);
        // Two changes in a row, so that the later one has to be what is remembered.
        access.formatCombo()->setCurrentText("flac");
        access.formatCombo()->setCurrentText("ogg");
        access.bitrateSpin()->setValue(256);
        access.namingCombo()->setCurrentIndex(access.namingCombo()->findData("custom"));
        QTest::keyClicks(access.customPatternEdit(), "{clip}_({num})");
        WindowTestSupport::useOutputDirectory(window, folder.path());
    }
    // The first window is destroyed by now, so what this one shows can only come from the stored
    // settings.
    MainWindow window;
    WindowParts access(window);
    QCOMPARE(access.formatCombo()->currentText(), "ogg");
    QCOMPARE(access.bitrateSpin()->value(), 256);
    QCOMPARE(access.namingCombo()->currentData().toString(), "custom");
    // The window is never shown, so isVisible() would be false for any child. isHidden() tells
    // whether the field itself was hidden.
    QVERIFY(!access.customPatternEdit()->isHidden());
    QCOMPARE(access.customPatternEdit()->text(), "{clip}_({num})");
    QCOMPARE(access.outputDirLabel()->text(), folder.path());
    // The document is checked besides the widgets, because the two could disagree after start-up.
    const ExportSettings settings = access.document()->exportSettings();
    QCOMPARE(settings.format, "ogg");
    QCOMPARE(settings.bitrate, 256);
    QCOMPARE(settings.namingPattern, "{clip}_({num})");
    QCOMPARE(settings.outputDirectory, folder.path());
}

void ExportPanelTest::rememberedFolderThatIsGone_fallsBackToTheMusicFolder()
{
    QString gone;
    {
        // The folder is deleted at the end of this block, while its path stays behind in the
        // settings.
        QTemporaryDir folder;
        gone = folder.path();
        ExportSettings remembered;
        remembered.outputDirectory = gone;
        remembered.format = "wav";
        QSettings settings("Tarnwick", "Tarnwick");
        remembered.save(settings);
    }
    QVERIFY(!QFileInfo::exists(gone));
    MainWindow window;
    WindowParts access(window);
    // Computed the same way on each machine, with the desktop taking over where no music location
    // is defined.
    QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    if (music.isEmpty())
        music = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    QCOMPARE(access.document()->exportSettings().outputDirectory, music);
    QCOMPARE(access.document()->exportSettings().outputDirectory, music);
    // The rest of what was remembered stays.
    QCOMPARE(access.formatCombo()->currentText(), "wav");
    // WAV has no bitrate to choose, so the box is off.
    QVERIFY(!access.bitrateSpin()->isEnabled());
}

void ExportPanelTest::projectValues_roundTripAndWinOverTheRemembered()
{
    QTemporaryDir folder;
    ProjectData data;
    data.audioFile = m_source;
    ExportSettings exported;
    exported.outputDirectory = folder.path();
    exported.format = "original";
    exported.bitrate = 96;
    exported.namingPattern = "{name}_{num:03d}";
    data.exportSettings = exported.toJson();
    QJsonObject root;
    QString error;
    // Goes through the serialised form and back, so the comparison covers writing, parsing and
    // reading together.
    QVERIFY(ProjectFile::parse(ProjectFile::toJson(data), &root, &error));
    const ProjectData read = ProjectFile::fromJson(root);
    QCOMPARE(read.exportSettings, data.exportSettings);
    // A file without the key, as older versions write it, reads as no values.
    root.remove("export");
    QVERIFY(ProjectFile::fromJson(root).exportSettings.isEmpty());

    MainWindow window;
    WindowParts access(window);
    // Gives the window a format that differs from the project's, so the checks after load() prove
    // that the project replaced it.
    access.formatCombo()->setCurrentText("mp3");
    window.document()->load(read);
    QCOMPARE(access.formatCombo()->currentText(), "Original (no re-encoding)");
    QVERIFY(!access.bitrateSpin()->isEnabled());
    // This pattern is one of the offered presets, so the combo selects it by its data instead of
    // switching to "custom".
    QCOMPARE(access.namingCombo()->currentData().toString(), "{name}_{num:03d}");
    QCOMPARE(access.document()->exportSettings().outputDirectory, folder.path());
    QCOMPARE(access.document()->exportSettings().toJson(), read.exportSettings);
    // Nothing to apply keeps what is there.
    window.document()->load(ProjectData());
    QCOMPARE(access.document()->exportSettings().format, "original");
    // The project's format has also replaced the earlier mp3 in the stored settings, and loading
    // an empty project leaves it there.
    QCOMPARE(QSettings("Tarnwick", "Tarnwick").value("export/format").toString(), "original");
}

// A default, not an edit: the project stays saved, and nothing of it is stored as a choice.
void ExportPanelTest::bitrate_followsALossySource_unlessOneWasChosen_data()
{
    QTest::addColumn<QString>("source");
    // Zero means that no bitrate is stored.
    QTest::addColumn<int>("stored");
    // Zero opens the audio without a project, a positive number is a bitrate chosen in the
    // project, and -1 makes a project that has none chosen.
    QTest::addColumn<int>("inProject");
    QTest::addColumn<int>("expected");
    QTest::newRow("mp3 at 128k keeps 128k") << "talk128.mp3" << 0 << 0 << 128;
    // 100k is not kept as it is but raised to 112k, so the export does not fall below the source's
    // rate.
    QTest::newRow("ogg at 100k rounds up to 112k") << "talk100.ogg" << 0 << 0 << 112;
    QTest::newRow("lossless source keeps 192k") << "talk.wav" << 0 << 0 << 192;
    QTest::newRow("stored choice wins") << "talk128.mp3" << 256 << 0 << 256;
    // All three sources of a value differ here: the file suggests 128, the settings hold 256 and
    // the project says 320. The project comes first, then the stored choice, then the source.
    QTest::newRow("project's choice wins") << "talk128.mp3" << 256 << 320 << 320;
    QTest::newRow("project without one follows the source") << "talk100.ogg" << 0 << -1 << 112;
}

void ExportPanelTest::bitrate_followsALossySource_unlessOneWasChosen()
{
    QFETCH(QString, source);
    QFETCH(int, stored);
    QFETCH(int, inProject);
    QFETCH(int, expected);
    // Replaces what init() stored, and has to come before the window is built, since the window
    // takes over the stored values at start-up.
    resetSettings(stored > 0 ? QVariantMap{{"export/bitrate", stored}} : QVariantMap());
    QString path = m_dir.filePath(source);
    if (inProject != 0) {
        ProjectData data;
        data.audioFile = path;
        ExportSettings exported;
        exported.format = "mp3";
        exported.bitrateChosen = inProject > 0;
        // For -1 this gives 64 with bitrateChosen false. That number must be ignored, and the row
        // expects 112 from the source instead; for 320 it stays 320.
        exported.bitrate = std::max(inProject, 64);
        data.exportSettings = exported.toJson();
        path += ".tarnwick";
        QString error;
        QVERIFY2(ProjectFile::save(path, data, &error), qPrintable(error));
    }
    MainWindow window;
    WindowParts access(window);
    QVERIFY(openAndLoad(window, path));
    QCOMPARE(access.bitrateSpin()->value(), expected);
    QCOMPARE(access.document()->exportSettings().bitrate, expected);
    QVERIFY(!access.isModified());
    // Holds for the rows in which nobody chose a bitrate. There the value followed from the source
    // must reach neither the settings nor the project, or it would count as a choice the next
    // time.
    if (stored == 0 && inProject <= 0) {
        QVERIFY(!QSettings("Tarnwick", "Tarnwick").contains("export/bitrate"));
        QVERIFY(!access.document()->toProject().exportSettings.contains("bitrate"));
    }
}

void ExportPanelTest::bitrate_chosenInTheBox_winsOverTheNextSource()
{
    {
        MainWindow window;
        WindowParts access(window);
        QVERIFY(openAndLoad(window, m_dir.filePath("talk128.mp3")));
        QCOMPARE(access.bitrateSpin()->value(), 128);
        // Another recording brings its own default.
        QVERIFY(openAndLoad(window, m_source));
        QCOMPARE(access.bitrateSpin()->value(), 192);
        // From here on the value is a choice: it marks the document as modified and is written to
        // the project, unlike the 128 and 192 before it.
        access.bitrateSpin()->setValue(160);
        QVERIFY(access.isModified());
        QCOMPARE(access.document()->toProject().exportSettings.value("bitrate").toInt(), 160);
    }
    MainWindow window;
    WindowParts access(window);
    QVERIFY(openAndLoad(window, m_dir.filePath("talk100.ogg")));
    // Without the choice from the first window this source would bring 112.
    QCOMPARE(access.bitrateSpin()->value(), 160);
}

void ExportPanelTest::namePreview_followsThePatternAsTyped()
{
    MainWindow window;
    WindowParts access(window);
    QVERIFY(loadSource(window));
    addClips(window, 2, 1000);
    // The starting pattern and format give this name. The preview needs both the loaded source and
    // a first clip.
    QCOMPARE(access.namePreview()->text(), "First file: talk_clip1.mp3");

    access.namingCombo()->setCurrentIndex(access.namingCombo()->findData("custom"));
    access.customPatternEdit()->clear();
    QTest::keyClicks(access.customPatternEdit(), "{name}-{clip}");
    // {name} is the source's base name and {clip} the clip's own name, here "Clip 1" with its
    // space kept.
    QCOMPARE(access.namePreview()->text(), "First file: talk-Clip 1.mp3");
    QTest::keyClick(access.customPatternEdit(), Qt::Key_Backspace);
    // Backspace removes the closing brace, and the unfinished placeholder is shown literally
    // instead of being dropped.
    QCOMPARE(access.namePreview()->text(), "First file: talk-{clip.mp3");

    access.formatCombo()->setCurrentText("Original (no re-encoding)");
    // Without re-encoding the extension comes from the source, which is a WAV file.
    QCOMPARE(access.namePreview()->text(), "First file: talk-{clip.wav");
}

void ExportPanelTest::cancelButton_stopsTheExport_andTheSummaryCountsFinishedClips()
{
    QTemporaryDir output;
    MainWindow window;
    WindowParts access(window);
    window.show();
    QApplication::setActiveWindow(&window);
    // The key press further down is sent to the window, and shortcuts depend on the window being
    // active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(loadSource(window));
    // Two short clips that finish, then long ones still running when Cancel is pressed.
    emit access.waveform()->regionCreated(0, 500);
    emit access.waveform()->regionCreated(100, 600);
    addClips(window, 6, 59000);
    access.formatCombo()->setCurrentText("flac");
    WindowTestSupport::useOutputDirectory(window, output.path());
    ExportManager *manager = access.exportManager();
    // Up to four clips run at once, so the short ones can finish while long ones are still in
    // progress.
    WindowTestSupport::changeExportSettings(
        window, [](ExportSettings &settings) { settings.parallelRuns = 4; });
    QSignalSpy cancelled(manager, &ExportManager::exportCancelled);
    QSignalSpy finished(manager, &ExportManager::exportFinished);

    ModalScript answers;
    answers.expectButton("Export Clips", QMessageBox::Yes);
    access.exportButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(manager->isExporting(), 5000);
    QCOMPARE(access.exportButton()->text(), "Cancel Export");
    // Cancelling with nothing finished would leave the summary and the kept files untested.
    QTRY_VERIFY_WITH_TIMEOUT(manager->finishedCount() >= 2, ExportTimeoutMs);
    // The confirmation box may have taken the activation, so it is given back before Escape is
    // pressed. Escape must leave the export running.
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(manager->isExporting());

    // Read right before the press, because the message, the status line and the number of files
    // are all compared with it. It has to be below 8, or there would be nothing left to cancel.
    const int finishedBefore = manager->finishedCount();
    QVERIFY(finishedBefore < 8);
    answers.expectButton("Export Cancelled", QMessageBox::Ok);
    access.exportButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(answers.finished(), 5000);
    QVERIFY2(answers.unexpected().isEmpty(), qPrintable(answers.unexpected().join('\n')));
    // An export ends with exactly one of the two signals: a cancelled one must not report itself
    // as finished too.
    QCOMPARE(cancelled.size(), 1);
    QCOMPARE(finished.size(), 0);
    QCOMPARE(answers.seen.constLast().text,
             QString("Export cancelled.\n\n%1 of 8 clips were finished and kept in:\n%2")
                 .arg(finishedBefore)
                 .arg(output.path()));
    QCOMPARE(access.statusLabel()->text(),
             QString("Export cancelled: %1 of 8 clips finished").arg(finishedBefore));
    QCOMPARE(access.exportButton()->text(), " Export All Clips");
    QVERIFY(access.exportButton()->isEnabled());
    QVERIFY(access.exportProgress()->isHidden());
    // The finished clips stay complete; nothing of the killed ones.
    const QStringList files = filesIn(output.path());
    // filesIn() lists hidden files as well, so a partial file left by a killed run would make this
    // count too high.
    QCOMPARE(files.size(), finishedBefore);
    for (const QString &file : files) {
        QVERIFY2(!file.startsWith('.'), qPrintable(file));
        // Reading the codec back shows that a kept file is real FLAC and not merely a file with
        // the right name.
        QCOMPARE(TestSupport::probeStreamField(QDir(output.path()).filePath(file), "codec_name"),
                 "flac");
    }
}

void ExportPanelTest::longFfmpegMessage_neverWidensTheWindow()
{
    QTemporaryDir bin;
    QFile script(bin.filePath("ffmpeg"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // Answers -version; for a clip, one enormous line and a thousand more, then failure.
    script.write("#!/bin/sh\n"
                 "[ \"$1\" = -version ] && exit 0\n"
                 "/usr/bin/head -c 200000 /dev/zero | /usr/bin/tr '\\0' 'y' >&2\n"
                 "i=0; while [ $i -lt 1000 ]; do echo \"line $i of the damage report\" >&2; "
                 "i=$((i+1)); done\n"
                 "echo 'No space left on device' >&2\n"
                 "exit 1\n");
    script.close();
    // Without the execute permission the script could not be started as a program.
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Declared before the window, so PATH is restored only after the window is destroyed. The
    // script calls head and tr by full path because this PATH no longer leads to them.
    SearchPath path(bin.path());

    QTemporaryDir output;
    MainWindow window;
    WindowParts access(window);
    window.show();
    QVERIFY(loadSource(window));
    addClips(window, 2, 1000);
    WindowTestSupport::useOutputDirectory(window, output.path());
    // Measured after loading and adding clips, so that only the export can account for a
    // difference.
    const QSize before = window.size();
    QSignalSpy finished(access.exportManager(), &ExportManager::exportFinished);
    QString status;
    // Connected after the window made its own connections, so the label has already been updated
    // when this runs. It is read at each clip, because the end of the export may put other text
    // there.
    connect(access.exportManager(), &ExportManager::clipExportFinished, this,
            [&] { status = access.statusLabel()->text(); });
    QString details;
    ModalScript answers;
    answers.expectButton("Export Clips", QMessageBox::Yes);
    // The detailed text is copied while the box is still open, before OK closes it.
    answers.expect("Export Complete", [&](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        details = box->detailedText();
        box->button(QMessageBox::Ok)->click();
    });
    access.exportButton()->click();
    QVERIFY(finished.wait(ExportTimeoutMs));
    QTRY_VERIFY_WITH_TIMEOUT(answers.finished(), 5000);

    QCOMPARE(status, "Failed: No space left on device");
    // The loop counts from 0 to 999, so these are the last two lines of the output: the end of a
    // long message is what is kept.
    QVERIFY(details.contains("line 999 of the damage report\nNo space left on device"));
    // Each of the two clips writes over 200000 characters, yet the details stay below 16584: 8192
    // for each clip and 200 for the text around them.
    QVERIFY(details.size() < 2 * 8192 + 200);
    // Lets pending layout work run first, since a resize caused by the message would otherwise
    // come after the comparison.
    QApplication::processEvents();
    QCOMPARE(window.size(), before);
    QVERIFY(window.minimumSizeHint().width() < 2000);
}

// Each job shows its own bar: the file opening and its waveform do not take over the export's.
void ExportPanelTest::openingAFileDuringAnExport_keepsTheExportsOwnBar()
{
    QTemporaryDir output;
    MainWindow window;
    WindowParts access(window);
    window.show();
    QVERIFY(loadSource(window));
    // One at a time, many of them: the export runs on long after the file has loaded.
    addClips(window, 20, 59000);
    access.formatCombo()->setCurrentText("mp3");
    WindowTestSupport::useOutputDirectory(window, output.path());
    // A single run at a time stretches the export, so that it is still going when the second load
    // ends.
    WindowTestSupport::changeExportSettings(
        window, [](ExportSettings &settings) { settings.parallelRuns = 1; });
    ExportManager *manager = access.exportManager();
    ModalScript answers;
    answers.expectButton("Export Clips", QMessageBox::Yes);
    access.exportButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(manager->isExporting(), 5000);
    QProgressBar *exportBar = access.exportProgress();
    QVERIFY(exportBar->isVisible());
    // The bar counts clips, one step for each of the twenty.
    QCOMPARE(exportBar->maximum(), 20);

    // Saved, so that opening asks nothing.
    window.document()->markSaved();
    // Created after the first load, so it sees only the waveform of the file opened during the
    // export.
    QSignalSpy waveform(access.audioEngine(), &AudioEngine::waveformReady);
    access.recentFilesMenu()->actions().constFirst()->trigger();
    QVERIFY(access.openProgress()->isVisible());
    // A QProgressBar whose minimum and maximum are both 0 shows a busy indicator, as no amount of
    // work is known.
    QCOMPARE(access.openProgress()->maximum(), 0);
    QVERIFY(exportBar->isVisible());
    QCOMPARE(exportBar->maximum(), 20);
    QVERIFY(waveform.wait(LoadTimeoutMs));
    QTRY_VERIFY_WITH_TIMEOUT(access.openProgress()->isHidden(), LoadTimeoutMs);
    // The checks below would mean nothing if the export had ended before the file was loaded.
    QVERIFY(manager->isExporting());
    QVERIFY(exportBar->isVisible());
    QCOMPARE(exportBar->maximum(), 20);
    QCOMPARE(exportBar->value(), manager->finishedCount());

    // Stops the remaining clips instead of waiting for all twenty.
    access.exportPanel()->cancelExport();
    QTRY_VERIFY_WITH_TIMEOUT(exportBar->isHidden(), 5000);
}

void ExportPanelTest::exportSelected_writesOnlyTheSelectedClipsWithTheirNumbers()
{
    QTemporaryDir output;
    MainWindow window;
    WindowParts access(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(loadSource(window));
    for (int i = 0; i < 4; ++i)
        emit access.waveform()->regionCreated(i * 1000, i * 1000 + 500);
    access.formatCombo()->setCurrentText("flac");
    WindowTestSupport::useOutputDirectory(window, output.path());
    auto *selectedButton = window.findChild<QPushButton *>("exportSelectedButton");
    QVERIFY(selectedButton);
    // Nothing is selected yet, so there is nothing this button could export.
    QVERIFY(!selectedButton->isEnabled());

    // A click, then a Ctrl-click on the rows of the real list.
    const QList<ClipItemWidget *> rows = WindowTestSupport::laidOutRows(*access.clipList());
    QCOMPARE(rows.size(), 4);
    // Rows count from 0 and clip numbers from 1: rows 1 and 3 are clips 2 and 4, which gives
    // talk_clip2 and talk_clip4 below.
    QTest::mouseClick(rows.at(1), Qt::LeftButton, {}, QPoint(3, rows.at(1)->height() / 2));
    // Ctrl adds this row to the selection; a plain click would replace the first one.
    QTest::mouseClick(rows.at(3), Qt::LeftButton, Qt::ControlModifier,
                      QPoint(3, rows.at(3)->height() / 2));
    QVERIFY(selectedButton->isEnabled());

    ModalScript answers;
    answers.expectButton("Export Clips", QMessageBox::Yes);
    answers.expectButton("Export Complete", QMessageBox::Ok);
    selectedButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(answers.finished(), ExportTimeoutMs);
    QVERIFY2(answers.unexpected().isEmpty(), qPrintable(answers.unexpected().join('\n')));
    QVERIFY(answers.seen.at(0).text.startsWith("Export 2 clips to:"));
    QVERIFY(answers.seen.at(1).text.contains("2 of 2 clips exported"));
    // {num} is the clip's number in the whole list.
    QCOMPARE(filesIn(output.path()), QStringList({"talk_clip2.flac", "talk_clip4.flac"}));
}

void ExportPanelTest::options_areRemembered_andJoinTheSelectionIntoOneFile()
{
    QTemporaryDir output;
    // The extension differs from the suggested talk.mp3, so the test shows that the name picked in
    // the dialog is the one used.
    const QString joined = output.filePath("show.mka");
    {
        MainWindow window;
        WindowParts access(window);
        ModalScript answers;
        answers.expect("Export Options", [](QWidget *dialog) {
            dialog->findChild<QCheckBox *>("normalizeLoudness")->setChecked(true);
            auto *preset = dialog->findChild<QComboBox *>("loudnessPreset");
            preset->setCurrentIndex(preset->findText("-23 LUFS (broadcast, EBU R128)"));
            // click() toggles the box, so this relies on it starting unchecked. The 5 ms fades
            // checked below show that it ended up on.
            dialog->findChild<QCheckBox *>("avoidClicks")->click();
            dialog->findChild<QCheckBox *>("singleFile")->setChecked(true);
            static_cast<QDialog *>(dialog)->accept();
        });
        window.findChild<QPushButton *>("exportOptionsButton")->click();
        // The dialog has been answered by the time click() returns, so no waiting is needed.
        QVERIFY(answers.finished());
        QCOMPARE(window.findChild<QLabel *>("exportOptionsSummary")->text(),
                 "-23.0 LUFS \u00b7 fades 5 ms \u00b7 one file");
        const QJsonObject values = access.document()->exportSettings().toJson();
        QCOMPARE(values.value("loudnessTarget").toDouble(), -23.0);
        QCOMPARE(values.value("fadeOutMs").toInt(), 5);
        QCOMPARE(values.value("singleFile").toBool(), true);
    }
    MainWindow window;
    WindowParts access(window);
    const ExportSettings remembered = access.document()->exportSettings();
    QVERIFY(remembered.normalizeLoudness);
    QCOMPARE(remembered.loudnessTarget, -23.0);
    QCOMPARE(remembered.fadeInMs, 5);
    QVERIFY(remembered.singleFile);
    // This option was left alone in the dialog and stays off, which decides where the second
    // chapter starts below.
    QVERIFY(!remembered.keepGaps);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(loadSource(window));
    emit access.waveform()->regionCreated(1000, 2000);
    emit access.waveform()->regionCreated(3000, 4500);
    WindowTestSupport::useOutputDirectory(window, output.path());
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(access.model().selectedIndexes(), QList<int>({0, 1}));

    ModalScript answers;
    answers.expect("Export as One File", [joined](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        dialog->selectFile(joined);
        // QFileDialog::accept() is protected, so it is called through the base class, where it is
        // public; the virtual call still reaches the file dialog's version.
        static_cast<QDialog *>(dialog)->accept();
    });
    answers.expectButton("Export Complete", QMessageBox::Ok);
    window.findChild<QPushButton *>("exportSelectedButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(answers.finished(), ExportTimeoutMs);
    QVERIFY2(answers.unexpected().isEmpty(), qPrintable(answers.unexpected().join('\n')));
    // The dialog opens in the export folder and suggests a name made from the source and the
    // current format.
    QCOMPARE(answers.seen.at(0).directory, output.path());
    QCOMPARE(answers.seen.at(0).fileName, "talk.mp3");
    QCOMPARE(answers.seen.at(1).text,
             QString("Export complete!\n\nThe clips were joined into:\n%1").arg(joined));
    // The joined file is the only one left, with no separate or temporary clip files beside it.
    QCOMPARE(filesIn(output.path()), QStringList({"show.mka"}));
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-show_chapters", "-of", "json", joined});
    QVERIFY(probe.waitForFinished(30000));
    const QJsonArray chapters =
        QJsonDocument::fromJson(probe.readAllStandardOutput()).object().value("chapters").toArray();
    QCOMPARE(chapters.size(), 2);
    // The first clip runs from 1000 to 2000 ms, so the second starts after 1.0 s. With the pause
    // between them kept, it would start at 2.0. ffprobe writes the time as a JSON string, hence
    // the conversion through toString().
    QCOMPARE(chapters.at(1).toObject().value("start_time").toString().toDouble(), 1.0);
}

// Supplies main() with the QApplication that widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(ExportPanelTest)
#include "tst_exportpanel.moc"
