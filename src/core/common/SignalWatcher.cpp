/*
 * Carries Unix signals from the handler into the event loop through a socket pair. onSignal()
 * writes the number as one byte to g_pair[0]; the notifier on g_pair[1] then calls onReadable(),
 * which emits received(). The pair is global because a handler gets no object, and its first entry
 * also shows whether a watcher is active.
 */
#include "core/common/SignalWatcher.h"

#include <csignal>

#include <QSocketNotifier>
#include <QString>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

// The handler may do nothing but write: the number goes through the pair to the event loop.
int g_pair[2] = {-1, -1};

#ifdef Q_OS_UNIX
void onSignal(int signalNumber)
{
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    // write() may change errno, and the handler can interrupt code that is just about to read it.
    const int savedErrno = errno;
    [[maybe_unused]] const ssize_t written = ::write(g_pair[0], &number, 1);
    errno = savedErrno;
}
#endif

} // namespace

SignalWatcher::SignalWatcher(const QList<int> &signalNumbers, QObject *parent)
    : QObject(parent)
    , m_signals(signalNumbers)
{
#ifdef Q_OS_UNIX
    // A watcher that stops here has no notifier, which tells the destructor to leave the pair and
    // the handlers alone.
    if (g_pair[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pair) != 0)
        return;
    ::fcntl(g_pair[0], F_SETFL, ::fcntl(g_pair[0], F_GETFL) | O_NONBLOCK);
    m_notifier = new QSocketNotifier(g_pair[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SignalWatcher::onReadable);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : m_signals)
        ::sigaction(number, &action, nullptr);
#endif
}

SignalWatcher::~SignalWatcher()
{
#ifdef Q_OS_UNIX
    if (!m_notifier)
        return;
    // The handlers go first, since one that ran later would write to a closed descriptor.
    for (int number : m_signals)
        std::signal(number, SIG_DFL);
    delete m_notifier;
    ::close(g_pair[0]);
    ::close(g_pair[1]);
    g_pair[0] = g_pair[1] = -1;
#endif
}

QString SignalWatcher::nameOf(int signalNumber)
{
    switch (signalNumber) {
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGTERM:
        return QStringLiteral("SIGTERM");
#ifdef SIGHUP
    case SIGHUP:
        return QStringLiteral("SIGHUP");
#endif
    default:
        return QStringLiteral("signal %1").arg(signalNumber);
    }
}

void SignalWatcher::onReadable()
{
#ifdef Q_OS_UNIX
    unsigned char number = 0;
    if (::read(g_pair[1], &number, 1) != 1)
        return;
    emit received(int(number));
#endif
}
