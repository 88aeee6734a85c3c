#pragma once

#include <QCoreApplication>
#include <QList>

#include "core/clips/ClipListEntry.h"
#include "core/interchange/ClipListReadResult.h"

class QByteArray;
class QString;

// The tab-separated label track of audio editors: "start<TAB>end<TAB>label" per line, times in
// seconds. Point labels and the lines of a label's frequency range are skipped and counted.
class LabelTrackFormat
{
    Q_DECLARE_TR_FUNCTIONS(LabelTrackFormat)

public:
    static ClipListReadResult parse(const QString &text);
    static QByteArray write(const QList<ClipListEntry> &entries);
};
