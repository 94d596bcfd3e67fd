#include "ReplyBounds.h"

ReplyBounds::ReplyBounds(QNetworkReply *reply, std::chrono::milliseconds deadline, qint64 maxBytes)
    : QObject(reply), m_reply(reply), m_maxBytes(maxBytes) {
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { stop(QStringLiteral("The request timed out")); });
    m_deadline.start(deadline);
    connect(reply, &QNetworkReply::metaDataChanged, this, &ReplyBounds::checkAnnouncedLength);
    connect(reply, &QNetworkReply::readyRead, this, &ReplyBounds::checkReceived);
    connect(reply, &QNetworkReply::finished, &m_deadline, &QTimer::stop);
}

void ReplyBounds::checkAnnouncedLength() {
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > m_maxBytes)
        stop(QStringLiteral("The response is too large"));
}

void ReplyBounds::checkReceived() {
    // Nothing is read before the reply finishes, so what is available is all that arrived (decompressed).
    if (m_reply->bytesAvailable() > m_maxBytes)
        stop(QStringLiteral("The response is too large"));
}

void ReplyBounds::stop(const QString &reason) {
    if (m_failure || m_reply->isFinished())
        return;
    m_failure = reason;
    m_deadline.stop();
    // Aborting drops what was buffered and closes the connection, so a flood stops here.
    m_reply->abort();
}
