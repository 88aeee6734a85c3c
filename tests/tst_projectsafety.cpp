// The core pieces that keep the user's work: a file's identity against changes made elsewhere,
// the lock beside an open project, the recovery file, and reading a project off the GUI thread.
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "core/project/ClipArrayScan.h"
#include "core/project/FileIdentity.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectLock.h"
#include "core/project/ProjectReader.h"
#include "core/project/RecoveredWork.h"
#include "core/project/RecoveryWriter.h"

// Qt Test runs each private slot as a test, and a slot with the same name plus _data supplies its
// rows. The two private members are the shared scratch space: write() puts files into the
// directory that m_dir owns.
class ProjectSafetyTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and again before each data row, so no row sees files
    // that another row wrote into the temporary directory.
    void init();
    void identity_tellsOtherBytesOnly_data();
    void identity_tellsOtherBytesOnly();
    void lock_keepsOutOthersUntilReleased();
    void lock_leftByADeadProcess_isTakenOver();
    void recovery_writesOnceAfterChanges_offThread();
    void recovery_ofAWindowThatIsGone_isCollectedOnce();
    void reader_readsOffThreadWithProgress();
    void reader_refuses_data();
    void reader_refuses();
    void slicedClips_readAsTheWholeText_data();
    void slicedClips_readAsTheWholeText();

private:
    // Creates or overwrites a file in the temporary directory and returns its full path. Empty
    // bytes are allowed and give a file of zero length.
    QString write(const QString &name, const QByteArray &bytes);
    // Owns the directory of the current test. Assigning a new one in init() destroys the old
    // object, which deletes its directory and the files in it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// The sample project behind the recovery and reader tests. They compare its literal values (two
// clips, the name Intro, colour 1, 2, 3, mark out at 12000), so a change here has to be carried
// into their expectations.
ProjectData someWork()
{
    ProjectData data;
    data.audioFile = QStringLiteral("/music/interview.mp3");
    ClipRegion named(1000, 2500, QStringLiteral("Intro"));
    named.color = QColor(1, 2, 3);
    data.clips = {named, ClipRegion(4000, 9000)};
    data.hasMarkIn = true;
    data.markInMs = 700;
    data.hasMarkOut = true;
    data.markOutMs = 12000;
    return data;
}

// Sets the modification time by hand, so that a test does not depend on how fast it runs. Call it
// after writing, because a write stamps the file with the current time again.
void setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    // ReadWrite opens the file without truncating it, and setFileTime() needs an open file.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

} // namespace

void ProjectSafetyTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString ProjectSafetyTest::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    // A short write counts as a failure too. The function returns a value, so QVERIFY with its
    // bare return cannot be used here, and qFatal ends the whole run instead.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The columns are the bytes written later, whether the modification time moves, and whether a
// difference is expected. The first content has 13 bytes.
void ProjectSafetyTest::identity_tellsOtherBytesOnly_data()
{
    QTest::addColumn<QByteArray>("later");
    QTest::addColumn<bool>("touched");
    QTest::addColumn<bool>("differs");
    QTest::newRow("untouched") << QByteArray("{\"clips\":[1]}") << false << false;
    // A sync client that writes the same bytes again changes nothing of the work.
    QTest::newRow("same bytes, new time") << QByteArray("{\"clips\":[1]}") << true << false;
    // Still 13 bytes, so the size gives nothing away and the content has to decide.
    QTest::newRow("same size, other bytes") << QByteArray("{\"clips\":[2]}") << true << true;
    QTest::newRow("other size") << QByteArray("{\"clips\":[1,2]}") << true << true;
}

