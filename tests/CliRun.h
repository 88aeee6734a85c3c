#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// One run of the built command-line program: its exit status and both streams. An exit code
// of -1 means it did not finish within a minute or did not exit normally.
struct CliRun
{
    int exitCode = -1;
    QString out;
    QString err;

    static CliRun
    run(const QString &program, const QStringList &arguments,
        const QString &workingDirectory = QString(),
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
};
