#include "core/export/OutputFileCommit.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
mode_t creationMask()
{
    // Read where the system shows it; setting it to learn it races with other threads.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            bool ok = false;
            const mode_t value = mode_t(line.mid(6).trimmed().toUInt(&ok, 8));
            if (line.startsWith("Umask:") && ok)
                return value;
        }
    }
    const mode_t current = ::umask(022);
    ::umask(current);
    return current;
}

// The temporary file was made private; the clip gets what a newly created file gets.
void giveCreationMode(const QByteArray &path)
{
    ::chmod(path.constData(), 0666 & ~creationMask());
}
#endif

#ifdef Q_OS_LINUX
bool renameNoReplace(const QByteArray &from, const QByteArray &to)
{
    return ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0;
}
#endif

#ifdef Q_OS_UNIX
// link() fails when the target exists, link or not, which makes the move atomic everywhere.
bool linkThenUnlink(const QByteArray &from, const QByteArray &to)
{
    if (::link(from.constData(), to.constData()) != 0)
        return false;
    ::unlink(from.constData());
    return true;
}
#endif

} // namespace

bool OutputFileCommit::moveIntoPlace(const QString &from, const QString &to, QString *errorString)
{
#ifdef Q_OS_UNIX
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    giveCreationMode(source);
#ifdef Q_OS_LINUX
    if (renameNoReplace(source, target))
        return true;
    // File systems without the flag say so; anything else is the real reason.
    if (errno != EINVAL && errno != ENOSYS && errno != EPERM) {
        if (errorString)
            *errorString = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
#endif
    if (linkThenUnlink(source, target))
        return true;
    if (errorString)
        *errorString = QString::fromLocal8Bit(std::strerror(errno));
    return false;
#else
    QFile file(from);
    if (file.rename(to))
        return true;
    if (errorString)
        *errorString = file.errorString();
    return false;
#endif
}

bool OutputFileCommit::replaceInPlace(const QString &from, const QString &to, QString *errorString)
{
#ifdef Q_OS_UNIX
    const QByteArray source = QFile::encodeName(from);
    giveCreationMode(source);
    if (std::rename(source.constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    if (errorString)
        *errorString = QString::fromLocal8Bit(std::strerror(errno));
    return false;
#else
    QFile::remove(to);
    return moveIntoPlace(from, to, errorString);
#endif
}
