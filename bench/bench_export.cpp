// Exports 100 clips of 30 s spread over a 60-minute mp3, re-encoded to mp3 192k and copied as
// "Original", each three ways: one at a time with the start after the input (a plain loop of
// FFmpeg runs, each decoding the file from its start), the fair reference of `xargs -P N`
// running `ffmpeg -ss S -i in -t D` with the same N as the export, and through ExportManager's
// default (hybrid seeking, parallel runs). Prints the times, the ratios against both references
// and whether the decoded samples of the one-at-a-time way and the export are the same.
// Usage: bench_export [source.mp3] [rounds] [mp3|original] [clips]
#include "core/clips/ClipRegion.h"
#include "core/export/ExportJob.h"
#include "core/export/ExportManager.h"
#include "core/export/ExportSettings.h"
#include "core/export/FfmpegCommand.h"

#include <cstdio>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

int ClipCount = 100;
constexpr qint64 ClipMs = 30000;
constexpr qint64 SpacingMs = 35700;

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

QList<ClipRegion> benchClips()
{
    QList<ClipRegion> clips;
    for (int i = 0; i < ClipCount; ++i)
        clips.append(ClipRegion(i * SpacingMs, i * SpacingMs + ClipMs));
    return clips;
}

QStringList outputs(const QString &dir)
{
    QStringList files;
    for (const QString &name : QDir(dir).entryList(QDir::Files, QDir::Name))
        files << QDir(dir).filePath(name);
    return files;
}

qint64 runManager(const QString &source, const QString &outDir, const QString &format)
{
    ExportManager manager;
    ExportSettings settings;
    settings.outputDirectory = outDir;
    settings.format = format;
    manager.setSettings(settings);
    QEventLoop loop;
    int failed = 0;
    QObject::connect(&manager, &ExportManager::exportFinished, &loop,
                     [&](const QList<ExportResult> &results) {
                         for (const ExportResult &result : results)
                             failed += result.success ? 0 : 1;
                         loop.quit();
                     });
    QElapsedTimer timer;
    timer.start();
    manager.startExport(benchClips(), source, "hour");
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
    QDir().mkpath(outDir);
    QElapsedTimer total;
    total.start();
    for (int i = 0; i < clips.size(); ++i) {
        const QString output = QDir(outDir).filePath(QString("hour_clip%1.mp3").arg(i + 1));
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
        QStringList arguments = {"-hide_banner", "-loglevel", "error", "-y", "-ss",
                                 FfmpegCommand::timeText(clips.at(i).startMs), "-i", source, "-t",
                                 FfmpegCommand::timeText(ClipMs)};
        arguments << (copy ? QStringList{"-codec:a", "copy"}
                           : QStringList{"-codec:a", "libmp3lame", "-b:a", "192k"})
                  << QDir(outDir).filePath(QString("hour_clip%1.mp3").arg(i + 1));
        lines += arguments.join(' ').toUtf8() + '\n';
    }
    QProcess xargs;
    QElapsedTimer total;
    total.start();
    xargs.start("xargs", {"-P", QString::number(parallel), "-L", "1", program});
    xargs.write(lines);
    xargs.closeWriteChannel();
    if (!xargs.waitForFinished(-1) || xargs.exitCode() != 0)
        std::fprintf(stderr, "xargs reference failed: %s\n", xargs.readAllStandardError().constData());
    return total.elapsed();
}

QByteArray decodedHash(const QString &program, const QString &file)
{
    QProcess ffmpeg;
    ffmpeg.start(program, {"-hide_banner", "-loglevel", "error", "-i", file, "-map", "0:a", "-f",
                           "s16le", "-"});
    ffmpeg.waitForFinished(-1);
    return QCryptographicHash::hash(ffmpeg.readAllStandardOutput(), QCryptographicHash::Md5);
}

int differingClips(const QString &program, const QString &a, const QString &b)
{
    const QStringList left = outputs(a);
    const QStringList right = outputs(b);
    if (left.size() != right.size())
        return ClipCount;
    int differing = 0;
    for (int i = 0; i < left.size(); ++i)
        differing += decodedHash(program, left.at(i)) == decodedHash(program, right.at(i)) ? 0 : 1;
    return differing;
}

double seconds(qint64 ms)
{
    return ms / 1000.0;
}

struct Mode
{
    const char *name;
    const char *format;
    bool copy;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QString source = app.arguments().value(1);
    const int rounds = qMax(1, app.arguments().value(2, "1").toInt());
    // One mode alone, for measuring it; both by default.
    const QString only = app.arguments().value(3);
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
    const QString program = ExportManager::findFFmpeg();
    if (program.isEmpty()) {
        std::fprintf(stderr, "FFmpeg not found\n");
        return 1;
    }
    std::printf("%d clips of %lld s, %d parallel runs by default, %d for copies\n", ClipCount,
                ClipMs / 1000, ExportSettings::automaticParallelRuns(),
                ExportSettings::automaticParallelRuns(true));

    const Mode modes[] = {{"mp3 192k", "mp3", false}, {"Original", "original", true}};
    double reencodingOneAtATime = 0;
    for (const Mode &mode : modes) {
        if (!only.isEmpty() && only != QLatin1String(mode.format))
            continue;
        qint64 plainTotal = 0;
        qint64 xargsTotal = 0;
        qint64 managerTotal = 0;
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
            std::printf("%s round %d: one at a time, output seeking %.2f s; xargs -P %d, input "
                        "seeking %.2f s; default %.2f s; ratios %.2f and %.2f\n",
                        mode.name, round + 1, seconds(plain), parallel, seconds(fair),
                        seconds(manager), double(plain) / qMax<qint64>(manager, 1),
                        double(fair) / qMax<qint64>(manager, 1));
            if (round == 0) {
                std::printf("%s: clips whose decoded samples differ between the one-at-a-time "
                            "way and the default: %d of %d\n",
                            mode.name, differingClips(program, plainDir, managerDir), ClipCount);
            }
        }
        std::printf("%s mean: one at a time %.2f s, xargs -P %d %.2f s, default %.2f s; ratio "
                    "against one at a time %.2f, against xargs %.2f\n",
                    mode.name, seconds(plainTotal) / rounds, parallel,
                    seconds(xargsTotal) / rounds, seconds(managerTotal) / rounds,
                    double(plainTotal) / qMax<qint64>(managerTotal, 1),
                    double(xargsTotal) / qMax<qint64>(managerTotal, 1));
        if (!mode.copy)
            reencodingOneAtATime = double(plainTotal);
        else if (reencodingOneAtATime > 0)
            std::printf("Original by default against re-encoding one at a time: ratio %.1f\n",
                        reencodingOneAtATime / qMax<qint64>(managerTotal, 1));
    }
    return 0;
}
