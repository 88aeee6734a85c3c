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

    // What happens to a clip whose file is there from an earlier export.
    enum class Existing {
        KeepBoth, // the new one gets the first free "_k" name
        Skip,     // the clip is not written again
        Replace,  // the new file takes the old one's place
    };
    Existing existing = Existing::KeepBoth;
};
