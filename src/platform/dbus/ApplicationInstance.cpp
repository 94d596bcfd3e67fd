/*
 * Makes one process the owner of the application id on a bus and carries the commands of later
 * launches to it. At start-up handOver() either takes the id through claim() or passes the command
 * on with send(), blocking until there is an outcome. In the owner, QtDBus calls Activate or
 * ActivateAction, which check the call and turn it into signals, ActivateAction by way of
 * perform(). Both ends build on objectPath(), actionName() and the deadline entry, so a change to
 * one of these changes what the sender writes and what the owner reads.
 */
#include "ApplicationInstance.h"

#include "Log.h"

#include <QCoro/QCoroDBusPendingCall>
#include <QCoro/QCoroTask>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QDeadlineTimer>

namespace {
// The class's Q_CLASSINFO names the same interface for the exported slots; calls sent from here
// reach them only while the two agree.
const QString interfaceName = QStringLiteral("org.freedesktop.Application");
// The platform data of a launch's call: the monotonic time (ms, QDeadlineTimer's clock, shared by all processes
// of the machine) after which the caller no longer waits for the answer.
const QString deadlineKey = QStringLiteral("kivo-deadline");
// Where libdbus reports a connection that ended.
const QString localPath = QStringLiteral("/org/freedesktop/DBus/Local");
const QString localInterface = QStringLiteral("org.freedesktop.DBus.Local");
} // namespace

// Members are initialised in declaration order, so m_path is computed from the filled m_appId; the
// appId parameter has been moved from by then.
ApplicationInstance::ApplicationInstance(QString appId, QDBusConnection bus, QObject *parent)
    : QObject(parent), m_appId(std::move(appId)), m_path(objectPath(m_appId)), m_bus(std::move(bus)) {}

ApplicationInstance::~ApplicationInstance() {
    // Only a successful claim() leaves something to undo: a failed one has already taken its
    // object off the connection.
    if (!m_registered)
        return;
    m_bus.unregisterObject(m_path);
    m_bus.interface()->unregisterService(m_appId);
}

QString ApplicationInstance::objectPath(const QString &appId) {
    QString path = appId;
    // Each dot starts a new path element, and a dash, which D-Bus forbids in object paths, becomes
    // an underscore: "org.my-app.Tool" gives "/org/my_app/Tool".
    path.replace(u'.', u'/');
    path.replace(u'-', u'_');
    return u'/' + path;
}

QString ApplicationInstance::actionName(Command command) {
    switch (command) {
    case Command::Toggle:
        return QStringLiteral("toggle");
    case Command::Settings:
        return QStringLiteral("settings");
    case Command::Quit:
        return QStringLiteral("quit");
    case Command::Start:
        break;
    }
    // The empty name stands for Start, which send() delivers through Activate instead of an
    // action.
    return QString();
}

std::optional<ApplicationInstance::Command> ApplicationInstance::commandForAction(const QString &name) {
    // The reverse of actionName(), found by comparing names, so a new command with an action must
    // be added to this list too. Start is left out, which keeps an empty name from matching it.
    for (const Command command : {Command::Toggle, Command::Settings, Command::Quit}) {
        if (name == actionName(command))
            return command;
    }
    return std::nullopt;
}

std::expected<bool, QString> ApplicationInstance::claim() {
    // A repeated call changes nothing and does not register the object a second time.
    if (m_registered)
        return true;
    if (!m_bus.isConnected()) {
        const QString reason = m_bus.lastError().message();
        return std::unexpected(reason.isEmpty() ? QStringLiteral("no session bus") : reason);
    }
    // The object is there before the name: a launch that sees the name may call at once.
    if (!m_bus.registerObject(m_path, this, QDBusConnection::ExportScriptableSlots))
        return std::unexpected(QStringLiteral("the object path %1 is taken on this connection").arg(m_path));
    // Two launches at the same moment: the bus gives the name to one of them, the other hands over to it.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = m_bus.interface()->registerService(
        m_appId, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        m_registered = true;
        // Subscribed only once the name is owned, so a process that runs alone does not quit when
        // its bus goes away.
        m_bus.connect(QString(), localPath, localInterface, QStringLiteral("Disconnected"), this,
                      SLOT(busDisconnected()));
        return true;
    }
    // Without the name nothing should be served here. Taking the object back also leaves the path
    // free for another claim().
    m_bus.unregisterObject(m_path);
    if (!reply.isValid())
        return std::unexpected(reply.error().message());
    return false;
}

