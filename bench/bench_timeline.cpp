// Where a tone burst at a known time lands on the engine's timeline, against ffmpeg's.
//
// A 20 s file is silent except for a 1 kHz burst from exactly 10.000 s. For each format it
// prints the burst's onset as ffmpeg decodes it (ffmpeg also cuts the clips), in the engine's
// final peaks (slice start, i x duration / N) and detail levels, and in the player's decode:
// from the start and after a seek shortly before the burst, which is how a preview starts.
//
//   bench_timeline

#include <cmath>
#include <cstdio>

#include <vector>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include "core/audio/AudioFileDecoder.h"
#include "gui/playback/AudioEngine.h"

namespace {

// The onsets are searched in mono at this rate.
constexpr int kProbeRate = 8000;

// Used only for the printed heading. The filter text in makeBurstFile() has its own 10 s and
// SeekFromMs lies just before it, so all three must change together.
constexpr double BurstStartMs = 10000.0;
constexpr float Threshold = 0.05f;
// 50 ms before the burst, so what is decoded right after the seek decides the result.
constexpr int SeekFromMs = 9950;

struct Format
{
    // Names the file and labels the row; ffmpeg also picks the container by it unless the
    // arguments say otherwise with -f.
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

// Writes 20 s of stereo with a 1 kHz tone from 10 to 10.2 s. False if ffmpeg does not start, takes
// over a minute or reports an error.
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

// Decodes to mono floats at 8000 Hz and returns the time of the first sample over the threshold,
// in steps of 0.125 ms. Returns -1 if ffmpeg does not finish or no sample is loud enough.
double ffmpegOnsetMs(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg",
                 {"-v", "error", "-i", path, "-ac", "1", "-ar", "8000", "-f", "f32le", "-"});
    if (!ffmpeg.waitForFinished(60000))
        return -1;
    const QByteArray bytes = ffmpeg.readAllStandardOutput();
    // The bytes are read in place as little-endian floats, so the machine must be little-endian
    // too.
    const auto *samples = reinterpret_cast<const float *>(bytes.constData());
    const qsizetype count = bytes.size() / qsizetype(sizeof(float));
    for (qsizetype i = 0; i < count; ++i) {
        // The rate given to ffmpeg as text must equal kProbeRate: sample 80001 then lies at
        // 10000.125 ms.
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
    // ffprobe prints the bare seconds, so 20.035 becomes 20035 ms; text that is no number gives 0.
    return ffprobe.readAllStandardOutput().trimmed().toDouble() * 1000.0;
}

// Runs the loop until a handler quits it, for one minute at most.
void runLoop(QEventLoop &loop, bool alreadyDone)
{
    // A quit() sent before exec() has no effect, so if the handlers finished during the call that
    // started the work, the loop would wait out the whole minute.
    if (alreadyDone)
        return;
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
}

struct EngineResult
{
    // Stays -1 when no peak passes 0.3, as does the onset from the detail levels.
    double peaksOnsetMs = -1;
    double detailOnsetMs = -1;
    qint64 durationMs = 0;
};

EngineResult engineOnset(const QString &path)
{
    AudioEngine engine;
    QList<float> finalPeaks;
    int lastProgress = -1;
    bool loaded = false;
    // Declared after the variables the handlers write to, so it is destroyed before them. As it is
    // the context of the connections, they end with it, and nothing the engine emits later can
    // reach a variable that is gone.
    QEventLoop loop;
    // The file and its peaks may be reported in either order, so both handlers ask whether the
    // other part is there.
    const auto quitWhenDone = [&] {
        if (loaded && !finalPeaks.isEmpty())
            loop.quit();
    };
    QObject::connect(&engine, &AudioEngine::waveformProgress, &loop,
                     [&](int percent) { lastProgress = percent; });
    QObject::connect(&engine, &AudioEngine::waveformReady, &loop, [&](const QList<float> &peaks) {
        // Peaks that arrive before progress has reached 100 are passed over; only later ones count
        // as final.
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
    EngineResult result;
    const PeakPyramid &levels = engine.detailLevels();
    // The index is taken as the time, which holds as long as level 0 has one value per
    // millisecond.
    for (qsizetype ms = 0; ms < levels.valueCount(0); ++ms) {
        if (levels.value(0, ms) > 0.3f) {
            result.detailOnsetMs = double(ms);
            break;
        }
    }
    // Set before the search below, which needs the duration to place a slice.
    result.durationMs = engine.audioInfo().durationMs;
    for (qsizetype i = 0; i < finalPeaks.size(); ++i) {
        if (finalPeaks.at(i) > 0.3f) {
            // The start of the slice: with 4000 peaks over 20000 ms, slice 2000 begins at 10000
            // ms. The burst may begin anywhere within the slice, so the onset can come out up to 5
            // ms early.
            result.peaksOnsetMs = double(i) * double(result.durationMs) / double(finalPeaks.size());
            break;
        }
    }
    return result;
}

// The onset as the player decodes it: from the start, and after a seek to fromMs.
struct PlayerResult
{
    double linearOnsetMs = -1;
    double seekOnsetMs = -1;
    double decodedLengthMs = 0;
};

// Decodes block by block and returns the time of the first sample over the threshold, or -1. With
// a total it reads on to the end to count the frames; without one it stops at the onset.
double onsetFrom(AudioFileDecoder &decoder, qint64 fromFrame, qint64 *total = nullptr)
{
    std::vector<float> frames;
    qint64 at = fromFrame;
    double onset = -1;
    while (decoder.decodeInto(frames)) {
        const int channels = decoder.outputChannels();
        for (std::size_t i = 0; onset < 0 && i < frames.size(); ++i) {
            // The samples of the channels alternate, so dividing by their number gives the frame:
            // in stereo, sample 5 belongs to frame 2.
            if (std::fabs(frames[i]) > Threshold)
                onset = double(at + qint64(i) / channels) * 1000.0 / decoder.outputRate();
        }
        // Moved on before the buffer is emptied, so that it names the first frame of the next
        // block.
        at += qint64(frames.size()) / channels;
        frames.clear();
        if (onset >= 0 && !total)
            break;
    }
    if (total)
        *total = at;
    return onset;
}

// Uses one decoder for both searches. The first runs to the end of the file for the length, so the
// seek goes back from there. An onset stays -1 if the file does not open or the seek fails.
PlayerResult playerOnset(const QString &path)
{
    PlayerResult result;
    AudioFileDecoder decoder;
    if (!decoder.open(path))
        return result;
    qint64 frames = 0;
    result.linearOnsetMs = onsetFrom(decoder, 0, &frames);
    result.decodedLengthMs = double(frames) * 1000.0 / decoder.outputRate();
    // At 44100 Hz, 9950 ms is frame 438795.
    const qint64 from = qint64(SeekFromMs) * decoder.sourceRate() / 1000;
    if (decoder.seek(from))
        result.seekOnsetMs = onsetFrom(decoder, from);
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    std::printf("burst written at %.0f ms; onsets in ms, against ffmpeg's in brackets\n",
                BurstStartMs);
    std::printf("%-5s %8s %17s %17s %17s %17s %9s %9s %9s\n", "fmt", "ffmpeg", "engine peaks",
                "detail levels", "player decode", "player seek", "ffprobe", "engine", "decoded");
    for (const Format &format : formats) {
        const QString path = dir.filePath("burst." + format.suffix);
        if (!makeBurstFile(path, format.encoderArguments)) {
            std::printf("%-5s could not be written\n", qPrintable(format.suffix));
            continue;
        }
        // The difference in brackets is taken from this value. An onset that was not found prints
        // as -1, with a difference of about -10001.
        const double reference = ffmpegOnsetMs(path);
        const EngineResult engine = engineOnset(path);
        const PlayerResult player = playerOnset(path);
        std::printf("%-5s %8.1f %8.1f (%+6.1f) %8.1f (%+6.1f) %8.1f (%+6.1f) %8.1f (%+6.1f) "
                    "%9.0f %9lld %9.1f\n",
                    qPrintable(format.suffix), reference, engine.peaksOnsetMs,
                    engine.peaksOnsetMs - reference, engine.detailOnsetMs,
                    engine.detailOnsetMs - reference, player.linearOnsetMs,
                    player.linearOnsetMs - reference, player.seekOnsetMs,
                    player.seekOnsetMs - reference, ffprobeDurationMs(path),
                    static_cast<long long>(engine.durationMs), player.decodedLengthMs);
        // Shows each row as soon as its format is done, even when the output goes to a pipe or a
        // file.
        std::fflush(stdout);
    }
    std::printf("player seek: decoded after a seek to %d ms, as a play from there is; "
                "durations: ffprobe, engine (AudioInfo.durationMs), decoded by the player\n",
                SeekFromMs);
    return 0;
}
