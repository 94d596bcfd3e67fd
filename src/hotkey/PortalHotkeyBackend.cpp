/*
 * Binds the global shortcut through the desktop portal's GlobalShortcuts interface on D-Bus, in a
 * chain of coroutines. registerHotkey turns the key into trigger text, then keeps the present
 * session, waits for a running attempt at the same trigger, or starts bind, which queries the
 * portal, creates a session and binds the shortcut in it. Separate strings hold the trigger that
 * is wanted, being attempted and bound, and an attempt counter lets bind notice after each wait
 * that it was overtaken. Presses arrive as Activated signals, which onActivated filters before it
 * runs the handler.
 */
#include "PortalHotkeyBackend.h"

#include "Log.h"
#include "PortalRequest.h"
#include "PortalShortcut.h"
#include "ShortcutText.h"

#include <QCoreApplication>
#include <QCoro/QCoroDBusPendingReply>
#include <QCoro/QCoroSignal>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString shortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString sessionInterface = QStringLiteral("org.freedesktop.portal.Session");
// Sent with BindShortcuts, then looked for in its answer and in each Activated signal, so all of
// them must use this one constant.
const QString shortcutId = QStringLiteral("toggle-panel");

QString sessionHandleFrom(const QVariant &value) {
    // Some portal versions send the handle as a string, others as an object path.
    if (value.canConvert<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    return value.toString();
}

// Fire and forget for the caller, but a failure still reaches the log.
QCoro::Task<> closeSessionAt(QDBusConnection bus, QString session) {
    // The bus and the session are parameters by value because this call outlives its caller:
    // closeSession clears the member handle right after starting it, and the destructor starts it
    // too.
    const QDBusPendingReply<> reply = co_await QDBusPendingReply<>(bus.asyncCall(
        QDBusMessage::createMethodCall(portalService, session, sessionInterface, QStringLiteral("Close"))));
    if (reply.isError())
        kivoLog(
            QStringLiteral("Global shortcut: the portal did not close its session: %1").arg(reply.error().message()));
}

// Built outside the coroutines: GCC 12 miscompiles braced lists in a coroutine's body.
QVariantMap sessionOptions(int token) {
    // The number comes from the counter that request also uses, so the first attempt sends
    // kivo_session1 and then the request tokens kivo2 and kivo3.
    return {{QStringLiteral("session_handle_token"), QStringLiteral("kivo_session%1").arg(token)}};
}

// The list stops short of the options map, which request appends as the last argument.
QVariantList bindArguments(const QString &session, const QString &trigger) {
    const QList<PortalShortcut> shortcuts{
        {shortcutId,
         //: The shortcut's description in the desktop's keyboard settings
         {{QStringLiteral("description"),
           QCoreApplication::translate("PortalHotkeyBackend", "Open or close the KIVO panel")},
          {QStringLiteral("preferred_trigger"), trigger}}},
    };
    return {QVariant::fromValue(QDBusObjectPath(session)), QVariant::fromValue(shortcuts), QString()};
}

// A replaced attempt's failure has nobody left to report it: it still goes to the log.
template <typename T> void logIfFailed(const std::expected<T, LocalizedText> &result) {
    if (!result)
        kivoLog(QStringLiteral("Global shortcut: a replaced portal request failed: %1").arg(result.error().english()));
}

std::unexpected<LocalizedText> replaced() {
    return std::unexpected(shortcutReason(QT_TRANSLATE_NOOP("GlobalShortcut", "replaced by a later registration")));
}

} // namespace

PortalHotkeyBackend::PortalHotkeyBackend(QDBusConnection bus, QObject *parent) : QObject(parent), m_bus(bus) {
    // QtDBus can neither send the shortcut list nor read it back from the answer until both the
    // element and the list type are registered.
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
    // QtDBus finds slot parameter types by name: before anything else on the bus has made it known,
    // connecting the Activated slot would fail.
    qRegisterMetaType<QDBusObjectPath>();
}

// The attempt ends first, which wakes registrations waiting on it; the close call then runs on
// with its own copies.
PortalHotkeyBackend::~PortalHotkeyBackend() {
    abandonAttempt();
    closeSession();
}

