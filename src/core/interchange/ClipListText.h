#pragma once

#include <functional>

#include <QStringView>
#include <QtGlobal>

class QByteArray;
class QString;

// Text handling shared by the clip list formats.
namespace ClipListText {

// Longer than any recording (about 31 years); keeps every sum of times far from overflow.
constexpr qint64 MaxTimeMs = 999'999'999'999;

enum class TimeStatus { Ok, Negative, NotATime, OutOfRange };

// UTF-8 with or without a byte order mark, UTF-16 with one; anything else that is not valid
// UTF-8 is read as Latin-1, the usual encoding of older sheets.
QString decode(const QByteArray &bytes);

// True when the text holds a NUL character, which no text format here has.
bool looksBinary(const QString &text);

// Calls back for every line with its 1-based number; "\n", "\r\n" and a lone "\r" end a line.
void forEachLine(const QString &text, const std::function<void(int, QStringView)> &line);

// "12.5", "7", ".25", "3." as seconds, rounded to the millisecond.
TimeStatus parseSeconds(QStringView text, qint64 *ms);
// The digits after a decimal point as milliseconds, rounded half up ("5" is 500, "0005" is 1).
qint64 fractionToMs(QStringView digits);
bool isDigits(QStringView text);

// "start 12.x is not a time", "end -1.5 is negative"; field is the translated column name.
QString timeProblem(const QString &field, QStringView text, TimeStatus status);
// "end 12.5 is before start 14.0", echoing the texts as the file has them.
QString endBeforeStart(QStringView endText, QStringView startText);

// Seconds with a decimal point and the given number of decimals (3 or more).
QString secondsText(qint64 ms, int decimals);

} // namespace ClipListText
