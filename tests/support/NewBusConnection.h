#pragma once

#include <QDBusConnection>
#include <QString>

// A connection of its own to the session bus, as another process would have: each side of a test talks over
// one, so that what they say to each other crosses the bus.
inline QDBusConnection newBusConnection() {
    static int made = 0;
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("test-connection-%1").arg(++made));
}
