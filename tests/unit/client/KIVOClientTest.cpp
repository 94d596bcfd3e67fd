/*
 * Drives the single operations of KIVOClient against a local DevService and checks both sides: the
 * request that reaches the service, and the outcome and log lines the client makes of the answer.
 * Most tests are tables whose rows name an Operation; run() turns it into the client call and its
 * result into text, and targetOf() gives the path and action under which the service is scripted.
 * The service is shared by the class and reset before each row. Scripts must be set before the
 * call they are meant for, and a LogCapture must exist before the lines it should collect.
 */
#include "KIVOClient.h"

#include "DevService.h"
#include "LogCapture.h"
#include "OutcomeText.h"
#include "RunTask.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace std::chrono_literals;

namespace {
enum class Operation { Health, History, GetTier, SetTier, Segment, Chat };

// What a scripted answer is matched on. The action is needed because three of the operations post
// to the same path; it stays empty for paths that have no action.
struct Target {
    QString path;
    QString action;
};

Target targetOf(Operation operation) {
    switch (operation) {
    case Operation::Health:
        return {QStringLiteral("/v0/api/health"), {}};
    case Operation::History:
        return {QStringLiteral("/v0/api/data"), {}};
    case Operation::GetTier:
        return {QStringLiteral("/v0/api/actions"), QStringLiteral("get_llm_tier")};
    case Operation::SetTier:
        return {QStringLiteral("/v0/api/actions"), QStringLiteral("set_llm_tier")};
    case Operation::Segment:
        return {QStringLiteral("/v0/api/actions"), QStringLiteral("get_segment_status")};
    case Operation::Chat:
        return {QStringLiteral("/v0/api/chat"), {}};
    }
    // Not reached for the listed operations, since each case above returns.
    return {};
}

// Runs one operation to its end; its outcome as OutcomeText writes it, or a note that it hung.
// The chat is the plain request followed by the reply's extraction, without the tier switch.
QString run(KIVOClient &client, Operation operation, const QString &origin, const QString &key) {
    // The outer value tells whether the task ended in time, the inner one whether the operation
    // succeeded, so a hang is never mistaken for an error from the client.
    const auto text = [](const auto &result) {
        return result ? outcomeText(*result) : QStringLiteral("did not finish");
    };
    switch (operation) {
    case Operation::Health:
        return text(runTask(client.checkHealth(origin, key)));
    case Operation::History:
        return text(runTask(client.fetchHistory(origin, key, 60)));
    case Operation::GetTier:
        return text(runTask(client.getTier(origin, key)));
    case Operation::SetTier:
        // The tier is fixed here, so the bodies and log lines expected in the tables all name
        // "balanced".
        return text(runTask(client.setTier(origin, key, QStringLiteral("balanced"))));
    case Operation::Segment:
        return text(runTask(client.getSegmentStatus(origin, key)));
    case Operation::Chat: {
        // The chat can end in three ways: the task hangs, the request fails, or an answer arrives
        // that extractReply still has to judge. A 200 with success set to false gets past the
        // request and is turned into an error in that last step.
        const auto chat = runTask(client.postChat(origin, key, QStringLiteral("Hello")));
        if (!chat)
            return QStringLiteral("did not finish");
        if (!*chat)
            return errorText(chat->error());
        // The first star opens the value from runTask, the second the successful result, so this
        // line may run only after both checks above.
        return outcomeText(KIVOClient::extractReply(**chat));
    }
    }
    return {};
}

QStringList withPrefix(const QStringList &lines, const QString &origin) {
    // Each line is taken by copy because replace() changes the string in place and the expected
    // list must stay as it is. With origin X, "Health check URL: {origin}/v0/api/health" becomes
    // "[KIVO] Health check URL: X/v0/api/health".
    QStringList prefixed;
    for (QString line : lines)
        prefixed.append(QStringLiteral("[KIVO] ") + line.replace(QStringLiteral("{origin}"), origin));
    return prefixed;
}

// The log lines every health check starts with, for the dev service's key.
QStringList healthPreamble() {
    // The origin stays a placeholder because the service's port is known only at run time. The log
    // gives the length of the key and not the key, so 12 changes if the service's default key
    // does.
    return {QStringLiteral("Health check URL: {origin}/v0/api/health"), QStringLiteral("API Key length: 12")};
}

// Shared by a row with status 200 and one with status 500, to show that the same body counts in
// one case and not in the other.
const QByteArray healthy = R"({"success":true,"data":{"status":"healthy"}})";
} // namespace

Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(KIVOClient::Timeouts)

