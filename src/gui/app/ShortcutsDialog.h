#pragma once

#include <QDialog>

class Keymap;

// Help > Keyboard Shortcuts: every command with a key, read from the keymap as it stands.
class ShortcutsDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShortcutsDialog)

public:
    ShortcutsDialog(const Keymap &keymap, QWidget *parent = nullptr);
};
