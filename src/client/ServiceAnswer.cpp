#include "ServiceAnswer.h"

namespace {
// Errors of the connection itself (refused, closed, timed out, TLS...), as opposed to a status.
bool isConnectionError(QNetworkReply::NetworkError code) {
    return code > QNetworkReply::NoError && code <= QNetworkReply::UnknownNetworkError;
}

QString transportText(const QNetworkReply &reply) {
    // The transfer time-out aborts the reply, which Qt reports as a cancellation; the client never
    // cancels a request itself, so both mean the wait ran out.
    const auto code = reply.error();
    if (code == QNetworkReply::OperationCanceledError || code == QNetworkReply::TimeoutError)
        return QStringLiteral("The request timed out");
    return reply.errorString();
}
} // namespace

std::expected<ServiceAnswer, TransportError> ServiceAnswer::fromReply(QNetworkReply &reply) {
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const auto code = reply.error();
    if (isConnectionError(code) || (code != QNetworkReply::NoError && !status.isValid()))
        return std::unexpected(TransportError{code, transportText(reply)});
    ServiceAnswer answer;
    if (status.isValid())
        answer.status = status.toInt();
    answer.body = reply.readAll();
    return answer;
}
