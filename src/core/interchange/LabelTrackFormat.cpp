/*
 * Reads and writes one clip per line, with a start, an end and a name between tabs. parse looks at
 * the shape of a line first and at its times second, so each line that is not blank ends up as an
 * entry, a counted skip or a refusal with its number. The counts gathered on the way decide at the
 * end whether the text was a label track at all.
 */
#include "core/interchange/LabelTrackFormat.h"

#include <QByteArray>
#include <QString>

#include "core/interchange/ClipListText.h"

namespace {

using ClipListText::TimeStatus;

// A number as labels have it, right or wrong: enough to tell a label line from other text.
bool looksNumeric(QStringView text)
{
    // Accepts malformed numbers such as 1.2.3 on purpose, so that parseSeconds can report them as
    // bad times. An empty text or a lone point has no digit and gives false.
    QStringView number = text.trimmed();
    if (number.startsWith(QLatin1Char('-')))
        number = number.mid(1);
    bool digit = false;
    for (const QChar c : number) {
        if (c.isDigit())
            digit = true;
        else if (c != QLatin1Char('.'))
            return false;
    }
    return digit;
}

// Tabs and line breaks would start a new field or line.
QString oneLine(QString name)
{
    for (QChar &c : name) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    return name;
}

} // namespace

ClipListReadResult LabelTrackFormat::parse(const QString &text)
{
    ClipListReadResult result;
    result.format = ClipListFormat::LabelTrack;
    int labelLines = 0;
    ClipListText::forEachLine(text, [&](int number, QStringView line) {
        if (line.trimmed().isEmpty())
            return;
        if (line.startsWith(QLatin1Char('\\'))) {
            ++result.skippedFrequencyLines;
            return;
        }
        const qsizetype firstTab = line.indexOf(QLatin1Char('\t'));
        const QStringView startText = firstTab < 0 ? line : line.left(firstTab);
        if (firstTab < 0 || !looksNumeric(startText)) {
            result.refuseLine(number, tr("expected start, tab, end, tab and label"));
            return;
        }
        // Counted before the times are checked, so a file whose labels all have bad times still
        // passes as a label track and reports its lines one by one.
        ++labelLines;
        const QStringView rest = line.mid(firstTab + 1);
        const qsizetype secondTab = rest.indexOf(QLatin1Char('\t'));
        const QStringView endText = secondTab < 0 ? rest : rest.left(secondTab);
        // Further tabs stay in the name, as just the first two separate fields.
        const QStringView name = secondTab < 0 ? QStringView() : rest.mid(secondTab + 1);

        ClipListEntry entry;
        // The start is checked before the kind of label is known, so a bad start is refused on a
        // point label too.
        const TimeStatus startStatus = ClipListText::parseSeconds(startText, &entry.startMs);
        if (startStatus != TimeStatus::Ok) {
            result.refuseLine(number,
                              ClipListText::timeProblem(tr("start"), startText, startStatus));
            return;
        }
        // Old editors wrote one time and the label: a point label.
        if (!looksNumeric(endText)) {
            ++result.skippedPointLabels;
            return;
        }
        const TimeStatus endStatus = ClipListText::parseSeconds(endText, &entry.endMs);
        if (endStatus != TimeStatus::Ok) {
            result.refuseLine(number, ClipListText::timeProblem(tr("end"), endText, endStatus));
            return;
        }
        if (entry.endMs < entry.startMs) {
            result.refuseLine(number, ClipListText::endBeforeStart(endText, startText));
            return;
        }
        if (entry.endMs == entry.startMs) {
            ++result.skippedPointLabels;
            return;
        }
        entry.name = name.toString();
        result.entries.append(entry);
    });
    // An empty text has no refused lines and gives an empty list instead of a failure.
    if (labelLines == 0 && result.skippedFrequencyLines == 0 && result.refusedLines > 0)
        result.fail(tr("This is not a label track: no line has a start time, a tab and an end "
                       "time."));
    return result;
}

QByteArray LabelTrackFormat::write(const QList<ClipListEntry> &entries)
{
    QString text;
    for (const ClipListEntry &entry : entries) {
        // Six decimals are more than the millisecond times need, so reading them back loses
        // nothing. The name goes through oneLine, because the format is written without quotes or
        // escapes.
        text += ClipListText::secondsText(entry.startMs, 6) + QLatin1Char('\t') +
                ClipListText::secondsText(entry.endMs, 6) + QLatin1Char('\t') +
                oneLine(entry.name) + QLatin1Char('\n');
    }
    return text.toUtf8();
}
