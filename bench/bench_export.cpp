// Exports 100 clips of 30 s spread over a 60-minute mp3, re-encoded to mp3 192k and copied as
// "Original", each three ways: one at a time with the start after the input (a plain loop of
// FFmpeg runs, each decoding the file from its start), the fair reference of `xargs -P N`
// running `ffmpeg -ss S -i in -t D` with the same N as the export, and through ExportManager's
// default (hybrid seeking, parallel runs). Prints the times, the ratios against both references
// and whether the decoded samples of the one-at-a-time way and the export are the same, clip by
// clip number (re-encoded only: copies cut at the source's frames). Then the publishing choices:
// the same mp3 export with loudness on against off, and the clips joined into one mp3 with a
// chapter each against one FFmpeg run of the concat filter over the same stretches.
//
// Usage: bench_export [source.mp3] [rounds] [mp3|original|loudness|joined] [clips]
#include "core/clips/ClipRegion.h"
#include "core/export/ExportJob.h"
#include "core/export/ExportManager.h"
#include "core/export/ExportSettings.h"
#include "core/export/ExportScope.h"
#include "core/export/FfmpegCommand.h"
#include "core/export/LoudnessAdjustment.h"

#include <cstdio>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Times ExportManager against FFmpeg references over the same stretches of one source. Each way
// gets its clips from benchClips, writes to a folder of its own and returns elapsed milliseconds,
// which main and the two publishing benchmarks add up over the rounds and turn into ratios. The
// order of the sides alternates between rounds, and checks such as hashing or probing stay outside
// the timers. ClipCount is shared state: main must set it before the first clips are built,
// because benchClips and differingClips both read it.
int ClipCount = 100;
constexpr qint64 ClipMs = 30000;
// From start to start, which leaves a gap of 5.7 s after each 30 s clip. With 100 clips the last
// runs from 99 * 35700 = 3534300 ms to 3564300 ms, still inside the 3600 s source.
constexpr qint64 SpacingMs = 35700;

// Both generators are endless, so the -t among the output options is what ends the file. Returns
// false if FFmpeg cannot be started or fails.
bool makeSource(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-hide_banner",
                            "-loglevel",
                            "error",
                            "-y",
                            "-f",
                            "lavfi",
                            "-i",
                            "anoisesrc=color=pink:amplitude=0.2:sample_rate=44100",
                            "-f",
                            "lavfi",
                            "-i",
                            "sine=frequency=440:sample_rate=44100",
                            "-filter_complex",
                            "amix=inputs=2",
                            "-ac",
                            "2",
                            "-t",
                            "3600",
                            "-codec:a",
                            "libmp3lame",
                            "-b:a",
                            "192k",
                            path});
    return ffmpeg.waitForFinished(-1) && ffmpeg.exitCode() == 0;
}

// Computed anew from the constants on every call, so all ways cut identical stretches. The third
// clip, for example, runs from 71400 to 101400 ms.
QList<ClipRegion> benchClips()
{
    QList<ClipRegion> clips;
    for (int i = 0; i < ClipCount; ++i)
        clips.append(ClipRegion(i * SpacingMs, i * SpacingMs + ClipMs));
    return clips;
}

// The clip files of a folder by the number their name ends in, however wide it is written:
// the export pads it to the clip count, the references here do not.
QMap<int, QString> clipFiles(const QString &dir)
{
    static const QRegularExpression number(QStringLiteral("(\\d+)$"));
    QMap<int, QString> files;
    for (const QFileInfo &file : QDir(dir).entryInfoList(QDir::Files)) {
        // The base name leaves out the extension, so the 3 of mp3 is not taken for a clip number.
        // "hour_clip007.mp3" and "hour_clip7.mp3" both give 7, and files without a number at the
        // end are left out.
        const QRegularExpressionMatch match = number.match(file.completeBaseName());
        if (match.hasMatch())
            files.insert(match.captured(1).toInt(), file.filePath());
    }
    return files;
}