// Takes an identity from known bytes and a known time, rewrites the file, and asks whether the
// disk now holds something else.
void ProjectSafetyTest::identity_tellsOtherBytesOnly()
{
    QFETCH(QByteArray, later);
    QFETCH(bool, touched);
    QFETCH(bool, differs);
    const QByteArray first("{\"clips\":[1]}");
    const QString path = write("p.tarnwick", first);
    // A minute in the past leaves room for a later time, opened plus 5 s, that is distinct and
    // still not in the future.
    const QDateTime opened = QDateTime::currentDateTime().addSecs(-60);
    setModified(path, opened);
    const FileIdentity identity = FileIdentity::of(path, first);

    write("p.tarnwick", later);
    // The rewrite above has already changed the time. For the untouched row it is put back, so
    // that size, time and bytes all match the identity.
    setModified(path, touched ? opened.addSecs(5) : opened);
    QCOMPARE(identity.differsOnDisk(path), differs);

    // With the file gone, neither the recorded identity nor a default-built one reports a
    // difference: a missing file is not the same as a changed one.
    QVERIFY(QFile::remove(path));
    QVERIFY(!identity.differsOnDisk(path));
    QVERIFY(!FileIdentity().differsOnDisk(path));
}

// Two ProjectLock objects in one process stand for two windows. The lock passes from first to
// second, and each refusal has to come back as HeldElsewhere.
void ProjectSafetyTest::lock_keepsOutOthersUntilReleased()
{
    const QString project = write("shared.tarnwick", "{}");
    ProjectLock first;
    ProjectLock second;
    QVERIFY(!ProjectLock::isHeldElsewhere(project));
    QCOMPARE(first.lock(project), ProjectLock::Outcome::Locked);
    QVERIFY(QFile::exists(ProjectLock::lockPathFor(project)));
    // The static query knows nothing of the object first, so it reports the lock as held although
    // this same process holds it.
    QVERIFY(ProjectLock::isHeldElsewhere(project));
    QCOMPARE(second.lock(project), ProjectLock::Outcome::HeldElsewhere);
    QCOMPARE(first.lock(project), ProjectLock::Outcome::Locked); // its own, again

    first.release();
    // Releasing also removes the lock file, so nothing is left beside the project for the next
    // window to stumble over.
    QVERIFY(!QFile::exists(ProjectLock::lockPathFor(project)));
    QCOMPARE(second.lock(project), ProjectLock::Outcome::Locked);
    // Age alone never makes a live window's lock stale.
    QFile lockFile(ProjectLock::lockPathFor(project));
    // The file now belongs to second, and its time is moved back two days. The owning process
    // still runs, so first must be refused below.
    QVERIFY(lockFile.open(QIODevice::ReadWrite));
    QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addDays(-2),
                                 QFileDevice::FileModificationTime));
    lockFile.close();
    QCOMPARE(first.lock(project), ProjectLock::Outcome::HeldElsewhere);
}

// As a window that crashed leaves it: the lock file of a process that is gone.
void ProjectSafetyTest::lock_leftByADeadProcess_isTakenOver()
{
    const QString project = write("crashed.tarnwick", "{}");
    // A real second process is needed, because the lock file must name an owner that no longer
    // runs.
    const pid_t child = fork();
    if (child == 0) {
        QLockFile lock(ProjectLock::lockPathFor(project));
        // The exit status carries the result to the parent: 0 when the lock was taken, 1 when not.
        // Leaving with _exit also keeps the child from running on into the parent's checks.
        _exit(lock.tryLock(0) ? 0 : 1); // no destructor: the lock file stays
    }
    int status = 0;
    // Waiting also reaps the child. Until then its process id would still exist, and the lock
    // could pass for a live one.
    QCOMPARE(waitpid(child, &status, 0), child);
    QCOMPARE(WEXITSTATUS(status), 0);
    QVERIFY(QFile::exists(ProjectLock::lockPathFor(project)));

    // The lock file is there, but its owner is dead, so the project counts as free and can be
    // locked at once.
    QVERIFY(!ProjectLock::isHeldElsewhere(project));
    ProjectLock lock;
    QCOMPARE(lock.lock(project), ProjectLock::Outcome::Locked);
}

