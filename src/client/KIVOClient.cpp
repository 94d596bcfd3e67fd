/*
 * A service call builds a ServiceRequest with its time-out and size limit and hands it to call(),
 * which sends it, judges the status and decodes the body; the calling method then weighs the
 * service's own success flag. Beneath that, send() checks the key and the proxy settings before
 * anything goes out, and has nameTheProxy() reword failures that may lie with the proxy. These
 * steps are coroutines, so calls can overlap; what they share is the proxy settings and the
 * network manager. Sending a message with its tier switch is left to ChatExchange, which is given
 * this client.
 */
#include "KIVOClient.h"

#include "ChatExchange.h"
#include "GraphemeIterator.h"
#include "HistoryConversion.h"
#include "Log.h"
#include "ProxyFailure.h"
#include "ReplyBounds.h"
#include "ServiceLimits.h"
#include "StripEmotionTags.h"

#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroSignal>
#include <QDeadlineTimer>
#include <QNetworkProxyFactory>
#include <QPointer>
#include <QScopedPointer>
#include <QTcpSocket>

#include <algorithm>

namespace {
const QString actionsPath = QStringLiteral("/v0/api/actions");

ServiceRequest actionRequest(const QString &action, QMap<QString, QString> data, std::chrono::milliseconds timeout) {
    const ActionsRequest body{QStringLiteral("continuum"), action, std::move(data)};
    return {ServiceRequest::Method::Post, actionsPath, {}, true, timeout, ServiceLimits::actionBytes, body.toJson()};
}

// The status rule of the tier calls: only 200 is read, and a refusal is logged with the call's words.
std::optional<ClientError> okOrLogged(std::optional<int> status, const QString &line) {
    // An absent status never equals 200, so an answer that is not HTTP is refused here too.
    if (status == 200)
        return std::nullopt;
    kivoLog(line);
    return KIVOError::invalidResponse();
}

std::optional<ClientError> getTierStatus(std::optional<int> status) {
    return okOrLogged(status, QStringLiteral("Failed to get tier: invalid response"));
}

std::optional<ClientError> setTierStatus(std::optional<int> status) {
    return okOrLogged(status, QStringLiteral("Failed to set tier: invalid response"));
}

// The health check's status rule: 503 is a normal answer, the service saying it is not healthy.
std::optional<ClientError> healthStatus(std::optional<int> status) {
    // The absent case must be settled first, because the lines below dereference the status.
    if (!status) {
        kivoLog(QStringLiteral("Invalid response type"));
        return KIVOError::invalidResponse();
    }
    kivoLog(QStringLiteral("Health status code: %1").arg(*status));
    if (*status == 200 || *status == 503)
        return std::nullopt;
    kivoLog(QStringLiteral("Unexpected status code"));
    return KIVOError::httpError(*status);
}

// Hands Qt the proxy of the client's settings for each request.
class ServiceProxyFactory : public QNetworkProxyFactory {
public:
    // Held by reference, so settings assigned later by setProxySettings() reach the factory
    // without installing a new one.
    explicit ServiceProxyFactory(const ProxySettings &settings) : m_settings(settings) {}
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override {
        return m_settings.proxiesFor(query.url());
    }

private:
    // The client's own: the client outlives its network manager, which owns this factory.
    const ProxySettings &m_settings;
};

constexpr std::chrono::milliseconds proxyProbeTimeout{5000};

// Whether the proxy takes a connection at all: the first of connected, refused or failed, and the time-out.
QCoro::Task<ProxyFailure::Probe> probe(QNetworkProxy proxy) {
    QTcpSocket socket;
    // The proxy itself is the target here, so the connection must not be routed through any proxy
    // the application has set.
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.connectToHost(proxy.hostName(), proxy.port());
    // One deadline covers the whole probe, since the state changes several times on the way (name
    // lookup, connecting, connected). If the lookup takes 1200 ms of the 5000, the next wait gets
    // the remaining 3800.
    const QDeadlineTimer deadline(proxyProbeTimeout);
    const auto settled = [&socket] {
        // Once connectToHost() has been called, being unconnected means that the attempt has ended
        // in an error, which the switch below sorts.
        return socket.state() == QAbstractSocket::ConnectedState || socket.state() == QAbstractSocket::UnconnectedState;
    };
    while (!settled() && !deadline.hasExpired())
        co_await qCoro(&socket, &QAbstractSocket::stateChanged,
                       std::chrono::duration_cast<std::chrono::milliseconds>(deadline.remainingTimeAsDuration()));
    if (socket.state() == QAbstractSocket::ConnectedState)
        co_return ProxyFailure::Probe::Reached;
    // The deadline passed while the socket was still looking up or connecting. That has to be
    // caught before the switch, as the socket has reported no error of its own.
    if (socket.state() != QAbstractSocket::UnconnectedState)
        co_return ProxyFailure::Probe::Unreachable;
    switch (socket.error()) {
    case QAbstractSocket::ConnectionRefusedError:
        co_return ProxyFailure::Probe::Refused;
    case QAbstractSocket::HostNotFoundError:
        co_return ProxyFailure::Probe::NotFound;
    default:
        co_return ProxyFailure::Probe::Unreachable;
    }
}
} // namespace

