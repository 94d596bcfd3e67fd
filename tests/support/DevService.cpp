/*
 * Starts the Python dev service as a child process and steers it over HTTP on behalf of tests. The
 * constructor waits for the service's ready line and takes the origin and port from it; if that
 * does not work out, it leaves the reason in m_error. Scripting answers, reading back requests and
 * changing state all go through control(), which opens a new connection per call and returns JSON
 * only for status 200. The calls block the calling thread within time limits and need no running
 * event loop.
 */
#include "DevService.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTcpSocket>

#include <csignal>
#include <sys/prctl.h>

namespace {
// Applied twice in the constructor, once to starting the process and once to its ready line, so a
// start can take up to 30 seconds in all.
constexpr int startTimeoutMs = 15000;
constexpr int controlTimeoutMs = 10000;
} // namespace

QString DevService::defaultKey() {
    return QStringLiteral("kivo-dev-key");
}

QJsonObject DevService::Request::json() const {
    // A body that is not a JSON object gives an empty object, whose fields read as empty strings.
    return QJsonDocument::fromJson(body).object();
}

// Turns each request into a short phrase that a test can compare: a chat with the message "hi"
// becomes "chat hi", and a request that matches no case becomes its method and path. The chat path
// is tested first, so an action in a chat body has no effect.
QStringList DevService::summary(const QList<Request> &requests) {
    QStringList words;
    for (const Request &request : requests) {
        const QJsonObject body = request.json();
        const QString action = body.value(QStringLiteral("action")).toString();
        if (request.path == QLatin1String("/v0/api/chat"))
            words.append(QStringLiteral("chat ") + body.value(QStringLiteral("message")).toString());
        else if (action == QLatin1String("get_llm_tier"))
            words.append(QStringLiteral("get"));
        else if (action == QLatin1String("set_llm_tier"))
            words.append(QStringLiteral("set ") +
                         body.value(QStringLiteral("data")).toObject().value(QStringLiteral("tier")).toString());
        else
            words.append(request.method + u' ' + request.path);
    }
    return words;
}

DevService::DevService(const QStringList &arguments) {
    m_process.setProgram(QStringLiteral(KIVO_PYTHON3));
    // Port 0 lets the system pick a free port, so services of parallel tests do not collide. The
    // real number is known only from the ready line.
    m_process.setArguments(
        QStringList{QStringLiteral(KIVO_DEV_SERVICE_SCRIPT), QStringLiteral("--port"), QStringLiteral("0")} +
        arguments);
    // Tracebacks of the service show up in the test's output.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A test that crashes or is killed must not leave the service running.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // The channel mode and the child modifier must be set before this call, as they take effect
    // when the process is created.
    m_process.start();
    if (!m_process.waitForStarted(startTimeoutMs)) {
        m_error = QStringLiteral("cannot start the dev service: ") + m_process.errorString();
        return;
    }
    // Group 1 is the origin and group 2 the port within it: a line ending in ":40123" gives port
    // 40123. The anchors reject a line with other text around it.
    static const QRegularExpression ready(
        QStringLiteral("^kivo-dev-service listening on (http://127\\.0\\.0\\.1:(\\d+))$"));
    const QDeadlineTimer deadline(startTimeoutMs);
    // Waits for a whole line, because a read may deliver only part of one. Each wait gets just the
    // time left, so several partial reads cannot extend the limit, and a service that exits early
    // ends the wait at once.
    while (!m_process.canReadLine()) {
        if (deadline.hasExpired() || !m_process.waitForReadyRead(int(deadline.remainingTime()))) {
            m_error = QStringLiteral("the dev service did not report ready: ") + m_process.errorString();
            return;
        }
    }
    const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
    const auto match = ready.match(line);
    if (!match.hasMatch()) {
        m_error = QStringLiteral("unexpected first line from the dev service: ") + line;
        return;
    }
    // Port and origin are set only here, after the checks above have passed.
    m_port = match.captured(2).toUShort();
    m_origin = match.captured(1);
}

DevService::~DevService() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Asks the service to end by itself first and kills it only if it is still there after 5
    // seconds. The second wait collects the killed process before QProcess is destroyed.
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

