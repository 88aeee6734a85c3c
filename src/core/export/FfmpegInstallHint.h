#pragma once

#include <QCoreApplication>
#include <QString>

class QByteArray;

// What to tell a user who has no FFmpeg: the package command where the system is Debian or
// one of its derivatives, the download page elsewhere.
class FfmpegInstallHint
{
    Q_DECLARE_TR_FUNCTIONS(FfmpegInstallHint)

public:
    // For this system, read from its os-release file.
    static QString text();
    static QString text(bool debianLike);
    // osRelease: the contents of an os-release file.
    static bool isDebianLike(const QByteArray &osRelease);
};
