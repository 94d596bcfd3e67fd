/*
 * Plays whole chat exchanges against a local DevService: read the account's tier, switch to
 * balanced, send the chat, switch back. The tests script the service's answers, let one exchange
 * run and compare its result, the log, the requests received and the tier left on the account. Two
 * tests go through KIVOClient::sendMessage(); the keeper and stopping tests drive a ChatExchange
 * themselves, to give it a RecordingKeeper, read revertError() or call stop(). The service is
 * shared, so init() resets it before each row, and scripts must be in place before the exchange
 * starts.
 */
#include "ChatExchange.h"
#include "KIVOClient.h"

#include "DevService.h"
#include "LogCapture.h"
#include "OutcomeText.h"
#include "RunTask.h"
#include "TierKeeper.h"

#include <QJsonObject>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

namespace {
// Reading and setting the tier share this path, so a scripted answer for it also names the action
// it is meant for.
const QString actions = QStringLiteral("/v0/api/actions");
const QString chatPath = QStringLiteral("/v0/api/chat");
const QString getTier = QStringLiteral("get_llm_tier");
const QString setTier = QStringLiteral("set_llm_tier");

// The expected lines in this file are written without the log's prefix, which is added here just
// before comparing.
QStringList prefixed(const QStringList &lines) {
    QStringList out;
    for (const QString &line : lines)
        out.append(QStringLiteral("[KIVO] ") + line);
    return out;
}

// The lines of reading the tier when it succeeds.
QStringList readTier(const QString &tier) {
    return {QStringLiteral("Getting current tier..."), QStringLiteral("Current tier: ") + tier,
            QStringLiteral("Original tier saved: ") + tier};
}

// The lines of a switch that succeeds.
QStringList setTo(const QString &tier) {
    // The first line is logged before the answer is known. A refused switch therefore shares it
    // and has "Failed to set tier: ..." in place of the second, which is why the rows for refusals
    // spell their lines out.
    return {QStringLiteral("Setting tier to: ") + tier, QStringLiteral("Tier set successfully to: ") + tier};
}

const QString start = QStringLiteral("=== Starting JIT tier switch ===");
const QString sending = QStringLiteral("Sending chat message...");
const QString complete = QStringLiteral("=== JIT tier switch complete ===");
const QString completeWithError = QStringLiteral("=== JIT tier switch complete (with error) ===");
// The first line of the service's unscripted reply. It also serves as a marker: failures() cuts
// the actual outcome to its first line when a row expects this text.
const QString devReply = QStringLiteral("ok: ### You said");

// What an exchange told the keeper of its tier, in order: "remember premium", "forget premium".
class RecordingKeeper : public TierKeeper {
public:
    // Calls of all three kinds go into one list, so a comparison checks their order as well as
    // their number.
    QStringList heard;
    void remember(const QString &tier) override { heard.append(QStringLiteral("remember ") + tier); }
    void withdraw(const QString &tier) override { heard.append(QStringLiteral("withdraw ") + tier); }
    void forget(const QString &tier) override { heard.append(QStringLiteral("forget ") + tier); }
};
} // namespace

// Qt Test stores table columns as QVariant, so addColumn() and QFETCH need these types declared to
// the meta-type system.
Q_DECLARE_METATYPE(QList<DevService::Answer>)
Q_DECLARE_METATYPE(KIVOClient::Timeouts)

class ChatExchangeTest : public QObject {
    Q_OBJECT

private:
    // Created in initTestCase() rather than with the test object, so that a failed start is
    // reported as a test failure with the service's own error text.
    std::unique_ptr<DevService> m_service;

private Q_SLOTS:
    void initTestCase() {
        m_service = std::make_unique<DevService>();
        QVERIFY2(m_service->isRunning(), qPrintable(m_service->errorString()));
    }

    // Qt Test calls this before each test function and each data row. Without it, leftover scripts
    // or recorded requests would spill into the next row. The keeper and stopping tests set no
    // tier themselves and count on finding premium after the reset.
    void init() { QVERIFY2(m_service->reset(), qPrintable(m_service->errorString())); }

