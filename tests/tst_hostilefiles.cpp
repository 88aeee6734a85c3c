/*
 * Drives the main window with files that are not what they seem: pipes, devices, oversized files,
 * extreme times and a full disk. A typical test prepares the file, shows a window, queues its
 * answers in a ModalScript and then triggers the menu action. The queue has to come first because
 * the dialogs open while the action runs. WindowParts then shows whether the window's state, lists
 * and messages are as they should be. The settings are shared by the tests, so init resets them
 * before each row and cleanup removes a settings file that the program reports as unusable.
 */
#include "WindowParts.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <limits>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "core/audio/AudioFileDecoder.h"
#include "core/common/AppSettings.h"
#include "gui/playback/AudioEngine.h"
#include "gui/cliplist/ClipItemWidget.h"
#include "gui/cliplist/ClipListWidget.h"
#include "core/clips/ClipModel.h"
#include "ModalScript.h"
#include "core/project/ProjectFile.h"
#include "TestSupport.h"
#include "gui/waveform/WaveformWidget.h"
#include "WindowTestSupport.h"

using WindowTestSupport::dropOnto;
using WindowTestSupport::findAction;
using WindowTestSupport::LoadTimeoutMs;
using WindowTestSupport::pressButton;
using WindowTestSupport::resetSettings;
using WindowTestSupport::rowFor;
using WindowTestSupport::seedRecentFiles;
using WindowTestSupport::typeFileName;

namespace {

// Lets through at once whoever opens the pipe for reading (a writer comes and goes, so the
// reader sees its end) and counts them: a test whose program opens the pipe fails instead of
// hanging.
class FifoGuard
{
public:
    explicit FifoGuard(const QString &path)
        : m_path(QFile::encodeName(path))
        , m_thread([this] { watch(); })
    {
    }
    // The thread has to be joined before its object goes, since destroying a running std::thread
    // ends the program. The wait is short: the loop looks at the flag about every 10 ms.
    ~FifoGuard()
    {
        m_stop = true;
        m_thread.join();
    }
    Q_DISABLE_COPY_MOVE(FifoGuard)

    int readers() const { return m_readers; }

private:
    // Opening a pipe for writing without blocking succeeds just when someone has it open for
    // reading. Closing it again gives that reader an end of file.
    void watch()
    {
        while (!m_stop) {
            // Without a reader this fails at once (ENXIO).
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                // Goes up on each pass that finds a reader, so one that stays may count several
                // times. The tests just compare it with 0.
                ++m_readers;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    const QByteArray m_path;
    // Atomic because the test's thread sets the flag and reads the count while the watching thread
    // runs.
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_readers{0};
    // Declared last because members are initialised in this order, and the thread uses the path,
    // the flag and the counter as soon as it starts.
    std::thread m_thread;
};

// Fails if the path already exists, so an old file has to be removed first.
bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// A file that cannot be opened also gives an empty array, so a caller comparing contents should
// first make sure that they are not empty.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The audio file and clips are inserted after the extra keys and replace any of the same name.
QByteArray projectJson(const QString &audioFile, const QJsonArray &clips = {},
                       const QJsonObject &extra = {})
{
    QJsonObject root = extra;
    root.insert("audioFile", audioFile);
    root.insert("clips", clips);
    return QJsonDocument(root).toJson();
}

// Reads the list through a QSettings object of its own, so a test can tell what was stored from
// what the window holds in memory.
QStringList storedRecentFiles()
{
    return QSettings(QStringLiteral("Tarnwick"), QStringLiteral("Tarnwick"))
        .value(QStringLiteral("recentFiles"))
        .toStringList();
}

// The ways in which an audio file can reach the window.
enum class Route { Dialog, Recent, Drop, Project };

// Set just for the child run, where it holds the folder of the small disk. Its presence decides
// which half of the full-disk test runs.
const char *const FullDiskVariable = "TARNWICK_TEST_FULL_DISK";

} // namespace

// Needed to use Route as a test data column. The macro specialises a Qt template, so it must stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Route)

class HostileFilesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void audioFifo_isRefusedByEveryRoute_andNeverListed_data();
    void audioFifo_isRefusedByEveryRoute_andNeverListed();
    void wavOverFourGigabytes_opensAndPlaysToItsEnd_data();
    void wavOverFourGigabytes_opensAndPlaysToItsEnd();
    void projectFile_notRegularOrTooLarge_isRefused_data();
    void projectFile_notRegularOrTooLarge_isRefused();
    void project_extremeTimes_areClampedOnReading();
    void settingsFile_notRegularOrHuge_isLeftAlone_data();
    void settingsFile_notRegularOrHuge_isLeftAlone();
    void settings_tenThousandRecentEntries_giveTen();
    void save_onFullDisk_givesTheSystemsReason();

private:
    std::unique_ptr<MainWindow> shownWindow();
    bool openAudio(MainWindow &window, const QString &audio);
    void runInFullDiskNamespace();
    void saveOntoFullDisk(const QString &folder);
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Holds the folders that the tests make, so whatever they leave behind goes with it.
    QTemporaryDir m_dir;
    QString m_song;
    QString m_other;
};

void HostileFilesTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Each test closes its window, and without this the last one closing would ask the whole
    // application to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    m_song = path("song.wav");
    m_other = path("other.wav");
    QVERIFY(TestSupport::makeAudio(m_song, "sine=frequency=440", 3.0));
    QVERIFY(TestSupport::makeAudio(m_other, "sine=frequency=660", 2.0));
}

