#include "core/export/OutputPathPlanner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The longest start of `name` whose encoded form has at most `bytes` bytes, never cutting a
// character in two.
QString shortened(const QString &name, int bytes)
{
    if (QFile::encodeName(name).size() <= bytes)
        return name;
    QString result;
    int used = 0;
    for (int i = 0; i < name.size(); ++i) {
        const int length = name.at(i).isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
        const QString piece = name.mid(i, length);
        const int pieceBytes = int(QFile::encodeName(piece).size());
        if (used + pieceBytes > bytes)
            break;
        result += piece;
        used += pieceBytes;
        i += length - 1;
    }
    return result;
}

} // namespace

OutputPathPlanner::OutputPathPlanner(const QString &directory, const QString &format)
    : m_directory(QDir::cleanPath(QDir(directory).absolutePath()))
    , m_format(format)
{
}

QString OutputPathPlanner::claim(const QString &name, bool keepBoth, bool *onDisk)
{
    QString path = pathFor(name, 0);
    if (!isDirectlyInside(path))
        return QString();
    if (isTaken(path, keepBoth)) {
        // Every suffix below the remembered one is already taken, so many equal names stay linear.
        int k = m_nextSuffix.value(name, 1);
        while (isTaken(path = pathFor(name, k), keepBoth))
            ++k;
        m_nextSuffix.insert(name, k + 1);
    }
    m_claimed.insert(key(path));
    if (onDisk)
        *onDisk = !keepBoth && isOccupied(path);
    return path;
}

bool OutputPathPlanner::isDirectlyInside(const QString &path) const
{
    const QFileInfo info(path);
    return info.isAbsolute() && QDir::cleanPath(info.absolutePath()) == m_directory &&
           info.fileName() != QLatin1String("..") && info.fileName() != QLatin1String(".");
}

bool OutputPathPlanner::isOccupied(const QString &path)
{
    // exists() follows links; a link must count as taken even when it points nowhere.
    const QFileInfo info(path);
    return info.isSymLink() || info.exists();
}

QString OutputPathPlanner::pathFor(const QString &name, int suffix) const
{
    const QString tail = (suffix > 0 ? QLatin1Char('_') + QString::number(suffix) : QString()) +
                         QLatin1Char('.') + m_format;
    const int room = MaxFileNameBytes - int(QFile::encodeName(tail).size());
    return QDir(m_directory).filePath(shortened(name, qMax(room, 1)) + tail);
}

bool OutputPathPlanner::isTaken(const QString &path, bool countDisk) const
{
    return m_claimed.contains(key(path)) || (countDisk && isOccupied(path));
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
