#pragma once

#include <QList>
#include <QObject>

class AudioEngine;
class QAction;
class QActionGroup;
class QMenu;
class QToolButton;

// The toolbar's speed menu: playback from half to twice the speed at the same pitch, and the
// loop switch of the clip preview. Both are kept between runs.
class PlaybackSpeedMenu : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlaybackSpeedMenu)

public:
    PlaybackSpeedMenu(AudioEngine *engine, QToolButton *button, QObject *parent = nullptr);

    // One speed step slower (-1) or faster (+1), within the menu's speeds.
    void step(int direction);
    void setSpeed(double speed);
    QAction *loopAction() const { return m_loop; }

signals:
    void statusMessage(const QString &message);

private:
    void apply(double speed);
    static QString speedText(double speed);

    AudioEngine *m_engine;
    QToolButton *m_button;
    QMenu *m_menu;
    QActionGroup *m_group;
    QList<QAction *> m_speeds;
    QAction *m_loop;
};