class KIVOClientTest : public QObject {
    Q_OBJECT

private:
    // Started once for the class. Its port is part of origin(), so the address has to be asked for
    // at run time and cannot stand in a data table.
    std::unique_ptr<DevService> m_service;

    QString origin() const { return m_service->origin(); }
    static QString key() { return DevService::defaultKey(); }

    // A port on which nothing listens.
    static quint16 closedPort() {
        // Listening without a port number lets the system choose a free one. The number is read
        // while the server is still open; the server is then destroyed on return, which closes the
        // port again.
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        return server.serverPort();
    }

private Q_SLOTS:
    void initTestCase() {
        m_service = std::make_unique<DevService>();
        QVERIFY2(m_service->isRunning(), qPrintable(m_service->errorString()));
    }

    // Runs before each data row, so requests() starts empty and scripts from an earlier row are
    // gone. The exact request counts below depend on that.
    void init() { QVERIFY2(m_service->reset(), qPrintable(m_service->errorString())); }

    // What goes on the wire for each operation: method, path, query, headers and body.
    void requestTemplate_data() {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("apiKey");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("jsonContentType");
        QTest::addColumn<QByteArray>("body");

        const QString dev = DevService::defaultKey();
        // The health check is the one operation here that sends no Content-Type. The history
        // request does send one, although it has no body either.
        QTest::newRow("health") << Operation::Health << dev << "GET"
                                << "/v0/api/health"
                                << "" << false << QByteArray();
        // The limit in the query is the 60 that run() passes to fetchHistory.
        QTest::newRow("history") << Operation::History << dev << "GET"
                                 << "/v0/api/data"
                                 << "type=history&limit=60" << true << QByteArray();
        QTest::newRow("get tier") << Operation::GetTier << dev << "POST"
                                  << "/v0/api/actions"
                                  << "" << true
                                  << QByteArray(R"({"domain":"continuum","action":"get_llm_tier","data":{}})");
        QTest::newRow("set tier")
            << Operation::SetTier << dev << "POST"
            << "/v0/api/actions"
            << "" << true << QByteArray(R"({"domain":"continuum","action":"set_llm_tier","data":{"tier":"balanced"}})");
        QTest::newRow("segment status") << Operation::Segment << dev << "POST"
                                        << "/v0/api/actions"
                                        << "" << true
                                        << QByteArray(
                                               R"({"domain":"continuum","action":"get_segment_status","data":{}})");
        QTest::newRow("chat") << Operation::Chat << dev << "POST"
                              << "/v0/api/chat"
                              << "" << true << QByteArray(R"({"message":"Hello"})");
        // The key is sent unchanged: empty gives "Bearer " alone, spaces are kept.
        QTest::newRow("health, empty key") << Operation::Health << ""
                                           << "GET"
                                           << "/v0/api/health"
                                           << "" << false << QByteArray();
        QTest::newRow("chat, empty key") << Operation::Chat << ""
                                         << "POST"
                                         << "/v0/api/chat"
                                         << "" << true << QByteArray(R"({"message":"Hello"})");
        // The spaces at both ends count too: the header must read "Bearer " followed by the key
        // with its own leading and trailing space.
        QTest::newRow("get tier, key with spaces")
            << Operation::GetTier << " k e y "
            << "POST"
            << "/v0/api/actions"
            << "" << true << QByteArray(R"({"domain":"continuum","action":"get_llm_tier","data":{}})");
    }

    void requestTemplate() {
        QFETCH(Operation, operation);
        QFETCH(QString, apiKey);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QString, query);
        QFETCH(bool, jsonContentType);
        QFETCH(QByteArray, body);

