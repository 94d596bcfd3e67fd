#pragma once

#include "ClientError.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <optional>

class KIVOClient;
class TierKeeper;

// One chat exchange: read the account's tier, switch it to "balanced", chat, put the tier back, then
// judge the reply. One object per message; run() once.
class ChatExchange : public QObject {
    Q_OBJECT

public:
    // keeper (optional, not owned) hears of the tier to put back; it must outlive run().
    ChatExchange(KIVOClient &client, TierKeeper *keeper, QObject *parent = nullptr);

    QCoro::Task<Result<QString>> run(QString serverURL, QString apiKey, QString message);

    // For a quit: cuts the exchange short. Reading the tier, switching it and the chat are given up (every
    // request in flight is aborted, and a chat not yet sent is not sent); the exchange then goes on as after
    // a failed chat and puts the tier back. A revert already under way is left to finish.
    void stop();
    // Why the revert of a switch that may have taken effect failed; absent when nothing is left switched.
    const std::optional<ClientError> &revertError() const { return m_revertError; }

private:
    // The one revert: puts tier back after the chat, with the log's words for a completed or a failed chat.
    QCoro::Task<> revert(QString serverURL, QString apiKey, QString tier, bool afterChatError, bool switched);

    KIVOClient &m_client;
    TierKeeper *m_keeper;
    bool m_stopped = false;
    // Whether the exchange is at a step before its revert, which stop() may abort.
    bool m_beforeRevert = false;
    std::optional<ClientError> m_revertError;
};
