#include "KIVOClient.h"

#include "HistoryConversion.h"
#include "Log.h"
#include "StripEmotionTags.h"

#include <QCoro/QCoroNetworkReply>
#include <QPointer>
#include <QScopedPointer>
#include <QTextBoundaryFinder>

namespace {
const QString chatTier = QStringLiteral("balanced");
const QString actionsPath = QStringLiteral("/v0/api/actions");

ServiceRequest actionRequest(const QString &action, QMap<QString, QString> data, std::chrono::milliseconds timeout) {
    const ActionsRequest body{QStringLiteral("continuum"), action, std::move(data)};
    return {ServiceRequest::Method::Post, actionsPath, {}, true, timeout, body.toJson()};
}

// The key's length as a person would count it; the key itself is never logged.
qsizetype characterCount(const QString &text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

QString errorMessageOr(const std::optional<APIError> &error, const QString &fallback) {
    return error ? error->message : fallback;
}
} // namespace

KIVOClient::KIVOClient(QObject *parent) : KIVOClient(Timeouts{}, parent) {}

KIVOClient::KIVOClient(Timeouts timeouts, QObject *parent) : QObject(parent), m_timeouts(timeouts) {}

QNetworkAccessManager *KIVOClient::network() {
    // Made on the first request: an app that sits in the tray unopened keeps Qt Network's machinery
    // out of its memory.
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        // The per-request time-outs are all shorter; this bounds anything that sets none.
        m_network->setTransferTimeout(static_cast<int>(m_timeouts.chat.count()));
    }
    return m_network;
}

QCoro::Task<std::expected<ServiceAnswer, TransportError>> KIVOClient::send(QString serverURL, QString apiKey,
                                                                           ServiceRequest request) {
    // A line break in a header value would end the header and let the key's text add headers of its own.
    if (apiKey.contains(u'\r') || apiKey.contains(u'\n') || apiKey.contains(QChar(u'\0')))
        co_return std::unexpected(
            TransportError{QNetworkReply::ProtocolInvalidOperationError,
                           QStringLiteral("The API key contains a line break and cannot be sent")});
    const QNetworkRequest networkRequest = request.toNetworkRequest(serverURL, apiKey);
    QScopedPointer<QNetworkReply, QScopedPointerDeleteLater> reply(request.method == ServiceRequest::Method::Get
                                                                       ? network()->get(networkRequest)
                                                                       : network()->post(networkRequest, request.body));
    co_await reply.get();
    co_return ServiceAnswer::fromReply(*reply);
}

QCoro::Task<Result<bool>> KIVOClient::checkHealth(QString serverURL, QString apiKey) {
    const ServiceRequest request{
        ServiceRequest::Method::Get, QStringLiteral("/v0/api/health"), {}, false, m_timeouts.status, {}};
    kivoLog(QStringLiteral("Health check URL: ") + request.url(serverURL).toString());
    kivoLog(QStringLiteral("API Key length: %1").arg(characterCount(apiKey)));

    const auto outcome = [&](std::expected<ServiceAnswer, TransportError> answer) -> Result<bool> {
        if (!answer)
            return std::unexpected(answer.error());
        if (!answer->status) {
            kivoLog(QStringLiteral("Invalid response type"));
            return std::unexpected(KIVOError::invalidResponse());
        }
        const int status = *answer->status;
        kivoLog(QStringLiteral("Health status code: %1").arg(status));
        if (status != 200 && status != 503) {
            kivoLog(QStringLiteral("Unexpected status code"));
            return std::unexpected(KIVOError::httpError(status));
        }
        const auto health = HealthResponse::decode(answer->body);
        if (!health)
            return std::unexpected(health.error());
        kivoLog(QStringLiteral("Health response: success=%1, status=%2")
                    .arg(health->success ? QStringLiteral("true") : QStringLiteral("false"), health->data.status));
        return health->success && health->data.status == QLatin1String("healthy");
    };

    Result<bool> result = outcome(co_await send(serverURL, apiKey, request));
    if (!result)
        kivoLog(QStringLiteral("Health check error: ") + result.error().diagnostic());
    co_return result;
}

