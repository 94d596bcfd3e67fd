#include "HotkeyService.h"

#include "ModifierMask.h"

#include "Log.h"

using namespace ModifierMask;

HotkeyService &HotkeyService::shared() {
    // Never destroyed: the backend may hold a display connection that is gone by the time statics are torn down.
    static HotkeyService *const instance = new HotkeyService;
    return *instance;
}

void HotkeyService::setBackend(std::unique_ptr<HotkeyBackend> backend) {
    // The old backend's grabs go with it; handles from it mean nothing to the new one.
    m_hotKeyRef.reset();
    m_eventHandler.reset();
    m_backend = std::move(backend);
}

void HotkeyService::registerHotkey(quint32 keyCode, quint32 modifiers, std::function<void()> callback) {
    unregisterHotkey();
    m_callback = std::move(callback);

    kivoLog(QStringLiteral("HotkeyService.register called"));
    kivoLog(QStringLiteral("  keyCode: %1").arg(keyCode));
    kivoLog(QStringLiteral("  modifiers: %1 (binary: %2)").arg(modifiers).arg(QString::number(modifiers, 2)));
    kivoLog(QStringLiteral("  Expected Carbon values: cmdKey=%1, shiftKey=%2, optionKey=%3, controlKey=%4")
                .arg(cmdKey)
                .arg(shiftKey)
                .arg(optionKey)
                .arg(controlKey));

    HotkeyBackend::Handle handlerRef = 0;
    const int installStatus =
        m_backend ? m_backend->installHandler([this] { handleHotkeyEvent(); }, handlerRef) : HotkeyBackend::Unsupported;
    if (installStatus != HotkeyBackend::NoError) {
        kivoLog(QStringLiteral("ERROR: Failed to install event handler: %1").arg(installStatus));
        return;
    }
    m_eventHandler = handlerRef;
    kivoLog(QStringLiteral("Event handler installed successfully"));

    HotkeyBackend::Handle hotKeyRef = 0;
    const int registerStatus = m_backend->registerHotkey(keyCode, modifiers, hotKeyRef);
    if (registerStatus != HotkeyBackend::NoError) {
        kivoLog(QStringLiteral("ERROR: Failed to register hotkey: %1").arg(registerStatus));
        if (m_eventHandler) {
            m_backend->removeHandler(*m_eventHandler);
            m_eventHandler.reset();
        }
        return;
    }
    m_hotKeyRef = hotKeyRef;
    kivoLog(QStringLiteral("Hotkey registered successfully!"));
    kivoLog(QStringLiteral("  hotKeyRef: 0x%1").arg(hotKeyRef, 0, 16));
}

void HotkeyService::unregisterHotkey() {
    if (m_hotKeyRef) {
        const int status = m_backend->unregisterHotkey(*m_hotKeyRef);
        kivoLog(QStringLiteral("UnregisterEventHotKey status: %1").arg(status));
        m_hotKeyRef.reset();
    }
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
