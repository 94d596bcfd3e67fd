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

// The only component that talks to the service. It keeps no conversation state and no
// credentials: every operation takes the origin and the key. Operations may overlap.
class KIVOClient : public QObject {
    Q_OBJECT

public:
    // Per-request time-outs (no data for that long fails the request).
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

private:
    QCoro::Task<std::expected<ServiceAnswer, TransportError>> send(QString serverURL, QString apiKey,
                                                                   ServiceRequest request);

    Timeouts m_timeouts;
    QNetworkAccessManager *network();

    QNetworkAccessManager *m_network = nullptr;
};
