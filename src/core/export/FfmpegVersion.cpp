/*
 * Runs the program once, blocking the caller, and takes the third word of its first output line;
 * the exit code is not looked at.
 */
#include "core/export/FfmpegVersion.h"

#include <QByteArray>
#include <QProcess>

QString FfmpegVersion::of(const QString &program, int waitMs)
{
    if (program.isEmpty())
        return QString();
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, {QStringLiteral("-version")}, QIODevice::ReadOnly);
    if (!process.waitForFinished(waitMs)) {
        process.kill();
        // Lets the killed process end before the QProcess is destroyed, so a call can take up to
        // twice waitMs.
        process.waitForFinished(waitMs);
        return QString();
    }
    return parse(process.readAllStandardOutput());
}

QString FfmpegVersion::parse(const QByteArray &versionOutput)
{
    const QByteArray firstLine = versionOutput.left(versionOutput.indexOf('\n')).trimmed();
    const QList<QByteArray> words = firstLine.split(' ');
    if (words.size() < 3 || words.at(0) != "ffmpeg" || words.at(1) != "version")
        return QString();
    return QString::fromUtf8(words.at(2));
}