// The file dialogs start in the test folder. This also writes the settings file that the settings
// test later removes and replaces.
void HostileFilesTest::init()
{
    resetSettings({{QStringLiteral("lastOpenDirectory"), m_dir.path()}});
}

// A settings file left as a pipe would block the next test's own settings access.
void HostileFilesTest::cleanup()
{
    // An ordinary settings file can stay, because init resets it.
    if (!AppSettings::problem().isEmpty())
        QVERIFY(QFile::remove(AppSettings::filePath()));
}

// A test that needs particular settings or recent files must put them in place before this call,
// since the window's lists are checked as it first shows them.
std::unique_ptr<MainWindow> HostileFilesTest::shownWindow()
{
    auto window = std::make_unique<MainWindow>();
    window->show();
    return window;
}

// Answers the file dialog and then waits for the status line, because loading can go on after the
// action returns. A message other than "Loaded:" with this file's name ends in false after the
// timeout.
bool HostileFilesTest::openAudio(MainWindow &window, const QString &audio)
{
    WindowParts access(window);
    ModalScript script({typeFileName(audio)});
    findAction(&window, "&Open Audio File...")->trigger();
    const QString loaded = QStringLiteral("Loaded: ") + QFileInfo(audio).fileName();
    return QTest::qWaitFor([&] { return access.statusLabel()->text().startsWith(loaded); },
                           LoadTimeoutMs);
}

void HostileFilesTest::audioFifo_isRefusedByEveryRoute_andNeverListed_data()
{
    QTest::addColumn<Route>("route");
    QTest::newRow("open dialog") << Route::Dialog;
    QTest::newRow("recent list") << Route::Recent;
    QTest::newRow("drop") << Route::Drop;
    QTest::newRow("a project's audio") << Route::Project;
}

