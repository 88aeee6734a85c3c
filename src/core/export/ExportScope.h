#pragma once

#include <QList>
#include <QString>

// Which clips an export takes and where they go.
struct ExportScope
{
    // Positions in the clip list, in list order; empty takes every clip. A clip keeps its
    // number in the whole list for {num} and its track tag.
    QList<int> chosen;
    // Not empty: the clips joined into this one file, each one a chapter.
    QString singleFile;
};
