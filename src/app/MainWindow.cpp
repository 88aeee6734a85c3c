#include "MainWindow.h"

MainWindow::MainWindow()
{
    setWindowTitle(QStringLiteral("Tarnwick"));
    resize(1200, 700);
}
