#pragma once

#include <QString>

#include <functional>

// Which display server the application runs on, as Qt's platform plugin says.
namespace DisplayServer {

bool isX11();
bool isWayland();

// Runs activate while Qt's Wayland plugin can find token: the plugin presents XDG_ACTIVATION_TOKEN when a
// window asks for the focus, and unsets it; it has no public call that takes one. Unset afterwards too, for a
// compositor without xdg-activation, where the plugin never reads it. An empty token runs activate alone.
void withActivationToken(const QString &token, const std::function<void()> &activate);

} // namespace DisplayServer