QCoro::Task<Result<QList<Message>>> KIVOClient::fetchHistory(QString serverURL, QString apiKey, int limit) {
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("type"), QStringLiteral("history"));
    query.addQueryItem(QStringLiteral("limit"), QString::number(limit));
    const ServiceRequest request{
        ServiceRequest::Method::Get, QStringLiteral("/v0/api/data"), query, true, m_timeouts.data, {}};
    const auto answer = co_await send(serverURL, apiKey, request);
    if (!answer)
        co_return std::unexpected(answer.error());
    if (answer->status != 200)
        co_return std::unexpected(KIVOError::invalidResponse());
    const auto history = HistoryResponse::decode(answer->body);
    if (!history)
        co_return std::unexpected(history.error());
    if (history->success && history->data)
        co_return messagesFromHistory(history->data->messages);
    co_return std::unexpected(KIVOError::apiError(errorMessageOr(history->error, QStringLiteral("Unknown error"))));
}

QCoro::Task<Result<QString>> KIVOClient::getTier(QString serverURL, QString apiKey) {
    kivoLog(QStringLiteral("Getting current tier..."));
    const ServiceRequest request = actionRequest(QStringLiteral("get_llm_tier"), {}, m_timeouts.data);
    const auto answer = co_await send(serverURL, apiKey, request);
    if (!answer)
        co_return std::unexpected(answer.error());
    if (answer->status != 200) {
        kivoLog(QStringLiteral("Failed to get tier: invalid response"));
        co_return std::unexpected(KIVOError::invalidResponse());
    }
    const auto tier = TierResponse::decode(answer->body);
    if (!tier)
        co_return std::unexpected(tier.error());
    if (tier->success && tier->data && tier->data->tier) {
        kivoLog(QStringLiteral("Current tier: ") + *tier->data->tier);
        co_return *tier->data->tier;
    }
    kivoLog(QStringLiteral("Failed to get tier: ") + errorMessageOr(tier->error, QStringLiteral("unknown")));
    co_return std::unexpected(KIVOError::apiError(errorMessageOr(tier->error, QStringLiteral("Failed to get tier"))));
}

QCoro::Task<Result<void>> KIVOClient::setTier(QString serverURL, QString apiKey, QString tier) {
    kivoLog(QStringLiteral("Setting tier to: ") + tier);
    const ServiceRequest request =
        actionRequest(QStringLiteral("set_llm_tier"), {{QStringLiteral("tier"), tier}}, m_timeouts.data);
    const auto answer = co_await send(serverURL, apiKey, request);
    if (!answer)
        co_return std::unexpected(answer.error());
    if (answer->status != 200) {
        kivoLog(QStringLiteral("Failed to set tier: invalid response"));
        co_return std::unexpected(KIVOError::invalidResponse());
    }
    const auto response = TierResponse::decode(answer->body);
    if (!response)
        co_return std::unexpected(response.error());
    if (response->success) {
        kivoLog(QStringLiteral("Tier set successfully to: ") + tier);
        co_return {};
    }
    kivoLog(QStringLiteral("Failed to set tier: ") + errorMessageOr(response->error, QStringLiteral("unknown")));
    co_return std::unexpected(
        KIVOError::apiError(errorMessageOr(response->error, QStringLiteral("Failed to set tier"))));
}

QCoro::Task<Result<bool>> KIVOClient::getSegmentStatus(QString serverURL, QString apiKey) {
    const ServiceRequest request = actionRequest(QStringLiteral("get_segment_status"), {}, m_timeouts.status);
    const auto answer = co_await send(serverURL, apiKey, request);
    if (!answer)
        co_return std::unexpected(answer.error());
    if (answer->status != 200)
        co_return std::unexpected(KIVOError::invalidResponse());
    const auto segment = SegmentStatusResponse::decode(answer->body);
    if (!segment)
        co_return std::unexpected(segment.error());
    if (segment->success && segment->data)
        co_return segment->data->hasActiveSegment;
    co_return std::unexpected(
        KIVOError::apiError(errorMessageOr(segment->error, QStringLiteral("Failed to get segment status"))));
}

