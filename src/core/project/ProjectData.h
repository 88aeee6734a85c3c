#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include "core/clips/ClipRegion.h"

// Everything a project file records. The has* flags of the view values say whether the file
// held them; a loader applies only what is present.
struct ProjectData
{
    QString audioFile;
    qint64 playheadPosition = 0;
    double zoomLevel = 1.0;
    double scrollOffset = 0.0;
    QList<ClipRegion> clips;
    bool hasMarkIn = false;
    bool hasMarkOut = false;
    qint64 markInMs = 0;
    qint64 markOutMs = 0;
    // The export panel's values; empty when the file has none.
    QJsonObject exportSettings;

    bool hasPlayheadPosition = false;
    bool hasZoomLevel = false;
    bool hasScrollOffset = false;
};
