/*
 * Drives the conversation state through sending, history loading, notifications, health checks,
 * segment polling and the error banner, and checks the outcome in its getters, its signals and the
 * requests that reached a local dev service. One service lives for the whole run and is reset
 * before each test, so scripted answers, service state and request counts belong to a single test.
 * A test usually scripts or sets the service, builds a harness around its address, waits for the
 * stored key to load, and then runs the state's tasks to their end. Overlaps are made on purpose:
 * delayed answers and a held secret store keep one operation waiting while another runs.
 */
#include "AppState.h"

#include "DevService.h"
#include "RunTask.h"
#include "StateHarness.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

// harness() stores this key unless told otherwise, and the test of the authorization header
// expects it after "Bearer ".
const QString devKey = DevService::defaultKey();
const QString chatPath = QStringLiteral("/v0/api/chat");
const QString dataPath = QStringLiteral("/v0/api/data");
// Several actions share this path, so scripts and counts tell them apart by the "action" value in
// the request body.
const QString actionsPath = QStringLiteral("/v0/api/actions");

// A raw history of `count` messages, newest first as the service sends it; content "m<i>", m0 the oldest.
QJsonArray rawHistory(int count) {
    QJsonArray messages;
    // Counts down to put the newest first: a count of 4 gives m3, m2, m1, m0. Even numbers are the
    // user's, so m0 is a question and m3 a reply.
    for (int i = count - 1; i >= 0; --i) {
        messages.append(
            QJsonObject{{QStringLiteral("role"), i % 2 ? QStringLiteral("assistant") : QStringLiteral("user")},
                        {QStringLiteral("content"), QStringLiteral("m%1").arg(i)}});
    }
    return messages;
}

// Keeps the texts alone, so that lists can be compared without regard to ids, which the tests
// cannot know beforehand.
QStringList contents(const QList<Message> &messages) {
    QStringList texts;
    for (const Message &message : messages) {
        texts.append(message.content);
    }
    return texts;
}

// Oldest first, the order in which the state keeps its list and the reverse of rawHistory(). The
// end is exclusive: from 40 to 60 gives the 20 texts m40 to m59.
QStringList expectedContents(int from, int to) {
    QStringList texts;
    for (int i = from; i < to; ++i) {
        texts.append(QStringLiteral("m%1").arg(i));
    }
    return texts;
}

// A service answer's body: {"success":true,"data":DATA}.
QByteArray answerBody(const QJsonObject &data) {
    return QJsonDocument(QJsonObject{{QStringLiteral("success"), true}, {QStringLiteral("data"), data}}).toJson();
}

// The order matters: the state turns the list round, so a body built oldest first would show up
// reversed.
QByteArray historyBody(const QJsonArray &newestFirst) {
    return answerBody({{QStringLiteral("messages"), newestFirst}});
}

// The banner's time in these tests, and how long after a deadline a witness looks.
constexpr std::chrono::milliseconds bannerTime{400};
// Must stay below half of bannerTime. The second error comes at 200 ms and a witness looks at 400
// + 100 = 500 ms, after the first error's deadline at 400 and before the second's at 600. A delay
// of 200 or more would no longer tell the two apart.
constexpr std::chrono::milliseconds witnessDelay{100};
} // namespace

// The conversation, the banner and the monitoring, against the dev service over loopback.
class AppStateFlowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DevService> m_service;

    // Needs the service that initTestCase() starts. An empty key stores no entry at all, which is
    // how a test gets a state without a key.
    StateHarness harness(const QString &key = devKey) const {
        StateHarness h;
        h.serverURL = m_service->origin();
        if (!key.isEmpty()) {
            h.secrets->entries.insert(QStringLiteral("kivo_api_key"), key);
        }
        return h;
    }

    // Waits until the stored key has been read, so that what a test does next does not also wait
    // for the secret store. Gives null when that takes more than five seconds, so callers check
    // the result before using it. It cannot serve tests that hold the store's answers, as the key
    // would never arrive.
    static std::unique_ptr<AppState> started(const StateHarness &h) {
        auto state = h.make();
        if (!runTask(state->apiKeyLoaded(), std::chrono::seconds(5))) {
            return nullptr;
        }
        return state;
    }

    // Counts what has arrived since the last reset. An empty action matches every request to the
    // path; otherwise the "action" in the JSON body must be equal, and a body without one does not
    // count.
    int requestsTo(const QString &path, const QString &action = {}) {
        int count = 0;
        for (const DevService::Request &request : m_service->requests()) {
            if (request.path == path &&
                (action.isEmpty() || request.json().value(QStringLiteral("action")).toString() == action)) {
                ++count;
            }
        }
        return count;
    }

