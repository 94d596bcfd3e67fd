#include "HotkeyService.h"

#include "ModifierTable.h"

#include "Log.h"

#include <QPointer>

using namespace ModifierTable;

HotkeyService &HotkeyService::shared() {
    // Never destroyed: the backend may hold a display connection that is gone by the time statics are torn down.
    static HotkeyService *const instance = new HotkeyService;
    return *instance;
}

HotkeyService::HotkeyService(QObject *parent)
    : QObject(parent), m_unavailableReason(shortcutReason(
                           QT_TRANSLATE_NOOP("GlobalShortcut", "no way to bind global shortcuts was set up"))) {}

HotkeyService::~HotkeyService() = default;

void HotkeyService::setBackend(std::expected<std::unique_ptr<HotkeyBackend>, LocalizedText> backend) {
    // The old backend's bindings go with it; handles from it mean nothing to the new one.
    ++m_generation;
    m_pending = false;
    m_hotKeyRef.reset();
    m_eventHandler.reset();
    setState(State::Off);
    if (backend) {
        m_backend = std::move(*backend);
    } else {
        m_backend.reset();
        m_unavailableReason = backend.error();
    }
}

QCoro::Task<std::expected<void, QString>> HotkeyService::registerHotkey(quint32 keyCode, quint32 modifiers,
                                                                        std::function<void()> callback) {
    release();
    m_callback = std::move(callback);
    const quint64 generation = ++m_generation;

    kivoLog(QStringLiteral("HotkeyService.register called"));
    kivoLog(QStringLiteral("  keyCode: %1").arg(keyCode));
    kivoLog(QStringLiteral("  modifiers: %1 (binary: %2)").arg(modifiers).arg(QString::number(modifiers, 2)));
    kivoLog(QStringLiteral("  Expected Carbon values: cmdKey=%1, shiftKey=%2, optionKey=%3, controlKey=%4")
                .arg(cmdKey)
                .arg(shiftKey)
                .arg(optionKey)
                .arg(controlKey));

    // The desktop's status number, where it gives one, goes to the log first, as the step's error line.
    const auto unavailable = [this](const HotkeyFailure &failure, const QString &errorLine = {}) {
        if (failure.status && !errorLine.isEmpty())
            kivoLog(errorLine + QString::number(*failure.status));
        kivoLog(QStringLiteral("Global shortcut unavailable: ") + failure.reason.english());
        setState(State::Unavailable, failure.reason);
        return std::unexpected(failure.reason.english());
    };
    if (!m_backend)
        co_return unavailable(m_unavailableReason);
    const std::expected<HotkeyBackend::Handle, HotkeyFailure> handler =
        m_backend->installHandler([this] { handleHotkeyEvent(); });
    if (!handler)
        co_return unavailable(handler.error(), QStringLiteral("ERROR: Failed to install event handler: "));
    m_eventHandler = *handler;
    kivoLog(QStringLiteral("Event handler installed successfully"));

    m_pending = true;
    const QPointer<HotkeyService> self(this);
    QCoro::Task<std::expected<HotkeyBackend::Handle, HotkeyFailure>> registration =
        m_backend->registerHotkey(keyCode, modifiers);
    // An X11 grab is answered at once; the portal answers later.
    if (!registration.isReady())
        setState(State::Pending);
    const std::expected<HotkeyBackend::Handle, HotkeyFailure> hotKey = co_await std::move(registration);
    if (!self || generation != m_generation)
        co_return std::unexpected(QStringLiteral("replaced by a later registration"));
    m_pending = false;
    if (!hotKey) {
        m_backend->removeHandler(*m_eventHandler);
        m_eventHandler.reset();
        co_return unavailable(hotKey.error(), QStringLiteral("ERROR: Failed to register hotkey: "));
    }
    m_hotKeyRef = *hotKey;
    kivoLog(QStringLiteral("Hotkey registered successfully!"));
    kivoLog(QStringLiteral("  hotKeyRef: 0x%1").arg(*hotKey, 0, 16));
    setState(State::Bound);
    co_return {};
}

void HotkeyService::unregisterHotkey() {
    release();
    setState(State::Off);
}

void HotkeyService::release() {
    ++m_generation;
    if (m_hotKeyRef) {
        const std::expected<void, QString> status = m_backend->unregisterHotkey();
        kivoLog(QStringLiteral("UnregisterEventHotKey status: ") + (status ? QStringLiteral("0") : status.error()));
        m_hotKeyRef.reset();
    } else if (m_pending) {
        // Nothing is bound yet, so there is nothing to report; the desktop's answer is no longer wanted.
        (void)m_backend->unregisterHotkey();
    }
    m_pending = false;
    if (m_eventHandler) {
        m_backend->removeHandler(*m_eventHandler);
        m_eventHandler.reset();
    }
    m_callback = nullptr;
    kivoLog(QStringLiteral("Hotkey unregistered"));
}

void HotkeyService::handleHotkeyEvent() {
    kivoLog(QStringLiteral(">>> Carbon event handler invoked! <<<"));
    // A copy, so a callback that re-registers cannot destroy the function while it runs.
    if (const auto callback = m_callback)
        callback();
}

void HotkeyService::setState(State state, const LocalizedText &reason) {
    if (m_state == state && m_stateReason == reason)
        return;
    m_state = state;
    m_stateReason = reason;
    Q_EMIT stateChanged();
}
