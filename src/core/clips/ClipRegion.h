#pragma once

#include <QColor>
#include <QString>

// One clip of the loaded audio file. Copies keep the id, so a restored copy is "the same" clip.
struct ClipRegion
{
    ClipRegion(qint64 startMs, qint64 endMs, const QString &customName = QString());

    // The name used in undo texts: the custom name, else "Clip mm:ss.zzz".
    QString displayName() const;

    QString id;
    qint64 startMs = 0;
    qint64 endMs = 0;
    QString customName;
    QColor color;
};