// Follows one writer through its cycle: idle without changes, one file for a burst of changes,
// removal by discard(), and a new file after the next change.
void ProjectSafetyTest::recovery_writesOnceAfterChanges_offThread()
{
    // Counts how often the writer asks for the project, to show that a burst costs one snapshot
    // and not one per change.
    int snapshots = 0;
    RecoveryWriter writer([&snapshots] {
        ++snapshots;
        return someWork();
    });
    writer.setDelay(50);
    writer.setProjectFile(QStringLiteral("/work/interview.tarnwick"));
    QSignalSpy written(&writer, &RecoveryWriter::written);
    // Three times the delay of 50 ms, so a write started without any change would have shown up by
    // now.
    QTest::qWait(150);
    QVERIFY(!QFile::exists(writer.path())); // nothing changed, nothing written

    // The five calls come without the event loop running between them and must end in a single
    // write.
    for (int i = 0; i < 5; ++i)
        writer.noteChange();
    QVERIFY(written.wait(5000));
    // Gives a wrongly scheduled second write time to arrive before the signals are counted.
    QTest::qWait(150);
    QCOMPARE(written.count(), 1);
    QCOMPARE(snapshots, 1);
    QVERIFY(writer.path().startsWith(RecoveryWriter::folder()));

    QByteArray contents;
    // The raw bytes are searched for a clip name and for the path of the project file, which shows
    // that the recovery file records where the work belongs.
    QVERIFY(ProjectFile::readFile(writer.path(), &contents, nullptr));
    QVERIFY(contents.contains("Intro"));
    QVERIFY(contents.contains("/work/interview.tarnwick"));

    writer.discard();
    // The file may be checked only after pending writes have ended, or one still under way could
    // interfere with the result.
    writer.waitForWrites();
    QVERIFY(!QFile::exists(writer.path()));
    writer.noteChange(); // a change after a save is written again
    QVERIFY(written.wait(5000));
    QVERIFY(QFile::exists(writer.path()));
    // Destroying a writer leaves its file in place, as the next test shows, so the test cleans up
    // explicitly.
    writer.discard();
}

// Sets three files side by side in the recovery folder: one of a live writer, one of a writer that
// is gone, and an empty one. Only the second may be offered, and only once.
void ProjectSafetyTest::recovery_ofAWindowThatIsGone_isCollectedOnce()
{
    // This folder lies outside the temporary directory that init() renews. Files left in it would
    // be collected as well and upset the counts below.
    QDir(RecoveryWriter::folder()).removeRecursively();
    RecoveryWriter alive([] { return someWork(); });
    alive.setDelay(0);
    alive.noteChange();
    // The spy is created after noteChange(), so the test relies on the signal coming only once
    // wait() runs the event loop.
    QVERIFY(QSignalSpy(&alive, &RecoveryWriter::written).wait(5000));

    QString lostPath;
    {
        RecoveryWriter crashed([] {
            ProjectData work = someWork();
            work.audioFile = QStringLiteral("/music/lost.mp3");
            return work;
        });
        crashed.setProjectFile(QStringLiteral("/work/lost.tarnwick"));
        crashed.setDelay(0);
        crashed.noteChange();
        QVERIFY(QSignalSpy(&crashed, &RecoveryWriter::written).wait(5000));
        // Taken while the writer still exists, to check later that remove() deletes exactly this
        // file.
        lostPath = crashed.path();
    } // gone without discard(), as a killed process: the file stays, its lock does not

    // A file cut short by a power cut is no work to offer.
    write("unused", {});
    QVERIFY(QFile::copy(m_dir->filePath("unused"),
                        RecoveryWriter::folder() + QStringLiteral("/empty.tarnwick")));

    auto found = RecoveredWork::collect(RecoveryWriter::folder());
    QCOMPARE(found.size(), size_t(1));
    // Only a reference: found owns the object and has to stay alive until remove() has been
    // called.
    RecoveredWork &work = *found.front();
    QCOMPARE(work.projectFile(), QStringLiteral("/work/lost.tarnwick"));
    QVERIFY(qAbs(work.savedAt().secsTo(QDateTime::currentDateTime())) < 60);
    const ProjectData &project = work.project();
    QCOMPARE(project.audioFile, QStringLiteral("/music/lost.mp3"));
    QCOMPARE(project.clips.size(), 2);
    QCOMPARE(project.clips.at(0).customName, QStringLiteral("Intro"));
    QCOMPARE(project.clips.at(0).color, QColor(1, 2, 3));
    QCOMPARE(project.clips.at(1).startMs, 4000);
    QVERIFY(project.hasMarkIn && project.hasMarkOut);
    QCOMPARE(project.markOutMs, 12000);

    // Held while it is offered: a second start does not offer it too.
    QCOMPARE(RecoveredWork::collect(RecoveryWriter::folder()).size(), size_t(0));
    // Deletes the file of the lost work alone; the live writer's file has to survive it.
    work.remove();
    QVERIFY(!QFile::exists(lostPath));
    QVERIFY(QFile::exists(alive.path()));
    alive.discard();
}

