#pragma once

#include <functional>

#include <QObject>

class Keymap;
class QKeyEvent;
class QWidget;

// Decides, before a command's key acts, whether the focused widget keeps it: a key of a
// command that needs a recording while none is open, the arrows in a combo box or list, and
// Escape in a text field. It binds no key itself; the keymap does. Text fields keep their own
// typing keys through Qt already.
class ShortcutGuard : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShortcutGuard)

public:
    ShortcutGuard(QWidget *window, const Keymap *keymap, std::function<bool()> audioLoaded);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool focusKeeps(const QKeyEvent &event) const;

    QWidget *m_window;
    const Keymap *m_keymap;
    std::function<bool()> m_audioLoaded;
};
