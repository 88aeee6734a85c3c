#include "OutputPathPlanner.h"

#include <QDir>
#include <QFileInfo>

OutputPathPlanner::OutputPathPlanner(const QString &directory, const QString &format)
    : m_directory(QDir(directory).absolutePath())
    , m_format(format)
{
}

QString OutputPathPlanner::claim(const QString &name)
{
    QString path = pathFor(name);
    if (isTaken(path)) {
        // Every suffix below the remembered one is already taken, so many equal names stay linear.
        int k = m_nextSuffix.value(name, 1);
        while (isTaken(path = pathFor(name + QLatin1Char('_') + QString::number(k))))
            ++k;
        m_nextSuffix.insert(name, k + 1);
    }
    m_claimed.insert(key(path));
    return path;
}

QString OutputPathPlanner::pathFor(const QString &name) const
{
    return QDir(m_directory).filePath(name + QLatin1Char('.') + m_format);
}

bool OutputPathPlanner::isTaken(const QString &path) const
{
    return m_claimed.contains(key(path)) || QFileInfo::exists(path);
}

QString OutputPathPlanner::key(const QString &path)
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    // These file systems ignore case: Song.mp3 and song.mp3 are one file.
    return path.toCaseFolded();
#else
    return path;
#endif
}
