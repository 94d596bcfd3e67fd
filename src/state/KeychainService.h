#pragma once

#include "SecretStore.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QSettings;

// The store of the API key: one entry in the desktop's secret store, never the plain preferences.
// A key that older versions kept in the preferences is still read and moved into the secret store.
// The proxy's password is kept the same way, in an entry of its own (a second instance on the same store).
//
// The plaintext copy in the preferences is removed only once the secret store has confirmed that it
// holds a key (a read that found one, or a write that landed), so a missing or refusing secret service
// never loses it. Without a secret service the key lives in memory for this run only.
class KeychainService : public QObject {
    Q_OBJECT

public:
    // The entry's name in the secret store, and the preferences key of the old plaintext copy.
    const QString apiKeyKey;

    KeychainService(std::shared_ptr<SecretStore> store, QSettings *preferences,
                    QString entry = QStringLiteral("kivo_api_key"), QObject *parent = nullptr);
    ~KeychainService() override;

    // The stored key, or empty text when none is stored.
    QCoro::Task<QString> readAPIKey();
    // Fire and forget. Writes run one at a time and a write waiting behind another is replaced by a newer
    // key, so the last key given is the one that stays.
    void storeAPIKey(QString key);

    // Whether the preferences still hold a key from an older version, to be moved by the next read.
    bool holdsLegacyKey() const { return !legacyKey().isEmpty(); }

    // False after the secret store failed to answer a read or a write; true again when it answers.
    bool secretStoreAvailable() const { return m_secretStoreAvailable; }
    // True while a write is under way or waiting.
    bool isWriting() const { return m_writing; }

Q_SIGNALS:
    void secretStoreAvailableChanged();
    // Every key given to storeAPIKey has been written or refused.
    void writesFinished();

private:
    QCoro::Task<> writeQueuedKeys();
    QString legacyKey() const;
    void removeLegacyKey();
    // Logs the reason when the store was available until now.
    void secretStoreFailed(const QString &reason);
    void setSecretStoreAvailable(bool available);

    std::shared_ptr<SecretStore> m_store;
    QSettings *m_preferences;
    std::optional<QString> m_queuedKey;
    bool m_writing = false;
    bool m_storeRequested = false;
    bool m_secretStoreAvailable = true;
};
