#pragma once

#include "ClientError.h"
#include "TierKeeper.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QSettings>
#include <QString>

#include <functional>
#include <optional>

class KIVOClient;

// The tier a chat exchange switched the account away from and has not put back yet (its revert failed, or
// the process ended first). Kept in the preferences, not a user setting: written as an exchange switches,
// removed once the tier is back; restored at the next start and before the next message.
class TierRestore : public QObject, public TierKeeper {
    Q_OBJECT

public:
    // Reads the API key when a restore needs it; empty: there is none.
    using KeySource = std::function<QCoro::Task<QString>()>;

    TierRestore(QSettings &settings, KIVOClient &client, QString serverURL, KeySource key, QObject *parent = nullptr);

    bool hasTier() const;
    // The banner's text for a tier that could not go back.
    static QString failureText(const ClientError &error);
    // Puts a remembered tier back. A restore already under way is waited for instead, and reports its
    // failure itself. Without a key the tier stays for a later restore. The text for the banner when the
    // service refused.
    QCoro::Task<std::optional<QString>> restore();
    // Whether a restore's request is out, which a quit lets finish.
    bool isRequestOut() const { return m_requestOut; }
    // For a quit: no restore starts any more.
    void stop() { m_stopped = true; }

    void remember(const QString &tier) override;
    void withdraw(const QString &tier) override;
    void forget(const QString &tier) override;

Q_SIGNALS:
    // A restore has ended, whatever its outcome.
    void finished();

private:
    QSettings &m_settings;
    KIVOClient &m_client;
    QString m_serverURL;
    KeySource m_key;
    // Set while a restore runs (reading the key included), and while its request is out.
    bool m_running = false;
    bool m_requestOut = false;
    bool m_stopped = false;
    // Whether the exchange in flight wrote the tier, rather than finding an earlier one there.
    bool m_rememberedByExchange = false;
};