    void everythingSucceeds() {
        QVERIFY(m_service->setState({{QStringLiteral("tier"), QStringLiteral("premium")}}));
        // The reply has spaces in front, an emotion tag and line breaks behind. What remains after
        // removing the tag and trimming is "**Done.**", compared below.
        QVERIFY(m_service->script({.path = chatPath, .body = R"({"success":true,"data":{"response":
                                               "  **Done.**\n<kivo:my_emotion>happy</kivo:my_emotion>\n"}})"}));
        KIVOClient client;
        LogCapture log;
        const auto reply = runTask(client.sendMessage(m_service->origin(), DevService::defaultKey(),
                                                      QStringLiteral("  Hi <kivo:my_emotion>x</kivo:my_emotion>")));
        // Two layers are checked: this one says that the task finished at all, the value inside is
        // the exchange's own result or error.
        QVERIFY(reply);
        QCOMPARE(outcomeText(*reply), QStringLiteral("ok: **Done.**"));
        // The whole log is compared, so an added, missing or reordered line fails the test.
        // "Reverting to original tier" belongs to the path of a completed chat; after a chat error
        // that line is not logged.
        QCOMPARE(log.lines(), prefixed({
                                  "=== Starting JIT tier switch ===",
                                  "Getting current tier...",
                                  "Current tier: premium",
                                  "Original tier saved: premium",
                                  "Setting tier to: balanced",
                                  "Tier set successfully to: balanced",
                                  "Sending chat message...",
                                  "Chat complete, reverting tier...",
                                  "Reverting to original tier: premium",
                                  "Setting tier to: premium",
                                  "Tier set successfully to: premium",
                                  "Revert successful",
                                  "=== JIT tier switch complete ===",
                              }));
        // The user's text goes out unchanged, emotion tag and spaces included.
        QCOMPARE(DevService::summary(m_service->requests()),
                 (QStringList{"get", "set balanced", "chat   Hi <kivo:my_emotion>x</kivo:my_emotion>", "set premium"}));
        QCOMPARE(m_service->state().value(QStringLiteral("tier")).toString(), QStringLiteral("premium"));
    }