std::expected<ApplicationInstance::HandOver, QString> ApplicationInstance::handOver(Command command,
                                                                                    const LaunchToken &token,
                                                                                    bool mayStart,
                                                                                    std::chrono::milliseconds timeout) {
    // These launches only ask whether an owner exists. Calling claim() here could make this very
    // process the owner, which a quit or a launch that may not start must avoid.
    if (command == Command::Quit || !mayStart) {
        if (!m_bus.isConnected())
            return std::unexpected(tr("cannot reach a running KIVO without a session bus"));
        const QDBusReply<bool> running = m_bus.interface()->isServiceRegistered(m_appId);
        if (!running.isValid())
            return std::unexpected(tr("cannot ask the session bus for KIVO: %1").arg(running.error().message()));
        if (!running.value())
            return HandOver::NotRunning;
    } else {
        // claim() has three outcomes: an error means running alone, true means being the owner,
        // and false alone goes on to the sending below.
        const auto claimed = claim();
        if (!claimed) {
            kivoLog(QStringLiteral("No single instance (%1): this KIVO runs on its own and later launches cannot "
                                   "reach it")
                        .arg(claimed.error()));
            return HandOver::ThisProcess;
        }
        if (*claimed)
            return HandOver::ThisProcess;
    }
    // waitFor() runs a nested event loop until the coroutine ends, so other events of this process
    // may be handled before handOver() returns.
    const auto sent = QCoro::waitFor(send(m_bus, m_appId, command, token, timeout));
    if (!sent)
        return std::unexpected(tr("the running KIVO did not take the command: %1").arg(sent.error()));
    return HandOver::HandedOver;
}

// The arguments are taken by value because the coroutine is suspended at co_await and may outlive
// references to its caller's variables.
QCoro::Task<std::expected<void, QString>> ApplicationInstance::send(QDBusConnection bus, QString appId, Command command,
                                                                    LaunchToken token,
                                                                    std::chrono::milliseconds timeout) {
    // The running KIVO must take the command within the first nine tenths of the wait, so that its answer is
    // back before this caller gives up; later it drops it.
    QVariantMap platformData = token.toPlatformData();
    // With a timeout of 10000 ms the owner has 9000 ms from now, stored as an absolute clock
    // value. The qint64 matters: accept() checks the deadline only when the entry arrives as a
    // LongLong.
    platformData.insert(deadlineKey, qint64(QDeadlineTimer(timeout - timeout / 10).deadline()));
    const QString path = objectPath(appId);
    QDBusMessage call;
    if (command == Command::Start) {
        call = QDBusMessage::createMethodCall(appId, path, interfaceName, QStringLiteral("Activate"));
        call << platformData;
    } else {
        call = QDBusMessage::createMethodCall(appId, path, interfaceName, QStringLiteral("ActivateAction"));
        // The parameter goes out as one empty array of variants, as the interface's signature
        // asks; ActivateAction refuses an array with anything in it.
        call << actionName(command) << QVariant::fromValue(QVariantList()) << platformData;
    }
    const QDBusPendingCall pending = bus.asyncCall(call, int(timeout.count()));
    const QDBusMessage reply = co_await pending;
    if (reply.type() != QDBusMessage::ErrorMessage)
        co_return std::expected<void, QString>();
    // A KIVO that quits may leave the bus before its answer is out; gone is what was asked for.
    if (command == Command::Quit) {
        // Only a valid answer that the name has no owner turns the error into success. If the
        // question fails or the name is still owned, the error is reported below.
        const QDBusReply<bool> running = bus.interface()->isServiceRegistered(appId);
        if (running.isValid() && !running.value())
            co_return std::expected<void, QString>();
    }
    if (reply.errorName() == QDBusError::errorString(QDBusError::NoReply))
        //: %1 is a number of seconds
        co_return std::unexpected(tr("it did not answer within %1 s; the command is withdrawn and will not be carried "
                                     "out later")
                                      .arg(std::chrono::duration<double>(timeout).count()));
    // An error may come without a text; its name is then the reason shown.
    co_return std::unexpected(reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage());
}

