// Detection on generated speech (bench_silence [sentences], 250 by default): the scoring table
// (clips, split sentences, missed pauses, edge error, trimmed edges) for each mode and the
// former rule, beside FFmpeg's silencedetect and sox's silence on the same file, Speech mode
// with the bed at -40 to -25 dBFS, and the time per settings change in the real dialog on an
// hour of its levels, per mode.
// Then, on a synthetic hour with 600 pauses of 0.3-2 s: the time from one settings change to
// the repainted waveform on the 1 ms detail level, the 4 ms level and, as the reference, the
// 4000-value overview that detection read before, and how many pauses each finds with a
// 250 ms minimum and how far their edges are off.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include "SpeechRecording.h"
#include "core/analysis/LevelStatistics.h"
#include "core/analysis/LoudnessTracks.h"
#include "core/analysis/SilencePreferences.h"
#include "core/clips/ClipEditor.h"
#include "core/clips/ClipModel.h"
#include "core/analysis/LoudnessLevel.h"
#include "core/analysis/SilenceDetector.h"
#include "gui/app/SilenceSettingsDialog.h"
#include "core/project/Document.h"
#include "gui/waveform/WaveformWidget.h"

namespace {

using Span = SilenceDetector::Span;
// makeRecording() lays one sound more than this, so pause i lies between sounds i and i + 1, which
// is how printPrecision() looks it up.
constexpr int Pauses = 600;
// The ratio in main() adds up this many entries from each list that timeChanges() returns.
constexpr int Changes = 40;

struct Recording
{
    // In ascending order and without overlap; the gap between two neighbours is a true pause.
    QList<Span> sounds;
    // The end of the last sound, since no pause follows it.
    qint64 durationMs = 0;
};

// Lays sounds of 3.5-7 s and pauses of 0.3-2 s end to end. On average that gives 601 x 5.25 s +
// 600 x 1.15 s, about 64 minutes. The result is the truth that printPrecision() measures against.
Recording makeRecording()
{
    // A fixed seed, so that runs with the same standard library get the same pauses and their
    // figures can be compared.
    std::mt19937 random(42);
    std::uniform_int_distribution<qint64> pause(300, 2000);
    std::uniform_int_distribution<qint64> sound(3500, 7000);
    Recording recording;
    qint64 t = 0;
    // Up to and including Pauses: the recording begins and ends with a sound, so each pause has
    // one on both sides.
    for (int i = 0; i <= Pauses; ++i) {
        const qint64 length = sound(random);
        recording.sounds.append({t, t + length});
        t += length + (i < Pauses ? pause(random) : 0);
    }
    recording.durationMs = t;
    return recording;
}

// The loudness per value: a tone where sound touches the block, a -55 dBFS floor else.
LoudnessLevel fineLevel(const Recording &recording, double msPerValue)
{
    std::mt19937 random(7);
    // The upper limit is the -55 dBFS of the floor: 20 x log10(0.00178) is about -55. The values
    // spread evenly below it.
    std::uniform_real_distribution<float> noise(0.0f, 0.00178f);
    LoudnessLevel level;
    level.msPerValue = msPerValue;
    level.durationMs = recording.durationMs;
    // Rounded up so that a last, partly filled block keeps its value: 4003 ms at 4 ms per value
    // give 1001 values, not 1000.
    const auto count = qsizetype(std::ceil(double(recording.durationMs) / msPerValue));
    level.values.resize(count);
    for (float &value : level.values)
        value = noise(random);
    // The start is rounded down and the end up, so a block that a sound merely touches counts as
    // sound. At 4 ms per value a sound from 4001 to 7002 ms fills values 1000 to 1750, that is
    // 4000 to 7004 ms. A pause can thus lose almost one block at each end.
    for (const Span &sound : recording.sounds) {
        const auto last = std::min(count, qsizetype(std::ceil(double(sound.endMs) / msPerValue)));
        for (auto i = qsizetype(double(sound.startMs) / msPerValue); i < last; ++i)
            level.values[i] = 0.8f;
    }
    return level;
}

// Reduces the level to 4000 slices, each holding its loudest value. For an hour at 4 ms per value
// a slice covers 225 values or 900 ms, and it stays quiet only when it lies wholly within a pause.
// Short pauses can therefore vanish here.
QList<float> overviewOf(const LoudnessLevel &fine)
{
    QList<float> peaks(4000, 0.0f);
    const qsizetype count = fine.values.size();
    for (qsizetype i = 0; i < 4000; ++i) {
        // Multiplying before dividing makes the slices meet without gaps or overlap. The level
        // needs at least 4000 values, or a slice would be empty and have no maximum to read.
        const auto from = i * count / 4000;
        const auto to = (i + 1) * count / 4000;
        peaks[i] = *std::max_element(fine.values.cbegin() + from, fine.values.cbegin() + to);
    }
    return peaks;
}

// Milliseconds per change: the minimum silence typed anew, detection, preview, repaint.
QList<double> timeChanges(WaveformWidget &view, ClipEditor &editor, const LoudnessTracks &level)
{
    SilenceSettingsDialog dialog(&view, &editor);
    dialog.setLevel(level);
    dialog.show();
    // Looked up by object name, so this text must match the name the dialog gives the field;
    // findChild() returns null for an unknown one.
    auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("minSilence"));
    QList<double> times;
    for (int i = 0; i < Changes; ++i) {
        // Runs through 250, 300 ... 700 ms and starts over, so each change differs from the one
        // before it and cannot pass as no change.
        const QString value = QString::number(250 + 50 * (i % 10));
        QElapsedTimer timer;
        timer.start();
        field->setText(value);
        // setText() does not emit textEdited, which Qt keeps for input by the user, so the signal
        // is sent by hand to stand for typing.
        emit field->textEdited(value);
        // repaint() paints before it returns, which puts the drawing inside the measured time;
        // update() would only queue it. The view must be visible, as a hidden widget is not
        // painted.
        view.repaint();
        times.append(double(timer.nsecsElapsed()) / 1e6);
    }
    dialog.reject();
    return times;
}

