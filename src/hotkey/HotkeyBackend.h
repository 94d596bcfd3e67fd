#pragma once

#include "LocalizedText.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QtGlobal>

#include <expected>
#include <functional>
#include <optional>

// Why a step of a backend failed: the reason, in English for the log and translated for the settings window
// ("another application has taken this key combination"), and the desktop's own status number where it
// gives one (an X error code), which the log carries as well.
struct HotkeyFailure {
    HotkeyFailure(LocalizedText reason, std::optional<int> status = std::nullopt)
        : reason(std::move(reason)), status(status) {}

    LocalizedText reason;
    std::optional<int> status;
};

// A reason of the global shortcut, its template marked with QT_TRANSLATE_NOOP("GlobalShortcut", ...).
inline LocalizedText shortcutReason(const char *source, QStringList arguments = {}) {
    return LocalizedText("GlobalShortcut", source, std::move(arguments));
}

// One desktop's way of delivering a global shortcut, reduced to the steps HotkeyService drives.
class HotkeyBackend {
public:
    // Opaque, non-zero while valid; printed in the log.
    using Handle = quintptr;

    virtual ~HotkeyBackend() = default;

    // Starts delivering presses of the registered shortcut to handler, on the main thread.
    virtual std::expected<Handle, HotkeyFailure> installHandler(std::function<void()> handler) = 0;
    virtual void removeHandler(Handle handlerRef) = 0;

    // Binds key code + modifier mask in the stored encoding, replacing any earlier binding (also one
    // still waiting for its answer). Resolves once the desktop has confirmed the binding, or with the
    // reason it did not; a failure leaves nothing bound.
    virtual QCoro::Task<std::expected<Handle, HotkeyFailure>> registerHotkey(quint32 keyCode, quint32 modifiers) = 0;
    // Releases the binding, or withdraws one still waiting for its answer.
    virtual std::expected<void, QString> unregisterHotkey() = 0;
};
