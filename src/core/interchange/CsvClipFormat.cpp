/*
 * Turns a delimited sheet into clip entries and back. parse picks the separator from the first
 * line with content, then pulls one record at a time from RecordReader. The first record that is
 * not blank fixes the column positions; later ones become an entry, a counted skip or a refusal
 * with a line number. A bad row costs just that row, while an unclosed quote ends the reading.
 * write emits a layout that parse accepts, and nameForSheet and nameFromSheet must stay opposites
 * for names with a leading formula sign to survive the trip.
 */
#include "core/interchange/CsvClipFormat.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace {

using ClipListText::TimeStatus;

// Caps the hours of h:mm:ss, or the minutes of mm:ss, so that the sum in parseTime stays within
// qint64: 9999999 hours are about 3.6e13 ms. Leading zeros count as digits too.
constexpr int MaxLeadingTimeFieldDigits = 7;

struct Record
{
    // Line on which the record begins; line breaks inside quotes can make it end further down.
    int line = 0;
    QStringList fields;
    // Set when the text ran out inside quotes; the last field then holds all that followed the
    // opening quote.
    bool unterminated = false;
};

// Positions within the header row; -1 stands for a column that was not found.
struct Columns
{
    qsizetype start = -1;
    qsizetype end = -1;
    qsizetype name = -1;
};

// Splits the text into records as spreadsheets write them: fields in double quotes may hold
// commas, line breaks and doubled quotes; unquoted fields lose their surrounding blanks.
class RecordReader
{
public:
    // Keeps a reference to the text, so the string must outlive the reader.
    RecordReader(const QString &text, QChar separator)
        : m_text(text)
        , m_separator(separator)
    {
    }

    // Replaces what the record held. A line end at the end of the text gives no further record,
    // but a separator there adds an empty last field: "a,b," has three fields.
    bool next(Record *record)
    {
        if (m_pos >= m_text.size())
            return false;
        record->line = m_line;
        record->fields.clear();
        record->unterminated = false;
        while (true) {
            record->fields.append(readField(&record->unterminated));
            if (m_pos >= m_text.size() || record->unterminated)
                return true;
            // readField stops in front of the separator or line end, so the character taken here
            // decides between another field and the end of the record.
            const QChar separator = m_text.at(m_pos++);
            if (separator != m_separator) {
                skipLineEnd(separator);
                return true;
            }
        }
    }

private:
    QString readField(bool *unterminated)
    {
        // Blanks may stand before an opening quote. A quote further inside an unquoted field has
        // no special meaning and stays in the value.
        qsizetype probe = m_pos;
        while (probe < m_text.size() &&
               (m_text.at(probe) == QLatin1Char(' ') || m_text.at(probe) == QLatin1Char('\t')))
            ++probe;
        if (probe < m_text.size() && m_text.at(probe) == QLatin1Char('"')) {
            m_pos = probe + 1;
            return readQuoted(unterminated);
        }
        const qsizetype begin = m_pos;
        while (m_pos < m_text.size() && !isFieldEnd(m_text.at(m_pos)))
            ++m_pos;
        return m_text.mid(begin, m_pos - begin).trimmed();
    }

    QString readQuoted(bool *unterminated)
    {
        QString value;
        while (m_pos < m_text.size()) {
            const QChar c = m_text.at(m_pos++);
            if (c == QLatin1Char('"')) {
                // Two quotes in a row stand for one in the value, so "a ""b""" reads as a "b".
                if (m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char('"')) {
                    value += c;
                    ++m_pos;
                    continue;
                }
                // Anything between the closing quote and the comma belongs to the field.
                while (m_pos < m_text.size() && !isFieldEnd(m_text.at(m_pos)))
                    value += m_text.at(m_pos++);
                return value;
            }
            // Line ends inside quotes must advance m_line as well, or later records would report
            // wrong numbers. "\r\n" and a lone "\r" both enter the value as "\n".
            if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
                skipLineEnd(c);
            value += c == QLatin1Char('\r') ? QLatin1Char('\n') : c;
        }
        *unterminated = true;
        return value;
    }

    bool isFieldEnd(QChar c) const
    {
        return c == m_separator || c == QLatin1Char('\n') || c == QLatin1Char('\r');
    }

    // Called with the line end just read; "\r\n" counts once.
    void skipLineEnd(QChar c)
    {
        if (c == QLatin1Char('\r') && m_pos < m_text.size() &&
            m_text.at(m_pos) == QLatin1Char('\n'))
            ++m_pos;
        ++m_line;
    }

