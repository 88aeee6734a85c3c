/*
 * Reads and writes chapters in FFmpeg's metadata text format. parse checks the header and lets
 * ChapterReader walk the logical lines, collecting one chapter at a time and closing it at the
 * next section or at the end of the text. Ends that the file leaves out can be filled in only
 * after all chapters are known and sorted by start, so parse does that last. write produces the
 * same format in milliseconds, and its escaping is undone by the line splitter. parseTimeBase and
 * toMs hold the time arithmetic and its limits.
 */
#include "core/interchange/ChapterMetadataFormat.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <utility>

#include <QByteArray>
#include <QString>

#include "core/interchange/ClipListText.h"

namespace {

// Has no version digit, so parse accepts any version after it, while write puts out version 1.
const QLatin1String kHeader(";FFMETADATA");
// FFmpeg's default when a chapter gives no TIMEBASE: nanoseconds.
constexpr qint64 DefaultTimeBaseDen = 1000000000;

// One logical line, which covers several lines of the file when line breaks in it are escaped.
struct MetadataLine
{
    int line = 0;
    // The text as written, escapes included: what section names are compared with.
    QString raw;
    // Holds the whole unescaped text when the line has no "=".
    QString key;
    QString value;
    bool hasEquals = false;
};

// The raw values of the section being read. Times stay in ticks until finishChapter, because
// TIMEBASE may come after START or END.
struct Chapter
{
    int line = 0;
    qint64 num = 1;
    qint64 den = DefaultTimeBaseDen;
    bool hasStart = false;
    QString startText;
    qint64 start = 0;
    bool hasEnd = false;
    int endLine = 0;
    QString endText;
    qint64 end = 0;
    QString title;
    // One of its time lines was refused; the chapter is left out without a second message.
    bool refused = false;
};

// A chapter with its times in milliseconds. While hasEnd is false the entry's end is not set, and
// parse has to derive it or skip the chapter.
struct TimedChapter
{
    ClipListEntry entry;
    bool hasEnd = false;
};

// Splits the text into lines, a backslash escaping the next character (a line break too);
// a key ends at the first unescaped "=". Lines end with "\n" or "\r\n".
void forEachMetadataLine(const QString &text, const std::function<void(const MetadataLine &)> &use)
{
    MetadataLine current;
    current.line = 1;
    int physical = 1;
    // The next line takes its number from the running count, which also includes escaped breaks,
    // so messages point at the real line in the file.
    const auto endLine = [&]() {
        ++physical;
        use(current);
        current = MetadataLine();
        current.line = physical;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        QString &target = current.hasEquals ? current.value : current.key;
        const bool crlf =
            c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n');
        // A title written as "a\=b" has the value "a=b", while raw keeps the backslash. A lone
        // backslash at the very end of the text has nothing to escape and is kept as an ordinary
        // character.
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar next = text.at(++i);
            current.raw += c;
            current.raw += next;
            target += next;
            if (next == QLatin1Char('\n'))
                ++physical;
        } else if (c == QLatin1Char('\n') || crlf) {
            i += crlf ? 1 : 0;
            endLine();
        } else {
            current.raw += c;
            if (c == QLatin1Char('=') && !current.hasEquals)
                current.hasEquals = true;
            else
                target += c;
        }
    }
    // The last line may lack a line break; when nothing follows the final break there is no
    // further call.
    if (!current.raw.isEmpty())
        use(current);
}

// The counterpart of forEachMetadataLine: each character that would end a key, start a comment,
// break a line or escape something gets a backslash in front.
QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('=') || c == QLatin1Char(';') || c == QLatin1Char('#') ||
            c == QLatin1Char('\\') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

// Gathers chapters in file order and reports bad lines to the result it was given, which has to
// outlive it.
class ChapterReader
{
public:
    explicit ChapterReader(ClipListReadResult &result)
        : m_result(result)
    {
    }

    void read(const QString &text)
    {
        forEachMetadataLine(text, [this](const MetadataLine &line) { readLine(line); });
        // No section header follows the last chapter, so it has to be closed here or it would be
        // lost.
        finishChapter();
    }

