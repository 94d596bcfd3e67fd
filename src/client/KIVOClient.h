#pragma once

#include "ClientError.h"
#include "Message.h"
#include "ProxySettings.h"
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
// credentials: every operation takes the origin and the key. Operations may overlap; a chat
// exchange is an object of its own (ChatExchange), one per message.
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
    // One chat exchange (see ChatExchange) that keeps its tier to itself.
    QCoro::Task<Result<QString>> sendMessage(QString serverURL, QString apiKey, QString message);

    QCoro::Task<Result<ChatResponse>> postChat(QString serverURL, QString apiKey, QString message);
    static Result<QString> extractReply(const ChatResponse &response);

    // Aborts every request in flight: each fails with the transport's cancellation at once.
    void abortRequests();

    // How requests reach the service, from the next request on. A manual proxy with a problem refuses
    // every request to a remote origin rather than let it go past the proxy.
    void setProxySettings(ProxySettings settings);
    const ProxySettings &proxySettings() const { return m_proxy; }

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

    // A failure on the way through a proxy, said in words that name the proxy.
    QCoro::Task<TransportError> nameTheProxy(QUrl url, TransportError error);

    Timeouts m_timeouts;
    ProxySettings m_proxy;
    QNetworkAccessManager *network();

    QNetworkAccessManager *m_network = nullptr;
};
