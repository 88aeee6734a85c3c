// Where a tone burst at a known time lands on the engine's timeline, against ffmpeg's.
//
// A 20 s file is silent except for a 1 kHz burst from exactly 10.000 s. For each format it
// prints the burst's onset as ffmpeg decodes it (ffmpeg also cuts the clips), in the engine's
// final peaks (slice start, i x duration / N), in the decoded sample count (what the peaks are
// built from), and in the decoder's own time stamps (the stream time that the player's
// positions count in, since player and decoder share the demuxer and decoder elements).
//
//   bench_timeline

#include <cmath>
#include <cstdio>

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioFormat>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "gui/playback/AudioEngine.h"

namespace {

// The onsets are searched in mono at this rate.
constexpr int kProbeRate = 8000;

constexpr double BurstStartMs = 10000.0;
constexpr float Threshold = 0.05f;

struct Format
{
    QString suffix;
    QStringList encoderArguments;
};

const QList<Format> formats = {
    {"mp3", {"-c:a", "libmp3lame", "-b:a", "192k"}},
    {"m4a", {"-c:a", "aac"}},
    {"aac", {"-c:a", "aac", "-f", "adts"}},
    {"ogg", {"-c:a", "libvorbis"}},
    {"wma", {"-c:a", "wmav2"}},
    {"flac", {"-c:a", "flac"}},
    {"wav", {"-c:a", "pcm_s16le"}},
};

bool makeBurstFile(const QString &path, const QStringList &encoderArguments)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg",
                 QStringList{"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                             "aevalsrc='if(between(t,10,10.2),0.8*sin(2*PI*1000*t),0)'"
                             ":s=44100:c=stereo",
                             "-t", "20"} +
                     encoderArguments + QStringList{path});
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0;
}

double ffmpegOnsetMs(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg",
                 {"-v", "error", "-i", path, "-ac", "1", "-ar", "8000", "-f", "f32le", "-"});
    if (!ffmpeg.waitForFinished(60000))
        return -1;
    const QByteArray bytes = ffmpeg.readAllStandardOutput();
    const auto *samples = reinterpret_cast<const float *>(bytes.constData());
    const qsizetype count = bytes.size() / qsizetype(sizeof(float));
    for (qsizetype i = 0; i < count; ++i) {
        if (std::fabs(samples[i]) > Threshold)
            return double(i) * 1000.0 / kProbeRate;
    }
    return -1;
}

double ffprobeDurationMs(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-show_entries", "format=duration", "-of",
                              "default=noprint_wrappers=1:nokey=1", path});
    if (!ffprobe.waitForFinished(30000))
        return -1;
    return ffprobe.readAllStandardOutput().trimmed().toDouble() * 1000.0;
}

// Runs the loop until a handler quits it, for one minute at most.
void runLoop(QEventLoop &loop, bool alreadyDone)
{
    if (alreadyDone)
        return;
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
}

struct EngineResult
{
    double peaksOnsetMs = -1;
    double detailOnsetMs = -1;
    qint64 durationMs = 0;
    qint64 offsetMs = 0;
    bool offsetMeasured = false;
};

EngineResult engineOnset(const QString &path)
{
    AudioEngine engine;
    QList<float> finalPeaks;
    int lastProgress = -1;
    bool loaded = false;
    QEventLoop loop;
    const auto quitWhenDone = [&] {
        if (loaded && !finalPeaks.isEmpty())
            loop.quit();
    };
    QObject::connect(&engine, &AudioEngine::waveformProgress, &loop,
                     [&](int percent) { lastProgress = percent; });
    QObject::connect(&engine, &AudioEngine::waveformReady, &loop, [&](const QList<float> &peaks) {
        if (lastProgress == 100)
            finalPeaks = peaks;
        quitWhenDone();
    });
    QObject::connect(&engine, &AudioEngine::fileLoaded, &loop, [&] {
        loaded = true;
        quitWhenDone();
    });
    engine.loadFile(path);
    runLoop(loop, loaded && !finalPeaks.isEmpty());
    // The player's offset is measured after the peaks, by a short second decode.
    if (!engine.isTimelineMeasured()) {
        QEventLoop offsetLoop;
        QObject::connect(&engine, &AudioEngine::timelineMeasuredChanged, &offsetLoop,
                         &QEventLoop::quit);
        QTimer::singleShot(5000, &offsetLoop, &QEventLoop::quit);
        offsetLoop.exec();
    }
    EngineResult result;
    result.offsetMs = engine.timelineOffsetMs();
    result.offsetMeasured = engine.isTimelineMeasured();
    const PeakPyramid &levels = engine.detailLevels();
    for (qsizetype ms = 0; ms < levels.valueCount(0); ++ms) {
        if (levels.value(0, ms) > 0.3f) {
            result.detailOnsetMs = double(ms);
            break;
        }
    }
    result.durationMs = engine.audioInfo().durationMs;
    for (qsizetype i = 0; i < finalPeaks.size(); ++i) {
        if (finalPeaks.at(i) > 0.3f) {
            result.peaksOnsetMs = double(i) * double(result.durationMs) / double(finalPeaks.size());
            break;
        }
    }
    return result;
}

