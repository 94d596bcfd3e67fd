#pragma once

#include "HotkeyBackend.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// Global shortcuts on Wayland, through the desktop portal (org.freedesktop.portal.GlobalShortcuts).
// A registration is confirmed only when the portal's BindShortcuts answer lists the shortcut. The
// compositor owns the binding; the user may change its trigger in the desktop's own settings.
class PortalHotkeyBackend : public QObject, public HotkeyBackend, protected QDBusContext {
    Q_OBJECT

public:
    explicit PortalHotkeyBackend(QDBusConnection bus, QObject *parent = nullptr);
    ~PortalHotkeyBackend() override;

    std::expected<Handle, HotkeyFailure> installHandler(std::function<void()> handler) override;
    void removeHandler(Handle handlerRef) override;
    QCoro::Task<std::expected<Handle, HotkeyFailure>> registerHotkey(quint32 keyCode, quint32 modifiers) override;
    std::expected<void, QString> unregisterHotkey() override;

Q_SIGNALS:
    // The binding in flight has ended: bound, failed or replaced.
    void attemptSettled();

private Q_SLOTS:
    void onActivated(const QDBusObjectPath &session, const QString &shortcutId, qulonglong timestamp,
                     const QVariantMap &options);

private:
    // A new session bound to trigger: the portal's version, CreateSession, BindShortcuts.
    QCoro::Task<std::expected<Handle, LocalizedText>> bind(QString trigger);
    // The portal's unique bus name, or why there is no portal with global shortcuts.
    QCoro::Task<std::expected<QString, LocalizedText>> findPortal();
    // Calls method with arguments and the options (plus a handle token); resolves with the results of
    // its Response, or why the call failed or was refused.
    QCoro::Task<std::expected<QVariantMap, LocalizedText>> request(QString method, QVariantList arguments,
                                                                   QVariantMap options);
    // Ends the binding in flight, if any; whoever waits for it hears it was replaced.
    void abandonAttempt();
    void closeSession();
    void closeSessionIfUnwanted();
    bool fromPortal() const;

    QDBusConnection m_bus;
    // The portal's unique bus name, learnt from its answer to the version query.
    QString m_portalOwner;
    std::function<void()> m_handler;
    bool m_activatedConnected = false;

    // What the app asked for; empty when nothing should be bound.
    QString m_wantedTrigger;
    // The session and the trigger it has bound, once the portal confirmed it; a session binds once.
    QString m_sessionHandle;
    QString m_boundTrigger;
    Handle m_handle = 0;
    // The trigger of the binding in flight (empty when none), its number and the last failure's reason.
    QString m_attemptTrigger;
    quint64 m_attempt = 0;
    LocalizedText m_lastFailure;
    int m_tokenCounter = 0;
};
