/*
 * Runs exports on awkward input and checks what ends up on disk: hostile clip names, sources with
 * cover art, different umasks, clips past the end of the audio, a bitrate too high for mono, and
 * an FFmpeg process that does not finish. Most tests configure an ExportManager, collect results
 * and notes through exportAndWait, and then compare the complete list of files below a temporary
 * folder, so stray files count as failures too. The last test drives ExportRunner directly with a
 * hand-built job. The sources made by initTestCase are shared by the tests.
 */
#include "core/clips/ClipRegion.h"
#include "core/export/ExportJob.h"
#include "core/export/ExportManager.h"
#include "core/export/ExportRunner.h"
#include "TestSupport.h"

#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Exports that must not write where they should not, lose a cover, or claim what they did not
// do: the real FFmpeg on real files.
namespace {

constexpr int ExportTimeoutMs = 60000;

// What one export reported. Both lists stay empty after a timeout, so a check on the number of
// results catches it.
struct Outcome
{
    QList<ExportResult> results;
    QStringList notes;
};

// Takes the base name from the input file, "mono" for mono.wav. Both spies exist before the start,
// so notes emitted during startExport are collected as well; those arriving after exportFinished
// are not waited for.
Outcome exportAndWait(ExportManager &manager, const QList<ClipRegion> &clips, const QString &input)
{
    QSignalSpy finished(&manager, &ExportManager::exportFinished);
    QSignalSpy notes(&manager, &ExportManager::exportNote);
    manager.startExport(clips, input, QFileInfo(input).completeBaseName());
    Outcome outcome;
    if (finished.isEmpty() && !finished.wait(ExportTimeoutMs))
        return outcome;
    outcome.results = finished.constFirst().constFirst().value<QList<ExportResult>>();
    for (const QList<QVariant> &arguments : notes)
        outcome.notes << arguments.constFirst().toString();
    return outcome;
}

// Every file below `folder`, relative to it.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    // Hidden and system entries are included so that dot files and dangling links left by an
    // export show up. The iterator guarantees no order, hence the sort before lists are compared.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// "codec:attached_pic" of each stream.
QStringList streamsOf(const QString &file)
{
    QProcess probe;
    probe.start("ffprobe",
                {"-v", "error", "-show_entries",
                 "stream=codec_name:stream_disposition=attached_pic", "-of", "json", file});
    // The outcome is not checked here: without usable JSON the list stays empty and the caller's
    // comparison fails. For an mp3 with a cover the result is "mp3:0", "mjpeg:1", in stream order.
    probe.waitForFinished(30000);
    QStringList streams;
    const QJsonObject root = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
    for (const QJsonValue &value : root.value("streams").toArray()) {
        const QJsonObject stream = value.toObject();
        streams << stream.value("codec_name").toString() + ":" +
                       QString::number(
                           stream.value("disposition").toObject().value("attached_pic").toInt());
    }
    return streams;
}

} // namespace

class ExportSafetyTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void names_stayInTheOutputFolder_data();
    void names_stayInTheOutputFolder();
    void cover_onlyAudioIsMappedAndTheCoverIsKept_data();
    void cover_onlyAudioIsMappedAndTheCoverIsKept();
    void modes_areWhatTheUmaskAllows_data();
    void modes_areWhatTheUmaskAllows();
    void pastTheEnd_isCutOrRefusedByName();
    void ogg_bitrateFitsTheChannelCount();
    void stuckFfmpeg_isStoppedAtItsTimeLimit();

private:
    QTemporaryDir m_dir;
    QString m_mono;
    QString m_cover;
};

void ExportSafetyTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_mono = m_dir.filePath("mono.wav");
    // Six seconds, mono. The end-of-audio messages and the mono bitrate limit tested below depend
    // on both properties.
    QVERIFY(TestSupport::makeAudio(m_mono, "sine=frequency=440", 6, {"-ac", "1"}));
    // A podcast episode: mp3 with a front cover.
    m_cover = m_dir.filePath("episode.mp3");
    // The second input supplies the cover: a single red frame stored as mjpeg and flagged
    // attached_pic, which marks it as a picture belonging to the audio rather than a video track.
    QVERIFY(TestSupport::runFfmpeg({"-f",
                                    "lavfi",
                                    "-i",
                                    "sine=frequency=440:duration=4",
                                    "-f",
                                    "lavfi",
                                    "-i",
                                    "color=red:size=32x32:duration=1",
                                    "-map",
                                    "0:a",
                                    "-map",
                                    "1:v",
                                    "-frames:v",
                                    "1",
                                    "-codec:v",
                                    "mjpeg",
                                    "-disposition:v",
                                    "attached_pic",
                                    "-codec:a",
                                    "libmp3lame",
                                    m_cover}));
}

void ExportSafetyTest::names_stayInTheOutputFolder_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("clipName");
    QTest::addColumn<QString>("expected");
    // The first high and the last low surrogate code unit. Standing alone, neither has a valid
    // UTF-8 form, so such a name cannot be turned into a file name unchanged; the rows expect the
    // replacement character instead.
    const QString high = QString(QChar(0xd800));
    const QString low = QString(QChar(0xdfff));
    const QString replacement = QString(QChar(QChar::ReplacementCharacter));
    QTest::newRow("absolute name with an unpaired high surrogate")
        << "{name}"
        << "/abs/path/ABS" + high << "_abs_path_ABS" + replacement;
    QTest::newRow("climbing name with an unpaired low surrogate")
        << "{name}"
        << "sub/../../../UP" + low << "sub_.._.._.._UP" + replacement;
    // Slashes written in the pattern itself are replaced just like those coming from the clip
    // name.
    QTest::newRow("absolute pattern around such a name") << "/etc/{clip}"
                                                         << "x" + high + "/y"
                                                         << "_etc_x" + replacement + "_y";
    // Without a slash there is nothing to replace, yet the name is a special directory entry, so
    // an underscore is expected in front.
    QTest::newRow("dot dot alone") << "{name}"
                                   << ".."
                                   << "_..";
    QTest::newRow("backslash and control characters")
        << "{name}" << QString("a\\b\tc\nd") << "a_b_c_d";
    // The four-byte UTF-8 sequence becomes two surrogates in a QString. A cleanup that looked at
    // single code units would damage it; a valid pair has to come through unchanged.
    QTest::newRow("paired surrogates stay")
        << "{name}" << QString::fromUtf8("song \xF0\x9F\x8E\xB5")
        << QString::fromUtf8("song \xF0\x9F\x8E\xB5");
}

void ExportSafetyTest::names_stayInTheOutputFolder()
{
    QFETCH(QString, pattern);
    QFETCH(QString, clipName);
    QFETCH(QString, expected);
    QTemporaryDir root;
    // Nested so that a climbing name would still land below `root`, where filesBelow can see it:
    // a/b/out/sub/../../../UP leads to a/UP. The sub folder is created so that such a path would
    // really resolve.
    const QString out = root.filePath("a/b/out");
    QVERIFY(QDir().mkpath(out + "/sub"));
    ExportManager manager;
    manager.setOutputDirectory(out);
    manager.setFormat("wav");
    manager.setNamingPattern(pattern);
    const Outcome outcome = exportAndWait(manager, {ClipRegion(0, 500, clipName)}, m_mono);
    QCOMPARE(outcome.results.size(), 1);
    const ExportResult &result = outcome.results.constFirst();
    QVERIFY2(result.success, qPrintable(result.errorMessage));
    QCOMPARE(result.outputFile, out + "/" + expected + ".wav");
    // Lists everything below the root and not just the output folder, so a file written one or two
    // levels up fails the test.
    QCOMPARE(filesBelow(root.path()), QStringList{"a/b/out/" + expected + ".wav"});
}