KIVOClient::KIVOClient(QObject *parent) : KIVOClient(Timeouts{}, parent) {}

KIVOClient::KIVOClient(Timeouts timeouts, QObject *parent) : QObject(parent), m_timeouts(timeouts) {}

QNetworkAccessManager *KIVOClient::network() {
    // Made on the first request: an app that sits in the tray unopened keeps Qt Network's machinery
    // out of its memory.
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        m_network->setProxyFactory(new ServiceProxyFactory(m_proxy));
    }
    return m_network;
}

void KIVOClient::setProxySettings(ProxySettings settings) {
    // Qt keys its kept-alive connections by the proxy they go through, its login included, so the next request
    // takes a connection of the new settings. The access cache is left alone: clearing it strands the requests in
    // flight.
    m_proxy = std::move(settings);
}

QCoro::Task<TransportError> KIVOClient::nameTheProxy(QUrl url, TransportError error) {
    // The probe may wait for seconds, and the client can be destroyed meanwhile. The pointer is
    // then null, and the error goes back as it came.
    QPointer<KIVOClient> self(this);
    // A local copy taken before the wait: if the settings change during the probe, the message
    // still names the proxy that was probed.
    const QNetworkProxy proxy = m_proxy.proxyFor(url);
    if (proxy.type() == QNetworkProxy::NoProxy)
        co_return error;
    ProxyFailure::Probe found = ProxyFailure::Probe::NotRun;
    if (ProxyFailure::needsProbe(error.code))
        found = co_await probe(proxy);
    if (!self)
        co_return error;
    // When describe() has nothing to say about this failure, the original error is kept.
    co_return ProxyFailure::describe(error, proxy, found).value_or(error);
}

QCoro::Task<std::expected<ServiceAnswer, TransportError>> KIVOClient::send(QString serverURL, QString apiKey,
                                                                           ServiceRequest request) {
    // A line break in a header value would end the header and let the key's text add headers of its own.
    if (apiKey.contains(u'\r') || apiKey.contains(u'\n') || apiKey.contains(QChar(u'\0')))
        co_return std::unexpected(TransportError{QNetworkReply::ProtocolInvalidOperationError,
                                                 QString::fromUtf8(TransportText::lineBreakInKey)});
    const QNetworkRequest networkRequest = request.toNetworkRequest(serverURL, apiKey);
    // Judged before network() is called, so a refused request never reaches Qt. A loopback origin
    // stays reachable even while the proxy settings have a problem.
    if (const auto problem = m_proxy.problem(); problem && !ProxySettings::isLoopback(networkRequest.url()))
        co_return std::unexpected(TransportError{QNetworkReply::ProxyNotFoundError, *problem});
    // Deleted through the event loop, because this coroutine may be resumed from within the
    // reply's own finished signal, where deleting it directly is not allowed.
    QScopedPointer<QNetworkReply, QScopedPointerDeleteLater> reply(request.method == ServiceRequest::Method::Get
                                                                       ? network()->get(networkRequest)
                                                                       : network()->post(networkRequest, request.body));
    // Set up before the wait so that the time-out and the size limit apply while the answer
    // arrives.
    auto *bounds = new ReplyBounds(reply.get(), request.timeout, request.maxBodyBytes);
    co_await reply.get();
    QByteArray body = bounds->takeBody();
    // A failure noted by the bounds is reported first, with its own text and the reply's code, and
    // does not go through nameTheProxy(). Only an error from fromReply() takes that way.
    if (const auto &failure = bounds->failure())
        co_return std::unexpected(TransportError{reply->error(), *failure});
    auto answer = ServiceAnswer::fromReply(*reply, std::move(body));
    if (!answer)
        co_return std::unexpected(co_await nameTheProxy(networkRequest.url(), answer.error()));
    co_return answer;
}