// Reads a project large enough to report several progress steps, then starts a second read and
// cancels it.
void ProjectSafetyTest::reader_readsOffThreadWithProgress()
{
    ProjectData data = someWork();
    // Adds 20000 clips to the two from someWork(), 20002 in all. Clip i lasts 5 ms from i * 10, so
    // i = 3 gives 30 to 35.
    for (int i = 0; i < 20000; ++i)
        data.clips.append(ClipRegion(i * 10, i * 10 + 5));
    const QString path = m_dir->filePath("large.tarnwick");
    QVERIFY(ProjectFile::save(path, data, nullptr));

    ProjectReader reader;
    QSignalSpy progress(&reader, &ProjectReader::progress);
    QSignalSpy finished(&reader, &ProjectReader::finished);
    reader.start(path);
    QVERIFY(reader.isReading());
    QVERIFY(finished.wait(20000));
    QVERIFY(!reader.isReading());
    // The first at(0) picks the first emission and the second its first argument, which carries
    // the whole result.
    const auto result = finished.at(0).at(0).value<ProjectReader::Result>();
    QCOMPARE(result.failure, ProjectReader::Failure::None);
    QCOMPARE(result.project.clips.size(), 20002);
    QCOMPARE(result.project.clips.at(0).customName, QStringLiteral("Intro"));
    // The identity in the result belongs to the bytes just read, so the unchanged file must not
    // differ from it.
    QVERIFY(!result.identity.differsOnDisk(path));
    QVERIFY(progress.count() >= 3);
    QCOMPARE(progress.constLast().at(0).toInt(), 100);

    // A read given up on reports nothing.
    reader.start(path);
    // Cancelled before the event loop runs again. The count of finished signals must stay at the
    // one from the first read.
    reader.cancel();
    QVERIFY(!finished.wait(1000));
    QCOMPARE(finished.count(), 1);
}

void ProjectSafetyTest::reader_refuses_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<ProjectReader::Failure>("failure");
    QTest::addColumn<qint64>("count");
    // Builds a project with count empty clips. The first has no comma before it, so count = 3
    // gives {},{},{} and the list takes 3 * count - 1 bytes.
    const auto objects = [](qint64 count) {
        QByteArray clips = "{}";
        clips.reserve(count * 3);
        for (qint64 i = 1; i < count; ++i)
            clips += ",{}";
        return "{\"audioFile\":\"a.mp3\",\"clips\":[" + clips + "]}";
    };
    QTest::newRow("not JSON") << QByteArray("{\"clips\": [") << ProjectReader::Failure::Invalid
                              << qint64(0);
    // A few megabytes of empty objects would make gigabytes of clips.
    QTest::newRow("over the limit")
        << objects(ProjectReader::MaxClips + 10) << ProjectReader::Failure::TooManyClips
        << ProjectReader::MaxClips + 10;
    // Braces in names do not count.
    QTest::newRow("braces in a name")
        << QByteArray("{\"audioFile\":\"a.mp3\",\"clips\":[{\"customName\":\"{{\\\"{{\"}]}")
        << ProjectReader::Failure::None << qint64(1);
}

// Calls the reader's static function directly, without a thread or signals. What is checked
// depends on the row: the reported count, the clips read, or a message that is not empty.
void ProjectSafetyTest::reader_refuses()
{
    QFETCH(QByteArray, contents);
    QFETCH(ProjectReader::Failure, failure);
    QFETCH(qint64, count);
    const QString path = write("p.tarnwick", contents);
    const ProjectReader::Result result = ProjectReader::read(path);
    QCOMPARE(result.failure, failure);
    if (failure == ProjectReader::Failure::TooManyClips)
        QCOMPARE(result.clipCount, count);
    else if (failure == ProjectReader::Failure::None)
        QCOMPARE(result.project.clips.size(), count);
    else
        QVERIFY(!result.error.isEmpty());
}

