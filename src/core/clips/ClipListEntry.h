#pragma once

#include <QString>

// One clip as it travels to and from a clip list file: times in milliseconds and a name
// (empty when the clip has none).
struct ClipListEntry
{
    qint64 startMs = 0;
    qint64 endMs = 0;
    QString name;
};
