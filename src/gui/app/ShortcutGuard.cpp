#include "gui/app/ShortcutGuard.h"

#include <utility>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "gui/app/Keymap.h"

ShortcutGuard::ShortcutGuard(QWidget *window, const Keymap *keymap,
                             std::function<bool()> audioLoaded)
    : QObject(window)
    , m_window(window)
    , m_keymap(keymap)
    , m_audioLoaded(std::move(audioLoaded))
{
}

bool ShortcutGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    // Only keys meant for this window: a message box or an open popup has its own.
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != m_window || !focusKeeps(*static_cast<QKeyEvent *>(event)))
        return false;
    // An accepted override delivers the key to the focused widget instead of the shortcut.
    event->accept();
    return true;
}

bool ShortcutGuard::focusKeeps(const QKeyEvent &event) const
{
    const QAction *action = m_keymap->actionFor(QKeySequence(event.keyCombination()));
    if (!action)
        return false;
    if (m_keymap->needsAudio(action) && !m_audioLoaded())
        return true;
    QWidget *focus = m_window->focusWidget();
    const int key = event.key();
    if (key == Qt::Key_Left || key == Qt::Key_Right)
        return qobject_cast<QComboBox *>(focus) || qobject_cast<QAbstractItemView *>(focus);
    if (key == Qt::Key_Escape)
        return qobject_cast<QLineEdit *>(focus) || qobject_cast<QAbstractSpinBox *>(focus);
    return false;
}
