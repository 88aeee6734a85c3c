#pragma once

#include <QString>
#include <QStringList>

enum class ClipListFormat {
    LabelTrack,
    CueSheet,
    Csv,
    Chapters,
    // Chapters read from an audio file through ffprobe; read only.
    AudioChapters,
};

// What a save dialog and the command line need to offer a writable format.
struct ClipListFormatInfo
{
    ClipListFormat format = ClipListFormat::LabelTrack;
    // The command line's name for the format: "labels", "cue", "csv" or "chapters".
    QString id;
    QString name;
    // Without the dot; the first is the one added to a name that has none.
    QStringList suffixes;
};
