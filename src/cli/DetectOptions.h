#pragma once

#include <QString>

// What one detection run was asked to do.
struct DetectOptions
{
    QString audioFile;
    // Empty: print the clips instead of writing a project.
    QString projectFile;
};