// Body needs a static decode() that yields either the decoded value or an error a ClientError can
// be made from. The template is defined in this source file, so it can only be instantiated here.
template <typename Body>
QCoro::Task<Result<Body>> KIVOClient::call(QString serverURL, QString apiKey, ServiceRequest request,
                                           StatusCheck check) {
    const auto answer = co_await send(std::move(serverURL), std::move(apiKey), std::move(request));
    if (!answer)
        co_return std::unexpected(answer.error());
    const std::optional<ClientError> refused =
        check ? check(answer->status)
              : (answer->status == 200 ? std::nullopt : std::optional<ClientError>(KIVOError::invalidResponse()));
    if (refused)
        co_return std::unexpected(*refused);
    auto body = Body::decode(answer->body);
    if (!body)
        co_return std::unexpected(body.error());
    co_return std::move(*body);
}

QCoro::Task<Result<bool>> KIVOClient::checkHealth(QString serverURL, QString apiKey) {
    const ServiceRequest request{ServiceRequest::Method::Get, QStringLiteral("/v0/api/health"), {}, false,
                                 m_timeouts.status,           ServiceLimits::healthBytes,       {}};
    kivoLog(QStringLiteral("Health check URL: ") + request.url(serverURL).toString());
    // The log gets the number of graphemes in the key, not the key itself.
    kivoLog(QStringLiteral("API Key length: %1").arg(GraphemeIterator::count(apiKey)));

    const auto health = co_await call<HealthResponse>(serverURL, apiKey, request, healthStatus);
    if (!health) {
        kivoLog(QStringLiteral("Health check error: ") + health.error().diagnostic());
        co_return std::unexpected(health.error());
    }
    kivoLog(QStringLiteral("Health response: success=%1, status=%2")
                .arg(health->success ? QStringLiteral("true") : QStringLiteral("false"), health->data.status));
    // Unhealthy is a value, not an error: a 503 whose body decodes with success=false gives false
    // here. A body that cannot be decoded is still an error, whatever the status was.
    co_return health->success && health->data.status == QLatin1String("healthy");
}

QCoro::Task<Result<QList<Message>>> KIVOClient::fetchHistory(QString serverURL, QString apiKey, int limit) {
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("type"), QStringLiteral("history"));
    query.addQueryItem(QStringLiteral("limit"), QString::number(limit));
    const ServiceRequest request{ServiceRequest::Method::Get,
                                 QStringLiteral("/v0/api/data"),
                                 query,
                                 true,
                                 m_timeouts.data,
                                 ServiceLimits::historyBytes,
                                 {}};
    auto history = co_await call<HistoryResponse>(serverURL, apiKey, request);
    if (!history)
        co_return std::unexpected(history.error());
    // Success without data counts as a failure too, and this check is what allows the data to be
    // dereferenced below.
    if (!history->success || !history->data)
        co_return std::unexpected(
            KIVOError::apiError(history->errorMessageOr(QString::fromUtf8(KIVOError::unknownError))));
    // A page holds at most what was asked for; the service sends the newest first, so those stay.
    QList<HistoryMessage> &messages = history->data->messages;
    // Cuts from the end of the list: with a limit of 50 and 60 entries, the first 50 stay. A
    // negative limit is treated as 0 and leaves none, as a list cannot be resized to a negative
    // length.
    if (messages.size() > std::max(limit, 0))
        messages.resize(std::max(limit, 0));
    co_return messagesFromHistory(messages);
}

QCoro::Task<Result<QString>> KIVOClient::getTier(QString serverURL, QString apiKey) {
    kivoLog(QStringLiteral("Getting current tier..."));
    const ServiceRequest request = actionRequest(QStringLiteral("get_llm_tier"), {}, m_timeouts.data);
    const auto tier = co_await call<TierResponse>(serverURL, apiKey, request, getTierStatus);
    // A refused status has already been logged by getTierStatus(); transport and decoding failures
    // are returned without a log line here.
    if (!tier)
        co_return std::unexpected(tier.error());
    // All three must hold: a reply that claims success but names no tier is a failure, since the
    // caller needs a tier to put back later.
    if (tier->success && tier->data && tier->data->tier) {
        kivoLog(QStringLiteral("Current tier: ") + *tier->data->tier);
        co_return *tier->data->tier;
    }
    kivoLog(QStringLiteral("Failed to get tier: ") + tier->errorMessageOr(QStringLiteral("unknown")));
    co_return std::unexpected(KIVOError::apiError(tier->errorMessageOr(QString::fromUtf8(KIVOError::getTierFailed))));
}