// Serves both a launch that carries out its own command and ActivateAction. Start emits nothing
// here, as a call to Activate emits activateRequested() itself.
void ApplicationInstance::perform(Command command, const LaunchToken &token) {
    switch (command) {
    case Command::Start:
        break;
    case Command::Toggle:
        Q_EMIT toggleRequested(token);
        break;
    case Command::Settings:
        Q_EMIT settingsRequested(token);
        break;
    case Command::Quit:
        Q_EMIT quitRequested();
        break;
    }
}

// Must run inside a slot called over D-Bus, since sendErrorReply() answers the current call. After
// false the slot has to return without acting, because the caller has its error already.
bool ApplicationInstance::accept(const QVariantMap &platformData, const QString &command) {
    if (platformData.size() > maxPlatformDataEntries) {
        sendErrorReply(QDBusError::LimitsExceeded,
                       QStringLiteral("At most %1 entries of platform data").arg(maxPlatformDataEntries));
        return false;
    }
    // Kept while KIVO was stopped or stalled: the caller has reported the command as failed by now.
    const QVariant deadline = platformData.value(deadlineKey);
    // Calls without the entry, such as those of other launchers, have no deadline and pass.
    // Example: a launch at clock 50000 with a 10 s wait sends 59000; read at 58000 it is accepted,
    // read at 60000 it is dropped.
    if (deadline.typeId() == QMetaType::LongLong) {
        QDeadlineTimer late;
        late.setDeadline(deadline.toLongLong());
        if (late.hasExpired()) {
            kivoLog(QStringLiteral("Dropped the command \"%1\": it came after its caller had given up").arg(command));
            sendErrorReply(QDBusError::TimedOut, QStringLiteral("The command came after its caller had given up"));
            return false;
        }
    }
    return true;
}

void ApplicationInstance::busDisconnected() {
    kivoLog(QStringLiteral("Lost the connection to the session bus: KIVO quits, as no later launch could reach it"));
    // Takes the same signal as a quit command, so both ways of ending share one path.
    Q_EMIT quitRequested();
}

void ApplicationInstance::Activate(const QVariantMap &platformData) {
    if (accept(platformData, QStringLiteral("activate")))
        Q_EMIT activateRequested(LaunchToken::fromPlatformData(platformData));
}

void ApplicationInstance::ActivateAction(const QString &name, const QVariantList &parameter,
                                         const QVariantMap &platformData) {
    // The checks run from name to parameter to platform data, and each failure returns at once, so
    // a call gets a single error reply and no signal is emitted for it.
    const std::optional<Command> command = commandForAction(name);
    if (!command) {
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("KIVO has no action \"%1\"").arg(name));
        return;
    }
    if (!parameter.isEmpty()) {
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("The action \"%1\" takes no parameter").arg(name));
        return;
    }
    if (!accept(platformData, name))
        return;
    if (*command == Command::Quit) {
        // The answer goes out before the event loop ends, so the caller hears that it worked.
        setDelayedReply(true);
        // The delayed-reply flag keeps QtDBus from answering again when the slot returns, so this
        // is the only reply to the call.
        connection().send(message().createReply());
    }
    perform(*command, LaunchToken::fromPlatformData(platformData));
}

void ApplicationInstance::Open(const QStringList &uris, const QVariantMap &platformData) {
    Q_UNUSED(uris);
    Q_UNUSED(platformData);
    // The slot exists because the interface declares Open. It acts on nothing, so the platform
    // data needs no accept().
    sendErrorReply(QDBusError::NotSupported, QStringLiteral("KIVO opens no files"));
}
