#include "LogCapture.h"
#include "StatusNotifierItem.h"
#include "StatusNotifierWatch.h"

#include "NewBusConnection.h"

#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");

// A StatusNotifierWatcher on a connection of its own. It keeps the items' registrations unanswered until the
// test answers them.
class FakeWatcher : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)

public:
    ~FakeWatcher() override { stop(); }

    bool serve() {
        return m_bus.registerObject(watcherPath, this,
                                    QDBusConnection::ExportScriptableContents | QDBusConnection::ExportAllProperties) &&
               m_bus.registerService(watcherService);
    }
    void stop() {
        m_bus.unregisterService(watcherService);
        m_bus.unregisterObject(watcherPath);
    }
    QString uniqueName() const { return m_bus.baseService(); }

    bool hostRegistered() const { return m_hostRegistered; }
    void setHostRegistered(bool registered) {
        m_hostRegistered = registered;
        const QString signal = registered ? QStringLiteral("StatusNotifierHostRegistered")
                                          : QStringLiteral("StatusNotifierHostUnregistered");
        m_bus.send(QDBusMessage::createSignal(watcherPath, watcherService, signal));
    }

    QList<QDBusMessage> registrations;

    void refuse(const QDBusMessage &registration, const QString &reason) {
        m_bus.send(registration.createErrorReply(QStringLiteral("org.kde.StatusNotifierWatcher.Refused"), reason));
    }

public Q_SLOTS:
    Q_SCRIPTABLE void RegisterStatusNotifierItem(const QString &service) {
        Q_UNUSED(service);
        setDelayedReply(true);
        registrations.append(message());
    }

private:
    bool m_hostRegistered = false;
    QDBusConnection m_bus = newBusConnection();
};

struct Seen {
    bool settled;
    bool hostAvailable;
    QString owner;
    friend bool operator==(const Seen &, const Seen &) = default;
};

Seen seen(const StatusNotifierWatch &watch) {
    return {watch.settled(), watch.hostAvailable(), watch.watcherOwner()};
}

} // namespace

namespace QTest {
template <> char *toString(const Seen &seen) {
    return qstrdup(QStringLiteral("settled %1, host %2, owner \"%3\"")
                       .arg(seen.settled)
                       .arg(seen.hostAvailable)
                       .arg(seen.owner)
                       .toUtf8()
                       .constData());
}
} // namespace QTest

// The tray's watch and item against a watcher on a bus of its own (run-with-private-bus.sh).
class StatusNotifierBusTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The watch follows the watcher coming and going and the hosts it reports.
    void watchFollowsTheWatcherAndItsHosts() {
        StatusNotifierWatch watch(newBusConnection());
        QTRY_COMPARE_WITH_TIMEOUT(seen(watch), (Seen{true, false, QString()}), 10000);

        FakeWatcher watcher;
        QVERIFY(watcher.serve());
        QTRY_COMPARE_WITH_TIMEOUT(seen(watch), (Seen{true, false, watcher.uniqueName()}), 10000);

        watcher.setHostRegistered(true);
        QTRY_COMPARE_WITH_TIMEOUT(seen(watch), (Seen{true, true, watcher.uniqueName()}), 10000);
        watcher.setHostRegistered(false);
        QTRY_COMPARE_WITH_TIMEOUT(seen(watch), (Seen{true, false, watcher.uniqueName()}), 10000);

        watcher.setHostRegistered(true);
        QTRY_VERIFY_WITH_TIMEOUT(watch.hostAvailable(), 10000);
        watcher.stop();
        QTRY_COMPARE_WITH_TIMEOUT(seen(watch), (Seen{true, false, QString()}), 10000);
    }

    // A watch made while a watcher is there finds it, and answers that come after it is gone go nowhere.
    void watchFindsARunningWatcherAndMayGoWhileAsking() {
        FakeWatcher watcher;
        QVERIFY(watcher.serve());
        watcher.setHostRegistered(true);
        QDBusConnection bus = newBusConnection();

        // Gone before the bus has answered its first question.
        { StatusNotifierWatch leaving(bus); }

        // Answers come in order: once this one has its answer, the other's has come and gone too.
        StatusNotifierWatch staying(bus);
        QTRY_COMPARE_WITH_TIMEOUT(seen(staying), (Seen{true, true, watcher.uniqueName()}), 10000);
    }

    // The watcher's refusal is logged with its reason while the item lives, and not once the item is gone.
    void refusedRegistrationIsLoggedWhileTheItemLives() {
        FakeWatcher watcher;
        QVERIFY(watcher.serve());
        QDBusConnection bus = newBusConnection();
        LogCapture log;

        // One after the other on one connection, so that the answers to both come in order.
        auto gone = std::make_unique<StatusNotifierItem>(bus, QStringLiteral("KIVO"), QList<QAction *>());
        QVERIFY(gone->publish());
        gone->registerWithWatcher();
        QTRY_COMPARE_WITH_TIMEOUT(watcher.registrations.size(), 1, 10000);
        gone.reset();
        StatusNotifierItem staying(bus, QStringLiteral("KIVO"), QList<QAction *>());
        QVERIFY(staying.publish());
        staying.registerWithWatcher();
        QTRY_COMPARE_WITH_TIMEOUT(watcher.registrations.size(), 2, 10000);

        watcher.refuse(watcher.registrations.at(0), QStringLiteral("no room for a second item"));
        watcher.refuse(watcher.registrations.at(1), QStringLiteral("no room for a third item"));
        const QStringList expected{
            QStringLiteral("[KIVO] The tray's watcher did not take KIVO's item: no room for a third item")};
        QTRY_COMPARE_WITH_TIMEOUT(log.lines(), expected, 10000);
    }
};

QTEST_GUILESS_MAIN(StatusNotifierBusTest)
#include "StatusNotifierBusTest.moc"
