#include "HotkeyBackends.h"

#include "DisplayServer.h"
#include "PortalHotkeyBackend.h"
#include "X11.h"
#include "X11HotkeyBackend.h"

#include <QDBusConnection>
#include <QGuiApplication>

namespace HotkeyBackends {

std::expected<std::unique_ptr<HotkeyBackend>, LocalizedText> createForPlatform() {
    // Checked before the X server: an X client on XWayland can grab keys only while one of its own
    // windows has the focus, so in a Wayland session only the portal gives a global shortcut.
    if (qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") || DisplayServer::isWayland())
        return std::make_unique<PortalHotkeyBackend>(QDBusConnection::sessionBus());

    if (xcb_connection_t *connection = X11::connection()) {
        if (const xcb_window_t root = X11::root(connection); root != XCB_WINDOW_NONE)
            return std::make_unique<X11HotkeyBackend>(connection, root);
    }
    return std::unexpected(shortcutReason(
        QT_TRANSLATE_NOOP("GlobalShortcut", "the platform \"%1\" has neither an X server nor a Wayland session"),
        {QGuiApplication::platformName()}));
}

} // namespace HotkeyBackends
