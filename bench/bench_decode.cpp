// Waveform decoding speed and memory on hour-long files.
//
// For each format: the engine from loadFile to its final waveformReady with its FFmpeg source
// and with its Qt Multimedia source (FFmpeg hidden from it), against one plain ffmpeg run of
// the old decode (mono 8 kHz float to nowhere), one at the file's own rate, and the fair
// reference: the engine's own segments run in parallel by a shell; optionally a bare
// QAudioDecoder that only counts frames. Then tarnwick-cli detect against FFmpeg's
// silencedetect, time and peak memory. Each engine and decoder run is a child process of its own,
// so that its peak memory is its own; an engine that loaded nothing gives the baseline the memory
// is counted from.
//
//   bench_decode [--minutes N] [--dir FOLDER] [--repeat N] [--bare 1]
//
// The test files are cached in FOLDER (default /tmp/tarnwick-bench) between runs.

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

#include <QAudioDecoder>
#include <QAudioFormat>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include "core/audio/AudioFormatProbe.h"
#include "core/audio/FfmpegPeakSource.h"
#include "core/audio/PeakSegmentReader.h"
#include "gui/playback/AudioEngine.h"

namespace {

// Compares the engine with FFmpeg and Qt decoding, with one process acting as the parent that
// prepares files, launches contenders and prints the table. The engine and bare decoder contenders
// are this same program started again with a mode word: the child prints a RESULT line through
// printResult, and runChild parses it back into a Run. FFmpeg and shell references are started
// straight from the parent and bring a time but no memory. Repeats are interleaved and best keeps
// the fastest, with a negative time marking a failed run. The files must exist and the idle
// baseline be taken before measure runs, since it subtracts that baseline.
struct Format
{
    // Serves as file extension, as the name FFmpeg picks its container from, and as the row label
    // in the printed tables.
    QString suffix;
    QStringList encoderArguments;
};

// Each entry adds one cached file and one table row. The wav and mp3 suffixes are also looked for
// in runMain, which runs the detect comparison on those alone.
const QList<Format> formats = {
    {"mp3", {"-c:a", "libmp3lame", "-b:a", "192k"}},
    {"flac", {"-c:a", "flac"}},
    {"wav", {"-c:a", "pcm_s16le"}},
    {"ogg", {"-c:a", "libvorbis"}},
    {"m4a", {"-c:a", "aac"}},
};

// One measurement of one contender, as returned by the run functions and compared by best.
struct Run
{
    // Milliseconds of wall time. It stays at -1 unless the run succeeded, and best relies on that
    // to rank failures last.
    double ms = -1;
    // Kilobytes, the unit Linux uses for ru_maxrss. It stays 0 for runs that measure time alone.
    long peakRssKb = 0;
    QString extra;
};

// The highest resident size this process has reached so far, not its present size. It cannot go
// down again, which is why every contender whose memory counts needs a fresh process.
long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Writes the line that runChild reads, so the order of the fields is a contract: the word RESULT,
// milliseconds, kilobytes, then free text. An example is "RESULT 1234.5 204800 frames=100
// largest-child=30MB". The free text may hold spaces because the reader joins the rest again.
void printResult(double ms, const QString &extra)
{
    // For children the system reports the largest single one that has been waited for, not their
    // sum. FFmpeg processes started by the engine therefore show up here and are not part of the
    // kilobyte field.
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    std::printf("RESULT %.1f %ld %s largest-child=%ldMB\n", ms, peakRssKb(), qPrintable(extra),
                children.ru_maxrss / 1024);
    std::fflush(stdout);
}

// Child: an engine that loads nothing, for the memory baseline.
int runIdleEngine(QCoreApplication &app)
{
    AudioEngine engine;
    // The delay lets the event loop run for a while first, so that start-up work the engine has
    // queued is part of the baseline.
    QTimer::singleShot(300, &app, [&] {
        printResult(0, QStringLiteral("idle"));
        app.quit();
    });
    return app.exec();
}

// Child: the engine, loadFile to the waveformReady that follows progress 100.
int runEngine(QCoreApplication &app, const QString &path, bool hideFfmpeg)
{
    // The environment has to change before the engine is constructed, so that nothing it looks up
    // can see the old values. It affects this child process alone; the parent keeps its PATH for
    // the FFmpeg references.
    if (hideFfmpeg) {
        qputenv("PATH", "/nonexistent");
        qputenv("HOME", "/nonexistent");
    }
    AudioEngine engine;
    QElapsedTimer timer;
    double loadedMs = -1;
    // Holds the last reported percentage. The handlers capture these locals by reference, which
    // works because the function stays inside app.exec() until the result is out.
    int lastProgress = -1;
    QObject::connect(&engine, &AudioEngine::fileLoaded, &app,
                     [&] { loadedMs = double(timer.nsecsElapsed()) / 1e6; });
    QObject::connect(&engine, &AudioEngine::waveformProgress, &app,
                     [&](int percent) { lastProgress = percent; });
    QObject::connect(&engine, &AudioEngine::waveformReady, &app, [&](const QList<float> &peaks) {
        // Peaks that arrive while progress is still below 100 are partial and must not stop the
        // clock. This depends on the progress signal for 100 coming before the last waveformReady.
        if (lastProgress != 100)
            return;
        printResult(double(timer.nsecsElapsed()) / 1e6,
                    QStringLiteral("peaks=%1 fileLoaded@%2ms duration=%3ms")
                        .arg(peaks.size())
                        .arg(loadedMs, 0, 'f', 0)
                        .arg(engine.audioInfo().durationMs));
        app.quit();
    });
    // The ERROR line does not begin with RESULT, so runChild skips it and the Run keeps its time
    // of -1.
    QObject::connect(&engine, &AudioEngine::loadError, &app, [&](const QString &error) {
        std::printf("ERROR %s\n", qPrintable(error));
        app.exit(1);
    });
    // Started before loadFile so that the work done inside that call counts, and so that a signal
    // sent from within it finds a running timer.
    timer.start();
    engine.loadFile(path);
    return app.exec();
}

// Child: a bare decoder with the engine's output format that only counts frames.
int runBareDecoder(QCoreApplication &app, const QString &path)
{
    QAudioDecoder decoder;
    QAudioFormat format;
    // The decoder converts to this format, so the frames counted are output frames: an hour gives
    // about 48000 * 3600 = 172,800,000, whatever the rate of the file.
    format.setSampleFormat(QAudioFormat::Float);
    format.setChannelCount(2);
    format.setSampleRate(48000);
    decoder.setAudioFormat(format);
    qint64 frames = 0;
    QElapsedTimer timer;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, &app,
                     [&] { frames += decoder.read().frameCount(); });
    QObject::connect(&decoder, &QAudioDecoder::finished, &app, [&] {
        printResult(double(timer.nsecsElapsed()) / 1e6, QStringLiteral("frames=%1").arg(frames));
        app.quit();
    });
    // The class has both a getter and a signal called error, so the overload must be named for the
    // connection to compile.
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &app, [&] {
        std::printf("ERROR %s\n", qPrintable(decoder.errorString()));
        app.exit(1);
    });
    timer.start();
    // The path is made absolute first, because fromLocalFile would turn a relative one into a
    // relative URL.
    decoder.setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    decoder.start();
    return app.exec();
}

