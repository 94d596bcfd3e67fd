#include "ServiceAnswer.h"

namespace {
// Qt reports HTTP error statuses as reply errors of these two ranges; every other error is the
// transport's (connection, TLS, proxy, or a protocol failure such as a body that does not decompress).
bool isStatusError(QNetworkReply::NetworkError code) {
    return (code >= QNetworkReply::ContentAccessDenied && code <= QNetworkReply::UnknownContentError) ||
           (code >= QNetworkReply::InternalServerError && code <= QNetworkReply::UnknownServerError);
}

QString transportText(const QNetworkReply &reply) {
    switch (reply.error()) {
    case QNetworkReply::TimeoutError:
        return QStringLiteral("The request timed out");
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::ProtocolFailure:
        return QStringLiteral("The server's answer could not be read: ") + reply.errorString();
    default:
        return reply.errorString();
    }
}
} // namespace

std::expected<ServiceAnswer, TransportError> ServiceAnswer::fromReply(QNetworkReply &reply) {
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const auto code = reply.error();
    if (code != QNetworkReply::NoError && !(status.isValid() && isStatusError(code)))
        return std::unexpected(TransportError{code, transportText(reply)});
    ServiceAnswer answer;
    if (status.isValid())
        answer.status = status.toInt();
    answer.body = reply.readAll();
    return answer;
}
