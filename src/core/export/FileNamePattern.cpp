/*
 * Fills the fields of a naming pattern by successive text replacement and turns the result into
 * one usable file name. clipFileName() is the full path: it picks the custom name or the expanded
 * pattern and sends either through clean(). expand() alone replaces only the forbidden characters,
 * so its result can still be empty, start with a dot or hold control characters. Pattern and names
 * pass through validUtf16() before they are searched or inserted.
 */
#include "core/export/FileNamePattern.h"

#include <algorithm>

#include <QDateTime>
#include <QRegularExpression>

namespace {

// No file system takes a longer name, so a wider field only wastes memory.
constexpr int MaxNumberFieldWidth = 255;

// Minutes run on past 59, since there is no hour part: 3725042 ms gives 62-05-042.
QString clipTimeText(qint64 ms)
{
    ms = std::max<qint64>(ms, 0);
    return QStringLiteral("%1-%2-%3")
        .arg(ms / 60000, 2, 10, QLatin1Char('0'))
        .arg((ms / 1000) % 60, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

quint64 wholeSeconds(qint64 startMs, qint64 endMs)
{
    // In unsigned arithmetic the length of any ordered pair fits.
    if (endMs <= startMs)
        return 0;
    // Part seconds are dropped: 1500 to 7400 ms is 5900 ms and gives 5.
    return (quint64(endMs) - quint64(startMs)) / 1000;
}

QString expandNumberField(const QString &name, int number)
{
    static const QRegularExpression field(QStringLiteral(R"(\{num:(\d+)d\})"));
    const QRegularExpressionMatch match = field.match(name);
    if (!match.hasMatch())
        return name;
    // Digits too large for an int leave ok false, and the number is then written without padding.
    bool ok = false;
    int width = match.captured(1).toInt(&ok);
    if (!ok)
        width = 0;
    width = std::min(width, MaxNumberFieldWidth);
    QString result = name;
    // Repeats of the same field text are replaced along with it: for number 7, each {num:3d}
    // becomes 007.
    return result.replace(match.captured(0),
                          QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0')));
}

bool isForbidden(QChar c)
{
    return QStringView(u"<>:\"/\\|?*").contains(c);
}

bool isUnsafe(QChar c)
{
    return isForbidden(c) || c.unicode() < 0x20 || c.unicode() == 0x7f;
}

// Character by character: a pattern match gives up on text that is not valid UTF-16, and then
// a slash would stay in the name.
QString replaceCharacters(QString text, bool (*replaced)(QChar))
{
    for (QChar &c : text) {
        if (replaced(c))
            c = QLatin1Char('_');
    }
    return text;
}

} // namespace

QString FileNamePattern::expand(const QString &pattern, const QString &baseName, int number,
                                qint64 startMs, qint64 endMs, const QString &clipName, int total)
{
    QString name = validUtf16(pattern);
    name.replace(QLatin1String("{name}"), validUtf16(baseName));
    // As wide as the largest number, so that the files sort in clip order.
    const int width = int(QString::number(std::max(total, 0)).size());
    name.replace(QLatin1String("{num}"),
                 QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0')));
    name = expandNumberField(name, number);

    // Read once, so that the date and time fields agree even across midnight.
    const QDateTime now = QDateTime::currentDateTime();
    name.replace(QLatin1String("{time}"), now.toString(QStringLiteral("HH-mm-ss")));
    name.replace(QLatin1String("{date}"), now.toString(QStringLiteral("yyyy-MM-dd")));
    name.replace(QLatin1String("{datetime}"), now.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")));

    name.replace(QLatin1String("{start}"), clipTimeText(startMs));
    name.replace(QLatin1String("{end}"), clipTimeText(endMs));
    name.replace(QLatin1String("{duration}"), QString::number(wholeSeconds(startMs, endMs)));
    // Last, so that braces in a clip's own name stay text.
    name.replace(QLatin1String("{clip}"), validUtf16(clipName));
    return replaceCharacters(name, isForbidden);
}

QString FileNamePattern::clipFileName(const QString &pattern, const QString &baseName, int number,
                                      qint64 startMs, qint64 endMs, const QString &customName,
                                      int total)
{
    if (!customName.isEmpty() && !pattern.contains(QLatin1String("{clip}")))
        return clean(customName);
    return clean(expand(pattern, baseName, number, startMs, endMs,
                        clipDisplayName(number, customName), total));
}

QString FileNamePattern::clipDisplayName(int number, const QString &customName)
{
    return customName.isEmpty() ? QStringLiteral("Clip %1").arg(number) : customName;
}

QString FileNamePattern::validUtf16(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A high surrogate at the very end, or before anything but a low one, falls to the next
        // branch; the unit after it is then looked at on its own.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            result += c;
            result += text.at(++i);
        } else if (c.isSurrogate()) {
            result += QChar(QChar::ReplacementCharacter);
        } else {
            result += c;
        }
    }
    return result;
}

QString FileNamePattern::clean(const QString &text)
{
    QString name = replaceCharacters(validUtf16(text), isUnsafe);
    // The underscore goes in front and the dot stays: ".cache" becomes "_.cache", and empty text
    // becomes "_".
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.prepend(QLatin1Char('_'));
    return name;
}
