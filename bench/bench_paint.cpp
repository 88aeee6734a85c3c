// Repaint cost of the waveform view, warm (a playback position update) and cold (zoom, scroll,
// resize), then a full repaint with 10, 1000 and 10000 clips (--clips for that part alone),
// and, with --render AUDIO PNG, a picture of the view drawn from a real file's peaks.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>

#include "core/clips/ClipModel.h"
#include "core/audio/PeakAccumulator.h"
#include "core/project/Document.h"
#include "gui/waveform/WaveformWidget.h"

namespace {

// These sizes are shared by both benchmarks, so their figures can be compared: the same 1920x400
// target, the same 4000 coarse peaks and the same 200 rounds behind each median. Changing one
// shifts all the results printed here.
constexpr int kWidth = 1920;
constexpr int kHeight = 400;
constexpr int kPeakCount = 4000;
constexpr int kClipCount = 20;
constexpr int kRounds = 200;

// The fixed seed and the wrapping 32-bit arithmetic give the same peaks on every run, so timings
// differ only by the drawing. The top 24 bits divided by 2^24 give noise in [0, 1), which scales
// the envelope by 0.6 to 1.0 and keeps every peak within 0 to 1.
QList<float> syntheticPeaks()
{
    QList<float> peaks;
    peaks.reserve(kPeakCount);
    quint32 seed = 12345;
    for (int i = 0; i < kPeakCount; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const float noise = static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        const float envelope = 0.5f + 0.5f * std::sin(static_cast<float>(i) * 0.01f);
        peaks.append(std::min(1.0f, envelope * (0.6f + 0.4f * noise)));
    }
    return peaks;
}

// Detail levels of ten minutes of noise under the same slow swell as the peaks.
PeakPyramid syntheticLevels(qint64 durationMs)
{
    // The accumulator is fed one second of mono sound per pass, so the buffer holds exactly `rate`
    // samples and is refilled instead of building all ten minutes in memory.
    constexpr int rate = 8000;
    PeakAccumulator accumulator(rate, 1);
    QList<float> samples(rate);
    quint32 seed = 54321;
    for (qint64 second = 0; second < durationMs / 1000; ++second) {
        const float envelope = 0.5f + 0.5f * std::sin(static_cast<float>(second) * 0.07f);
        for (float &sample : samples) {
            seed = seed * 1664525u + 1013904223u;
            // Dividing a 24-bit number by 2^23 gives 0 to just under 2; subtracting 1 centres it,
            // so samples swing both ways as real audio does.
            sample =
                envelope * (static_cast<float>(seed >> 8) / static_cast<float>(1u << 23) - 1.0f);
        }
        accumulator.addFrames(samples.constData(), samples.size());
    }
    return accumulator.takePeaks().levels;
}

// Takes a copy because sorting reorders it. The list must not be empty; with an even count the
// upper of the two middle values is returned, index 100 of 200.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Median milliseconds of one render; `prepare` runs untimed before every round.
template<typename Prepare>
double timeRenders(WaveformWidget &widget, QImage &target, Prepare prepare)
{
    QList<double> times;
    QElapsedTimer timer;
    for (int round = 0; round < kRounds; ++round) {
        // Runs before the timer restarts, so the cost of changing the widget's state stays out of
        // the figure and only the render is measured.
        prepare(round);
        timer.start();
        widget.render(&target);
        times.append(static_cast<double>(timer.nsecsElapsed()) / 1.0e6);
    }
    return median(times);
}

int runBenchmark()
{
    const qint64 durationMs = 600000;
    ClipModel model;
    for (int i = 0; i < kClipCount; ++i) {
        // Half of the clips sit in the stretch that the zoomed view shows.
        const qint64 start = i < kClipCount / 2 ? 180000 + i * 1200 : i * 30000;
        ClipRegion clip(start, start + 900);
        model.addClip(clip);
        if (i == 3)
            model.setSelectedClip(clip.id);
    }

    Document document;
    document.setLevels(syntheticPeaks(), syntheticLevels(durationMs));
    // Declared after the model and the document, whose addresses it is given, so it is destroyed
    // before them.
    WaveformWidget widget;
    widget.resize(kWidth, kHeight);
    widget.setClipModel(&model);
    widget.setDocument(&document);
    widget.setDuration(durationMs);
    model.setMarks(181000, 186000);
    QImage target(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);

    std::printf("waveform repaint, %dx%d, %d peaks and 1 ms detail levels, %d clips, median of %d "
                "renders\n",
                kWidth, kHeight, kPeakCount, kClipCount, kRounds);
    for (const double zoom : {1.0, 50.0, widget.maxZoom()}) {
        widget.setZoom(zoom);
        // At zoom 50 the view covers 600000 / 50 = 12000 ms, and 0.2995 of the file puts its start
        // near 179700 ms, just before the first clip of the dense group.
        widget.setScrollOffset(zoom > 1.0 ? 0.2995 : 0.0);
        // Read back from the widget rather than repeated from the call above, so the playhead
        // follows the offset the widget really holds.
        const qint64 viewStart =
            static_cast<qint64>(widget.scrollOffset() * static_cast<double>(durationMs));
        widget.setPlayheadPosition(viewStart + 3000);
        // An untimed render fills the wave cache after the zoom change; otherwise the first warm
        // round would pay for rebuilding it.
        widget.render(&target);
        // Playback: one 16 ms position step per frame, staying inside the view.
        const double warm = timeRenders(widget, target, [&](int round) {
            widget.setPlayheadPosition(viewStart + 3000 + round * 16);
        });
        // Setting the duration marks the wave cache stale, so every round rebuilds it.
        const double cold =
            timeRenders(widget, target, [&](int) { widget.setDuration(durationMs); });
        std::printf("zoom %4.0f: warm %.3f ms, cold %.3f ms\n", zoom, warm, cold);
    }
    return 0;
}

// Clips evenly over the file, each two thirds of its share, one of them selected.
void spreadClips(ClipModel &model, int count, qint64 durationMs)
{
    // With 600000 ms, 10 clips get slots of 60000 ms and last 40000; 10000 clips get slots of 60
    // ms and last 40. Multiplying by 2 before dividing by 3 keeps the integer rounding small. The
    // count must not be zero.
    const qint64 slot = durationMs / count;
    for (int i = 0; i < count; ++i) {
        ClipRegion clip(i * slot, i * slot + slot * 2 / 3);
        model.addClip(clip);
        if (i == count / 2)
            model.setSelectedClip(clip.id);
    }
}

// A full repaint at zoom 1, as after a zoom or scroll: the wave cache rebuilt and every clip
// in view drawn.
int runClipCountBenchmark()
{
    const qint64 durationMs = 600000;
    Document document;
    document.setLevels(syntheticPeaks(), syntheticLevels(durationMs));
    QImage target(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    std::printf("full repaint at zoom 1, %dx%d, clips spread over %lld s, median of %d renders\n",
                kWidth, kHeight, static_cast<long long>(durationMs / 1000), kRounds);
    double reference = 0.0;
    for (const int count : {10, 1000, 10000}) {
        // A new model and widget for each count, so clips from the previous round don't add to
        // this one.
        ClipModel model;
        spreadClips(model, count, durationMs);
        WaveformWidget widget;
        widget.resize(kWidth, kHeight);
        widget.setClipModel(&model);
        widget.setDocument(&document);
        widget.setDuration(durationMs);
        widget.setPlayheadPosition(durationMs / 3);
        widget.render(&target);
        const double full =
            timeRenders(widget, target, [&](int) { widget.setDuration(durationMs); });
        // The count of 10 must stay first in the list: the later rows are divided by its time.
        if (count == 10)
            reference = full;
        std::printf("%6d clips: %.3f ms, %.2f x the 10 clips\n", count, full,
                    reference > 0.0 ? full / reference : 0.0);
    }
    return 0;
}

// Decodes to mono 32-bit floats at 8000 Hz through a pipe and returns their absolute values. A
// timeout of two minutes or a failing exit code gives an empty list, which the caller reports as
// an error.
QList<float> decodeMagnitudes(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-v", "error", "-i", path, "-f", "f32le", "-ac", "1", "-ar", "8000", "-"});
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0)
        return {};
    const QByteArray data = ffmpeg.readAllStandardOutput();
    // Whole floats only: the integer division leaves out an incomplete sample at the end, and the
    // copy below is sized from this count.
    QList<float> samples(data.size() / static_cast<qsizetype>(sizeof(float)));
    std::memcpy(samples.data(), data.constData(),
                static_cast<size_t>(samples.size()) * sizeof(float));
    for (float &sample : samples)
        sample = std::abs(sample);
    return samples;
}

// 0.7 x max + 0.3 x mean per bucket, then the loudest raised to 0.9.
QList<float> reduceToPeaks(const QList<float> &raw)
{
    // 480000 samples give buckets of 120. Below 4000 samples the minimum of 1 keeps the loop
    // advancing and makes one peak per sample.
    const qsizetype bucket = std::max<qsizetype>(raw.size() / kPeakCount, 1);
    QList<float> peaks;
    for (qsizetype start = 0; start < raw.size() && peaks.size() < kPeakCount; start += bucket) {
        const qsizetype end = std::min(start + bucket, raw.size());
        float loudest = 0.0f;
        double sum = 0.0;
        for (qsizetype i = start; i < end; ++i) {
            loudest = std::max(loudest, raw.at(i));
            sum += raw.at(i);
        }
        const double mean = sum / static_cast<double>(end - start);
        // A bucket with a maximum of 0.5 and a mean of 0.1 gives 0.35 + 0.03 = 0.38, so a single
        // spike counts for less than sustained sound.
        peaks.append(std::clamp(static_cast<float>(0.7 * loudest + 0.3 * mean), 0.0f, 1.0f));
    }
    const float top = peaks.isEmpty() ? 0.0f : *std::max_element(peaks.cbegin(), peaks.cend());
    // A top of 0.45 doubles every peak. Near silence is left alone, as scaling it would blow noise
    // up to full height, and so are peaks already at 0.9 or more.
    if (top > 0.01f && top < 0.9f) {
        for (float &peak : peaks)
            peak = std::min(peak * 0.9f / top, 1.0f);
    }
    return peaks;
}

int renderPicture(const QString &audioPath, const QString &pngPath)
{
    const QList<float> raw = decodeMagnitudes(audioPath);
    if (raw.isEmpty()) {
        std::fprintf(stderr, "could not decode %s\n", qPrintable(audioPath));
        return 1;
    }
    // At 8000 Hz there are 8 samples per millisecond.
    const qint64 durationMs = raw.size() / 8;

    ClipModel model;
    ClipRegion first(durationMs * 22 / 100, durationMs * 30 / 100);
    ClipRegion second(durationMs * 36 / 100, durationMs * 46 / 100, QStringLiteral("Chorus"));
    model.addClip(first);
    model.addClip(second);
    model.setSelectedClip(second.id);

    Document document;
    // The pyramid is empty, so the picture is drawn from the coarse peaks alone.
    document.setLevels(reduceToPeaks(raw), PeakPyramid());
    WaveformWidget widget;
    widget.resize(1400, 360);
    widget.setClipModel(&model);
    widget.setDocument(&document);
    widget.setDuration(durationMs);
    // Zoom 2.5 shows 40 % of the file, here from 15 % to 55 %. Both clips fit in it, with the
    // marks inside the first and the playhead inside the second.
    widget.setZoom(2.5);
    widget.setScrollOffset(0.15);
    model.setMarks(durationMs * 24 / 100, durationMs * 28 / 100);
    widget.setPlayheadPosition(durationMs * 40 / 100);
    if (!widget.grab().save(pngPath)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(pngPath));
        return 1;
    }
    std::printf("%lld ms, %lld peaks -> %s\n", static_cast<long long>(durationMs),
                static_cast<long long>(widget.peaks().size()), qPrintable(pngPath));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before the QApplication is built, since that is when Qt picks its platform. A
    // value already set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    // Needs exactly two paths after the option; arguments that match neither form run both
    // benchmarks.
    if (args.size() == 4 && args.at(1) == QLatin1String("--render"))
        return renderPicture(args.at(2), args.at(3));
    if (args.size() == 2 && args.at(1) == QLatin1String("--clips"))
        return runClipCountBenchmark();
    return runBenchmark() + runClipCountBenchmark();
}
