#include "KeychainService.h"

#include "Log.h"

#include <QPointer>
#include <QSettings>

#include <utility>

KeychainService::KeychainService(std::shared_ptr<SecretStore> store, QSettings *preferences, QString entry,
                                 QObject *parent)
    : QObject(parent), apiKeyKey(std::move(entry)), m_store(std::move(store)), m_preferences(preferences) {
    Q_ASSERT(m_store);
    Q_ASSERT(m_preferences);
}

KeychainService::~KeychainService() = default;

QCoro::Task<QString> KeychainService::readAPIKey() {
    QPointer<KeychainService> self(this);
    const auto stored = co_await m_store->read(apiKeyKey);
    if (!self) {
        co_return QString();
    }
    if (!stored) {
        // The old copy stays where it is and is used for this run; a later run with a secret service moves it.
        secretStoreFailed(stored.error());
        co_return legacyKey();
    }
    setSecretStoreAvailable(true);
    if (*stored) {
        removeLegacyKey();
        co_return **stored;
    }
    const QString legacy = legacyKey();
    // A key given meanwhile is newer than the old copy: moving the old one would overwrite it.
    if (!legacy.isEmpty() && !m_storeRequested) {
        storeAPIKey(legacy);
    }
    co_return legacy;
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
        const auto written = co_await m_store->write(apiKeyKey, key);
        if (!self) {
            co_return;
        }
        if (!written) {
            secretStoreFailed(written.error());
            continue;
        }
        setSecretStoreAvailable(true);
        removeLegacyKey();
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

void KeychainService::secretStoreFailed(const QString &reason) {
    // Once when the store goes away, not at each write: the key field saves at every keystroke.
    if (m_secretStoreAvailable) {
        kivoLog(QStringLiteral("Secret store unavailable: ") + reason);
    }
    setSecretStoreAvailable(false);
}

void KeychainService::setSecretStoreAvailable(bool available) {
    if (m_secretStoreAvailable == available) {
        return;
    }
    m_secretStoreAvailable = available;
    Q_EMIT secretStoreAvailableChanged();
}
