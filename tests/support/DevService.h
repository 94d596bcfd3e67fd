#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

// The dev service (tools/dev-service) as a child process on a free loopback port, with synchronous
// helpers for its control API. Control calls block on their own socket without running the event
// loop, so nothing else in the test moves while one is made. The child is ended in the destructor.
class DevService {
public:
    // One scripted answer. Fields left at their defaults keep the service's own behaviour.
    struct Answer {
        QString path;
        // Only for the actions endpoint: match this action name; empty matches any request to the path.
        QString action = {};
        int count = 1;
        // 0 keeps the service's status (302 for a redirect).
        int status = 0;
        // Sent as is, so it may be anything, invalid JSON included.
        std::optional<QByteArray> body = {};
        int delayMs = 0;
        // Close the connection without answering.
        bool drop = false;
        // Answer with this Location.
        QString redirect = {};
        // A body the service makes itself, e.g. {"kind":"chat","bytes":N} or {"kind":"history","messages":N}
        // (tools/dev-service/README.md); replaces `body`.
        QJsonObject generate = {};
        // Compress the body with gzip and say so in Content-Encoding.
        bool gzip = false;
        // "length" (the default for a body of known size), "chunked" or "close".
        QString framing = {};
        // Announce this Content-Length whatever the body holds; -1 announces the true one.
        qint64 contentLength = -1;
        // Send the body one byte at a time, this many milliseconds apart.
        int trickleMs = 0;
        // Bytes written as the whole answer, status line and headers included.
        std::optional<QByteArray> raw = {};
    };

    // One service request as the dev service received it.
    struct Request {
        QString method;
        QString path;
        QString query;
        // Header names in lower case.
        QMap<QString, QString> headers;
        QByteArray body;

        // The body read as a JSON object; empty when it is not one.
        QJsonObject json() const;
    };

    // The requests, one word each in arrival order: "get", "set <tier>", "chat <message>", else "METHOD path".
    static QStringList summary(const QList<Request> &requests);

    // The key the service accepts unless told otherwise.
    static QString defaultKey();

    // Starts the service and waits for its ready line; extra arguments go to the script ("--key", ...).
    explicit DevService(const QStringList &arguments = {});
    ~DevService();
    DevService(const DevService &) = delete;
    DevService &operator=(const DevService &) = delete;

    bool isRunning() const { return !m_origin.isEmpty(); }
    // Why the service did not start, or why the last control call failed.
    QString errorString() const { return m_error; }
    // "http://127.0.0.1:PORT", without a trailing slash.
    QString origin() const { return m_origin; }
    quint16 port() const { return m_port; }

    bool script(const Answer &answer);
    QList<Request> requests();
    bool clearRequests();
    // Back to the start state: tier, segment, health, history, key, scripts and recorded requests.
    bool reset();
    // Any of "tier", "max_tier", "key" (strings), "segment", "healthy" (booleans), "history" (array).
    bool setState(const QJsonObject &state);
    // The snapshot: "key", "tier", "max_tier", "segment", "healthy", "history", "scripted".
    QJsonObject state();

private:
    // One control call; the answer's JSON object, or nothing (with m_error set).
    std::optional<QJsonObject> control(const QByteArray &method, const QByteArray &path, const QJsonObject &body = {});

    QProcess m_process;
    QString m_origin;
    quint16 m_port = 0;
    QString m_error;
};
