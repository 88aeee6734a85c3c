#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include "core/export/LoudnessAdjustment.h"

// The outcome of exporting one clip.
struct ExportResult
{
    QString outputFile;
    bool success = false;
    QString errorMessage;
    qint64 elapsedMs = 0;
    // One entry for a clip of its own, one per clip of a joined file; empty when off.
    QList<LoudnessAdjustment> loudness;
    // Not written again: its file was there from an earlier export (success is true).
    bool skipped = false;
    // Something the user should know about a clip that was written, or empty.
    QString note;
};

Q_DECLARE_METATYPE(ExportResult)
Q_DECLARE_METATYPE(QList<ExportResult>)
