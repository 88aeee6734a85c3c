#pragma once

#include <QString>

// Shows how far a long step has come on standard error: a bar redrawn in place on a terminal,
// otherwise a plain line whenever the text changes or another tenth is done, so that a log
// stays short.
class ProgressReporter
{
public:
    ProgressReporter();
    ~ProgressReporter();

    void update(int percent, const QString &text);
    // A line of its own between two updates, for instance a failure.
    void message(const QString &line);
    // A line of the results on standard output, with the bar out of its way on a terminal.
    void result(const QString &line);
    // Ends the bar's line; later output starts on a fresh one.
    void finish();

private:
    void drawBar();
    void clearBar();
    bool shouldPrintLine(int percent, const QString &text) const;

    bool m_terminal = false;
    bool m_barShown = false;
    int m_percent = -1;
    QString m_text;
};
