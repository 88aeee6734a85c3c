#include "WaveformFixture.h"

namespace WaveformFixture {

LoadedView::LoadedView()
{
    widget.resize(kWidth, kHeight);
    widget.setClipModel(&model);
    widget.setWaveformData(QList<float>(4000, 0.5f));
    widget.setDuration(kDuration);
    widget.setPlayheadPosition(95000);
}

} // namespace WaveformFixture