    // What each failing step does to the log, the requests, the tier left on the account and the result.
    void failures_data() {
        // A row gives the starting tier, the scripted answers and the deadlines, then what is
        // expected. A scripted answer is used for a request with its path and action; requests
        // without one get the service's normal behaviour, so an empty list means that everything
        // succeeds.
        QTest::addColumn<QString>("initialTier");
        QTest::addColumn<QList<DevService::Answer>>("scripts");
        QTest::addColumn<KIVOClient::Timeouts>("timeouts");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QString>("finalTier");

        // The last value is the chat's deadline, the one that the timeout row shortens.
        const KIVOClient::Timeouts normal{10s, 10s, 20s};
        const DevService::Answer getTierFails{.path = actions, .action = getTier, .status = 500, .body = "oops"};
        const DevService::Answer chatFails{.path = chatPath, .status = 500, .body = "{}"};
        // Changes nothing about the answer but uses up one switch request. Placed before setFails,
        // it lets the switch to balanced succeed and leaves the refusal for the revert.
        const DevService::Answer setPassesThrough{.path = actions, .action = setTier};
        const DevService::Answer setFails{
            .path = actions, .action = setTier, .body = R"({"success":false,"error":{"message":"Tier locked"}})"};
        // Fits a completed chat only. Rows that end in a chat error use setTo("premium") alone,
        // because the "Reverting to original tier" line is absent there.
        const QStringList revertOk = QStringList{"Reverting to original tier: premium"} + setTo("premium");
        // Requests are recorded whether or not they succeed, so rows with a refused switch expect
        // this full list too.
        const QStringList allRequests{"get", "set balanced", "chat Hello", "set premium"};

        // The chat is still sent after a failed read, and so is the switch. With no tier known
        // there is nothing to go back to, hence three requests and an account left on balanced.
        QTest::newRow("reading the tier fails")
            << "premium" << QList{getTierFails} << normal << devReply
            << QStringList{start, "Getting current tier...", "Failed to get tier: invalid response",
                           "Failed to get original tier: invalidResponse"} +
                   setTo("balanced") +
                   QStringList{sending, "Chat complete, reverting tier...", "No original tier to revert to (was nil)",
                               complete}
            << QStringList{"get", "set balanced", "chat Hello"} << "balanced";

        // A single refusal is scripted and the first switch takes it; the revert then succeeds.
        // The chat goes out despite the refusal, and premium is set again although the account
        // never left it.
        QTest::newRow("switching to balanced fails")
            << "premium" << QList{setFails} << normal << devReply
            << QStringList{start} + readTier("premium") +
                   QStringList{"Setting tier to: balanced", "Failed to set tier: Tier locked", sending,
                               "Chat complete, reverting tier..."} +
                   revertOk + QStringList{"Revert successful", complete}
            << allRequests << "premium";

        // The chat's error becomes the result, but not before the tier has been put back.
        QTest::newRow("chat answers 500")
            << "premium" << QList{chatFails} << normal << "invalidResponse"
            << QStringList{start} + readTier("premium") + setTo("balanced") +
                   QStringList{sending, "Chat failed, reverting tier..."} + setTo("premium") +
                   QStringList{"Revert successful (after chat error)", completeWithError}
            << allRequests << "premium";

        // The answer is delayed by 1500 ms against a chat deadline of 200 ms, so the client gives
        // up first. The revert has its own deadline of 10 s and still succeeds.
        QTest::newRow("chat times out") << "premium" << QList{DevService::Answer{.path = chatPath, .delayMs = 1500}}
                                        << KIVOClient::Timeouts{10s, 10s, 200ms} << "transport: The request timed out"
                                        << QStringList{start} + readTier("premium") + setTo("balanced") +
                                               QStringList{sending, "Chat failed, reverting tier..."} +
                                               setTo("premium") +
                                               QStringList{"Revert successful (after chat error)", completeWithError}
                                        << allRequests << "premium";

        // The envelope reports success but "response" is missing. This counts as a failed chat, so
        // the revert takes the error path, unlike a refusal by the service in the next row.
        QTest::newRow("chat answer does not decode")
            << "premium" << QList{DevService::Answer{.path = chatPath, .body = R"({"success":true,"data":{}})"}}
            << normal << "decoding: data.response"
            << QStringList{start} + readTier("premium") + setTo("balanced") +
                   QStringList{sending, "Chat failed, reverting tier..."} + setTo("premium") +
                   QStringList{"Revert successful (after chat error)", completeWithError}
            << allRequests << "premium";

        // The envelope is judged after the revert, on the path of a completed chat.
        QTest::newRow("chat refused by the service")
            << "premium"
            << QList{DevService::Answer{.path = chatPath,
                                        .body = R"({"success":false,"error":{"message":"Too many requests"}})"}}
            << normal << "apiError(\"Too many requests\")"
            << QStringList{start} + readTier("premium") + setTo("balanced") +
                   QStringList{sending, "Chat complete, reverting tier..."} + revertOk +
                   QStringList{"Revert successful", complete}
            << allRequests << "premium";

        // The switch passes and the revert is refused. The user still gets the reply: the failure
        // shows in the log and in the tier, which stays on balanced.
        QTest::newRow("revert fails") << "premium" << QList{setPassesThrough, setFails} << normal << devReply
                                      << QStringList{start} + readTier("premium") + setTo("balanced") +
                                             QStringList{sending,
                                                         "Chat complete, reverting tier...",
                                                         "Reverting to original tier: premium",
                                                         "Setting tier to: premium",
                                                         "Failed to set tier: Tier locked",
                                                         "Revert FAILED: apiError(\"Tier locked\")",
                                                         complete}
                                      << allRequests << "balanced";

        // With both the chat and the revert failing, the result is the chat's error; the revert's
        // appears in the log alone.
        QTest::newRow("revert fails after a chat error")
            << "premium" << QList{chatFails, setPassesThrough, setFails} << normal << "invalidResponse"
            << QStringList{start} + readTier("premium") + setTo("balanced") +
                   QStringList{sending,
                               "Chat failed, reverting tier...",
                               "Setting tier to: premium",
                               "Failed to set tier: Tier locked",
                               "Revert FAILED (after chat error): apiError(\"Tier locked\")",
                               completeWithError}
            << allRequests << "balanced";

        // Unlike a completed chat without a known tier, the error path logs no line about the
        // missing tier and goes straight to its end.
        QTest::newRow("reading the tier and the chat fail")
            << "premium" << QList{getTierFails, chatFails} << normal << "invalidResponse"
            << QStringList{start, "Getting current tier...", "Failed to get tier: invalid response",
                           "Failed to get original tier: invalidResponse"} +
                   setTo("balanced") + QStringList{sending, "Chat failed, reverting tier...", completeWithError}
            << QStringList{"get", "set balanced", "chat Hello"} << "balanced";

        // No tier names are compared: both switches are sent.
        QTest::newRow("already on balanced")
            << "balanced" << QList<DevService::Answer>{} << normal << devReply
            << QStringList{start} + readTier("balanced") + setTo("balanced") +
                   QStringList{sending, "Chat complete, reverting tier...", "Reverting to original tier: balanced"} +
                   setTo("balanced") + QStringList{"Revert successful", complete}
            << QStringList{"get", "set balanced", "chat Hello", "set balanced"} << "balanced";

        // Nothing is left once the tag and the white space are gone. The exchange still counts as
        // successful, with an empty text.
        QTest::newRow("reply of only an emotion tag")
            << "premium"
            << QList{DevService::Answer{
                   .path = chatPath,
                   .body = R"({"success":true,"data":{"response":" \n<kivo:my_emotion>calm</kivo:my_emotion>\t"}})"}}
            << normal << "ok: "
            << QStringList{start} + readTier("premium") + setTo("balanced") +
                   QStringList{sending, "Chat complete, reverting tier..."} + revertOk +
                   QStringList{"Revert successful", complete}
            << allRequests << "premium";
    }

