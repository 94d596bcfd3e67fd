#pragma once

#include "HotkeyBackend.h"

#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

// Owns the one global shortcut of the process. Every outcome is written to the log only.
class HotkeyService {
public:
    static HotkeyService &shared();

    // The desktop's way of grabbing keys (X11, the portal), chosen by the app at start-up.
    // Without one, registering logs its lines and then reports the failure.
    void setBackend(std::unique_ptr<HotkeyBackend> backend);

    // Replaces any earlier registration; callback runs on the main thread for each press.
    void registerHotkey(quint32 keyCode, quint32 modifiers, std::function<void()> callback);
    // Safe to call when nothing is registered.
    void unregisterHotkey();

    // What the backend calls for each press of the registered shortcut.
    void handleHotkeyEvent();

private:
    std::unique_ptr<HotkeyBackend> m_backend;
    std::optional<HotkeyBackend::Handle> m_hotKeyRef;
    std::optional<HotkeyBackend::Handle> m_eventHandler;
    std::function<void()> m_callback;
};
