#pragma once

#include <QObject>

class EditController;
class QAbstractButton;
class QKeyEvent;
class QWidget;
class TransportController;

// The window's single-key commands and where they may act: a key typed into a clip name or a
// spin box stays there, a message box or popup keeps its own keys. Installed on the
// application, since the focus chain would otherwise take Space, arrows and Tab first.
class KeyRouter : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KeyRouter)

public:
    KeyRouter(QWidget *window, TransportController *transport, EditController *edits,
              QAbstractButton *clipsToggle);

    // For the keys that reach the window itself; false when the key is not a command here.
    bool handleWindowKey(QKeyEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handleFilteredKey(QKeyEvent *event);
    bool handleArrow(QKeyEvent *event);
    bool focusIsTextField() const;
    void clearSelectionAndMarks();

    QWidget *m_window;
    TransportController *m_transport;
    EditController *m_edits;
    QAbstractButton *m_clipsToggle;
};
