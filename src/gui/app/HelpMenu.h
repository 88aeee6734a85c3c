#pragma once

#include <QObject>

class QAction;
class QMenu;
class QWidget;

// The Help menu: the manual (the README, shown in a window of its own) and the About box.
class HelpMenu : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HelpMenu)

public:
    // Starts the menu with the manual's action. window: the parent of the manual and the About box.
    HelpMenu(QMenu *menu, QAction *manual, QWidget *window);
    // The About entry, last in the menu.
    void addAbout();

    QMenu *menu() const { return m_menu; }
    void showManual();
    void showAbout();
    // The About box's text: version, licence, and the FFmpeg that exports.
    static QString aboutText(const QString &ffmpegVersion);

private:
    QMenu *m_menu;
    QWidget *m_window;
    QWidget *m_manual = nullptr;
};
