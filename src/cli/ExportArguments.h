#pragma once

#include <QStringList>

#include "cli/ExportOptions.h"

// The arguments of "tarnwick-cli export", with the window's export defaults.
class ExportArguments
{
public:
    // False when the program ends here with status (after --help or a usage error).
    static bool parse(const QStringList &arguments, ExportOptions *options, int *status);
    // Where the window exports to until the user picks another folder.
    static QString defaultOutputDirectory();
    static QStringList formats();
};