// Starts this executable again with exactly two arguments, which main recognises by a total of
// three. The idle run passes an empty path for that reason: it is still an argument and keeps the
// count right.
Run runChild(const QString &mode, const QString &path)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(QCoreApplication::applicationFilePath(), {mode, path});
    Run run;
    // Waits without a time limit, as an hour-long file may take a while. A child that could not be
    // started returns here with the failure value.
    if (!child.waitForFinished(-1))
        return run;
    for (const QString &line : QString::fromUtf8(child.readAllStandardOutput()).split('\n')) {
        if (!line.startsWith("RESULT "))
            continue;
        // For "RESULT 1234.5 204800 frames=100 largest-child=30MB" part 1 gives 1234.5 ms, part 2
        // gives 204800 KB, and the parts from 3 on are joined again as the extra text.
        const QStringList parts = line.split(' ');
        run.ms = parts.value(1).toDouble();
        run.peakRssKb = parts.value(2).toLong();
        run.extra = parts.mid(3).join(' ');
    }
    return run;
}

// The samples go straight from FFmpeg to the null device, so passing them through a pipe to this
// process costs nothing. Starting the process is part of the time.
Run runFfmpegReference(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    ffmpeg.start("ffmpeg",
                 {"-v", "error", "-i", path, "-ac", "1", "-ar", "8000", "-f", "f32le", "-"});
    Run run;
    if (ffmpeg.waitForFinished(-1) && ffmpeg.exitCode() == 0)
        run.ms = double(timer.nsecsElapsed()) / 1e6;
    return run;
}

