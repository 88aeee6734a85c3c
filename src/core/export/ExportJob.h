#pragma once

#include <QString>
#include <QStringList>

// Everything one FFmpeg run needs, fixed when the export is planned so that changing the
// settings during an export affects only the next one.
struct ExportJob
{
    QString inputFile;
    // The clip's final path; FFmpeg writes to writeFile, which is moved here once complete.
    QString outputFile;
    qint64 startMs = 0;
    qint64 endMs = 0;
    QString format;
    int bitrate = 0;

    // Empty means FFmpeg writes outputFile itself.
    QString writeFile;
    // Bit depth of a lossless source; 0 for a lossy one.
    int sourceBits = 0;
    // The stream is copied as it is instead of being encoded.
    bool streamCopy = false;
    // "key=value" tags written into the file.
    QStringList metadata;
    // Not empty: the clip is not run and fails with this text.
    QString refusal;
};
