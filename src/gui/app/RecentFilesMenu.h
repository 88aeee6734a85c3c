#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "core/common/Preferences.h"

class QMenu;

// A "recent files" submenu kept in the settings under one key: the last ten paths, newest
// first, files gone since dropped when read. Choosing an entry only reports it; the window
// decides what opening means.
class RecentFilesMenu : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecentFilesMenu)

public:
    static constexpr int MaxEntries = 10;

    RecentFilesMenu(QMenu *menu, Preferences::RecentList list, QObject *parent = nullptr);

    // The keys of the first entries, newest first.
    void setEntryKeys(const QList<QKeySequence> &keys);

    QStringList files() const { return m_files; }
    QMenu *menu() const { return m_menu; }
    void add(const QString &path);
    void remove(const QString &path);
    void clear();
    // The menu text of the entry at index (from 0).
    static QString entryText(int index, const QString &fileName);

signals:
    void fileChosen(const QString &path);
    void cleared();

private:
    void store();
    void rebuild();

    QMenu *m_menu;
    Preferences::RecentList m_list;
    QList<QKeySequence> m_entryKeys;
    QStringList m_files;
};
