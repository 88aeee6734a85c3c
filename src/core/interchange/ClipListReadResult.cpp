/*
 * Records what went wrong during a read: refusals add up beside the entries, a failure discards
 * them.
 */
#include "core/interchange/ClipListReadResult.h"

#include <QCoreApplication>

void ClipListReadResult::refuse(const QString &message)
{
    // Must precede the increment, which marks the message as taken.
    if (refusedLines == 0)
        firstRefusal = message;
    ++refusedLines;
}

void ClipListReadResult::refuseLine(int line, const QString &what)
{
    refuse(QCoreApplication::translate("ClipListReadResult", "line %1: %2").arg(line).arg(what));
}

void ClipListReadResult::fail(const QString &message)
{
    ok = false;
    error = message;
    entries.clear();
}
