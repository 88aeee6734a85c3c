/*
 * Turns key presses into calls on the transport and edit controllers, by two routes. The event
 * filter sees a press before the focused widget does and claims a few keys that widgets would
 * otherwise use themselves; handleWindowKey serves the presses the window passes to it and knows
 * the full set of letters. On both routes true means the key is used up and false leaves it to its
 * usual receiver. Which widget has the focus and whether audio is loaded decide most cases, and
 * both are read anew at each press.
 */
#include "gui/app/KeyRouter.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>

#include "gui/app/EditController.h"
#include "gui/app/TransportController.h"

KeyRouter::KeyRouter(QWidget *window, TransportController *transport, EditController *edits,
                     QAbstractButton *clipsToggle)
    : QObject(window)
    , m_window(window)
    , m_transport(transport)
    , m_edits(edits)
    , m_clipsToggle(clipsToggle)
{
}

bool KeyRouter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // Only keys meant for this window: a message box or an open popup keeps its own Space and
    // arrows. Some platforms hand a popup's keys to the window's QWindow first; only the
    // delivery to a widget tells where a key goes.
    auto *widget = qobject_cast<QWidget *>(watched);
    // A dialog is its own window even when this window is its parent, so its widgets fail the
    // comparison. The cast is sound because the type was checked above.
    return widget && widget->window() == m_window &&
           handleFilteredKey(static_cast<QKeyEvent *>(event));
}

bool KeyRouter::focusIsTextField() const
{
    return qobject_cast<QLineEdit *>(m_window->focusWidget()) != nullptr;
}

bool KeyRouter::handleFilteredKey(QKeyEvent *event)
{
    // Read once for the cases below. Space does not consult it and is passed on to the transport
    // with or without a recording.
    const bool loaded = m_transport->isAudioLoaded();
    switch (event->key()) {
    case Qt::Key_Space:
        // Typing a clip name like "Verse two" must stay possible.
        if (focusIsTextField())
            return false;
        m_transport->togglePlayPause();
        return true;
    case Qt::Key_Home:
        if (!loaded || focusIsTextField())
            return false;
        m_transport->jumpToStart();
        return true;
    case Qt::Key_End:
        if (!loaded || focusIsTextField())
            return false;
        m_transport->jumpToEnd();
        return true;
    case Qt::Key_Up:
        if (!loaded)
            return false;
        m_edits->jumpToNextClip();
        return true;
    case Qt::Key_Down:
        if (!loaded)
            return false;
        m_edits->jumpToPreviousClip();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // With no recording the arrows go on to the focused widget.
        return loaded && handleArrow(event);
    case Qt::Key_Tab:
        // The focus chain would take Tab before the window's own handler sees it.
        if (event->modifiers() != Qt::NoModifier || !loaded || focusIsTextField() ||
            qobject_cast<QSpinBox *>(m_window->focusWidget()))
            return false;
        m_clipsToggle->toggle();
        return true;
    default:
        return false;
    }
}

// Shared by both routes. Text fields, spin boxes, combo boxes and item views use Left and Right
// themselves, so with the focus in one of them the press is refused.
bool KeyRouter::handleArrow(QKeyEvent *event)
{
    QWidget *focus = m_window->focusWidget();
    if (qobject_cast<QLineEdit *>(focus) || qobject_cast<QAbstractSpinBox *>(focus) ||
        qobject_cast<QComboBox *>(focus) || qobject_cast<QAbstractItemView *>(focus))
        return false;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Shift is tested first and wins when both are held: Shift+Ctrl+Left seeks by 5000, Ctrl+Left
    // by 100 and plain Left by 1000.
    const qint64 step = (modifiers & Qt::ShiftModifier)     ? 5000
                        : (modifiers & Qt::ControlModifier) ? 100
                                                            : 1000;
    if (event->key() == Qt::Key_Left)
        m_transport->seekBackward(step);
    else
        m_transport->seekForward(step);
    return true;
}

// The checks at the top cover every key below: without a recording, or while a name or a number is
// being typed, no command runs. Letters are matched by key code, so a case that must differ by
// modifier has to test for it, as C, S and Z do.
bool KeyRouter::handleWindowKey(QKeyEvent *event)
{
    QWidget *focus = m_window->focusWidget();
    if (!m_transport->isAudioLoaded() || qobject_cast<QLineEdit *>(focus) ||
        qobject_cast<QSpinBox *>(focus))
        return false;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool playing = m_transport->isPlaying();
    switch (event->key()) {
    case Qt::Key_Space:
        m_transport->togglePlayPause();
        return true;
    case Qt::Key_B:
        m_edits->splitAtPlayhead();
        return true;
    case Qt::Key_C:
        // Ctrl+C is left alone, so that it can still mean copy.
        if (ctrl)
            return false;
        m_transport->centerOnPlayhead();
        return true;
    case Qt::Key_G:
        m_transport->toggleSnap();
        return true;
    case Qt::Key_I:
        m_edits->markIn();
        return true;
    case Qt::Key_J:
        // J and L take longer steps during playback: 5000 against 1000 when paused.
        m_transport->seekBackward(playing ? 5000 : 1000);
        return true;
    case Qt::Key_K:
        m_transport->pause();
        return true;
    case Qt::Key_L:
        m_transport->seekForward(playing ? 5000 : 1000);
        return true;
    case Qt::Key_M:
        m_transport->toggleMiniMap();
        return true;
    case Qt::Key_O:
        m_edits->markOut();
        return true;
    case Qt::Key_S:
        // Only Shift+S detects silence. Plain S, Ctrl+S and Ctrl+Shift+S are all refused and stay
        // free for other bindings.
        if (ctrl || !(modifiers & Qt::ShiftModifier))
            return false;
        m_edits->detectSilence();
        return true;
    case Qt::Key_X:
        m_edits->createClipFromMarks();
        return true;
    case Qt::Key_Z:
        // Ctrl+Z must not be used up here, since it commonly means undo.
        if (ctrl)
            return false;
        m_transport->togglePrecisionZoom();
        return true;
    case Qt::Key_Escape:
        clearSelectionAndMarks();
        return true;
    case Qt::Key_Tab:
        m_clipsToggle->toggle();
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        m_edits->deleteSelectedClip();
        return true;
    case Qt::Key_Home:
        m_transport->jumpToStart();
        return true;
    case Qt::Key_End:
        m_transport->jumpToEnd();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Goes through the same focus test and step sizes as the filtered arrows, so a Left or
        // Right arriving by either route seeks equally far.
        return handleArrow(event);
    default:
        return false;
    }
}

void KeyRouter::clearSelectionAndMarks()
{
    // Escape also ends playback. The transport is stopped first, so the selection and the marks
    // are cleared with nothing playing.
    if (m_transport->isPlaying())
        m_transport->stop();
    m_edits->clearSelectionAndMarks();
}
