#pragma once

#include "HotkeyBackend.h"
#include "LocalizedText.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <expected>
#include <functional>
#include <memory>
#include <optional>

// Owns the one global shortcut of the process: its binding with the desktop, the handler that hears its
// presses, and the action a press runs. Main thread only.
class HotkeyService : public QObject {
    Q_OBJECT

public:
    // Whether the desktop has bound the shortcut: Off while nothing is registered, Pending while a
    // registration waits for the desktop's answer, then Bound, or Unavailable with the reason.
    enum class State { Off, Pending, Bound, Unavailable };

    // The application's instance. Whoever needs the shortcut gets a service handed in; tests make their own.
    static HotkeyService &shared();

    explicit HotkeyService(QObject *parent = nullptr);
    ~HotkeyService() override;

    // The desktop's way of binding keys (X11, the portal), or the reason this desktop has none; chosen by
    // the app at start-up. A registration still waiting for its answer is dropped with the old backend.
    void setBackend(std::expected<std::unique_ptr<HotkeyBackend>, LocalizedText> backend);

    // Replaces any earlier registration; callback runs on the main thread for each press. Resolves once
    // the desktop has confirmed the binding, or with the reason the shortcut is unavailable (both are
    // logged). A registration replaced before its answer came resolves with an error and logs nothing.
    QCoro::Task<std::expected<void, QString>> registerHotkey(quint32 keyCode, quint32 modifiers,
                                                             std::function<void()> callback);
    // Safe to call when nothing is registered; withdraws a registration still waiting for its answer.
    void unregisterHotkey();

    // What the backend calls for each press of the registered shortcut.
    void handleHotkeyEvent();

    State state() const { return m_state; }
    // Empty unless the state is Unavailable.
    const LocalizedText &stateReason() const { return m_stateReason; }

Q_SIGNALS:
    void stateChanged();

private:
    // Releases what is registered, with its log lines, leaving the state to the caller.
    void release();
    void setState(State state, const LocalizedText &reason = {});

    std::unique_ptr<HotkeyBackend> m_backend;
    LocalizedText m_unavailableReason;
    std::optional<HotkeyBackend::Handle> m_hotKeyRef;
    std::optional<HotkeyBackend::Handle> m_eventHandler;
    // A registration is waiting for the desktop's answer.
    bool m_pending = false;
    // Counts registrations and unregistrations, so a late answer knows it was overtaken.
    quint64 m_generation = 0;
    std::function<void()> m_callback;
    State m_state = State::Off;
    LocalizedText m_stateReason;
};