// The mean of ten repaints with no settings change between them, as a base to hold the times of
// timeChanges() against.
double repaintMs(WaveformWidget &view)
{
    constexpr int Repaints = 10;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Repaints; ++i)
        view.repaint();
    return double(timer.nsecsElapsed()) / 1e6 / Repaints;
}

// Takes the list by value because it sorts it; the caller's order stays as it was. The list must
// not be empty.
void printTimes(const char *name, QList<double> times)
{
    std::sort(times.begin(), times.end());
    double sum = 0.0;
    for (double t : times)
        sum += t;
    // For an even count the median is the upper of the two middle values: with 40 times it is
    // entry 20 of the sorted list, counted from 0.
    std::printf("%-28s mean %7.2f ms  median %7.2f ms  max %7.2f ms\n", name,
                sum / double(times.size()), times.at(times.size() / 2), times.constLast());
}

// Compares each true pause with the first silence found that overlaps it. Silences that meet no
// pause show only in the total, and one that spans two pauses counts as a match for both.
void printPrecision(const char *name, const Recording &recording, const LoudnessLevel &level)
{
    SilenceSettings settings = SilenceSettings::formerRule();
    // Below the shortest pause of 300 ms, with room for the blocks lost at its edges: at 4 ms per
    // value at least 292 ms remain.
    settings.minSilenceMs = 250;
    const QList<SilentRegion> found = SilenceDetector::findSilences(level, settings);
    int matched = 0;
    qint64 worst = 0;
    double sum = 0.0;
    for (int i = 0; i < Pauses; ++i) {
        const qint64 start = recording.sounds.at(i).endMs;
        const qint64 end = recording.sounds.at(i + 1).startMs;
        for (const SilentRegion &silence : found) {
            // Strict on both sides, so a silence that only touches the pause at one end is no
            // match.
            if (silence.startMs < end && silence.endMs > start) {
                // The worse of the two edges counts: a pause of 10000-10600 ms found as
                // 10004-10590 ms has an error of 10 ms.
                const qint64 error =
                    std::max(std::abs(silence.startMs - start), std::abs(silence.endMs - end));
                ++matched;
                worst = std::max(worst, error);
                sum += double(error);
                // If detection split the pause, only its first piece is judged, and the pause is
                // counted once.
                break;
            }
        }
    }
    std::printf("%-28s %4d of %d pauses found, %4lld silences, edge error mean %6.1f ms, "
                "max %5lld ms\n",
                name, matched, Pauses, static_cast<long long>(found.size()),
                matched ? sum / matched : 0.0, static_cast<long long>(worst));
}

