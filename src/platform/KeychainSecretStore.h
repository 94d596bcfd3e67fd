#pragma once

#include "SecretStore.h"

#include <QString>

// The desktop's Secret Service (or KWallet) through qtkeychain. Never falls back to a plaintext file:
// without a secret service every read and write reports the store as unavailable.
class KeychainSecretStore : public SecretStore {
public:
    explicit KeychainSecretStore(QString service = QStringLiteral("KIVO"));

    QCoro::Task<ReadResult> read(QString name) override;
    QCoro::Task<bool> write(QString name, QString text) override;

private:
    QString m_service;
};