private Q_SLOTS:
    void initTestCase() {
        // When this check fails, Qt Test runs none of the test functions, so the others can rely
        // on a running service.
        m_service = std::make_unique<DevService>();
        QVERIFY2(m_service->isRunning(), qPrintable(m_service->errorString()));
    }

    // Qt Test calls this before each test function and also before each data row, so a scripted
    // answer left unused by one row cannot reach the next, and counts can be compared with
    // absolute numbers.
    void init() { QVERIFY(m_service->reset()); }

    void aSentMessageAndItsReplyAreAppended() {
        const StateHarness h = harness();
        const auto state = started(h);
        QVERIFY(state);
        // Pairs each change of the flag with the list's size at that moment. If loading ended
        // before the reply was appended, the second entry would be {1, false} instead of {2,
        // false}.
        QList<QPair<int, bool>> loading;
        connect(state.get(), &AppState::isLoadingChanged, this, [&] {
            loading.append({state->messageCount(), state->isLoading()});
        });

        QVERIFY(runTask(state->sendMessage(QStringLiteral("Hello there"))));

        QCOMPARE(state->messageCount(), 2);
        const Message &user = state->messages().at(0);
        const Message &assistant = state->messages().at(1);
        QCOMPARE(user.role, Message::Role::User);
        QCOMPARE(user.content, QStringLiteral("Hello there"));
        QCOMPARE(assistant.role, Message::Role::Assistant);
        QVERIFY(assistant.content.startsWith(QStringLiteral("### You said\n\nHello there")));
        QVERIFY(!assistant.content.contains(QStringLiteral("kivo:my_emotion")));
        QVERIFY(!user.id.isNull() && !assistant.id.isNull() && user.id != assistant.id);
        // On from the user's message until the reply is in the list.
        QCOMPARE(loading, (QList<QPair<int, bool>>{{1, true}, {2, false}}));
        QVERIFY(!state->hasErrorMessage());
        QCOMPARE(requestsTo(chatPath), 1);
    }

    void aFailedSendKeepsTheUserMessage_data() {
        QTest::addColumn<DevService::Answer>("answer");
        QTest::addColumn<QString>("error");

        QTest::newRow("error status") << DevService::Answer{.path = chatPath, .status = 500, .body = "{}"}
                                      << QStringLiteral("Failed to send message: Invalid response from server");
        // The HTTP status is 200 here, so the refusal has to be read from "success" in the body,
        // and the service's own message goes into the text.
        QTest::newRow("service refuses")
            << DevService::Answer{.path = chatPath,
                                  .status = 200,
                                  .body = R"({"success":false,"error":{"message":"Rate limit reached"}})"}
            << QStringLiteral("Failed to send message: Rate limit reached");
        // A transport failure carries the network layer's own words, after the fixed prefix. The network
        // layer retries a request once on a connection closed without an answer, so every try is dropped.
        QTest::newRow("connection dropped") << DevService::Answer{.path = chatPath, .count = 3, .drop = true}
                                            << QStringLiteral("Failed to send message: ");
    }

    void aFailedSendKeepsTheUserMessage() {
        QFETCH(DevService::Answer, answer);
        QFETCH(QString, error);
        // Scripts the chat path alone. The tier request that goes with a send uses another path
        // and still gets the service's ordinary answer.
        QVERIFY(m_service->script(answer));
        const StateHarness h = harness();
        const auto state = started(h);
        QVERIFY(state);

        QVERIFY(runTask(state->sendMessage(QStringLiteral("Hi"))));

        QCOMPARE(state->messageCount(), 1);
        QCOMPARE(state->messages().last().content, QStringLiteral("Hi"));
        QVERIFY(!state->isLoading());
        QVERIFY(state->showError());
        // An expected text ending in ": " stands for a prefix. The words after it come from the
        // network layer, so it is enough that there are some; the other rows must match in full.
        if (error.endsWith(QStringLiteral(": "))) {
            QVERIFY2(state->errorMessageText().startsWith(error) && state->errorMessageText().size() > error.size(),
                     qPrintable(state->errorMessageText()));
        } else {
            QCOMPARE(state->errorMessageText(), error);
        }
        QVERIFY(h.notifications->isEmpty());
    }

    // One send at a time, from the moment it is asked for: a second one while the first waits for the
    // stored key or for its reply starts nothing (two exchanges would mix up their tier switches).
    void aSecondSendWhileOneIsInFlightStartsNothing_data() {
        QTest::addColumn<bool>("keyHeld");
        QTest::newRow("while the key is read") << true;
        QTest::newRow("while the reply is awaited") << false;
    }

    void aSecondSendWhileOneIsInFlightStartsNothing() {
        QFETCH(bool, keyHeld);
        StateHarness h = harness();
        // With the key held, the read stays open until the release further down. That is why this
        // test makes its state directly instead of through started(), which would give up after
        // five seconds.
        h.secrets->holdAnswers = keyHeld;
        const auto state = h.make();
        if (!keyHeld) {
            QVERIFY(runTask(state->apiKeyLoaded()));
            // The delay keeps the first send waiting for its reply while the second one is tried.
            // Without it the reply could already be there.
            QVERIFY(m_service->script({.path = chatPath, .delayMs = 300}));
        }
        QSignalSpy accepted(state.get(), &AppState::sendAccepted);

        auto first = state->sendMessage(QStringLiteral("one"));
        QVERIFY(state->isSending());
        // The two flags differ here: sending is on from the call itself, while loading stays off
        // as long as the key is still being read.
        QCOMPARE(state->isLoading(), !keyHeld);
        // The second send has to finish by itself while the first is still pending. If it queued
        // behind the first, it could not end in the held row, because the key is released after
        // this line.
        QVERIFY(runTask(state->sendMessage(QStringLiteral("two"))));
        h.secrets->releaseNewestFirst();
        QVERIFY(runTask(std::move(first)));

        QCOMPARE(accepted.count(), 1);
        QCOMPARE(requestsTo(chatPath), 1);
        // One tier request shows that the refused send stopped before the tier handling, not
        // merely before the chat request.
        QCOMPARE(requestsTo(actionsPath, QStringLiteral("get_llm_tier")), 1);
        QCOMPARE(state->messageCount(), 2);
        QCOMPARE(state->messages().first().content, QStringLiteral("one"));
        QVERIFY(!state->isSending() && !state->isLoading());

        // Once it is done, the next one goes.
        QVERIFY(runTask(state->sendMessage(QStringLiteral("two"))));
        QCOMPARE(accepted.count(), 2);
        QCOMPARE(state->messageCount(), 4);
    }

    void withoutAKeyNothingReachesTheService() {
        const StateHarness h = harness(QString());
        const auto state = started(h);
        QVERIFY(state);
        QSignalSpy loading(state.get(), &AppState::isLoadingChanged);
        QSignalSpy accepted(state.get(), &AppState::sendAccepted);

        // Loading history without a key is silent, whereas sending below reports the missing key.
        // Opening the panel before setup thus shows no error.
        QVERIFY(runTask(state->loadHistory()));
        QVERIFY(!state->hasErrorMessage());
        QVERIFY(!state->showError());

        QVERIFY(runTask(state->sendMessage(QStringLiteral("Hi"))));
        QCOMPARE(state->errorMessageText(), QStringLiteral("Please configure your API key in Settings"));
        QVERIFY(state->showError());
        QCOMPARE(state->messageCount(), 0);
        QCOMPARE(loading.count(), 0);
        // Neither signal may come for a refused send: the user's text is not accepted, so it is
        // not in the list either.
        QCOMPARE(accepted.count(), 0);
        QVERIFY(!state->isSending());

        // The optional separates a check that answered false from a task that did not finish,
        // which would leave it empty.
        QCOMPARE(runTask(state->checkHealth()), std::optional<bool>(false));
        QVERIFY(runTask(state->checkSegmentStatus()));
        QVERIFY(!state->hasActiveSegment());

        // Covers the four calls above together: history, send, health and segment status each stop
        // before the network.
        QVERIFY(m_service->requests().isEmpty());
    }

    void notifiesOnlyWhileClosedAndEnabled_data() {
        QTest::addColumn<bool>("panelOpen");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("notified");

        QTest::newRow("closed, enabled") << false << true << true;
        QTest::newRow("open, enabled") << true << true << false;
        QTest::newRow("closed, disabled") << false << false << false;
    }

    void notifiesOnlyWhileClosedAndEnabled() {
        QFETCH(bool, panelOpen);
        QFETCH(bool, enabled);
        QFETCH(bool, notified);
        const StateHarness h = harness();
        const auto state = started(h);
        QVERIFY(state);
        // Both settings are set in every row, so the outcome does not hang on the defaults the
        // state starts with.
        state->setIsPopoverVisible(panelOpen);
        state->setNotificationsEnabled(enabled);

        QVERIFY(runTask(state->sendMessage(QStringLiteral("Ping"))));

        QCOMPARE(h.notifications->size(), notified ? 1 : 0);
        if (notified) {
            const RecordingNotifier::Posted &posted = h.notifications->first();
            QCOMPARE(posted.title, QStringLiteral("KIVO"));
            // The dev service's reply is plain ASCII and longer than 100 characters.
            const QString reply = state->messages().last().content;
            // Makes sure that the shortening is really exercised. The posted body is then the
            // first 100 characters and three dots, 103 in total.
            QVERIFY(reply.size() > 100);
            QCOMPARE(posted.body, reply.left(100) + QStringLiteral("..."));
            // The identifier is expected in upper case and without braces. QUuid::toString()
            // writes lower case, so its plain result would not match.
            static const QRegularExpression uuid(
                QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
            QVERIFY2(uuid.match(posted.identifier).hasMatch(), qPrintable(posted.identifier));
        }
    }

    void aHistoryLoadReplacesTheConversation() {
        // Sixty is also the limit that the request asks for, so one request brings the whole
        // history. Of it the newest 20, m40 to m59, are visible at first.
        QVERIFY(m_service->setState({{QStringLiteral("history"), rawHistory(60)}}));
        const StateHarness h = harness();
        const auto state = started(h);
        QVERIFY(state);

        QVERIFY(runTask(state->loadHistory()));
        QCOMPARE(contents(state->messages()), expectedContents(0, 60));
        QCOMPARE(contents(state->visibleMessages()), expectedContents(40, 60));
        const QList<DevService::Request> requests = m_service->requests();
        QCOMPARE(requests.size(), 1);
        QVERIFY2(requests.first().query.contains(QStringLiteral("limit=60")), qPrintable(requests.first().query));

        // Two "Load earlier messages" show everything.
        state->setVisibleMessageCount(state->visibleMessageCount() + 20);
        // The window grows from 20 to 40 to 60, which is the full length of the list.
        state->setVisibleMessageCount(state->visibleMessageCount() + 20);
        QCOMPARE(contents(state->visibleMessages()), expectedContents(0, 60));

        // A later load discards what this run added and shows the first 20 again.
        QVERIFY(runTask(state->sendMessage(QStringLiteral("new"))));
        // The 60 loaded messages plus the new question and its reply.
        QCOMPARE(state->messageCount(), 62);
        QVERIFY(m_service->setState({{QStringLiteral("history"), rawHistory(5)}}));
        QVERIFY(runTask(state->loadHistory()));
        QCOMPARE(contents(state->messages()), expectedContents(0, 5));
        // The window went back from 60 to 20. It may be larger than the list: with five messages,
        // the visible part is simply all five.
        QCOMPARE(state->visibleMessageCount(), 20);
        QCOMPARE(state->visibleMessages(), state->messages());

        // An empty history is a valid answer. It empties the list and is not reported as an error.
        QVERIFY(m_service->setState({{QStringLiteral("history"), QJsonArray()}}));
        QVERIFY(runTask(state->loadHistory()));
        QCOMPARE(state->messageCount(), 0);
        QVERIFY(!state->hasErrorMessage());
    }

    // The opening's history load can overlap a send (the panel closed and opened again while the reply
    // is awaited): the answer then lacks the exchange, or part of it, and the exchange must stay.
    void aHistoryLoadDuringASendKeepsTheExchange_data() {
        QTest::addColumn<bool>("replyDuringLoad");
        QTest::addColumn<int>("heldByService");
        QTest::newRow("answered while the reply is awaited") << false << 0;
        QTest::newRow("answered while the reply is awaited, the question stored") << false << 1;
        QTest::newRow("the reply lands while the load is in flight") << true << 0;
        QTest::newRow("the reply lands while the load is in flight, both stored") << true << 2;
    }

    void aHistoryLoadDuringASendKeepsTheExchange() {
        QFETCH(bool, replyDuringLoad);
        // How much of the exchange the service's snapshot already contains: 0 is nothing, 1 the
        // question, 2 the question and the reply.
        QFETCH(int, heldByService);
        const QString question = QStringLiteral("question");
        const QString reply = QStringLiteral("the reply");
        QJsonArray snapshot = rawHistory(4);
        const QList<QPair<QString, QString>> exchange{{QStringLiteral("user"), question},
                                                      {QStringLiteral("assistant"), reply}};
        // Prepending keeps the snapshot newest first. With 2 it reads: the reply, question, m3,
        // m2, m1, m0.
        for (int i = 0; i < heldByService; ++i) {
            snapshot.prepend(QJsonObject{{QStringLiteral("role"), exchange.at(i).first},
                                         {QStringLiteral("content"), exchange.at(i).second}});
        }
        // A scripted body gives the reply a known text, the same one the snapshot carries, so a
        // message that was merged twice would show up as a duplicate.
        const QByteArray chatBody =
            answerBody({{QStringLiteral("response"), reply},
                        {QStringLiteral("metadata"), QJsonObject{{QStringLiteral("tools_used"), QJsonArray()}}},
                        {QStringLiteral("tier"), QStringLiteral("premium")}});
        // The delay goes to whichever answer must come last: to the history when the reply lands
        // during the load, otherwise to the chat.
        const int held = 400;
        QVERIFY(m_service->script({.path = chatPath, .body = chatBody, .delayMs = replyDuringLoad ? 0 : held}));
        QVERIFY(m_service->script(
            {.path = dataPath, .body = historyBody(snapshot), .delayMs = replyDuringLoad ? held : 0}));
        const StateHarness h = harness();
        const auto state = started(h);
        QVERIFY(state);
        const QStringList withQuestion = expectedContents(0, 4) << question;

        if (replyDuringLoad) {
            auto loading = state->loadHistory();
            // Waits until the history request is at the service, so the send surely starts while
            // the load is in flight.
            QTRY_COMPARE(requestsTo(dataPath), 1);
            QVERIFY(runTask(state->sendMessage(question)));
            // Nothing has been loaded yet, so the list holds the exchange alone. mid(4) drops m0
            // to m3 from the expected texts and leaves the question.
            QCOMPARE(contents(state->messages()), withQuestion.mid(4) << reply);
            QVERIFY(runTask(std::move(loading)));
        } else {
            auto sending = state->sendMessage(question);
            QTRY_VERIFY(state->isLoading());
            QVERIFY(runTask(state->loadHistory()));
            QCOMPARE(contents(state->messages()), withQuestion);
            // The load has ended but the reply is still awaited, so finishing a load must not
            // switch off the loading state that belongs to the send.
            QVERIFY(state->isLoading());
            QVERIFY(runTask(std::move(sending)));
        }

        // Both orders and every snapshot lead to the same six texts: m0 to m3, the question, the
        // reply. The exchange stands once, after the older messages, whether or not the service
        // had stored it.
        QCOMPARE(contents(state->messages()), QStringList(withQuestion) << reply);
        QCOMPARE(state->messages().last().role, Message::Role::Assistant);
        QVERIFY(!state->hasErrorMessage());

        // Once the exchange is over, the next load shows the service's history alone, as always.
        QVERIFY(m_service->script({.path = dataPath, .body = historyBody(rawHistory(3))}));
        QVERIFY(runTask(state->loadHistory()));
        QCOMPARE(contents(state->messages()), expectedContents(0, 3));
    }

    // Opened, closed and opened again: two loads overlap, and the older answer may come last.
    void anOlderHistoryAnswerComingLastIsDropped_data() {
        QTest::addColumn<int>("olderStatus");
        QTest::newRow("the older one succeeds") << 200;
        QTest::newRow("the older one fails") << 500;
    }

    void anOlderHistoryAnswerComingLastIsDropped() {
        QFETCH(int, olderStatus);
        // Answers for one path are used in the order they are scripted: the first load gets this
        // late one, the second load gets the six messages at once.
        QVERIFY(m_service->script({.path = dataPath,
                                   .status = olderStatus,
                                   .body = olderStatus == 200 ? historyBody(rawHistory(2)) : QByteArray("{}"),
                                   .delayMs = 400}));
        QVERIFY(m_service->script({.path = dataPath, .body = historyBody(rawHistory(6))}));
        const StateHarness h = harness();
        const auto state = started(h);
        QVERIFY(state);

        auto older = state->loadHistory();
        // The older request must have arrived before the second load starts, or the two could take
        // each other's answers.
        QTRY_COMPARE(requestsTo(dataPath), 1);
        QVERIFY(runTask(state->loadHistory()));
        QCOMPARE(contents(state->messages()), expectedContents(0, 6));
        // The older task still runs to its end; just its result is ignored. In the failing row
        // that includes its error, so no banner appears for a load that has been overtaken.
        QVERIFY(runTask(std::move(older)));

        QCOMPARE(contents(state->messages()), expectedContents(0, 6));
        QVERIFY(!state->hasErrorMessage());
    }

    void aFailedHistoryLoadKeepsTheList() {
        const StateHarness h = harness();
        const auto state = started(h);
        QVERIFY(state);
        QVERIFY(runTask(state->loadHistory()));
        const QList<Message> before = state->messages();
        QCOMPARE(before.size(), 4);
        // Any value other than the 20 a successful load sets would do; it shows that a failed load
        // leaves the window alone too.
        state->setVisibleMessageCount(40);

        QVERIFY(m_service->script({.path = dataPath, .status = 500, .body = "{}"}));
        QVERIFY(runTask(state->loadHistory()));

        QCOMPARE(state->errorMessageText(), QStringLiteral("Failed to load history: Invalid response from server"));
        QVERIFY(state->showError());
        QCOMPARE(state->messages(), before);
        QCOMPARE(state->visibleMessageCount(), 40);
    }

    void aLoadRightAtStartWaitsForTheStoredKey() {
        StateHarness h = harness();
        // Set before the state is made, so that its very first read of the key is held.
        h.secrets->holdAnswers = true;
        const auto state = h.make();
        auto loading = state->loadHistory();
        QTRY_COMPARE(h.secrets->held.size(), size_t(1));
        QVERIFY(m_service->requests().isEmpty());

        h.secrets->releaseNewestFirst();
        QVERIFY(runTask(std::move(loading)));
        QCOMPARE(state->messageCount(), 4);
        const QList<DevService::Request> requests = m_service->requests();
        QCOMPARE(requests.size(), 1);
        // The load used the key that was released, so it waited for the read and did not go out
        // with an empty one.
        QCOMPARE(requests.first().headers.value(QStringLiteral("authorization")), QStringLiteral("Bearer ") + devKey);
    }

    void checksHealth_data() {
        QTest::addColumn<bool>("healthy");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<bool>("answer");

        QTest::newRow("healthy") << true << false << true;
        QTest::newRow("degraded") << false << false << false;
        // The service itself is healthy in this row, so the false result can come from nothing but
        // the missing answer.
        QTest::newRow("no answer") << true << true << false;
    }

    void checksHealth() {
        QFETCH(bool, healthy);
        QFETCH(bool, dropped);
        QVERIFY(m_service->setState({{QStringLiteral("healthy"), healthy}}));
        if (dropped) {
            QVERIFY(m_service->script({.path = QStringLiteral("/v0/api/health"), .count = 3, .drop = true}));
        }
        const StateHarness h = harness();
        const auto state = started(h);
        QVERIFY(state);
        QSignalSpy answers(state.get(), &AppState::healthCheckFinished);

        state->requestHealthCheck();
        // The result comes by signal, not as a task's value. wait() notices signals that arrive
        // while it runs, which works because the answer has to cross the network first.
        QVERIFY(answers.wait(10000));
        QTEST(answers.first().first().toBool(), "answer");
        QVERIFY(!state->hasErrorMessage());
    }

    void followsTheSegmentStatus() {
        const StateHarness h = harness();
        const auto state = started(h);
        QVERIFY(state);

        QVERIFY(m_service->setState({{QStringLiteral("segment"), true}}));
        QVERIFY(runTask(state->checkSegmentStatus()));
        QVERIFY(state->hasActiveSegment());

        // Naming the action limits the failure to the segment status. A failed check counts as no
        // active segment, replaces the true from before and stays out of the banner.
        QVERIFY(
            m_service->script({.path = actionsPath, .action = QStringLiteral("get_segment_status"), .status = 500}));
        QVERIFY(runTask(state->checkSegmentStatus()));
        QVERIFY(!state->hasActiveSegment());
        QVERIFY(!state->hasErrorMessage());
    }

    void pollingChecksAtOnceAndKeepsOneTimer() {
        const StateHarness h = harness();
        const auto state = started(h);
        QVERIFY(state);
        QVERIFY(m_service->setState({{QStringLiteral("segment"), true}}));
        // Counts every timer directly below the state, so one that was forgotten when polling
        // restarted would be found even though segmentPollTimer() no longer returns it.
        const auto pollTimers = [&] { return state->findChildren<QTimer *>(Qt::FindDirectChildrenOnly).size(); };

        state->startSegmentPolling();
        // The timer's first tick is a minute away, far beyond the time this macro waits, so the
        // request must come from the start itself.
        QTRY_COMPARE(requestsTo(actionsPath, QStringLiteral("get_segment_status")), 1);
        QTRY_VERIFY(state->hasActiveSegment());
        const QTimer *first = state->segmentPollTimer();
        QVERIFY(first && first->isActive() && !first->isSingleShot());
        QCOMPARE(first->interval(), 60000);

        // Opening again while open: another immediate check, and the timer is replaced, not added.
        state->startSegmentPolling();
        QTRY_COMPARE(requestsTo(actionsPath, QStringLiteral("get_segment_status")), 2);
        QCOMPARE(pollTimers(), 1);
        QVERIFY(state->segmentPollTimer()->isActive());

        state->stopSegmentPolling();
        QVERIFY(!state->segmentPollTimer());
        // No event loop runs between the stop and this count, so the timer has to leave its parent
        // at once, not at some later turn.
        QCOMPARE(pollTimers(), 0);
        // Stopping keeps the last known status. The second stop below finds no timer and must do
        // nothing.
        QVERIFY(state->hasActiveSegment());
        state->stopSegmentPolling();
    }

    void pollingRepeatsUntilStopped() {
        StateHarness h = harness();
        h.segmentPollInterval = std::chrono::milliseconds(100);
        const auto state = started(h);
        QVERIFY(state);

        state->startSegmentPolling();
        // The first request is the immediate check, so three mean that the timer has fired at
        // least twice. More may arrive between two looks, hence no exact count.
        QTRY_VERIFY_WITH_TIMEOUT(requestsTo(actionsPath, QStringLiteral("get_segment_status")) >= 3, 10000);
        state->stopSegmentPolling();
        QVERIFY(!state->segmentPollTimer());
    }

    // The banner tests use a short banner and watch it with witness timers of their own: Qt runs
    // expired timers in order of their deadlines, so what a witness sees does not depend on load. The
    // second error of each comes from a send without a key, shown at once by the timer that sends it.
    void theSameErrorAgainDoesNotExtendTheBanner() {
        StateHarness h = harness(QString());
        h.errorBannerDuration = bannerTime;
        const auto state = started(h);
        QVERIFY(state);

        QVERIFY(runTask(state->sendMessage(QStringLiteral("a"))));
        QVERIFY(state->showError());
        // Stays empty until the witness has looked, so "not yet looked" cannot be mistaken for
        // "not shown".
        std::optional<bool> shownAfterFirstDeadline;
        QTimer::singleShot(bannerTime + witnessDelay, Qt::PreciseTimer, this,
                           [&] { shownAfterFirstDeadline = state->showError(); });
        // The same text comes again at 200 ms. Had it restarted the banner's time, the banner
        // would last until 600 ms and the witness at 500 ms would still see it.
        QTimer::singleShot(bannerTime / 2, Qt::PreciseTimer, this, [&] { state->sendMessage(QStringLiteral("b")); });

        QTRY_VERIFY_WITH_TIMEOUT(shownAfterFirstDeadline.has_value(), 20000);
        QCOMPARE(*shownAfterFirstDeadline, false);
        // Hiding the banner does not clear its text.
        QCOMPARE(state->errorMessageText(), QStringLiteral("Please configure your API key in Settings"));
    }

    void aDifferentErrorGetsItsOwnTime() {
        StateHarness h = harness();
        h.errorBannerDuration = bannerTime;
        const auto state = started(h);
        QVERIFY(state);
        QVERIFY(m_service->script({.path = dataPath, .status = 500, .body = "{}"}));

        QVERIFY(runTask(state->loadHistory()));
        QVERIFY(state->errorMessageText().startsWith(QStringLiteral("Failed to load history: ")));
        std::optional<bool> shownAfterFirstDeadline;
        std::optional<bool> shownAfterSecondDeadline;
        QTimer::singleShot(bannerTime + witnessDelay, Qt::PreciseTimer, this,
                           [&] { shownAfterFirstDeadline = state->showError(); });
        // Connected after the first error is already there, so the second one sets this witness
        // off. Raised at 200 ms, that error lasts until 600 ms and is looked at about 700 ms.
        connect(state.get(), &AppState::errorMessageChanged, this, [&] {
            QTimer::singleShot(bannerTime + witnessDelay, Qt::PreciseTimer, this,
                               [&] { shownAfterSecondDeadline = state->showError(); });
        });
        QTimer::singleShot(bannerTime / 2, Qt::PreciseTimer, this, [&] {
            // Without a key the send fails at once with another text, and no network time shifts
            // the moment of the second error.
            state->setApiKey(QString());
            state->sendMessage(QStringLiteral("hi"));
        });

        QTRY_VERIFY_WITH_TIMEOUT(shownAfterSecondDeadline.has_value(), 30000);
        QVERIFY(shownAfterFirstDeadline.has_value());
        // At 500 ms the first error's time is over, yet the banner is still on, because the second
        // error got a full 400 ms of its own.
        QCOMPARE(*shownAfterFirstDeadline, true);
        QCOMPARE(*shownAfterSecondDeadline, false);
        QCOMPARE(state->errorMessageText(), QStringLiteral("Please configure your API key in Settings"));
    }

    // Texts shown in turn: each has the banner's whole time, or gives way to the next at once when dismissed.
    void textsInTurnFollowEachOther() {
        StateHarness h = harness();
        const auto state = started(h);
        QVERIFY(state);
        QVERIFY(m_service->script({.path = chatPath, .status = 500, .body = "{}"}));
        // The two answers for this action are used in turn: the first goes to the tier switch
        // before the chat request, the second refuses the switch back after it. One send thus
        // leaves two errors, the failed chat and the failed restore.
        QVERIFY(m_service->script({.path = actionsPath, .action = QStringLiteral("set_llm_tier")}));
        QVERIFY(m_service->script({.path = actionsPath,
                                   .action = QStringLiteral("set_llm_tier"),
                                   .body = R"({"success":false,"error":{"message":"Tier locked"}})"}));

        QVERIFY(runTask(state->sendMessage(QStringLiteral("hi"))));
        QCOMPARE(state->errorMessageText(), QStringLiteral("Failed to send message: Invalid response from server"));
        // Dismissing the first text brings up the waiting one in the same call, so the banner
        // stays on. The second dismissal finds nothing waiting and turns it off.
        state->setShowError(false);
        QVERIFY(state->showError());
        QCOMPARE(state->errorMessageText(), QStringLiteral("Failed to restore the model tier: Tier locked"));
        state->setShowError(false);
        QVERIFY(!state->showError());
    }
};

// Runs on a QCoreApplication, which has the event loop that timers and sockets need, so no display
// is required.
QTEST_GUILESS_MAIN(AppStateFlowTest)
#include "AppStateFlowTest.moc"