// ---- the generated speech ----

using Spans = QList<Span>;

// Walks the chunks of a WAV file to the first data chunk and copies its 16-bit samples as they
// stand, which takes a little-endian machine. The list is empty if the file cannot be opened or
// has no such chunk.
QList<qint16> wavSamples(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // The first chunk follows the 12 bytes of the RIFF header: the id, the size and the form type.
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const auto size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        if (bytes.mid(at, 4) == "data") {
            // The declared size may exceed what the file holds, so it is cut to the bytes present;
            // halving it then drops an odd last byte.
            const qsizetype count = std::min<qsizetype>(size, bytes.size() - at - 8) / 2;
            QList<qint16> samples(count);
            std::memcpy(samples.data(), bytes.constData() + at + 8, std::size_t(count) * 2);
            return samples;
        }
        // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14 with its
        // header.
        at += 8 + qsizetype(size) + (size & 1);
    }
    return {};
}

// Turns the pauses of another tool into clips with the same clipsBetween() and the former rule's
// settings, so that the score compares where the pauses were found and not how they were cut.
Spans clipsOf(const QList<SilentRegion> &silences, qint64 durationMs)
{
    SilenceSettings settings = SilenceSettings::formerRule();
    return SilenceDetector::clipsBetween(silences, durationMs, settings);
}

// FFmpeg's pauses, as the window would cut between them (100 ms minimum clip, no padding).
Spans ffmpegClips(const SpeechRecording &recording, int db, double seconds)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-hide_banner", "-nostdin", "-i", recording.path(), "-af",
                  QStringLiteral("silencedetect=noise=%1dB:d=%2").arg(db).arg(seconds), "-f",
                  "null", "-"});
    ffmpeg.waitForFinished(-1);
    // silencedetect reports through FFmpeg's log, which goes to standard error; the decoded audio
    // itself goes to the null output.
    const QString log = QString::fromUtf8(ffmpeg.readAllStandardError());
    static const QRegularExpression edge(QStringLiteral("silence_(start|end): (-?[0-9.]+)"));
    QList<SilentRegion> silences;
    for (auto it = edge.globalMatch(log); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Seconds become milliseconds, rounded to the nearest: 12.3456 gives 12346. A start
        // slightly before zero is moved to 0.
        const auto ms = std::max<qint64>(0, qint64(match.captured(2).toDouble() * 1000.0 + 0.5));
        // A start opens a silence that runs to the end of the recording until an end line shortens
        // it, so a last silence without an end line still counts. An end before any start is
        // passed over.
        if (match.captured(1) == QLatin1String("start"))
            silences.append({ms, recording.durationMs()});
        else if (!silences.isEmpty())
            silences.last().endMs = ms;
    }
    return clipsOf(silences, recording.durationMs());
}

// sox splits the file at its pauses into pieces of the samples themselves; each is found again
// in the file by its first samples, which gives its place.
Spans soxClips(const SpeechRecording &recording, const QString &folder, int db, double seconds)
{
    // printScores() calls this twice with the same folder, and pieces left from the first call
    // would be read as pieces of the second. Everything in the folder is lost.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString threshold = QStringLiteral("%1d").arg(db);
    QProcess sox;
    // The first three values after "silence" drop what is quiet until 0.02 s of sound is reached;
    // the next three end the piece at a pause of the given length. "newfile" and "restart" then
    // repeat this for the rest of the file, one numbered piece each.
    sox.start(QStringLiteral("sox"),
              {recording.path(), QDir(folder).filePath("piece.wav"), "silence", "1", "0.02",
               threshold, "1", QString::number(seconds), threshold, ":", "newfile", ":",
               "restart"});
    sox.waitForFinished(-1);
    const QList<qint16> whole = wavSamples(recording.path());
    // Places are turned into milliseconds with this rate, so they hold only for a mono recording
    // made at it.
    const qint64 rate = 22050;
    // About 2.9 ms at that rate. A shorter piece cannot be compared over this length and is left
    // out.
    constexpr qsizetype kMatch = 64;
    Spans clips;
    qsizetype from = 0;
    // Sorted by name, the numbered pieces come in the order of the file, which the search below
    // relies on.
    const QStringList pieces = QDir(folder).entryList({"piece*.wav"}, QDir::Files, QDir::Name);
    for (const QString &name : pieces) {
        const QList<qint16> piece = wavSamples(QDir(folder).filePath(name));
        if (piece.size() < kMatch)
            continue;
        // Searching on from the end of the last piece keeps an equal run of samples earlier in the
        // file from matching, and keeps the clips in ascending order.
        const auto found = std::search(whole.cbegin() + from, whole.cend(), piece.cbegin(),
                                       piece.cbegin() + kMatch);
        if (found == whole.cend())
            continue;
        const qsizetype start = found - whole.cbegin();
        from = start + piece.size();
        clips.append({start * 1000 / rate, from * 1000 / rate});
    }
    return clips;
}