// The pipe is refused for its type without being opened, whichever way it arrives. Just the
// recent-list row begins with the pipe already listed, and there the entry has to stay, while the
// other rows must not add one.
void HostileFilesTest::audioFifo_isRefusedByEveryRoute_andNeverListed()
{
    QFETCH(Route, route);
    QTemporaryDir folder(path("fifo-XXXXXX"));
    const QString fifo = folder.filePath("stream.mp3");
    QVERIFY(makeFifo(fifo));
    const QString project = folder.filePath("stream.tarnwick");
    QVERIFY(writeFile(project, projectJson(fifo, {QJsonObject{{"startMs", 0}, {"endMs", 500}}})));
    const QStringList seeded = route == Route::Recent ? QStringList{fifo} : QStringList{};
    if (!seeded.isEmpty())
        seedRecentFiles(seeded);
    // Created before the window and so destroyed after it: a reader stuck on the pipe is let
    // through even while the window closes.
    const FifoGuard guard(fifo);

    auto window = shownWindow();
    WindowParts access(*window);
    ModalScript modals;
    // Routes with a file dialog queue two answers, the file name and then the error box. The
    // recent list and the drop go straight to the error.
    switch (route) {
    case Route::Dialog:
        modals.expect("Open Audio File", typeFileName(fifo));
        modals.expectButton("Error", QMessageBox::Ok);
        findAction(window.get(), "&Open Audio File...")->trigger();
        break;
    case Route::Recent:
        modals.expectButton("Error", QMessageBox::Ok);
        access.recentFilesMenu()->actions().at(0)->trigger();
        break;
    case Route::Drop:
        modals.expectButton("Error", QMessageBox::Ok);
        dropOnto(window.get(), fifo);
        break;
    case Route::Project:
        modals.expect("Open Project", typeFileName(project));
        modals.expectButton("Error", QMessageBox::Ok);
        findAction(window.get(), "Open &Project...")->trigger();
        break;
    }
    // The error may come after the action has returned, so the script is given time to see all its
    // dialogs.
    QVERIFY(QTest::qWaitFor([&] { return modals.finished(); }, LoadTimeoutMs));
    QCOMPARE(modals.unexpected(), QStringList());
    QCOMPARE(modals.seen.constLast().text, fifo + " is a named pipe (FIFO), not a regular file");
    QCOMPARE(guard.readers(), 0);
    QCOMPARE(access.statusLabel()->text(), QStringLiteral("Error loading file"));
    QVERIFY(access.openProgress()->isHidden());
    // On the project route this also shows that the clip in the project was not taken over when
    // its audio was refused.
    QVERIFY(access.store().isEmpty());
    QCOMPARE(access.recentFiles(), seeded);
    QCOMPARE(storedRecentFiles(), seeded);

    // The window goes on; a file that loads is listed once it has loaded.
    QVERIFY(openAudio(*window, m_song));
    QCOMPARE(access.recentFiles(), QStringList{m_song} + seeded);
    QCOMPARE(guard.readers(), 0);
}

void HostileFilesTest::wavOverFourGigabytes_opensAndPlaysToItsEnd_data()
{
    // The lengths are given because the bytes include zeros, where a QByteArray made from plain
    // text would end. They make the headers 12 + 24 + 8 = 44 bytes for RIFF and 12 + 36 + 24 + 8 =
    // 80 for RF64.
    const QByteArray format("fmt \x10\0\0\0\x01\0\x02\0\x44\xac\0\0\x10\xb1\x02\0\x04\0\x10\0", 24);
    const QByteArray data("data\xff\xff\xff\xff", 8);
    QTest::addColumn<QByteArray>("header");
    QTest::newRow("RIFF") << QByteArray("RIFF\xff\xff\xff\xffWAVE", 12) + format + data;
    // The 64-bit sizes say 6 GB of audio.
    const QByteArray ds64("ds64\x1c\0\0\0\0\0\0\x80\x01\0\0\0\0\0\0\x80\x01\0\0\0"
                          "\0\0\0\x60\0\0\0\0\0\0\0\0",
                          36);
    QTest::newRow("RF64") << QByteArray("RF64\xff\xff\xff\xffWAVE", 12) + ds64 + format + data;
}

// A long recording written past 4 GB (FFmpeg writes plain RIFF with 0xFFFFFFFF sizes), with
// audio inside that reads like a chunk header: it opens, and plays to its very end.
void HostileFilesTest::wavOverFourGigabytes_opensAndPlaysToItsEnd()
{
    QFETCH(QByteArray, header);
    QTemporaryDir folder(path("large-XXXXXX"));
    const QString wav = folder.filePath("rehearsal.wav");
    QFile file(wav);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(header), qint64(header.size()));
    constexpr qint64 twoGigabytes = qint64(1) << 31;
    // The false chunk starts 2^31 - 1 bytes into the audio, the largest offset that a signed
    // 32-bit number can hold. For the 44-byte header that is position 2147483691.
    const qint64 falseChunk = qint64(header.size()) + twoGigabytes - 1;
    // Sparse: only the header and the false chunk take room on disk.
    const qint64 size = falseChunk + 8 + twoGigabytes + 1024 * 1024;
    // Growing the file leaves a hole that reads as zeros, so the audio is silence apart from the
    // eight bytes written below.
    if (!file.resize(size))
        QSKIP("This file system cannot hold a sparse file over 4 GB");
    QVERIFY(file.seek(falseChunk));
    QCOMPARE(file.write(QByteArray("\x10\xaf\x04\xaf\xf0\xff\xff\xff", 8)), qint64(8));
    // Closing writes out the buffered bytes before the window reads the file.
    file.close();
    // A frame takes 4 bytes. The audio is 4296015879 bytes long with either header, which gives
    // 1074003969 whole frames and 3 bytes left over. At 44100 frames a second that is about 6
    // hours 46 minutes.
    const qint64 frames = (size - header.size()) / 4;

    auto window = shownWindow();
    WindowParts access(*window);
    // Connected before the action, so a file that loads quickly is not missed.
    QSignalSpy loaded(access.audioEngine(), &AudioEngine::fileLoaded);
    ModalScript script({typeFileName(wav)});
    findAction(window.get(), "&Open Audio File...")->trigger();
    QVERIFY(QTest::qWaitFor([&] { return !loaded.isEmpty(); }, LoadTimeoutMs));
    const qint64 durationMs = access.audioEngine()->audioInfo().durationMs;
    // At least the audio there is; the RF64 header claims more.
    QVERIFY2(durationMs >= frames * 1000 / 44100 - 1000, qPrintable(QString::number(durationMs)));

    // The player's decoder reads the last second to the file's last frame.
    AudioFileDecoder decoder;
    QVERIFY(decoder.open(wav));
    QVERIFY(decoder.seek(frames - 44100));
    std::vector<float> out;
    // The loop needs no body: the samples gather in the vector until the decoder reports the end.
    // With two values for each frame, the last 44100 frames make 88200 values.
    while (decoder.decodeInto(out)) {
    }
    QCOMPARE(qint64(out.size()) / 2, qint64(44100));
}

