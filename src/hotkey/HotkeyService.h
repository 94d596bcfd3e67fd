#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

class HotkeyBackend;

// Owns the one global shortcut of the process. Every outcome is written to the log only.
class HotkeyService
{
public:
    static HotkeyService &shared();

    // The desktop's way of grabbing keys (X11, the portal), chosen by the app at start-up.
    // Without one, registering logs its lines and then reports the failure.
    void setBackend(std::unique_ptr<HotkeyBackend> backend);

    // Replaces any earlier registration; callback runs on the main thread for each press.
    void registerHotkey(quint32 keyCode, quint32 modifiers, std::function<void()> callback);
    // Safe to call when nothing is registered.
    void unregisterHotkey();
};
