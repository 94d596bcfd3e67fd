#pragma once

#include "ClientError.h"
#include "Message.h"
#include "ServiceAnswer.h"
#include "ServiceRequest.h"
#include "WireFormats.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// The only component that talks to the service. It keeps no conversation state and no
// credentials: every operation takes the origin and the key. Operations may overlap.
class KIVOClient : public QObject {
    Q_OBJECT

public:
    // Per-request deadlines: the whole request, from sending to the last byte of the answer, fails
    // with "The request timed out" when it takes longer.
    struct Timeouts {
        std::chrono::milliseconds status{5000}; // health, segment status
        std::chrono::milliseconds data{10000};  // history, tier
        std::chrono::milliseconds chat{120000}; // chat
    };

    explicit KIVOClient(QObject *parent = nullptr);
    // Tests shorten the time-outs instead of waiting minutes.
    explicit KIVOClient(Timeouts timeouts, QObject *parent = nullptr);

    QCoro::Task<Result<bool>> checkHealth(QString serverURL, QString apiKey);
    QCoro::Task<Result<QList<Message>>> fetchHistory(QString serverURL, QString apiKey, int limit);
    QCoro::Task<Result<QString>> getTier(QString serverURL, QString apiKey);
    QCoro::Task<Result<void>> setTier(QString serverURL, QString apiKey, QString tier);
    QCoro::Task<Result<bool>> getSegmentStatus(QString serverURL, QString apiKey);
    // The chat exchange: read the tier, switch to "balanced", chat, restore the tier, then judge the reply.
    QCoro::Task<Result<QString>> sendMessage(QString serverURL, QString apiKey, QString message);

    QCoro::Task<Result<ChatResponse>> postChat(QString serverURL, QString apiKey, QString message);
    static Result<QString> extractReply(const ChatResponse &response);

    // For a quit: cuts the exchange in flight short. Reading the tier, switching it and the chat are given
    // up (every request in flight is aborted, and a chat not yet sent is not sent); the exchange then goes
    // on as after a failed chat and puts the tier back. A revert already under way is left to finish.
    void stopExchange();

Q_SIGNALS:
    // The exchange read the account's tier and is about to switch away from it: until tierReverted, the
    // account may be left on another tier.
    void tierSwitchPending(const QString &originalTier);
    // The switch was never sent, or the service refused it: the account stayed on originalTier, so a failed
    // revert leaves nothing to restore.
    void tierSwitchWithdrawn(const QString &originalTier);
    void tierReverted(const QString &originalTier);
    // The revert of a switch that may have taken effect failed; reason is the error's text for the user.
    void tierRevertFailed(const QString &originalTier, const QString &reason);

private:
    // Decides from an answer's status (absent when the answer is not HTTP) whether its body is read:
    // nothing to read it, or the error the call fails with.
    using StatusCheck = std::function<std::optional<ClientError>(std::optional<int> status)>;

    QCoro::Task<std::expected<ServiceAnswer, TransportError>> send(QString serverURL, QString apiKey,
                                                                   ServiceRequest request);
    // The step every call shares: send, judge the status (by default only 200 is read, anything else
    // is invalidResponse), decode the body as Body. Transport and decoding errors are passed on.
    template <typename Body>
    QCoro::Task<Result<Body>> call(QString serverURL, QString apiKey, ServiceRequest request, StatusCheck check = {});

    Timeouts m_timeouts;
    QNetworkAccessManager *network();

    QNetworkAccessManager *m_network = nullptr;
    // Set by stopExchange(): no further step of an exchange but its revert is started.
    bool m_exchangeStopped = false;
    // Whether the exchange in flight is at a step before its revert, which stopExchange() may abort.
    bool m_exchangeBeforeRevert = false;
};