// Picks by time alone, so the memory returned is that of the fastest run and not the lowest seen.
// The list must not be empty, since the result of min_element is dereferenced; runMain keeps
// repeat at 1 or more for this.
Run best(const QList<Run> &runs)
{
    return *std::min_element(runs.cbegin(), runs.cend(), [](const Run &a, const Run &b) {
        // A failed run's -1 would otherwise win as the smallest time. Counting it as 1e18 lets any
        // successful run beat it, and if all failed the result still has -1.
        return (a.ms < 0 ? 1e18 : a.ms) < (b.ms < 0 ? 1e18 : b.ms);
    });
}

// One FFmpeg run at the file's own rate, every channel: the decoding the window now asks for.
Run runFfmpegOwnRate(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    ffmpeg.start("ffmpeg", {"-v", "error", "-i", path, "-f", "f32le", "-"});
    Run run;
    if (ffmpeg.waitForFinished(-1) && ffmpeg.exitCode() == 0)
        run.ms = double(timer.nsecsElapsed()) / 1e6;
    return run;
}

// The output options strip section wrapper and key, leaving a bare number such as 3600.000000.
// Text that is not a number comes back as 0.
double probeSeconds(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-show_entries", "format=duration", "-of",
                              "default=nw=1:nk=1", path});
    ffprobe.waitForFinished(-1);
    return QString::fromUtf8(ffprobe.readAllStandardOutput()).trimmed().toDouble();
}

// Inside single quotes the shell leaves everything alone except the quote itself, so that one is
// closed, escaped and opened again: it's becomes 'it'\''s'.
QString shellQuoted(const QString &word)
{
    return "'" + QString(word).replace("'", "'\\''") + "'";
}

// The fair reference: the window's own segments, with its own FFmpeg arguments, run in
// parallel by a shell to nowhere.
Run runShellSegments(const QString &path, qint64 durationMs)
{
    const int count = FfmpegPeakSource::segmentCountFor(durationMs, QThread::idealThreadCount());
    // Rounds up to whole seconds, so that a last fraction is not lost: 3600001 ms becomes 3601 s.
    const auto seconds = int((durationMs + 999) / 1000);
    // Rounds up again, so that the segments together cover the file. With 3601 s in 8 segments the
    // length is (3601 + 7) / 8 = 451 s, and the last one starts at 7 * 451 = 3157 s with 444 s
    // left. A single segment needs no length and gets 0.
    const int length = count > 1 ? (seconds + count - 1) / count : 0;
    QStringList commands;
    for (int k = 0; k < count; ++k) {
        PeakSegmentReader::Segment segment;
        segment.startSeconds = k * length;
        // The last segment is given 0 in place of a length, as the rounding usually leaves it
        // shorter than the others.
        segment.lengthSeconds = k + 1 < count ? length : 0;
        QStringList words{"ffmpeg"};
        for (const QString &argument : PeakSegmentReader::arguments(path, segment))
            words << shellQuoted(argument);
        commands << words.join(' ') + " >/dev/null &";
    }
    QProcess shell;
    QElapsedTimer timer;
    timer.start();
    // The commands all run in the background, so without the closing wait the shell would exit at
    // once and the timer would stop before the decoding was done.
    shell.start("sh", {"-c", commands.join('\n') + "\nwait"});
    Run run;
    if (shell.waitForFinished(-1) && shell.exitCode() == 0)
        run.ms = double(timer.nsecsElapsed()) / 1e6;
    return run;
}

// Wall time and peak memory of a program run to its end, from /usr/bin/time.
Run runTimed(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    // The marker word tells the memory line apart from whatever the program itself writes to the
    // same error stream. %M is the peak resident size in kilobytes.
    process.start("/usr/bin/time", QStringList{"-f", "MAXRSS %M", program} + arguments);
    Run run;
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return run;
    run.ms = double(timer.nsecsElapsed()) / 1e6;
    for (const QString &line : QString::fromUtf8(process.readAllStandardError()).split('\n')) {
        // Skips the 7 characters of the marker and its space: "MAXRSS 20480" gives 20480 KB,
        // printed later as 20 MB.
        if (line.startsWith("MAXRSS "))
            run.peakRssKb = line.mid(7).toLong();
    }
    return run;
}

