#pragma once

#include <QString>

#include "core/interchange/ClipListFormat.h"

// What one "tarnwick-cli clips" run was asked to do: write a project's clips as a clip list,
// or read a clip list into a new project.
struct ClipsOptions
{
    enum class Direction { ToList, FromList };

    Direction direction = Direction::ToList;
    // ToList: the project read, the format written and the file (empty: standard output).
    QString projectFile;
    ClipListFormat format = ClipListFormat::LabelTrack;
    QString outputFile;
    // FromList: the clip list (or an audio file with chapters) and the audio the clips are of;
    // the project goes to outputFile.
    QString listFile;
    QString audioFile;
};
