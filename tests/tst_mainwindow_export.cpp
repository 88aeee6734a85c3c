/*
 * Builds a fresh main window in each test, sets it up through its own widgets and signals, starts
 * an export and then compares the shown state with what lies on disk. One generated tone file is
 * shared by the tests, and its path is written to the settings beforehand, because a source is
 * loaded through the recent-files menu. Modal boxes block the code that opens them, so their
 * answers are queued in a script before the click, key or close that brings them up. Results are
 * asserted after signal spies and that script report completion.
 */
#include "WindowParts.h"

#include "core/export/ExportSettings.h"

#include "gui/playback/AudioEngine.h"
#include "gui/cliplist/ClipListWidget.h"
#include "core/export/FfmpegInstallHint.h"
#include "core/export/ExportManager.h"
#include "ModalScript.h"
#include "TestSupport.h"
#include "gui/waveform/WaveformWidget.h"
#include "WindowTestSupport.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

// The export flow of the real window: panel, boxes, the real FFmpeg writing real files.
using WindowTestSupport::findAction;
using WindowTestSupport::LoadTimeoutMs;
using WindowTestSupport::resetSettings;

namespace {

// Upper limit for a whole export. The waits end as soon as the finished signal arrives, so a large
// value costs time only when an export hangs.
constexpr int ExportTimeoutMs = 60000;
// Enough FFmpeg runs that the export still runs while a test answers a box or two.
constexpr int LongExportClips = 16;

// An empty name field picks the folder shown; a typed name would depend on the folder listing,
// which the dialog reads in the background.
void chooseDirectory(QFileDialog *dialog, const QString &path)
{
    dialog->setDirectory(path);
    // The field is looked up by its object name, and a dialog without such a field is left as it
    // is.
    if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        name->clear();
    // QFileDialog declares accept() protected while QDialog has it public. The call is virtual, so
    // going through the base still runs the file dialog's own handling, which picks up the
    // directory set above.
    static_cast<QDialog *>(dialog)->accept();
}

// Names come back sorted, so callers can compare the result with a literal list and rely on
// indexes. Subfolders are not listed.
QStringList filesIn(const QString &directory)
{
    // Hidden files too: a half-written temporary file must not stay behind either.
    return QDir(directory).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Sets an environment variable for one scope.
class EnvironmentOverride
{
public:
    // The old state is captured in the initializers, before the body overwrites the variable. The
    // name is kept as a pointer, so it must outlive the object; the callers pass string literals.
    EnvironmentOverride(const char *name, const QByteArray &value)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentOverride()
    {
        // A variable that was unset has to be removed again. Writing back the empty value that
        // qgetenv gave for it would leave it set but empty.
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    // A copy would restore the variable a second time, possibly over a newer value.
    Q_DISABLE_COPY_MOVE(EnvironmentOverride)

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

} // namespace

// Qt Test finds the private slots by name: initTestCase runs once, init runs before each test
// function and each data row, and a slot ending in _data supplies the rows for its namesake. The
// static helpers return results instead of asserting, because a failed QVERIFY leaves just the
// function it stands in.
class MainWindowExportTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void formatChoice_disablesBitrateForLosslessFormats_data();
    void formatChoice_disablesBitrateForLosslessFormats();
    void namingChoice_customKeepsPatternUntilTyped();
    void browse_setsOutputDirectoryOnlyWhenPicked_data();
    void browse_setsOutputDirectoryOnlyWhenPicked();
    void exportClips_refusesWithItsBox_data();
    void exportClips_refusesWithItsBox();
    void confirmation_showsCountFolderAndFormat_andNoStartsNothing();
    void export_writesEveryClip_withProgressStatusAndSummary();
    void export_countsTheClipThatCannotBeExported();
    void exportAgain_asksOnceToSkipReplaceOrKeepBoth();
    void exportShortcut_duringExport_endsInAlreadyInProgress();
    void close_duringExport_noKeepsWindowAndExport();
    void close_duringExport_yesCancelsAndLeavesNoPartFile();

private:
    // Opens the file, first in the recent-files menu, and waits for its waveform.
    static bool loadSource(MainWindow &window, const QString &path);
    bool loadSource(MainWindow &window) { return loadSource(window, m_source); }
    static void addClip(MainWindow &window, qint64 startMs, qint64 endMs);
    // Three one-second clips at 0.5 s, 2 s and 4 s.
    static void addThreeClips(MainWindow &window);
    // Enough overlapping six-second clips that an export takes a while.
    static void addLongExportClips(MainWindow &window);

    // Lives as long as the test object, so the generated audio stays available to all tests and is
    // removed with the object.
    QTemporaryDir m_sources;
    // Set in initTestCase; init and loadSource depend on it.
    QString m_source;
};

void MainWindowExportTest::initTestCase()
{
    // Closing the window must not end the event loops the later tests run.
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(m_sources.isValid());
    m_source = m_sources.filePath(QStringLiteral("tone.wav"));
    // Eight seconds of stereo leave room for the clips cut from it: the latest one ends at 7.5 s.
    // The two channels are checked again in the exported files.
    QVERIFY(TestSupport::makeAudio(m_source, QStringLiteral("sine=frequency=440:sample_rate=44100"),
                                   8.0, {"-ac", "2"}));
}

void MainWindowExportTest::init()
{
    // Runs before the window is built, so each test starts from default settings with the tone as
    // the single recent file. loadSource fails without that entry.
    resetSettings({{QStringLiteral("recentFiles"), QStringList{m_source}}});
}

bool MainWindowExportTest::loadSource(MainWindow &window, const QString &path)
{
    WindowParts access(window);
    // Both spies exist before the action is triggered, so a signal sent during the trigger is
    // counted too. QSignalSpy::wait only notices signals that arrive after it is called, hence the
    // check for an already filled spy in front of each wait.
    QSignalSpy loaded(access.audioEngine(), &AudioEngine::fileLoaded);
    QSignalSpy waveform(access.audioEngine(), &AudioEngine::waveformReady);
    const QList<QAction *> actions = access.recentFilesMenu()->actions();
    // A different first entry means the settings were not prepared for this path. Returning false
    // fails the caller's check at once instead of loading the wrong file.
    if (actions.isEmpty() || actions.constFirst()->data().toString() != path)
        return false;
    actions.constFirst()->trigger();
    // The three waits run in turn and stop at the first failure, so the worst case is three times
    // the timeout. The last one polls the engine's own flag, since the signal alone does not show
    // that the pending state has been cleared.
    return (!loaded.isEmpty() || loaded.wait(LoadTimeoutMs)) &&
           (!waveform.isEmpty() || waveform.wait(LoadTimeoutMs)) &&
           TestSupport::waitUntil([&] { return !access.audioEngine()->isWaveformPending(); },
                                  LoadTimeoutMs);
}

// Emitting the widget's signal from here runs the slots connected to it, without depending on
// widget size, zoom or mouse positions. Times are in milliseconds.
void MainWindowExportTest::addClip(MainWindow &window, qint64 startMs, qint64 endMs)
{
    // What a drag on the waveform reports.
    emit WindowParts(window).waveform()->regionCreated(startMs, endMs);
}

void MainWindowExportTest::addThreeClips(MainWindow &window)
{
    addClip(window, 500, 1500);
    addClip(window, 2000, 3000);
    addClip(window, 4000, 5000);
}

void MainWindowExportTest::addLongExportClips(MainWindow &window)
{
    // Starts are 100 ms apart: clip 0 covers 0 to 6000 ms and clip 15 covers 1500 to 7500 ms,
    // still inside the eight-second tone.
    for (int i = 0; i < LongExportClips; ++i)
        addClip(window, i * 100, i * 100 + 6000);
}

void MainWindowExportTest::formatChoice_disablesBitrateForLosslessFormats_data()
{
    // The previous format makes each row a real change. The mp3 row, for example, starts from wav,
    // because mp3 is the default and choosing it directly would not show that the bitrate field
    // gets enabled again. The flac after wav row covers a move between two lossless formats, where
    // the field has to stay disabled.
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("bitrateEnabled");
    QTest::newRow("wav") << "mp3"
                         << "wav" << false;
    QTest::newRow("flac") << "ogg"
                          << "flac" << false;
    QTest::newRow("flac after wav") << "wav"
                                    << "flac" << false;
    QTest::newRow("mp3 after wav") << "wav"
                                   << "mp3" << true;
    QTest::newRow("aac after flac") << "flac"
                                    << "aac" << true;
    QTest::newRow("ogg after wav") << "wav"
                                   << "ogg" << true;
    QTest::newRow("m4a after flac") << "flac"
                                    << "m4a" << true;
}

void MainWindowExportTest::formatChoice_disablesBitrateForLosslessFormats()
{
    QFETCH(QString, previous);
    QFETCH(QString, format);
    QFETCH(bool, bitrateEnabled);
    MainWindow window;
    WindowParts access(window);
    // These defaults are the starting point the rows rely on; they hold because init cleared the
    // settings.
    QCOMPARE(access.document()->exportSettings().format, QStringLiteral("mp3"));
    QCOMPARE(access.document()->exportSettings().bitrate, 192);

    access.formatCombo()->setCurrentText(previous);
    access.formatCombo()->setCurrentText(format);
    QCOMPARE(access.formatCombo()->currentText(), format);
    QCOMPARE(access.document()->exportSettings().format, format);
    QCOMPARE(access.bitrateSpin()->isEnabled(), bitrateEnabled);

    // setValue works on a disabled spin box as well, so this also shows that the document takes a
    // new bitrate while a lossless format is chosen.
    access.bitrateSpin()->setValue(256);
    QCOMPARE(access.document()->exportSettings().bitrate, 256);
}

void MainWindowExportTest::namingChoice_customKeepsPatternUntilTyped()
{
    MainWindow window;
    WindowParts access(window);
    const Document *document = window.document();
    QComboBox *naming = access.namingCombo();
    QLineEdit *custom = access.customPatternEdit();
    QCOMPARE(document->exportSettings().namingPattern, QStringLiteral("{name}_clip{num}"));
    // The window is never shown here, so isVisible() would be false for all its children.
    // isHidden() tells whether the field itself was hidden.
    QVERIFY(custom->isHidden());

    // Items are found by the pattern stored as their data, not by their label. A missing pattern
    // would give index -1 and clear the selection, which the next comparison would catch.
    naming->setCurrentIndex(naming->findData(QStringLiteral("{name}_{num:03d}")));
    QCOMPARE(document->exportSettings().namingPattern, QStringLiteral("{name}_{num:03d}"));
    QVERIFY(custom->isHidden());

    naming->setCurrentIndex(naming->findData(QStringLiteral("custom")));
    QCOMPARE(naming->currentText(), QStringLiteral("Custom..."));
    QVERIFY(!custom->isHidden());
    // The custom entry is no pattern itself, so the last preset stays in force until something is
    // typed.
    QCOMPARE(document->exportSettings().namingPattern, QStringLiteral("{name}_{num:03d}"));

    // The typed text becomes the whole pattern, not an addition to the preset. After the Backspace
    // the document holds "take{num" with its brace open, which shows that each edit is stored as
    // typed, without waiting for a valid pattern.
    QTest::keyClicks(custom, QStringLiteral("take{num}"));
    QCOMPARE(document->exportSettings().namingPattern, QStringLiteral("take{num}"));
    QTest::keyClick(custom, Qt::Key_Backspace);
    QCOMPARE(document->exportSettings().namingPattern, QStringLiteral("take{num"));

    naming->setCurrentIndex(naming->findData(QStringLiteral("clip_{num}_{time}")));
    QVERIFY(custom->isHidden());
    QCOMPARE(document->exportSettings().namingPattern, QStringLiteral("clip_{num}_{time}"));
}

void MainWindowExportTest::browse_setsOutputDirectoryOnlyWhenPicked_data()
{
    QTest::addColumn<bool>("pick");
    QTest::newRow("picked") << true;
    QTest::newRow("cancelled") << false;
}

void MainWindowExportTest::browse_setsOutputDirectoryOnlyWhenPicked()
{
    QFETCH(bool, pick);
    QTemporaryDir start;
    QTemporaryDir picked;
    QVERIFY(start.isValid() && picked.isValid());
    MainWindow window;
    WindowParts access(window);
    WindowTestSupport::useOutputDirectory(window, start.path());
    // Gives the label a known text, so that the cancelled row can tell an untouched label from a
    // cleared one.
    access.outputDirLabel()->setText(start.path());

    ModalScript answers;
    // The handler only records what it sees, and the checks follow after the click. A failing
    // QVERIFY inside the lambda would return from the lambda alone and leave the dialog open.
    QString startedIn;
    bool directoriesOnly = false;
    answers.expect(QStringLiteral("Select Output Directory"), [&](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        // Any other widget is closed so that its modal loop ends. The recorded folder then stays
        // empty and the comparison below fails instead of the test hanging.
        if (!dialog) {
            widget->close();
            return;
        }
        // Has to be read before chooseDirectory moves the dialog to another folder.
        startedIn = dialog->directory().absolutePath();
        directoriesOnly = dialog->fileMode() == QFileDialog::Directory &&
                          dialog->testOption(QFileDialog::ShowDirsOnly);
        if (!pick) {
            dialog->reject();
            return;
        }
        chooseDirectory(dialog, picked.path());
    });
    // The click returns once the dialog has been answered, so the results can be checked right
    // away without a wait.
    access.browseButton()->click();
    QVERIFY2(answers.unexpected().isEmpty(), qPrintable(answers.unexpected().join('\n')));
    QVERIFY(answers.finished());
    QCOMPARE(startedIn, start.path());
    QVERIFY(directoriesOnly);

    const QString expected = pick ? picked.path() : start.path();
    QCOMPARE(access.document()->exportSettings().outputDirectory, expected);
    QCOMPARE(access.outputDirLabel()->text(), expected);
    QCOMPARE(access.document()->exportSettings().outputDirectory, expected);
}

void MainWindowExportTest::exportClips_refusesWithItsBox_data()
{
    QTest::addColumn<bool>("withClips");
    QTest::addColumn<bool>("withOutputDirectory");
    QTest::addColumn<bool>("withFfmpeg");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    const QString noClips = QStringLiteral("Create some clips first by dragging on the waveform.");
    QTest::newRow("no clips") << false << true << true << "No Clips" << noClips;
    // The clip check comes first.
    QTest::newRow("no clips, no folder, no ffmpeg")
        << false << false << false << "No Clips" << noClips;
    QTest::newRow("no folder") << true << false << true << "No Output Directory"
                               << "Please select an output directory first.";
    // The expected text takes its second part from the same hint function the program offers, so
    // the row does not fix the wording of the hint.
    QTest::newRow("no ffmpeg")
        << true << true << false << "FFmpeg Not Found"
        << QStringLiteral("FFmpeg is required for exporting audio clips but was not found.\n\n") +
               FfmpegInstallHint::text();
}

void MainWindowExportTest::exportClips_refusesWithItsBox()
{
    QFETCH(bool, withClips);
    QFETCH(bool, withOutputDirectory);
    QFETCH(bool, withFfmpeg);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QTemporaryDir output;
    QTemporaryDir emptyFolder;
    QVERIFY(output.isValid() && emptyFolder.isValid());

    MainWindow window;
    WindowParts access(window);
    if (withClips)
        addClip(window, 500, 1500);
    // An empty path stands for no folder chosen.
    WindowTestSupport::useOutputDirectory(window, withOutputDirectory ? output.path() : QString());
    QSignalSpy started(access.exportManager(), &ExportManager::exportStarted);
    const QString statusBefore = access.statusLabel()->text();

    // Optional, so that the variables are changed for the one row that needs it and can be
    // restored before the end of the function. If a check returns early, the destructors restore
    // them all the same.
    std::optional<EnvironmentOverride> path;
    std::optional<EnvironmentOverride> home;
    if (!withFfmpeg) {
        // No ffmpeg on the search path, and none in the home candidate either.
        path.emplace("PATH", emptyFolder.path().toLocal8Bit());
        home.emplace("HOME", emptyFolder.path().toLocal8Bit());
        // Makes sure the row really tests a missing FFmpeg; a copy found elsewhere would otherwise
        // let the export go on.
        QVERIFY(ExportManager::findFFmpeg().isEmpty());
    }
    ModalScript answers;
    answers.expectButton(title, QMessageBox::Ok);
    // The menu action is used because the export button is disabled while there are no clips, and
    // a click on it would never reach the check for them.
    findAction(&window, QStringLiteral("&Export Clips..."))->trigger();
    // The real environment is needed again as soon as the action returns, before the event loop
    // runs for the wait below.
    path.reset();
    home.reset();

    QTRY_COMPARE_WITH_TIMEOUT(answers.seen.size(), 1, 5000);
    QVERIFY2(answers.unexpected().isEmpty(), qPrintable(answers.unexpected().join('\n')));
    QCOMPARE(answers.seen.constFirst().text, text);
    // A refusal has to leave no trace: no start signal, the old status text and an empty folder.
    QCOMPARE(started.size(), 0);
    QCOMPARE(access.statusLabel()->text(), statusBefore);
    QVERIFY(filesIn(output.path()).isEmpty());
}

void MainWindowExportTest::confirmation_showsCountFolderAndFormat_andNoStartsNothing()
{
    QTemporaryDir output;
    QVERIFY(output.isValid());
    MainWindow window;
    WindowParts access(window);
    QVERIFY(loadSource(window));
    addThreeClips(window);
    access.formatCombo()->setCurrentText(QStringLiteral("flac"));
    WindowTestSupport::useOutputDirectory(window, output.path());
    QSignalSpy started(access.exportManager(), &ExportManager::exportStarted);
    const QString statusBefore = access.statusLabel()->text();

    ModalScript answers;
    answers.expectButton(QStringLiteral("Export Clips"), QMessageBox::No);
    access.exportButton()->click();
    // Answering the box may happen later in the event loop, so the script is polled before its
    // record of seen boxes is read.
    QTRY_VERIFY_WITH_TIMEOUT(answers.finished(), 5000);
    QVERIFY2(answers.unexpected().isEmpty(), qPrintable(answers.unexpected().join('\n')));
    QCOMPARE(answers.seen.constFirst().text,
             QStringLiteral("Export 3 clips to:\n%1\n\nFormat: FLAC").arg(output.path()));

    // Declining is checked at each level, from the signal and the manager's state through the
    // widgets to running FFmpeg processes and files on disk.
    QCOMPARE(started.size(), 0);
    QVERIFY(!access.exportManager()->isExporting());
    QVERIFY(access.exportProgress()->isHidden());
    QVERIFY(access.exportButton()->isEnabled());
    QCOMPARE(access.statusLabel()->text(), statusBefore);
    QCOMPARE(TestSupport::childProcesses("ffmpeg"), 0);
    QVERIFY(filesIn(output.path()).isEmpty());
}

void MainWindowExportTest::export_writesEveryClip_withProgressStatusAndSummary()
{
    QTemporaryDir output;
    QVERIFY(output.isValid());
    MainWindow window;
    WindowParts access(window);
    window.show();
    // The button needs clips, not just a source: it is disabled in the empty window, still
    // disabled after loading, and enabled by the first clip.
    QVERIFY(!access.exportButton()->isEnabled());
    QVERIFY(loadSource(window));
    QVERIFY(!access.exportButton()->isEnabled());
    addClip(window, 500, 1500);
    QVERIFY(access.exportButton()->isEnabled());
    addClip(window, 2000, 3250);
    addClip(window, 4000, 6000);
    access.formatCombo()->setCurrentText(QStringLiteral("flac"));
    QComboBox *naming = access.namingCombo();
    // The number is padded to three digits, so the first clip of tone.wav becomes tone_001.flac.
    naming->setCurrentIndex(naming->findData(QStringLiteral("{name}_{num:03d}")));

    // What the window shows at each step, read right after its own slot ran.
    struct Step
    {
        QString status;
        bool progressShown;
        int progressMax;
        int progressValue;
        bool buttonEnabled;
    };
    QList<Step> steps;
    auto record = [&] {
        steps.append({access.statusLabel()->text(), !access.exportProgress()->isHidden(),
                      access.exportProgress()->maximum(), access.exportProgress()->value(),
                      access.exportButton()->isEnabled()});
    };
    ExportManager *manager = access.exportManager();
    // One at a time, so that the clips finish in their order.
    WindowTestSupport::changeExportSettings(
        window, [](ExportSettings &settings) { settings.parallelRuns = 1; });
    // Slots run in the order in which they were connected. The window made its connections when it
    // was built, so by the time the recorder runs the widgets already show the new step.
    connect(manager, &ExportManager::exportStarted, this, record);
    connect(manager, &ExportManager::clipExportFinished, this, record);
    QSignalSpy finished(manager, &ExportManager::exportFinished);

    // The three answers stand in the order in which the boxes appear: the folder dialog from the
    // browse button, then the confirmation and the summary from the export.
    ModalScript answers;
    answers.expect(QStringLiteral("Select Output Directory"), [&](QWidget *widget) {
        if (auto *dialog = qobject_cast<QFileDialog *>(widget))
            chooseDirectory(dialog, output.path());
    });
    answers.expectButton(QStringLiteral("Export Clips"), QMessageBox::Yes);
    answers.expectButton(QStringLiteral("Export Complete"), QMessageBox::Ok);
    access.browseButton()->click();
    access.exportButton()->click();
    // The export may already have finished while a box was open, and then waiting for another
    // signal would time out. The summary box can still be pending, so the script is waited for
    // separately.
    QVERIFY(finished.size() == 1 || finished.wait(ExportTimeoutMs));
    QTRY_VERIFY_WITH_TIMEOUT(answers.finished(), 5000);
    QVERIFY2(answers.unexpected().isEmpty(), qPrintable(answers.unexpected().join('\n')));

    // Index 0 is the folder dialog, so the confirmation is at 1 and the summary at 2.
    QCOMPARE(answers.seen.at(1).text,
             QStringLiteral("Export 3 clips to:\n%1\n\nFormat: FLAC").arg(output.path()));
    QCOMPARE(answers.seen.at(2).text,
             QStringLiteral("Export complete!\n\n3 of 3 clips exported successfully to:\n%1")
                 .arg(output.path()));
    // One step for the start and one for each of the three clips.
    QCOMPARE(steps.size(), 4);
    const QStringList names = {"tone_001.flac", "tone_002.flac", "tone_003.flac"};
    QCOMPARE(steps.at(0).status, QStringLiteral("Exporting 3 clips..."));
    QCOMPARE(steps.at(0).progressValue, 0);
    for (int i = 0; i < steps.size(); ++i) {
        QVERIFY(steps.at(i).progressShown);
        QCOMPARE(steps.at(i).progressMax, 3);
        // It is the Cancel button now.
        QVERIFY(steps.at(i).buttonEnabled);
        // Step 0 has no finished clip yet. Step 2, for example, follows the second clip: it names
        // tone_002.flac and the progress value is 2 of 3.
        if (i > 0) {
            QCOMPARE(steps.at(i).status, QStringLiteral("Exported: %1").arg(names.at(i - 1)));
            QCOMPARE(steps.at(i).progressValue, i);
        }
    }
    QCOMPARE(access.statusLabel()->text(), QStringLiteral("Export complete: 3/3 clips"));
    QVERIFY(access.exportProgress()->isHidden());
    QVERIFY(access.exportButton()->isEnabled());
    QCOMPARE(access.exportButton()->text(), QStringLiteral(" Export All Clips"));

    // An exact comparison, so a leftover temporary file would fail it as well.
    QCOMPARE(filesIn(output.path()), names);
    // Lengths in seconds from the clip times above: 2000 to 3250 ms gives 1.25, for example. The
    // check allows 30 ms of difference.
    const QList<double> lengths = {1.0, 1.25, 2.0};
    for (int i = 0; i < names.size(); ++i) {
        const QString file = QDir(output.path()).filePath(names.at(i));
        QCOMPARE(TestSupport::probeStreamField(file, "codec_name"), QStringLiteral("flac"));
        QCOMPARE(TestSupport::probeStreamField(file, "channels"), QStringLiteral("2"));
        QVERIFY2(qAbs(TestSupport::probeDuration(file) - lengths.at(i)) < 0.03,
                 qPrintable(names.at(i)));
    }
}

void MainWindowExportTest::exportAgain_asksOnceToSkipReplaceOrKeepBoth()
{
    QTemporaryDir output;
    MainWindow window;
    WindowParts access(window);
    window.show();
    QVERIFY(loadSource(window));
    addThreeClips(window);
    WindowTestSupport::changeExportSettings(window, [&](ExportSettings &settings) {
        settings.outputDirectory = output.path();
        settings.format = QStringLiteral("wav");
    });
    ExportManager *manager = access.exportManager();
    // Runs one complete export and returns the text of its confirmation box, or an empty string if
    // something timed out. An empty choice answers Yes, for a folder without clashing files;
    // otherwise the button with exactly that text is clicked, including the ampersand of its
    // shortcut. Spy and script are new in each call, so earlier exports do not count.
    const auto exportAnswering = [&](const QString &choice) {
        QSignalSpy finished(manager, &ExportManager::exportFinished);
        ModalScript answers;
        if (choice.isEmpty()) {
            answers.expectButton(QStringLiteral("Export Clips"), QMessageBox::Yes);
        } else {
            answers.expect(QStringLiteral("Export Clips"), [choice](QWidget *widget) {
                for (QAbstractButton *button : qobject_cast<QMessageBox *>(widget)->buttons())
                    if (button->text() == choice)
                        button->click();
            });
        }
        answers.expectButton(QStringLiteral("Export Complete"), QMessageBox::Ok);
        access.exportButton()->click();
        const bool done = (finished.size() == 1 || finished.wait(ExportTimeoutMs)) &&
                          TestSupport::waitUntil([&] { return answers.finished(); }, 5000);
        return done ? answers.seen.constFirst().text : QString();
    };
    // Pairs each name with its inode number, which tells a file left alone from a new file under
    // the same name. Equal names with different inodes mean that the file was replaced.
    const auto inodes = [&] {
        QStringList list;
        for (const QString &name : filesIn(output.path())) {
            struct stat info = {};
            ::stat(QFile::encodeName(output.filePath(name)).constData(), &info);
            list << name + "@" + QString::number(info.st_ino);
        }
        return list;
    };
    QVERIFY(!exportAnswering(QString()).isEmpty());
    const QStringList names = filesIn(output.path());
    QCOMPARE(names.size(), 3);
    // Leaves the first and third file, so the skipping run has both existing files and a gap to
    // fill.
    QVERIFY(QFile::remove(output.filePath(names.at(1))));
    const QStringList before = inodes();

    // The two left from the first export stay as they are; the missing one is written.
    QVERIFY(exportAnswering(QStringLiteral("&Skip Existing"))
                .endsWith(QStringLiteral("\n\n2 of the files are there already.")));
    QCOMPARE(filesIn(output.path()), names);
    const QStringList skipped = inodes();
    // The lists have different lengths: before holds two entries and skipped three. The third file
    // is therefore at index 1 in the first and index 2 in the second.
    QCOMPARE(skipped.at(0), before.at(0));
    QCOMPARE(skipped.at(2), before.at(1));

    QVERIFY(!exportAnswering(QStringLiteral("&Replace")).isEmpty());
    QCOMPARE(filesIn(output.path()), names);
    const QStringList replaced = inodes();
    // The names are unchanged, so a difference here comes from the inode. It requires the new file
    // to be put in the place of the old one, not written into it.
    for (int i = 0; i < 3; ++i)
        QVERIFY(replaced.at(i) != skipped.at(i));

    QVERIFY(!exportAnswering(QStringLiteral("&Keep Both")).isEmpty());
    // Three files from before plus three new ones under other names.
    QCOMPARE(filesIn(output.path()).size(), 6);
}

void MainWindowExportTest::export_countsTheClipThatCannotBeExported()
{
    QTemporaryDir output;
    QVERIFY(output.isValid());
    MainWindow window;
    WindowParts access(window);
    QVERIFY(loadSource(window));
    addThreeClips(window);
    ClipListWidget *list = access.clipList();
    emit list->clipNameChanged(access.store().at(0).id, QStringLiteral("first"));
    emit list->clipNameChanged(access.store().at(1).id, QStringLiteral("reversed"));
    // Longer than any file system takes: shortened, with room for the suffix.
    emit list->clipNameChanged(access.store().at(2).id, QString(300, QLatin1Char('x')));
    // As a project file with times from elsewhere can give.
    ClipRegionStore clips = access.store();
    // The second clip starts at 2000 ms, so its end becomes 1500 ms. The change is made on a copy
    // and handed back through the model.
    clips[1].endMs = clips.at(1).startMs - 500;
    access.model().resetClips(clips);
    access.formatCombo()->setCurrentText(QStringLiteral("wav"));
    WindowTestSupport::useOutputDirectory(window, output.path());
    // With one run at a time the statuses arrive in clip order, so they can be checked by index.
    WindowTestSupport::changeExportSettings(
        window, [](ExportSettings &settings) { settings.parallelRuns = 1; });

    QStringList statuses;
    connect(access.exportManager(), &ExportManager::clipExportFinished, this,
            [&] { statuses << access.statusLabel()->text(); });
    QSignalSpy finished(access.exportManager(), &ExportManager::exportFinished);
    ModalScript answers;
    answers.expectButton(QStringLiteral("Export Clips"), QMessageBox::Yes);
    answers.expectButton(QStringLiteral("Export Complete"), QMessageBox::Ok);
    access.exportButton()->click();
    QVERIFY(finished.size() == 1 || finished.wait(ExportTimeoutMs));
    QTRY_VERIFY_WITH_TIMEOUT(answers.finished(), 5000);
    QVERIFY2(answers.unexpected().isEmpty(), qPrintable(answers.unexpected().join('\n')));

    // 251 letters and the four characters of ".wav" make 255, the usual limit for a file name. The
    // 300-letter name is cut to fit before the suffix is added.
    const QString third = QString(251, QLatin1Char('x')) + QStringLiteral(".wav");
    QCOMPARE(statuses.size(), 3);
    QCOMPARE(statuses.at(0), QStringLiteral("Exported: first.wav"));
    QCOMPARE(statuses.at(1),
             QStringLiteral("Failed: Clip 2 was not exported: it must start at or after 0 and "
                            "end after its start."));
    QCOMPARE(statuses.at(2), QStringLiteral("Exported: ") + third);
    // The failed clip counts in the total but not among the successes, and the clip after it is
    // still exported.
    QCOMPARE(answers.seen.constLast().text,
             QStringLiteral("Export complete!\n\n2 of 3 clips exported successfully to:\n%1")
                 .arg(output.path()));
    QCOMPARE(access.statusLabel()->text(), QStringLiteral("Export complete: 2/3 clips"));
    // The reversed clip leaves no file, not even an empty or temporary one.
    QCOMPARE(filesIn(output.path()), QStringList({"first.wav", third}));
    QVERIFY(qAbs(TestSupport::probeDuration(QDir(output.path()).filePath(third)) - 1.0) < 0.01);
}

void MainWindowExportTest::exportShortcut_duringExport_endsInAlreadyInProgress()
{
    QTemporaryDir output;
    QVERIFY(output.isValid());
    MainWindow window;
    WindowParts access(window);
    window.show();
    // The shortcut is delivered through the active window, so the test waits for the activation
    // before sending keys.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(loadSource(window));
    addLongExportClips(window);
    WindowTestSupport::useOutputDirectory(window, output.path());
    ExportManager *manager = access.exportManager();
    QSignalSpy started(manager, &ExportManager::exportStarted);
    QSignalSpy finished(manager, &ExportManager::exportFinished);

    bool runningAtSecondYes = false;
    bool progressShownAfterError = true;
    bool buttonEnabledAfterError = false;
    ModalScript answers;
    answers.expectButton(QStringLiteral("Export Clips"), QMessageBox::Yes);
    // The state is recorded while the box is open, to prove that the second request was confirmed
    // during the first export and not after it.
    answers.expect(QStringLiteral("Export Clips"), [&](QWidget *box) {
        runningAtSecondYes = manager->isExporting();
        qobject_cast<QMessageBox *>(box)->button(QMessageBox::Yes)->click();
    });
    // The widgets are read while the error box is still open, which is when a wrong reset of the
    // progress bar or button would show.
    answers.expect(QStringLiteral("Export Error"), [&](QWidget *box) {
        progressShownAfterError = !access.exportProgress()->isHidden();
        buttonEnabledAfterError = access.exportButton()->isEnabled();
        qobject_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click();
    });
    answers.expectButton(QStringLiteral("Export Complete"), QMessageBox::Ok);

    QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 5000);
    QVERIFY(manager->isExporting());
    QCOMPARE(access.exportButton()->text(), QStringLiteral("Cancel Export"));
    // Offscreen, nothing hands the activation back once the box is gone.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
    // Two confirmations and the error make three. The summary is still outstanding, since the
    // first export has not ended.
    QTRY_COMPARE_WITH_TIMEOUT(answers.seen.size(), 3, 5000);
    QVERIFY(runningAtSecondYes);
    QCOMPARE(answers.seen.at(2).text, QStringLiteral("Export already in progress"));
    // The first export still runs: its progress and its Cancel button stay.
    QVERIFY(progressShownAfterError);
    QVERIFY(buttonEnabledAfterError);
    QCOMPARE(access.exportButton()->text(), QStringLiteral("Cancel Export"));
    QVERIFY(manager->isExporting());

    // The first export goes on and ends as usual.
    QVERIFY(finished.size() == 1 || finished.wait(ExportTimeoutMs));
    QTRY_VERIFY_WITH_TIMEOUT(answers.finished(), 5000);
    QVERIFY2(answers.unexpected().isEmpty(), qPrintable(answers.unexpected().join('\n')));
    // The second request never got as far as a start signal, and the first one wrote all its
    // clips.
    QCOMPARE(started.size(), 1);
    QCOMPARE(access.statusLabel()->text(),
             QStringLiteral("Export complete: %1/%1 clips").arg(LongExportClips));
    QCOMPARE(filesIn(output.path()).size(), LongExportClips);
}

void MainWindowExportTest::close_duringExport_noKeepsWindowAndExport()
{
    QTemporaryDir output;
    QVERIFY(output.isValid());
    MainWindow window;
    WindowParts access(window);
    window.show();
    QVERIFY(loadSource(window));
    addLongExportClips(window);
    WindowTestSupport::useOutputDirectory(window, output.path());
    ExportManager *manager = access.exportManager();
    QSignalSpy finished(manager, &ExportManager::exportFinished);

    ModalScript answers;
    answers.expectButton(QStringLiteral("Export Clips"), QMessageBox::Yes);
    access.exportButton()->click();
    // The close has to come during a running export, otherwise the question under test would not
    // be asked.
    QTRY_VERIFY_WITH_TIMEOUT(manager->isExporting(), 5000);

    bool runningWhenAsked = false;
    // The added clips count as unsaved changes, and that question comes before the one about the
    // export. Discard alone does not let the window go: the No that follows still keeps it open.
    answers.expectButton(QStringLiteral("Unsaved Changes"), QMessageBox::Discard);
    answers.expect(QStringLiteral("Export in Progress"), [&](QWidget *box) {
        runningWhenAsked = manager->isExporting();
        qobject_cast<QMessageBox *>(box)->button(QMessageBox::No)->click();
    });
    answers.expectButton(QStringLiteral("Export Complete"), QMessageBox::Ok);
    // close() returns false when the window refuses the close event. Both boxes are answered
    // inside this call.
    QVERIFY(!window.close());
    QVERIFY(runningWhenAsked);
    // Index 0 is the export confirmation and index 1 the question about unsaved changes.
    QCOMPARE(answers.seen.at(2).text,
             QStringLiteral("An export is currently in progress. Are you sure you want to quit?"));
    QVERIFY(window.isVisible());
    QVERIFY(manager->isExporting());

    // Refusing to quit must not disturb the export, so it is followed to its end and the files are
    // counted.
    QVERIFY(finished.size() == 1 || finished.wait(ExportTimeoutMs));
    QTRY_VERIFY_WITH_TIMEOUT(answers.finished(), 5000);
    QVERIFY2(answers.unexpected().isEmpty(), qPrintable(answers.unexpected().join('\n')));
    QCOMPARE(access.statusLabel()->text(),
             QStringLiteral("Export complete: %1/%1 clips").arg(LongExportClips));
    QCOMPARE(filesIn(output.path()).size(), LongExportClips);
}

void MainWindowExportTest::close_duringExport_yesCancelsAndLeavesNoPartFile()
{
    // Long enough that FFmpeg is caught in the middle of writing.
    const QString longSource = m_sources.filePath(QStringLiteral("long.wav"));
    QVERIFY(TestSupport::makeAudio(longSource, QStringLiteral("sine=frequency=440"), 300.0));
    // Replaces the entry made by init before the window is built, because loadSource accepts a
    // path only as the first recent file.
    QSettings(QStringLiteral("Tarnwick"), QStringLiteral("Tarnwick"))
        .setValue(QStringLiteral("recentFiles"), QStringList{longSource});
    QTemporaryDir output;
    QVERIFY(output.isValid());
    MainWindow window;
    WindowParts access(window);
    window.show();
    QVERIFY(loadSource(window, longSource));
    // Covers the full 300 seconds, so this clip is still being encoded when the window is closed.
    // The short second clip gives the cancel more than one clip to deal with.
    addClip(window, 0, 300000);
    addClip(window, 1000, 2000);
    access.formatCombo()->setCurrentText(QStringLiteral("m4a"));
    WindowTestSupport::useOutputDirectory(window, output.path());
    ExportManager *manager = access.exportManager();
    QSignalSpy finished(manager, &ExportManager::exportFinished);
    QSignalSpy cancelled(manager, &ExportManager::exportCancelled);

    ModalScript answers;
    answers.expectButton(QStringLiteral("Export Clips"), QMessageBox::Yes);
    access.exportButton()->click();
    // The long clip's file is being written under a temporary name.
    const auto partWritten = [&] {
        const QFileInfoList files =
            QDir(output.path()).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
        return std::any_of(files.cbegin(), files.cend(), [](const QFileInfo &file) {
            return file.fileName().startsWith(QLatin1Char('.')) && file.size() > 0;
        });
    };
    QTRY_VERIFY_WITH_TIMEOUT(partWritten(), 10000);

    bool runningWhenAsked = false;
    answers.expectButton(QStringLiteral("Unsaved Changes"), QMessageBox::Discard);
    answers.expect(QStringLiteral("Export in Progress"), [&](QWidget *box) {
        runningWhenAsked = manager->isExporting();
        qobject_cast<QMessageBox *>(box)->button(QMessageBox::Yes)->click();
    });
    QVERIFY(window.close());
    QVERIFY(runningWhenAsked);
    QVERIFY2(answers.unexpected().isEmpty(), qPrintable(answers.unexpected().join('\n')));
    QVERIFY(answers.finished());

    QVERIFY(!window.isVisible());
    // A cancelled export reports itself through its own signal and not also as finished, so no
    // summary box appears either.
    QCOMPARE(cancelled.size(), 1);
    QCOMPARE(finished.size(), 0);
    QVERIFY(!manager->isExporting());
    // Checked right after close() without waiting, so the processes have to be ended and their
    // objects gone before the window reports itself closed.
    QVERIFY(manager->findChildren<QProcess *>().isEmpty());
    QCOMPARE(TestSupport::childProcesses("ffmpeg"), 0);
    // A cut-off file would pass for the clip.
    QCOMPARE(filesIn(output.path()), QStringList());
}

// Supplies main() with a QApplication, which the widgets need. The generated moc file is included
// after it because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(MainWindowExportTest)
#include "tst_mainwindow_export.moc"
