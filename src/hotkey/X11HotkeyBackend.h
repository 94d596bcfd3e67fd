#pragma once

#include "HotkeyBackend.h"

#include <QAbstractNativeEventFilter>

#include <xcb/xcb.h>

#include <optional>

// Global shortcuts on X11: a passive key grab on the root window, seen through Qt's native event filter.
// The grab is made once per lock state (none, Caps Lock, Num Lock, both) because X matches modifiers
// exactly and the shortcut should work whichever locks are on.
class X11HotkeyBackend : public HotkeyBackend, public QAbstractNativeEventFilter {
public:
    // connection is the application's own (Qt's); the backend does not own it.
    X11HotkeyBackend(xcb_connection_t *connection, xcb_window_t root);
    ~X11HotkeyBackend() override;
    X11HotkeyBackend(const X11HotkeyBackend &) = delete;
    X11HotkeyBackend &operator=(const X11HotkeyBackend &) = delete;

    std::expected<Handle, HotkeyFailure> installHandler(std::function<void()> handler) override;
    void removeHandler(Handle handlerRef) override;
    // Confirmed at once: every grab is checked with the X server before this returns.
    QCoro::Task<std::expected<Handle, HotkeyFailure>> registerHotkey(quint32 keyCode, quint32 modifiers) override;
    std::expected<void, QString> unregisterHotkey() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    struct Grab {
        xcb_keycode_t keycode;
        uint16_t modifiers;
        uint16_t numLock;
    };

    std::expected<Handle, HotkeyFailure> grabKey(quint32 keyCode, quint32 modifiers);
    // 0, or the X error code of the first refused request.
    uint8_t grab(const Grab &grab);
    uint8_t ungrab(const Grab &grab);

    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    std::function<void()> m_handler;
    std::optional<Grab> m_grab;
    // Auto-repeat must not toggle the panel over and over: a held key reports repeated presses
    // (or release + press pairs with one timestamp).
    bool m_keyDown = false;
    xcb_timestamp_t m_lastRelease = 0;
};