std::expected<PortalHotkeyBackend::Handle, HotkeyFailure>
PortalHotkeyBackend::installHandler(std::function<void()> handler) {
    // The signal is connected once and stays so, and later calls only swap the handler. A failed
    // connect leaves the flag false, so the next call tries again.
    if (!m_activatedConnected) {
        m_activatedConnected =
            m_bus.connect(QString(), portalPath, shortcutsInterface, QStringLiteral("Activated"), this,
                          SLOT(onActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
        if (!m_activatedConnected) {
            const QString why = m_bus.lastError().message();
            //: %1 is empty, or D-Bus's own reason in brackets after a space
            return std::unexpected(shortcutReason(
                QT_TRANSLATE_NOOP("GlobalShortcut", "no D-Bus session bus to reach the desktop portal%1"),
                {why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why)}));
        }
    }
    m_handler = std::move(handler);
    return 1;
}

// The signal stays connected; onActivated drops a press while the handler is empty.
void PortalHotkeyBackend::removeHandler(Handle) {
    m_handler = nullptr;
}

QCoro::Task<std::expected<PortalHotkeyBackend::Handle, HotkeyFailure>>
PortalHotkeyBackend::registerHotkey(quint32 keyCode, quint32 modifiers) {
    const std::optional<QString> trigger = ShortcutText::portalTrigger(keyCode, modifiers);
    if (!trigger)
        co_return std::unexpected(
            shortcutReason(QT_TRANSLATE_NOOP("GlobalShortcut", "the key code %1 names no key the desktop portal knows"),
                           {QString::number(keyCode)}));
    // Set before the first wait, so the deferred close from a preceding unregisterHotkey finds a
    // wanted trigger and leaves the session open.
    m_wantedTrigger = *trigger;
    // Every settings save registers again; keeping an unchanged binding spares the user the desktop's
    // confirmation each time.
    if (!m_sessionHandle.isEmpty() && m_boundTrigger == *trigger)
        co_return m_handle;
    // m_attemptTrigger is empty while nothing is being bound, so a first registration takes this
    // path as well as a changed shortcut.
    if (m_attemptTrigger != *trigger)
        co_return co_await bind(*trigger);

    // The same shortcut is being bound already: its answer is this one's.
    const QPointer<PortalHotkeyBackend> self(this);
    // The signal comes both when bind finishes and when abandonAttempt ends it, so the outcome has
    // to be read from the members afterwards.
    co_await qCoro(this, &PortalHotkeyBackend::attemptSettled);
    if (!self)
        co_return replaced();
    // By now the attempt may have failed or other keys may be wanted; the handle is handed out
    // only if this trigger is both bound and wanted.
    if (!m_sessionHandle.isEmpty() && m_boundTrigger == *trigger && m_wantedTrigger == *trigger)
        co_return m_handle;
    co_return std::unexpected(m_lastFailure);
}

QCoro::Task<std::expected<PortalHotkeyBackend::Handle, LocalizedText>> PortalHotkeyBackend::bind(QString trigger) {
    abandonAttempt();
    // A session binds once: another shortcut needs a new one.
    closeSession();
    // This attempt's own number. Any later bind or abandonAttempt raises the member, and the two
    // no longer match.
    const quint64 attempt = ++m_attempt;
    m_attemptTrigger = trigger;
    const QPointer<PortalHotkeyBackend> self(this);
    // Copied because an overtaken attempt may still have to close a session after this object, and
    // m_bus with it, is gone.
    const QDBusConnection bus = m_bus;
    // self must be tested first, since m_attempt cannot be read once the object is destroyed.
    const auto current = [&] { return self && attempt == m_attempt; };
    // Ends an attempt that is still current. The trigger is cleared and the failure stored before
    // the signal, because woken registrations read both the state and m_lastFailure.
    const auto settle = [&](std::expected<Handle, LocalizedText> result) {
        m_attemptTrigger.clear();
        if (!result)
            m_lastFailure = result.error();
        Q_EMIT attemptSettled();
        return result;
    };

    const std::expected<QString, LocalizedText> owner = co_await findPortal();
    if (!current()) {
        logIfFailed(owner);
        co_return replaced();
    }
    if (!owner)
        co_return settle(std::unexpected(owner.error()));
    m_portalOwner = *owner;

    const std::expected<QVariantMap, LocalizedText> session =
        co_await request(QStringLiteral("CreateSession"), QVariantList(), sessionOptions(++m_tokenCounter));
    if (!current()) {
        logIfFailed(session);
        // The portal opened a session that m_sessionHandle never received, so closeSession could
        // not reach it and it has to be closed by its handle here.
        if (session)
            closeSessionAt(bus, sessionHandleFrom(session->value(QStringLiteral("session_handle"))));
        co_return replaced();
    }
    if (!session)
        co_return settle(std::unexpected(session.error()));
    // Stored before the bind request, so a newer attempt can close the session while the desktop
    // still asks the user. m_boundTrigger stays empty until the answer, so the session does not
    // yet count as bound.
    m_sessionHandle = sessionHandleFrom(session->value(QStringLiteral("session_handle")));

    const std::expected<QVariantMap, LocalizedText> bound =
        co_await request(QStringLiteral("BindShortcuts"), bindArguments(m_sessionHandle, trigger), QVariantMap());
    // A newer attempt has closed this session already.
    if (!current()) {
        logIfFailed(bound);
        co_return replaced();
    }
    if (!bound) {
        // Closed before settle, so that registrations woken by its signal find no session and
        // return the failure.
        closeSession();
        co_return settle(std::unexpected(bound.error()));
    }
    // A missing entry becomes an empty list. A response of 0 is not enough for success: the list
    // must name our shortcut.
    const auto list = qdbus_cast<QList<PortalShortcut>>(bound->value(QStringLiteral("shortcuts")));
    const auto ours = std::ranges::find(list, shortcutId, &PortalShortcut::id);
    if (ours == list.end()) {
        closeSession();
        if (list.isEmpty())
            co_return settle(std::unexpected(shortcutReason(
                QT_TRANSLATE_NOOP("GlobalShortcut", "the desktop portal bound no shortcut (an empty list)"))));
        co_return settle(std::unexpected(
            shortcutReason(QT_TRANSLATE_NOOP("GlobalShortcut", "the desktop portal did not bind KIVO's shortcut"))));
    }
    // The trigger asked for, not the one the desktop reports, because later comparisons are made
    // against the wanted trigger.
    m_boundTrigger = trigger;
    kivoLog(QStringLiteral("Global shortcut bound by the portal: %1")
                .arg(ours->properties.value(QStringLiteral("trigger_description"), trigger).toString()));
    // Each new binding gets a new number, while a kept binding goes on returning the same one.
    co_return settle(++m_handle);
}

// Reading the version property shows whether a portal answers and offers the interface, and the
// reply also reveals who sent it.
QCoro::Task<std::expected<QString, LocalizedText>> PortalHotkeyBackend::findPortal() {
    auto message = QDBusMessage::createMethodCall(
        portalService, portalPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    message << shortcutsInterface << QStringLiteral("version");
    const QDBusPendingReply<QDBusVariant> reply = co_await QDBusPendingReply<QDBusVariant>(m_bus.asyncCall(message));
    if (reply.isError()) {
        const QDBusError::ErrorType type = reply.error().type();
        // No owner of the service name, or no bus, means no portal; other errors are reported as a
        // portal lacking the interface.
        if (type == QDBusError::ServiceUnknown || type == QDBusError::Disconnected)
            co_return std::unexpected(shortcutReason(
                QT_TRANSLATE_NOOP("GlobalShortcut", "no desktop portal answers (%1)"), {reply.error().message()}));
        co_return std::unexpected(shortcutReason(
            QT_TRANSLATE_NOOP("GlobalShortcut", "the desktop portal has no GlobalShortcuts interface (%1)"),
            {reply.error().message()}));
    }
    const uint version = reply.value().variant().toUInt();
    // A value that is not a number turns into 0 and is refused here too.
    if (version < 1)
        co_return std::unexpected(shortcutReason(
            QT_TRANSLATE_NOOP("GlobalShortcut", "the desktop portal has no GlobalShortcuts interface (version %1)"),
            {QString::number(version)}));
    // Messages carry the sender's unique bus name, not the well-known one, so this is the form
    // fromPortal can compare with.
    co_return reply.reply().service();
}

// Makes one portal call, which is answered twice: first with the path of a request object, later
// with the result itself. After the first wait only parameters and locals are used, so it can
// finish even if the backend is gone; keep it that way.
QCoro::Task<std::expected<QVariantMap, LocalizedText>>
PortalHotkeyBackend::request(QString method, QVariantList arguments, QVariantMap options) {
    const QString token = QStringLiteral("kivo%1").arg(++m_tokenCounter);
    // Set up before the call is sent, so that it exists before the portal can answer.
    PortalRequest response(m_bus, m_portalOwner, token);
    options.insert(QStringLiteral("handle_token"), token);
    auto message = QDBusMessage::createMethodCall(portalService, portalPath, shortcutsInterface, method);
    message.setArguments(arguments << options);

    const QDBusPendingReply<QDBusObjectPath> reply =
        co_await QDBusPendingReply<QDBusObjectPath>(m_bus.asyncCall(message));
    if (reply.isError())
        //: %1 is the portal's method, such as BindShortcuts; %2 is D-Bus's own reason
        co_return std::unexpected(
            shortcutReason(QT_TRANSLATE_NOOP("GlobalShortcut", "the desktop portal's %1 failed: %2"),
                           {method, reply.error().message()}));
    response.follow(reply.value().path());
    const PortalRequest::Answer answer = co_await response.answer();
    // 1: the user cancelled the desktop's dialog; 2: refused for another reason.
    if (answer.response != 0)
        //: %1 is the portal's method, such as BindShortcuts; %2 is the portal's response number
        co_return std::unexpected(
            shortcutReason(QT_TRANSLATE_NOOP("GlobalShortcut", "the desktop portal refused %1 (response %2)"),
                           {method, QString::number(answer.response)}));
    co_return answer.results;
}

std::expected<void, QString> PortalHotkeyBackend::unregisterHotkey() {
    // From here on onActivated drops presses, although the session stays open until the timer
    // runs.
    m_wantedTrigger.clear();
    // Deferred: a registration that follows at once (the usual unregister-then-register) keeps the session.
    QTimer::singleShot(0, this, &PortalHotkeyBackend::closeSessionIfUnwanted);
    return {};
}

void PortalHotkeyBackend::closeSessionIfUnwanted() {
    // A registration has come in since, and the session or attempt now belongs to it.
    if (!m_wantedTrigger.isEmpty())
        return;
    abandonAttempt();
    closeSession();
}

void PortalHotkeyBackend::abandonAttempt() {
    // Raised even when no attempt is running, which costs nothing as the number is only compared
    // for equality.
    ++m_attempt;
    if (m_attemptTrigger.isEmpty())
        return;
    m_attemptTrigger.clear();
    // Written before the signal, since registrations waiting on the attempt return this as their
    // failure.
    m_lastFailure = replaced().error();
    Q_EMIT attemptSettled();
}

void PortalHotkeyBackend::closeSession() {
    if (m_sessionHandle.isEmpty())
        return;
    closeSessionAt(m_bus, m_sessionHandle);
    m_sessionHandle.clear();
    m_boundTrigger.clear();
}

// message() is meaningful only during a call from D-Bus, hence the order. Until a portal has
// answered, the owner is empty and every signal is refused.
bool PortalHotkeyBackend::fromPortal() const {
    // Signals are matched by path only, so their sender is checked here: only the portal that
    // answered the version query may report presses.
    return calledFromDBus() && !m_portalOwner.isEmpty() && message().service() == m_portalOwner;
}

void PortalHotkeyBackend::onActivated(const QDBusObjectPath &session, const QString &id, qulonglong,
                                      const QVariantMap &) {
    // Comparing the bound and wanted triggers drops presses of an old shortcut while a new one is
    // requested. The separate test for an empty wanted trigger is needed because two empty strings
    // would compare equal.
    if (!fromPortal() || session.path() != m_sessionHandle || id != shortcutId || m_wantedTrigger.isEmpty() ||
        m_boundTrigger != m_wantedTrigger)
        return;
    // A copy, so a handler that installs or removes a handler does not destroy the function it is
    // running in.
    if (const auto handler = m_handler)
        handler();
}