std::optional<QJsonObject> DevService::control(const QByteArray &method, const QByteArray &path,
                                               const QJsonObject &body) {
    // m_error is left as it is here, so the reason for a failed start stays readable.
    if (!isRunning())
        return std::nullopt;
    // An empty object is sent as no body at all, with a Content-Length of 0.
    const QByteArray payload = body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson(QJsonDocument::Compact);
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_port);
    if (!socket.waitForConnected(controlTimeoutMs)) {
        m_error = QStringLiteral("control connection failed: ") + socket.errorString();
        return std::nullopt;
    }
    socket.write(method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
                 "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(payload.size()) +
                 "\r\n\r\n" + payload);
    // The service closes the connection after its answer.
    QByteArray response;
    const QDeadlineTimer deadline(controlTimeoutMs);
    // The end of the connection marks the end of the answer, so reading goes on until the service
    // closes it or the time is up.
    while (socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        socket.waitForReadyRead(int(deadline.remainingTime()));
        response += socket.readAll();
    }
    // Picks up bytes that arrived together with the close, after which the loop no longer runs.
    response += socket.readAll();

    const qsizetype split = response.indexOf("\r\n\r\n");
    // "HTTP/1.1 200 OK" splits into three parts, and the second is the status. An answer without
    // the blank line after its headers is treated as incomplete.
    const QList<QByteArray> statusLine = response.left(response.indexOf("\r\n")).split(' ');
    if (split < 0 || statusLine.size() < 2) {
        m_error =
            QStringLiteral("no complete answer to %1 %2").arg(QString::fromLatin1(method), QString::fromLatin1(path));
        return std::nullopt;
    }
    // A status that is not a number becomes 0 and is handled as a failure below.
    const int status = statusLine.at(1).toInt();
    const QJsonObject answer = QJsonDocument::fromJson(response.mid(split + 4)).object();
    if (status != 200) {
        m_error = QStringLiteral("%1 %2 failed with %3: %4")
                      .arg(QString::fromLatin1(method), QString::fromLatin1(path))
                      .arg(status)
                      .arg(answer.value(QStringLiteral("error")).toString());
        return std::nullopt;
    }
    return answer;
}

bool DevService::script(const Answer &answer) {
    // Optional fields are sent only when they differ from their unset value: 0 for the status, a
    // negative number for the content length, an empty string or no value for others. A content
    // length of 0 is therefore sent.
    QJsonObject entry{{QStringLiteral("path"), answer.path}, {QStringLiteral("count"), answer.count}};
    if (!answer.action.isEmpty())
        entry.insert(QStringLiteral("action"), answer.action);
    if (answer.status != 0)
        entry.insert(QStringLiteral("status"), answer.status);
    if (answer.body) {
        // Bytes that are not UTF-8 go as base64, so they reach the client unchanged.
        const QString text = QString::fromUtf8(*answer.body);
        // Decoding replaces invalid bytes, so only valid UTF-8 survives the round trip. A lone
        // 0xFF comes back as the three bytes EF BF BD, differs from the original and goes as
        // base64.
        if (text.toUtf8() == *answer.body)
            entry.insert(QStringLiteral("body"), text);
        else
            entry.insert(QStringLiteral("body_base64"), QString::fromLatin1(answer.body->toBase64()));
    }
    if (answer.delayMs > 0)
        entry.insert(QStringLiteral("delay_ms"), answer.delayMs);
    if (answer.drop)
        entry.insert(QStringLiteral("drop"), true);
    if (!answer.redirect.isEmpty())
        entry.insert(QStringLiteral("redirect"), answer.redirect);
    if (!answer.generate.isEmpty())
        entry.insert(QStringLiteral("generate"), answer.generate);
    if (answer.gzip)
        entry.insert(QStringLiteral("gzip"), true);
    if (!answer.framing.isEmpty())
        entry.insert(QStringLiteral("framing"), answer.framing);
    if (answer.contentLength >= 0)
        entry.insert(QStringLiteral("content_length"), answer.contentLength);
    if (answer.trickleMs > 0)
        entry.insert(QStringLiteral("trickle_ms"), answer.trickleMs);
    if (answer.raw)
        entry.insert(QStringLiteral("raw_base64"), QString::fromLatin1(answer.raw->toBase64()));
    return control("POST", "/_control/script", entry).has_value();
}

// An empty list can mean that nothing was received or that the control call failed.
QList<DevService::Request> DevService::requests() {
    QList<Request> requests;
    const auto answer = control("GET", "/_control/requests");
    if (!answer)
        return requests;
    for (const QJsonValue &value : answer->value(QStringLiteral("requests")).toArray()) {
        const QJsonObject object = value.toObject();
        // Filled by position, so the order must follow the fields of Request. The empty braces
        // hold the place of the headers, which are added one by one below.
        Request request{object.value(QStringLiteral("method")).toString(),
                        object.value(QStringLiteral("path")).toString(),
                        object.value(QStringLiteral("query")).toString(),
                        {},
                        object.value(QStringLiteral("body")).toString().toUtf8()};
        const QJsonObject headers = object.value(QStringLiteral("headers")).toObject();
        for (auto it = headers.begin(); it != headers.end(); ++it)
            request.headers.insert(it.key(), it.value().toString());
        requests.append(std::move(request));
    }
    return requests;
}

bool DevService::clearRequests() {
    return control("DELETE", "/_control/requests").has_value();
}

bool DevService::reset() {
    return control("POST", "/_control/reset").has_value();
}

bool DevService::setState(const QJsonObject &state) {
    // An empty state reaches the service as a request without a body, since control() leaves out
    // empty objects.
    return control("POST", "/_control/state", state).has_value();
}

QJsonObject DevService::state() {
    // A failed call also gives an empty object, so the result alone does not tell it from an empty
    // state.
    return control("GET", "/_control/state").value_or(QJsonObject());
}
