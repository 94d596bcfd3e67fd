/*
 * Runs AppState against a DevService and checks that a model tier switched from premium to
 * balanced for one chat comes back, whether the chat succeeds, fails, is cut short by a quit or is
 * never finished. A test scripts the service's answers, builds a StateHarness pointed at the
 * service, and then compares the tier the service holds, the requests it received and the tier
 * kept in the settings file. One service is shared by the whole run and reset before each test.
 * Where a later start matters, a second AppState is made from the same harness, so that it reads
 * the settings the first one left.
 */
#include "AppState.h"

#include "DevService.h"
#include "LogCapture.h"
#include "RunTask.h"
#include "StateHarness.h"

#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

const QString devKey = DevService::defaultKey();
const QString chatPath = QStringLiteral("/v0/api/chat");
const QString actionsPath = QStringLiteral("/v0/api/actions");
const QString setTierAction = QStringLiteral("set_llm_tier");
const QString rememberedKey = QStringLiteral("tierToRestore");
// The message in this body ends up in the banner: tierLockedBanner is the same text behind the
// app's own prefix, so the two must change together.
const QByteArray tierLocked = QByteArrayLiteral(R"({"success":false,"error":{"message":"Tier locked"}})");
const QString tierLockedBanner = QStringLiteral("Failed to restore the model tier: Tier locked");

// Carries no body, delay or drop, so the service handles the request as usual. It is there to use
// up one tier change: a scripted answer serves one matching request, in the order queued, so the
// next one scripted meets the revert instead of the switch.
const DevService::Answer setPassesThrough{.path = actionsPath, .action = setTierAction};
// The refusal is told by the body alone, as no status is set here. The service's tier stays what
// it was.
const DevService::Answer setRefused{.path = actionsPath, .action = setTierAction, .body = tierLocked};
// Held far longer than any test runs, and then dropped: the service changes nothing for it.
const DevService::Answer chatHeld{.path = chatPath, .delayMs = 60000, .drop = true};
// The same hold for a tier change. A revert that meets this answer is still waiting when a short
// quit runs out, and the service stays on balanced.
const DevService::Answer setHeld{.path = actionsPath, .action = setTierAction, .delayMs = 60000, .drop = true};

// The exact lines of a restore that works, in order. They are compared as the whole end of the log
// at a next start, and as the first four lines ahead of a new exchange, so a reworded message has
// to be changed here too.
const QStringList restoreLog{
    QStringLiteral("[KIVO] Restoring tier left switched by an earlier exchange: premium"),
    QStringLiteral("[KIVO] Setting tier to: premium"),
    QStringLiteral("[KIVO] Tier set successfully to: premium"),
    QStringLiteral("[KIVO] Restore successful"),
};

} // namespace

// QTest columns keep their values in QVariant, which needs the list type to be known. The macro
// specialises a template, so it has to stand outside the anonymous namespace and before the first
// addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(QList<DevService::Answer>)

// The account's tier is never left switched: a quit during an exchange puts it back first, and a
// tier that could not go back is remembered and restored at the next start or before the next message.
class AppStateTierTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DevService> m_service;

    // An empty key leaves the secret store without an entry, which is how a test gets an app that
    // has no key.
    StateHarness harness(const QString &key = devKey) const {
        StateHarness h;
        h.serverURL = m_service->origin();
        if (!key.isEmpty())
            h.secrets->entries.insert(QStringLiteral("kivo_api_key"), key);
        return h;
    }

    // Returns null when the key has not been read within five seconds, so callers check the
    // pointer before they use it. Tests that care about what happens while the key is being read
    // call make() themselves.
    static std::unique_ptr<AppState> started(const StateHarness &h) {
        auto state = h.make();
        if (!runTask(state->apiKeyLoaded(), 5s))
            return nullptr;
        return state;
    }

    // Reads by file path, as a later start would, and not through the running AppState. An invalid
    // value means that nothing is remembered; toString() turns that into an empty string.
    static QVariant remembered(const StateHarness &h) {
        return QSettings(h.settingsPath(), QSettings::IniFormat).value(rememberedKey);
    }

    // The temporary QSettings is destroyed at the end of the statement and writes its change out
    // then, so the tier is in place before any AppState is made.
    static void remember(const StateHarness &h, const QString &tier) {
        QSettings(h.settingsPath(), QSettings::IniFormat).setValue(rememberedKey, tier);
    }

    QString tierOnService() { return m_service->state().value(QStringLiteral("tier")).toString(); }
    QStringList requests() { return DevService::summary(m_service->requests()); }

    // Queues the answers in the order given, which decides the outcome where two of them match the
    // same request. Stops at the first one the service does not take.
    bool script(const QList<DevService::Answer> &answers) {
        for (const DevService::Answer &answer : answers) {
            if (!m_service->script(answer))
                return false;
        }
        return true;
    }

