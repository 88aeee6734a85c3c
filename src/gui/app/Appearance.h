#pragma once

class QApplication;
class QPalette;
class QString;

// The fixed dark look of the whole application.
class Appearance
{
public:
    static void apply(QApplication &app);
    static QPalette palette();
    static QString styleSheet();
};
