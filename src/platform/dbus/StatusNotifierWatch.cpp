/*
 * Tracks the tray watcher's bus owner and asks that owner whether a host is registered. The owner
 * comes from a first lookup or from a change of ownership; both lead through ownerChanged() to a
 * property query, whose answer ends in settle(). Host signals repeat the query alone. All calls
 * share one counter, so only the newest may change the state.
 */
#include "StatusNotifierWatch.h"

#include "StatusNotifierTypes.h"

#include <QCoro/QCoroDBusPendingReply>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QPointer>

namespace {

const QString &watcherService = StatusNotifierWatcher::service;
const QString &watcherPath = StatusNotifierWatcher::path;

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
        // Emits changed() inside the constructor, before a caller can connect, so callers must
        // also read settled().
        settle(false);
        return;
    }
    findOwner();
}

template <typename Answer>
QCoro::Task<std::optional<QDBusPendingReply<Answer>>> StatusNotifierWatch::ask(QDBusMessage call) {
    // The answer may come after the watch is gone.
    QPointer<StatusNotifierWatch> self(this);
    // If the lookup is number 1 and an owner change sends number 2, the lookup's late reply finds
    // m_queries at 2 and is dropped.
    const quint64 query = ++m_queries;
    const QDBusPendingReply<Answer> reply = co_await QDBusPendingReply<Answer>(m_bus.asyncCall(call, queryTimeoutMs));
    // self is tested first, because m_queries is a member of the watch.
    if (!self || query != m_queries)
        co_return std::nullopt;
    co_return reply;
}

QCoro::Task<> StatusNotifierWatch::findOwner() {
    QDBusMessage call =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetNameOwner"));
    call << watcherService;
    const auto reply = co_await ask<QString>(call);
    if (reply)
        ownerChanged(reply->isError() ? QString() : reply->value());
}

void StatusNotifierWatch::ownerChanged(const QString &owner) {
    m_owner = owner;
    if (owner.isEmpty()) {
        // Outdates a query still in flight, whose late answer could otherwise report a host for a
        // watcher that has left.
        ++m_queries;
        settle(false);
        return;
    }
    query();
}

void StatusNotifierWatch::hostsChanged() {
    // With no owner there is nobody to ask, and a query would outdate a lookup still pending.
    if (!m_owner.isEmpty())
        query();
}

QCoro::Task<> StatusNotifierWatch::query() {
    // Addressed to the unique name, so a successor's answer is not mistaken for this owner's.
    QDBusMessage call = QDBusMessage::createMethodCall(
        m_owner, watcherPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << watcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    const auto reply = co_await ask<QDBusVariant>(call);
    if (reply)
        settle(!reply->isError() && reply->value().variant().toBool());
}

void StatusNotifierWatch::settle(bool hostAvailable) {
    m_hostAvailable = hostAvailable;
    m_settled = true;
    Q_EMIT changed();
}