    const QList<TimedChapter> &chapters() const { return m_chapters; }

private:
    void readLine(const MetadataLine &line)
    {
        const QString raw = line.raw.trimmed();
        // The comment test uses the untrimmed line, so an indented ";" does not start a comment.
        if (raw.isEmpty() || line.raw.startsWith(QLatin1Char(';')) ||
            line.raw.startsWith(QLatin1Char('#')))
            return;
        if (raw.startsWith(QLatin1Char('[')) && raw.endsWith(QLatin1Char(']'))) {
            // Any section header ends the open chapter, an unknown one too. Keys after a header
            // other than [CHAPTER] are then passed over, because finishChapter has cleared
            // m_inChapter.
            finishChapter();
            if (raw.compare(QLatin1String("[CHAPTER]"), Qt::CaseInsensitive) == 0) {
                m_inChapter = true;
                m_chapter = Chapter();
                m_chapter.line = line.line;
            } else if (raw.compare(QLatin1String("[STREAM]"), Qt::CaseInsensitive) != 0) {
                m_result.refuseLine(
                    line.line, ChapterMetadataFormat::tr("unknown section %1").arg(raw.left(40)));
            }
            return;
        }
        if (!line.hasEquals) {
            m_result.refuseLine(line.line, ChapterMetadataFormat::tr("expected key=value"));
            return;
        }
        if (m_inChapter)
            readChapterKey(line);
    }

    void readChapterKey(const MetadataLine &line)
    {
        // Keys match in any case, and ones not handled below are ignored without a message.
        const QString key = line.key.trimmed().toUpper();
        if (key == QLatin1String("TIMEBASE")) {
            if (!ChapterMetadataFormat::parseTimeBase(line.value, &m_chapter.num, &m_chapter.den)) {
                m_chapter.refused = true;
                m_result.refuseLine(line.line, ChapterMetadataFormat::tr("TIMEBASE %1 is not a "
                                                                         "fraction like 1/1000")
                                                   .arg(line.value.left(40)));
            }
        } else if (key == QLatin1String("START")) {
            m_chapter.hasStart = readTime(line, QStringLiteral("START"), &m_chapter.start);
            m_chapter.startText = line.value.trimmed();
        } else if (key == QLatin1String("END")) {
            m_chapter.hasEnd = readTime(line, QStringLiteral("END"), &m_chapter.end);
            m_chapter.endLine = line.line;
            m_chapter.endText = line.value.trimmed();
        } else if (key == QLatin1String("TITLE")) {
            m_chapter.title = line.value;
        }
    }

    bool readTime(const MetadataLine &line, const QString &key, qint64 *value)
    {
        bool ok = false;
        *value = line.value.trimmed().toLongLong(&ok);
        // The flag is only ever added to, so a good START after a bad one does not bring the
        // chapter back. Numbers too large for qint64 also come back with ok false.
        m_chapter.refused = m_chapter.refused || !ok || *value < 0;
        if (!ok) {
            m_result.refuseLine(line.line, ChapterMetadataFormat::tr("%1 %2 is not a whole number")
                                               .arg(key, line.value.trimmed().left(40)));
            return false;
        }
        if (*value < 0) {
            m_result.refuseLine(
                line.line,
                ChapterMetadataFormat::tr("%1 %2 is negative").arg(key, line.value.trimmed()));
            return false;
        }
        return true;
    }

    void finishChapter()
    {
        // Clearing the flag while testing it makes a second call harmless, and a call before the
        // first chapter does nothing.
        if (!std::exchange(m_inChapter, false) || m_chapter.refused)
            return;
        if (!m_chapter.hasStart) {
            m_result.refuseLine(m_chapter.line, ChapterMetadataFormat::tr("chapter has no START"));
            return;
        }
        TimedChapter timed;
        timed.entry.name = m_chapter.title;
        timed.hasEnd = m_chapter.hasEnd;
        if (!ChapterMetadataFormat::toMs(m_chapter.start, m_chapter.num, m_chapter.den,
                                         &timed.entry.startMs) ||
            (timed.hasEnd && !ChapterMetadataFormat::toMs(m_chapter.end, m_chapter.num,
                                                          m_chapter.den, &timed.entry.endMs))) {
            m_result.refuseLine(m_chapter.line, ChapterMetadataFormat::tr("chapter time is out "
                                                                          "of range"));
            return;
        }
        // Compares ticks instead of milliseconds, so an end that lies before the start by less
        // than a millisecond is still refused.
        if (timed.hasEnd && m_chapter.end < m_chapter.start) {
            m_result.refuseLine(m_chapter.endLine, ClipListText::endBeforeStart(
                                                       m_chapter.endText, m_chapter.startText));
            return;
        }
        m_chapters.append(timed);
    }

