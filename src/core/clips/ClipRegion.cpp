/*
 * Gives new clips their identity and colour, and handles the names shown for clips without one.
 * The constructor draws a fresh id and the next colour in the rotation, while copying a clip takes
 * neither. displayName() builds a name from the start time, and isGeneratedName() recognises such
 * a name so that it need not be stored as a custom one.
 */
#include "core/clips/ClipRegion.h"

#include "core/clips/TimeFormat.h"

#include <QRegularExpression>
#include <QUuid>

#include <array>
#include <atomic>
#include <limits>

namespace {

const QColor &nextPaletteColor()
{
    static const std::array<QColor, 8> palette = {
        QColor(66, 165, 245), QColor(102, 187, 106), QColor(255, 167, 38), QColor(171, 71, 188),
        QColor(239, 83, 80),  QColor(38, 198, 218),  QColor(255, 238, 88), QColor(141, 110, 99),
    };
    // Never reset while the program runs, so colors keep rotating across files and projects.
    // Atomic: projects are read into clips off the GUI thread.
    static std::atomic<qint32> counter = 0;
    qint32 current = counter.load(std::memory_order_relaxed);
    // A failed exchange loads the latest count into current and tries again, so each call takes
    // its own step. Wrapping to 0 keeps the index below from going negative, and as the largest
    // qint32 gives remainder 7, the rotation goes on at 0 without a jump.
    while (!counter.compare_exchange_weak(
        current, current == std::numeric_limits<qint32>::max() ? 0 : current + 1,
        std::memory_order_relaxed)) {
    }
    return palette[static_cast<size_t>(current % 8)];
}

} // namespace

ClipRegion::ClipRegion(qint64 startMs, qint64 endMs, const QString &customName)
    : id(QUuid::createUuid().toString(QUuid::WithoutBraces))
    , startMs(startMs)
    , endMs(endMs)
    , customName(customName)
    , color(nextPaletteColor())
{
}

QString ClipRegion::displayName() const
{
    if (!customName.isEmpty())
        return customName;
    return QStringLiteral("Clip %1").arg(formatTime(startMs));
}

bool ClipRegion::isGeneratedName(const QString &name, qint64 startMs, qint64 toleranceMs)
{
    // "Clip 12:34.567", "Clip 1:02:03.456", and minutes past 59 as older versions wrote them.
    static const QRegularExpression form(
        QStringLiteral(R"(^Clip (?:(\d+):)?(\d+):(\d\d)\.(\d\d\d)$)"));
    const QRegularExpressionMatch match = form.match(name);
    if (!match.hasMatch())
        return false;
    // Without an hours part the capture is empty and converts to 0.
    const qint64 hours = match.captured(1).toLongLong();
    const qint64 minutes = match.captured(2).toLongLong();
    const qint64 seconds = match.captured(3).toLongLong();
    // Minutes are limited only when hours are given: "Clip 75:00.000" reads as 4500000 ms, but
    // "Clip 1:75:00.000" is refused.
    if (seconds > 59 || (match.hasCaptured(1) && minutes > 59))
        return false;
    // "Clip 1:02:03.456" gives 62 minutes, then 3723 seconds, then 3723456 ms, which matches
    // starts from 3723442 to 3723470 at the default tolerance.
    const qint64 ms =
        ((hours * 60 + minutes) * 60 + seconds) * 1000 + match.captured(4).toLongLong();
    return qAbs(ms - startMs) <= toleranceMs;
}