    const QString &m_text;
    QChar m_separator;
    qsizetype m_pos = 0;
    int m_line = 1;
};

// A line with nothing but blanks gives one empty field. A row of bare separators has more fields
// and does not count as blank.
bool isBlank(const Record &record)
{
    return record.fields.size() == 1 && record.fields.first().isEmpty();
}

// Spreadsheets set to a language with decimal commas write ';' between the fields; the
// header line says which one a file has.
QChar separatorOf(const QString &text)
{
    // Counts separators outside quotes in the first line with content, passing over empty lines
    // before it. "start;end;name" gives ';' two to none; a tie goes to the comma.
    int commas = 0;
    int semicolons = 0;
    bool quoted = false;
    bool content = false;
    for (const QChar c : text) {
        // A doubled quote toggles twice and so leaves the state as it was.
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && (c == QLatin1Char('\n') || c == QLatin1Char('\r')) && content)
            break;
        else if (!quoted && c == QLatin1Char(','))
            ++commas;
        else if (!quoted && c == QLatin1Char(';'))
            ++semicolons;
        content = content || !c.isSpace();
    }
    return semicolons > commas ? QLatin1Char(';') : QLatin1Char(',');
}

Columns findColumns(const QStringList &header)
{
    static const QStringList startNames = {QStringLiteral("start"), QStringLiteral("start time")};
    static const QStringList endNames = {QStringLiteral("end"), QStringLiteral("end time")};
    static const QStringList nameNames = {QStringLiteral("name"), QStringLiteral("label"),
                                          QStringLiteral("title")};
    Columns columns;
    for (qsizetype i = 0; i < header.size(); ++i) {
        const QString key = header.at(i).simplified().toLower();
        // The first matching column of a kind wins; a later one with the same meaning is ignored.
        if (columns.start < 0 && startNames.contains(key))
            columns.start = i;
        else if (columns.end < 0 && endNames.contains(key))
            columns.end = i;
        else if (columns.name < 0 && nameNames.contains(key))
            columns.name = i;
    }
    return columns;
}

// A spreadsheet runs a cell that starts with one of these as a formula.
bool startsLikeFormula(QStringView name)
{
    // Leading apostrophes are looked through, so that a name such as '=x gets one more when
    // written. Otherwise reading would take off the name's own apostrophe.
    while (name.startsWith(QLatin1Char('\'')))
        name = name.mid(1);
    if (name.isEmpty())
        return false;
    const QChar c = name.front();
    return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') ||
           c == QLatin1Char('@') || c == QLatin1Char('\t') || c == QLatin1Char('\r');
}

// Names that a spreadsheet would run get a leading apostrophe, which reading takes off again.
QString nameForSheet(const QString &name)
{
    QString text = startsLikeFormula(name) ? QLatin1Char('\'') + name : name;
    // Outer blanks need quotes as well, since the reader trims unquoted fields. The name say "hi"
    // is written as "say ""hi""".
    const bool quote = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
                       text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) ||
                       text != text.trimmed();
    if (!quote)
        return text;
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Takes off one apostrophe, just where nameForSheet puts one: '=1 becomes =1, while 'tis stays
// whole.
QString nameFromSheet(const QString &field)
{
    if (field.startsWith(QLatin1Char('\'')) && startsLikeFormula(field))
        return field.mid(1);
    return field;
}

} // namespace

