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

// A daemon that reads bodies as markup would otherwise render, or drop, the tags of a reply.
QString escapeMarkup(const QString &text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'&')
            escaped += QStringLiteral("&amp;");
        else if (c == u'<')
            escaped += QStringLiteral("&lt;");
        else if (c == u'>')
            escaped += QStringLiteral("&gt;");
        else
            escaped += c;
    }
    return escaped;
}

// Runs onReply with the reply once the bus answers; the watcher deletes itself.
template <typename OnReply> void callAsync(QDBusConnection bus, const QDBusMessage &call, OnReply onReply) {
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [onReply](QDBusPendingCallWatcher *w) {
        onReply(*w);
        w->deleteLater();
    });
}
} // namespace

DBusNotifier::DBusNotifier(QString desktopEntry) : m_desktopEntry(std::move(desktopEntry)) {}

void DBusNotifier::notify(const QString &identifier, const QString &title, const QString &body) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCDebug(notificationsLog) << "no session bus; notification" << identifier << "dropped";
        return;
    }
    // Whether the body is read as markup is the daemon's choice, and the daemon may change between
    // two replies; asking each time costs one round trip on a rare event.
    const QDBusMessage capabilities =
        QDBusMessage::createMethodCall(service, path, service, QStringLiteral("GetCapabilities"));
    const QString entry = m_desktopEntry;
    callAsync(bus, capabilities, [bus, entry, identifier, title, body](const QDBusPendingCallWatcher &w) {
        const QDBusPendingReply<QStringList> reply = w;
        if (reply.isError()) {
            qCDebug(notificationsLog) << "notification" << identifier << "dropped:" << reply.error().message();
            return;
        }
        const bool markup = reply.value().contains(QStringLiteral("body-markup"));
        QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, QStringLiteral("Notify"));
        const QVariantMap hints{
            {QStringLiteral("desktop-entry"), entry},
            {QStringLiteral("sound-name"), QStringLiteral("message-new-instant")},
        };
        call << QStringLiteral("KIVO") << quint32(0) << entry << title << (markup ? escapeMarkup(body) : body)
             << QStringList() << hints << qint32(-1);
        callAsync(bus, call, [identifier](const QDBusPendingCallWatcher &posted) {
            const QDBusPendingReply<quint32> answer = posted;
            if (answer.isError())
                qCDebug(notificationsLog) << "notification" << identifier << "refused:" << answer.error().message();
            else
                qCDebug(notificationsLog) << "notification" << identifier << "posted as" << answer.value();
        });
    });
}