void HostileFilesTest::projectFile_notRegularOrTooLarge_isRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // after the path
    QTest::newRow("named pipe") << "fifo"
                                << " is a named pipe (FIFO), not a regular file";
    QTest::newRow("link to /dev/zero") << "zero"
                                       << " is a device, not a regular file";
    QTest::newRow("one byte over the size limit") << "large"
                                                  << " is larger than the limit of 256 MB";
}

// The open fails after the user has agreed to discard the changes, and the session must still be
// as it was: same clip, title and status, and no project path.
void HostileFilesTest::projectFile_notRegularOrTooLarge_isRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir folder(path("project-XXXXXX"));
    const QString project = folder.filePath("hostile.tarnwick");
    if (kind == "fifo") {
        QVERIFY(makeFifo(project));
    } else if (kind == "zero") {
        // The device never comes to an end, so a reader that trusted the file name would go on
        // forever.
        QVERIFY(QFile::link("/dev/zero", project));
    } else {
        // Sparse: costs no disk space.
        QFile file(project);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(ProjectFile::MaxFileSize + 1));
    }
    // Just for the pipe: a device or an ordinary file can be opened for writing at any time, and
    // the guard would count readers that do not exist.
    std::unique_ptr<FifoGuard> guard;
    if (kind == "fifo")
        guard = std::make_unique<FifoGuard>(project);

    auto window = shownWindow();
    WindowParts access(*window);
    QVERIFY(openAudio(*window, m_song));
    // Adds a clip as a drag on the waveform would. This is the unsaved change that brings up the
    // first of the three dialogs below.
    emit access.waveform()->regionCreated(100, 900);
    const QString title = WindowTestSupport::shownTitle(*window);
    const QString status = access.statusLabel()->text();

    ModalScript modals;
    modals.expectButton("Unsaved Changes", QMessageBox::Discard);
    modals.expect("Open Project", typeFileName(project));
    modals.expectButton("Error", QMessageBox::Ok);
    findAction(window.get(), "Open &Project...")->trigger();
    // Read off the GUI thread: the error comes once the reader has looked.
    QTRY_VERIFY(modals.finished());
    QCOMPARE(modals.seen.constLast().text, "Could not open project file:\n" + project + reason);
    if (guard)
        QCOMPARE(guard->readers(), 0);
    QCOMPARE(access.store().size(), 1);
    QCOMPARE(WindowTestSupport::shownTitle(*window), title);
    QCOMPARE(access.statusLabel()->text(), status);
    QVERIFY(access.currentProjectPath().isEmpty());
}

