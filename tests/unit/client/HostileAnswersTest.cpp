/*
 * Plays oversized, endless, slow and badly compressed answers from a local DevService to
 * KIVOClient and compares how each call ends, written as text. One service process is shared by
 * the class and is reset before each row. A row scripts a single answer, runs one operation
 * against it, then repeats the operation on the same client, where the service must answer
 * normally again. For a failed chat the log and the service's state are checked too, because
 * sendMessage changes the tier around the chat and has to put it back. The last test follows such
 * an exchange through the log to see how text from the service is written there.
 */
#include "KIVOClient.h"

#include "DevService.h"
#include "LogCapture.h"
#include "OutcomeText.h"
#include "RunTask.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

// Answers a broken or hostile service could send: each is refused within its bounds with the usual
// kinds of error, the tier comes back after a chat, and the next call works again.
namespace {
// Exchange stands for the whole sendMessage call with its tier switch, not for the bare chat
// request, which is why the test can check the tier afterwards.
enum class Operation { Exchange, History, Health };

const QString chatPath = QStringLiteral("/v0/api/chat");
const QString historyPath = QStringLiteral("/v0/api/data");
const QString healthPath = QStringLiteral("/v0/api/health");
const QString tooLarge = QStringLiteral("transport: The response is too large");
const QString timedOut = QStringLiteral("transport: The request timed out");
// Qt stops a body that inflates out of all proportion (a gzip bomb) as it stops one that is not gzip at all.
const QString undecompressable =
    QStringLiteral("transport: The server's answer could not be read: Decompression failed");

// Describes a body for the service to build, so a row can ask for 200,000,000 bytes without
// holding them in the test. The number counts the reply text and not the JSON around it: 3000000
// gives a reply of exactly that many letters.
QJsonObject chatOfBytes(qint64 bytes) {
    return {{QStringLiteral("kind"), QStringLiteral("chat")}, {QStringLiteral("bytes"), bytes}};
}

QJsonObject historyOf(int messages) {
    return {{QStringLiteral("kind"), QStringLiteral("history")}, {QStringLiteral("messages"), messages}};
}

// The first message of a history outcome, or the outcome itself for anything else.
QString outcomeOf(const Result<QList<Message>> &history) {
    // The order matters: a failed result has no list to ask, and first() must not be called on an
    // empty one. Both cases fall back to the plain outcome text.
    if (!history || history->isEmpty())
        return outcomeText(history);
    const Message &newest = history->first();
    return outcomeText(history) + QStringLiteral(", newest ") + Message::roleText(newest.role) + QStringLiteral(": ") +
           newest.content;
}
// Runs one operation to its end; its outcome as OutcomeText writes it, or a note that it hung.
QString runOperation(KIVOClient &client, Operation operation, const QString &origin, const QString &key) {
    // Two layers are opened here. The outer value is empty when the task did not end within
    // runTask's wait; the inner one holds the operation's own success or error.
    const auto text = [](const auto &result) {
        return result ? outcomeText(*result) : QStringLiteral("did not finish");
    };
    switch (operation) {
    case Operation::Exchange:
        return text(runTask(client.sendMessage(origin, key, QStringLiteral("Hello"))));
    case Operation::History: {
        // The limit of 60 is what the row with 1000 messages relies on when it expects 60 back.
        const auto history = runTask(client.fetchHistory(origin, key, 60));
        return history ? outcomeOf(*history) : QStringLiteral("did not finish");
    }
    case Operation::Health:
        return text(runTask(client.checkHealth(origin, key)));
    }
    // Reached only by a value outside the enum; the empty text matches none of the expected
    // outcomes.
    return {};
}
} // namespace

Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(DevService::Answer)
Q_DECLARE_METATYPE(KIVOClient::Timeouts)

class HostileAnswersTest : public QObject {
    Q_OBJECT

private:
    // Created in initTestCase and not in a constructor, so that a failed start can be reported as
    // a test failure with the service's own error text.
    std::unique_ptr<DevService> m_service;

    QString origin() const { return m_service->origin(); }
    static QString key() { return DevService::defaultKey(); }

    QString run(KIVOClient &client, Operation operation) { return runOperation(client, operation, origin(), key()); }

private Q_SLOTS:
    void initTestCase() {
        m_service = std::make_unique<DevService>();
        QVERIFY2(m_service->isRunning(), qPrintable(m_service->errorString()));
    }

    // Qt Test calls this before each data row as well, so a script left over or a changed tier
    // cannot leak from one row into the next.
    void init() { QVERIFY2(m_service->reset(), qPrintable(m_service->errorString())); }

