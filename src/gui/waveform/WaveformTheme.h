#pragma once

#include <optional>

#include <QColor>

class QString;

// The four colors of the waveform view that follow the chosen theme; all others are fixed.
struct WaveformTheme
{
    static constexpr int count = 8;

    // The theme at a menu index 0-7, or nothing for any other index.
    static std::optional<WaveformTheme> byIndex(int index);
    // The English name a setting stores for the theme at an index ("Teal"), or an empty text.
    static QString nameAt(int index);
    // The index of a stored name, the names of earlier versions included; -1 when unknown.
    static int indexOfName(const QString &name);

    QColor waveColor;
    QColor backgroundColor;
    QColor playheadColor;
    QColor centerLineColor;
};
