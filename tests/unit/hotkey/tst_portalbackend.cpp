/*
 * Tests the portal backend over a private D-Bus daemon, with registration that succeeds at once
 * while the portal is asked in the background. Each test gets a new bus; servePortal() puts the
 * fake portal on it and startApp() connects the service separately. The tests ignore what
 * registerHotkey() returns and follow the outcome through the log and the lists kept by the fake.
 * Those fill only as messages cross the bus, hence the QTRY macros. The portal is served before
 * the app starts in each test that needs one.
 */
#include "FakeShortcutsPortal.h"
#include "HotkeyService.h"
#include "LogCapture.h"
#include "PortalHotkeyBackend.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A session bus of the test's own, with nothing that could be started on demand: no real portal
// answers unless the test serves one.
class PrivateBus {
public:
    // On failure the address stays empty, which init() reports as a daemon that did not start.
    PrivateBus() {
        QFile config(m_dir.filePath(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly))
            return;
        // No service directory is listed, so nothing can be activated by name; the socket goes
        // into the temporary directory given for %1.
        config.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC '-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN'\n"
                                    " 'http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd'>\n"
                                    "<busconfig>\n"
                                    "  <type>session</type>\n"
                                    "  <listen>unix:dir=%1</listen>\n"
                                    "  <policy context='default'>\n"
                                    "    <allow send_destination='*' eavesdrop='true'/>\n"
                                    "    <allow eavesdrop='true'/>\n"
                                    "    <allow own='*'/>\n"
                                    "  </policy>\n"
                                    "</busconfig>\n")
                         .arg(m_dir.path())
                         .toUtf8());
        // The daemon must find the complete file, so it is flushed before the start.
        config.close();
        // Without --nofork the daemon could detach from the process object, and the destructor
        // would then have nothing to stop.
        m_daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                                                       QStringLiteral("--config-file=") + config.fileName()});
        // Waits at most 10 seconds for the single line with the address and strips its newline.
        if (m_daemon.waitForReadyRead(10000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus() {
        m_daemon.terminate();
        // A daemon that ignores the request to stop is killed after 5 seconds.
        if (!m_daemon.waitForFinished(5000))
            m_daemon.kill();
    }
    QString address() const { return m_address; }

private:
    // Members are destroyed in reverse order, so the directory is removed only after the daemon is
    // gone.
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
};

// Gives each connection a name of its own. With a reused name Qt would return the earlier
// connection, possibly to a bus that no longer runs.
int s_connections = 0;

QDBusConnection connectTo(const QString &address) {
    return QDBusConnection::connectToBus(address, QStringLiteral("test-%1").arg(++s_connections));
}

bool logHas(const LogCapture &log, const QString &line) {
    return log.lines().contains(line);
}

} // namespace

class TestPortalBackend : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<FakeShortcutsPortal> m_portal;
    std::unique_ptr<HotkeyService> m_service;
    // An unconnected placeholder, needed because QDBusConnection cannot be default-constructed.
    QDBusConnection m_appBus{QString()};
    int m_presses = 0;

    // The app's side: a service with a portal backend on its own connection.
    void startApp() {
        m_service = std::make_unique<HotkeyService>();
        m_appBus = connectTo(m_bus->address());
        m_service->setBackend(std::make_unique<PortalHotkeyBackend>(m_appBus));
    }

    void servePortal() {
        // Only a handle: the connection stays open under its name after this function returns.
        QDBusConnection bus = connectTo(m_bus->address());
        m_portal = std::make_unique<FakeShortcutsPortal>(bus);
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), m_portal.get(),
                                   QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
    }

