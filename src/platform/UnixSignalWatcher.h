#pragma once

#include <QList>
#include <QObject>

#include <initializer_list>

class QSocketNotifier;

// Turns Unix signals into a Qt signal on the main thread. A signal handler may do almost nothing
// safely, so it only writes the signal's number to one end of a socket pair; the event loop reads the
// other end and emits received(). One watcher per process.
class UnixSignalWatcher : public QObject {
    Q_OBJECT

public:
    explicit UnixSignalWatcher(std::initializer_list<int> signalNumbers, QObject *parent = nullptr);
    // Puts the signals back to their default action.
    ~UnixSignalWatcher() override;

Q_SIGNALS:
    void received(int signalNumber);

private:
    void readPending();

    QList<int> m_signalNumbers;
    int m_readEnd = -1;
    QSocketNotifier *m_notifier = nullptr;
};
