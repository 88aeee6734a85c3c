/*
 * Asks the system about a path and turns down what is not a regular file or is too large. check()
 * goes from existence to kind to size and stops at the first failure, leaving its text in
 * errorString, which may be null.
 */
#include "core/common/RegularFile.h"

#include <cerrno>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QString>

namespace {

QString kindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("RegularFile", "a named pipe (FIFO)");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("RegularFile", "a device");
    if (S_ISDIR(mode))
        return QCoreApplication::translate("RegularFile", "a folder");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("RegularFile", "a socket");
    return QCoreApplication::translate("RegularFile", "something else");
}

void setError(QString *errorString, const QString &text)
{
    if (errorString)
        *errorString = text;
}

} // namespace

bool RegularFile::check(const QString &path, qint64 maxBytes, QString *errorString)
{
    struct stat status = {};
    // stat, not lstat: a link counts as what it points to.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        setError(errorString, QStringLiteral("%1: %2").arg(path, qt_error_string(errno)));
        return false;
    }
    // The kind comes before the size because st_size has no dependable meaning for a pipe or a
    // device.
    if (!S_ISREG(status.st_mode)) {
        setError(errorString, tr("%1 is %2, not a regular file").arg(path, kindOf(status.st_mode)));
        return false;
    }
    // The limit itself is allowed: with 1048576 a file of that size passes and one byte more
    // fails.
    if (maxBytes >= 0 && status.st_size > maxBytes) {
        setError(errorString, tooLargeText(path, maxBytes));
        return false;
    }
    return true;
}

QString RegularFile::tooLargeText(const QString &path, qint64 maxBytes)
{
    // The traditional format divides by 1024 but writes units such as MB, so 1048576 reads as 1
    // MB.
    const QString limit =
        QLocale::system().formattedDataSize(maxBytes, 0, QLocale::DataSizeTraditionalFormat);
    return tr("%1 is larger than the limit of %2").arg(path, limit);
}
