#pragma once

#include "HotkeyBackend.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>

// Global shortcuts on Wayland, through the desktop portal (org.freedesktop.portal.GlobalShortcuts).
// The portal answers asynchronously: a registration returns at once and the portal's verdict
// (bound, refused, or no such portal) follows in the log. The compositor owns the binding; the
// user may change its trigger in the desktop's own settings.
class PortalHotkeyBackend : public QObject, public HotkeyBackend, protected QDBusContext {
    Q_OBJECT

public:
    explicit PortalHotkeyBackend(QDBusConnection bus, QObject *parent = nullptr);
    ~PortalHotkeyBackend() override;

    int installHandler(std::function<void()> handler, Handle &handlerRef) override;
    int registerHotkey(quint32 keyCode, quint32 modifiers, Handle &hotKeyRef) override;
    int unregisterHotkey(Handle hotKeyRef) override;
    int removeHandler(Handle handlerRef) override;

    // The portal's trigger text, e.g. "SHIFT+LOGO+m" for ⌘⇧M; none for a key code outside the table.
    static std::optional<QString> preferredTrigger(quint32 keyCode, quint32 modifiers);

private Q_SLOTS:
    void onActivated(const QDBusObjectPath &session, const QString &shortcutId, qulonglong timestamp,
                     const QVariantMap &options);
    void onCreateSessionResponse(uint response, const QVariantMap &results);
    void onBindShortcutsResponse(uint response, const QVariantMap &results);

private:
    enum class Availability { Unknown, Available, Missing };

    void setAvailability(Availability availability, const QString &reason);
    void createSession();
    void bindShortcuts();
    void closeSession();
    void closeSessionIfUnwanted();
    bool fromPortal() const;
    // Subscribes to the Response of the request that will carry token, before the call is made,
    // so a fast answer cannot be missed.
    QString watchRequest(const char *slot);
    void unwatchRequest(const char *slot);

    QDBusConnection m_bus;
    // The portal's unique bus name, learnt from its answer to the version query.
    QString m_portalOwner;
    Availability m_availability = Availability::Unknown;
    std::function<void()> m_handler;
    bool m_activatedConnected = false;

    // What the app asked for; empty when nothing should be bound.
    QString m_wantedTrigger;
    // What the current session has bound; a session binds once.
    QString m_boundTrigger;
    QString m_sessionHandle;
    bool m_sessionRequested = false;
    bool m_bindRequested = false;
    QString m_requestPath;
    Handle m_generation = 0;
    int m_tokenCounter = 0;
};
