#pragma once

#include <QObject>
#include <QString>

class ClipListWidget;
class QActionGroup;
class QMenu;
class TransportController;
class WaveformWidget;

// The View menu: zoom, the view's display options, snapping and the colour themes, wired to
// the view they change.
class ViewMenu : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewMenu)

public:
    ViewMenu(QMenu *menu, TransportController *transport, WaveformWidget *view);

    QMenu *menu() const { return m_menu; }
    // The list's own option, next to the view's.
    void addClipListOption(ClipListWidget *list);
    QActionGroup *snapGroup() const { return m_snapGroup; }
    QActionGroup *themeGroup() const { return m_themeGroup; }

signals:
    void statusMessage(const QString &text);

private:
    void addZoomEntries(TransportController *transport);
    void addDisplayOptions();
    void addSnapMenu();
    void addThemeMenu();

    QMenu *m_menu;
    WaveformWidget *m_view;
    QActionGroup *m_snapGroup = nullptr;
    QActionGroup *m_themeGroup = nullptr;
};