// How many clips needed loudnorm's limiter rather than one gain, and how many a true-peak pass
// because their sample peak left the ceiling in reach.
struct LoudnessCounts
{
    // Counts adjustments whose mode is Dynamic. runManager adds to both fields without resetting
    // them, so a caller passes a fresh struct for each export.
    int dynamic = 0;
    int truePeakMeasured = 0;
};

// Runs one export from start to finish with a manager of its own and blocks in a local event loop
// until it has finished or been refused. The output folder and format replace whatever the
// publishing settings hold. A single file name asks for one joined file. The elapsed time is
// returned even when clips failed, which is then reported on stderr.
qint64 runManager(const QString &source, const QString &outDir, const QString &format,
                  const ExportSettings &publishing = {}, const QString &singleFile = {},
                  LoudnessCounts *counts = nullptr)
{
    ExportManager manager;
    ExportSettings settings = publishing;
    settings.outputDirectory = outDir;
    settings.format = format;
    manager.setSettings(settings);
    QEventLoop loop;
    int failed = 0;
    QObject::connect(
        &manager, &ExportManager::exportFinished, &loop, [&](const QList<ExportResult> &results) {
            for (const ExportResult &result : results) {
                failed += result.success ? 0 : 1;
                // One result can carry several loudness entries, so they are counted one by one
                // rather than per result.
                for (const LoudnessAdjustment &loudness : result.loudness) {
                    // The counts are optional; exports that do not adjust loudness leave the
                    // pointer null.
                    if (!counts)
                        continue;
                    counts->dynamic += loudness.mode == LoudnessAdjustment::Mode::Dynamic ? 1 : 0;
                    counts->truePeakMeasured += loudness.measured.truePeakMeasured ? 1 : 0;
                }
            }
            loop.quit();
        });
    // A refused export has to leave the loop as well, otherwise the benchmark would wait for a
    // finish signal that does not come.
    QObject::connect(&manager, &ExportManager::exportError, &loop, [&](const QString &error) {
        std::fprintf(stderr, "export refused: %s\n", qPrintable(error));
        loop.quit();
    });
    ExportScope scope;
    scope.singleFile = singleFile;
    QElapsedTimer timer;
    // Starts after the settings are in place, so it covers building the clips, starting the export
    // and waiting for it to end.
    timer.start();
    manager.startExport(benchClips(), source, "hour", scope);
    loop.exec();
    if (failed > 0)
        std::fprintf(stderr, "%d clips failed\n", failed);
    return timer.elapsed();
}

// One FFmpeg after the other, the start and the length after the input.
qint64 runOutputSeeking(const QString &program, const QString &source, const QString &outDir,
                        bool copy)
{
    const QList<ClipRegion> clips = benchClips();
    // FFmpeg does not create missing folders, so this has to come before the first run.
    QDir().mkpath(outDir);
    QElapsedTimer total;
    total.start();
    for (int i = 0; i < clips.size(); ++i) {
        // Numbered from 1 without padding, and clipFiles relies on the number standing at the end
        // of the name to pair it with the export's file.
        const QString output = QDir(outDir).filePath(QString("hour_clip%1.mp3").arg(i + 1));
        // With -ss after -i FFmpeg reads the input from its beginning and throws away everything
        // before the start. The cost grows with the position: the hundredth clip goes through 3534
        // s of audio to keep 30 s.
        QStringList arguments = {"-hide_banner", "-loglevel",
                                 "error",        "-y",
                                 "-i",           source,
                                 "-ss",          FfmpegCommand::timeText(clips.at(i).startMs),
                                 "-t",           FfmpegCommand::timeText(ClipMs)};
        arguments << (copy ? QStringList{"-codec:a", "copy"}
                           : QStringList{"-codec:a", "libmp3lame", "-b:a", "192k"})
                  << output;
        QProcess ffmpeg;
        ffmpeg.start(program, arguments);
        // A failed run is reported but its time stays in the total, so a figure printed after such
        // a message is not comparable.
        if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitCode() != 0)
            std::fprintf(stderr, "plain run %d failed\n", i + 1);
    }
    return total.elapsed();
}

