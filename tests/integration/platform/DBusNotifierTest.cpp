#include "DBusNotifier.h"

#include "NewBusConnection.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QTest>

#include <memory>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");

// A notification daemon on the test bus: it answers as a daemon does, remembers what it was sent, and
// sends the signals a click makes.
class FakeDaemon : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    explicit FakeDaemon(QStringList capabilities) : m_capabilities(std::move(capabilities)) {}
    ~FakeDaemon() override { stop(); }

    bool serve() {
        return m_bus.registerObject(path, this, QDBusConnection::ExportScriptableSlots) &&
               m_bus.registerService(service);
    }
    void stop() {
        m_bus.unregisterService(service);
        m_bus.unregisterObject(path);
    }

    int capabilityRequests = 0;
    QList<QStringList> actions; // of each notification, in order
    uint lastId = 0;

    // A signal of the daemon's, sent from its own connection; the round trip after it makes sure the bus has
    // passed it on before anything the test sends next.
    void sendSignal(const QString &name, const QVariantList &arguments) { sendFrom(m_bus, name, arguments); }

    static void sendFrom(QDBusConnection bus, const QString &name, const QVariantList &arguments) {
        QDBusMessage signal = QDBusMessage::createSignal(path, service, name);
        signal.setArguments(arguments);
        QVERIFY(bus.send(signal));
        QVERIFY(bus.interface()->isServiceRegistered(service).isValid());
    }

public Q_SLOTS:
    Q_SCRIPTABLE QStringList GetCapabilities() {
        ++capabilityRequests;
        return m_capabilities;
    }

    Q_SCRIPTABLE uint Notify(const QString &, uint, const QString &, const QString &, const QString &,
                             const QStringList &actionList, const QVariantMap &, int) {
        actions.append(actionList);
        return lastId += 10;
    }

private:
    QStringList m_capabilities;
    QDBusConnection m_bus = newBusConnection();
};

} // namespace

// Clicks on KIVO's notifications, and what the notifier asks of the daemon. Runs on a bus of its own
// (run-with-private-bus.sh).
class DBusNotifierTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FakeDaemon> m_daemon;
    std::unique_ptr<DBusNotifier> m_notifier;
    QStringList m_activations;

    void start(const QStringList &capabilities) {
        m_daemon = std::make_unique<FakeDaemon>(capabilities);
        QVERIFY(m_daemon->serve());
        m_notifier = std::make_unique<DBusNotifier>(QStringLiteral("chat.kivo.KIVO"), newBusConnection());
        m_notifier->setActivationHandler([this](const QString &token) { m_activations.append(token); });
    }

    // Posts one notification and waits until the daemon has shown it; its id.
    uint post() {
        const qsizetype before = m_daemon->actions.size();
        m_notifier->notify(QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"), QStringLiteral("KIVO"),
                           QStringLiteral("A reply"));
        if (!QTest::qWaitFor([&] { return m_daemon->actions.size() == before + 1; }, 10000))
            return 0;
        return m_daemon->lastId;
    }

    void click(uint id, const QString &token = QString()) {
        if (!token.isNull())
            m_daemon->sendSignal(QStringLiteral("ActivationToken"), {id, token});
        m_daemon->sendSignal(QStringLiteral("ActionInvoked"), {id, QStringLiteral("default")});
    }

private Q_SLOTS:
    void cleanup() {
        m_notifier.reset();
        m_daemon.reset();
        m_activations.clear();
    }

    // A daemon with actions gets the default action; a click hands on the token it sent (or none).
    void clickOnTheNotificationActivates_data() {
        QTest::addColumn<QString>("token");
        QTest::newRow("with an activation token") << "xdg-token-7";
        QTest::newRow("without one") << QString();
    }

    void clickOnTheNotificationActivates() {
        QFETCH(QString, token);
        start({QStringLiteral("actions"), QStringLiteral("body")});
        const uint id = post();
        QVERIFY(id);
        QCOMPARE(m_daemon->actions.first(), (QStringList{QStringLiteral("default"), QStringLiteral("Open KIVO")}));

        click(id, token);
        QTRY_COMPARE_WITH_TIMEOUT(m_activations, QStringList{token.isNull() ? QString() : token}, 10000);
        // One click, one activation: the notification is done with.
        click(id, QStringLiteral("again"));
        const uint second = post();
        click(second, QStringLiteral("second"));
        QTRY_COMPARE_WITH_TIMEOUT(m_activations.size(), 2, 10000);
        QCOMPARE(m_activations.last(), QStringLiteral("second"));
    }

    // Signals that are not a click on one of ours change nothing; the click that follows them still counts.
    void otherSignalsAreIgnored_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("sent by another program on the bus") << "forged";
        QTest::newRow("for a notification that is not ours") << "unknown id";
        QTest::newRow("another action") << "other action";
        QTest::newRow("after the notification was closed") << "closed";
    }

    void otherSignalsAreIgnored() {
        QFETCH(QString, what);
        start({QStringLiteral("actions")});
        const uint id = post();
        QVERIFY(id);
        if (what == QLatin1String("forged")) {
            QDBusConnection forger = newBusConnection();
            FakeDaemon::sendFrom(forger, QStringLiteral("ActivationToken"), {id, QStringLiteral("forged")});
            FakeDaemon::sendFrom(forger, QStringLiteral("ActionInvoked"), {id, QStringLiteral("default")});
        } else if (what == QLatin1String("unknown id")) {
            click(id + 1, QStringLiteral("forged"));
        } else if (what == QLatin1String("other action")) {
            m_daemon->sendSignal(QStringLiteral("ActionInvoked"), {id, QStringLiteral("reply")});
        } else {
            m_daemon->sendSignal(QStringLiteral("NotificationClosed"), {id, 2u});
            click(id, QStringLiteral("forged"));
        }
        const uint second = post();
        click(second, QStringLiteral("legit"));
        QTRY_COMPARE_WITH_TIMEOUT(m_activations, QStringList{QStringLiteral("legit")}, 10000);
    }

    // A daemon without actions shows the notification with none.
    void daemonWithoutActionsGetsNone() {
        start({QStringLiteral("body"), QStringLiteral("body-markup")});
        QVERIFY(post());
        QCOMPARE(m_daemon->actions, QList<QStringList>{QStringList()});
    }

    // The daemon is asked for its capabilities once, and again only when another daemon has taken over.
    void capabilitiesAreAskedOnce() {
        start({QStringLiteral("actions")});
        QVERIFY(post());
        QVERIFY(post());
        QCOMPARE(m_daemon->capabilityRequests, 1);

        m_daemon->stop();
        auto successor = std::make_unique<FakeDaemon>(QStringList{QStringLiteral("body")});
        QVERIFY(successor->serve());
        m_daemon.swap(successor);
        // The first notification goes out as the old daemon's answer allowed; the next ones ask the new one.
        QVERIFY(post());
        QVERIFY(post());
        QVERIFY(post());
        QCOMPARE(m_daemon->capabilityRequests, 1);
        QCOMPARE(m_daemon->actions.last(), QStringList());
    }
};

QTEST_GUILESS_MAIN(DBusNotifierTest)
#include "DBusNotifierTest.moc"
