/*
 * Finds out in two steps whether a tray host is available: who owns the watcher's bus name, then
 * whether that owner reports a registered host. Owner changes and the host signals start the
 * question again, and settle() stores each outcome and emits changed(). The calls are asynchronous
 * and share the counter m_queries, so only the answer to the latest one counts.
 */
#include "StatusNotifierWatch.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");

// A watcher that does not answer within this time counts as none.
constexpr int queryTimeoutMs = 2000;

} // namespace

StatusNotifierWatch::StatusNotifierWatch(QDBusConnection bus, QObject *parent)
    : QObject(parent), m_bus(std::move(bus)),
      m_serviceWatcher(new QDBusServiceWatcher(watcherService, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this)) {
    connect(m_serviceWatcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &owner) { ownerChanged(owner); });
    // Only the watcher's own signals: a match on the service name is a match on its current owner.
    for (const char *signal : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"})
        m_bus.connect(watcherService, watcherPath, watcherService, QString::fromLatin1(signal), this,
                      SLOT(hostsChanged()));

    if (!m_bus.isConnected()) {
        settle(false);
        return;
    }
    // Asked after the subscriptions above, so a watcher appearing in between is not missed.
    QDBusMessage call =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetNameOwner"));
    call << watcherService;
    const quint64 query = ++m_queries;
    auto *pending = new QDBusPendingCallWatcher(m_bus.asyncCall(call, queryTimeoutMs), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this, query](QDBusPendingCallWatcher *answer) {
        answer->deleteLater();
        // If this call is number 1 and an owner change arrives first, query() raises the counter
        // to 2 and this older answer is dropped.
        if (query != m_queries)
            return;
        const QDBusPendingReply<QString> reply = *answer;
        ownerChanged(reply.isError() ? QString() : reply.value());
    });
}

void StatusNotifierWatch::ownerChanged(const QString &owner) {
    m_owner = owner;
    if (owner.isEmpty()) {
        // Outdates an answer still pending from the owner that left; it could otherwise settle
        // true after this false.
        ++m_queries;
        settle(false);
        return;
    }
    query();
}

void StatusNotifierWatch::hostsChanged() {
    // Before the owner is known there is nobody to ask, and ownerChanged() queries once it is.
    if (!m_owner.isEmpty())
        query();
}

void StatusNotifierWatch::query() {
    // Addressed to the owner's unique name, so the answer comes from that very process and not
    // from a successor.
    QDBusMessage call = QDBusMessage::createMethodCall(
        m_owner, watcherPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << watcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    const quint64 query = ++m_queries;
    auto *pending = new QDBusPendingCallWatcher(m_bus.asyncCall(call, queryTimeoutMs), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this, query](QDBusPendingCallWatcher *answer) {
        answer->deleteLater();
        if (query != m_queries)
            return;
        const QDBusPendingReply<QDBusVariant> reply = *answer;
        // An error, a timeout included, counts as no host.
        settle(!reply.isError() && reply.value().variant().toBool());
    });
}

void StatusNotifierWatch::settle(bool hostAvailable) {
    m_hostAvailable = hostAvailable;
    m_settled = true;
    Q_EMIT changed();
}
