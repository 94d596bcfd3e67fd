#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QtGlobal>

#include <expected>
#include <functional>

// One desktop's way of delivering a global shortcut, reduced to the steps HotkeyService drives.
// A failure carries the reason, worded for the log and the settings window ("another application
// has grabbed this key combination").
class HotkeyBackend {
public:
    // Opaque, non-zero while valid; printed in the log.
    using Handle = quintptr;

    virtual ~HotkeyBackend() = default;

    // Starts delivering presses of the registered shortcut to handler, on the main thread.
    virtual std::expected<Handle, QString> installHandler(std::function<void()> handler) = 0;
    virtual void removeHandler(Handle handlerRef) = 0;

    // Binds key code + modifier mask in the stored encoding, replacing any earlier binding (also one
    // still waiting for its answer). Resolves once the desktop has confirmed the binding, or with the
    // reason it did not; a failure leaves nothing bound.
    virtual QCoro::Task<std::expected<Handle, QString>> registerHotkey(quint32 keyCode, quint32 modifiers) = 0;
    // Releases the binding, or withdraws one still waiting for its answer.
    virtual std::expected<void, QString> unregisterHotkey() = 0;
};