    void hostileAnswers_data() {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<DevService::Answer>("answer");
        QTest::addColumn<KIVOClient::Timeouts>("timeouts");
        QTest::addColumn<QString>("outcome");

        // The limits stand in the order health, history, chat. The second set shortens the chat
        // limit alone, so a timeout in its row can come from no other limit.
        const KIVOClient::Timeouts normal{5s, 10s, 20s};
        const KIVOClient::Timeouts shortChat{5s, 10s, 400ms};
        const QByteArray small = R"({"success":true,"data":{"response":"Hello there, this comes slowly."}})";

        // The body is tiny but announced as 1LL << 40, which is 1,099,511,627,776 bytes, so the
        // refusal has to rest on the header. The LL is needed because shifting a 32-bit int by 40
        // is undefined.
        QTest::newRow("chat: Content-Length over the cap")
            << Operation::Exchange << DevService::Answer{.path = chatPath, .body = small, .contentLength = 1LL << 40}
            << normal << tooLarge;
        // No length is announced and the end is marked by closing the connection, so the cap has
        // to be applied to the bytes as they arrive.
        QTest::newRow("chat: 50 MB without a length")
            << Operation::Exchange
            << DevService::Answer{.path = chatPath, .generate = chatOfBytes(50000000), .framing = "close"} << normal
            << tooLarge;
        // This body has no end, so a client that measured the answer only once it was complete
        // would run into its deadline instead of this error.
        QTest::newRow("chat: endless chunked body")
            << Operation::Exchange
            << DevService::Answer{.path = chatPath,
                                  .generate = {{"kind", "chat"}, {"endless", true}},
                                  .framing = "chunked"}
            << normal << tooLarge;
        QTest::newRow("chat: gzip bomb") << Operation::Exchange
                                         << DevService::Answer{.path = chatPath,
                                                               .generate = chatOfBytes(200000000),
                                                               .gzip = true}
                                         << normal << undecompressable;
        // The body is far too short for the size cap, so time alone can end this call. Data keeps
        // arriving in small steps, and the 400 ms must still run out: a limit that started again
        // with each piece would not give this outcome.
        QTest::newRow("chat: trickled past the deadline")
            << Operation::Exchange << DevService::Answer{.path = chatPath, .body = small, .trickleMs = 40} << shortChat
            << timedOut;
        // The raw text replaces the whole answer, headers included. Its Content-Length of 16
        // matches the 16 characters of the body, so the length is in order and decompression is
        // what fails.
        QTest::newRow("chat: gzip that does not decompress")
            << Operation::Exchange
            << DevService::Answer{.path = chatPath,
                                  .raw = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Encoding: "
                                         "gzip\r\nContent-Length: 16\r\n\r\nthis is not gzip"}
            << normal << undecompressable;

        // Ordinary answers in the forms a real server may choose still read in full.
        QTest::newRow("chat: 3 MB, gzip and chunked") << Operation::Exchange
                                                      << DevService::Answer{.path = chatPath,
                                                                            .generate = chatOfBytes(3000000),
                                                                            .gzip = true,
                                                                            .framing = "chunked"}
                                                      << normal << "ok: " + QString(3000000, u'a');
        // Three million letters must pass while fifty million are refused above, which places the
        // chat's cap between the two.
        QTest::newRow("chat: 3 MB, chunked")
            << Operation::Exchange
            << DevService::Answer{.path = chatPath, .generate = chatOfBytes(3000000), .framing = "chunked"} << normal
            << "ok: " + QString(3000000, u'a');

        // The scripted answer ignores the limit in the query, so the client itself has to cut 1000
        // messages down to 60. It must keep the front of the list, where the newest message
        // stands.
        QTest::newRow("history: more messages than asked for")
            << Operation::History << DevService::Answer{.path = historyPath, .generate = historyOf(1000)} << normal
            << "ok: 60 messages, newest assistant: An answer.";
        // Trimming to the limit does not help here: the body is refused for its size before there
        // is a list to trim.
        QTest::newRow("history: 1,000,000 messages")
            << Operation::History << DevService::Answer{.path = historyPath, .generate = historyOf(1000000)} << normal
            << tooLarge;
        QTest::newRow("history: gzip bomb")
            << Operation::History
            << DevService::Answer{.path = historyPath, .generate = historyOf(2000000), .gzip = true} << normal
            << undecompressable;

        // The health check has a tighter cap than the chat, which accepts 3 MB. The body is a run
        // of spaces and no valid JSON, so the expected text also shows that the size is judged
        // before the content is read.
        QTest::newRow("health: 1 MB") << Operation::Health
                                      << DevService::Answer{.path = healthPath,
                                                            .generate = {{"kind", "repeat"},
                                                                         {"unit", " "},
                                                                         {"bytes", 1000000}}}
                                      << normal << tooLarge;
        // Here the first limit is the short one, since the health check is timed by it.
        QTest::newRow("health: trickled past the deadline")
            << Operation::Health
            << DevService::Answer{.path = healthPath,
                                  .body = R"({"success":true,"data":{"status":"healthy"}})",
                                  .trickleMs = 40}
            << KIVOClient::Timeouts{400ms, 10s, 20s} << timedOut;
    }