    void failures() {
        QFETCH(QString, initialTier);
        QFETCH(QList<DevService::Answer>, scripts);
        QFETCH(KIVOClient::Timeouts, timeouts);
        QFETCH(QString, outcome);
        QFETCH(QStringList, log);
        QFETCH(QStringList, requests);
        QFETCH(QString, finalTier);

        // State and scripts are set before the capture and the client exist, so the log compared
        // below holds the exchange alone.
        QVERIFY(m_service->setState({{QStringLiteral("tier"), initialTier}}));
        for (const DevService::Answer &answer : scripts)
            QVERIFY2(m_service->script(answer), qPrintable(m_service->errorString()));

        KIVOClient client(timeouts);
        LogCapture capture;
        const auto reply =
            runTask(client.sendMessage(m_service->origin(), DevService::defaultKey(), QStringLiteral("Hello")));
        QVERIFY(reply);
        const QString got = outcomeText(*reply);
        // The dev service's own reply is long; its first line is enough to know it.
        QCOMPARE(outcome == devReply ? got.section(u'\n', 0, 0) : got, outcome);
        QCOMPARE(capture.lines(), prefixed(log));
        QCOMPARE(DevService::summary(m_service->requests()), requests);
        QCOMPARE(m_service->state().value(QStringLiteral("tier")).toString(), finalTier);
    }

