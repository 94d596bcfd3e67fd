#include "UnixSignalWatcher.h"

#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <optional>

// Signals arrive as Qt signals in the event loop, each one, and only while the watcher lives.
class UnixSignalWatcherTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void deliversEachSignalInTheEventLoop() {
        std::optional<UnixSignalWatcher> watcher(std::in_place, std::initializer_list<int>{SIGUSR1, SIGUSR2});
        QSignalSpy received(&*watcher, &UnixSignalWatcher::received);

        QCOMPARE(::raise(SIGUSR1), 0);
        QCOMPARE(::raise(SIGUSR2), 0);
        QCOMPARE(::raise(SIGUSR1), 0);
        // The handler only queues them; nothing is emitted from inside it.
        QCOMPARE(received.count(), 0);

        QTRY_COMPARE(received.count(), 3);
        QCOMPARE(received.at(0).at(0).toInt(), SIGUSR1);
        QCOMPARE(received.at(1).at(0).toInt(), SIGUSR2);
        QCOMPARE(received.at(2).at(0).toInt(), SIGUSR1);

        watcher.reset();
        struct sigaction action = {};
        QCOMPARE(::sigaction(SIGUSR1, nullptr, &action), 0);
        QVERIFY(action.sa_handler == SIG_DFL);
    }
};

QTEST_GUILESS_MAIN(UnixSignalWatcherTest)
#include "UnixSignalWatcherTest.moc"
