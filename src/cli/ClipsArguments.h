#pragma once

#include <QCoreApplication>
#include <QStringList>

#include "cli/ClipsOptions.h"

// The arguments of "tarnwick-cli clips".
class ClipsArguments
{
    Q_DECLARE_TR_FUNCTIONS(ClipsArguments)

public:
    // False when the program ends here with status (after --help or a usage error).
    static bool parse(const QStringList &arguments, ClipsOptions *options, int *status);

private:
    static QString formatIds();
};