// The fair reference: the same number of FFmpegs at once, each seeking the input itself.
qint64 runXargs(const QString &program, const QString &source, const QString &outDir, bool copy,
                int parallel)
{
    const QList<ClipRegion> clips = benchClips();
    QDir().mkpath(outDir);
    QByteArray lines;
    for (int i = 0; i < clips.size(); ++i) {
        // Here -ss stands before -i, so FFmpeg jumps close to the start instead of reading up to
        // it. The -t after the input limits the output to the clip length.
        QStringList arguments = {"-hide_banner", "-loglevel",
                                 "error",        "-y",
                                 "-ss",          FfmpegCommand::timeText(clips.at(i).startMs),
                                 "-i",           source,
                                 "-t",           FfmpegCommand::timeText(ClipMs)};
        arguments << (copy ? QStringList{"-codec:a", "copy"}
                           : QStringList{"-codec:a", "libmp3lame", "-b:a", "192k"})
                  << QDir(outDir).filePath(QString("hour_clip%1.mp3").arg(i + 1));
        // One line holds the arguments of one FFmpeg run, matching the -L 1 below, which makes
        // xargs start one command per line.
        lines += arguments.join(' ').toUtf8() + '\n';
    }
    QProcess xargs;
    QElapsedTimer total;
    total.start();
    // The program name is the fixed part of each command, and xargs appends the words of a line to
    // it. At most the given number run at once, with the next started when one ends.
    xargs.start("xargs", {"-P", QString::number(parallel), "-L", "1", program});
    xargs.write(lines);
    // Ends the input of xargs. Without it xargs would keep waiting for more lines and the wait
    // below would not return.
    xargs.closeWriteChannel();
    // xargs itself exits with a nonzero code if any of its commands failed, so this one check
    // covers all the clips.
    if (!xargs.waitForFinished(-1) || xargs.exitCode() != 0)
        std::fprintf(stderr, "xargs reference failed: %s\n",
                     xargs.readAllStandardError().constData());
    return total.elapsed();
}

// Hashes the decoded 16-bit samples rather than the file, so differences in tags or container do
// not count. The samples are held in memory at once: 30 s of 44.1 kHz stereo is 30 * 44100 * 4 =
// 5,292,000 bytes.
QByteArray decodedHash(const QString &program, const QString &file)
{
    QProcess ffmpeg;
    ffmpeg.start(program, {"-hide_banner", "-loglevel", "error", "-i", file, "-map", "0:a", "-f",
                           "s16le", "-"});
    ffmpeg.waitForFinished(-1);
    return QCryptographicHash::hash(ffmpeg.readAllStandardOutput(), QCryptographicHash::Md5);
}

// A clip missing on either side counts as differing.
int differingClips(const QString &program, const QString &a, const QString &b)
{
    const QMap<int, QString> left = clipFiles(a);
    const QMap<int, QString> right = clipFiles(b);
    int differing = 0;
    // Goes through the expected numbers rather than the files found, so a clip absent from both
    // folders is noticed as well.
    for (int number = 1; number <= ClipCount; ++number) {
        const QString one = left.value(number);
        const QString other = right.value(number);
        // The checks for a missing file come first and cut the expression short, so nothing is
        // decoded unless both files are there.
        differing += !one.isEmpty() && !other.isEmpty() &&
                             decodedHash(program, one) == decodedHash(program, other)
                         ? 0
                         : 1;
    }
    return differing;
}

