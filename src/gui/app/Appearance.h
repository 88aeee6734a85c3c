#pragma once

#include <QString>

class QApplication;
class QPalette;

// The look of the whole application: the program's own dark one, or the desktop's palette,
// font and widget style. The choice is kept in the settings.
class Appearance
{
public:
    enum class Mode { Dark, System };

    // Sets the program's identity, notes the desktop's look, then applies the stored mode.
    static void apply(QApplication &app);
    static Mode storedMode();
    // Applies the mode at once and keeps it for the next start.
    static void choose(Mode mode);
    static void setMode(Mode mode);
    static QPalette palette();
    static QString styleSheet();
};
