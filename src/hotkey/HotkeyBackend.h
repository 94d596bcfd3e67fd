#pragma once

#include <QtGlobal>

#include <functional>

// One desktop's way of delivering a global shortcut, reduced to the four steps HotkeyService drives.
// Each step returns a status: 0 on success, otherwise a number for the log. Desktop errors keep their
// own (positive) numbers, e.g. X11's BadAccess = 10; failures found before asking the desktop use the
// negative codes below.
class HotkeyBackend {
public:
    // Opaque, non-zero while valid; printed in the log.
    using Handle = quintptr;

    static constexpr int NoError = 0;
    // This desktop offers no global shortcuts to us (no X connection, no portal, no backend at all).
    static constexpr int Unsupported = -1;
    // The stored key code names no key we can map.
    static constexpr int UnknownKeyCode = -2;
    // The key exists in the table but not on the current keyboard mapping.
    static constexpr int KeyNotOnKeyboard = -3;

    virtual ~HotkeyBackend() = default;

    // Starts delivering presses of registered shortcuts to handler, on the main thread.
    virtual int installHandler(std::function<void()> handler, Handle &handlerRef) = 0;
    // Registers key code + modifier mask in the stored encoding. Any status but 0 leaves nothing registered.
    virtual int registerHotkey(quint32 keyCode, quint32 modifiers, Handle &hotKeyRef) = 0;
    virtual int unregisterHotkey(Handle hotKeyRef) = 0;
    virtual int removeHandler(Handle handlerRef) = 0;
};
