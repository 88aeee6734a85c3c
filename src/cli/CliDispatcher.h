#pragma once

#include <QCoreApplication>
#include <QStringList>

// Picks the subcommand from the command line and answers the program-wide --help and --version.
class CliDispatcher
{
    Q_DECLARE_TR_FUNCTIONS(CliDispatcher)

public:
    // arguments: the whole command line, program name first. Returns the exit status.
    static int run(const QStringList &arguments);

private:
    static QString helpText();
    static int runExport(const QStringList &arguments);
    static int runDetect(const QStringList &arguments);
    static int runClips(const QStringList &arguments);
};
