#pragma once

#include <QColor>
#include <QString>

// One clip of the loaded audio file. Copies keep the id, so a restored copy is "the same" clip.
struct ClipRegion
{
    ClipRegion(qint64 startMs, qint64 endMs, const QString &customName = QString());

    // The name used in undo texts: the custom name, else "Clip mm:ss.zzz".
    QString displayName() const;
    // Whether `name` is the name displayName() gives an unnamed clip starting within
    // `toleranceMs` of startMs, as a clip list that rounds its times hands it back.
    static bool isGeneratedName(const QString &name, qint64 startMs,
                                qint64 toleranceMs = GeneratedNameToleranceMs);

    // One CUE frame, 1/75 s, rounded up: the furthest a list's rounding moves a start.
    static constexpr qint64 GeneratedNameToleranceMs = 14;

    QString id;
    qint64 startMs = 0;
    qint64 endMs = 0;
    QString customName;
    QColor color;
};
