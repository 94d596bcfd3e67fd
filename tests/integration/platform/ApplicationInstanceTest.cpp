/*
 * Runs the running instance and the later launches inside one test process, each on a bus
 * connection of its own, so that the bus sees them as separate programs. A launch tries
 * handOver(): it either becomes the instance, passes its command to the owner of the name, finds
 * nobody, or fails with a reason. Signal spies on the instance show which command arrived and with
 * which token. Most tests begin with startRunning(), and cleanup() then waits until the name is
 * free again, which the next test relies on. Further tests call the D-Bus interface directly, or
 * take away the bus.
 */
#include "ApplicationInstance.h"
#include "LaunchToken.h"
#include "LogCapture.h"

#include "NewBusConnection.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(ApplicationInstance::Command)

namespace {

const QString appId = QStringLiteral("chat.kivo.KIVO.Test");
const QString interfaceName = QStringLiteral("org.freedesktop.Application");

// Asks the bus, not the instance, so it also sees a name held by any other connection. A failed
// query counts as no owner.
bool nameHasOwner(const QDBusConnection &bus) {
    const QDBusReply<bool> reply = bus.interface()->isServiceRegistered(appId);
    return reply.isValid() && reply.value();
}

// Calls the running instance as another program on the bus would, and waits for the answer.
QDBusMessage callInstance(QDBusConnection bus, const QString &method, const QVariantList &arguments) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(appId, ApplicationInstance::objectPath(appId), interfaceName, method);
    call.setArguments(arguments);
    // The instance lives on this same thread, so a blocking call would keep it from ever
    // answering. The call is sent asynchronously and qWaitFor runs the event loop meanwhile. On a
    // timeout the empty message has the type InvalidMessage, which matches neither the reply nor
    // the error a test expects.
    QDBusPendingCall pending = bus.asyncCall(call, 10000);
    if (!QTest::qWaitFor([&pending] { return pending.isFinished(); }, 10000))
        return QDBusMessage();
    return pending.reply();
}

// Which of the instance's command signals fired, and with which token.
class CommandSpies {
public:
    // The string form of the signals lets one loop watch four signals with different parameters.
    // The spies are held by shared pointer because a QSignalSpy cannot be copied into a list.
    explicit CommandSpies(ApplicationInstance *instance) {
        for (const char *signal : {SIGNAL(activateRequested(LaunchToken)), SIGNAL(toggleRequested(LaunchToken)),
                                   SIGNAL(settingsRequested(LaunchToken)), SIGNAL(quitRequested())})
            m_spies.append(std::make_shared<QSignalSpy>(instance, signal));
    }

    // The signatures of the signals that fired, once per emission.
    QList<QByteArray> fired() const {
        // The order is that of the signal list in the constructor, not of time: a quit followed by
        // a toggle is listed as toggle, quit. A command that fired twice appears twice, so
        // comparing with a one-element list also rules out duplicates.
        QList<QByteArray> names;
        for (const auto &spy : m_spies) {
            for (qsizetype i = 0; i < spy->size(); ++i)
                names.append(spy->signal());
        }
        return names;
    }

    // The token of the first command that carried one.
    LaunchToken token() const {
        for (const auto &spy : m_spies) {
            // An emission of quitRequested() is recorded with an empty argument list, which has no
            // first element to read. Such spies are passed over, and a quit alone gives a default
            // token.
            if (!spy->isEmpty() && !spy->first().isEmpty())
                return spy->first().first().value<LaunchToken>();
        }
        return {};
    }

private:
    QList<std::shared_ptr<QSignalSpy>> m_spies;
};

// The signature QSignalSpy reports for a SIGNAL() string.
QByteArray signature(const QByteArray &signal) {
    // SIGNAL() puts a digit before the signature, which the spy's own report lacks:
    // "2quitRequested()" becomes "quitRequested()". An empty string has no digit to drop.
    return signal.isEmpty() ? signal : signal.mid(1);
}

} // namespace