// Times below 0 become 0 and times above the limit become the limit, for clips and marks alike.
// The clip from -4000 to 1000 therefore reads as 0 to 1000.
void HostileFilesTest::project_extremeTimes_areClampedOnReading()
{
    const qint64 lowest = std::numeric_limits<qint64>::min() + 1;
    const qint64 highest = std::numeric_limits<qint64>::max();
    const QString project = path("extreme.tarnwick");
    const QJsonArray clips{QJsonObject{{"startMs", lowest}, {"endMs", highest}},
                           QJsonObject{{"startMs", -4000}, {"endMs", 1000}}};
    const QJsonObject extra{{"playheadPosition", highest},
                            {"hasMarkIn", true},
                            {"markInMs", lowest},
                            {"hasMarkOut", true},
                            {"markOutMs", highest}};
    QVERIFY(writeFile(project, projectJson(m_song, clips, extra)));

    auto window = shownWindow();
    WindowParts access(*window);
    ModalScript modals({typeFileName(project)});
    findAction(window.get(), "Open &Project...")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(access.statusLabel()->text(),
                              QStringLiteral("Project loaded: 2 clips"), LoadTimeoutMs);

    // Both start at 0 now, in either order.
    QList<ClipRegion> read = access.store().clips();
    // The ends differ even after clamping, so sorting by them gives the checks a fixed order.
    std::sort(read.begin(), read.end(),
              [](const ClipRegion &a, const ClipRegion &b) { return a.endMs < b.endMs; });
    QCOMPARE(read.at(0).startMs, 0);
    QCOMPARE(read.at(0).endMs, 1000);
    QCOMPARE(read.at(1).startMs, 0);
    QCOMPARE(read.at(1).endMs, ProjectFile::MaxTimeMs);
    QCOMPARE(access.model().markIn(), std::optional<qint64>(0));
    QCOMPARE(access.model().markOut(), std::optional<qint64>(ProjectFile::MaxTimeMs));
    // The row's duration is a difference of the two times: with the file's own values it
    // overflowed.
    ClipItemWidget *row = rowFor(access.clipList(), read.at(1).id);
    QVERIFY(row);
    // The limit shows as 1000 hours, or 3600000000 ms, which is already more than a signed 32-bit
    // number holds.
    QCOMPARE(WindowTestSupport::part<QLabel>(row, "timeLabel")->text(),
             QStringLiteral("00:00.000 \u2192 1000:00:00.000  (Duration: 1000:00:00.000)"));
}

void HostileFilesTest::settingsFile_notRegularOrHuge_isLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // after the path
    QTest::newRow("named pipe") << "fifo"
                                << " is a named pipe (FIFO), not a regular file";
    QTest::newRow("100 MB") << "huge"
                            << " is larger than the limit of 1 MB";
}

// An unusable settings file is reported once in the status line and then left as it is, while the
// window keeps its recent files in memory.
void HostileFilesTest::settingsFile_notRegularOrHuge_isLeftAlone()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString settings = AppSettings::filePath();
    // The path this program checks is the one Qt reads.
    QCOMPARE(settings,
             QSettings(QStringLiteral("Tarnwick"), QStringLiteral("Tarnwick")).fileName());
    // The file written by init has to go first, because a pipe cannot be made over an existing
    // path.
    QVERIFY(QFile::remove(settings));
    std::unique_ptr<FifoGuard> guard;
    if (kind == "fifo") {
        QVERIFY(makeFifo(settings));
        guard = std::make_unique<FifoGuard>(settings);
    } else {
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(100 * 1024 * 1024));
    }
    const QFileInfo before(settings);
    // A session of the same process before this one left its settings.
    AppSettings::open().clear();

    auto window = shownWindow();
    WindowParts access(*window);
    QCOMPARE(access.statusLabel()->text(), "Settings not used: " + settings + reason +
                                               ". Changes are kept until Tarnwick closes.");
    QVERIFY(access.recentFiles().isEmpty());

    // The session still remembers, without touching the file.
    QVERIFY(openAudio(*window, m_song));
    QVERIFY(openAudio(*window, m_other));
    QCOMPARE(access.recentFiles(), (QStringList{m_other, m_song}));
    // Two files, the separator and Clear.
    QCOMPARE(access.recentFilesMenu()->actions().size(), 4);
    const QFileInfo after(settings);
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.lastModified(), before.lastModified());
    // The pipe must still be a pipe: saving by replacing the file would have put an ordinary one
    // in its place.
    QCOMPARE(after.isFile(), kind != "fifo");
    if (guard)
        QCOMPARE(guard->readers(), 0);
}