// Tiled to at least that long, for timing: the same values again and again.
LoudnessLevel tiled(const LoudnessLevel &level, qint64 durationMs)
{
    LoudnessLevel result = level;
    if (level.isEmpty())
        return result;
    // The division rounds down and one is added, so the result is longer than asked: a level of 10
    // minutes tiled to an hour is repeated 7 times, to 70 minutes. The empty level has returned by
    // now, which matters as its duration may be 0.
    const auto times = qsizetype(durationMs / level.durationMs + 1);
    result.values.reserve(level.values.size() * times);
    for (qsizetype k = 1; k < times; ++k)
        result.values.append(level.values);
    // Taken from the number of values, so that a value's index times msPerValue still gives its
    // place after the tiling.
    result.durationMs = qint64(double(result.values.size()) * level.msPerValue);
    return result;
}

// Prints one row per rule, all for the same recording. The application's own rules are scored from
// the decoded tracks and their settings, the other tools from the clips they yield.
void printScores(const SpeechRecording &recording, const LoudnessTracks &tracks)
{
    using Mode = SilenceSettings::ThresholdMode;
    const LevelStatistics statistics(tracks.rms);
    std::printf("\ngenerated speech: %.1f min, %lld sentences, bed %.1f-%.1f min; noise floor "
                "%.1f dBFS, speech %.1f dBFS, automatic threshold %.1f dBFS\n",
                double(recording.durationMs()) / 60000.0,
                static_cast<long long>(recording.sentences().size()),
                double(recording.bed().startMs) / 60000.0, double(recording.bed().endMs) / 60000.0,
                statistics.noiseFloorDb(), statistics.speechLevelDb(), statistics.thresholdDb());
    std::printf("edge error of the sound found (before padding); clip edge: mean of the clip "
                "edges; trim: edges more than 50 ms inside speech; missed (bed): pauses of "
                "0.5 s or more missed (under the bed/of those under it)\n");
    std::printf("%s\n", qPrintable(SpeechRecording::Score::header()));
    const auto row = [&](const QString &name, const SilenceSettings &settings) {
        std::printf("%s\n", qPrintable(recording.score(tracks, settings).row(name)));
    };
    row(QStringLiteral("former defaults (5% of loudest peak, 500 ms)"),
        SilenceSettings::formerRule());
    row(QStringLiteral("defaults (automatic, 500 ms, pad 150)"), SilenceSettings());
    // Differs from the defaults only in the padding, so this row beside the one above shows what
    // the padding does.
    SilenceSettings unpadded;
    unpadded.paddingMs = 0;
    row(QStringLiteral("automatic, pad 0"), unpadded);
    SilenceSettings speech;
    speech.detectionMode = SilenceSettings::DetectionMode::Speech;
    row(QStringLiteral("Speech mode (defaults)"), speech);
    SilenceSettings meter;
    meter.thresholdMode = Mode::FullScale;
    // As an amplitude -40 dBFS is 10^(-40/20) = 0.01 of full scale, and the -20 dBFS of the next
    // rule is 0.1.
    meter.setThresholdDb(-40.0);
    meter.paddingMs = 0;
    row(QStringLiteral("-40 dBFS RMS, 500 ms, pad 0"), meter);
    SilenceSettings tuned;
    tuned.thresholdMode = Mode::FullScale;
    tuned.setThresholdDb(-20.0);
    tuned.minSilenceMs = 700;
    tuned.paddingMs = 150;
    row(QStringLiteral("-20 dBFS RMS, 700 ms, pad 150"), tuned);
    const auto print = [&](const char *name, const Spans &clips) {
        std::printf("%s\n", qPrintable(recording.score(clips).row(QString::fromLatin1(name))));
    };
    print("FFmpeg silencedetect -35 dB, 0.5 s", ffmpegClips(recording, -35, 0.5));
    print("FFmpeg silencedetect -45 dB, 0.5 s", ffmpegClips(recording, -45, 0.5));
    // A folder of its own beside the recording, because soxClips() deletes it with all it holds.
    const QString folder = QFileInfo(recording.path()).dir().filePath("sox");
    print("sox silence -40 dB, 0.5 s", soxClips(recording, folder, -40, 0.5));
    print("sox silence -45 dB, 0.5 s", soxClips(recording, folder, -45, 0.5));
}

