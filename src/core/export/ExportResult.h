#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// The outcome of exporting one clip.
struct ExportResult
{
    QString outputFile;
    bool success = false;
    QString errorMessage;
    qint64 elapsedMs = 0;
};

Q_DECLARE_METATYPE(ExportResult)
Q_DECLARE_METATYPE(QList<ExportResult>)