// tarnwick-cli detect against FFmpeg's own silencedetect at the same threshold.
void measureDetect(const QString &path, int repeat)
{
    // Found relative to this executable, one folder up, so the benchmark can be started from any
    // working directory.
    const QString cli = QDir(QCoreApplication::applicationDirPath()).filePath("../tarnwick-cli");
    QList<Run> detect, silencedetect;
    for (int i = 0; i < repeat; ++i) {
        // The two programs take turns within a round, so a slow spell of the machine is less
        // likely to fall on one side alone.
        detect << runTimed(cli, {"detect", path, "--threshold", "-40dB"});
        silencedetect << runTimed("ffmpeg", {"-nostdin", "-v", "error", "-i", path, "-af",
                                             "silencedetect=n=-40dB:d=0.5", "-f", "null", "-"});
    }
    const Run d = best(detect), f = best(silencedetect);
    // The last figure is the detect time divided by the silencedetect time, so a value below 1
    // means tarnwick-cli was faster.
    std::printf("detect %-5s: %8.0f ms %5ld MB | silencedetect %8.0f ms %5ld MB | %.2f x time\n",
                qPrintable(QFileInfo(path).suffix()), d.ms, d.peakRssKb / 1024, f.ms,
                f.peakRssKb / 1024, d.ms / f.ms);
    std::fflush(stdout);
}

// True only if the program started, ended and returned 0. Its errors stay visible on the terminal
// while its output is dropped.
bool runToEnd(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitCode() == 0;
}

// Pink noise whose loudness swells and fades over a minute, like speech or music.
QStringList sourceArguments(int minutes)
{
    // The gain moves between 0.3 and 1.0, and abs(sin(t/20)) repeats every 20 * pi, about 63 s.
    // Without eval=frame the volume filter would work out the expression just once and the level
    // would stay constant.
    return {"-f",  "lavfi",
            "-i",  "anoisesrc=color=pink:sample_rate=44100:amplitude=0.5",
            "-af", "volume='0.3+0.7*abs(sin(t/20))':eval=frame",
            "-ac", "2",
            "-t",  QString::number(minutes * 60)};
}

// Writes the missing test files, all formats in parallel.
bool makeFiles(const QString &folder, int minutes, QStringList &paths)
{
    QList<QProcess *> running;
    for (const Format &format : formats) {
        const QString path =
            QDir(folder).filePath(QStringLiteral("bench-%1min.%2").arg(minutes).arg(format.suffix));
        // Added before the check for a cached file, so that files kept from an earlier run are
        // measured too.
        paths << path;
        if (QFileInfo(path).size() > 0)
            continue;
        std::printf("generating %s ...\n", qPrintable(path));
        auto *process = new QProcess;
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Written under a temporary name and renamed on success, so an interrupted run leaves
        // nothing that a later one would take for a finished file. The suffix is repeated at the
        // end because FFmpeg chooses the container by it.
        process->start("ffmpeg", QStringList{"-hide_banner", "-loglevel", "error", "-y"} +
                                     sourceArguments(minutes) + format.encoderArguments +
                                     QStringList{path + ".part." + format.suffix});
        process->setProperty("path", path);
        running << process;
    }
    bool ok = true;
    for (QProcess *process : running) {
        const QString path = process->property("path").toString();
        const QString suffix = QFileInfo(path).suffix();
        // The earlier result stands last on purpose. Were it first, one failure would
        // short-circuit the rest, and the remaining processes would be deleted while still running
        // instead of being waited for and renamed.
        ok = process->waitForFinished(-1) && process->exitCode() == 0 &&
             QFile::rename(path + ".part." + suffix, path) && ok;
        delete process;
    }
    std::fflush(stdout);
    return ok;
}

