/*
 * Runs a hotkey service with a portal backend against a fake desktop portal over a real D-Bus
 * daemon. Each test gets a new bus from init(); servePortal() puts the fake on it and startApp()
 * attaches the service through a connection of its own. A registration returns a task that ends
 * with the portal's verdict, and presses come back from the fake's activate() as bus signals that
 * reach the callback counting in m_presses. Both need a running event loop, so the tests wait with
 * runTask() or the QTRY macros.
 */
#include "PortalHotkeyBackend.h"
#include "FakeShortcutsPortal.h"
#include "HotkeyService.h"
#include "LogCapture.h"
#include "RunTask.h"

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
    // A constructor cannot report failure here, so each way to fail leaves m_address empty and
    // init() checks for that.
    PrivateBus() {
        QFile config(m_dir.filePath(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly))
            return;
        // The config names no service directory, which leaves the daemon nothing to activate. %1
        // places the socket in the temporary directory, so it disappears with it.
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
        // Flushes the text to disk before the daemon reads it.
        config.close();
        // --nofork keeps the daemon a direct child, so that terminate() reaches it;
        // --print-address=1 makes it write its address to standard output.
        m_daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                                                       QStringLiteral("--config-file=") + config.fileName()});
        // The address arrives as a line, and its newline would otherwise become part of the
        // address.
        if (m_daemon.waitForReadyRead(10000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus() {
        // Asks politely first and kills only after 5 seconds, so a stuck daemon cannot hang the
        // test run.
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000))
            m_daemon.kill();
    }
    QString address() const { return m_address; }

private:
    // Declared before the process and so destroyed after it: the directory with the socket
    // outlives the daemon.
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
};

// Qt keeps bus connections by name and hands back the existing one when a name is reused. The
// counter is not reset between tests, so a new bus never gets a connection to an earlier one.
int s_connections = 0;

QDBusConnection connectTo(const QString &address) {
    return QDBusConnection::connectToBus(address, QStringLiteral("test-%1").arg(++s_connections));
}

bool logHas(const LogCapture &log, const QString &line) {
    return log.lines().contains(line);
}

const QString registeredLine = QStringLiteral("[KIVO] Hotkey registered successfully!");
const QString unavailablePrefix = QStringLiteral("[KIVO] Global shortcut unavailable: ");

} // namespace

class PortalHotkeyBackendTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<FakeShortcutsPortal> m_portal;
    std::unique_ptr<PortalWithoutShortcuts> m_otherPortal;
    // QDBusConnection has no default constructor; an empty name gives an unconnected placeholder
    // until a test assigns a real connection.
    QDBusConnection m_otherPortalBus{QString()};
    std::unique_ptr<HotkeyService> m_service;
    QDBusConnection m_appBus{QString()};
    int m_presses = 0;

    // The app's side: a service with a portal backend on its own connection.
    void startApp() {
        m_service = std::make_unique<HotkeyService>();
        m_appBus = connectTo(m_bus->address());
        m_service->setBackend(std::make_unique<PortalHotkeyBackend>(m_appBus));
    }

    // The local handle may go out of scope, because Qt keeps the named connection open. A failing
    // QVERIFY leaves only this helper, not the test that called it.
    void servePortal() {
        QDBusConnection bus = connectTo(m_bus->address());
        m_portal = std::make_unique<FakeShortcutsPortal>(bus);
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
        // The slots answer the method calls and the properties are readable over the bus; both
        // exports are needed for the fake to look like a portal.
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), m_portal.get(),
                                   QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
    }

    // Registers the default shortcut and waits for the portal's verdict.
    std::expected<void, QString> registerDefault() {
        // 46 is the M key and 768 is 256 + 512, command and shift. A task that does not finish
        // within 10 seconds becomes the error "no answer", so callers see a timeout as a failed
        // registration.
        return runTask(m_service->registerHotkey(46, 768, [this] { ++m_presses; }), std::chrono::seconds(10))
            .value_or(std::unexpected(QStringLiteral("no answer")));
    }