// The same stretches as the joined export, cut and joined by one FFmpeg, without chapters.
qint64 runConcat(const QString &program, const QString &source, const QString &output)
{
    QStringList arguments = {"-hide_banner", "-nostdin", "-loglevel", "error", "-y"};
    QString graph;
    const QList<ClipRegion> clips = benchClips();
    for (int i = 0; i < clips.size(); ++i) {
        // Options before -i belong to the input that follows, so start and length must be given
        // again for each clip. The source is opened once per clip, and input number i is clip
        // number i.
        arguments << "-ss" << FfmpegCommand::timeText(clips.at(i).startMs) << "-t"
                  << FfmpegCommand::timeText(ClipMs) << "-i" << source;
        graph += QStringLiteral("[%1:a:0]").arg(i);
    }
    // For two clips the finished graph reads [0:a:0][1:a:0]concat=n=2:v=0:a=1[joined]. The n must
    // equal the number of input labels in front of it, and the label at the end is what -map
    // picks.
    graph += QStringLiteral("concat=n=%1:v=0:a=1[joined]").arg(clips.size());
    arguments << "-filter_complex" << graph << "-map"
              << "[joined]"
              << "-codec:a"
              << "libmp3lame"
              << "-b:a"
              << "192k" << output;
    QProcess ffmpeg;
    QElapsedTimer timer;
    timer.start();
    ffmpeg.start(program, arguments);
    if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitCode() != 0)
        std::fprintf(stderr, "concat run failed: %s\n", ffmpeg.readAllStandardError().constData());
    return timer.elapsed();
}

// Looks for ffprobe in the folder of the FFmpeg in use. Output that is not valid JSON, or has no
// chapters entry, gives 0.
int chapterCount(const QString &program, const QString &file)
{
    QProcess ffprobe;
    ffprobe.start(QFileInfo(program).dir().filePath("ffprobe"),
                  {"-v", "error", "-show_chapters", "-of", "json", file});
    ffprobe.waitForFinished(-1);
    return int(QJsonDocument::fromJson(ffprobe.readAllStandardOutput())
                   .object()
                   .value("chapters")
                   .toArray()
                   .size());
}

