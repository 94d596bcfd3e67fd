/*
 * The handler writes each signal number as one byte into a socket pair, and the notifier makes the
 * event loop read it back and emit received(). For signal 15, byte 15 goes in and received(15)
 * comes out.
 */
#include "UnixSignalWatcher.h"

#include <QSocketNotifier>
#include <QtGlobal>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
volatile sig_atomic_t s_writeEnd = -1;

void handleSignal(int signalNumber) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    // Non-blocking: should the pipe ever be full, the signals already in it do the same work.
    [[maybe_unused]] const ssize_t written = ::write(s_writeEnd, &byte, 1);
    // The interrupted code may be about to read errno from its own call, which write() can
    // overwrite.
    errno = savedErrno;
}
} // namespace

UnixSignalWatcher::UnixSignalWatcher(std::initializer_list<int> signalNumbers, QObject *parent)
    : QObject(parent), m_signalNumbers(signalNumbers) {
    Q_ASSERT_X(s_writeEnd == -1, "UnixSignalWatcher", "one watcher per process");
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends) != 0) {
        qWarning("Cannot watch signals: socketpair failed (%s)", strerror(errno));
        return;
    }
    m_readEnd = ends[0];
    // Set before the handlers go in, so the first signal already finds a valid descriptor.
    s_writeEnd = ends[1];
    m_notifier = new QSocketNotifier(m_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &UnixSignalWatcher::readPending);

    struct sigaction action = {};
    action.sa_handler = handleSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : m_signalNumbers)
        ::sigaction(signalNumber, &action, nullptr);
}

UnixSignalWatcher::~UnixSignalWatcher() {
    if (m_readEnd == -1)
        return;
    // The handlers go first, so that none writes to a descriptor already closed.
    for (const int signalNumber : m_signalNumbers)
        std::signal(signalNumber, SIG_DFL);
    ::close(s_writeEnd);
    s_writeEnd = -1;
    delete m_notifier;
    ::close(m_readEnd);
}

void UnixSignalWatcher::readPending() {
    unsigned char byte = 0;
    // Reads until the non-blocking socket is empty, since several signals may wait behind one
    // activation.
    while (::read(m_readEnd, &byte, 1) == 1)
        Q_EMIT received(byte);
}
