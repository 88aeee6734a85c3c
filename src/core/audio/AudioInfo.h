#pragma once

#include <QMetaType>
#include <QString>

// What is known about the loaded audio file.
struct AudioInfo
{
    QString filePath;
    QString fileName;
    QString baseName;
    QString format;
    qint64 durationMs = 0;
    int sampleRate = 0;
    int channelCount = 0;
    int bitsPerSample = 0;
    // A lossy source's own bitrate in kbit/s; 0 for a lossless one or when it is not known.
    int lossyBitrateKbps = 0;
    qint64 fileSize = 0;
};

Q_DECLARE_METATYPE(AudioInfo)
