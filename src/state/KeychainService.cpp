#include "KeychainService.h"

#include <QPointer>
#include <QSettings>

#include <utility>

KeychainService::KeychainService(std::unique_ptr<SecretStore> store, QSettings *preferences, QObject *parent)
    : QObject(parent), m_store(std::move(store)), m_preferences(preferences) {
    Q_ASSERT(m_store);
    Q_ASSERT(m_preferences);
}

KeychainService::~KeychainService() = default;

QCoro::Task<QString> KeychainService::readAPIKey() {
    QPointer<KeychainService> self(this);
    const SecretStore::ReadResult result = co_await m_store->read(apiKeyKey);
    if (!self) {
        co_return QString();
    }
    switch (result.status) {
    case SecretStore::Status::Found:
        setSecretStoreAvailable(true);
        removeLegacyKey();
        co_return result.text;
    case SecretStore::Status::NotFound: {
        setSecretStoreAvailable(true);
        const QString legacy = legacyKey();
        // A key given meanwhile is newer than the old copy: moving the old one would overwrite it.
        if (!legacy.isEmpty() && !m_storeRequested) {
            storeAPIKey(legacy);
        }
        co_return legacy;
    }
    case SecretStore::Status::Unavailable:
        // The old copy stays where it is and is used for this run; a later run with a secret service moves it.
        setSecretStoreAvailable(false);
        co_return legacyKey();
    }
    Q_UNREACHABLE();
    co_return QString();
}

void KeychainService::storeAPIKey(QString key) {
    m_storeRequested = true;
    m_queuedKey = std::move(key);
    if (!m_writing) {
        m_writing = true;
        writeQueuedKeys();
    }
}

QCoro::Task<> KeychainService::writeQueuedKeys() {
    QPointer<KeychainService> self(this);
    while (m_queuedKey) {
        const QString key = *std::exchange(m_queuedKey, std::nullopt);
        const bool stored = co_await m_store->write(apiKeyKey, key);
        if (!self) {
            co_return;
        }
        setSecretStoreAvailable(stored);
        if (stored) {
            removeLegacyKey();
        }
    }
    m_writing = false;
    Q_EMIT writesFinished();
}

QString KeychainService::legacyKey() const {
    const QVariant value = m_preferences->value(apiKeyKey);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

void KeychainService::removeLegacyKey() {
    if (m_preferences->contains(apiKeyKey)) {
        m_preferences->remove(apiKeyKey);
        // A secret in the clear should not outlive this moment, not even until the next automatic sync.
        m_preferences->sync();
    }
}

void KeychainService::setSecretStoreAvailable(bool available) {
    if (m_secretStoreAvailable == available) {
        return;
    }
    m_secretStoreAvailable = available;
    Q_EMIT secretStoreAvailableChanged();
}
