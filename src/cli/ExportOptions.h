#pragma once

#include <QString>

// What one export run was asked to do, checked for form but not yet against the disk.
struct ExportOptions
{
    QString projectFile;
    QString outputDirectory;
    QString format;
    int bitrate = 0;
    QString namingPattern;
    int jobs = 1;
};
