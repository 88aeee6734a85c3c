/*
 * Sets up Qt, shows the main window and runs the event loop.
 */
#include "Appearance.h"
#include "MainWindow.h"

#include <QApplication>
#include <QGuiApplication>

int main(int argc, char **argv)
{
    // Must come before the QApplication is created.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    Appearance::apply(app);

    MainWindow window;
    window.show();
    return app.exec();
}
