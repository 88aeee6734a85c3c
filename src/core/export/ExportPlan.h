#pragma once

#include <QList>
#include <QString>

#include "core/export/ExportJob.h"

// The outcome of planning an export: a refusal, or one job per clip in clip order.
struct ExportPlan
{
    QString refusal;
    QList<ExportJob> jobs;
};
