#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/export/ExportPlan.h"

struct ClipRegion;
struct ExportSettings;

// Turns clips and settings into the jobs of one export: checks, names, formats and tags.
// Runs nothing but the creation of a missing output folder.
class ExportPlanner
{
public:
    struct Source
    {
        QString inputFile;
        QString baseName;
        // Of a lossless source; 0 for a lossy one.
        int bitsPerSample = 0;
        QHash<QString, QString> tags;
    };

    static ExportPlan plan(const QList<ClipRegion> &clips, const Source &source,
                           const ExportSettings &settings);
    static QString check(int clipCount, const ExportSettings &settings);
    // The format a copy of the source is written in, or empty when it cannot be copied.
    static QString originalFormat(const QString &inputFile);
    static bool copiesStream(const QString &originalFormat);
    static QStringList tags(const Source &source, const QString &clipName, int number, int total);
    // The reason a clip cannot be exported, or empty.
    static QString clipRefusal(const ClipRegion &clip, int number);

    static inline const QString OriginalFormat = QStringLiteral("original");
};
