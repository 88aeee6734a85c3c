#pragma once

#include <QSettings>
#include <QString>

// The persistent settings, one fresh object per read or write. A settings file that is not a
// regular file, or larger than this program ever writes, is neither read nor written: reading
// a named pipe blocks and a huge file costs seconds on every change. The session then keeps
// its settings in a file of its own that goes with it.
class AppSettings
{
public:
    // Ten recent paths and a folder need a few dozen kilobytes.
    static constexpr qint64 MaxFileSize = 1024 * 1024;

    static QSettings open();
    // Where the native settings of the program's names live.
    static QString filePath();
    // Why that file is not used; empty when it is (also when it does not exist yet).
    static QString problem();

private:
    static QString sessionFilePath();
};
