#pragma once

#include <QCoreApplication>
#include <QStringList>

#include "cli/DetectOptions.h"

// The arguments of "tarnwick-cli detect".
class DetectArguments
{
    Q_DECLARE_TR_FUNCTIONS(DetectArguments)

public:
    // False when the program ends here with status (after --help or a usage error).
    static bool parse(const QStringList &arguments, DetectOptions *options, int *status);
};
