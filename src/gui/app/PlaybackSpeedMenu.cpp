/*
 * Fills a button's menu with fixed playback speeds and a loop switch, and passes choices on to the
 * audio engine and the preferences. Menu clicks and step() meet in setSpeed(), which applies,
 * stores and announces a speed. The engine holds the current speed; the constructor restores the
 * stored one through apply() alone, so it is not announced.
 */
#include "gui/app/PlaybackSpeedMenu.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QToolButton>

#include "core/common/Preferences.h"
#include "gui/playback/AudioEngine.h"

namespace {

// Keep in ascending order: step() takes the first entry above the current speed, or the last one
// below it.
constexpr double kSpeeds[] = {0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0};

} // namespace

PlaybackSpeedMenu::PlaybackSpeedMenu(AudioEngine *engine, QToolButton *button, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_button(button)
    , m_menu(new QMenu(button))
    , m_group(new QActionGroup(this))
{
    for (const double speed : kSpeeds) {
        QAction *action = m_menu->addAction(speedText(speed));
        action->setCheckable(true);
        action->setData(speed);
        m_group->addAction(action);
        m_speeds.append(action);
        // triggered does not fire on setChecked(), so the ticks set in apply() never call back
        // into setSpeed().
        connect(action, &QAction::triggered, this, [this, speed] { setSpeed(speed); });
    }
    m_menu->addSeparator();
    m_loop = m_menu->addAction(tr("Loop Clip Preview"));
    m_loop->setCheckable(true);
    connect(m_loop, &QAction::toggled, this, [this](bool loop) {
        m_engine->setLoopRegion(loop);
        Preferences::setLoopPreview(loop);
    });
    m_button->setMenu(m_menu);
    m_button->setPopupMode(QToolButton::InstantPopup);
    m_button->setToolTip(tr("Playback speed ([ slower, ] faster) and clip preview loop"));
    m_button->setAccessibleName(tr("Playback speed"));

    apply(Preferences::playbackSpeed());
    // Comes after the connect, so a stored true reaches the engine through toggled.
    m_loop->setChecked(Preferences::loopPreview());
}

QString PlaybackSpeedMenu::speedText(double speed)
{
    return QStringLiteral("%1\u00d7").arg(speed, 0, 'g', 3);
}

void PlaybackSpeedMenu::apply(double speed)
{
    const double clamped = std::clamp(speed, AudioEngine::MinSpeed, AudioEngine::MaxSpeed);
    m_engine->setSpeed(clamped);
    m_button->setText(speedText(clamped));
    // A speed between the entries, such as 0.6, leaves none of them ticked.
    for (QAction *action : std::as_const(m_speeds))
        action->setChecked(std::fabs(action->data().toDouble() - clamped) < 1e-6);
}

void PlaybackSpeedMenu::setSpeed(double speed)
{
    apply(speed);
    Preferences::setPlaybackSpeed(m_engine->speed());
    emit statusMessage(tr("Playback speed: %1").arg(speedText(m_engine->speed())));
}

// From 1.1 a step up gives 1.25 and a step down 1.0; at 2.0 and 0.5 the speed stays.
void PlaybackSpeedMenu::step(int direction)
{
    const double now = m_engine->speed();
    double next = now;
    if (direction > 0) {
        const auto *found = std::find_if(std::begin(kSpeeds), std::end(kSpeeds),
                                         [now](double s) { return s > now + 1e-6; });
        next = found == std::end(kSpeeds) ? kSpeeds[std::size(kSpeeds) - 1] : *found;
    } else {
        for (const double speed : kSpeeds) {
            if (speed < now - 1e-6)
                next = speed;
        }
        next = std::min(next, now);
    }
    setSpeed(next);
}
