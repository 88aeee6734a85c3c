/*
 * Sends the program's text to the two standard streams. Strings pass through writeTo, which
 * encodes them for the local system, while raw bytes skip that step so a file's contents stay
 * unchanged. One process-wide flag silences printInfo alone; errors and plain messages ignore it.
 */
#include "cli/Console.h"

#include <cstdio>

#include <QString>

#ifdef Q_OS_UNIX
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace {

constexpr int FallbackColumns = 80;

bool g_quiet = false;

void writeTo(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

void Console::printResult(const QString &line)
{
    writeTo(stdout, line + QLatin1Char('\n'));
}

void Console::writeResultBytes(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

void Console::printMessage(const QString &line)
{
    writeTo(stderr, line + QLatin1Char('\n'));
}

void Console::printInfo(const QString &line)
{
    if (!g_quiet)
        printMessage(line);
}

void Console::setQuiet(bool quiet)
{
    g_quiet = quiet;
}

bool Console::isQuiet()
{
    return g_quiet;
}

void Console::printError(const QString &text)
{
    printMessage(QStringLiteral("tarnwick-cli: ") + text);
}

void Console::writeMessageText(const QString &text)
{
    writeTo(stderr, text);
}

bool Console::messagesGoToTerminal()
{
#ifdef Q_OS_UNIX
    return isatty(STDERR_FILENO) == 1;
#else
    return false;
#endif
}

int Console::messageColumns()
{
#ifdef Q_OS_UNIX
    // Standard error is asked, so piping the results does not change the width. The call fails
    // when that stream is no terminal, and a reported width of 0 also gives 80.
    winsize size{};
    if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
#endif
    return FallbackColumns;
}
