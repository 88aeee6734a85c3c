#include "core/export/FileNamePattern.h"

#include <algorithm>

#include <QDateTime>
#include <QRegularExpression>

namespace {

// No file system takes a longer name, so a wider field only wastes memory.
constexpr int MaxNumberFieldWidth = 255;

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
    return (quint64(endMs) - quint64(startMs)) / 1000;
}

QString expandNumberField(const QString &name, int number)
{
    static const QRegularExpression field(QStringLiteral(R"(\{num:(\d+)d\})"));
    const QRegularExpressionMatch match = field.match(name);
    if (!match.hasMatch())
        return name;
    bool ok = false;
    int width = match.captured(1).toInt(&ok);
    if (!ok)
        width = 0;
    width = std::min(width, MaxNumberFieldWidth);
    QString result = name;
    return result.replace(match.captured(0),
                          QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0')));
}

} // namespace

QString FileNamePattern::expand(const QString &pattern, const QString &baseName, int number,
                                qint64 startMs, qint64 endMs, const QString &clipName)
{
    QString name = pattern;
    name.replace(QLatin1String("{name}"), baseName);
    name.replace(QLatin1String("{num}"), QString::number(number));
    name = expandNumberField(name, number);

    const QDateTime now = QDateTime::currentDateTime();
    name.replace(QLatin1String("{time}"), now.toString(QStringLiteral("HH-mm-ss")));
    name.replace(QLatin1String("{date}"), now.toString(QStringLiteral("yyyy-MM-dd")));
    name.replace(QLatin1String("{datetime}"), now.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")));

    name.replace(QLatin1String("{start}"), clipTimeText(startMs));
    name.replace(QLatin1String("{end}"), clipTimeText(endMs));
    name.replace(QLatin1String("{duration}"), QString::number(wholeSeconds(startMs, endMs)));
    // Last, so that braces in a clip's own name stay text.
    name.replace(QLatin1String("{clip}"), clipName);
    static const QRegularExpression forbidden(QStringLiteral(R"([<>:"/\\|?*])"));
    return name.replace(forbidden, QStringLiteral("_"));
}

QString FileNamePattern::clipFileName(const QString &pattern, const QString &baseName, int number,
                                      qint64 startMs, qint64 endMs, const QString &customName)
{
    if (!customName.isEmpty() && !pattern.contains(QLatin1String("{clip}")))
        return clean(customName);
    return clean(
        expand(pattern, baseName, number, startMs, endMs, clipDisplayName(number, customName)));
}

QString FileNamePattern::clipDisplayName(int number, const QString &customName)
{
    return customName.isEmpty() ? QStringLiteral("Clip %1").arg(number) : customName;
}

QString FileNamePattern::clean(QString name)
{
    static const QRegularExpression unsafe(QStringLiteral(R"([<>:"/\\|?*\x{0}-\x{1f}\x{7f}])"));
    name.replace(unsafe, QStringLiteral("_"));
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.prepend(QLatin1Char('_'));
    return name;
}