    // What the keeper of the tier hears, and whether a failed revert leaves the tier switched: a switch the
    // service refused, or never sent, left the account where it was.
    void theKeeperHearsOfASwitchThatMayHaveTakenEffect_data() {
        // "remember" comes before the switch and "forget" after a successful revert. "withdraw"
        // takes the tier back when the switch was refused. If the revert fails after a switch that
        // may have worked, "remember" stands alone, so the keeper still holds the tier to restore.
        QTest::addColumn<QList<DevService::Answer>>("scripts");
        QTest::addColumn<QStringList>("heard");
        QTest::addColumn<bool>("leftSwitched");
        const DevService::Answer setPassesThrough{.path = actions, .action = setTier};
        const DevService::Answer setRefused{
            .path = actions, .action = setTier, .body = R"({"success":false,"error":{"message":"Tier locked"}})"};
        // Held past the client's deadline: the switch may have reached the service.
        const DevService::Answer setUnanswered{.path = actions, .action = setTier, .delayMs = 60000, .drop = true};

        QTest::newRow("switched and back")
            << QList<DevService::Answer>{} << QStringList{"remember premium", "forget premium"} << false;
        QTest::newRow("the revert refused")
            << QList{setPassesThrough, setRefused} << QStringList{"remember premium"} << true;
        // The revert fails here as well, yet nothing is left switched, because the refused switch
        // did not move the account off premium. revertError() must therefore stay empty.
        QTest::newRow("both refused") << QList{setRefused, setRefused}
                                      << QStringList{"remember premium", "withdraw premium"} << false;
        // No answer is not a refusal: the client cannot tell whether the switch took effect, so
        // the tier stays remembered and the failed revert counts.
        QTest::newRow("the switch timed out, the revert refused")
            << QList{setUnanswered, setRefused} << QStringList{"remember premium"} << true;
        QTest::newRow("the tier not read")
            << QList{DevService::Answer{.path = actions, .action = getTier, .status = 500, .body = "oops"}}
            << QStringList{} << false;
    }

    void theKeeperHearsOfASwitchThatMayHaveTakenEffect() {
        QFETCH(QList<DevService::Answer>, scripts);
        QFETCH(QStringList, heard);
        QFETCH(bool, leftSwitched);
        for (const DevService::Answer &answer : scripts)
            QVERIFY2(m_service->script(answer), qPrintable(m_service->errorString()));

        // The middle value is the deadline for a switch. One second is enough to time out
        // setUnanswered, held for 60 s, and leaves time for the revert and the chat within the 10
        // s given to runTask() below.
        KIVOClient client({5s, 1s, 10s});
        RecordingKeeper keeper;
        ChatExchange exchange(client, &keeper);
        // Checks that the exchange ended in time; whether it brought a reply or an error is not
        // looked at.
        QVERIFY(runTask(exchange.run(m_service->origin(), DevService::defaultKey(), QStringLiteral("Hello")), 10s));
        QCOMPARE(keeper.heard, heard);
        QCOMPARE(exchange.revertError().has_value(), leftSwitched);
    }

    // A quit cuts the exchange short wherever it is: nothing more is switched or sent, and the tier
    // goes back as after a failed chat. The service holds one request; the stop comes once it has it.
    void stopping_data() {
        // "requests" is what the service must have received before the stop is made.
        // "logAfterStop" lists the lines from then on, where a final * accepts any ending.
        // "replied" tells whether the exchange still yields a reply.
        QTest::addColumn<QList<DevService::Answer>>("scripts");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QStringList>("logAfterStop");
        QTest::addColumn<bool>("replied");

        // Held far longer than the test runs, and dropped: the service changes nothing for it.
        const auto held = [](DevService::Answer answer) {
            answer.delayMs = 60000;
            answer.drop = true;
            return answer;
        };
        const DevService::Answer setPassesThrough{.path = actions, .action = setTier};
        const QStringList revertAfterError = QStringList{"Chat failed, reverting tier..."} + setTo("premium") +
                                             QStringList{"Revert successful (after chat error)", completeWithError};

        // The transport's words for an aborted request are its own.
        QTest::newRow("reading the tier")
            << QList{held({.path = actions, .action = getTier})} << QStringList{"get"}
            << QStringList{"Failed to get original tier: *", "Chat failed, reverting tier...", completeWithError}
            << false;
        // An aborted switch may already have reached the service, so the tier is set back even
        // though the chat was not sent.
        QTest::newRow("switching to balanced") << QList{held({.path = actions, .action = setTier})}
                                               << QStringList{"get", "set balanced"} << revertAfterError << false;
        QTest::newRow("chatting") << QList{held({.path = chatPath})} << QStringList{"get", "set balanced", "chat Hello"}
                                  << revertAfterError << false;
        // A revert under way is not aborted: it lands late and the exchange ends as usual.
        QTest::newRow("reverting") << QList{setPassesThrough,
                                            DevService::Answer{.path = actions, .action = setTier, .delayMs = 300}}
                                   << QStringList{"get", "set balanced", "chat Hello", "set premium"}
                                   << QStringList{"Tier set successfully to: premium", "Revert successful", complete}
                                   << true;
    }

