#include "ReplyBounds.h"

#include "ClientError.h"

#include <utility>

namespace {
constexpr qint64 readBufferBytes = 256 * 1024;
}

ReplyBounds::ReplyBounds(QNetworkReply *reply, std::chrono::milliseconds deadline, qint64 maxBytes)
    : QObject(reply), m_reply(reply), m_maxBytes(maxBytes) {
    // Without a read buffer limit Qt's network thread reads a chunked body as long as bytes keep coming
    // and hands nothing over until they pause: an endless body would fill memory there, out of the cap's
    // sight, and keep that thread from every other request. With one, it reads only as the bytes are
    // taken here. The limit reaches that thread only once the request has started there, which for a
    // POST happens on a later turn of the event loop: so it is set now and again on that turn.
    reply->setReadBufferSize(readBufferBytes);
    QMetaObject::invokeMethod(
        this, [reply] { reply->setReadBufferSize(readBufferBytes); }, Qt::QueuedConnection);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { stop(QString::fromUtf8(TransportText::timedOut)); });
    m_deadline.start(deadline);
    connect(reply, &QNetworkReply::metaDataChanged, this, &ReplyBounds::checkAnnouncedLength);
    connect(reply, &QNetworkReply::readyRead, this, &ReplyBounds::readArrived);
    connect(reply, &QNetworkReply::finished, &m_deadline, &QTimer::stop);
}

void ReplyBounds::checkAnnouncedLength() {
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > m_maxBytes)
        stop(QString::fromUtf8(TransportText::tooLarge));
}

void ReplyBounds::readArrived() {
    // Taking the bytes as they come keeps Qt reading (it may hold back while its buffer is unread) and
    // lets the cap count what arrived, after decompression. At most one read past the cap is held.
    if (m_failure)
        return;
    // Only what is there: QIODevice::read allocates the whole size it is asked for before reading.
    m_body += m_reply->read(qMin(m_reply->bytesAvailable(), m_maxBytes + 1 - m_body.size()));
    if (m_body.size() > m_maxBytes) {
        m_body.clear();
        stop(QString::fromUtf8(TransportText::tooLarge));
    }
}

QByteArray ReplyBounds::takeBody() {
    readArrived();
    return std::exchange(m_body, {});
}

void ReplyBounds::stop(const QString &reason) {
    if (m_failure)
        return;
    m_failure = reason;
    m_deadline.stop();
    // Aborting drops what was buffered and closes the connection, so a flood stops here.
    if (!m_reply->isFinished())
        m_reply->abort();
}
