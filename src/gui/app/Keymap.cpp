/*
 * Keeps a table with one entry per command, in the order they were registered. The add, adopt and
 * addKeys methods fill it, and the menus, the hint line and the shortcut list look things up in
 * it. Where an entry has an action, the keys are read from that action each time and are not
 * stored twice, so a shortcut changed on the action shows up in every later lookup.
 */
#include "gui/app/Keymap.h"

#include <QAction>
#include <QWidget>

Keymap::Keymap(QWidget *window)
    : QObject(window)
    , m_window(window)
{
}

QAction *Keymap::add(Command command, const QString &text, const QList<QKeySequence> &keys,
                     Needs needs)
{
    auto *created = new QAction(text, m_window);
    QString name = text;
    // The ampersand marks the menu mnemonic: "&Undo" is listed as "Undo".
    name.remove(QLatin1Char('&'));
    return enter(command, created, name, keys, needs);
}

QAction *Keymap::adopt(Command command, QAction *action, const QString &name,
                       const QList<QKeySequence> &keys)
{
    return enter(command, action, name, keys, Needs::Nothing);
}

QAction *Keymap::enter(Command command, QAction *action, const QString &name,
                       const QList<QKeySequence> &keys, Needs needs)
{
    // One entry per command. The lookups stop at the first match, so a second entry would never be
    // found by its command. The assertion is active in debug builds only.
    Q_ASSERT(!find(command));
    action->setShortcuts(keys);
    // Also on the window itself: a command in no menu, or in a hidden one, keeps its keys.
    m_window->addAction(action);
    // The entry's own key list stays empty here; keys() asks the action instead.
    m_entries.append({command, name, action, needs, {}});
    return action;
}

void Keymap::addKeys(Command command, const QString &name, const QList<QKeySequence> &keys)
{
    Q_ASSERT(!find(command));
    m_entries.append({command, name, nullptr, Needs::Nothing, keys});
}

QList<QKeySequence> Keymap::keys(Command command) const
{
    const Entry *entry = find(command);
    if (!entry)
        return {};
    return entry->action ? entry->action->shortcuts() : entry->keys;
}

// The pointer leads into the list and holds only until the next entry is added, so use it at once.
const Keymap::Entry *Keymap::find(Command command) const
{
    for (const Entry &entry : m_entries)
        if (entry.command == command)
            return &entry;
    return nullptr;
}

QAction *Keymap::action(Command command) const
{
    const Entry *entry = find(command);
    return entry ? entry->action : nullptr;
}

QList<std::pair<QString, QList<QKeySequence>>> Keymap::commands() const
{
    QList<std::pair<QString, QList<QKeySequence>>> list;
    list.reserve(m_entries.size());
    for (const Entry &entry : m_entries)
        list.append({entry.name, keys(entry.command)});
    return list;
}

QAction *Keymap::actionFor(const QKeySequence &key) const
{
    // Compares whole sequences, and the earliest entry wins if two share a key. Entries from
    // addKeys have no action and are passed over.
    for (const Entry &entry : m_entries)
        if (entry.action && entry.action->shortcuts().contains(key))
            return entry.action;
    return nullptr;
}

bool Keymap::needsAudio(const QAction *action) const
{
    // A null action must not reach find, where it would match the first entry made by addKeys.
    const Entry *entry = action ? find(action) : nullptr;
    return entry && entry->needs == Needs::Audio;
}

const Keymap::Entry *Keymap::find(const QAction *action) const
{
    for (const Entry &entry : m_entries)
        if (entry.action == action)
            return &entry;
    return nullptr;
}

QString Keymap::keyText(Command command) const
{
    const QList<QKeySequence> bound = keys(command);
    return bound.isEmpty() ? QString() : bound.first().toString(QKeySequence::NativeText);
}

QString Keymap::hintText(const QList<std::pair<Command, QString>> &labelled) const
{
    QStringList parts;
    QString keys;
    for (qsizetype i = 0; i < labelled.size(); ++i) {
        const auto &[command, label] = labelled.at(i);
        keys += (keys.isEmpty() ? QString() : QStringLiteral("/")) + keyText(command);
        const bool sharesNext = i + 1 < labelled.size() && labelled.at(i + 1).second == label;
        if (sharesNext)
            continue;
        parts.append(keys + QLatin1Char('=') + label);
        keys.clear();
    }
    return parts.join(QStringLiteral(" | "));
}
