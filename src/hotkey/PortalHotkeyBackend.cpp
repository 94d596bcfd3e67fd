#include "PortalHotkeyBackend.h"

#include "ModifierMask.h"

#include "KeyCodeTable.h"
#include "Log.h"
#include "PortalShortcut.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QStringList>
#include <QTimer>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString shortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString sessionInterface = QStringLiteral("org.freedesktop.portal.Session");
const QString shortcutId = QStringLiteral("toggle-panel");

using namespace ModifierMask;

QString sessionHandleFrom(const QVariant &value) {
    // Some portal versions send the handle as a string, others as an object path.
    if (value.canConvert<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    return value.toString();
}

} // namespace

PortalHotkeyBackend::PortalHotkeyBackend(QDBusConnection bus, QObject *parent) : QObject(parent), m_bus(bus) {
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
    // QtDBus finds slot parameter types by name: before anything else on the bus has made it known,
    // connecting the Activated slot would fail.
    qRegisterMetaType<QDBusObjectPath>();

    if (!m_bus.isConnected()) {
        setAvailability(Availability::Missing, QStringLiteral("no D-Bus session bus"));
        return;
    }
    auto message = QDBusMessage::createMethodCall(
        portalService, portalPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    message << shortcutsInterface << QStringLiteral("version");
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *call;
        if (reply.isError()) {
            setAvailability(Availability::Missing, reply.error().message());
            return;
        }
        m_portalOwner = reply.reply().service();
        const uint version = reply.value().variant().toUInt();
        if (version < 1) {
            setAvailability(Availability::Missing, QStringLiteral("the portal reports version %1").arg(version));
            return;
        }
        setAvailability(Availability::Available, {});
    });
}

PortalHotkeyBackend::~PortalHotkeyBackend() {
    closeSession();
}

std::optional<QString> PortalHotkeyBackend::preferredTrigger(quint32 keyCode, quint32 modifiers) {
    const auto key = KeyCodeTable::keysymName(keyCode);
    if (!key)
        return std::nullopt;
    QStringList parts;
    if (modifiers & controlKey)
        parts << QStringLiteral("CTRL");
    if (modifiers & optionKey)
        parts << QStringLiteral("ALT");
    if (modifiers & shiftKey)
        parts << QStringLiteral("SHIFT");
    if (modifiers & cmdKey)
        parts << QStringLiteral("LOGO");
    parts << *key;
    return parts.join(u'+');
}

