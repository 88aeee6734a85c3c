#pragma once

#include <limits>

#include <QList>
#include <QString>
#include <QtGlobal>

#include "core/audio/PeakPyramid.h"
#include "core/clips/ClipModel.h"
#include "core/project/Document.h"
#include "gui/waveform/WaveformWidget.h"

// The real view the waveform tests drive and paint.
namespace WaveformFixture {

constexpr int kWidth = 1024;
constexpr int kHeight = 300;
constexpr qint64 kDuration = 102400; // 100 ms per pixel at zoom 1
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

// A loaded 102.4 s file of even 0.5 peaks with the playhead parked at x 950, out of the way.
struct LoadedView
{
    LoadedView();

    Document document; // declared first, so it outlives the widget
    ClipModel &model;
    WaveformWidget widget;
};

// A whole file's peaks as the engine hands them to the view.
struct LoadedPeaks
{
    QList<float> peaks;
    PeakPyramid levels;
    qint64 durationMs = 0;
};

constexpr int kViewWidth = 1000;
constexpr int kViewHeight = 300;

LoadedPeaks loadThroughEngine(const QString &path);
// The peaks, held by the document, in a kViewWidth by kViewHeight view, without the peak
// triangles.
void showInView(WaveformWidget &view, Document &document, const LoadedPeaks &loaded);
// Column heights of the wave layer, as drawn: wave-coloured rows above the centre line.
QList<int> columnHeights(WaveformWidget &view);

} // namespace WaveformFixture
