#pragma once

#include "SecretStore.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QList>
#include <QString>
#include <QVariant>

// The desktop's Secret Service, spoken to over the session bus with Qt D-Bus. Its entries are the ones
// qtkeychain's libsecret backend makes (schema "org.qt.keychain": the entry's name as "user", the service as
// "server", type "plaintext", in the default collection), so a key stored by either one is read by the other.
// Speaking the protocol directly keeps libsecret's client stack (GIO, libgcrypt and more, 3 MB resident)
// out of the process: it would be loaded by the first read, which the panel's first opening makes.
//
// The secret travels in a plain session, as the protocol allows: the session bus reaches only this user's
// processes, which may ask the same service for the same entry.
class SecretServiceStore : public SecretStore {
public:
    explicit SecretServiceStore(QString service = QStringLiteral("KIVO"),
                                QDBusConnection bus = QDBusConnection::sessionBus());

    QCoro::Task<std::expected<std::optional<QString>, QString>> read(QString name) override;
    QCoro::Task<std::expected<void, QString>> write(QString name, QString text) override;

    // Whether this desktop's keychain library keeps its entries in the Secret Service, rather than in
    // KWallet, which it prefers in a KDE session: an entry must be looked for where it was stored.
    static bool holdsKeychainEntries();

private:
    using Reply = std::expected<QVariantList, QString>;

    // method: a literal.
    QCoro::Task<Reply> call(QString path, QString interface, const char *method, QVariantList arguments);
    QCoro::Task<std::expected<QDBusObjectPath, QString>> openSession();
    void closeSession(const QDBusObjectPath &session);
    // The objects unlocked, after the service's prompt when it asks for one; none when the prompt was dismissed.
    QCoro::Task<std::expected<QList<QDBusObjectPath>, QString>> unlock(QList<QDBusObjectPath> objects);
    // The prompt's result, or nullopt when the user dismissed it.
    QCoro::Task<std::expected<std::optional<QVariant>, QString>> prompt(QDBusObjectPath prompt);
    QCoro::Task<std::expected<void, QString>> createItem(QDBusObjectPath session, QString name, QString text);
    QCoro::Task<std::expected<void, QString>> createDefaultCollection();
    // An answer of an object and a prompt: done when the service needs no prompt, else once the prompt is
    // answered; a dismissed prompt fails with the given reason (a literal).
    QCoro::Task<std::expected<void, QString>> promptedIfAsked(QVariantList answer, const char *dismissed);

    QString m_service;
    QDBusConnection m_bus;
};
