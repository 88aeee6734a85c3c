/*
 * Runs a program to its end and gathers its exit code and decoded output; the streams are read
 * only after a normal exit.
 */
#include "CliRun.h"

#include <QProcess>

CliRun CliRun::run(const QString &program, const QStringList &arguments,
                   const QString &workingDirectory, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    CliRun result;
    // A failed start, a timeout and a crash all leave here with exitCode still -1.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}