// Each row gives the exact streams in order, audio first. Rows for ogg and wav expect the audio
// alone, the others also the cover with its attached_pic flag still set.
void ExportSafetyTest::cover_onlyAudioIsMappedAndTheCoverIsKept_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("streams");
    QTest::newRow("mp3") << "mp3" << QStringList{"mp3:0", "mjpeg:1"};
    QTest::newRow("m4a") << "m4a" << QStringList{"aac:0", "mjpeg:1"};
    QTest::newRow("flac") << "flac" << QStringList{"flac:0", "mjpeg:1"};
    QTest::newRow("ogg has no video stream") << "ogg" << QStringList{"vorbis:0"};
    QTest::newRow("wav") << "wav" << QStringList{"pcm_s16le:0"};
    QTest::newRow("copy of the mp3") << "original" << QStringList{"mp3:0", "mjpeg:1"};
}

void ExportSafetyTest::cover_onlyAudioIsMappedAndTheCoverIsKept()
{
    QFETCH(QString, format);
    QFETCH(QStringList, streams);
    QTemporaryDir out;
    ExportManager manager;
    manager.setOutputDirectory(out.path());
    manager.setFormat(format);
    // Two of the clips start well after the beginning of the source, so the cover has to survive a
    // cut that leaves the start out. The last one ends at 3900 ms, inside the 4 s of audio.
    const Outcome outcome = exportAndWait(
        manager, {ClipRegion(0, 1000), ClipRegion(1500, 2500), ClipRegion(3000, 3900)}, m_cover);
    QCOMPARE(outcome.results.size(), 3);
    for (const ExportResult &result : outcome.results) {
        QVERIFY2(result.success, qPrintable(result.errorMessage));
        QCOMPARE(streamsOf(result.outputFile), streams);
    }
    QCOMPARE(filesBelow(out.path()).size(), 3);
}

void ExportSafetyTest::modes_areWhatTheUmaskAllows_data()
{
    // The usual mode of a new file is 0666 without the bits set in the umask: for 027 that gives
    // 0640.
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("mode");
    QTest::newRow("022") << 022 << 0644;
    QTest::newRow("027") << 027 << 0640;
    QTest::newRow("002") << 002 << 0664;
}

void ExportSafetyTest::modes_areWhatTheUmaskAllows()
{
    QFETCH(int, umask);
    QFETCH(int, mode);
    QTemporaryDir out;
    // The umask belongs to the whole process and is inherited by FFmpeg, so it is set before the
    // export and restored before any check can return early. The :: prefix is needed because the
    // local variable umask hides the function.
    const mode_t previous = ::umask(mode_t(umask));
    ExportManager manager;
    manager.setOutputDirectory(out.path());
    manager.setFormat("mp3");
    const Outcome outcome = exportAndWait(manager, {ClipRegion(0, 500)}, m_mono);
    ::umask(previous);
    QCOMPARE(outcome.results.size(), 1);
    QVERIFY(outcome.results.constFirst().success);
    struct stat info = {};
    QCOMPARE(::stat(QFile::encodeName(outcome.results.constFirst().outputFile).constData(), &info),
             0);
    // Masks off the file type bits, which st_mode holds together with the permissions.
    QCOMPARE(int(info.st_mode & 0777), mode);
}

// Covers the three positions relative to the 6 s source: inside it, crossing its end, and starting
// after it. Shortening counts as success with a note, while a clip with no audio at all is a
// failure.
void ExportSafetyTest::pastTheEnd_isCutOrRefusedByName()
{
    QTemporaryDir out;
    ExportManager manager;
    manager.setOutputDirectory(out.path());
    manager.setFormat("mp3");
    const Outcome outcome = exportAndWait(
        manager,
        {ClipRegion(1000, 2000), ClipRegion(5000, 9000, "Outro"), ClipRegion(7000, 8000, "Gone")},
        m_mono);
    QCOMPARE(outcome.results.size(), 3);
    QVERIFY(outcome.results.at(0).success);
    QVERIFY(outcome.results.at(0).note.isEmpty());

    const ExportResult &crossing = outcome.results.at(1);
    QVERIFY2(crossing.success, qPrintable(crossing.errorMessage));
    // Messages count clips from 1, so list index 1 is "Clip 2".
    QCOMPARE(crossing.note, "Clip 2 (\"Outro\") was cut at the end of the audio, 00:06.000; it "
                            "was to end at 00:09.000.");
    // From 5000 ms to the end at 6000 ms leaves 1.0 s. The slack of 0.06 s is a little more than
    // two mp3 frames of 1152 / 44100 = 0.026 s.
    QVERIFY(qAbs(TestSupport::probeDuration(crossing.outputFile) - 1.0) < 0.06);

    const ExportResult &after = outcome.results.at(2);
    QVERIFY(!after.success);
    QCOMPARE(after.errorMessage, "Clip 3 (\"Gone\") was not exported: it starts at 00:07.000, "
                                 "after the end of the audio at 00:06.000.");
    // A refused clip still has its own entry in the results, but no file may exist at its path;
    // the count below allows for the other two clips.
    QVERIFY(!QFileInfo::exists(after.outputFile));
    QCOMPARE(filesBelow(out.path()).size(), 2);
}

