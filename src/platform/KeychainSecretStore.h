#pragma once

#include "SecretStore.h"

#include <QString>

// The desktop's Secret Service (or KWallet) through qtkeychain. Never falls back to a plaintext file:
// without a secret service every read and write fails with qtkeychain's reason.
class KeychainSecretStore : public SecretStore {
public:
    explicit KeychainSecretStore(QString service = QStringLiteral("KIVO"));

    QCoro::Task<std::expected<std::optional<QString>, QString>> read(QString name) override;
    QCoro::Task<std::expected<void, QString>> write(QString name, QString text) override;

private:
    QString m_service;
};