// Speech mode as the bed comes nearer the voice (about -24 dBFS over its sentences), on the same
// sentences with the bed at each level, beside the automatic default.
void printSpeechModeByBedLevel(const SpeechRecording::Options &base, const QString &folder)
{
    std::printf("\nSpeech mode against the bed's level (same sentences, bed re-made at each):\n");
    std::printf("%s\n", qPrintable(SpeechRecording::Score::header()));
    SilenceSettings speech;
    speech.detectionMode = SilenceSettings::DetectionMode::Speech;
    for (const double bedDb : {-40.0, -35.0, -30.0, -25.0}) {
        // A fresh copy for each level, so that only the bed differs from the base options.
        SpeechRecording::Options options = base;
        options.bedDb = bedDb;
        const SpeechRecording recording = SpeechRecording::generate(
            QDir(folder).filePath(QStringLiteral("bed%1.wav").arg(-bedDb)), options);
        const LoudnessTracks tracks = recording.decode();
        if (recording.isEmpty() || tracks.speechBand.isEmpty()) {
            std::printf("bed %.0f dBFS: cannot make or decode the recording\n", bedDb);
            continue;
        }
        const QString bed = QStringLiteral("bed %1 dBFS").arg(bedDb);
        // Both rows use the same decoded tracks, so a difference between them comes from the
        // settings alone.
        std::printf("%s\n",
                    qPrintable(recording.score(tracks, SilenceSettings()).row(bed + ", defaults")));
        std::printf("%s\n", qPrintable(recording.score(tracks, speech).row(bed + ", Speech mode")));
    }
}

void timeModesOnAnHour(const LoudnessTracks &tracks)
{
    using Mode = SilenceSettings::ThresholdMode;
    constexpr qint64 Hour = 3600 * 1000;
    LoudnessTracks hour;
    hour.peak = tiled(tracks.peak, Hour);
    hour.rms = tiled(tracks.rms, Hour);
    hour.speechBand = tiled(tracks.speechBand, Hour);
    // tiled() derives each duration from that track's own number of values, so the three could
    // differ; they are given one common length here.
    hour.rms.durationMs = hour.speechBand.durationMs = hour.peak.durationMs;
    std::printf("\nan hour of the generated speech's levels (%.1f min):\n",
                double(hour.durationMs()) / 60000.0);
    QElapsedTimer timer;
    timer.start();
    // The statistics are timed alone to show how much of a settings change they could account for.
    constexpr int Rounds = 20;
    for (int i = 0; i < Rounds; ++i)
        (void)LevelStatistics(hour.rms);
    std::printf("%-36s %7.2f ms\n",
                "level statistics alone:", double(timer.nsecsElapsed()) / 1e6 / Rounds);

    Document document;
    // The list is empty, so this view has no waveform values to draw, unlike the one in main()
    // that gets the overview.
    document.setLevels(LoudnessLevel().values, PeakPyramid());
    ClipModel model;
    ClipEditor editor(&model);
    WaveformWidget view;
    view.resize(1200, 300);
    view.setClipModel(&model);
    view.setDocument(&document);
    view.setDuration(hour.durationMs());
    view.show();
    // Handles the events that showing the window has queued, so that they do not fall into the
    // first measurement.
    QCoreApplication::processEvents();
    const auto time = [&](const char *name, const SilenceSettings &settings) {
        // Saved before timeChanges() builds its dialog, which reads its settings from there.
        SilencePreferences::save(settings);
        printTimes(name, timeChanges(view, editor, hour));
    };
    time("change, automatic:", SilenceSettings());
    SilenceSettings relative = SilenceSettings::formerRule();
    time("change, relative to the loudest:", relative);
    SilenceSettings meter;
    meter.thresholdMode = Mode::FullScale;
    meter.setThresholdDb(-40.0);
    time("change, -40 dBFS:", meter);
    SilenceSettings speech;
    speech.detectionMode = SilenceSettings::DetectionMode::Speech;
    time("change, Speech mode:", speech);
}

} // namespace

