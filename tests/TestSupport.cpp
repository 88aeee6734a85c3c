#include "TestSupport.h"

#include <QProcess>

namespace TestSupport {

bool runFfmpeg(const QStringList &arguments, QString *errorOutput)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"),
                  QStringList{"-hide_banner", "-loglevel", "error", "-y"} + arguments);
    if (!process.waitForFinished(120000))
        return false;
    if (errorOutput)
        *errorOutput = QString::fromUtf8(process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool makeAudio(const QString &path, const QString &lavfiSource, double seconds,
               const QStringList &extraOutputArguments)
{
    return runFfmpeg(QStringList{"-f", "lavfi", "-i", lavfiSource, "-t", QString::number(seconds)} +
                     extraOutputArguments + QStringList{path});
}

static QString runProbe(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("ffprobe"),
                  QStringList{"-v", "error", "-of", "default=noprint_wrappers=1:nokey=1"} +
                      arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

double probeDuration(const QString &path)
{
    bool ok = false;
    const double seconds = runProbe({"-show_entries", "format=duration", path}).toDouble(&ok);
    return ok ? seconds : -1.0;
}

QString probeStreamField(const QString &path, const QString &field)
{
    return runProbe({"-select_streams", "a:0", "-show_entries", "stream=" + field, path});
}

} // namespace TestSupport
