#include "DBusNotifier.h"

#include "Log.h"

#include <QCoro/QCoroDBusPendingCall>
#include <QDBusPendingCall>
#include <QLoggingCategory>
#include <QPointer>
#include <QVariantMap>

namespace {
// Off unless asked for (QT_LOGGING_RULES="kivo.notifications.debug=true"): a lost notification is not an error.
Q_LOGGING_CATEGORY(notificationsLog, "kivo.notifications", QtInfoMsg)

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString defaultAction = QStringLiteral("default");

QDBusMessage method(const QString &name) {
    return QDBusMessage::createMethodCall(service, path, service, name);
}
} // namespace

DBusNotifier::DBusNotifier(QString desktopEntry, QDBusConnection bus, QObject *parent)
    : QObject(parent), m_desktopEntry(std::move(desktopEntry)), m_bus(std::move(bus)) {}

void DBusNotifier::notify(const QString &identifier, const QString &title, const QString &body) {
    if (!m_bus.isConnected()) {
        kivoTrace(notificationsLog(), QStringLiteral("No session bus; notification %1 dropped").arg(identifier));
        return;
    }
    post(identifier, title, body);
}

QCoro::Task<std::expected<DBusNotifier::Capabilities, QString>> DBusNotifier::capabilities() {
    // co_return moves from what it is given (QCoro 0.8), so the cache is handed out as a copy.
    if (m_capabilities)
        co_return Capabilities(*m_capabilities);
    QPointer<DBusNotifier> self(this);
    const QDBusPendingCall pending = m_bus.asyncCall(method(QStringLiteral("GetCapabilities")));
    const QDBusMessage reply = co_await pending;
    if (!self)
        co_return std::unexpected(QStringLiteral("the notifier is gone"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        co_return std::unexpected(reply.errorMessage());
    m_capabilities = Capabilities{reply.arguments().constFirst().toStringList(), reply.service()};
    co_return Capabilities(*m_capabilities);
}

QCoro::Task<> DBusNotifier::post(QString identifier, QString title, QString body) {
    // The frame may outlive the notifier (a reply that comes after it was destroyed).
    QPointer<DBusNotifier> self(this);
    const auto server = co_await capabilities();
    if (!self)
        co_return;
    if (!server) {
        kivoTrace(notificationsLog(), QStringLiteral("Notification %1 dropped: %2").arg(identifier, server.error()));
        co_return;
    }
    // A daemon that reads bodies as markup would otherwise render, or drop, the tags of a reply.
    const bool markup = server->names.contains(QStringLiteral("body-markup"));
    // A click on the notification opens the panel; daemons without actions show it all the same.
    const bool clickable = server->names.contains(QStringLiteral("actions"));
    if (clickable)
        listenForClicks();

    QDBusMessage call = method(QStringLiteral("Notify"));
    const QVariantMap hints{
        {QStringLiteral("desktop-entry"), m_desktopEntry},
        {QStringLiteral("sound-name"), QStringLiteral("message-new-instant")},
    };
    QStringList actions;
    if (clickable)
        actions << defaultAction << tr("Open KIVO");
    call << QStringLiteral("KIVO") << quint32(0) << m_desktopEntry << title << (markup ? body.toHtmlEscaped() : body)
         << actions << hints << qint32(-1);
    const QDBusPendingCall pending = m_bus.asyncCall(call);
    const QDBusMessage answer = co_await pending;
    if (!self)
        co_return;
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty()) {
        kivoTrace(notificationsLog(),
                  QStringLiteral("Notification %1 refused: %2").arg(identifier, answer.errorMessage()));
        co_return;
    }
    const uint id = answer.arguments().constFirst().toUInt();
    kivoTrace(notificationsLog(), QStringLiteral("Notification %1 posted as %2").arg(identifier).arg(id));
    if (answer.service() != server->server) {
        // Another daemon took over since it was asked: ask the new one next time.
        m_capabilities.reset();
        co_return;
    }
    if (!clickable)
        co_return;
    // A daemon that went away closes nothing of what it showed: drop what it held.
    m_posted.removeIf([&answer](const auto &entry) { return entry.value().server != answer.service(); });
    m_posted.insert(id, Posted{answer.service(), QString()});
}

void DBusNotifier::listenForClicks() {
    if (m_listening)
        return;
    m_listening = true;
    m_bus.connect(service, path, service, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint, QString, QDBusMessage)));
    m_bus.connect(service, path, service, QStringLiteral("ActivationToken"), this,
                  SLOT(onActivationToken(uint, QString, QDBusMessage)));
    m_bus.connect(service, path, service, QStringLiteral("NotificationClosed"), this,
                  SLOT(onNotificationClosed(uint, uint, QDBusMessage)));
}

DBusNotifier::Posted *DBusNotifier::postedFor(uint id, const QDBusMessage &message) {
    // The signals go to every client of the daemon, and anyone on the bus may send a signal that looks
    // like them: only the daemon that showed the notification speaks for it.
    const auto it = m_posted.find(id);
    if (it == m_posted.end() || it->server != message.service())
        return nullptr;
    return &*it;
}

void DBusNotifier::onActivationToken(uint id, const QString &token, const QDBusMessage &message) {
    // Sent just before the action it belongs to.
    if (Posted *posted = postedFor(id, message))
        posted->activationToken = token;
}

void DBusNotifier::onActionInvoked(uint id, const QString &action, const QDBusMessage &message) {
    Posted *posted = postedFor(id, message);
    if (!posted || action != defaultAction)
        return;
    const QString token = posted->activationToken;
    m_posted.remove(id);
    kivoTrace(notificationsLog(), QStringLiteral("Notification %1 clicked").arg(id));
    activated(token);
}

void DBusNotifier::onNotificationClosed(uint id, uint reason, const QDBusMessage &message) {
    Q_UNUSED(reason);
    if (postedFor(id, message))
        m_posted.remove(id);
}
