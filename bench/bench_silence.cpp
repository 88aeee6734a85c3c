// Detection plus live preview on an hour-long recording with 600 pauses of 0.3-2 s: the time
// from one settings change in the real dialog to the repainted waveform, on the 1 ms detail
// level the window reads, on the 4 ms level of the command line and, as the reference, on the
// 4000-value overview that detection read before. Also prints how
// many pauses each finds with a 250 ms minimum and how far their edges are off.
#include <algorithm>
#include <cstdio>
#include <random>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include "core/clips/ClipEditor.h"
#include "core/clips/ClipModel.h"
#include "core/analysis/LoudnessLevel.h"
#include "core/analysis/SilenceDetector.h"
#include "gui/app/SilenceSettingsDialog.h"
#include "core/project/Document.h"
#include "gui/waveform/WaveformWidget.h"

namespace {

using Span = SilenceDetector::Span;
constexpr int Pauses = 600;
constexpr int Changes = 40;

struct Recording
{
    QList<Span> sounds;
    qint64 durationMs = 0;
};

Recording makeRecording()
{
    std::mt19937 random(42);
    std::uniform_int_distribution<qint64> pause(300, 2000);
    std::uniform_int_distribution<qint64> sound(3500, 7000);
    Recording recording;
    qint64 t = 0;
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
    std::uniform_real_distribution<float> noise(0.0f, 0.00178f);
    LoudnessLevel level;
    level.msPerValue = msPerValue;
    level.durationMs = recording.durationMs;
    const auto count = qsizetype(std::ceil(double(recording.durationMs) / msPerValue));
    level.values.resize(count);
    for (float &value : level.values)
        value = noise(random);
    for (const Span &sound : recording.sounds) {
        const auto last = std::min(count, qsizetype(std::ceil(double(sound.endMs) / msPerValue)));
        for (auto i = qsizetype(double(sound.startMs) / msPerValue); i < last; ++i)
            level.values[i] = 0.8f;
    }
    return level;
}

QList<float> overviewOf(const LoudnessLevel &fine)
{
    QList<float> peaks(4000, 0.0f);
    const qsizetype count = fine.values.size();
    for (qsizetype i = 0; i < 4000; ++i) {
        const auto from = i * count / 4000;
        const auto to = (i + 1) * count / 4000;
        peaks[i] = *std::max_element(fine.values.cbegin() + from, fine.values.cbegin() + to);
    }
    return peaks;
}

// Milliseconds per change: the minimum silence typed anew, detection, preview, repaint.
QList<double> timeChanges(WaveformWidget &view, ClipEditor &editor, const LoudnessLevel &level)
{
    SilenceSettingsDialog dialog(&view, &editor);
    dialog.setLevel(level);
    dialog.show();
    auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("minSilence"));
    QList<double> times;
    for (int i = 0; i < Changes; ++i) {
        const QString value = QString::number(250 + 50 * (i % 10));
        QElapsedTimer timer;
        timer.start();
        field->setText(value);
        emit field->textEdited(value);
        view.repaint();
        times.append(double(timer.nsecsElapsed()) / 1e6);
    }
    dialog.reject();
    return times;
}

double repaintMs(WaveformWidget &view)
{
    constexpr int Repaints = 10;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Repaints; ++i)
        view.repaint();
    return double(timer.nsecsElapsed()) / 1e6 / Repaints;
}

void printTimes(const char *name, QList<double> times)
{
    std::sort(times.begin(), times.end());
    double sum = 0.0;
    for (double t : times)
        sum += t;
    std::printf("%-28s mean %7.2f ms  median %7.2f ms  max %7.2f ms\n", name,
                sum / double(times.size()), times.at(times.size() / 2), times.constLast());
}

void printPrecision(const char *name, const Recording &recording, const LoudnessLevel &level)
{
    SilenceSettings settings;
    settings.minSilenceMs = 250;
    const QList<SilentRegion> found = SilenceDetector::findSilences(level, settings);
    int matched = 0;
    qint64 worst = 0;
    double sum = 0.0;
    for (int i = 0; i < Pauses; ++i) {
        const qint64 start = recording.sounds.at(i).endMs;
        const qint64 end = recording.sounds.at(i + 1).startMs;
        for (const SilentRegion &silence : found) {
            if (silence.startMs < end && silence.endMs > start) {
                const qint64 error =
                    std::max(std::abs(silence.startMs - start), std::abs(silence.endMs - end));
                ++matched;
                worst = std::max(worst, error);
                sum += double(error);
                break;
            }
        }
    }
    std::printf("%-28s %4d of %d pauses found, %4lld silences, edge error mean %6.1f ms, "
                "max %5lld ms\n",
                name, matched, Pauses, static_cast<long long>(found.size()),
                matched ? sum / matched : 0.0, static_cast<long long>(worst));
}

} // namespace

int main(int argc, char **argv)
{
    // The dialog and the view are real widgets; no display is needed to time them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Recording recording = makeRecording();
    const LoudnessLevel detail = fineLevel(recording, 1.0);
    const LoudnessLevel fine = fineLevel(recording, 4.0);
    const LoudnessLevel overview = LoudnessLevel::fromOverview(overviewOf(fine), fine.durationMs);
    std::printf("recording: %.1f min, %d pauses of 0.3-2 s\n",
                double(recording.durationMs) / 60000.0, Pauses);

    Document document;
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
