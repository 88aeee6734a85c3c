#pragma once

#include <QCoreApplication>
#include <QStringList>

#include "core/interchange/ClipListReadResult.h"

class QByteArray;
class QString;

// The chapters of an audio file (mp3, m4a, ogg, mkv, ...) as FFmpeg's ffprobe lists them.
class AudioChapterReader
{
    Q_DECLARE_TR_FUNCTIONS(AudioChapterReader)

public:
    static constexpr int StartWaitMs = 3000;
    static constexpr int ProbeWaitMs = 15000;

    // The ffprobe beside the FFmpeg that the export uses, else the one on the search path, as
    // an absolute path; empty when there is none.
    static QString findFFprobe();
    static QStringList arguments(const QString &audioPath);

    // Blocks until ffprobe is done, at most StartWaitMs + ProbeWaitMs.
    static ClipListReadResult read(const QString &audioPath);
    // ffprobe's JSON ("-show_chapters -of json").
    static ClipListReadResult parseProbeOutput(const QByteArray &json);
};