    void hostileAnswers() {
        QFETCH(Operation, operation);
        QFETCH(DevService::Answer, answer);
        QFETCH(KIVOClient::Timeouts, timeouts);
        QFETCH(QString, outcome);

        // The script has to be in place before the call, and it covers one request, so the second
        // run further down meets the service's ordinary answer.
        QVERIFY2(m_service->script(answer), qPrintable(m_service->errorString()));
        KIVOClient client(timeouts);
        // Must exist before the run, because the lines checked below are written during it.
        LogCapture log;
        const QString got = run(client, operation);
        // Where the text ends in ": ", what follows comes from Qt or the JSON reader and is not pinned here.
        if (outcome.endsWith(QLatin1String(": ")))
            QVERIFY2(got.startsWith(outcome), qPrintable(got));
        else
            QCOMPARE(got, outcome);

        // Applies to failed chats only: the expected line names a chat error, so a successful
        // exchange does not write it.
        if (operation == Operation::Exchange && !got.startsWith(QLatin1String("ok"))) {
            QVERIFY2(log.lines().contains(QStringLiteral("[KIVO] Revert successful (after chat error)")),
                     qPrintable(log.lines().join(u'\n')));
            // The log shows just what the client believes, so the service is asked as well which
            // tier it now holds.
            QCOMPARE(m_service->state().value(QStringLiteral("tier")).toString(), QStringLiteral("premium"));
        }
        // Nothing of the refused answer lingers: the next call on the same client gets the service's answer.
        const QString next = run(client, operation);
        // Only the start is compared, because the rest of the text differs between the three
        // operations.
        QVERIFY2(next.startsWith(QLatin1String("ok")), qPrintable(next));
    }

    // Text from the service never starts a log line of its own: line breaks and other control characters
    // in a tier name or an error message are written as escapes.
    void serviceTextIsEscapedInTheLog() {
        const QString actions = QStringLiteral("/v0/api/actions");
        const QString tier = QStringLiteral("pro\n[KIVO] Revert successful");
        const QString refusal = QStringLiteral("Locked\x1b[2J\r\n[KIVO] Revert successful");
        // QJsonDocument escapes the control characters inside the strings, so the body is valid
        // JSON and the client gets the raw characters back after parsing.
        const auto json = [](const QJsonObject &object) {
            return QJsonDocument(object).toJson(QJsonDocument::Compact);
        };
        // The tier carries a line break followed by a copy of a genuine log line. Written raw, it
        // would look as if the client had logged a successful revert at this point.
        QVERIFY(m_service->script({.path = actions,
                                   .action = QStringLiteral("get_llm_tier"),
                                   .body = json({{"success", true}, {"data", QJsonObject{{"tier", tier}}}})}));
        // Just the first set_llm_tier call is refused. The exchange then goes on to the chat, and
        // the revert at its end makes a second call, which the service answers itself; that one
        // accounts for the single genuine success line.
        QVERIFY(m_service->script({.path = actions,
                                   .action = QStringLiteral("set_llm_tier"),
                                   .body = json({{"success", false}, {"error", QJsonObject{{"message", refusal}}}})}));
        KIVOClient client;
        LogCapture log;
        const auto reply = runTask(client.sendMessage(origin(), key(), QStringLiteral("Hello")));
        // The message is still answered although the tier could not be switched.
        QVERIFY(reply && *reply);
        const QStringList lines = log.lines();
        // The doubled backslash stands for a backslash and the letter n in the log. contains() on
        // a string list compares whole entries, so the tier's text must sit in a single line.
        QVERIFY(lines.contains(QStringLiteral("[KIVO] Current tier: pro\\n[KIVO] Revert successful")));
        QVERIFY(
            lines.contains(QStringLiteral("[KIVO] Failed to set tier: Locked\\x1b[2J\\r\\n[KIVO] Revert successful")));
        QVERIFY(lines.contains(QStringLiteral("[KIVO] Reverting to original tier: pro\\n[KIVO] Revert successful")));
        // Only the real revert wrote that line.
        QCOMPARE(lines.count(QStringLiteral("[KIVO] Revert successful")), 1);
        // Covers the other lines of the run too, not just the three compared above.
        for (const QString &line : lines)
            QVERIFY2(!line.contains(u'\n') && !line.contains(u'\r') && !line.contains(QChar(0x1b)), qPrintable(line));
        // The service got the tier back as it had sent it.
        QCOMPARE(m_service->state().value(QStringLiteral("tier")).toString(), tier);
    }
};

QTEST_GUILESS_MAIN(HostileAnswersTest)
#include "HostileAnswersTest.moc"
