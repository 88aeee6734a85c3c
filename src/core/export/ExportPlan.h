#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/export/ExportJob.h"

// The outcome of planning an export: a refusal, or one job per clip in clip order.
struct ExportPlan
{
    QString refusal;
    QList<ExportJob> jobs;
    // About the whole export, such as a bitrate lowered to what the encoder takes.
    QStringList notes;
};
