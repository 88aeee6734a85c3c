#pragma once

#include <utility>

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

class QWidget;

// Every command that has a key: one QAction each with its shortcuts, made in one table. The
// menus take these actions, and the hint line and the shortcut list read their keys from them,
// so that a key is bound in one place only.
class Keymap : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Keymap)
public:
    enum class Command {
        NewProject,
        OpenProject,
        SaveProject,
        SaveProjectAs,
        OpenAudio,
        OpenRecentFile,
        ExportClips,
        Quit,
        Undo,
        Redo,
        MarkIn,
        MarkOut,
        CreateClipFromMarks,
        SplitAtPlayhead,
        DetectSilence,
        RenameClip,
        DeleteClip,
        ClearSelection,
        SelectAllClips,
        PlayPause,
        Pause,
        SlowerPlayback,
        FasterPlayback,
        SkipBack,
        SkipForward,
        SeekBack,
        SeekForward,
        SeekBackFine,
        SeekForwardFine,
        SeekBackFar,
        SeekForwardFar,
        JumpToStart,
        JumpToEnd,
        PreviousClip,
        NextClip,
        ZoomIn,
        ZoomOut,
        ZoomFit,
        CenterOnPlayhead,
        PrecisionZoom,
        ShowMiniMap,
        ToggleSnap,
        ToggleClipsPanel,
        Manual,
    };
    Q_ENUM(Command)

    // A command that acts only on an open recording: before then its key reaches the focused
    // widget as if it were bound to nothing.
    enum class Needs { Nothing, Audio };

    // The actions belong to the window, so that their keys work wherever its focus is.
    explicit Keymap(QWidget *window);

    QAction *add(Command command, const QString &text, const QList<QKeySequence> &keys,
                 Needs needs = Needs::Nothing);
    template<typename Receiver, typename Slot>
    QAction *add(Command command, const QString &text, const QList<QKeySequence> &keys,
                 Receiver *receiver, Slot slot, Needs needs = Needs::Nothing);
    // An action made elsewhere (the undo stack's), named and given its keys here.
    QAction *adopt(Command command, QAction *action, const QString &name,
                   const QList<QKeySequence> &keys);

    // Keys for actions that come and go, such as the entries of a recent files list: the
    // table holds the keys, and the owner of the entries gives them out.
    void addKeys(Command command, const QString &name, const QList<QKeySequence> &keys);
    QList<QKeySequence> keys(Command command) const;

    QAction *action(Command command) const;
    // Every command in table order, with the name the shortcut list shows, and its keys.
    QList<std::pair<QString, QList<QKeySequence>>> commands() const;
    // The action a key press triggers, or null.
    QAction *actionFor(const QKeySequence &key) const;
    bool needsAudio(const QAction *action) const;

    // The first key of a command as the platform writes it ("Shift+S").
    QString keyText(Command command) const;
    // "Space=Play | I/O=Mark": neighbouring commands with one label share it.
    QString hintText(const QList<std::pair<Command, QString>> &labelled) const;

private:
    struct Entry
    {
        Command command;
        QString name;
        QAction *action;
        Needs needs;
        // For an entry without an action of its own.
        QList<QKeySequence> keys;
    };

    QAction *enter(Command command, QAction *action, const QString &name,
                   const QList<QKeySequence> &keys, Needs needs);
    const Entry *find(const QAction *action) const;
    const Entry *find(Command command) const;

    QWidget *m_window;
    QList<Entry> m_entries;
};

template<typename Receiver, typename Slot>
QAction *Keymap::add(Command command, const QString &text, const QList<QKeySequence> &keys,
                     Receiver *receiver, Slot slot, Needs needs)
{
    QAction *created = add(command, text, keys, needs);
    connect(created, &QAction::triggered, receiver, slot);
    return created;
}
