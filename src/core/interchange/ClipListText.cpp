/*
 * Shared text handling for the clip list parsers and writers: bytes become a QString, the text is
 * split into numbered lines, and times are converted between decimal seconds and whole
 * milliseconds. parseSeconds() answers with a TimeStatus, which timeProblem() turns into a message
 * for the user.
 */
#include "core/interchange/ClipListText.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringDecoder>

namespace {

// Digits beyond this in the whole seconds cannot be a time under MaxTimeMs.
constexpr int MaxWholeSecondDigits = 9;

} // namespace

namespace ClipListText {

QString decode(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringConverter::Utf16LE)(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringConverter::Utf16BE)(bytes.mid(2));
    // Stateless makes a sequence cut off at the end count as an error. hasError() is meaningful
    // only after the conversion has run.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    // Latin-1 gives each byte a character, so this last resort cannot fail.
    return QString::fromLatin1(bytes);
}

bool looksBinary(const QString &text)
{
    return text.contains(QChar(0));
}

// "\n", "\r" and "\r\n" each end one line. Empty lines are passed on too, so the numbers match
// those of an editor; a final break adds no extra line.
void forEachLine(const QString &text, const std::function<void(int, QStringView)> &line)
{
    const QStringView view(text);
    qsizetype begin = 0;
    int number = 1;
    for (qsizetype i = 0; i < view.size(); ++i) {
        const QChar c = view.at(i);
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        line(number++, view.mid(begin, i - begin));
        if (c == QLatin1Char('\r') && i + 1 < view.size() && view.at(i + 1) == QLatin1Char('\n'))
            ++i;
        begin = i + 1;
    }
    if (begin < view.size())
        line(number, view.mid(begin));
}

bool isDigits(QStringView text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// Expects digits only. Rounds on the fourth digit and may return 1000: "1.9996" gives 1000 + 1000,
// the full 2000 ms.
qint64 fractionToMs(QStringView digits)
{
    qint64 ms = 0;
    for (int i = 0; i < 3; ++i)
        ms = ms * 10 + (i < digits.size() ? digits.at(i).unicode() - '0' : 0);
    if (digits.size() > 3 && digits.at(3) >= QLatin1Char('5'))
        ++ms;
    return ms;
}

// Accepts ".5" and "5." but not "." alone. *ms is written only on Ok.
TimeStatus parseSeconds(QStringView text, qint64 *ms)
{
    QStringView number = text.trimmed();
    const bool negative = number.startsWith(QLatin1Char('-'));
    if (negative)
        number = number.mid(1);
    const qsizetype dot = number.indexOf(QLatin1Char('.'));
    QStringView whole = dot < 0 ? number : number.left(dot);
    const QStringView fraction = dot < 0 ? QStringView() : number.mid(dot + 1);
    if ((whole.isEmpty() && fraction.isEmpty()) || !isDigits(whole) || !isDigits(fraction))
        return TimeStatus::NotATime;
    // Leading zeros go first, so "0000000012" is not refused for its length. The digit limit then
    // keeps the multiplication by 1000 far inside qint64.
    while (whole.startsWith(QLatin1Char('0')))
        whole = whole.mid(1);
    if (whole.size() > MaxWholeSecondDigits)
        return TimeStatus::OutOfRange;
    const qint64 value = (whole.isEmpty() ? 0 : whole.toLongLong()) * 1000 + fractionToMs(fraction);
    // "-0.0" counts as zero, not as negative.
    if (negative && value != 0)
        return TimeStatus::Negative;
    if (value > MaxTimeMs)
        return TimeStatus::OutOfRange;
    *ms = value;
    return TimeStatus::Ok;
}

QString timeProblem(const QString &field, QStringView text, TimeStatus status)
{
    const QString shown = text.trimmed().toString();
    switch (status) {
    case TimeStatus::Negative:
        return QCoreApplication::translate("ClipListText", "%1 %2 is negative").arg(field, shown);
    case TimeStatus::OutOfRange:
        return QCoreApplication::translate("ClipListText", "%1 %2 is out of range")
            .arg(field, shown);
    case TimeStatus::NotATime:
    case TimeStatus::Ok:
        break;
    }
    return shown.isEmpty() ? QCoreApplication::translate("ClipListText", "%1 is missing").arg(field)
                           : QCoreApplication::translate("ClipListText", "%1 \"%2\" is not a time")
                                 .arg(field, shown);
}

QString endBeforeStart(QStringView endText, QStringView startText)
{
    return QCoreApplication::translate("ClipListText", "end %1 is before start %2")
        .arg(endText.trimmed().toString(), startText.trimmed().toString());
}

// The sign is kept apart because -250 / 1000 is 0 and would lose it; the result is "-0.250". At
// least three decimals are written, and more are zeros: 1500 with 6 gives "1.500000".
QString secondsText(qint64 ms, int decimals)
{
    const QString sign = ms < 0 ? QStringLiteral("-") : QString();
    const qint64 magnitude = ms < 0 ? -ms : ms;
    return sign + QStringLiteral("%1.%2%3")
                      .arg(magnitude / 1000)
                      .arg(magnitude % 1000, 3, 10, QLatin1Char('0'))
                      .arg(QString(qMax(0, decimals - 3), QLatin1Char('0')));
}

} // namespace ClipListText
