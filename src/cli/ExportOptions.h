#pragma once

#include <QList>
#include <QString>

#include "core/export/ExportScope.h"

// What one export run was asked to do, checked for form but not yet against the disk.
struct ExportOptions
{
    QString projectFile;
    QString outputDirectory;
    QString format;
    // 0 when not given: the project's, else the recording's own (ExportSettings::defaultBitrate).
    int bitrate = 0;
    QString namingPattern;
    int jobs = 1;
    bool normalizeLoudness = false;
    double loudnessTarget = -16.0;
    double truePeakCeiling = -1.0;
    int fadeInMs = 0;
    int fadeOutMs = 0;
    // Clip positions from 1, ascending; empty takes them all.
    QList<int> clipNumbers;
    // Not empty: one file with chapters, at this absolute path.
    QString singleFile;
    bool keepGaps = false;
    ExportScope::Existing existing = ExportScope::Existing::KeepBoth;
};
