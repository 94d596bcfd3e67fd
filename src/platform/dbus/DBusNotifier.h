#pragma once

#include "Notifier.h"

#include <QCoro/QCoroTask>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <expected>
#include <optional>

// Desktop notifications through org.freedesktop.Notifications on the session bus, sent without
// blocking, so a missing daemon costs nothing. Where the daemon offers actions, a notification carries
// the default action, and a click on it reaches the activation handler with the daemon's activation
// token. The daemon assigns its own id; ours only appears in the debug output of the logging category
// "kivo.notifications".
class DBusNotifier : public QObject, public Notifier {
    Q_OBJECT

public:
    // desktopEntry: the application id (the .desktop file's name without suffix), also used as icon name.
    explicit DBusNotifier(QString desktopEntry, QDBusConnection bus = QDBusConnection::sessionBus(),
                          QObject *parent = nullptr);

    void notify(const QString &identifier, const QString &title, const QString &body) override;

private Q_SLOTS:
    // The daemon's signals; the message says who sent them.
    void onActionInvoked(uint id, const QString &action, const QDBusMessage &message);
    void onActivationToken(uint id, const QString &token, const QDBusMessage &message);
    void onNotificationClosed(uint id, uint reason, const QDBusMessage &message);

private:
    struct Capabilities {
        QStringList names;
        QString server; // the unique name of the daemon that answered
    };
    struct Posted {
        QString server;
        QString activationToken;
    };

    QCoro::Task<> post(QString identifier, QString title, QString body);
    QCoro::Task<std::expected<Capabilities, QString>> capabilities();
    void listenForClicks();
    // The notification the signal speaks of, if it is one of ours and came from the daemon that showed it.
    Posted *postedFor(uint id, const QDBusMessage &message);

    QString m_desktopEntry;
    QDBusConnection m_bus;
    // Asked of the daemon once; asked again when another daemon has taken over the name.
    std::optional<Capabilities> m_capabilities;
    // Our notifications that carry the default action, by the daemon's id, until clicked or closed.
    QHash<uint, Posted> m_posted;
    bool m_listening = false;
};
