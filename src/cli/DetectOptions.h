#pragma once

#include <QString>

#include "core/analysis/SilenceSettings.h"

// What one detection run was asked to do.
struct DetectOptions
{
    QString audioFile;
    // Empty: print the clips instead of writing a project.
    QString projectFile;
    // The window's defaults, not its saved values, so that a script gives the same clips on
    // every machine.
    SilenceSettings silence;
    // How the clips are printed: "table", "csv" (seconds) or "json" (milliseconds).
    QString format = QStringLiteral("table");
};