QCoro::Task<Result<ChatResponse>> KIVOClient::postChat(QString serverURL, QString apiKey, QString message) {
    kivoLog(QStringLiteral("Sending chat message..."));
    const ServiceRequest request{
        ServiceRequest::Method::Post, QStringLiteral("/v0/api/chat"), {}, true, m_timeouts.chat,
        ChatRequest{message}.toJson()};
    const auto answer = co_await send(serverURL, apiKey, request);
    if (!answer)
        co_return std::unexpected(answer.error());
    if (answer->status != 200)
        co_return std::unexpected(KIVOError::invalidResponse());
    auto chat = ChatResponse::decode(answer->body);
    if (!chat)
        co_return std::unexpected(chat.error());
    co_return std::move(*chat);
}

Result<QString> KIVOClient::extractReply(const ChatResponse &response) {
    if (response.success && response.data)
        return stripEmotionTags(response.data->response);
    return std::unexpected(KIVOError::apiError(errorMessageOr(response.error, QStringLiteral("Unknown error"))));
}

void KIVOClient::stopExchange() {
    m_exchangeStopped = true;
    if (!m_exchangeBeforeRevert || !m_network)
        return;
    // An aborted reply resumes its waiting step at once; a revert that step starts is a new reply, not in
    // this list, and goes on.
    QList<QPointer<QNetworkReply>> replies;
    for (QNetworkReply *reply : m_network->findChildren<QNetworkReply *>(Qt::FindDirectChildrenOnly))
        replies.append(reply);
    for (const QPointer<QNetworkReply> &reply : std::as_const(replies)) {
        if (reply)
            reply->abort();
    }
}

QCoro::Task<Result<QString>> KIVOClient::sendMessage(QString serverURL, QString apiKey, QString message) {
    m_exchangeStopped = false;
    m_exchangeBeforeRevert = true;
    kivoLog(QStringLiteral("=== Starting JIT tier switch ==="));
    std::optional<QString> originalTier;
    if (const auto tier = co_await getTier(serverURL, apiKey)) {
        originalTier = *tier;
        kivoLog(QStringLiteral("Original tier saved: ") + *tier);
        Q_EMIT tierSwitchPending(*tier);
    } else {
        kivoLog(QStringLiteral("Failed to get original tier: ") + tier.error().diagnostic());
    }

    // Whether the switch worked does not matter: the chat goes out either way. A stopped exchange
    // switches nothing more and sends no chat; it only puts the tier back.
    if (!m_exchangeStopped)
        co_await setTier(serverURL, apiKey, chatTier);
    Result<ChatResponse> chat =
        std::unexpected(TransportError{QNetworkReply::OperationCanceledError, QStringLiteral("Operation canceled")});
    if (!m_exchangeStopped)
        chat = co_await postChat(serverURL, apiKey, message);
    m_exchangeBeforeRevert = false;

    if (chat) {
        kivoLog(QStringLiteral("Chat complete, reverting tier..."));
        if (originalTier) {
            kivoLog(QStringLiteral("Reverting to original tier: ") + *originalTier);
            if (const auto revert = co_await setTier(serverURL, apiKey, *originalTier)) {
                kivoLog(QStringLiteral("Revert successful"));
                Q_EMIT tierReverted(*originalTier);
            } else {
                kivoLog(QStringLiteral("Revert FAILED: ") + revert.error().diagnostic());
                Q_EMIT tierRevertFailed(*originalTier, revert.error().description());
            }
        } else {
            kivoLog(QStringLiteral("No original tier to revert to (was nil)"));
        }
        kivoLog(QStringLiteral("=== JIT tier switch complete ==="));
        // The envelope is judged only after the tier is back.
        co_return extractReply(*chat);
    }

    kivoLog(QStringLiteral("Chat failed, reverting tier..."));
    if (originalTier) {
        if (const auto revert = co_await setTier(serverURL, apiKey, *originalTier)) {
            kivoLog(QStringLiteral("Revert successful (after chat error)"));
            Q_EMIT tierReverted(*originalTier);
        } else {
            kivoLog(QStringLiteral("Revert FAILED (after chat error): ") + revert.error().diagnostic());
            Q_EMIT tierRevertFailed(*originalTier, revert.error().description());
        }
    }
    kivoLog(QStringLiteral("=== JIT tier switch complete (with error) ==="));
    co_return std::unexpected(chat.error());
}