ClipListText::TimeStatus CsvClipFormat::parseTime(QStringView text, qint64 *ms)
{
    QStringView time = text.trimmed();
    if (!time.contains(QLatin1Char(':')))
        return ClipListText::parseSeconds(time, ms);
    const bool negative = time.startsWith(QLatin1Char('-'));
    if (negative)
        time = time.mid(1);
    const QList<QStringView> parts = time.split(QLatin1Char(':'));
    if (parts.size() > 3)
        return TimeStatus::NotATime;
    qint64 secondsMs = 0;
    const QStringView secondsPart = parts.last();
    if (secondsPart.indexOf(QLatin1Char('.')) != 2 && secondsPart.size() != 2)
        return TimeStatus::NotATime;
    if (ClipListText::parseSeconds(secondsPart, &secondsMs) != TimeStatus::Ok || secondsMs >= 60000)
        return TimeStatus::NotATime;
    qint64 minutes = 0;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const QStringView part = parts.at(i);
        if (part.isEmpty() || !ClipListText::isDigits(part))
            return TimeStatus::NotATime;
        // The leading part may pass 59, as in 90:00 for 5400000 ms, and is limited by its digits
        // alone. The parts after it need two digits below 60.
        if (i == 0 && part.size() > MaxLeadingTimeFieldDigits)
            return TimeStatus::OutOfRange;
        if (i > 0 && (part.size() != 2 || part.toInt() >= 60))
            return TimeStatus::NotATime;
        minutes = minutes * 60 + part.toLongLong();
    }
    const qint64 value = minutes * 60000 + secondsMs;
    // Minus zero, as in -0:00, is taken as 0.
    if (negative)
        return value == 0 ? (*ms = 0, TimeStatus::Ok) : TimeStatus::Negative;
    // Seven digits of hours can still pass the limit: 300000:00:00 is 1.08e12 ms.
    if (value > ClipListText::MaxTimeMs)
        return TimeStatus::OutOfRange;
    *ms = value;
    return TimeStatus::Ok;
}

ClipListReadResult CsvClipFormat::parse(const QString &text)
{
    ClipListReadResult result;
    result.format = ClipListFormat::Csv;
    const QChar separator = separatorOf(text);
    // With ';' between the fields, a comma is the decimal point of a time.
    const auto timeText = [separator](QString field) {
        return separator == QLatin1Char(';') ? field.replace(QLatin1Char(','), QLatin1Char('.'))
                                             : field;
    };
    RecordReader reader(text, separator);
    Record record;
    Columns columns;
    bool haveHeader = false;
    while (reader.next(&record)) {
        if (record.unterminated) {
            // The open quote has swallowed the rest of the text, so nothing is left to read.
            // Entries from earlier rows stay in the result.
            result.refuseLine(record.line, tr("a quoted field is not closed"));
            break;
        }
        if (isBlank(record))
            continue;
        if (!haveHeader) {
            // The first record with content has to be the header. Without both time columns the
            // loop ends, and the check after it fails the result.
            columns = findColumns(record.fields);
            if (columns.start < 0 || columns.end < 0)
                break;
            haveHeader = true;
            continue;
        }
        // value() gives an empty string where a row is too short, so missing cells need no bounds
        // check.
        const QString startText = timeText(record.fields.value(columns.start));
        const QString endText = timeText(record.fields.value(columns.end));
        ClipListEntry entry;
        const TimeStatus startStatus = parseTime(startText, &entry.startMs);
        if (startStatus != TimeStatus::Ok) {
            result.refuseLine(record.line,
                              ClipListText::timeProblem(tr("start"), startText, startStatus));
            continue;
        }
        const TimeStatus endStatus = parseTime(endText, &entry.endMs);
        if (endStatus != TimeStatus::Ok) {
            result.refuseLine(record.line,
                              ClipListText::timeProblem(tr("end"), endText, endStatus));
            continue;
        }
        if (entry.endMs < entry.startMs) {
            result.refuseLine(record.line, ClipListText::endBeforeStart(endText, startText));
            continue;
        }
        // Equal times mark a point and not a clip, so the row is counted instead of refused.
        if (entry.endMs == entry.startMs) {
            ++result.skippedPointLabels;
            continue;
        }
        entry.name =
            columns.name < 0 ? QString() : nameFromSheet(record.fields.value(columns.name));
        result.entries.append(entry);
    }
    // A text that is empty or all blanks is an empty list, not a failure.
    if (!haveHeader && (result.refusedLines > 0 || !text.trimmed().isEmpty()))
        result.fail(tr("This is not a CSV clip list: the first row must name the start and end "
                       "columns (start,end,name)."));
    return result;
}

QByteArray CsvClipFormat::write(const QList<ClipListEntry> &entries)
{
    // The commas in this header make separatorOf choose the comma on reading, whatever the names
    // contain. Three decimals hold whole milliseconds without loss.
    QString text = QStringLiteral("start,end,name\r\n");
    for (const ClipListEntry &entry : entries) {
        text += ClipListText::secondsText(entry.startMs, 3) + QLatin1Char(',') +
                ClipListText::secondsText(entry.endMs, 3) + QLatin1Char(',') +
                nameForSheet(entry.name) + QLatin1String("\r\n");
    }
    return text.toUtf8();
}
