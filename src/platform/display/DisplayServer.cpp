/*
 * Reads the display server from Qt's platform name and lends an activation token to a callback
 * through the environment.
 */
#include "DisplayServer.h"

#include <QGuiApplication>

namespace DisplayServer {

bool isX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool isWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void withActivationToken(const QString &token, const std::function<void()> &activate) {
    if (!token.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    // Must request the focus before it returns, while the token is set.
    activate();
    if (!token.isEmpty())
        qunsetenv("XDG_ACTIVATION_TOKEN");
}

} // namespace DisplayServer
