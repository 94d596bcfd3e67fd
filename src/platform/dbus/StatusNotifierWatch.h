#pragma once

#include <QCoro/QCoroTask>
#include <QDBusConnection>
#include <QDBusPendingReply>
#include <QObject>
#include <QString>

#include <optional>

class QDBusServiceWatcher;

// Follows whether a StatusNotifierItem host is there to show a tray item: a watcher
// (org.kde.StatusNotifierWatcher) on the session bus with at least one host registered. A watcher
// without a host shows nothing, so it does not count. The first answer comes asynchronously.
class StatusNotifierWatch : public QObject {
    Q_OBJECT

public:
    explicit StatusNotifierWatch(QDBusConnection bus, QObject *parent = nullptr);

    // False until the watcher has answered.
    bool hostAvailable() const { return m_hostAvailable; }
    // Whether the first answer (or the lack of a watcher) is in.
    bool settled() const { return m_settled; }
    // The watcher's unique bus name; items register again when it changes.
    QString watcherOwner() const { return m_owner; }

Q_SIGNALS:
    // After every answer: the host came or went, or the watcher was replaced.
    void changed();

private Q_SLOTS:
    void hostsChanged();

private:
    // Sends the call; the reply, or nullopt when the watch is gone or a newer question overtook this one.
    template <typename Answer> QCoro::Task<std::optional<QDBusPendingReply<Answer>>> ask(QDBusMessage call);
    QCoro::Task<> findOwner();
    void ownerChanged(const QString &owner);
    QCoro::Task<> query();
    void settle(bool hostAvailable);

    QDBusConnection m_bus;
    QDBusServiceWatcher *m_serviceWatcher;
    QString m_owner;
    bool m_hostAvailable = false;
    bool m_settled = false;
    // Counts queries, so that an answer overtaken by a newer question is dropped.
    quint64 m_queries = 0;
};
