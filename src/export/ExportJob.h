#pragma once

#include <QString>

// Everything one FFmpeg run needs, fixed when the export is queued so that changing the
// settings during an export affects only the next one.
struct ExportJob
{
    QString inputFile;
    QString outputFile;
    qint64 startMs = 0;
    qint64 endMs = 0;
    QString format;
    int bitrate = 0;
};
