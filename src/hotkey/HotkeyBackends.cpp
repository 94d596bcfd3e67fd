#include "HotkeyBackends.h"

#include "PortalHotkeyBackend.h"
#include "X11HotkeyBackend.h"

#include <QDBusConnection>
#include <QGuiApplication>

namespace HotkeyBackends {

std::expected<std::unique_ptr<HotkeyBackend>, QString> createForPlatform() {
    // Checked before the X server: an X client on XWayland can grab keys only while one of its own
    // windows has the focus, so in a Wayland session only the portal gives a global shortcut.
    if (qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") ||
        QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return std::make_unique<PortalHotkeyBackend>(QDBusConnection::sessionBus());

    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (xcb_connection_t *connection = x11 ? x11->connection() : nullptr) {
            const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
            if (screen)
                return std::make_unique<X11HotkeyBackend>(connection, screen->root);
        }
    }
    return std::unexpected(QStringLiteral("the platform \"%1\" has neither an X server nor a Wayland session")
                               .arg(QGuiApplication::platformName()));
}

} // namespace HotkeyBackends
