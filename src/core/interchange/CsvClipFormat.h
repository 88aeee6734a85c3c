#pragma once

#include <QCoreApplication>
#include <QList>

#include "core/clips/ClipListEntry.h"
#include "core/interchange/ClipListReadResult.h"
#include "core/interchange/ClipListText.h"

class QByteArray;
class QString;

// Comma-separated values with a header row naming the columns: "start,end,name", or the
// spreadsheet names "Start Time", "End Time" and "Label". Times in seconds or "hh:mm:ss.mmm".
class CsvClipFormat
{
    Q_DECLARE_TR_FUNCTIONS(CsvClipFormat)

public:
    static ClipListReadResult parse(const QString &text);
    static QByteArray write(const QList<ClipListEntry> &entries);

    // Seconds ("12.5") or "[h:]mm:ss[.fff]".
    static ClipListText::TimeStatus parseTime(QStringView text, qint64 *ms);
};
