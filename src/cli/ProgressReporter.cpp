#include "cli/ProgressReporter.h"

#include <algorithm>

#include "cli/Console.h"

namespace {

constexpr int BarWidth = 24;
// Percent, brackets and blanks around the bar.
constexpr int BarFrameWidth = BarWidth + 8;

} // namespace

ProgressReporter::ProgressReporter()
    : m_terminal(Console::messagesGoToTerminal())
{
}

ProgressReporter::~ProgressReporter()
{
    finish();
}

void ProgressReporter::update(int percent, const QString &text)
{
    if (Console::isQuiet())
        return;
    percent = std::clamp(percent, 0, 100);
    if (m_terminal) {
        // Redrawn only when it changes: each redraw is a whole line written to the terminal.
        if (m_barShown && percent == m_percent && text == m_text)
            return;
        m_percent = percent;
        m_text = text;
        drawBar();
        return;
    }
    if (!shouldPrintLine(percent, text))
        return;
    m_percent = percent;
    m_text = text;
    Console::printMessage(QStringLiteral("%1% %2").arg(percent, 3).arg(text));
}

void ProgressReporter::message(const QString &line)
{
    clearBar();
    Console::printMessage(line);
    if (m_terminal && m_percent >= 0)
        drawBar();
}

void ProgressReporter::result(const QString &line)
{
    const bool redraw = m_barShown;
    clearBar();
    Console::printResult(line);
    if (redraw)
        drawBar();
}

void ProgressReporter::finish()
{
    // Cleared rather than left behind: what follows is the result, not the progress.
    clearBar();
    m_percent = -1;
}

void ProgressReporter::drawBar()
{
    const int filled = m_percent * BarWidth / 100;
    const QString bar =
        QString(filled, QLatin1Char('#')) + QString(BarWidth - filled, QLatin1Char('-'));
    // A line longer than the terminal would wrap, and the carriage return could not take it back.
    const int room = std::max(0, Console::messageColumns() - 1 - BarFrameWidth);
    const QString text = m_text.left(room).leftJustified(room);
    Console::writeMessageText(QStringLiteral("\r[%1] %2% %3").arg(bar).arg(m_percent, 3).arg(text));
    m_barShown = true;
}

void ProgressReporter::clearBar()
{
    if (!m_barShown)
        return;
    Console::writeMessageText(QLatin1Char('\r') +
                              QString(Console::messageColumns() - 1, QLatin1Char(' ')) +
                              QLatin1Char('\r'));
    m_barShown = false;
}

bool ProgressReporter::shouldPrintLine(int percent, const QString &text) const
{
    return text != m_text || percent / 10 != m_percent / 10 || (percent == 100 && m_percent != 100);
}
