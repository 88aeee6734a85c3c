/*
 * Prepares waveform widgets with known content and measures the wave they draw from a grabbed
 * image. Real audio goes through the engine first, and the resulting peaks, levels and duration
 * are then handed to a document and its view. The measuring works on pixels alone, so it relies on
 * the widget's layout margins and background colour.
 */
#include "WaveformFixture.h"

#include <cstdlib>

#include <QImage>
#include <QObject>

#include "TestSupport.h"
#include "gui/playback/AudioEngine.h"

namespace WaveformFixture {

LoadedView::LoadedView()
    : model(*document.clips())
{
    widget.resize(kWidth, kHeight);
    widget.setClipModel(&model);
    document.setLevels(QList<float>(4000, 0.5f), PeakPyramid());
    widget.setDocument(&document);
    widget.setDuration(kDuration);
    widget.setPlayheadPosition(95000);
}

QList<int> columnHeights(WaveformWidget &view)
{
    const QImage image = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor background = view.backgroundColor();
    const int top = 26;
    // At height 300 this is 25 + 245 / 2 = 147; zoomed in, 12 more pixels are taken off, giving 25
    // + 233 / 2 = 141.
    const int centre = 25 + (view.height() - 25 - 30 - (view.zoomLevel() > 1.0 ? 12 : 0)) / 2;
    QList<int> heights(image.width());
    for (int x = 0; x < image.width(); ++x) {
        int height = 0;
        // Going upwards, each match overwrites the last, so the topmost one counts even across
        // gaps; 0 means no match.
        for (int y = centre - 2; y >= top; --y) {
            const QColor pixel = image.pixelColor(x, y);
            // The three channel differences are summed: 20 in each makes exactly 60 and still
            // passes as background.
            if (std::abs(pixel.red() - background.red()) +
                    std::abs(pixel.green() - background.green()) +
                    std::abs(pixel.blue() - background.blue()) >
                60)
                height = centre - y;
        }
        heights[x] = height;
    }
    return heights;
}

LoadedPeaks loadThroughEngine(const QString &path)
{
    AudioEngine engine;
    LoadedPeaks loaded;
    bool done = false;
    // Declared after the captured locals, so it is destroyed first and the connection ends before
    // they do.
    QObject context;
    QObject::connect(&engine, &AudioEngine::waveformReady, &context, [&](const QList<float> &p) {
        // A report that comes while the waveform is still pending is not the final one.
        if (engine.isWaveformPending())
            return;
        loaded.peaks = p;
        loaded.levels = engine.detailLevels();
        done = true;
    });
    engine.loadFile(path);
    // The duration is awaited as well as the peaks; after a timeout the result holds whatever has
    // arrived.
    TestSupport::waitUntil([&] { return done && engine.audioInfo().durationMs > 0; }, 60000);
    loaded.durationMs = engine.audioInfo().durationMs;
    return loaded;
}

void showInView(WaveformWidget &view, Document &document, const LoadedPeaks &loaded)
{
    view.resize(kViewWidth, kViewHeight);
    // Their triangles at the top would read as wave.
    view.setShowPeakIndicators(false);
    view.setDuration(loaded.durationMs);
    document.setLevels(loaded.peaks, loaded.levels);
    view.setDocument(&document);
}

} // namespace WaveformFixture
