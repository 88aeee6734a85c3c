#pragma once

#include <QColor>

#include <optional>

// The four colors of the waveform view that follow the chosen theme; all others are fixed.
struct WaveformTheme
{
    static constexpr int count = 8;

    // The theme at a menu index 0-7, or nothing for any other index.
    static std::optional<WaveformTheme> byIndex(int index);

    QColor waveColor;
    QColor backgroundColor;
    QColor playheadColor;
    QColor centerLineColor;
};