void ExportSafetyTest::ogg_bitrateFitsTheChannelCount()
{
    QTemporaryDir out;
    ExportManager manager;
    manager.setOutputDirectory(out.path());
    manager.setFormat("ogg");
    manager.setBitrate(320);
    const Outcome outcome = exportAndWait(manager, {ClipRegion(0, 1000)}, m_mono);
    QCOMPARE(outcome.results.size(), 1);
    QVERIFY2(outcome.results.constFirst().success,
             qPrintable(outcome.results.constFirst().errorMessage));
    // Comparing the whole list also requires that the note is given exactly once. The channel
    // check after it makes sure the audio stayed mono and was not widened to reach the requested
    // bitrate.
    QCOMPARE(outcome.notes, QStringList{"Ogg Vorbis clips are written at 240 kbps instead of 320 "
                                        "kbps: that is the most the encoder takes for mono audio "
                                        "at 44100 Hz."});
    QCOMPARE(TestSupport::probeStreamField(outcome.results.constFirst().outputFile, "channels"),
             "1");
}

void ExportSafetyTest::stuckFfmpeg_isStoppedAtItsTimeLimit()
{
    // Gigabytes of nothing after a real mp3 header: FFmpeg reads on and on for a sync word.
    const QString sparse = m_dir.filePath("sparse.mp3");
    QVERIFY(QFile::copy(m_cover, sparse));
    // The cast makes the product 64-bit; 8 * 1024 * 1024 * 1024 does not fit an int. Growing the
    // file this way adds a hole that reads as zeros and takes hardly any disk space where sparse
    // files are supported.
    QVERIFY(QFile::resize(sparse, qint64(8) * 1024 * 1024 * 1024));
    QTemporaryDir out;
    ExportJob job;
    job.inputFile = sparse;
    job.outputFile = out.filePath("deep.mp3");
    // One second of audio wanted an hour into the file, far behind the 4 s of real sound, so
    // FFmpeg has to work through the zeros.
    job.startMs = 3600000;
    job.endMs = 3601000;
    job.format = "mp3";
    job.bitrate = 128;
    // Short enough to expire while FFmpeg is still reading. The error text gives whole seconds, so
    // 1500 ms appears as "1 s".
    job.timeLimitMs = 1500;
    ExportRunner runner;
    QSignalSpy finished(&runner, &ExportRunner::finished);
    QElapsedTimer timer;
    timer.start();
    runner.start(ExportManager::findFFmpeg(), {job});
    QVERIFY(finished.wait(ExportTimeoutMs));
    // Well below the 60 s wait but far above the 1.5 s limit, which leaves a slow machine room to
    // stop the process.
    QVERIFY(timer.elapsed() < 15000);
    const ExportResult result =
        finished.constFirst().constFirst().value<QList<ExportResult>>().constFirst();
    QVERIFY(!result.success);
    QVERIFY2(result.errorMessage.startsWith("FFmpeg did not finish this clip within 1 s"),
             qPrintable(result.errorMessage));
    // Stopping the process must also remove whatever it had begun to write.
    QCOMPARE(filesBelow(out.path()), QStringList());
}

QTEST_GUILESS_MAIN(ExportSafetyTest)
#include "tst_exportsafety.moc"
