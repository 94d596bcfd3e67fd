#include "DBusNotifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>
#include <QVariantMap>

namespace {
// Off unless asked for (QT_LOGGING_RULES="kivo.notifications.debug=true"): a lost notification is not an error.
Q_LOGGING_CATEGORY(notificationsLog, "kivo.notifications", QtInfoMsg)

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
} // namespace

DBusNotifier::DBusNotifier(QString desktopEntry) : m_desktopEntry(std::move(desktopEntry)) {}

void DBusNotifier::notify(const QString &identifier, const QString &title, const QString &body) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCDebug(notificationsLog) << "no session bus; notification" << identifier << "dropped";
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, QStringLiteral("Notify"));
    const QVariantMap hints{
        {QStringLiteral("desktop-entry"), m_desktopEntry},
        {QStringLiteral("sound-name"), QStringLiteral("message-new-instant")},
    };
    call << QStringLiteral("KIVO") << quint32(0) << m_desktopEntry << title << body << QStringList() << hints
         << qint32(-1);
    // The watcher lives until the daemon answers or the bus gives up, then deletes itself.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [identifier](QDBusPendingCallWatcher *w) {
        const QDBusPendingReply<quint32> reply = *w;
        if (reply.isError()) {
            qCDebug(notificationsLog) << "notification" << identifier << "refused:" << reply.error().message();
        } else {
            qCDebug(notificationsLog) << "notification" << identifier << "posted as" << reply.value();
        }
        w->deleteLater();
    });
}