    ClipListReadResult &m_result;
    QList<TimedChapter> m_chapters;
    Chapter m_chapter;
    bool m_inChapter = false;
};

} // namespace

bool ChapterMetadataFormat::parseTimeBase(const QString &text, qint64 *num, qint64 *den)
{
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    bool numOk = false;
    bool denOk = false;
    const qint64 n = text.left(slash).trimmed().toLongLong(&numOk);
    const qint64 d = text.mid(slash + 1).trimmed().toLongLong(&denOk);
    // Without a slash both halves are the whole text, so "5" would parse as 5/5; the slash test
    // prevents that. Both parts have to be positive and fit an int, and the outputs are written
    // only on success.
    if (slash < 0 || !numOk || !denOk || n <= 0 || d <= 0 || n > INT_MAX || d > INT_MAX)
        return false;
    *num = n;
    *den = d;
    return true;
}

bool ChapterMetadataFormat::toMs(qint64 value, qint64 num, qint64 den, qint64 *ms)
{
    if (value < 0 || num <= 0 || den <= 0)
        return false;
    // Worked out in long double because value * num * 1000 can overflow qint64. For example, 66150
    // ticks at 1/44100 give 1500 ms.
    const long double exact = static_cast<long double>(value) * static_cast<long double>(num) *
                              1000.0L / static_cast<long double>(den);
    // The limit is tested before rounding, so llround never gets a value it cannot represent;
    // written this way round, the test would also refuse NaN.
    if (!(exact <= static_cast<long double>(ClipListText::MaxTimeMs)))
        return false;
    *ms = std::llround(exact);
    return true;
}

ClipListReadResult ChapterMetadataFormat::parse(const QString &text, qint64 durationMs)
{
    ClipListReadResult result;
    result.format = ClipListFormat::Chapters;
    if (!text.startsWith(kHeader)) {
        result.fail(tr("This is not an FFmpeg metadata file: it does not begin with "
                       ";FFMETADATA1."));
        return result;
    }
    ChapterReader reader(result);
    reader.read(text);

    QList<TimedChapter> chapters = reader.chapters();
    // Sorted so that the next element is the next chapter in time; a stable sort keeps file order
    // where starts are equal.
    std::stable_sort(chapters.begin(), chapters.end(),
                     [](const TimedChapter &a, const TimedChapter &b) {
                         return a.entry.startMs < b.entry.startMs;
                     });
    for (qsizetype i = 0; i < chapters.size(); ++i) {
        ClipListEntry entry = chapters.at(i).entry;
        // With starts at 0 and 5000, no ends and a duration of 9000, the entries become 0 to 5000
        // and 5000 to 9000. Two such chapters with the same start make the first one empty, and it
        // is counted as a point below.
        if (!chapters.at(i).hasEnd) {
            if (i + 1 < chapters.size()) {
                entry.endMs = chapters.at(i + 1).entry.startMs;
            } else if (durationMs > 0) {
                // Past the end it stays empty, for the caller to count as lying beyond the file.
                entry.endMs = std::max(durationMs, entry.startMs);
                if (entry.endMs == entry.startMs) {
                    // Appended here because the test for empty entries below would drop it as a
                    // point label.
                    result.entries.append(entry);
                    continue;
                }
            } else {
                // The last chapter has neither a successor nor a known file length to end at.
                ++result.skippedWithoutEnd;
                continue;
            }
        }
        if (entry.endMs == entry.startMs) {
            ++result.skippedPointLabels;
            continue;
        }
        result.entries.append(entry);
    }
    return result;
}

QByteArray ChapterMetadataFormat::write(const QList<ClipListEntry> &entries)
{
    QString text = QStringLiteral(";FFMETADATA1\n");
    for (const ClipListEntry &entry : entries) {
        // The time base of 1/1000 makes one tick a millisecond, so the entry's times are written
        // as they are.
        text += QStringLiteral("\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=%1\nEND=%2\n")
                    .arg(entry.startMs)
                    .arg(entry.endMs);
        // An entry without a name gets no title line, and reading it back gives an empty name
        // again.
        if (!entry.name.isEmpty())
            text += QLatin1String("title=") + escaped(entry.name) + QLatin1Char('\n');
    }
    return text.toUtf8();
}

QString ChapterMetadataFormat::escape(const QString &text)
{
    return escaped(text);
}
