#pragma once

#include "HotkeyBackend.h"

#include <memory>

namespace HotkeyBackends {
// The backend for the desktop this process runs on: the portal in a Wayland session, an X11 key
// grab under X. Null (after logging why) where neither exists; the app then stays usable from the tray.
// Needs the QGuiApplication to exist.
std::unique_ptr<HotkeyBackend> createForPlatform();
} // namespace HotkeyBackends
