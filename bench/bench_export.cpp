// Exports 20 clips of 30 s spread over a 60-minute mp3, once through ExportManager and once as
// the same FFmpeg command lines run one after another, and prints what the manager adds.
#include "ClipRegionStore.h"
#include "ExportJob.h"
#include "ExportManager.h"

#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr int ClipCount = 20;
constexpr qint64 ClipMs = 30000;
constexpr qint64 SpacingMs = 180000;
constexpr int Rounds = 2;

struct Timing
{
    qint64 totalMs = 0;
    QList<qint64> clipMs;
};

bool makeSource(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                            "sine=frequency=440:sample_rate=44100", "-ac", "2", "-t", "3600",
                            "-codec:a", "libmp3lame", "-b:a", "192k", path});
    return ffmpeg.waitForFinished(-1) && ffmpeg.exitCode() == 0;
}

ClipRegionStore benchClips()
{
    ClipRegionStore clips;
    for (int i = 0; i < ClipCount; ++i)
        clips.append(ClipRegion(i * SpacingMs, i * SpacingMs + ClipMs));
    return clips;
}

Timing runManager(const QString &source, const QString &outDir)
{
    ExportManager manager;
    manager.setOutputDirectory(outDir);
    QList<ExportResult> results;
    QEventLoop loop;
    QObject::connect(&manager, &ExportManager::exportFinished, &loop,
                     [&](const QList<ExportResult> &done) {
                         results = done;
                         loop.quit();
                     });
    QElapsedTimer timer;
    timer.start();
    manager.startExport(benchClips(), source, "hour");
    loop.exec();
    Timing timing{timer.elapsed(), {}};
    for (const ExportResult &result : results) {
        if (!result.success)
            std::fprintf(stderr, "clip failed: %s\n", qPrintable(result.errorMessage));
        timing.clipMs << result.elapsedMs;
    }
    return timing;
}

Timing runPlainLoop(const QString &program, const QString &source, const QString &outDir)
{
    const ClipRegionStore clips = benchClips();
    Timing timing;
    QElapsedTimer total;
    total.start();
    for (int i = 0; i < clips.size(); ++i) {
        const ExportJob job{source,
                            QDir(outDir).filePath(QString("hour_clip%1.mp3").arg(i + 1)),
                            clips.at(i).startMs,
                            clips.at(i).endMs,
                            "mp3",
                            192};
        QElapsedTimer clip;
        clip.start();
        QProcess ffmpeg;
        ffmpeg.start(program, ExportManager::buildArguments(job));
        if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitCode() != 0)
            std::fprintf(stderr, "plain run %d failed\n", i + 1);
        timing.clipMs << clip.elapsed();
    }
    timing.totalMs = total.elapsed();
    return timing;
}

double seconds(qint64 ms)
{
    return ms / 1000.0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QString source = app.arguments().value(1);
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

    qint64 managerTotal = 0;
    qint64 loopTotal = 0;
    QList<qint64> managerClips(ClipCount, 0);
    QList<qint64> loopClips(ClipCount, 0);
    for (int round = 0; round < Rounds; ++round) {
        const QString managerDir = dir.filePath(QString("manager%1").arg(round));
        const QString loopDir = dir.filePath(QString("loop%1").arg(round));
        QDir().mkpath(loopDir);
        // Alternate the order so that neither side always runs on a warmer machine.
        Timing manager;
        Timing loop;
        if (round % 2 == 0) {
            manager = runManager(source, managerDir);
            loop = runPlainLoop(program, source, loopDir);
        } else {
            loop = runPlainLoop(program, source, loopDir);
            manager = runManager(source, managerDir);
        }
        std::printf("round %d: ExportManager %.2f s, plain loop %.2f s\n", round + 1,
                    seconds(manager.totalMs), seconds(loop.totalMs));
        managerTotal += manager.totalMs;
        loopTotal += loop.totalMs;
        for (int i = 0; i < ClipCount; ++i) {
            managerClips[i] += manager.clipMs.value(i);
            loopClips[i] += loop.clipMs.value(i);
        }
    }

    const double perRound = Rounds;
    std::printf("ExportManager total %.2f s, plain loop total %.2f s (mean of %d rounds)\n",
                seconds(managerTotal) / perRound, seconds(loopTotal) / perRound, Rounds);
    std::printf("ratio ExportManager / plain loop: %.3f\n", double(managerTotal) / loopTotal);
    std::printf("per clip: ExportManager %.0f ms, plain loop %.0f ms\n",
                double(managerTotal) / (perRound * ClipCount),
                double(loopTotal) / (perRound * ClipCount));
    const double first = loopClips.first() / perRound;
    const double last = loopClips.last() / perRound;
    std::printf("clip at 00:00: %.0f ms, clip at %02lld:00: %.0f ms (%.1fx, seeking after the "
                "input decodes everything before the start)\n",
                first, (ClipCount - 1) * SpacingMs / 60000, last, last / first);
    std::printf("same two clips as FFmpeg's run time inside ExportManager: %.0f ms, %.0f ms\n",
                managerClips.first() / perRound, managerClips.last() / perRound);
    return 0;
}