QCoro::Task<Result<void>> KIVOClient::setTier(QString serverURL, QString apiKey, QString tier) {
    kivoLog(QStringLiteral("Setting tier to: ") + tier);
    const ServiceRequest request =
        actionRequest(QStringLiteral("set_llm_tier"), {{QStringLiteral("tier"), tier}}, m_timeouts.data);
    const auto response = co_await call<TierResponse>(serverURL, apiKey, request, setTierStatus);
    if (!response)
        co_return std::unexpected(response.error());
    // The flag alone decides. A tier named in the answer is not compared with the one asked for.
    if (response->success) {
        kivoLog(QStringLiteral("Tier set successfully to: ") + tier);
        co_return {};
    }
    kivoLog(QStringLiteral("Failed to set tier: ") + response->errorMessageOr(QStringLiteral("unknown")));
    co_return std::unexpected(
        KIVOError::apiError(response->errorMessageOr(QString::fromUtf8(KIVOError::setTierFailed))));
}

QCoro::Task<Result<bool>> KIVOClient::getSegmentStatus(QString serverURL, QString apiKey) {
    const ServiceRequest request = actionRequest(QStringLiteral("get_segment_status"), {}, m_timeouts.status);
    const auto segment = co_await call<SegmentStatusResponse>(serverURL, apiKey, request);
    if (!segment)
        co_return std::unexpected(segment.error());
    if (segment->success && segment->data)
        co_return segment->data->hasActiveSegment;
    co_return std::unexpected(
        KIVOError::apiError(segment->errorMessageOr(QString::fromUtf8(KIVOError::segmentStatusFailed))));
}

// Returns the decoded answer even when the service reports failure in it; extractReply() judges
// that separately, which lets an exchange put the tier back in between.
QCoro::Task<Result<ChatResponse>> KIVOClient::postChat(QString serverURL, QString apiKey, QString message) {
    kivoLog(QStringLiteral("Sending chat message..."));
    const ServiceRequest request{
        ServiceRequest::Method::Post, QStringLiteral("/v0/api/chat"), {}, true, m_timeouts.chat,
        ServiceLimits::chatBytes,     ChatRequest{message}.toJson()};
    co_return co_await call<ChatResponse>(serverURL, apiKey, request);
}

Result<QString> KIVOClient::extractReply(const ChatResponse &response) {
    if (response.success && response.data)
        return stripEmotionTags(response.data->response);
    return std::unexpected(KIVOError::apiError(response.errorMessageOr(QString::fromUtf8(KIVOError::unknownError))));
}

void KIVOClient::abortRequests() {
    // Without a manager no request has been sent yet. The member is read directly because
    // network() would create one.
    if (!m_network)
        return;
    // Aborting one reply may finish others' steps, which may start new requests: those go on.
    QList<QPointer<QNetworkReply>> replies;
    // Qt makes each reply a child of the manager that started it, so the direct children are the
    // requests in flight. The list is fixed before the first abort, which keeps requests started
    // during the loop out of it.
    for (QNetworkReply *reply : m_network->findChildren<QNetworkReply *>(Qt::FindDirectChildrenOnly))
        replies.append(reply);
    for (const QPointer<QNetworkReply> &reply : std::as_const(replies)) {
        // abort() emits the finished signal at once, and code resumed by it may destroy other
        // replies in the list; their pointers then read null and are skipped.
        if (reply)
            reply->abort();
    }
}

QCoro::Task<Result<QString>> KIVOClient::sendMessage(QString serverURL, QString apiKey, QString message) {
    // The exchange lives in this coroutine's frame, so run() has to be awaited here: returning its
    // task directly would destroy the object before the work is done. With no keeper, nobody is
    // told of the tier to put back.
    ChatExchange exchange(*this, nullptr);
    co_return co_await exchange.run(std::move(serverURL), std::move(apiKey), std::move(message));
}
