#include "gui/app/RecentFilesMenu.h"

#include <algorithm>

#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include "core/common/Preferences.h"

RecentFilesMenu::RecentFilesMenu(QMenu *menu, Preferences::RecentList list, QObject *parent)
    : QObject(parent)
    , m_menu(menu)
    , m_list(list)
{
    setObjectName(Preferences::recentListKey(list));
    // A list grown elsewhere would cost a check and a menu entry per path.
    m_files = Preferences::recentList(list).mid(0, MaxEntries);
    // Gone files drop out of the menu; the stored list is left as it is until written again.
    m_files.erase(std::remove_if(m_files.begin(), m_files.end(),
                                 [](const QString &path) { return !QFileInfo::exists(path); }),
                  m_files.end());
    rebuild();
}

void RecentFilesMenu::setEntryKeys(const QList<QKeySequence> &keys)
{
    m_entryKeys = keys;
    rebuild();
}

void RecentFilesMenu::add(const QString &path)
{
    m_files.removeAll(path);
    m_files.prepend(path);
    while (m_files.size() > MaxEntries)
        m_files.removeLast();
    store();
}

void RecentFilesMenu::remove(const QString &path)
{
    m_files.removeAll(path);
    store();
}

void RecentFilesMenu::clear()
{
    m_files.clear();
    store();
    emit cleared();
}

void RecentFilesMenu::store()
{
    Preferences::setRecentList(m_list, m_files);
    rebuild();
}

// "&1 song.wav" to "1&0 song.wav": the number is the entry's mnemonic, and an ampersand in the
// name stays one.
QString RecentFilesMenu::entryText(int index, const QString &fileName)
{
    QString number = QString::number(index + 1);
    number.insert(number.size() - 1, QLatin1Char('&'));
    QString name = fileName;
    return number + QLatin1Char(' ') + name.replace(QLatin1Char('&'), QLatin1String("&&"));
}

void RecentFilesMenu::rebuild()
{
    m_menu->clear();
    if (m_files.isEmpty()) {
        m_menu->addAction(tr("(No recent files)"))->setEnabled(false);
        return;
    }
    for (int i = 0; i < m_files.size(); ++i) {
        const QString path = m_files.at(i);
        QAction *action = m_menu->addAction(entryText(i, QFileInfo(path).fileName()));
        action->setData(path);
        action->setStatusTip(path);
        action->setShortcut(m_entryKeys.value(i));
        connect(action, &QAction::triggered, this, [this, path] { emit fileChosen(path); });
    }
    m_menu->addSeparator();
    m_menu->addAction(tr("&Clear Recent Files"), this, &RecentFilesMenu::clear);
}