        KIVOClient client;
        // The outcome is ignored on purpose: the rows with an unusual key look at what was sent,
        // not at how the service answered.
        run(client, operation, origin(), apiKey);
        const QList<DevService::Request> requests = m_service->requests();
        // Exactly one request also rules out a retry or an extra call. QCOMPARE leaves the
        // function on a mismatch, so first() below never meets an empty list.
        QCOMPARE(requests.size(), 1);
        const DevService::Request &request = requests.first();
        QCOMPARE(request.method, method);
        QCOMPARE(request.path, path);
        QCOMPARE(request.query, query);
        // The service reports header names in lower case, so they are looked up that way.
        QCOMPARE(request.headers.value(QStringLiteral("authorization")), QStringLiteral("Bearer ") + apiKey);
        // Compared as a boolean so that a header sent where none belongs fails as well as a
        // missing one.
        QCOMPARE(request.headers.contains(QStringLiteral("content-type")), jsonContentType);
        if (jsonContentType)
            QCOMPARE(request.headers.value(QStringLiteral("content-type")), QStringLiteral("application/json"));
        // An empty expectation needs the raw body to be empty. Otherwise both sides are compared
        // as parsed objects, so the order of members and the spacing do not matter.
        if (body.isEmpty())
            QVERIFY(request.body.isEmpty());
        else
            QCOMPARE(request.json(), QJsonDocument::fromJson(body).object());
    }

    // A key that could end the header line is never put on the wire.
    void keyWithLineBreakIsNotSent() {
        KIVOClient client;
        LogCapture log;
        // Put into the header unchanged, this key would end the Authorization line and add a
        // second header after it.
        const QString outcome = run(client, Operation::Health, origin(), QStringLiteral("abc\r\nX-Injected: yes"));
        QCOMPARE(outcome, QStringLiteral("transport: The API key contains a line break and cannot be sent"));
        QCOMPARE(log.lines().last(),
                 QStringLiteral("[KIVO] Health check error: The API key contains a line break and cannot be sent"));
        // A single trailing line feed is refused as well, and for a POST as for a GET.
        QCOMPARE(run(client, Operation::Chat, origin(), QStringLiteral("abc\n")),
                 QStringLiteral("transport: The API key contains a line break and cannot be sent"));
        // The error text alone would not prove that nothing was sent, so the service's own record
        // is checked.
        QVERIFY(m_service->requests().isEmpty());
    }

    // Status and envelope rules per operation, with every log line each case writes.
    void answers_data() {
        // Log lines are listed without the "[KIVO] " prefix, which withPrefix() adds. An empty
        // list means that the operation must write nothing at all.
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QStringList>("log");

        const QStringList pre = healthPreamble();
        // A healthy result needs both success set to true and the status "healthy" in exactly this
        // spelling. The next two rows break one condition each and give false, which is an answer
        // and not an error.
        QTest::newRow("health 200 healthy")
            << Operation::Health << 200 << healthy << "ok: true"
            << pre + QStringList{"Health status code: 200", "Health response: success=true, status=healthy"};
        QTest::newRow("health 200 success false")
            << Operation::Health << 200 << QByteArray(R"({"success":false,"data":{"status":"healthy"}})") << "ok: false"
            << pre + QStringList{"Health status code: 200", "Health response: success=false, status=healthy"};
        QTest::newRow("health 200 status in other case")
            << Operation::Health << 200 << QByteArray(R"({"success":true,"data":{"status":"Healthy"}})") << "ok: false"
            << pre + QStringList{"Health status code: 200", "Health response: success=true, status=Healthy"};
        // For the health check a 503 is read like a 200: the body is parsed, and a degraded
        // service counts as a plain "not healthy".
        QTest::newRow("health 503 degraded")
            << Operation::Health << 503 << QByteArray(R"({"success":true,"data":{"status":"degraded"}})") << "ok: false"
            << pre + QStringList{"Health status code: 503", "Health response: success=true, status=degraded"};
        // Because a 503 body is parsed, leaving out data is a decoding error, and the message in
        // the error member is not used.
        QTest::newRow("health 503 without data")
            << Operation::Health << 503 << QByteArray(R"({"success":false,"error":{"message":"down"}})")
            << "decoding: data"
            << pre + QStringList{"Health status code: 503",
                                 "Health check error: Could not read the server's answer: data is missing"};
        QTest::newRow("health 404") << Operation::Health << 404 << QByteArray("Not found") << "httpError(404)"
                                    << pre + QStringList{"Health status code: 404", "Unexpected status code",
                                                         "Health check error: httpError(404)"};
        // A 204 belongs to the success range but is refused like a 404: the health check reads
        // bodies for 200 and 503, not for a whole range.
        QTest::newRow("health 204") << Operation::Health << 204 << QByteArray() << "httpError(204)"
                                    << pre + QStringList{"Health status code: 204", "Unexpected status code",
                                                         "Health check error: httpError(204)"};
        // The status is judged before the body, so a healthy body cannot rescue a 500.
        QTest::newRow("health 500 with a healthy body")
            << Operation::Health << 500 << healthy << "httpError(500)"
            << pre + QStringList{"Health status code: 500", "Unexpected status code",
                                 "Health check error: httpError(500)"};

        QTest::newRow("history 200") << Operation::History << 200 << QByteArray(R"({"success":true,"data":{"messages":[
                                            {"role":"assistant","content":"b"},{"role":"user","content":"a"}]}})")
                                     << "ok: 2 messages" << QStringList();
        // Unlike the health check, the history gives invalidResponse for a wrong status and drops
        // the number.
        QTest::newRow("history 500") << Operation::History << 500 << QByteArray(R"({"success":false})")
                                     << "invalidResponse" << QStringList();
        QTest::newRow("history 404") << Operation::History << 404 << QByteArray() << "invalidResponse" << QStringList();
        // Without data and without an error message the client falls back to a text of its own.
        QTest::newRow("history without data") << Operation::History << 200 << QByteArray(R"({"success":true})")
                                              << "apiError(\"Unknown error\")" << QStringList();
        QTest::newRow("history refused") << Operation::History << 200
                                         << QByteArray(R"({"success":false,"error":{"message":"No history"}})")
                                         << "apiError(\"No history\")" << QStringList();
        // When data is present it wins, and the error beside it is ignored.
        QTest::newRow("history with data and error")
            << Operation::History << 200
            << QByteArray(R"({"success":true,"data":{"messages":[]},"error":{"message":"ignored"}})")
            << "ok: 0 messages" << QStringList();
        // Data is there but lacks its messages, so this is a decoding error that names the path
        // and not the fallback of the row without data.
        QTest::newRow("history without messages")
            << Operation::History << 200 << QByteArray(R"({"success":true,"data":{}})") << "decoding: data.messages"
            << QStringList();

        // The additional max_tier member does not disturb reading the tier.
        QTest::newRow("get tier") << Operation::GetTier << 200
                                  << QByteArray(R"({"success":true,"data":{"tier":"pro","max_tier":"pro"}})")
                                  << "ok: pro" << QStringList{"Getting current tier...", "Current tier: pro"};
        // The body would be acceptable, yet the status refuses it first. The log describes the
        // failure in words where the outcome says invalidResponse.
        QTest::newRow("get tier 500") << Operation::GetTier << 500
                                      << QByteArray(R"({"success":true,"data":{"tier":"pro"}})") << "invalidResponse"
                                      << QStringList{"Getting current tier...", "Failed to get tier: invalid response"};
        // A missing tier and, in the next row, missing data end alike: a fixed message in the
        // error and "unknown" in the log.
        QTest::newRow("get tier without tier")
            << Operation::GetTier << 200 << QByteArray(R"({"success":true,"data":{}})")
            << "apiError(\"Failed to get tier\")"
            << QStringList{"Getting current tier...", "Failed to get tier: unknown"};
        QTest::newRow("get tier without data")
            << Operation::GetTier << 200 << QByteArray(R"({"success":true})") << "apiError(\"Failed to get tier\")"
            << QStringList{"Getting current tier...", "Failed to get tier: unknown"};
        QTest::newRow("get tier refused")
            << Operation::GetTier << 200 << QByteArray(R"({"success":false,"error":{"message":"Nope"}})")
            << "apiError(\"Nope\")" << QStringList{"Getting current tier...", "Failed to get tier: Nope"};
        // An error object without a message cannot be decoded. No failure line follows in the log,
        // unlike for the refusals above.
        QTest::newRow("get tier, error without message")
            << Operation::GetTier << 200 << QByteArray(R"({"success":false,"error":{}})") << "decoding: error.message"
            << QStringList{"Getting current tier..."};

        // Setting a tier needs nothing but success set to true; the answer may leave out data.
        QTest::newRow("set tier without data")
            << Operation::SetTier << 200 << QByteArray(R"({"success":true})") << "ok"
            << QStringList{"Setting tier to: balanced", "Tier set successfully to: balanced"};
        // The log repeats the argument of the call, so "other" from the answer appears nowhere.
        QTest::newRow("set tier logs the tier asked for")
            << Operation::SetTier << 200 << QByteArray(R"({"success":true,"data":{"tier":"other"}})") << "ok"
            << QStringList{"Setting tier to: balanced", "Tier set successfully to: balanced"};
        QTest::newRow("set tier 500") << Operation::SetTier << 500 << QByteArray(R"({"success":true})")
                                      << "invalidResponse"
                                      << QStringList{"Setting tier to: balanced",
                                                     "Failed to set tier: invalid response"};
        QTest::newRow("set tier refused without error")
            << Operation::SetTier << 200 << QByteArray(R"({"success":false})") << "apiError(\"Failed to set tier\")"
            << QStringList{"Setting tier to: balanced", "Failed to set tier: unknown"};
        QTest::newRow("set tier refused")
            << Operation::SetTier << 200 << QByteArray(R"({"success":false,"error":{"message":"Locked"}})")
            << "apiError(\"Locked\")" << QStringList{"Setting tier to: balanced", "Failed to set tier: Locked"};
        // The body as a whole is not JSON, so there is no member to name and nothing follows
        // "decoding: ".
        QTest::newRow("set tier, not JSON") << Operation::SetTier << 200 << QByteArray("OK")
                                            << "decoding: " << QStringList{"Setting tier to: balanced"};

        QTest::newRow("segment active") << Operation::Segment << 200
                                        << QByteArray(R"({"success":true,"data":{"has_active_segment":true}})")
                                        << "ok: true" << QStringList();
        // False is a valid answer here and has to stay distinct from the missing data in the next
        // row, which is an error.
        QTest::newRow("segment inactive")
            << Operation::Segment << 200 << QByteArray(R"({"success":true,"data":{"has_active_segment":false}})")
            << "ok: false" << QStringList();
        QTest::newRow("segment without data") << Operation::Segment << 200 << QByteArray(R"({"success":true})")
                                              << "apiError(\"Failed to get segment status\")" << QStringList();
        QTest::newRow("segment refused") << Operation::Segment << 200
                                         << QByteArray(R"({"success":false,"error":{"message":"Busy"}})")
                                         << "apiError(\"Busy\")" << QStringList();
        QTest::newRow("segment 503") << Operation::Segment << 503 << QByteArray() << "invalidResponse" << QStringList();
        // The number 1 is not taken for true; the flag must be a JSON boolean.
        QTest::newRow("segment flag 1") << Operation::Segment << 200
                                        << QByteArray(R"({"success":true,"data":{"has_active_segment":1}})")
                                        << "decoding: data.has_active_segment" << QStringList();

        // Successful or not, a chat writes this one line in the rows below; the reason for a
        // failure shows in the outcome alone.
        const QStringList sending{"Sending chat message..."};
        // The emotion tag is removed together with the line break before it, leaving "Hello!".
        QTest::newRow("chat")
            << Operation::Chat << 200
            << QByteArray(R"({"success":true,"data":{"response":"Hello!\n<kivo:my_emotion>happy</kivo:my_emotion>"}})")
            << "ok: Hello!" << sending;
        // Markup in the service's message is passed on untouched; the client neither strips nor
        // escapes it.
        QTest::newRow("chat refused") << Operation::Chat << 200
                                      << QByteArray(R"({"success":false,"error":{"message":"Quota <b>exceeded</b>"}})")
                                      << "apiError(\"Quota <b>exceeded</b>\")" << sending;
        QTest::newRow("chat without data")
            << Operation::Chat << 200 << QByteArray(R"({"success":true})") << "apiError(\"Unknown error\")" << sending;
        QTest::newRow("chat 500") << Operation::Chat << 500 << QByteArray() << "invalidResponse" << sending;
        // A chat accepts 200 alone: a 201 with a complete body is still refused.
        QTest::newRow("chat 201") << Operation::Chat << 201 << QByteArray(R"({"success":true,"data":{"response":"x"}})")
                                  << "invalidResponse" << sending;
        // The body breaks off in the middle of a word, as a cut connection might leave it, and is
        // reported as undecodable without a path.
        QTest::newRow("chat, not JSON") << Operation::Chat << 200 << QByteArray("{\"success\":tru")
                                        << "decoding: " << sending;
        // The reply itself is readable, but a wrong type in the metadata still fails the whole
        // answer, and the path leads down to the member at fault.
        QTest::newRow("chat, tools_used a string")
            << Operation::Chat << 200
            << QByteArray(R"({"success":true,"data":{"response":"x","metadata":{"tools_used":"web"}}})")
            << "decoding: data.metadata.tools_used" << sending;
    }

    void answers() {
        QFETCH(Operation, operation);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, outcome);
        QFETCH(QStringList, log);

        const Target target = targetOf(operation);
        // The action keeps the script from answering another call on the shared actions path.
        QVERIFY(m_service->script({.path = target.path, .action = target.action, .status = status, .body = body}));
        KIVOClient client;
        LogCapture capture;
        QCOMPARE(run(client, operation, origin(), key()), outcome);
        // Whole lists are compared, so a missing, additional or reordered line fails the row.
        QCOMPARE(capture.lines(), withPrefix(log, origin()));
    }

    // The service's own answers to a wrong key, as they come from a real service.
    void wrongKey() {
        // Nothing is scripted, so the service checks the key itself. Of the three, the health
        // check alone passes on the 401; the others turn the same refusal into invalidResponse.
        KIVOClient client;
        QCOMPARE(run(client, Operation::Health, origin(), QStringLiteral("wrong")), QStringLiteral("httpError(401)"));
        QCOMPARE(run(client, Operation::History, origin(), QStringLiteral("wrong")), QStringLiteral("invalidResponse"));
        QCOMPARE(run(client, Operation::GetTier, origin(), QStringLiteral("wrong")), QStringLiteral("invalidResponse"));
    }

    // An answer that is not HTTP at all (a data: URL) is an invalid response.
    void notAnHttpResponse() {
        KIVOClient client;
        LogCapture capture;
        // The client appends its path to the origin, so the URL becomes
        // "data:application/json,/v0/api/health". Qt answers such a URL by itself, with the text
        // after the comma as content and without an HTTP status.
        const QString dataOrigin = QStringLiteral("data:application/json,");
        QCOMPARE(run(client, Operation::Health, dataOrigin, key()), QStringLiteral("invalidResponse"));
        // The lines name the URL in full, so withPrefix() finds no placeholder to replace and adds
        // just the prefix.
        QCOMPARE(capture.lines(),
                 withPrefix(QStringList{"Health check URL: data:application/json,/v0/api/health", "API Key length: 12",
                                        "Invalid response type", "Health check error: invalidResponse"},
                            dataOrigin));
        QCOMPARE(run(client, Operation::History, dataOrigin, key()), QStringLiteral("invalidResponse"));
    }

    // Failures below HTTP are passed on as transport errors, with their log lines.
    void transportFailures_data() {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<bool>("drop");       // otherwise nothing listens on the port
        QTest::addColumn<QStringList>("log"); // "{error}" stands for the error's text

        // The same three lines are expected whether the connection is refused or dropped; only the
        // error text put in later differs.
        QTest::newRow("health refused") << Operation::Health << false
                                        << QStringList{"Health check URL: {origin}/v0/api/health", "API Key length: 12",
                                                       "Health check error: {error}"};
        QTest::newRow("health dropped") << Operation::Health << true
                                        << QStringList{"Health check URL: {origin}/v0/api/health", "API Key length: 12",
                                                       "Health check error: {error}"};
        // For the tier calls a transport failure leaves the opening line alone in the log, while a
        // refusal in the answers table adds a "Failed to" line.
        QTest::newRow("get tier dropped") << Operation::GetTier << true << QStringList{"Getting current tier..."};
        QTest::newRow("set tier refused") << Operation::SetTier << false << QStringList{"Setting tier to: balanced"};
        QTest::newRow("history dropped") << Operation::History << true << QStringList();
        QTest::newRow("segment refused") << Operation::Segment << false << QStringList();
        QTest::newRow("chat dropped") << Operation::Chat << true << QStringList{"Sending chat message..."};
    }

    void transportFailures() {
        QFETCH(Operation, operation);
        QFETCH(bool, drop);
        QFETCH(QStringList, log);

        // Rows that do not drop the connection keep this address, where connecting fails at once.
        QString serviceOrigin = QStringLiteral("http://127.0.0.1:%1").arg(closedPort());
        if (drop) {
            // Qt's HTTP layer itself re-sends a request up to twice when the connection closes before any
            // answer; dropping three in a row makes the failure reach the client.
            const Target target = targetOf(operation);
            QVERIFY(m_service->script({.path = target.path, .action = target.action, .count = 3, .drop = true}));
            serviceOrigin = origin();
        }
        KIVOClient client;
        LogCapture capture;
        const QString outcome = run(client, operation, serviceOrigin, key());
        QVERIFY2(outcome.startsWith(QLatin1String("transport: ")), qPrintable(outcome));
        // Qt words these errors itself, so the text is taken from the outcome and then expected in
        // the log. This ties the two together without fixing the wording.
        const QString text = outcome.mid(QStringLiteral("transport: ").size());
        // An empty text would make the comparison of the log meaningless, so it is ruled out
        // first.
        QVERIFY(!text.isEmpty());
        // The origin must be the one this row really used, which is the closed port or the
        // service, and not origin() in both cases.
        QStringList expected = withPrefix(log, serviceOrigin);
        expected.replaceInStrings(QStringLiteral("{error}"), text);
        QCOMPARE(capture.lines(), expected);
    }

    // Each operation waits as long as its class of request allows, and no longer.
    void timeouts_data() {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<KIVOClient::Timeouts>("timeouts");
        QTest::addColumn<bool>("timesOut");

        // The limits are, in order, for status, data and chat requests. The service answers after
        // 1200 ms, so a limit of 150 ms must run out and one of 20 s must not. A row therefore
        // passes only if the operation is timed by the position it claims.
        const auto shortStatus = KIVOClient::Timeouts{150ms, 20s, 20s};
        const auto shortData = KIVOClient::Timeouts{20s, 150ms, 20s};
        const auto shortChat = KIVOClient::Timeouts{20s, 20s, 150ms};
        const auto longChat = KIVOClient::Timeouts{150ms, 150ms, 20s};
        QTest::newRow("health, status short") << Operation::Health << shortStatus << true;
        // The counterpart to the row above: shortening the two limits that do not apply must leave
        // the health check unharmed.
        QTest::newRow("health, others short") << Operation::Health << KIVOClient::Timeouts{20s, 150ms, 150ms} << false;
        // The segment status shares its path with the tier calls but is timed as a status request,
        // while those count as data. The class of a request thus cannot be read off its path.
        QTest::newRow("segment, status short") << Operation::Segment << shortStatus << true;
        QTest::newRow("segment, data short") << Operation::Segment << shortData << false;
        QTest::newRow("history, data short") << Operation::History << shortData << true;
        QTest::newRow("history, status short") << Operation::History << shortStatus << false;
        QTest::newRow("get tier, data short") << Operation::GetTier << shortData << true;
        QTest::newRow("set tier, data short") << Operation::SetTier << shortData << true;
        QTest::newRow("chat, chat short") << Operation::Chat << shortChat << true;
        // The chat has to survive 1200 ms although both other limits are 150 ms.
        QTest::newRow("chat, others short") << Operation::Chat << longChat << false;
    }

    void timeouts() {
        QFETCH(Operation, operation);
        QFETCH(KIVOClient::Timeouts, timeouts);
        QFETCH(bool, timesOut);

        const Target target = targetOf(operation);
        // Only the time is scripted, so a call that waits long enough gets a successful answer,
        // which the "ok" below relies on.
        QVERIFY(m_service->script({.path = target.path, .action = target.action, .delayMs = 1200}));
        KIVOClient client(timeouts);
        const QString outcome = run(client, operation, origin(), key());
        if (timesOut)
            QCOMPARE(outcome, QStringLiteral("transport: The request timed out"));
        else
            QVERIFY2(outcome.startsWith(QLatin1String("ok")), qPrintable(outcome));
    }

    // Redirects are followed only within the origin, so the key never reaches another host or port.
    void redirects_data() {
        QTest::addColumn<bool>("sameOrigin");
        QTest::newRow("same origin") << true;
        QTest::newRow("another port") << false;
    }

    void redirects() {
        QFETCH(bool, sameOrigin);
        // A second service on the same host differs from the first by its port alone, which is
        // already enough to make it another origin.
        DevService other;
        QVERIFY2(other.isRunning(), qPrintable(other.errorString()));
        const QString target = (sameOrigin ? origin() : other.origin()) + QStringLiteral("/v0/api/health");
        // The redirect is given once. In the same-origin row the request that follows it reaches
        // the normal health answer, which makes two requests in all.
        QVERIFY(m_service->script({.path = QStringLiteral("/v0/api/health"), .redirect = target}));

        KIVOClient client;
        const QString outcome = run(client, Operation::Health, origin(), key());
        if (sameOrigin) {
            QCOMPARE(outcome, QStringLiteral("ok: true"));
            const auto requests = m_service->requests();
            QCOMPARE(requests.size(), 2);
            // The followed request has to carry the key again, or the service would refuse it.
            QCOMPARE(requests.last().headers.value(QStringLiteral("authorization")), QStringLiteral("Bearer ") + key());
        } else {
            QVERIFY2(outcome.startsWith(QLatin1String("transport: ")), qPrintable(outcome));
            // An error alone would not rule out that the request had already gone out, so the
            // other service must have seen nothing at all.
            QVERIFY(other.requests().isEmpty());
        }
    }

    // History messages become Message values in the order received (newest first).
    void historyConversion_data() {
        QTest::addColumn<QByteArray>("messages");
        QTest::addColumn<QStringList>("expected"); // "role: content"

        // Roles are compared exactly: "User" with a capital is dropped like "system", so two of
        // the four messages remain, still in their order.
        QTest::newRow("roles other than user and assistant are dropped")
            << QByteArray(R"([{"role":"user","content":"a"},{"role":"system","content":"s"},
                              {"role":"assistant","content":"b"},{"role":"User","content":"c"}])")
            << QStringList{"user: a", "assistant: b"};
        // The image block is skipped and "one" is taken; later text blocks are not appended.
        QTest::newRow("first text block only")
            << QByteArray(R"([{"role":"assistant","content":[{"type":"image"},{"type":"text","text":"one"},
                              {"type":"text","text":"two"}]}])")
            << QStringList{"assistant: one"};
        // The first block of type text decides even when it has no text, so the result is empty
        // and "later" is not used in its place.
        QTest::newRow("first text block without text")
            << QByteArray(R"([{"role":"assistant","content":[{"type":"text"},{"type":"text","text":"later"}]}])")
            << QStringList{"assistant: "};
        // The block type is matched by case as well, so "Text" does not count as a text block.
        QTest::newRow("no text block") << QByteArray(R"([{"role":"user","content":[{"type":"Text","text":"x"}]}])")
                                       << QStringList{"user: "};
        // Content that is empty after stripping stays in the list as an empty message, so three
        // messages in give three out. Spaces around the text are trimmed for the user's message
        // too.
        QTest::newRow("emotion tags stripped, empty messages kept")
            << QByteArray(R"([{"role":"assistant","content":"Fine.\n<kivo:my_emotion>calm</kivo:my_emotion>"},
                              {"role":"assistant","content":"<kivo:my_emotion>calm</kivo:my_emotion>"},
                              {"role":"user","content":"  spaced  "}])")
            << QStringList{"assistant: Fine.", "assistant: ", "user: spaced"};
        // Content of an unexpected type does not fail the history. A number, or a block without a
        // type, just gives an empty text.
        QTest::newRow("odd content is empty") << QByteArray(R"([{"role":"user","content":7},
                                                            {"role":"user","content":[{"text":"no type"}]}])")
                                              << QStringList{"user: ", "user: "};
    }

    void historyConversion() {
        QFETCH(QByteArray, messages);
        QFETCH(QStringList, expected);

        // The messages become the service's own history instead of a scripted answer, so they take
        // the ordinary way through its data endpoint.
        QVERIFY(m_service->setState({{QStringLiteral("history"), QJsonDocument::fromJson(messages).array()}}));
        KIVOClient client;
        // The messages given here carry no time, so the client must set one. Taking the time
        // before and after the call gives the range in which each timestamp has to lie.
        const QDateTime before = QDateTime::currentDateTime();
        const auto result = runTask(client.fetchHistory(origin(), key(), 60));
        const QDateTime after = QDateTime::currentDateTime();
        // The first check is that the task ended, the second that it succeeded; the error text in
        // the second may be read only once the first has passed.
        QVERIFY(result);
        QVERIFY2(*result, qPrintable(outcomeText(*result)));

        QStringList got;
        QSet<QUuid> ids;
        for (const Message &message : **result) {
            got.append(Message::roleText(message.role) + QStringLiteral(": ") + message.content);
            ids.insert(message.id);
            QVERIFY(!message.id.isNull());
            QVERIFY(message.timestamp >= before && message.timestamp <= after);
        }
        QCOMPARE(got, expected);
        // A set drops duplicates, so equal sizes mean that no two messages share an id.
        QCOMPARE(ids.size(), got.size());
    }

    void historyLimit() {
        KIVOClient client;
        const auto result = runTask(client.fetchHistory(origin(), key(), 3));
        QVERIFY(result && *result);
        // The service's own history has to hold at least three messages after a reset for this
        // count to be reached.
        QCOMPARE((*result)->size(), 3);
        QCOMPARE(m_service->requests().first().query, QStringLiteral("type=history&limit=3"));
    }

    // Waiting for the network leaves the event loop running: timers fire and other requests complete.
    void eventLoopRunsWhileWaiting() {
        // The chat is held back for 1500 ms, which leaves time for a second request to begin and
        // end in the meantime.
        QVERIFY(m_service->script({.path = QStringLiteral("/v0/api/chat"), .delayMs = 1500}));
        KIVOClient client;
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
        ticker.start(10);

        // The task is kept and not waited for, so two requests of one client are open at the same
        // time.
        auto chat = client.postChat(origin(), key(), QStringLiteral("Hello"));
        const auto segment = runTask(client.getSegmentStatus(origin(), key()));
        QVERIFY(segment && *segment);
        // The chat must still be pending after the segment status has returned. Had the client
        // worked through its calls one after the other, it would be finished by now.
        QVERIFY(!chat.isReady());

        // The task is handed over by move, so chat must not be used after this line.
        const auto reply = runTask(std::move(chat));
        QVERIFY(reply && *reply);
        // A 10 ms timer could fire about 150 times in 1500 ms. Asking for five leaves room for a
        // slow machine and still fails if the wait blocks the event loop.
        QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
    }
};

QTEST_GUILESS_MAIN(KIVOClientTest)
#include "KIVOClientTest.moc"
