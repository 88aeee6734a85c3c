#pragma once

class QByteArray;
class QString;

// Results go to standard output, messages and progress to standard error, each line flushed at
// once so that a pipe sees it while the program runs.
class Console
{
public:
    static void printResult(const QString &line);
    // Bytes as they are (a file's contents), on standard output.
    static void writeResultBytes(const QByteArray &bytes);
    static void printMessage(const QString &line);
    // A message that --quiet leaves out, such as a summary.
    static void printInfo(const QString &line);
    // No progress and no summaries: only results, notes and errors.
    static void setQuiet(bool quiet);
    static bool isQuiet();
    // "tarnwick-cli: " and the text, on standard error.
    static void printError(const QString &text);
    // Without a line break, for a progress bar redrawn in place.
    static void writeMessageText(const QString &text);

    static bool messagesGoToTerminal();
    // Columns of the terminal that shows the messages; 80 when it cannot be asked.
    static int messageColumns();
};