private Q_SLOTS:
    void initTestCase() {
        // Must happen before the first bind message, since Qt D-Bus cannot convert unregistered
        // types.
        qDBusRegisterMetaType<PortalShortcut>();
        qDBusRegisterMetaType<QList<PortalShortcut>>();
    }

    void init() {
        m_presses = 0;
        m_bus = std::make_unique<PrivateBus>();
        QVERIFY2(!m_bus->address().isEmpty(), "dbus-daemon did not start");
    }

    // The service goes before the portal and the bus, so it never outlives the connection partners
    // it talks to.
    void cleanup() {
        m_service.reset();
        m_portal.reset();
        m_bus.reset();
    }

    void preferredTrigger_data() {
        QTest::addColumn<quint32>("keyCode");
        QTest::addColumn<quint32>("modifiers");
        QTest::addColumn<QString>("trigger");
        // 768 is 256 + 512, so LOGO and SHIFT; the fixed order puts SHIFT first, and the key
        // follows as its keysym name.
        QTest::newRow("⌘⇧M") << 46u << 768u << "SHIFT+LOGO+m";
        QTest::newRow("⌥⌃K") << 40u << 6144u << "CTRL+ALT+k";
        QTest::newRow("⌥⌃Space") << 49u << 6144u << "CTRL+ALT+space";
        QTest::newRow("⌘F5") << 96u << 256u << "LOGO+F5";
        QTest::newRow("⇧ keypad 1") << 83u << 512u << "SHIFT+KP_1";
        QTest::newRow("no key of ours") << 10u << 256u << QString();
    }
    void preferredTrigger() {
        QFETCH(quint32, keyCode);
        QFETCH(quint32, modifiers);
        QFETCH(QString, trigger);
        // A key without a trigger gives no value, which the rows write as an empty string.
        QCOMPARE(PortalHotkeyBackend::preferredTrigger(keyCode, modifiers).value_or(QString()), trigger);
    }

    void withoutThePortalSaysWhyAndRefuses() {
        LogCapture log;
        startApp();
        // Nothing has been registered yet: the backend looks for the portal on its own. Waiting
        // for this line makes sure that it knows the result before the next step.
        QTRY_VERIFY(std::ranges::any_of(log.lines(), [](const QString &line) {
            return line.startsWith(QStringLiteral("[KIVO] Global shortcut unavailable: the desktop portal offers no "
                                                  "global shortcuts"));
        }));
        m_service->registerHotkey(46, 768, [this] { ++m_presses; });
        // With no portal the refusal comes at once, as a failed handler install with status -1.
        QCOMPARE(log.lines().last(), QStringLiteral("[KIVO] ERROR: Failed to install event handler: -1"));
    }

    void bindsThePreferredTriggerAndDeliversActivations() {
        servePortal();
        LogCapture log;
        startApp();
        m_service->registerHotkey(46, 768, [this] { ++m_presses; });
        // Checked without waiting: success is logged before the event loop has run, so it means
        // accepted by the backend, not yet bound by the portal.
        QVERIFY(logHas(log, QStringLiteral("[KIVO] Hotkey registered successfully!")));

        QTRY_COMPARE(m_portal->boundTriggers, QStringList{QStringLiteral("SHIFT+LOGO+m")});
        QCOMPARE(m_portal->boundDescriptions, QStringList{QStringLiteral("Open or close the KIVO panel")});
        // The portal's confirmation is a separate, later line.
        QTRY_VERIFY(logHas(log, QStringLiteral("[KIVO] Global shortcut bound by the portal: SHIFT+LOGO+m")));

        // The session exists by now, because the bind waited for above needs one; first() on an
        // empty list would be an error.
        m_portal->activate(m_portal->sessions.first());
        QTRY_COMPARE(m_presses, 1);
        QVERIFY(logHas(log, QStringLiteral("[KIVO] >>> Carbon event handler invoked! <<<")));

        // Another session's shortcut, another id, or the same signal sent by someone else than the portal are
        // not ours.
        m_portal->activate(QStringLiteral("/org/freedesktop/portal/desktop/session/other/s"));
        m_portal->activate(m_portal->sessions.first(), QStringLiteral("something-else"));
        QDBusConnection impostorBus = connectTo(m_bus->address());
        FakeShortcutsPortal impostor(impostorBus);
        // Session and id are right and only the sender is wrong, which isolates the check on who
        // sent the signal.
        impostor.activate(m_portal->sessions.first());
        // Round trips through the bus on both sides: every signal above has reached the app's queue.
        impostorBus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.portal.Desktop"));
        m_appBus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.portal.Desktop"));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // A plain comparison, because waiting for a count that is already right would prove
        // nothing.
        QCOMPARE(m_presses, 1);
    }

    void savingAgainKeepsTheBindingAChangeRebinds() {
        servePortal();
        startApp();
        m_service->registerHotkey(46, 768, [this] { ++m_presses; });
        // Waits for the bind to reach the portal, so the saves below meet an existing binding and
        // not a pending one.
        QTRY_COMPARE(m_portal->boundTriggers.size(), 1);

        // Every settings save registers again with the same shortcut: the desktop is not asked again.
        m_service->registerHotkey(46, 768, [this] { ++m_presses; });
        m_service->registerHotkey(46, 768, [this] { ++m_presses; });
        m_portal->activate(m_portal->sessions.first());
        // Three registrations, one activation, one press.
        QTRY_COMPARE(m_presses, 1);
        QCOMPARE(m_portal->sessions.size(), 1);
        QCOMPARE(m_portal->closedSessions, QStringList());

        // 6144 is 2048 + 4096, option and control, with 40 for K.
        m_service->registerHotkey(40, 6144, [this] { ++m_presses; });
        QTRY_COMPARE(m_portal->boundTriggers,
                     (QStringList{QStringLiteral("SHIFT+LOGO+m"), QStringLiteral("CTRL+ALT+k")}));
        // Not waited for: once the second bind has arrived, the close of the first session must
        // have arrived too.
        QCOMPARE(m_portal->closedSessions, QStringList{m_portal->sessions.first()});
        m_portal->activate(m_portal->sessions.last());
        // The second press comes through the new session.
        QTRY_COMPARE(m_presses, 2);
    }

    void unregisteringClosesTheSession() {
        servePortal();
        startApp();
        m_service->registerHotkey(46, 768, [this] { ++m_presses; });
        // Lets the bind arrive first, so that unregistering has an open session to close.
        QTRY_COMPARE(m_portal->boundTriggers.size(), 1);
        m_service->unregisterHotkey();
        QTRY_COMPARE(m_portal->closedSessions, m_portal->sessions);
    }

    void aRefusedBindIsLoggedAndReleased() {
        servePortal();
        // Set before the app starts, so that the first bind already meets the refusal.
        m_portal->bindResponse = 1;
        LogCapture log;
        startApp();
        m_service->registerHotkey(46, 768, [this] { ++m_presses; });
        // Registration itself has succeeded by then, so this log line is where the refusal shows,
        // with the trigger and the portal's response code.
        QTRY_VERIFY(logHas(log, QStringLiteral("[KIVO] Global shortcut: the portal did not bind SHIFT+LOGO+m "
                                               "(response 1)")));
        // A session whose bind was refused is of no use and has to be closed, not kept open.
        QTRY_COMPARE(m_portal->closedSessions, m_portal->sessions);
    }
};

QTEST_GUILESS_MAIN(TestPortalBackend)
#include "tst_portalbackend.moc"
