/*
 * Drives a real MainWindow through shortcuts, menus, drops and scripted dialogs, then checks where
 * a save would go, what the recent project list holds and where a file dialog starts. The audio
 * files are made once, while the project file, the settings and the window are set up afresh
 * before a test function or data row runs. A ModalScript has to exist before the action that opens
 * its dialog, and its record of the dialogs is checked afterwards. The status label tells the
 * tests when a load has finished.
 */
#include "WindowParts.h"

#include <algorithm>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "gui/playback/AudioEngine.h"
#include "ModalScript.h"
#include "TestSupport.h"
#include "gui/waveform/WaveformWidget.h"
#include "WindowTestSupport.h"

using TestSupport::waitUntil;
using WindowTestSupport::dropOnto;
using WindowTestSupport::findAction;
using WindowTestSupport::pressButton;
using WindowTestSupport::rejectDialog;
using WindowTestSupport::typeFileName;

namespace {

// A file that can't be opened reads as empty, just like a file with no content.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The audio path is written as given and need not exist, which the moved audio test relies on.
// openProject() waits for a status naming 2 clips, so the number of clips here and that text must
// change together. A short write counts as failure.
bool writeProject(const QString &path, const QString &audioFile)
{
    const QJsonArray clips{QJsonObject{{"startMs", 200}, {"endMs", 900}, {"customName", "Intro"}},
                           QJsonObject{{"startMs", 1200}, {"endMs", 1800}, {"customName", "Q&A"}}};
    const QJsonObject root{{"version", "1.0"}, {"audioFile", audioFile}, {"clips", clips}};
    QFile file(path);
    const QByteArray bytes = QJsonDocument(root).toJson();
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The lookup text includes the mnemonic ampersand. Gives null when the action isn't found or has
// no menu.
QMenu *recentProjectsMenu(QWidget *window)
{
    QAction *entry = findAction(window, QStringLiteral("Open Recent Pro&ject"));
    return entry ? entry->menu() : nullptr;
}

} // namespace

// Where the window saves: never over a project the user has left behind.
class MainWindowProjectPathsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void otherAudio_startsUntitledWork_soSaveAsks_data();
    void otherAudio_startsUntitledWork_soSaveAsks();
    void recentProjects_listOpenedAndSaved_andDropMissing();
    void locatingMovedAudio_startsInTheProjectFolder();

private:
    void reactivate();
    void openProject(const QString &path);
    void waitLoaded(const QString &statusStart);

    QTemporaryDir m_dir;
    QString m_song;
    QString m_other;
    // Rewritten by init(), because one test deletes it.
    QString m_project;
    std::unique_ptr<MainWindow> window;
    // Built from *window and therefore declared after it: members are destroyed in reverse order,
    // so this goes first, as in cleanup().
    std::unique_ptr<WindowParts> access;
};

void MainWindowProjectPathsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Several windows come and go within one QApplication. By default, closing the last one would
    // ask the application to quit while later tests still need its event loop.
    QApplication::setQuitOnLastWindowClosed(false);
    m_song = m_dir.filePath(QStringLiteral("song.wav"));
    m_other = m_dir.filePath(QStringLiteral("other.wav"));
    m_project = m_dir.filePath(QStringLiteral("saved.tarnwick"));
    QVERIFY(TestSupport::makeAudio(m_song, "sine=frequency=440", 3.0));
    QVERIFY(TestSupport::makeAudio(m_other, "sine=frequency=660", 2.0));
}

void MainWindowProjectPathsTest::init()
{
    QVERIFY(writeProject(m_project, m_song));
    // Done before the window is constructed, so it starts with m_other as a recent audio file and
    // with no recent projects.
    WindowTestSupport::resetSettings({{QStringLiteral("lastOpenDirectory"), m_dir.path()},
                                      {QStringLiteral("recentFiles"), QStringList{m_other}}});
    window = std::make_unique<MainWindow>();
    access = std::make_unique<WindowParts>(*window);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void MainWindowProjectPathsTest::cleanup()
{
    // Resetting an empty pointer does nothing, so a test may call this itself before the framework
    // does.
    access.reset();
    window.reset();
}

// Compares only the start of the status, and a failure prints the text that was showing instead.
void MainWindowProjectPathsTest::waitLoaded(const QString &statusStart)
{
    QVERIFY2(waitUntil([&] { return access->statusLabel()->text().startsWith(statusStart); },
                       WindowTestSupport::LoadTimeoutMs),
             qPrintable(access->statusLabel()->text()));
}

// Without a window manager nothing hands the activation back once a dialog has closed, and
// the shortcuts need the window active.
void MainWindowProjectPathsTest::reactivate()
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void MainWindowProjectPathsTest::openProject(const QString &path)
{
    reactivate();
    ModalScript script({typeFileName(path)});
    // Ctrl+Shift+O opens projects, while Ctrl+O opens audio. The titles are compared straight
    // after, so the dialog must have come and gone by the time keyClick returns.
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(script.titles(), QStringList{QStringLiteral("Open Project")});
    waitLoaded(QStringLiteral("Project loaded: 2 clips"));
}

void MainWindowProjectPathsTest::otherAudio_startsUntitledWork_soSaveAsks_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("recent list") << "recent";
    QTest::newRow("open dialog") << "dialog";
    // The test handles this row in its final else, so a new route needs a branch of its own or it
    // would run as a drop.
    QTest::newRow("drop") << "drop";
}

