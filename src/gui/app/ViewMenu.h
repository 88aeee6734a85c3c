#pragma once

#include <QObject>
#include <QString>

class ClipListWidget;
class Keymap;
class QActionGroup;
class QMenu;
class WaveformWidget;

// The View menu: zoom, the view's display options, snapping and the colour themes, wired to
// the view they change.
class ViewMenu : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewMenu)

public:
    // The zoom entries and the mini-map switch are the keymap's actions.
    ViewMenu(QMenu *menu, const Keymap &keymap, WaveformWidget *view);

    QMenu *menu() const { return m_menu; }
    // The list's own option, next to the view's.
    void addClipListOption(ClipListWidget *list);
    QActionGroup *snapGroup() const { return m_snapGroup; }
    QActionGroup *themeGroup() const { return m_themeGroup; }
    QActionGroup *appearanceGroup() const { return m_appearanceGroup; }

signals:
    void statusMessage(const QString &text);

private:
    void addZoomEntries(const Keymap &keymap);
    void addDisplayOptions(const Keymap &keymap);
    void addShowChannels();
    void addSnapMenu();
    void addThemeMenu();
    void addAppearanceMenu();

    QMenu *m_menu;
    WaveformWidget *m_view;
    QActionGroup *m_snapGroup = nullptr;
    QActionGroup *m_themeGroup = nullptr;
    QActionGroup *m_appearanceGroup = nullptr;
};
