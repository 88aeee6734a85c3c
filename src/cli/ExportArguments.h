#pragma once

#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include "cli/ExportOptions.h"

class QCommandLineOption;
class SubcommandParser;

// The arguments of "tarnwick-cli export", with the window's export defaults.
class ExportArguments
{
    Q_DECLARE_TR_FUNCTIONS(ExportArguments)

public:
    // False when the program ends here with status (after --help or a usage error).
    static bool parse(const QStringList &arguments, ExportOptions *options, int *status);
    // Where the window exports to until the user picks another folder.
    static QString defaultOutputDirectory();
    static QStringList formats();
    // "1,3,5-7" as ascending clip positions from 1, each once; false for anything else.
    static bool parseClipNumbers(const QString &text, QList<int> *numbers);

private:
    static bool readPublishing(const SubcommandParser &parser,
                               const QList<QCommandLineOption> &publishing, ExportOptions *options,
                               int *status);
};