int PortalHotkeyBackend::installHandler(std::function<void()> handler, Handle &handlerRef) {
    if (m_availability == Availability::Missing)
        return Unsupported;
    if (!m_activatedConnected) {
        m_activatedConnected =
            m_bus.connect(QString(), portalPath, shortcutsInterface, QStringLiteral("Activated"), this,
                          SLOT(onActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
        if (!m_activatedConnected)
            return Unsupported;
    }
    m_handler = std::move(handler);
    handlerRef = 1;
    return NoError;
}

int PortalHotkeyBackend::removeHandler(Handle) {
    m_handler = nullptr;
    return NoError;
}

int PortalHotkeyBackend::registerHotkey(quint32 keyCode, quint32 modifiers, Handle &hotKeyRef) {
    const auto trigger = preferredTrigger(keyCode, modifiers);
    if (!trigger)
        return UnknownKeyCode;
    if (m_availability == Availability::Missing)
        return Unsupported;

    m_wantedTrigger = *trigger;
    // Every settings save registers again; keeping an unchanged binding spares the user the
    // desktop's confirmation each time.
    if (!m_sessionHandle.isEmpty() && m_boundTrigger != m_wantedTrigger && !m_bindRequested)
        closeSession();
    if (m_availability == Availability::Available && m_sessionHandle.isEmpty() && !m_sessionRequested)
        createSession();
    hotKeyRef = ++m_generation;
    return NoError;
}

int PortalHotkeyBackend::unregisterHotkey(Handle) {
    m_wantedTrigger.clear();
    // Deferred: a registration that follows at once (the usual unregister-then-register) keeps the session.
    QTimer::singleShot(0, this, &PortalHotkeyBackend::closeSessionIfUnwanted);
    return NoError;
}

void PortalHotkeyBackend::closeSessionIfUnwanted() {
    // A bind in flight is settled when its answer comes.
    if (m_wantedTrigger.isEmpty() && !m_bindRequested)
        closeSession();
}

void PortalHotkeyBackend::setAvailability(Availability availability, const QString &reason) {
    m_availability = availability;
    if (availability == Availability::Missing) {
        kivoLog(QStringLiteral("Global shortcut unavailable: the desktop portal offers no global shortcuts (%1). "
                               "KIVO stays reachable from its tray icon.")
                    .arg(reason));
        return;
    }
    if (!m_wantedTrigger.isEmpty())
        createSession();
}

QString PortalHotkeyBackend::watchRequest(const char *slot) {
    const QString token = QStringLiteral("kivo%1").arg(++m_tokenCounter);
    QString sender = m_bus.baseService().mid(1);
    sender.replace(u'.', u'_');
    m_requestPath = QStringLiteral("%1/request/%2/%3").arg(portalPath, sender, token);
    m_bus.connect(QString(), m_requestPath, requestInterface, QStringLiteral("Response"), this, slot);
    return token;
}

void PortalHotkeyBackend::unwatchRequest(const char *slot) {
    m_bus.disconnect(QString(), m_requestPath, requestInterface, QStringLiteral("Response"), this, slot);
    m_requestPath.clear();
}

void PortalHotkeyBackend::createSession() {
    m_sessionRequested = true;
    const QString token = watchRequest(SLOT(onCreateSessionResponse(uint, QVariantMap)));
    auto message =
        QDBusMessage::createMethodCall(portalService, portalPath, shortcutsInterface, QStringLiteral("CreateSession"));
    message << QVariantMap{{QStringLiteral("handle_token"), token},
                           {QStringLiteral("session_handle_token"), QStringLiteral("kivo_session%1").arg(token)}};
    m_bus.asyncCall(message);
}

void PortalHotkeyBackend::onCreateSessionResponse(uint response, const QVariantMap &results) {
    if (!fromPortal())
        return;
    unwatchRequest(SLOT(onCreateSessionResponse(uint, QVariantMap)));
    m_sessionRequested = false;
    if (response != 0) {
        kivoLog(QStringLiteral("Global shortcut: the portal refused a session (response %1)").arg(response));
        return;
    }
    m_sessionHandle = sessionHandleFrom(results.value(QStringLiteral("session_handle")));
    if (m_wantedTrigger.isEmpty()) {
        closeSession();
        return;
    }
    bindShortcuts();
}

void PortalHotkeyBackend::bindShortcuts() {
    m_bindRequested = true;
    m_boundTrigger = m_wantedTrigger;
    const QString token = watchRequest(SLOT(onBindShortcutsResponse(uint, QVariantMap)));
    const QList<PortalShortcut> shortcuts{
        {shortcutId,
         {{QStringLiteral("description"), QStringLiteral("Open or close the KIVO panel")},
          {QStringLiteral("preferred_trigger"), m_boundTrigger}}},
    };
    auto message =
        QDBusMessage::createMethodCall(portalService, portalPath, shortcutsInterface, QStringLiteral("BindShortcuts"));
    message << QVariant::fromValue(QDBusObjectPath(m_sessionHandle)) << QVariant::fromValue(shortcuts) << QString()
            << QVariantMap{{QStringLiteral("handle_token"), token}};
    m_bus.asyncCall(message);
}

void PortalHotkeyBackend::onBindShortcutsResponse(uint response, const QVariantMap &results) {
    if (!fromPortal())
        return;
    unwatchRequest(SLOT(onBindShortcutsResponse(uint, QVariantMap)));
    m_bindRequested = false;
    if (response != 0) {
        kivoLog(QStringLiteral("Global shortcut: the portal did not bind %1 (response %2)")
                    .arg(m_boundTrigger)
                    .arg(response));
        closeSession();
        return;
    }
    QString shown = m_boundTrigger;
    const auto bound = qdbus_cast<QList<PortalShortcut>>(results.value(QStringLiteral("shortcuts")));
    for (const PortalShortcut &shortcut : bound) {
        if (shortcut.id == shortcutId)
            shown = shortcut.properties.value(QStringLiteral("trigger_description"), shown).toString();
    }
    kivoLog(QStringLiteral("Global shortcut bound by the portal: %1").arg(shown));
    // The wish changed while the portal was answering.
    if (m_wantedTrigger != m_boundTrigger) {
        closeSession();
        if (!m_wantedTrigger.isEmpty())
            createSession();
    }
}

bool PortalHotkeyBackend::fromPortal() const {
    // Signals are matched by path only, so their sender is checked here: only the portal that
    // answered the version query may report responses and presses.
    return calledFromDBus() && !m_portalOwner.isEmpty() && message().service() == m_portalOwner;
}

void PortalHotkeyBackend::closeSession() {
    if (m_sessionHandle.isEmpty())
        return;
    m_bus.asyncCall(
        QDBusMessage::createMethodCall(portalService, m_sessionHandle, sessionInterface, QStringLiteral("Close")));
    m_sessionHandle.clear();
    m_boundTrigger.clear();
}

void PortalHotkeyBackend::onActivated(const QDBusObjectPath &session, const QString &id, qulonglong,
                                      const QVariantMap &) {
    if (!fromPortal() || session.path() != m_sessionHandle || id != shortcutId || m_wantedTrigger.isEmpty())
        return;
    if (const auto handler = m_handler)
        handler();
}
