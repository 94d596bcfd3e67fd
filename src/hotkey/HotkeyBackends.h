#pragma once

#include "HotkeyBackend.h"
#include "LocalizedText.h"

#include <QString>

#include <expected>
#include <memory>

namespace HotkeyBackends {
// The backend for the desktop this process runs on: the portal in a Wayland session, an X11 key
// grab under X; where neither exists, the reason. Needs the QGuiApplication to exist.
std::expected<std::unique_ptr<HotkeyBackend>, LocalizedText> createForPlatform();
} // namespace HotkeyBackends