struct DecoderResult
{
    double sampleCountOnsetMs = -1;
    double timestampOnsetMs = -1;
    double decodedLengthMs = 0;
};

DecoderResult decoderOnset(const QString &path)
{
    QAudioDecoder decoder;
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Float);
    format.setChannelCount(1);
    format.setSampleRate(kProbeRate);
    decoder.setAudioFormat(format);
    DecoderResult result;
    qint64 samplesSoFar = 0;
    bool finished = false;
    QEventLoop loop;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, &loop, [&] {
        const QAudioBuffer buffer = decoder.read();
        const float *samples = buffer.constData<float>();
        for (qsizetype i = 0; i < buffer.sampleCount() && result.sampleCountOnsetMs < 0; ++i) {
            if (std::fabs(samples[i]) > Threshold) {
                result.sampleCountOnsetMs = double(samplesSoFar + i) / 8.0;
                result.timestampOnsetMs = double(buffer.startTime()) / 1000.0 + double(i) / 8.0;
            }
        }
        samplesSoFar += buffer.sampleCount();
    });
    QObject::connect(&decoder, &QAudioDecoder::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    decoder.setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    decoder.start();
    runLoop(loop, finished);
    result.decodedLengthMs = double(samplesSoFar) / 8.0;
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    std::printf("burst written at %.0f ms; onsets in ms, offsets against ffmpeg in brackets\n",
                BurstStartMs);
    std::printf("%-5s %8s %17s %17s %17s %19s %8s %19s %9s %9s %9s\n", "fmt", "ffmpeg",
                "engine peaks", "detail levels", "Qt decoded samples", "stream time/player",
                "offset", "corrected playhead", "ffprobe", "engine", "decoded");
    for (const Format &format : formats) {
        const QString path = dir.filePath("burst." + format.suffix);
        if (!makeBurstFile(path, format.encoderArguments)) {
            std::printf("%-5s could not be written\n", qPrintable(format.suffix));
            continue;
        }
        const double reference = ffmpegOnsetMs(path);
        const EngineResult engine = engineOnset(path);
        const DecoderResult decoder = decoderOnset(path);
        const double corrected = decoder.timestampOnsetMs - double(engine.offsetMs);
        std::printf("%-5s %8.1f %8.1f (%+6.1f) %8.1f (%+6.1f) %8.1f (%+6.1f) %10.1f (%+6.1f) "
                    "%6lld%s %10.1f (%+6.1f) %9.0f %9lld %9.1f\n",
                    qPrintable(format.suffix), reference, engine.peaksOnsetMs,
                    engine.peaksOnsetMs - reference, engine.detailOnsetMs,
                    engine.detailOnsetMs - reference, decoder.sampleCountOnsetMs,
                    decoder.sampleCountOnsetMs - reference, decoder.timestampOnsetMs,
                    decoder.timestampOnsetMs - reference, static_cast<long long>(engine.offsetMs),
                    engine.offsetMeasured ? " " : "?", corrected, corrected - reference,
                    ffprobeDurationMs(path), static_cast<long long>(engine.durationMs),
                    decoder.decodedLengthMs);
        std::fflush(stdout);
    }
    std::printf("durations: ffprobe, engine (AudioInfo.durationMs), decoded (samples / 8); "
                "offset: the engine's measured player offset (? = not measured); corrected "
                "playhead: the player's stream time of the burst less that offset\n");
    return 0;
}
