/*
 * Maps a theme index to its colors and its stored name, and a stored name back to the index. The
 * tables are tied together only by that index, so a theme's position must agree in all of them.
 * Bad indexes and unknown names show in the return value, which callers have to check.
 */
#include "gui/waveform/WaveformTheme.h"

#include <array>

#include <QString>

namespace {

// The order must match the rows in byIndex(). A missing entry would still compile and leave a null
// pointer at the end.
const std::array<const char *, WaveformTheme::count> names = {
    "Dark", "Classic Blue", "Teal", "Graphite", "Light", "High Contrast", "Sunset", "Ocean"};

// Themes 2 to 4 were once named after other products; settings written then still hold those.
struct FormerName
{
    const char *name;
    int index;
};
const std::array<FormerName, 3> formerNames = {
    {{"Premiere Pro", 2}, {"Logic Pro", 3}, {"Audacity", 4}}};

} // namespace

std::optional<WaveformTheme> WaveformTheme::byIndex(int index)
{
    // Index 0 is also the view's construction look.
    static const std::array<WaveformTheme, count> themes = {{
        {QColor(42, 130, 218), QColor(30, 30, 30), QColor(255, 100, 100), QColor(60, 60, 60)},
        {QColor(30, 144, 255), QColor(20, 20, 30), QColor(255, 69, 0), QColor(50, 50, 70)},
        {QColor(34, 178, 167), QColor(28, 28, 28), QColor(233, 90, 116), QColor(55, 55, 55)},
        {QColor(80, 200, 120), QColor(40, 40, 40), QColor(255, 255, 255), QColor(70, 70, 70)},
        {QColor(50, 100, 200), QColor(200, 200, 200), QColor(0, 150, 0), QColor(180, 180, 180)},
        {QColor(255, 255, 0), QColor(0, 0, 0), QColor(0, 255, 255), QColor(80, 80, 80)},
        {QColor(255, 140, 0), QColor(45, 30, 35), QColor(255, 200, 100), QColor(80, 60, 60)},
        {QColor(0, 180, 180), QColor(25, 35, 50), QColor(100, 255, 200), QColor(50, 65, 85)},
    }};
    // Checked before the cast, since a negative index would turn into a huge unsigned one.
    if (index < 0 || index >= count)
        return std::nullopt;
    return themes[static_cast<size_t>(index)];
}

QString WaveformTheme::nameAt(int index)
{
    if (index < 0 || index >= count)
        return QString();
    return QString::fromLatin1(names[static_cast<size_t>(index)]);
}

int WaveformTheme::indexOfName(const QString &name)
{
    for (int index = 0; index < count; ++index) {
        if (name.compare(QLatin1String(names[static_cast<size_t>(index)]), Qt::CaseInsensitive) ==
            0)
            return index;
    }
    // Searched second, so a current name wins over a former one.
    for (const FormerName &former : formerNames) {
        if (name.compare(QLatin1String(former.name), Qt::CaseInsensitive) == 0)
            return former.index;
    }
    // byIndex() answers this value with nothing, nameAt() with an empty text.
    return -1;
}