void ProjectSafetyTest::slicedClips_readAsTheWholeText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("sliced");
    // Six elements chosen to trip a scanner: brackets, a colon and an escaped quote inside a name,
    // numbers and strings in odd places, elements that are no objects, and a name that ends in an
    // escaped backslash.
    const QByteArray clips = R"([{"startMs": 1, "endMs": 2, "customName": "a, [b] {c} \" :"},
        {"startMs": 3.0, "endMs": "x", "colorR": 9}, 7, [1, 2], {}, {"customName": "\\"}])";
    QTest::newRow("clips first") << R"({"clips": )" + clips + R"(, "audioFile": "a.mp3"})" << true;
    // The clips key inside export sits one level deeper and must not be taken for the project's
    // own list.
    QTest::newRow("clips last, export after")
        << R"({ "audioFile" : "a.mp3", "export": {"format": "flac", "clips": [9]},)"
           R"( "clips" : )" +
               clips + R"( , "hasMarkIn": true, "markInMs": 5 } )"
        << true;
    QTest::newRow("\"clips\" as a value")
        << R"({"audioFile": "clips", "clips": )" + clips + "}" << true;
    QTest::newRow("no clips") << QByteArray(R"({"audioFile": "a.mp3", "clips": [ ]})") << true;
    // Here, and when the key appears twice, the scan must decline, yet the reader still has to
    // agree with a parse of the whole text.
    QTest::newRow("clips not an array")
        << QByteArray(R"({"audioFile": "a.mp3", "clips": {"startMs": 5}})") << false;
    QTest::newRow("clips twice") << R"({"clips": [], "audioFile": "a.mp3", "clips": )" + clips + "}"
                                 << false;
}

// Slices of two clips: the clips, names, colours and other keys come out as one parse of the
// whole text gives them.
void ProjectSafetyTest::slicedClips_readAsTheWholeText()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, sliced);
    // At most two clips per slice, so that even these short lists are cut several times.
    const std::optional<ClipArrayScan> scan = ClipArrayScan::scan(text, 2);
    QCOMPARE(scan.has_value(), sliced);
    QJsonObject root;
    QVERIFY(ProjectFile::parse(text, &root, nullptr));
    const ProjectData whole = ProjectFile::fromJson(root);
    const ProjectData read = ProjectReader::read(write("p.tarnwick", text)).project;
    if (scan) {
        QCOMPARE(scan->clipCount(), qint64(whole.clips.size()));
        // Half the clips, rounded up, and at least one slice: 5 clips give 6 / 2 = 3, and an empty
        // list gives 1.
        QCOMPARE(scan->sliceCount(), std::max(1, int(whole.clips.size() + 1) / 2));
    }
    QCOMPARE(read.audioFile, whole.audioFile);
    QCOMPARE(read.hasMarkIn, whole.hasMarkIn);
    QCOMPARE(read.markInMs, whole.markInMs);
    QCOMPARE(read.exportSettings, whole.exportSettings);
    QCOMPARE(read.clips.size(), whole.clips.size());
    for (int i = 0; i < whole.clips.size(); ++i) {
        QCOMPARE(read.clips.at(i).startMs, whole.clips.at(i).startMs);
        QCOMPARE(read.clips.at(i).endMs, whole.clips.at(i).endMs);
        QCOMPARE(read.clips.at(i).customName, whole.clips.at(i).customName);
        // Colours are compared only where the element itself has a colorR key. An element that is
        // no object converts to an empty one and is skipped here too.
        if (root.value("clips").toArray().at(i).toObject().contains("colorR"))
            QCOMPARE(read.clips.at(i).color, whole.clips.at(i).color);
    }
}

QTEST_MAIN(ProjectSafetyTest)
#include "tst_projectsafety.moc"