void MainWindowProjectPathsTest::otherAudio_startsUntitledWork_soSaveAsks()
{
    QFETCH(QString, route);
    openProject(m_project);
    QCOMPARE(WindowTestSupport::shownTitle(*window),
             QStringLiteral("saved.tarnwick \u2014 Tarnwick"));
    // Taken before the other audio is loaded, as the reference for the comparison at the end.
    const QByteArray saved = readAll(m_project);

    reactivate();
    if (route == QLatin1String("recent")) {
        const QList<QAction *> entries = access->recentFilesMenu()->actions();
        const auto other = std::find_if(entries.cbegin(), entries.cend(), [&](QAction *entry) {
            return entry->data().toString() == m_other;
        });
        QVERIFY(other != entries.cend());
        (*other)->trigger();
    } else if (route == QLatin1String("dialog")) {
        ModalScript script({typeFileName(m_other)});
        QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(script.titles(), QStringList{QStringLiteral("Open Audio File")});
    } else {
        dropOnto(window.get(), m_other);
    }
    waitLoaded(QStringLiteral("Loaded: other.wav"));
    QCOMPARE(WindowTestSupport::shownTitle(*window), QStringLiteral("other.wav \u2014 Tarnwick"));

    // Dragging from x = 100 to x = 300 makes one clip. A count of 1, not 3, also shows that the
    // project's two clips were not carried over.
    WaveformWidget *view = access->waveform();
    const int y = view->height() / 3;
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(100, y));
    QTest::mouseMove(view, QPoint(200, y));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(300, y));
    QCOMPARE(access->store().size(), 1);

    reactivate();
    // A silent save to the old path would show no dialog and leave the title list empty.
    // Cancelling the dialog must leave the project's bytes as they were.
    ModalScript script({rejectDialog()});
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(script.titles(), QStringList{QStringLiteral("Save Project")});
    QCOMPARE(readAll(m_project), saved);
}

void MainWindowProjectPathsTest::recentProjects_listOpenedAndSaved_andDropMissing()
{
    QMenu *menu = recentProjectsMenu(window.get());
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 1); // "(No recent files)"
    openProject(m_project);
    const QString copy = m_dir.filePath(QStringLiteral("copy.tarnwick"));
    {
        ModalScript script({typeFileName(copy)});
        findAction(window.get(), QStringLiteral("Save Project &As..."))->trigger();
        QCOMPARE(script.titles(), QStringList{QStringLiteral("Save Project")});
    }
    // Newest first: the copy just saved moves ahead of the project opened before it.
    QCOMPARE(menu->actions().value(0)->text(), QStringLiteral("&1 copy.tarnwick"));
    QCOMPARE(menu->actions().value(1)->text(), QStringLiteral("&2 saved.tarnwick"));

    // A project gone since is dropped with a warning.
    QVERIFY(QFile::remove(m_project));
    {
        ModalScript script;
        script.expectButton(QStringLiteral("File Not Found"), QMessageBox::Ok);
        menu->actions().value(1)->trigger();
        QVERIFY(script.finished());
        QVERIFY(script.seen.value(0).text.contains(m_project));
    }
    QCOMPARE(menu->actions().value(0)->text(), QStringLiteral("&1 copy.tarnwick"));
    // A separator right after the first entry means the copy is the only project left.
    QCOMPARE(menu->actions().value(1)->isSeparator(), true);

    // The entry opens its project, and the list outlives the window.
    access->document()->setProjectPath(QString());
    menu->actions().value(0)->trigger();
    waitLoaded(QStringLiteral("Project loaded: 2 clips"));
    QCOMPARE(access->currentProjectPath(), copy);
    // The first window is destroyed before the second is built, and init() is not run in between,
    // so the entry must come from the stored settings. The menu is looked up anew because the old
    // one went with its window.
    cleanup();
    MainWindow again;
    QCOMPARE(recentProjectsMenu(&again)->actions().value(0)->text(),
             QStringLiteral("&1 copy.tarnwick"));
}

void MainWindowProjectPathsTest::locatingMovedAudio_startsInTheProjectFolder()
{
    QDir(m_dir.path()).mkpath(QStringLiteral("moved"));
    const QString project = m_dir.filePath(QStringLiteral("moved/away.tarnwick"));
    // The "gone" folder is never created, so the audio is missing. The project sits in a subfolder
    // because init() sets lastOpenDirectory to the parent, which keeps the two candidate start
    // folders apart.
    QVERIFY(writeProject(project, m_dir.filePath(QStringLiteral("gone/song.wav"))));
    reactivate();
    ModalScript script({typeFileName(project)});
    script.expectButton(QStringLiteral("Audio File Not Found"), QMessageBox::Yes);
    script.expect(QStringLiteral("Locate Audio File"), rejectDialog());
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(script.finished());
    // Index 2 is the third dialog, after Open Project (0) and the not found question (1).
    QCOMPARE(script.seen.value(2).directory, QFileInfo(project).absolutePath());
}

// The test class is declared in a .cpp file, so its moc output has to be included here as well.
QTEST_MAIN(MainWindowProjectPathsTest)
#include "tst_mainwindow_projectpaths.moc"
