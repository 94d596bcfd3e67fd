#include "TierRestore.h"

#include "KIVOClient.h"
#include "Log.h"

#include <QCoro/QCoroSignal>
#include <QPointer>

namespace {
const QString tierKey = QStringLiteral("tierToRestore");
} // namespace

TierRestore::TierRestore(QSettings &settings, KIVOClient &client, QString serverURL, KeySource key, QObject *parent)
    : QObject(parent), m_settings(settings), m_client(client), m_serverURL(std::move(serverURL)),
      m_key(std::move(key)) {}

QString TierRestore::failureText(const ClientError &error) {
    //: The service answers each message under a model tier and KIVO switches back afterwards; %1 is the reason
    return tr("Failed to restore the model tier: %1").arg(error.description());
}

bool TierRestore::hasTier() const {
    return m_settings.contains(tierKey);
}

void TierRestore::remember(const QString &tier) {
    // A tier remembered earlier is the account's own; an exchange that started before it was put back reads
    // the switched one.
    m_rememberedByExchange = !m_settings.contains(tierKey);
    if (!m_rememberedByExchange)
        return;
    m_settings.setValue(tierKey, tier);
    // On disk before the switch goes out: the process may be killed during the exchange.
    m_settings.sync();
}

void TierRestore::withdraw(const QString &tier) {
    if (m_rememberedByExchange)
        forget(tier);
}

void TierRestore::forget(const QString &tier) {
    if (m_settings.value(tierKey).toString() != tier)
        return;
    m_settings.remove(tierKey);
    m_settings.sync();
}

QCoro::Task<std::optional<QString>> TierRestore::restore() {
    if (m_running) {
        // The restore under way reports its own failure.
        co_await qCoro(this, &TierRestore::finished);
        co_return std::nullopt;
    }
    const QString tier = m_settings.value(tierKey).toString();
    if (tier.isEmpty())
        co_return std::nullopt;
    QPointer<TierRestore> self(this);
    m_running = true;
    const QString key = co_await m_key();
    if (!self)
        co_return std::nullopt;
    std::optional<QString> failure;
    // Without a key it waits for the next exchange, which asks for one.
    if (!key.isEmpty() && !m_stopped) {
        kivoLog(QStringLiteral("Restoring tier left switched by an earlier exchange: ") + tier);
        m_requestOut = true;
        const Result<void> restored = co_await m_client.setTier(m_serverURL, key, tier);
        if (!self)
            co_return std::nullopt;
        m_requestOut = false;
        if (restored) {
            kivoLog(QStringLiteral("Restore successful"));
            forget(tier);
        } else {
            kivoLog(QStringLiteral("Restore FAILED: ") + restored.error().diagnostic());
            failure = failureText(restored.error());
        }
    }
    m_running = false;
    Q_EMIT finished();
    co_return failure;
}