// Length of the whole file in seconds, as its container states it; output that is not a number
// gives 0. It lets a reader see that both joined files cover about the same time, 3000 s for 100
// clips.
double probedSeconds(const QString &program, const QString &file)
{
    QProcess ffprobe;
    ffprobe.start(QFileInfo(program).dir().filePath("ffprobe"),
                  {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", file});
    ffprobe.waitForFinished(-1);
    return ffprobe.readAllStandardOutput().trimmed().toDouble();
}

double seconds(qint64 ms)
{
    return ms / 1000.0;
}

struct Mode
{
    const char *name;
    // Used in three places: as the format handed to the export, as the prefix of the output
    // folders and as the word the third argument is compared with.
    const char *format;
    // Makes the references copy the stream instead of encoding it, and also goes into the choice
    // of how many runs go in parallel.
    bool copy;
};

// Compares the same mp3 export with and without loudness adjustment. Both sides go through
// runManager, so the ratio shows the price of the measuring and adjusting alone.
void benchLoudness(const QString &source, const QString &dir, int rounds)
{
    ExportSettings loudness;
    loudness.normalizeLoudness = true;
    loudness.loudnessTarget = -16.0;
    qint64 plainTotal = 0;
    qint64 loudTotal = 0;
    for (int round = 0; round < rounds; ++round) {
        // The round is part of the folder name, so no export finds files of an earlier one in its
        // way.
        const QString plainDir = QDir(dir).filePath(QString("loudness-off%1").arg(round));
        const QString loudDir = QDir(dir).filePath(QString("loudness-on%1").arg(round));
        qint64 plain = 0;
        qint64 loud = 0;
        LoudnessCounts counts;
        // Even rounds start with the plain export and odd ones with the loud one, so that being
        // first or second evens out over an even number of rounds.
        if (round % 2 == 0) {
            plain = runManager(source, plainDir, "mp3");
            loud = runManager(source, loudDir, "mp3", loudness, {}, &counts);
        } else {
            loud = runManager(source, loudDir, "mp3", loudness, {}, &counts);
            plain = runManager(source, plainDir, "mp3");
        }
        plainTotal += plain;
        loudTotal += loud;
        // The ratio is time with loudness over time without. The divisor is kept at 1 ms or more
        // to rule out a division by zero.
        std::printf("loudness round %d: off %.2f s, on (-16 LUFS, -1 dBTP) %.2f s, %d of %d "
                    "clips limited dynamically, %d measured for their true peak; ratio %.2f "
                    "(aim: at most 2)\n",
                    round + 1, seconds(plain), seconds(loud), counts.dynamic, ClipCount,
                    counts.truePeakMeasured, double(loud) / qMax<qint64>(plain, 1));
    }
    // The ratio is taken from the totals, so longer rounds weigh more than they would in an
    // average of the ratios per round.
    std::printf("loudness mean: off %.2f s, on %.2f s; ratio %.2f\n", seconds(plainTotal) / rounds,
                seconds(loudTotal) / rounds, double(loudTotal) / qMax<qint64>(plainTotal, 1));
}

void benchJoined(const QString &program, const QString &source, const QString &dir, int rounds)
{
    qint64 concatTotal = 0;
    qint64 joinedTotal = 0;
    for (int round = 0; round < rounds; ++round) {
        const QString concatFile = QDir(dir).filePath(QString("concat%1.mp3").arg(round));
        const QString joinedDir = QDir(dir).filePath(QString("joined%1").arg(round));
        // The concat file goes into the existing folder, but the joined export gets one of its
        // own, created here before it is used.
        QDir().mkpath(joinedDir);
        const QString joinedFile = QDir(joinedDir).filePath("hour.mp3");
        qint64 concat = 0;
        qint64 joined = 0;
        if (round % 2 == 0) {
            concat = runConcat(program, source, concatFile);
            // The full path of the joined file is passed besides its folder; it is what makes the
            // export write one file rather than one per clip.
            joined = runManager(source, joinedDir, "mp3", {}, joinedFile);
        } else {
            joined = runManager(source, joinedDir, "mp3", {}, joinedFile);
            concat = runConcat(program, source, concatFile);
        }
        concatTotal += concat;
        joinedTotal += joined;
        // The files are probed while this line is put together, after both timers have been read.
        // A ratio above 1 means the export took longer than the single concat run.
        std::printf("joined round %d: one concat run %.2f s (%.1f s long); joined with chapters "
                    "%.2f s (%.1f s long, %d chapters); ratio %.2f\n",
                    round + 1, seconds(concat), probedSeconds(program, concatFile), seconds(joined),
                    probedSeconds(program, joinedFile), chapterCount(program, joinedFile),
                    double(joined) / qMax<qint64>(concat, 1));
    }
    std::printf("joined mean: concat %.2f s, joined with chapters %.2f s; ratio %.2f\n",
                seconds(concatTotal) / rounds, seconds(joinedTotal) / rounds,
                double(joinedTotal) / qMax<qint64>(concatTotal, 1));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Everything generated or exported goes in here and is deleted when main returns. A source
    // named on the command line is just read.
    QTemporaryDir dir;
    QString source = app.arguments().value(1);
    // A missing, zero or unreadable value becomes one round, which also keeps the means from being
    // divided by zero.
    const int rounds = qMax(1, app.arguments().value(2, "1").toInt());
    // One mode alone, for measuring it; all of them by default.
    const QString only = app.arguments().value(3);
    // Set before any clips are built. The upper limit of 100 keeps the last clip inside the
    // generated hour, where it ends at 3564.3 s; a source of one's own has to be that long too.
    ClipCount = qBound(1, app.arguments().value(4, "100").toInt(), 100);
    if (source.isEmpty()) {
        source = dir.filePath("hour.mp3");
        QElapsedTimer timer;
        timer.start();
        if (!makeSource(source)) {
            std::fprintf(stderr, "could not generate the source\n");
            return 1;
        }
        std::printf("generated 60-minute mp3 in %.1f s\n", seconds(timer.elapsed()));
    }
    // The references run the FFmpeg that ExportManager finds, so that the comparison is not
    // between two different builds.
    const QString program = ExportManager::findFFmpeg();
    if (program.isEmpty()) {
        std::fprintf(stderr, "FFmpeg not found\n");
        return 1;
    }
    std::printf("%d clips of %lld s, %d parallel runs by default, %d for copies\n", ClipCount,
                ClipMs / 1000, ExportSettings::automaticParallelRuns(),
                ExportSettings::automaticParallelRuns(true));

    // The re-encoding mode has to come first, as the copying mode is later compared with its
    // total.
    const Mode modes[] = {{"mp3 192k", "mp3", false}, {"Original", "original", true}};
    double reencodingOneAtATime = 0;
    for (const Mode &mode : modes) {
        if (!only.isEmpty() && only != QLatin1String(mode.format))
            continue;
        qint64 plainTotal = 0;
        qint64 xargsTotal = 0;
        qint64 managerTotal = 0;
        // The xargs reference gets the number of parallel runs the default settings give for this
        // mode, so that both sides have the same share of the machine.
        const int parallel = ExportSettings().effectiveParallelRuns(mode.copy);
        for (int round = 0; round < rounds; ++round) {
            const QString plainDir =
                dir.filePath(QString("%1-plain%2").arg(mode.format).arg(round));
            const QString xargsDir =
                dir.filePath(QString("%1-xargs%2").arg(mode.format).arg(round));
            const QString managerDir =
                dir.filePath(QString("%1-manager%2").arg(mode.format).arg(round));
            // Alternate the order so that no side always runs on a warmer machine.
            qint64 plain = 0;
            qint64 fair = 0;
            qint64 manager = 0;
            if (round % 2 == 0) {
                plain = runOutputSeeking(program, source, plainDir, mode.copy);
                fair = runXargs(program, source, xargsDir, mode.copy, parallel);
                manager = runManager(source, managerDir, mode.format);
            } else {
                manager = runManager(source, managerDir, mode.format);
                fair = runXargs(program, source, xargsDir, mode.copy, parallel);
                plain = runOutputSeeking(program, source, plainDir, mode.copy);
            }
            plainTotal += plain;
            xargsTotal += fair;
            managerTotal += manager;
            // Both ratios are reference time over export time, so here a value above 1 means the
            // export was faster, the other way round from the loudness and joined figures.
            std::printf("%s round %d: one at a time, output seeking %.2f s; xargs -P %d, input "
                        "seeking %.2f s; default %.2f s; ratios %.2f and %.2f\n",
                        mode.name, round + 1, seconds(plain), parallel, seconds(fair),
                        seconds(manager), double(plain) / qMax<qint64>(manager, 1),
                        double(fair) / qMax<qint64>(manager, 1));
            // A copy starts at one of the source's own frames, the export's at the one before
            // the cut, the reference's at the one after it: their samples differ by design.
            if (round == 0 && !mode.copy) {
                // Done in the first round alone and outside the timers, as it decodes up to two
                // files per clip, 200 for the full count.
                std::printf("%s: clips whose decoded samples differ between the one-at-a-time "
                            "way and the default: %d of %d\n",
                            mode.name, differingClips(program, plainDir, managerDir), ClipCount);
            }
        }
        std::printf("%s mean: one at a time %.2f s, xargs -P %d %.2f s, default %.2f s; ratio "
                    "against one at a time %.2f, against xargs %.2f\n",
                    mode.name, seconds(plainTotal) / rounds, parallel, seconds(xargsTotal) / rounds,
                    seconds(managerTotal) / rounds,
                    double(plainTotal) / qMax<qint64>(managerTotal, 1),
                    double(xargsTotal) / qMax<qint64>(managerTotal, 1));
        // Both totals cover the same number of rounds, so they can be divided without taking
        // means. If the mp3 mode was left out the value is still 0 and the comparison is not
        // printed.
        if (!mode.copy)
            reencodingOneAtATime = double(plainTotal);
        else if (reencodingOneAtATime > 0)
            std::printf("Original by default against re-encoding one at a time: ratio %.1f\n",
                        reencodingOneAtATime / qMax<qint64>(managerTotal, 1));
    }
    // The third argument can also name one of these two, in which case the loop above has skipped
    // both of its modes.
    if (only.isEmpty() || only == QLatin1String("loudness"))
        benchLoudness(source, dir.path(), rounds);
    if (only.isEmpty() || only == QLatin1String("joined"))
        benchJoined(program, source, dir.path(), rounds);
    return 0;
}