int main(int argc, char **argv)
{
    // The dialog and the view are real widgets; no display is needed to time them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The dialog reads and keeps its settings: in a folder of the run's own, not the user's.
    QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", QDir(folder.path()).filePath("config").toUtf8());
    // Built only now because Qt picks the platform plugin in this constructor, so the variable
    // must be set before.
    QApplication app(argc, argv);

    SpeechRecording::Options options;
    // At least 10 sentences: atoi() gives 0 for text that is no number, so "abc" and "3" both end
    // up as 10.
    options.sentences = argc > 1 ? std::max(10, std::atoi(argv[1])) : 250;
    QElapsedTimer made;
    made.start();
    const SpeechRecording speech =
        SpeechRecording::generate(QDir(folder.path()).filePath("speech.wav"), options);
    const LoudnessTracks tracks = speech.decode();
    if (speech.isEmpty() || tracks.rms.isEmpty()) {
        std::fprintf(stderr, "cannot make or decode the generated speech\n");
        return 1;
    }
    std::printf("generated and decoded in %.1f s\n", double(made.elapsed()) / 1000.0);
    printScores(speech, tracks);
    printSpeechModeByBedLevel(options, folder.path());
    timeModesOnAnHour(tracks);
    std::printf("\nsynthetic hour:\n");
    const Recording recording = makeRecording();
    // Both levels and the overview below come from the same recording, so their edge errors are
    // measured against the same pauses.
    const LoudnessLevel detail = fineLevel(recording, 1.0);
    const LoudnessLevel fine = fineLevel(recording, 4.0);
    const LoudnessLevel overview = LoudnessLevel::fromOverview(overviewOf(fine), fine.durationMs);
    std::printf("recording: %.1f min, %d pauses of 0.3-2 s\n",
                double(recording.durationMs) / 60000.0, Pauses);

    Document document;
    // The view draws the overview in all three runs below; only the level handed to the dialog
    // changes, so the times differ by the work on that level.
    document.setLevels(overview.values, PeakPyramid());
    ClipModel model;
    ClipEditor editor(&model);
    WaveformWidget view;
    view.resize(1200, 300);
    view.setClipModel(&model);
    view.setDocument(&document);
    view.setDuration(overview.durationMs);
    view.show();
    QCoreApplication::processEvents();
    // Measured before the first dialog opens on this view, while there is no preview to draw.
    std::printf("%-28s %7.2f ms\n", "repaint without preview:", repaintMs(view));

    const QList<double> reference = timeChanges(view, editor, overview);
    const QList<double> detailed = timeChanges(view, editor, fine);
    const QList<double> finest = timeChanges(view, editor, detail);
    printTimes("4000 values (reference):", reference);
    printTimes("4 ms level:", detailed);
    printTimes("1 ms level:", finest);
    double referenceSum = 0.0;
    double detailedSum = 0.0;
    double finestSum = 0.0;
    // Each list has the same number of changes, so the ratio of the sums is that of the means: 200
    // ms against 80 ms gives 2.50.
    for (int i = 0; i < Changes; ++i) {
        referenceSum += reference.at(i);
        detailedSum += detailed.at(i);
        finestSum += finest.at(i);
    }
    std::printf("ratio to 4000 values: 4 ms %.2f, 1 ms %.2f\n", detailedSum / referenceSum,
                finestSum / referenceSum);
    printPrecision("4000 values (reference):", recording, overview);
    printPrecision("4 ms level:", recording, fine);
    printPrecision("1 ms level:", recording, detail);
    return 0;
}
