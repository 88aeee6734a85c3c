#pragma once

#include <QList>
#include <QObject>

class QSocketNotifier;

// Turns the termination signals a user or the system sends (SIGINT, SIGTERM, SIGHUP) into a Qt
// signal delivered by the event loop, so that running work can be stopped and cleaned up
// before the program ends. One at a time in a process. While it lives, a repeated signal
// cannot cut the clean-up short; the default actions return with its end.
class SignalWatcher : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SignalWatcher)

public:
    explicit SignalWatcher(const QList<int> &signalNumbers, QObject *parent = nullptr);
    ~SignalWatcher() override;

    // The exit status of a program ended by it: 128 and the signal number.
    static int exitStatusFor(int signalNumber) { return 128 + signalNumber; }
    // "SIGINT", "SIGTERM", "SIGHUP", else "signal N".
    static QString nameOf(int signalNumber);

signals:
    void received(int signalNumber);

private:
    void onReadable();

    QList<int> m_signals;
    QSocketNotifier *m_notifier = nullptr;
};
