#include "ServiceAnswer.h"

namespace {
// Qt reports an HTTP status of 400 or more as a reply error of one of these ranges; such a reply is an
// answer, judged by its status. Any other error is the transport's, also on a reply that has a status:
// a body that does not decompress, for one, comes as a content error on a 200.
bool isStatusError(QNetworkReply::NetworkError code, const QVariant &status) {
    const bool statusRange =
        (code >= QNetworkReply::ContentAccessDenied && code <= QNetworkReply::UnknownContentError) ||
        (code >= QNetworkReply::InternalServerError && code <= QNetworkReply::UnknownServerError);
    return statusRange && status.isValid() && status.toInt() >= 400;
}

QString transportText(const QNetworkReply &reply, const QVariant &status) {
    if (reply.error() == QNetworkReply::TimeoutError)
        return QString::fromUtf8(TransportText::timedOut);
    QString text = reply.errorString().trimmed();
    // The answer began but its body could not be read (Qt says "Decompression failed: " and the like).
    if (status.isValid()) {
        if (text.endsWith(u':'))
            text.chop(1);
        return QString::fromUtf8(TransportText::unreadable).arg(text);
    }
    return text;
}
} // namespace

std::expected<ServiceAnswer, TransportError> ServiceAnswer::fromReply(const QNetworkReply &reply, QByteArray body) {
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const auto code = reply.error();
    if (code != QNetworkReply::NoError && !isStatusError(code, status))
        return std::unexpected(TransportError{code, transportText(reply, status)});
    ServiceAnswer answer;
    if (status.isValid())
        answer.status = status.toInt();
    answer.body = std::move(body);
    return answer;
}
