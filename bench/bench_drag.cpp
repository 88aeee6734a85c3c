// Drags one clip's end edge over 60 mouse moves in the real window (offscreen) with 10, 50 and
// 200 clips, and prints the time per move against the same drag with every clip row rebuilt
// on each move, which is what the list did before it followed the model. Then the same drag on
// a ten-minute stereo mp3 with Snap Edges to Zero Crossings on against off, each move a column
// of 0.4 s away from the last, so that every one reads the audio around the edge anew.
#include <cstdio>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "gui/playback/AudioEngine.h"
#include "core/clips/ClipModel.h"
#include "gui/app/MainWindow.h"
#include "gui/waveform/WaveformWidget.h"

namespace {

constexpr int Moves = 60;
constexpr qint64 DurationMs = 600000;

bool makeSource(const QString &path, const QString &lavfi = "sine=frequency=440:sample_rate=8000")
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i", lavfi,
                            "-t", "600", path});
    return ffmpeg.waitForFinished(-1) && ffmpeg.exitCode() == 0;
}

void fillClips(ClipModel &model, int count)
{
    ClipRegionStore clips;
    const qint64 step = DurationMs / count;
    for (int i = 0; i < count; ++i)
        clips.append(ClipRegion(i * step, i * step + step / 2));
    model.resetClips(clips);
}

// Milliseconds per move; with rebuildRows the list is rebuilt from scratch on each move.
double dragOnce(WaveformWidget *view, ClipModel &model, bool rebuildRows)
{
    view->setZoom(1.0);
    const int y = view->height() / 3;
    // A clip in the middle, clear of the playhead at 0, which a press near it would take.
    const int x = view->msToPixel(model.at(model.size() / 2).endMs);
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(x, y));
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    for (int i = 1; i <= Moves; ++i) {
        QTest::mouseMove(view, QPoint(x + (i % 2 == 0 ? 0 : 1), y));
        if (rebuildRows)
            model.resetClips(model.clips());
        QCoreApplication::processEvents();
    }
    const double perMove = double(timer.nsecsElapsed()) / 1e6 / Moves;
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(x, y));
    QCoreApplication::processEvents();
    return perMove;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString source = dir.filePath("ten-minutes.wav");
    if (!makeSource(source)) {
        std::fprintf(stderr, "could not make the test file with ffmpeg\n");
        return 1;
    }
    MainWindow window;
    window.resize(1600, 900);
    window.show();
    auto *engine = window.findChild<AudioEngine *>();
    auto *model = window.findChild<ClipModel *>();
    auto *view = window.findChild<WaveformWidget *>();
    engine->loadFile(source);
    if (!QTest::qWaitFor([&] { return view->isEnabled() && view->durationMs() > 0; }, 20000)) {
        std::fprintf(stderr, "the file did not load\n");
        return 1;
    }

    std::printf("edge drag, %d moves, real window offscreen, ms per move\n", Moves);
    std::printf("%6s %12s %16s %8s\n", "clips", "per move", "rebuild per move", "ratio");
    for (const int count : {10, 50, 200, 1000}) {
        fillClips(*model, count);
        QCoreApplication::processEvents();
        const double updated = dragOnce(view, *model, false);
        const double rebuilt = count <= 200 ? dragOnce(view, *model, true) : 0.0;
        if (rebuilt > 0)
            std::printf("%6d %12.2f %16.2f %7.1fx\n", count, updated, rebuilt, rebuilt / updated);
        else
            std::printf("%6d %12.2f %16s %8s\n", count, updated, "-", "-");
    }

    const QString mp3 = dir.filePath("ten-minutes.mp3");
    if (!makeSource(mp3, "sine=frequency=440:sample_rate=44100,aformat=channel_layouts=stereo")) {
        std::fprintf(stderr, "could not make the mp3 with ffmpeg\n");
        return 1;
    }
    window.openPath(mp3);
    if (!QTest::qWaitFor([&] { return view->durationMs() > 0 && !view->isWaveformPending(); },
                         20000)) {
        std::fprintf(stderr, "the mp3 did not load\n");
        return 1;
    }
    fillClips(*model, 50);
    QCoreApplication::processEvents();
    view->setSnapToZeroCrossings(false);
    const double plain = dragOnce(view, *model, false);
    view->setSnapToZeroCrossings(true);
    const double snapping = dragOnce(view, *model, false);
    view->setSnapToZeroCrossings(false);
    std::printf("mp3, 50 clips: %.2f ms per move snapping to zero crossings, %.2f ms without; "
                "ratio %.1f\n",
                snapping, plain, snapping / plain);

    for (const int count : {1000, 10000}) {
        QElapsedTimer timer;
        timer.start();
        fillClips(*model, count);
        QCoreApplication::processEvents();
        const qint64 openMs = timer.elapsed();
        timer.restart();
        model->setClipName(model->at(count / 2).id, QStringLiteral("renamed"));
        QCoreApplication::processEvents();
        std::printf("%d clips: list filled in %lld ms, one change shown in %lld ms\n", count,
                    static_cast<long long>(openMs), static_cast<long long>(timer.elapsed()));
    }
    return 0;
}