// Prints one table row for a file. All contenders run once per round, one after the other, so that
// none competes with another for the processor.
void measure(const QString &path, int repeat, bool withBare, long idleKb)
{
    QList<Run> reference, ownRate, shell, bare, engine, qtEngine;
    runToEnd("cat", {path}); // into the page cache, so that no run pays for the disk
    const qint64 durationMs = qint64(1000.0 * probeSeconds(path));
    for (int i = 0; i < repeat; ++i) {
        reference << runFfmpegReference(path);
        ownRate << runFfmpegOwnRate(path);
        shell << runShellSegments(path, durationMs);
        if (withBare)
            bare << runChild("--bare", path);
        engine << runChild("--engine", path);
        qtEngine << runChild("--engine-qt", path);
    }
    const Run r = best(reference), e = best(engine), q = best(qtEngine);
    const Run o = best(ownRate), p = best(shell);
    // Ratios are window or Qt time over a reference, so above 1 means slower than it. Memory is
    // the child's own peak less the idle engine's: 150 MB against 60 MB idle prints as 90 MB.
    std::printf("%-5s | %8.0f | %8.0f | %8.0f | %8.0f %5.2f x %5.2f x %5.2f x %5ld MB | %8.0f "
                "%5.2f x %5ld MB\n",
                qPrintable(QFileInfo(path).suffix()), r.ms, o.ms, p.ms, e.ms, e.ms / r.ms,
                e.ms / o.ms, e.ms / p.ms, (e.peakRssKb - idleKb) / 1024, q.ms, q.ms / r.ms,
                (q.peakRssKb - idleKb) / 1024);
    std::fflush(stdout);
    if (!withBare)
        return;
    const Run b = best(bare);
    // What loadFile reads of the headers before it starts the player and the decoder.
    QElapsedTimer probeTimer;
    probeTimer.start();
    // A single reading, taken after the file has been through the page cache, so it shows the cost
    // of parsing rather than of the disk.
    const AudioFormatProbe::Format source = AudioFormatProbe::probeFile(path);
    const double probeUs = double(probeTimer.nsecsElapsed()) / 1e3;
    // The bare decoder's memory is printed whole, without taking off the idle engine, unlike the
    // engine figures in the row above.
    std::printf("      bare decoder %8.0f ms (%.2f x ffmpeg, %4ld MB); engine %s; bare %s\n"
                "      header probe %.0f us: %d Hz, %d channels, %d bits\n",
                b.ms, b.ms / r.ms, b.peakRssKb / 1024, qPrintable(e.extra), qPrintable(b.extra),
                probeUs, source.sampleRate, source.channelCount, source.bitsPerSample);
    std::fflush(stdout);
}

int runMain(const QStringList &arguments)
{
    int minutes = 60;
    int repeat = 1;
    bool withBare = false;
    QString folder = "/tmp/tarnwick-bench";
    // Options are read in pairs of name and value. A last name without a value is ignored, and an
    // unknown name is skipped together with its value.
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments.at(i) == "--minutes")
            minutes = arguments.at(i + 1).toInt();
        else if (arguments.at(i) == "--dir")
            folder = arguments.at(i + 1);
        else if (arguments.at(i) == "--repeat")
            repeat = std::max(1, arguments.at(i + 1).toInt());
        else if (arguments.at(i) == "--bare")
            withBare = arguments.at(i + 1).toInt() != 0;
    }
    QDir().mkpath(folder);
    QStringList paths;
    if (!makeFiles(folder, minutes, paths)) {
        std::printf("could not generate the test files\n");
        return 1;
    }
    // Measured once, before any file, and used for every row.
    const Run idle = runChild("--idle", QString());
    std::printf(
        "%d-minute stereo 44.1 kHz files, best of %d run(s), wall time to the final peaks;\n"
        "memory: peak resident set above an idle engine (%ld MB)\n",
        minutes, repeat, idle.peakRssKb / 1024);
    std::printf("ffmpeg: one run, mono 8 kHz (the old decode); own rate: one run at the file's "
                "rate, every channel;\nshell: the window's segments run in parallel by sh\n");
    std::printf("fmt   |   ffmpeg | own rate |    shell |  window (x ffmpeg, x own rate, x shell, "
                "memory) |  Qt source (x ffmpeg, memory)\n");
    for (const QString &path : paths)
        measure(path, repeat, withBare, idle.peakRssKb);
    for (const QString &path : paths) {
        if (path.endsWith(".mp3") || path.endsWith(".wav"))
            measureDetect(path, repeat);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // The application object must exist first: the arguments, the path runChild starts and the
    // event loops of the child modes all come from it.
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // The child modes are checked before the ordinary options, so a child does its one run and
    // exits without generating files or starting children of its own.
    if (arguments.size() == 3 && arguments.at(1) == "--engine")
        return runEngine(app, arguments.at(2), false);
    if (arguments.size() == 3 && arguments.at(1) == "--engine-qt")
        return runEngine(app, arguments.at(2), true);
    if (arguments.size() == 3 && arguments.at(1) == "--idle")
        return runIdleEngine(app);
    if (arguments.size() == 3 && arguments.at(1) == "--bare")
        return runBareDecoder(app, arguments.at(2));
    return runMain(arguments);
}