private Q_SLOTS:
    void initTestCase() {
        m_service = std::make_unique<DevService>();
        QVERIFY2(m_service->isRunning(), qPrintable(m_service->errorString()));
    }

    // QTest calls this before each test function and again before each data row. Tests that do not
    // set the state themselves count on the tier being premium afterwards.
    void init() { QVERIFY(m_service->reset()); }

    void aQuitDuringTheChatPutsTheTierBackFirst() {
        QVERIFY(m_service->script(chatHeld));
        const StateHarness h = harness();
        const auto state = started(h);
        QVERIFY(state);
        LogCapture log;
        auto sending = state->sendMessage(QStringLiteral("Hello"));
        // The held chat is the last request, so the exchange is now stuck between its switch and
        // its revert. A "set premium" seen later can only come from the quit.
        QTRY_COMPARE(requests(), (QStringList{"get", "set balanced", "chat Hello"}));
        QCOMPARE(tierOnService(), QStringLiteral("balanced"));
        // The tier has to be in the file while the chat is still open. Otherwise a process killed
        // at this point would leave the next start nothing to go by.
        QCOMPARE(remembered(h).toString(), QStringLiteral("premium"));

        // Marks the end of the log so far, so that the comparison below covers only what the quit
        // writes.
        const qsizetype before = log.lines().size();
        // runTask gives an empty optional when the task does not finish, so comparing with
        // optional(true) tells a quit that hung from one that finished and reported false.
        QCOMPARE(runTask(state->finishBeforeQuit(5s)), std::optional(true));

        QCOMPARE(tierOnService(), QStringLiteral("premium"));
        QCOMPARE(requests(), (QStringList{"get", "set balanced", "chat Hello", "set premium"}));
        QVERIFY(!remembered(h).isValid());
        QCOMPARE(log.lines().mid(before), (QStringList{
                                              "[KIVO] Quitting: putting the tier back first...",
                                              "[KIVO] Chat failed, reverting tier...",
                                              "[KIVO] Setting tier to: premium",
                                              "[KIVO] Tier set successfully to: premium",
                                              "[KIVO] Revert successful (after chat error)",
                                              "[KIVO] === JIT tier switch complete (with error) ===",
                                          }));
        // On the way out nothing is shown, and nothing new starts.
        QVERIFY(!state->isLoading() && !state->isSending());
        QVERIFY(!state->hasErrorMessage());
        // Only the user's "Hello" is in the conversation: the aborted chat adds neither a reply
        // nor an error entry.
        QCOMPARE(state->messageCount(), 1);
        // The late send must still complete as a task, but without being accepted and without a
        // fifth request.
        QSignalSpy accepted(state.get(), &AppState::sendAccepted);
        QVERIFY(runTask(state->sendMessage(QStringLiteral("Late"))));
        QCOMPARE(accepted.count(), 0);
        QCOMPARE(requests().size(), 4);
    }

    // What the next start finds when the tier could not go back before the process ended: the quit
    // could not wait for the revert, or the process was killed and no quit ran at all.
    void aTierLeftSwitchedGoesBackAtTheNextStart_data() {
        QTest::addColumn<bool>("quit");
        QTest::newRow("the revert outlasts the quit") << true;
        QTest::newRow("killed during the chat") << false;
    }

    void aTierLeftSwitchedGoesBackAtTheNextStart() {
        QFETCH(bool, quit);
        // The first answer lets "set balanced" through. If setHeld is queued as well, it therefore
        // catches the revert and not the switch.
        QVERIFY(script({setPassesThrough, chatHeld}));
        if (quit)
            QVERIFY(m_service->script(setHeld));
        StateHarness h = harness();
        {
            // The inner scope stands for the first process: leaving it destroys the AppState,
            // while the harness and its settings live on for the second one.
            const auto state = started(h);
            QVERIFY(state);
            auto sending = state->sendMessage(QStringLiteral("Hello"));
            QTRY_COMPARE(requests(), (QStringList{"get", "set balanced", "chat Hello"}));
            if (quit) {
                LogCapture log;
                // 200 ms is far less than the 60000 ms the revert is held, so the quit has to give
                // up waiting and report false.
                QCOMPARE(runTask(state->finishBeforeQuit(200ms)), std::optional(false));
                QCOMPARE(requests(), (QStringList{"get", "set balanced", "chat Hello", "set premium"}));
                QCOMPARE(
                    log.lines().last(),
                    QStringLiteral("[KIVO] Quitting before the tier was put back; it is restored at the next start"));
            }
        }
        QCOMPARE(tierOnService(), QStringLiteral("balanced"));
        QCOMPARE(remembered(h).toString(), QStringLiteral("premium"));
        QVERIFY(m_service->clearRequests());

        LogCapture log;
        // Uses make() and not started(), since the restore begins by itself and reading the key is
        // not the end of it. The file entry is what to wait for: it goes only once the tier is
        // back.
        const auto next = h.make();
        QTRY_VERIFY(!remembered(h).isValid());
        QCOMPARE(tierOnService(), QStringLiteral("premium"));
        QCOMPARE(requests(), QStringList{"set premium"});
        // Drops whatever was logged before the restore began, then expects its four lines and
        // nothing after them.
        QCOMPARE(log.lines().mid(log.lines().indexOf(restoreLog.first())), restoreLog);
        QVERIFY(!next->hasErrorMessage());
    }

    // A revert that fails shows in the banner, whatever became of the chat: after a failed chat, once
    // the chat's own failure has had its time. The tier goes back before the next message is sent.
    void aFailedRevertIsShownAndDoneBeforeTheNextMessage_data() {
        // "messages" is the length of the conversation after the first send: 2 with a reply, 1
        // when the chat failed. In both rows the second scripted tier change, the refused one, is
        // the revert.
        QTest::addColumn<QList<DevService::Answer>>("scripts");
        QTest::addColumn<int>("messages");
        QTest::addColumn<QStringList>("banners");
        QTest::newRow("after a reply") << QList{setPassesThrough, setRefused} << 2 << QStringList{tierLockedBanner};
        QTest::newRow("after a chat error")
            << QList{DevService::Answer{.path = chatPath, .status = 500, .body = "{}"}, setPassesThrough, setRefused}
            << 1 << QStringList{"Failed to send message: Invalid response from server", tierLockedBanner};
    }

    void aFailedRevertIsShownAndDoneBeforeTheNextMessage() {
        QFETCH(QList<DevService::Answer>, scripts);
        QFETCH(int, messages);
        QFETCH(QStringList, banners);
        QVERIFY(script(scripts));
        StateHarness h = harness();
        // Banners follow one another only when the earlier one has run out, so a short duration
        // keeps the two-banner row quick.
        h.errorBannerDuration = 50ms;
        const auto state = started(h);
        QVERIFY(state);
        QStringList shown;
        // Records the text at each change, so a repeated or blank banner would also fail the
        // comparison.
        connect(state.get(), &AppState::errorMessageChanged, this, [&] { shown.append(state->errorMessageText()); });

        QVERIFY(runTask(state->sendMessage(QStringLiteral("Hello"))));
        QCOMPARE(state->messageCount(), messages);
        QTRY_VERIFY(!state->showError());
        QCOMPARE(shown, banners);
        QCOMPARE(tierOnService(), QStringLiteral("balanced"));
        QCOMPARE(remembered(h).toString(), QStringLiteral("premium"));

        QVERIFY(m_service->clearRequests());
        LogCapture log;
        QVERIFY(runTask(state->sendMessage(QStringLiteral("Again"))));
        // The leading "set premium" is the overdue restore. It must come before "get", or the new
        // exchange would read balanced as the account's own tier and go back to that. The last one
        // is this exchange's own revert.
        QCOMPARE(requests(), (QStringList{"set premium", "get", "set balanced", "chat Again", "set premium"}));
        QCOMPARE(log.lines().mid(0, 5), restoreLog + QStringList{"[KIVO] === Starting JIT tier switch ==="});
        QVERIFY(log.lines().contains("[KIVO] Original tier saved: premium"));
        QCOMPARE(tierOnService(), QStringLiteral("premium"));
        QVERIFY(!remembered(h).isValid());
        QCOMPARE(state->messageCount(), messages + 2);
    }

    // A switch the service refused left the account on its tier: a revert refused as well leaves
    // nothing to restore, so nothing is remembered, shown or restored later.
    void aRefusedSwitchLeavesNothingToRestore_data() {
        // The first refusal meets "set balanced", so the account never leaves premium; the second
        // meets the revert.
        QTest::addColumn<QList<DevService::Answer>>("scripts");
        QTest::addColumn<int>("messages");
        QTest::newRow("after a reply") << QList{setRefused, setRefused} << 2;
        QTest::newRow("after a chat error")
            << QList{setRefused, DevService::Answer{.path = chatPath, .status = 500, .body = "{}"}, setRefused} << 1;
    }

    void aRefusedSwitchLeavesNothingToRestore() {
        QFETCH(QList<DevService::Answer>, scripts);
        QFETCH(int, messages);
        QVERIFY(script(scripts));
        StateHarness h = harness();
        {
            const auto state = started(h);
            QVERIFY(state);
            QVERIFY(runTask(state->sendMessage(QStringLiteral("Hello"))));
            QCOMPARE(requests(), (QStringList{"get", "set balanced", "chat Hello", "set premium"}));
            QCOMPARE(tierOnService(), QStringLiteral("premium"));
            QCOMPARE(state->messageCount(), messages);
            QVERIFY(!state->errorMessageText().startsWith(QStringLiteral("Failed to restore the model tier")));
            QVERIFY(!remembered(h).isValid());

            QVERIFY(m_service->clearRequests());
            // The scripts are used up, so this exchange switches and reverts normally. It begins
            // with "get" and not "set premium", which shows that no restore was pending.
            QVERIFY(runTask(state->sendMessage(QStringLiteral("Again"))));
            QCOMPARE(requests(), (QStringList{"get", "set balanced", "chat Again", "set premium"}));
        }
        QVERIFY(m_service->clearRequests());
        const auto next = started(h);
        QVERIFY(next);
        QVERIFY(!next->hasErrorMessage());
        QVERIFY(requests().isEmpty());
    }

    // "tierAfter" is what the service holds in the end and "rememberedAfter" what the file holds,
    // where an empty string stands for no entry.
    void aRememberedTierAtStart_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QList<DevService::Answer>>("scripts");
        QTest::addColumn<QString>("banner");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QString>("tierAfter");
        QTest::addColumn<QString>("rememberedAfter");

        QTest::newRow("goes back") << devKey << QList<DevService::Answer>{} << QString() << QStringList{"set premium"}
                                   << "premium" << QString();
        QTest::newRow("refused: shown and kept")
            << devKey << QList{setRefused} << tierLockedBanner << QStringList{"set premium"} << "balanced"
            << "premium";
        // Nothing can be sent without a key: the tier waits for the first message, which needs one.
        QTest::newRow("no key: kept") << QString() << QList<DevService::Answer>{} << QString() << QStringList{}
                                      << "balanced"
                                      << "premium";
    }

    void aRememberedTierAtStart() {
        QFETCH(QString, key);
        QFETCH(QList<DevService::Answer>, scripts);
        QFETCH(QString, banner);
        QFETCH(QString, rememberedAfter);
        // Together with remember() below, this sets up what an interrupted exchange leaves behind:
        // balanced on the service, premium in the file.
        QVERIFY(m_service->setState({{QStringLiteral("tier"), QStringLiteral("balanced")}}));
        QVERIFY(script(scripts));
        StateHarness h = harness(key);
        remember(h, QStringLiteral("premium"));

        const auto state = h.make();
        // The spy is attached before the event loop runs again, so it cannot miss the signal. The
        // signal is expected in the row without a key too, although no request is sent there.
        QSignalSpy restored(state.get(), &AppState::tierRestoreFinished);
        QVERIFY(restored.wait());

        QTEST(requests(), "requests");
        QTEST(tierOnService(), "tierAfter");
        QCOMPARE(remembered(h).toString(), rememberedAfter);
        QCOMPARE(state->showError(), !banner.isEmpty());
        QCOMPARE(state->errorMessageText(), banner);
    }

    // A restore that starts with the app and a message sent before the key is read share one request.
    void theStartAndTheFirstMessageRestoreOnce() {
        QVERIFY(m_service->setState({{QStringLiteral("tier"), QStringLiteral("balanced")}}));
        StateHarness h = harness();
        remember(h, QStringLiteral("premium"));
        // Keeps the key read unanswered, so that the restore at the start and the message are both
        // under way before either can send a request.
        h.secrets->holdAnswers = true;
        const auto state = h.make();
        auto sending = state->sendMessage(QStringLiteral("Hi"));
        QVERIFY(state->isSending());

        h.secrets->releaseNewestFirst();
        QVERIFY(runTask(std::move(sending)));
        // One "set premium" comes before "get". Had the start and the message each restored the
        // tier, there would be two.
        QCOMPARE(requests(), (QStringList{"set premium", "get", "set balanced", "chat Hi", "set premium"}));
        QCOMPARE(tierOnService(), QStringLiteral("premium"));
        QVERIFY(!remembered(h).isValid());
    }

    // While the remembered tier cannot go back, an exchange reads the switched tier as the account's;
    // that one must not replace the remembered tier, nor its revert clear it.
    void theRememberedTierOutlivesExchangesUntilItGoesBack() {
        QVERIFY(m_service->setState({{QStringLiteral("tier"), QStringLiteral("balanced")}}));
        // This refusal meets the restore at the start; the one scripted further down meets the
        // restore tried before the message.
        QVERIFY(m_service->script(setRefused));
        StateHarness h = harness();
        remember(h, QStringLiteral("premium"));
        const auto state = h.make();
        QSignalSpy restored(state.get(), &AppState::tierRestoreFinished);
        QVERIFY(restored.wait());
        QCOMPARE(state->errorMessageText(), tierLockedBanner);
        QVERIFY(m_service->clearRequests());

        QVERIFY(m_service->script(setRefused));
        QVERIFY(runTask(state->sendMessage(QStringLiteral("Hi"))));
        // With the restore refused, "get" answers balanced, so the exchange switches to balanced
        // and also reverts to balanced. That revert succeeds, yet premium must stay remembered,
        // because the account is still not back on it.
        QCOMPARE(requests(), (QStringList{"set premium", "get", "set balanced", "chat Hi", "set balanced"}));
        QCOMPARE(state->messageCount(), 2);
        QCOMPARE(state->errorMessageText(), tierLockedBanner);
        QCOMPARE(remembered(h).toString(), QStringLiteral("premium"));
    }
};

QTEST_GUILESS_MAIN(AppStateTierTest)
#include "AppStateTierTest.moc"
