// Playback latency and cost on a real PulseAudio server (a null sink of its own, recorded).
//
// On an hour-long mp3 and flac (one minute copied sixty times: 30 s of silence, 30 s of tone),
// it times the Play key to the first sample heard, deep in the file, and a seek during playback
// (from silence into the tone) to the first sample heard; against pacat playing the same PCM,
// decoded beforehand, from its start to its first sample heard. Then the process's CPU time
// while playing. Figures only.
//
//   bench_playback [rounds]

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include <sys/resource.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "SoundServer.h"
#include "TestSupport.h"
#include "gui/playback/AudioEngine.h"

namespace {

constexpr qint64 kDeepMs = 30 * 60000 + 35000; // in the tone of minute 30
constexpr qint64 kSilenceMs = 30 * 60000 + 5000;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds from the moment to the first sample heard after it; -1 when nothing was heard.
double firstHeardAfter(const SoundServer &server, const std::vector<float> &recording,
                       qint64 momentNs)
{
    const qint64 from = std::max<qint64>(server.recordedSampleAt(momentNs), 0);
    for (qint64 i = from; i < qint64(recording.size()); ++i) {
        if (std::fabs(recording[std::size_t(i)]) > 1e-3f)
            return double(i - from) * 1000.0 / SoundServer::Rate;
    }
    return -1;
}

bool makeHour(const QString &dir, const QString &suffix, const QStringList &codec, QString *hour)
{
    const QString minute = dir + "/minute." + suffix;
    if (!TestSupport::makeAudio(minute, "aevalsrc='if(gte(t,30),0.5*sin(2*PI*440*t),0)':s=44100",
                                60.0, QStringList{"-ac", "2"} + codec))
        return false;
    QFile list(dir + "/list-" + suffix + ".txt");
    if (!list.open(QIODevice::WriteOnly))
        return false;
    for (int i = 0; i < 60; ++i)
        list.write(QStringLiteral("file '%1'\n").arg(minute).toUtf8());
    list.close();
    *hour = dir + "/hour." + suffix;
    // FLAC's header counts the samples of one minute: that stream is written anew.
    const QStringList output =
        suffix == "flac" ? QStringList{"-c:a", "flac", "-compression_level", "0"}
                         : QStringList{"-c", "copy"};
    return TestSupport::runFfmpeg(QStringList{"-f", "concat", "-safe", "0", "-i", list.fileName()} +
                                  output + QStringList{*hour});
}

void benchEngine(SoundServer &server, const QString &path, int rounds)
{
    AudioEngine engine;
    QSignalSpy loaded(&engine, &AudioEngine::fileLoaded);
    engine.loadFile(path);
    TestSupport::waitForEngine(
        engine, [&] { return !loaded.isEmpty() && !engine.isWaveformPending(); }, 120000);
    // Warm: the file has been played once.
    engine.seek(kDeepMs);
    engine.play();
    QTest::qWait(300);
    engine.stop();

    std::vector<double> play;
    std::vector<double> seek;
    for (int round = 0; round < rounds; ++round) {
        engine.seek(kDeepMs);
        QTest::qWait(200);
        server.startRecording();
        QTest::qWait(100);
        const qint64 pressed = server.clock().nsecsElapsed();
        engine.play();
        QTest::qWait(400);
        engine.seek(kSilenceMs);
        QTest::qWait(400);
        const qint64 sought = server.clock().nsecsElapsed();
        engine.seek(kDeepMs);
        QTest::qWait(400);
        engine.stop();
        QTest::qWait(100);
        const std::vector<float> recording = server.stopRecording();
        play.push_back(firstHeardAfter(server, recording, pressed));
        seek.push_back(firstHeardAfter(server, recording, sought));
    }
    engine.seek(kDeepMs);
    engine.play();
    QTest::qWait(200);
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(5000);
    const double cpu = (cpuSeconds() - cpuBefore) / (double(wall.elapsed()) / 1000.0) * 100.0;
    engine.stop();
    std::printf("%-10s play->heard %6.1f ms   seek->heard %6.1f ms   CPU while playing %5.1f %%\n",
                qPrintable(QFileInfo(path).suffix()), median(play), median(seek), cpu);
    std::fflush(stdout);
}

double benchPacat(SoundServer &server, const QString &dir, const QString &path, int rounds)
{
    const QString pcm = dir + "/deep.f32";
    TestSupport::runFfmpeg({"-ss", QString::number(kDeepMs / 1000.0), "-t", "1", "-i", path, "-ac",
                            "2", "-ar", QString::number(SoundServer::Rate), "-f", "f32le", pcm});
    std::vector<double> heard;
    for (int round = 0; round < rounds; ++round) {
        server.startRecording();
        QTest::qWait(100);
        QProcess pacat;
        const qint64 started = server.clock().nsecsElapsed();
        pacat.start("pacat", {"--raw", "--format=float32le",
                              QStringLiteral("--rate=%1").arg(SoundServer::Rate), "--channels=2",
                              "--latency-msec=20", pcm});
        pacat.waitForFinished(10000);
        QTest::qWait(200);
        heard.push_back(firstHeardAfter(server, server.stopRecording(), started));
    }
    return median(heard);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QString(argv[1]).toInt()) : 5;
    SoundServer server;
    QString error;
    if (!server.start(&error)) {
        std::printf("no sound server: %s\n", qPrintable(error));
        return 1;
    }
    QTemporaryDir dir;
    QString mp3;
    QString flac;
    if (!makeHour(dir.path(), "mp3", {"-c:a", "libmp3lame", "-b:a", "128k"}, &mp3) ||
        !makeHour(dir.path(), "flac", {"-c:a", "flac"}, &flac)) {
        std::printf("the hour-long files could not be made\n");
        return 1;
    }
    std::printf("hour-long files, %d rounds each, medians; the first sample heard deep in the file "
                "(%.1f min)\n",
                rounds, double(kDeepMs) / 60000.0);
    const double pacatMs = benchPacat(server, dir.path(), mp3, rounds);
    std::printf("%-10s start->heard %6.1f ms (the same PCM, decoded beforehand)\n", "pacat",
                pacatMs);
    benchEngine(server, mp3, rounds);
    benchEngine(server, flac, rounds);
    return 0;
}