// A list far over the limit is cut to its first ten entries. Opening one more file puts that in
// front and drops the tenth, 9.wav, from the stored list too.
void HostileFilesTest::settings_tenThousandRecentEntries_giveTen()
{
    QTemporaryDir folder(path("many-XXXXXX"));
    QStringList recent;
    for (int i = 0; i < 10000; ++i) {
        const QString file = folder.filePath(QString::number(i) + ".wav");
        QVERIFY(writeFile(file, QByteArray()));
        recent << file;
    }
    seedRecentFiles(recent);

    auto window = shownWindow();
    WindowParts access(*window);
    QCOMPARE(access.recentFiles(), recent.mid(0, 10));
    // Ten entries, the separator and Clear.
    QCOMPARE(access.recentFilesMenu()->actions().size(), 12);
    QVERIFY(openAudio(*window, m_song));
    QCOMPARE(storedRecentFiles(), QStringList{m_song} + recent.mid(0, 9));
}

// Only a real full file system shows what the system says; a small tmpfs in a mount
// namespace of the test's own gives one without privileges. The test then runs again inside.
void HostileFilesTest::save_onFullDisk_givesTheSystemsReason()
{
    // Empty in the normal run, which starts the child. In the child it names the mounted folder,
    // and the actual save test runs.
    const QString folder = qEnvironmentVariable(FullDiskVariable);
    if (folder.isEmpty())
        runInFullDiskNamespace();
    else
        saveOntoFullDisk(folder);
}

void HostileFilesTest::runInFullDiskNamespace()
{
    // Tries the namespaces with a command that does nothing, so a system that forbids them, or has
    // no unshare, skips the test and does not fail it.
    if (QProcess::execute("unshare", {"--user", "--map-root-user", "--mount", "true"}) != 0)
        QSKIP("no user and mount namespaces here");
    // The mount is seen just inside the child's namespace and goes away with it, so out here the
    // folder stays empty and can be removed.
    QTemporaryDir mountPoint(path("full-XXXXXX"));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(FullDiskVariable, mountPoint.path());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The "sh" after the script becomes $0, so $1 is the mount folder, $2 this test program and $3
    // the one test function to run. With exec the program's own exit code comes back, and 77 marks
    // a failed mount.
    const QString script =
        QStringLiteral("mount -t tmpfs -o size=256k tmpfs \"$1\" || exit 77; exec \"$2\" \"$3\"");
    child.start("unshare", {"--user", "--map-root-user", "--mount", "sh", "-c", script, "sh",
                            mountPoint.path(), QCoreApplication::applicationFilePath(),
                            QTest::currentTestFunction()});
    const bool finished = child.waitForFinished(120000);
    const QByteArray output = child.readAll();
    QVERIFY2(finished, output.constData());
    if (child.exitCode() == 77)
        QSKIP("no tmpfs mount in a namespace here");
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             output.constData());
}

// Saves once while there is room, fills the disk, and saves again. The second save has to fail
// without harming the first file.
void HostileFilesTest::saveOntoFullDisk(const QString &folder)
{
    auto window = shownWindow();
    WindowParts access(*window);
    QVERIFY(openAudio(*window, m_song));
    emit access.waveform()->regionCreated(100, 900);
    const QString project = QDir(folder).filePath("song.tarnwick");
    {
        ModalScript modals({typeFileName(project)});
        findAction(window.get(), "Save Project &As...")->trigger();
        QCOMPARE(access.statusLabel()->text(), QStringLiteral("Project saved: song.tarnwick"));
    }
    const QByteArray saved = readAll(project);
    QVERIFY(!saved.isEmpty());

    QFile filler(QDir(folder).filePath("filler"));
    // Unbuffered, so that each write goes to the disk and a full one shows at once as a short or
    // failed write. On 256 KB the loop can write at most 64 such chunks.
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray chunk(4096, 'x');
    while (filler.write(chunk) == chunk.size()) {
    }
    filler.close();

    // Gives the second save something new to write.
    emit access.waveform()->regionCreated(1200, 2000);
    ModalScript modals;
    modals.expectButton("Error", QMessageBox::Ok);
    findAction(window.get(), "&Save Project")->trigger();
    QVERIFY(modals.finished());
    QCOMPARE(modals.seen.constLast().text,
             "Could not save project file:\n" + qt_error_string(ENOSPC));
    // The earlier project must survive byte for byte, with no partly written file beside it, and
    // the window must still count its changes as unsaved so that they can be saved elsewhere.
    QCOMPARE(readAll(project), saved);
    QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             (QStringList{"filler", "song.tarnwick"}));
    QVERIFY(access.isModified());
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(HostileFilesTest)
#include "tst_hostilefiles.moc"
