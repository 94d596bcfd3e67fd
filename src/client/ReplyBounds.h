#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <optional>

// Reads one reply's body as it arrives, within the bounds of its call, and aborts the reply when it
// crosses one:
// - a deadline for the whole request, from sending it to the last byte of the answer (a transfer
//   time-out alone starts again with every byte, so an answer trickled byte by byte would never end);
// - a cap on the body: an announced Content-Length above it is refused before the body is read, and a
//   body that grows past it (no length, a wrong one, or decompression) is stopped as it arrives.
// It is the reply's child, so it goes when the reply does.
class ReplyBounds : public QObject {
public:
    ReplyBounds(QNetworkReply *reply, std::chrono::milliseconds deadline, qint64 maxBytes);

    // Why the reply was aborted, in the words the user reads; nothing while it was not.
    const std::optional<QString> &failure() const { return m_failure; }
    // The body received so far; the whole body once the reply has finished.
    QByteArray takeBody();

private:
    void checkAnnouncedLength();
    void readArrived();
    void stop(const QString &reason);

    QNetworkReply *m_reply;
    qint64 m_maxBytes;
    QTimer m_deadline;
    std::optional<QString> m_failure;
    QByteArray m_body;
};