// The one instance on the session bus and the launches that hand their commands to it. Runs on a bus of its
// own (run-with-private-bus.sh).
class ApplicationInstanceTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ApplicationInstance> m_running;
    // QDBusConnection has no default constructor, so this is a placeholder until startRunning()
    // assigns a real connection.
    QDBusConnection m_runningBus{QString()};

    void startRunning() {
        m_runningBus = newBusConnection();
        m_running = std::make_unique<ApplicationInstance>(appId, m_runningBus);
        const auto claimed = m_running->claim();
        // claim() has two ways not to succeed: an error with its text, or a value of false when
        // the name belongs to someone else. error() is read only when there is no value, as
        // calling it on an expected that holds one is undefined.
        QVERIFY2(claimed.has_value(), qPrintable(claimed ? QString() : claimed.error()));
        QVERIFY(*claimed);
    }

private Q_SLOTS:
    void initTestCase() {
        // The spies connect by signature string and can record a LaunchToken argument only if the
        // type is known by name, so this comes before any spy is made.
        qRegisterMetaType<LaunchToken>();
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run through run-with-private-bus.sh");
    }

    // Runs after every test and every data row. Dropping the instance is not enough: the bus must
    // also report the name as free, or the next row's claim could still meet the old owner.
    void cleanup() {
        m_running.reset();
        QTRY_VERIFY(!nameHasOwner(QDBusConnection::sessionBus()));
    }

    void objectPathFollowsTheId_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("path");
        QTest::newRow("release") << "chat.kivo.KIVO"
                                 << "/chat/kivo/KIVO";
        QTest::newRow("dev build") << "chat.kivo.KIVO.Dev"
                                   << "/chat/kivo/KIVO/Dev";
        QTest::newRow("dash, not allowed in a path") << "org.example.my-app"
                                                     << "/org/example/my_app";
    }

    void objectPathFollowsTheId() {
        QFETCH(QString, id);
        QFETCH(QString, path);
        QCOMPARE(ApplicationInstance::objectPath(id), path);
    }

    // A later launch hands its command, with its launcher's token, to the running instance and ends with 0.
    void laterLaunchHandsItsCommandOver_data() {
        QTest::addColumn<ApplicationInstance::Command>("command");
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("plain launch opens the panel")
            << ApplicationInstance::Command::Start << QByteArray(SIGNAL(activateRequested(LaunchToken)));
        QTest::newRow("toggle") << ApplicationInstance::Command::Toggle
                                << QByteArray(SIGNAL(toggleRequested(LaunchToken)));
        QTest::newRow("settings") << ApplicationInstance::Command::Settings
                                  << QByteArray(SIGNAL(settingsRequested(LaunchToken)));
        QTest::newRow("quit") << ApplicationInstance::Command::Quit << QByteArray(SIGNAL(quitRequested()));
    }

    void laterLaunchHandsItsCommandOver() {
        QFETCH(ApplicationInstance::Command, command);
        QFETCH(QByteArray, signal);
        // The running instance must own the name before the later launch tries, or that launch
        // would become the instance itself.
        startRunning();
        CommandSpies spies(m_running.get());

        const LaunchToken token{QStringLiteral("wayland-token-1"), QStringLiteral("launcher-42_TIME1234")};
        ApplicationInstance later(appId, newBusConnection());
        QCOMPARE(later.handOver(command, token), ApplicationInstance::HandOver::HandedOver);

        // Compared without any further wait: when handOver() reports HandedOver, the instance must
        // already have emitted the command, and exactly once.
        QCOMPARE(spies.fired(), QList<QByteArray>{signature(signal)});
        // quitRequested() has no parameter, so there is no token to compare.
        if (command != ApplicationInstance::Command::Quit)
            QCOMPARE(spies.token(), token);
        // The later launch never took the name.
        const auto claimed = later.claim();
        // The claim must succeed as a question and be answered with false. An error would not show
        // that the other instance still holds the name.
        QVERIFY(claimed.has_value() && !*claimed);
    }

    // The first launch keeps the name; its own command is carried out by the app, not sent anywhere.
    void firstLaunchBecomesTheInstance() {
        ApplicationInstance first(appId, newBusConnection());
        QSignalSpy toggles(&first, &ApplicationInstance::toggleRequested);
        // No claim() comes before this: handOver() takes the free name by itself, as the next
        // check shows.
        QCOMPARE(first.handOver(ApplicationInstance::Command::Toggle, {}), ApplicationInstance::HandOver::ThisProcess);
        QVERIFY(nameHasOwner(QDBusConnection::sessionBus()));
        // ThisProcess means that the caller still has to carry out the command. Nothing has been
        // emitted yet, and only the call of perform() below raises the signal.
        QCOMPARE(toggles.size(), 0);

        const LaunchToken token{QString(), QStringLiteral("first-launch")};
        first.perform(ApplicationInstance::Command::Toggle, token);
        QCOMPARE(toggles.size(), 1);
        QCOMPARE(toggles.first().first().value<LaunchToken>(), token);
    }

    // Quitting never starts KIVO, nor does a launch that may not (no display): with none running they find none.
    void launchesThatStartNothing_data() {
        QTest::addColumn<ApplicationInstance::Command>("command");
        QTest::addColumn<bool>("mayStart");
        // Quit is allowed to start here and still must not, so its result comes from the command
        // and not from the flag.
        QTest::newRow("quit") << ApplicationInstance::Command::Quit << true;
        QTest::newRow("toggle that may not start") << ApplicationInstance::Command::Toggle << false;
        QTest::newRow("plain launch that may not start") << ApplicationInstance::Command::Start << false;
    }

    void launchesThatStartNothing() {
        QFETCH(ApplicationInstance::Command, command);
        QFETCH(bool, mayStart);
        ApplicationInstance launch(appId, newBusConnection());
        QCOMPARE(launch.handOver(command, {}, mayStart), ApplicationInstance::HandOver::NotRunning);
        // The attempt must not leave the name claimed, or startRunning() below would find it
        // taken.
        QVERIFY(!nameHasOwner(QDBusConnection::sessionBus()));

        // With one running they hand over all the same.
        startRunning();
        CommandSpies spies(m_running.get());
        // The same launch object tries again, so an earlier NotRunning must not stick.
        QCOMPARE(launch.handOver(command, {}, mayStart), ApplicationInstance::HandOver::HandedOver);
        QCOMPARE(spies.fired().size(), 1);
    }

    // The interface as desktops and gapplication call it.
    void callsFromTheBus_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("error"); // empty: answered
        QTest::addColumn<QByteArray>("signal");
        const QVariantMap data{{QStringLiteral("activation-token"), QStringLiteral("t")}};
        // ActivateAction takes the action's name, a list of parameters and the platform data. The
        // empty list means that no parameter is given.
        const QVariant noParameter = QVariant::fromValue(QVariantList());
        QTest::newRow("Activate") << "Activate" << QVariantList{data} << QString()
                                  << QByteArray(SIGNAL(activateRequested(LaunchToken)));
        QTest::newRow("toggle") << "ActivateAction" << QVariantList{QStringLiteral("toggle"), noParameter, data}
                                << QString() << QByteArray(SIGNAL(toggleRequested(LaunchToken)));
        QTest::newRow("settings") << "ActivateAction" << QVariantList{QStringLiteral("settings"), noParameter, data}
                                  << QString() << QByteArray(SIGNAL(settingsRequested(LaunchToken)));
        QTest::newRow("quit") << "ActivateAction" << QVariantList{QStringLiteral("quit"), noParameter, data}
                              << QString() << QByteArray(SIGNAL(quitRequested()));
        QTest::newRow("unknown action") << "ActivateAction"
                                        << QVariantList{QStringLiteral("format-disk"), noParameter, data}
                                        << "org.freedesktop.DBus.Error.InvalidArgs" << QByteArray();
        // The action is a known one, so the refusal can only come from the parameter.
        QTest::newRow("action with a parameter")
            << "ActivateAction"
            << QVariantList{QStringLiteral("toggle"), QVariant::fromValue(QVariantList{QVariant(1)}), data}
            << "org.freedesktop.DBus.Error.InvalidArgs" << QByteArray();
        QTest::newRow("Open") << "Open" << QVariantList{QStringList{QStringLiteral("file:///etc/passwd")}, data}
                              << "org.freedesktop.DBus.Error.NotSupported" << QByteArray();
        // The copy already holds the activation token, so adding maxPlatformDataEntries further
        // keys makes exactly one entry more than allowed.
        QVariantMap tooMuch = data;
        for (int entry = 0; entry < ApplicationInstance::maxPlatformDataEntries; ++entry)
            tooMuch.insert(QStringLiteral("x-%1").arg(entry), entry);
        QTest::newRow("too much platform data")
            << "Activate" << QVariantList{tooMuch} << "org.freedesktop.DBus.Error.LimitsExceeded" << QByteArray();
        // A launch gives the time after which it no longer waits: a call that comes later is not carried out.
        const auto withDeadline = [&data](qint64 fromNow) {
            QVariantMap timed = data;
            // The deadline is in milliseconds on the monotonic clock, which processes on one
            // machine share, so caller and instance can compare it. An offset of -1 has already
            // passed when the row is built, while 60000 leaves a minute for the call to arrive.
            timed.insert(QStringLiteral("kivo-deadline"), QDeadlineTimer::current().deadline() + fromNow);
            return timed;
        };
        QTest::newRow("in time") << "ActivateAction"
                                 << QVariantList{QStringLiteral("toggle"), noParameter, withDeadline(60000)}
                                 << QString() << QByteArray(SIGNAL(toggleRequested(LaunchToken)));
        QTest::newRow("after its caller gave up")
            << "ActivateAction" << QVariantList{QStringLiteral("quit"), noParameter, withDeadline(-1)}
            << "org.freedesktop.DBus.Error.TimedOut" << QByteArray();
        QTest::newRow("Activate after its caller gave up")
            << "Activate" << QVariantList{withDeadline(-1)} << "org.freedesktop.DBus.Error.TimedOut" << QByteArray();
    }

    void callsFromTheBus() {
        QFETCH(QString, method);
        QFETCH(QVariantList, arguments);
        QFETCH(QString, error);
        QFETCH(QByteArray, signal);
        startRunning();
        CommandSpies spies(m_running.get());

        const QDBusMessage reply = callInstance(newBusConnection(), method, arguments);
        if (error.isEmpty()) {
            QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
            QCOMPARE(spies.fired(), QList<QByteArray>{signature(signal)});
        } else {
            // A refused call must fail with the exact D-Bus error name and have no effect. An
            // error reply after the command was emitted would still fail the test.
            QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
            QCOMPARE(reply.errorName(), error);
            QVERIFY(spies.fired().isEmpty());
        }
        // The caller's platform data becomes the token of the command.
        if (error.isEmpty() && signal != QByteArray(SIGNAL(quitRequested())))
            QCOMPARE(spies.token().activationToken, QStringLiteral("t"));
    }

    // gapplication, the desktop's own client of the interface, drives it too.
    void gapplicationDrivesIt() {
        const QString gapplication = QStandardPaths::findExecutable(QStringLiteral("gapplication"));
        if (gapplication.isEmpty())
            QFAIL("gapplication is not installed (scripts/bootstrap installs libglib2.0-bin)");
        startRunning();
        QSignalSpy settings(m_running.get(), &ApplicationInstance::settingsRequested);
        QProcess process;
        process.start(gapplication, {QStringLiteral("action"), appId, QStringLiteral("settings")});
        // The instance answers from this thread's event loop, so the test waits with QTRY macros,
        // which keep it running. Blocking on the process instead would leave gapplication without
        // its answer.
        QTRY_COMPARE_WITH_TIMEOUT(settings.size(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(process.state(), QProcess::NotRunning, 10000);
        QCOMPARE(process.exitCode(), 0);
    }

    // A name that is owned by something that does not answer the interface: the launch fails with a reason.
    void handOverToAnOwnerThatDoesNotAnswer() {
        // This connection takes the name but registers no object, so there is an owner and nobody
        // behind it who knows the interface.
        QDBusConnection squatter = newBusConnection();
        QVERIFY(squatter.registerService(appId));
        ApplicationInstance later(appId, newBusConnection());
        // The launch may start and still must not run on its own, as the name is taken. The last
        // argument limits the wait to five seconds.
        const auto handedOver = later.handOver(ApplicationInstance::Command::Toggle, {}, true, std::chrono::seconds(5));
        QVERIFY(!handedOver);
        QVERIFY2(handedOver.error().startsWith(QStringLiteral("the running KIVO did not take the command: ")),
                 qPrintable(handedOver.error()));
        // Given back by hand: cleanup() resets only m_running, yet it waits for the name to be
        // free.
        QVERIFY(squatter.unregisterService(appId));
    }

    // Without a session bus KIVO runs on its own, and says so; quit cannot reach anything and fails.
    void withoutABus() {
        // A failed connectToBus still returns a connection object, only one that is not connected.
        // That is the state a launch without a session bus is in.
        const QDBusConnection none = QDBusConnection::connectToBus(
            QStringLiteral("unix:path=/nonexistent/kivo-test-bus"), QStringLiteral("instance-test-nobus"));
        QVERIFY(!none.isConnected());
        ApplicationInstance launch(appId, none);
        LogCapture log;
        QCOMPARE(launch.handOver(ApplicationInstance::Command::Toggle, {}), ApplicationInstance::HandOver::ThisProcess);
        QCOMPARE(log.lines().size(), 1);
        QVERIFY(log.lines().first().startsWith(QStringLiteral("[KIVO] No single instance (")));
        const QString noBus = QStringLiteral("cannot reach a running KIVO without a session bus");
        // Quit only makes sense with a running instance, so it gets an error where the toggle
        // above got ThisProcess. Settings with mayStart false ends the same way. The extra
        // parentheses keep the comma of the template arguments from splitting the macro's
        // arguments.
        QCOMPARE(launch.handOver(ApplicationInstance::Command::Quit, {}),
                 (std::expected<ApplicationInstance::HandOver, QString>(std::unexpected(noBus))));
        QCOMPARE(launch.handOver(ApplicationInstance::Command::Settings, {}, false),
                 (std::expected<ApplicationInstance::HandOver, QString>(std::unexpected(noBus))));
    }

    // An instance whose bus connection ends cannot be reached by any later launch: it says so and quits.
    void quitsWhenItsBusConnectionIsLost() {
        // The test ends a bus daemon, so it starts one of its own: the session bus is still needed
        // by cleanup() and the other tests. The folder holds both its configuration and its
        // socket.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile config(folder.filePath(QStringLiteral("bus.conf")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(
            QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                           "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                           "<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                           "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                           "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                .arg(folder.path())
                .toUtf8());
        config.close();
        QProcess daemon;
        // With --nofork the daemon stays the process that QProcess started, so terminate() below
        // reaches it. It prints its address to standard output, and the wait for that line also
        // makes sure that it is up before anyone connects.
        daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config.fileName(),
                                                     QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QVERIFY2(daemon.waitForReadyRead(10000), "dbus-daemon gave no address");
        const QString address = QString::fromUtf8(daemon.readLine()).trimmed();

        const QString connectionName = QStringLiteral("instance-test-lost-bus");
        {
            // The inner block destroys the instance before disconnectFromBus() drops the named
            // connection it was given.
            ApplicationInstance instance(appId, QDBusConnection::connectToBus(address, connectionName));
            QVERIFY(*instance.claim());
            QSignalSpy quits(&instance, &ApplicationInstance::quitRequested);
            // Capturing starts after the claim, so the list compared below holds only what the
            // loss of the bus made the instance log.
            LogCapture log;
            daemon.terminate();
            QVERIFY(daemon.waitForFinished(10000));
            // The loss is noticed through the event loop, some time after the daemon has ended,
            // hence the wait.
            QTRY_COMPARE_WITH_TIMEOUT(quits.size(), 1, 10000);
            QCOMPARE(log.lines(), QStringList{QStringLiteral("[KIVO] Lost the connection to the session bus: KIVO "
                                                             "quits, as no later launch could reach it")});
        }
        QDBusConnection::disconnectFromBus(connectionName);
    }

    // The name goes with the instance, so the next launch can be KIVO.
    void nameIsReleasedWithTheInstance() {
        startRunning();
        // The next claim follows with no wait in between, so the name must be free as soon as the
        // destructor has returned.
        m_running.reset();
        ApplicationInstance next(appId, newBusConnection());
        QVERIFY(*next.claim());
    }
};

// Needs an event loop for D-Bus but no display, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(ApplicationInstanceTest)
#include "ApplicationInstanceTest.moc"