    void stopping() {
        QFETCH(QList<DevService::Answer>, scripts);
        QFETCH(QStringList, requests);
        QFETCH(QStringList, logAfterStop);
        QFETCH(bool, replied);
        for (const DevService::Answer &answer : scripts)
            QVERIFY2(m_service->script(answer), qPrintable(m_service->errorString()));

        KIVOClient client;
        RecordingKeeper keeper;
        ChatExchange exchange(client, &keeper);
        LogCapture capture;
        // The exchange starts at once, without waiting for runTask(); the loop below relies on
        // that to see its requests arrive.
        auto running = exchange.run(m_service->origin(), DevService::defaultKey(), QStringLiteral("Hello"));
        // Runs the event loop until the service has recorded the expected requests. The last of
        // them is then still held, which fixes the step at which stop() strikes.
        QTRY_COMPARE(DevService::summary(m_service->requests()), requests);
        // Lines up to here belong to the steps before the stop and are cut off below. In the
        // "reverting" row, "Setting tier to: premium" is already among them.
        const qsizetype stoppedAt = capture.lines().size();

        exchange.stop();
        // The limit is far below the 60 s for which a request is held, so finishing in time shows
        // that stop() really cut it off.
        const auto reply = runTask(std::move(running), 10s);

        QVERIFY(reply);
        QCOMPARE(reply->has_value(), replied);
        const QStringList log = capture.lines().mid(stoppedAt);
        const QStringList expected = prefixed(logAfterStop);
        // Has to come before the loop, which uses one index for both lists.
        QCOMPARE(log.size(), expected.size());
        for (qsizetype i = 0; i < log.size(); ++i) {
            const QString &line = expected.at(i);
            // For an expected line ending in *, the star is dropped and the rest must be the start
            // of the logged line; other lines must match in full.
            QVERIFY2(line.endsWith(u'*') ? log.at(i).startsWith(line.chopped(1)) : log.at(i) == line,
                     qPrintable(log.at(i)));
        }
        // Once the tier was read, it goes back; nothing else is sent after the stop.
        const bool tierRead = requests.size() > 1;
        // "get" alone means that the tier was not read yet, so no revert follows. In the
        // "reverting" row the list already ends in "set premium", and a second one would be wrong.
        QCOMPARE(DevService::summary(m_service->requests()),
                 tierRead && !replied ? requests + QStringList{"set premium"} : requests);
        // Holds for every row: the switch was not reached, was dropped by the service, or was
        // reverted.
        QCOMPARE(m_service->state().value(QStringLiteral("tier")).toString(), QStringLiteral("premium"));
        // Whoever keeps the tier for a later restore heard of it before the switch and after the revert.
        const QStringList heard = tierRead ? QStringList{"remember premium", "forget premium"} : QStringList();
        QCOMPARE(keeper.heard, heard);
        // No row leaves a failed revert behind, not even the one stopped while the revert was
        // under way.
        QVERIFY(!exchange.revertError());
    }
};

// Runs the tests with a QCoreApplication: the exchange needs an event loop but no display.
QTEST_GUILESS_MAIN(ChatExchangeTest)
#include "ChatExchangeTest.moc"