private Q_SLOTS:
    void initTestCase() {
        // Qt D-Bus can marshal a custom type only once it is registered, and the list needs its
        // own registration besides the element.
        qDBusRegisterMetaType<PortalShortcut>();
        qDBusRegisterMetaType<QList<PortalShortcut>>();
    }

    void init() {
        m_presses = 0;
        m_bus = std::make_unique<PrivateBus>();
        QVERIFY2(!m_bus->address().isEmpty(), "dbus-daemon did not start");
    }

    // The bus goes last, so that the service and the portals are still connected to a live daemon
    // while they are destroyed.
    void cleanup() {
        m_service.reset();
        m_portal.reset();
        m_otherPortal.reset();
        m_bus.reset();
    }

    void bindsThePreferredTriggerOnlyOnThePortalsWord() {
        servePortal();
        LogCapture log;
        startApp();
        // Kept in a variable instead of being run at once, to look at the state between the
        // request and the answer.
        auto registration = m_service->registerHotkey(46, 768, [this] { ++m_presses; });
        // Asked, not yet answered: nothing is claimed.
        QVERIFY(!registration.isReady());
        QVERIFY(!logHas(log, registeredLine));

        // True only if the task finished in time and the verdict was success; a timeout is
        // replaced by an error.
        QVERIFY(runTask(std::move(registration), std::chrono::seconds(10)).value_or(std::unexpected(QString())));
        QCOMPARE(m_portal->boundTriggers, QStringList{QStringLiteral("SHIFT+LOGO+m")});
        QCOMPARE(m_portal->boundDescriptions, QStringList{QStringLiteral("Open or close the KIVO panel")});
        // Takes the last three lines, since earlier ones belong to the request. value() gives an
        // empty string for a missing line, so a short log fails the comparison.
        const QStringList tail = log.lines().mid(log.lines().size() - 3);
        QCOMPARE(tail.value(0), QStringLiteral("[KIVO] Global shortcut bound by the portal: Press SHIFT+LOGO+m"));
        QCOMPARE(tail.value(1), registeredLine);
        QVERIFY(tail.value(2).startsWith(QStringLiteral("[KIVO]   hotKeyRef: 0x")));

        m_portal->activate(m_portal->sessions.first());
        // The activation crosses the bus, so the press is counted some time after activate()
        // returns.
        QTRY_COMPARE(m_presses, 1);
        QVERIFY(logHas(log, QStringLiteral("[KIVO] >>> Carbon event handler invoked! <<<")));

        // Another session's shortcut, another id, or the same signal sent by someone else than the portal are
        // not ours.
        m_portal->activate(QStringLiteral("/org/freedesktop/portal/desktop/session/other/s"));
        m_portal->activate(m_portal->sessions.first(), QStringLiteral("something-else"));
        QDBusConnection impostorBus = connectTo(m_bus->address());
        FakeShortcutsPortal impostor(impostorBus);
        // Uses the genuine session with the default id; only the sending connection differs, so
        // the sender alone must make the backend ignore it.
        impostor.activate(m_portal->sessions.first());
        // Round trips through the bus on both sides: every signal above has reached the app's queue.
        impostorBus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.portal.Desktop"));
        m_appBus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.portal.Desktop"));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // Compared without waiting: the count is already 1, so QTRY_COMPARE would pass before a
        // wrong press came in. Hence the draining above.
        QCOMPARE(m_presses, 1);
    }

    // Each way a desktop can fail to bind ends unavailable with its reason in the log, claims nothing, leaves
    // no session open, and the next save asks again.
    void unavailableWithTheReason_data() {
        QTest::addColumn<QString>("portal");
        QTest::addColumn<QString>("reason");
        // The reason stops at the open bracket because the test does not pin down the detail that
        // follows; the check below compares only the start.
        QTest::newRow("no portal") << "none"
                                   << "no desktop portal answers (";
        QTest::newRow("portal without GlobalShortcuts") << "without shortcuts"
                                                        << "the desktop portal has no GlobalShortcuts interface (";
        QTest::newRow("CreateSession fails")
            << "failing CreateSession"
            << "the desktop portal's CreateSession failed: sessions are not allowed here";
        QTest::newRow("bind answered with an empty list") << "empty list"
                                                          << "the desktop portal bound no shortcut (an empty list)";
        QTest::newRow("bind refused") << "refusing"
                                      << "the desktop portal refused BindShortcuts (response 1)";
    }
    void unavailableWithTheReason() {
        QFETCH(QString, portal);
        QFETCH(QString, reason);
        // The portal's name has an owner here, but its object offers properties alone, which must
        // be told apart from no portal at all.
        if (portal == QLatin1String("without shortcuts")) {
            m_otherPortalBus = connectTo(m_bus->address());
            m_otherPortal = std::make_unique<PortalWithoutShortcuts>();
            QVERIFY(m_otherPortalBus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
            QVERIFY(m_otherPortalBus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                    m_otherPortal.get(), QDBusConnection::ExportAllProperties));
        } else if (portal != QLatin1String("none")) {
            // Must come first, because it creates the m_portal that the next lines set up. Each
            // row breaks one setting and leaves the other two working.
            servePortal();
            m_portal->failCreateSession = portal == QLatin1String("failing CreateSession");
            m_portal->listBoundShortcuts = portal != QLatin1String("empty list");
            m_portal->bindResponse = portal == QLatin1String("refusing") ? 1 : 0;
        }
        LogCapture log;
        startApp();

        const auto result = registerDefault();
        QVERIFY(!result);
        QVERIFY2(result.error().startsWith(reason), qPrintable(result.error()));
        // The caller's error and the logged reason must be the same text, with nothing logged
        // after it.
        QCOMPARE(log.lines().last(), unavailablePrefix + result.error());
        QVERIFY(!logHas(log, registeredLine));
        if (m_portal) {
            // Closing travels over the bus after the verdict, hence the wait. Comparing whole
            // lists also catches a session closed twice.
            QTRY_COMPARE(m_portal->closedSessions, m_portal->sessions);
            // Fixed on the desktop's side: the next save binds.
            m_portal->failCreateSession = false;
            m_portal->listBoundShortcuts = true;
            m_portal->bindResponse = 0;
        } else {
            // The desktop gained a portal with global shortcuts (an update, another session).
            if (m_otherPortal) {
                // The name has to be given up first, or servePortal() could not take it on its new
                // connection.
                m_otherPortalBus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
                QVERIFY(m_otherPortalBus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop")));
            }
            servePortal();
        }
        // Same service and backend as in the failed attempt: recovery must not need a restart.
        QVERIFY(registerDefault());
        QVERIFY(logHas(log, registeredLine));
        // The last session, because a failed attempt may have left an earlier one in the list.
        m_portal->activate(m_portal->sessions.last());
        QTRY_COMPARE(m_presses, 1);
    }

    void savingAgainKeepsTheBindingAChangeRebinds() {
        servePortal();
        startApp();
        // A second save while the portal is still answering waits for the same binding.
        auto first = m_service->registerHotkey(46, 768, [this] { ++m_presses; });
        QVERIFY(registerDefault());
        QCOMPARE(m_portal->boundTriggers.size(), 1);

        // Every settings save registers again with the same shortcut: the desktop is not asked again.
        QVERIFY(registerDefault());
        QVERIFY(registerDefault());
        // Four registrations have been made by now, but one activation must run one callback, not
        // four.
        m_portal->activate(m_portal->sessions.first());
        QTRY_COMPARE(m_presses, 1);
        QCOMPARE(m_portal->sessions.size(), 1);
        QCOMPARE(m_portal->closedSessions, QStringList());

        // 40 is the K key and 6144 is 2048 + 4096, option and control, which gives CTRL+ALT+k.
        QVERIFY(runTask(m_service->registerHotkey(40, 6144, [this] { ++m_presses; }), std::chrono::seconds(10))
                    .value_or(std::unexpected(QString())));
        QCOMPARE(m_portal->boundTriggers, (QStringList{QStringLiteral("SHIFT+LOGO+m"), QStringLiteral("CTRL+ALT+k")}));
        // Only the replaced session closes; the new one has to stay open for the activation that
        // follows.
        QTRY_COMPARE(m_portal->closedSessions, QStringList{m_portal->sessions.first()});
        m_portal->activate(m_portal->sessions.last());
        // One press from the old binding and one from the new.
        QTRY_COMPARE(m_presses, 2);
    }

    void unregisteringClosesTheSession() {
        servePortal();
        startApp();
        QVERIFY(registerDefault());
        m_service->unregisterHotkey();
        QTRY_COMPARE(m_portal->closedSessions, m_portal->sessions);
    }

    void switchedOffWhileThePortalAnswersBindsNothing() {
        servePortal();
        LogCapture log;
        startApp();
        auto registration = m_service->registerHotkey(46, 768, [this] { ++m_presses; });
        // No event loop has run since the request, so the portal's answer cannot have been handled
        // yet.
        m_service->unregisterHotkey();
        const auto answer = runTask(std::move(registration), std::chrono::seconds(10));
        // The outer value says that the task finished, the inner one that it failed. A cancelled
        // registration must end, not leave its caller waiting.
        QVERIFY(answer && !*answer);
        QTRY_COMPARE(m_portal->closedSessions, m_portal->sessions);
        QVERIFY(!logHas(log, registeredLine));
        // Switching off is the user's choice and not a fault of the desktop, so no unavailable
        // line may appear.
        QVERIFY(
            std::ranges::none_of(log.lines(), [](const QString &line) { return line.startsWith(unavailablePrefix); }));
    }
};

QTEST_GUILESS_MAIN(PortalHotkeyBackendTest)
#include "PortalHotkeyBackendTest.moc"
