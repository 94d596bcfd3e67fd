/*
 * Drives the application state through whole life cycles: a harness supplies a preferences file, a
 * scripted secret store, hotkey service and login item, and each test builds a state from them,
 * changes it, saves, and often builds a second state to see what was kept. Files, stored secrets
 * and scripted failures are mostly put in place before the state is made, because it reads its
 * preferences and sets up the shortcut while being built. Secrets and some shortcut answers arrive
 * through the event loop, so checks on them poll or wait, while checks on preferences follow
 * directly.
 */
#include "AppState.h"

#include "FileSizeLimit.h"
#include "HotkeyService.h"
#include "LogCapture.h"
#include "RunTask.h"
#include "ScriptedHotkeyBackend.h"
#include "StateHarness.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// The line logged when the default shortcut is set up. The modifiers are a sum of bits: 256 + 512
// = 768.
const QString setupLineDefault =
    QStringLiteral("[KIVO] setupHotkey: keyCode=46, modifiers=768 (cmdKey=256, shiftKey=512)");

// Replaces the whole file. QVERIFY returns from this helper only, so after a failed open the
// calling test is marked failed but still runs on.
void writeFile(const QString &path, const QByteArray &text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// Waiting also starts the read if nobody has asked for the key yet. True means that loading ended
// within five seconds, not that a key was found: with an empty store it is true and the key stays
// empty.
bool waitForKey(AppState &state) {
    return runTask(state.apiKeyLoaded(), std::chrono::seconds(5));
}

} // namespace

// Loading and saving the settings on a real preferences file, and what a save sets off.
class AppStateSettingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The state starts on the stored preferences; every malformed value is in StoredSettingsTest.
    void loadsStoredSettings_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<PopoverSize::Size>("popoverSize");
        QTest::addColumn<bool>("notifications");
        QTest::addColumn<bool>("launchAtLogin");
        QTest::addColumn<bool>("hotkeyEnabled");
        QTest::addColumn<quint32>("keyCode");
        QTest::addColumn<quint32>("modifiers");

        using enum PopoverSize::Size;
        // An empty preferences file gives the defaults that the other tests build on, key code 46
        // with modifiers 768 among them.
        QTest::newRow("first start") << QByteArray() << Medium << true << false << false << 46u << 768u;
        // Every value here differs from its default, so a setting that was not read would show.
        QTest::newRow("all stored") << QByteArray("popoverSize=large\nnotificationsEnabled=false\nlaunchAtLogin=true\n"
                                                  "hotkeyEnabled=true\nhotkeyKeyCode=49\nhotkeyModifiers=6144\n")
                                    << Large << false << true << true << 49u << 6144u;
        // With key code 0 the stored modifiers are dropped as well: 4096 does not survive, and the
        // pair falls back to 46 and 768 together.
        QTest::newRow("key code 0 means none stored")
            << QByteArray("hotkeyKeyCode=0\nhotkeyModifiers=4096\n") << Medium << true << false << false << 46u << 768u;
    }

    void loadsStoredSettings() {
        QFETCH(QByteArray, stored);
        StateHarness harness;
        // Written before the state is made, since the preferences are read at that point. The rows
        // hold bare keys, which belong to the General group of the INI file.
        writeFile(harness.settingsPath(), "[General]\n" + stored);

        const auto state = harness.make();
        QTEST(state->popoverSize(), "popoverSize");
        QTEST(state->notificationsEnabled(), "notifications");
        QTEST(state->launchAtLogin(), "launchAtLogin");
        QTEST(state->hotkeyEnabled(), "hotkeyEnabled");
        QTEST(state->hotkeyKeyCode(), "keyCode");
        QTEST(state->hotkeyModifiers(), "modifiers");
        QVERIFY(waitForKey(*state));
        // Nothing was put in the secret store, so loading ends normally with an empty key.
        QCOMPARE(state->apiKey(), QString());
    }

    void savedSettingsComeBackAtTheNextStart() {
        StateHarness harness;
        {
            // The inner scope ends the first state before the next one starts, as a restart would.
            const auto state = harness.make();
            QVERIFY(waitForKey(*state));
            state->setPopoverSize(PopoverSize::Large);
            state->setNotificationsEnabled(false);
            state->setLaunchAtLogin(true);
            state->setHotkeyEnabled(true);
            state->setHotkeyKeyCode(49);
            state->setHotkeyModifiers(6144);
            state->setApiKey(QStringLiteral("sk-round-trip"));
            state->saveSettings();
            // saveSettings only starts the write to the secret store. Without this wait the scope
            // could end before the key is stored, and the next start would not find it.
            QTRY_VERIFY_WITH_TIMEOUT(!state->keychainService()->isWriting(), 5000);
        }
        const auto next = harness.make();
        QVERIFY(waitForKey(*next));
        QCOMPARE(next->popoverSize(), PopoverSize::Large);
        QCOMPARE(next->notificationsEnabled(), false);
        QCOMPARE(next->launchAtLogin(), true);
        QCOMPARE(next->hotkeyEnabled(), true);
        QCOMPARE(next->hotkeyKeyCode(), 49u);
        QCOMPARE(next->hotkeyModifiers(), 6144u);
        QCOMPARE(next->apiKey(), QStringLiteral("sk-round-trip"));

        QFile file(harness.settingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The key came back above, so it has to come from the secret store: the preferences file
        // must not contain it in plain text.
        QVERIFY(!file.readAll().contains("sk-round-trip"));
    }

    // The proxy's fields are preferences and apply to the next request at once; its password is a secret,
    // kept in the secret store and never in the preferences file, and read before a request needs it.
    void proxySettingsComeBackAndThePasswordStaysSecret() {
        StateHarness harness;
        const QString entry = QStringLiteral("kivo_proxy_password");
        {
            const auto state = harness.make();
            QSignalSpy changes(state.get(), &AppState::proxyChanged);
            state->setProxyMode(AppState::ProxyMode::Manual);
            state->setProxyType(AppState::ProxyType::Socks5);
            state->setProxyHost(QStringLiteral("proxy.example"));
            state->setProxyPort(1080);
            state->setProxyUser(QStringLiteral("kivo"));
            state->setProxyPassword(QStringLiteral("pw-round-trip"));
            // Sets the port it already has, which is no change: the seven setter calls in this
            // block give five signals.
            state->setProxyPort(1080);
            QCOMPARE(changes.size(), 5);
            // Read before any save, so the client must have received the values from the setters
            // themselves.
            const ProxySettings applied = state->kivoClient()->proxySettings();
            QCOMPARE(applied.mode, ProxySettings::Mode::Manual);
            QCOMPARE(applied.type, ProxySettings::Type::Socks5);
            QCOMPARE(applied.host, QStringLiteral("proxy.example"));
            QCOMPARE(applied.port, 1080);
            QCOMPARE(applied.user, QStringLiteral("kivo"));
            QCOMPARE(applied.password, QStringLiteral("pw-round-trip"));
            state->saveSettings();
            // Polled because the password is written after saveSettings has returned.
            QTRY_COMPARE_WITH_TIMEOUT(harness.secrets->entries.value(entry), QStringLiteral("pw-round-trip"), 5000);
            // A save that changed nothing of the proxy writes the password no second time.
            state->setPopoverSize(PopoverSize::Small);
            state->saveSettings();
            QTRY_VERIFY_WITH_TIMEOUT(!state->keychainService()->isWriting(), 5000);
        }
        // The store records each write, so two saves with an unchanged password must leave exactly
        // one entry for it.
        QCOMPARE(harness.secrets->writes.count(QStringLiteral("pw-round-trip")), 1);
        QFile file(harness.settingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray preferences = file.readAll();
        QVERIFY(!preferences.contains("pw-round-trip"));
        QVERIFY(preferences.contains("proxyHost=proxy.example\n"));

        const auto next = harness.make();
        // The plain fields are there as soon as the state is made. Only the password has to wait
        // for the secret store.
        QCOMPARE(next->proxyMode(), AppState::ProxyMode::Manual);
        QCOMPARE(next->proxyType(), AppState::ProxyType::Socks5);
        QCOMPARE(next->proxyHost(), QStringLiteral("proxy.example"));
        QCOMPARE(next->proxyPort(), 1080);
        QCOMPARE(next->proxyUser(), QStringLiteral("kivo"));
        // Every request waits for the stored key; through a proxy with a login, for its password too.
        QVERIFY(waitForKey(*next));
        QCOMPARE(next->proxyPassword(), QStringLiteral("pw-round-trip"));
        QCOMPARE(next->kivoClient()->proxySettings().password, QStringLiteral("pw-round-trip"));
    }

    // A manual proxy that cannot be used says why, and the connection test says it too instead of reaching
    // the service past the proxy.
    void aManualProxyWithAProblemSaysWhy() {
        StateHarness harness;
        // Names under .invalid never resolve, so a health check that went past the proxy settings
        // would fail with a different message from the one expected below.
        harness.serverURL = QStringLiteral("http://kivo-service.invalid:9");
        harness.secrets->entries.insert(QStringLiteral("kivo_api_key"), QStringLiteral("sk-test"));
        const auto state = harness.make();
        QCOMPARE(state->proxyProblem(), QString());
        state->setProxyMode(AppState::ProxyMode::Manual);
        // Switching to manual with no host typed is already a problem. The port's message shows
        // only after the host is filled in.
        QCOMPARE(state->proxyProblem(), QStringLiteral("The proxy needs a host name"));
        state->setProxyHost(QStringLiteral("proxy.example"));
        // The setter keeps 70000 although it is above 65535. The value is reported as a problem,
        // not clamped or refused, and is still there at the end of the test.
        state->setProxyPort(70000);
        QCOMPARE(state->proxyProblem(), QStringLiteral("The proxy port must be a number from 1 to 65535"));
        const auto healthy = runTask(state->checkHealth(), std::chrono::seconds(10));
        // The first check says that the task finished within ten seconds, the second that its
        // answer was "not healthy".
        QVERIFY(healthy);
        QVERIFY(!*healthy);
        QCOMPARE(state->healthCheckError(), QStringLiteral("The proxy port must be a number from 1 to 65535"));
        // Another mode leaves the manual fields as typed, and has no problem.
        state->setProxyMode(AppState::ProxyMode::None);
        QCOMPARE(state->proxyProblem(), QString());
        QCOMPARE(state->proxyPort(), 70000);
    }

    void savingAnEmptyKeyKeepsTheStoredOne() {
        StateHarness harness;
        harness.secrets->entries.insert(QStringLiteral("kivo_api_key"), QStringLiteral("sk-stored"));
        {
            const auto state = harness.make();
            QVERIFY(waitForKey(*state));
            QCOMPARE(state->apiKey(), QStringLiteral("sk-stored"));
            state->setApiKey(QString());
            state->saveSettings();
            // Checked without waiting: an empty key must not even start a write. An empty field
            // therefore cannot erase the stored key.
            QVERIFY(!state->keychainService()->isWriting());
        }
        QVERIFY(harness.secrets->writes.isEmpty());
        const auto next = harness.make();
        QVERIFY(waitForKey(*next));
        QCOMPARE(next->apiKey(), QStringLiteral("sk-stored"));
    }

    // The secret store is asked once, on first need; an old plaintext copy is moved out of the
    // preferences at start-up, without waiting for a need.
    void readsTheKeyOnFirstNeed_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("readsAtStart");
        QTest::newRow("key in the secret store") << QByteArray() << 0;
        // The old key makes the state read the secret store once at start-up, before anything asks
        // for the key. With no old key there are 0 reads until the first request.
        QTest::newRow("old key in the preferences") << QByteArray("kivo_api_key=sk-old\n") << 1;
    }

    void readsTheKeyOnFirstNeed() {
        QFETCH(QByteArray, stored);
        QFETCH(int, readsAtStart);
        StateHarness harness;
        writeFile(harness.settingsPath(), "[General]\n" + stored);
        // Exactly one place holds the key in each row: the secret store when the file is empty,
        // otherwise only the preferences file.
        if (stored.isEmpty())
            harness.secrets->entries.insert(QStringLiteral("kivo_api_key"), QStringLiteral("sk-old"));

        const auto state = harness.make();
        // The store answers on a later turn of the event loop: a read asked for at start has its answer by the
        // time a timer started now fires.
        bool turned = false;
        QTimer::singleShot(0, [&turned] { turned = true; });
        QTRY_VERIFY(turned);
        QCOMPARE(harness.secrets->reads, readsAtStart);
        // One read at start has also been answered by now, so the key counts as loaded in that row
        // and as not loaded in the other.
        QCOMPARE(state->isApiKeyLoaded(), readsAtStart > 0);

        state->requestApiKey();
        QVERIFY(waitForKey(*state));
        // Asking again after the answer must not read again. Both rows end at one read in total,
        // whether it happened at start or on the first request.
        state->requestApiKey();
        QVERIFY(waitForKey(*state));
        QCOMPARE(harness.secrets->reads, 1);
        QCOMPARE(state->apiKey(), QStringLiteral("sk-old"));
        // For the old key this waits until the copy has arrived in the secret store. In the other
        // row it is true at once.
        QTRY_COMPARE(harness.secrets->entries.value(QStringLiteral("kivo_api_key")), QStringLiteral("sk-old"));
        QVERIFY(!QSettings(harness.settingsPath(), QSettings::IniFormat).contains(QStringLiteral("kivo_api_key")));
    }

    void aKeyTypedWhileTheStoredOneLoadsWins() {
        StateHarness harness;
        harness.secrets->entries.insert(QStringLiteral("kivo_api_key"), QStringLiteral("sk-stored"));
        // Keeps the store's answer back, so that the test decides when it arrives relative to the
        // typed key.
        harness.secrets->holdAnswers = true;
        const auto state = harness.make();
        QSignalSpy keyChanges(state.get(), &AppState::apiKeyChanged);
        state->requestApiKey();

        state->setApiKey(QStringLiteral("sk-typed"));
        // Typing a key does not count as loading: the read is still open, and its answer is still
        // to come.
        QVERIFY(!state->isApiKeyLoaded());
        harness.secrets->releaseNewestFirst();

        QVERIFY(state->isApiKeyLoaded());
        QCOMPARE(state->apiKey(), QStringLiteral("sk-typed"));
        // The one signal is for the typed key. The late stored key neither replaces it nor
        // announces a change.
        QCOMPARE(keyChanges.count(), 1);
    }

    void reportsAMissingSecretService() {
        StateHarness harness;
        // Set before the state is made, so its first read already meets a missing service.
        harness.secrets->available = false;
        const auto state = harness.make();
        QSignalSpy availability(state.get(), &AppState::secretStoreAvailableChanged);
        // Loading must end even without a service, or requests that wait for the key would hang.
        QVERIFY(waitForKey(*state));
        QVERIFY(!state->secretStoreAvailable());
        // The spy was in place before the read, so it sees the single change from available to
        // unavailable.
        QCOMPARE(availability.count(), 1);

        // Without it the key still works for this run, and is written nowhere.
        state->setApiKey(QStringLiteral("sk-memory-only"));
        state->saveSettings();
        QTRY_VERIFY_WITH_TIMEOUT(!state->keychainService()->isWriting(), 5000);
        QCOMPARE(state->apiKey(), QStringLiteral("sk-memory-only"));
        QVERIFY(harness.secrets->entries.isEmpty());
    }

    void everySaveAppliesTheShortcutAgain() {
        StateHarness harness;
        writeFile(harness.settingsPath(), "[General]\nhotkeyEnabled=true\n");
        // The capture starts before the state is made, because the shortcut is set up and logged
        // during construction.
        LogCapture log;
        const auto state = harness.make();
        QCOMPARE(log.lines().value(0), setupLineDefault);

        log.clear();
        state->setPopoverSize(PopoverSize::Small);
        state->saveSettings();
        // Only the popover size changed, yet the save sets the shortcut up again, and does so
        // exactly once.
        QCOMPARE(log.lines().count(setupLineDefault), 1);
        QCOMPARE(log.lines().value(0), setupLineDefault);

        log.clear();
        state->setHotkeyEnabled(false);
        state->saveSettings();
        // The whole log is compared: switching off must unregister and must not log another set-up
        // line.
        QCOMPARE(log.lines(), QStringList{QStringLiteral("[KIVO] Hotkey unregistered")});
    }

    void aPressOfTheShortcutAsksForTheToggleLater() {
        const auto desktop = std::make_shared<HotkeyScript>();
        StateHarness harness;
        // The scripted backend has to be in place before the state is made, since the enabled
        // shortcut registers with it during construction.
        harness.hotkeys->setBackend(std::make_unique<ScriptedHotkeyBackend>(desktop));
        writeFile(harness.settingsPath(), "[General]\nhotkeyEnabled=true\n");
        const auto state = harness.make();
        QSignalSpy toggles(state.get(), &AppState::toggleRequested);
        // A handler on the scripted desktop shows that the registration went through. The press
        // below calls it.
        QVERIFY(desktop->handler);

        LogCapture log;
        desktop->press();
        // Posted: nothing happens while the desktop's handler runs.
        QCOMPARE(toggles.count(), 0);
        QTRY_COMPARE(toggles.count(), 1);
        // The first line comes from the desktop's handler, the second from the posted callback, so
        // their order shows the two stages.
        QCOMPARE(log.lines(), (QStringList{QStringLiteral("[KIVO] >>> Carbon event handler invoked! <<<"),
                                           QStringLiteral("[KIVO] Hotkey callback fired!")}));
    }

    // The shortcut's state follows the desktop's answers: bound only once confirmed, unavailable with the
    // reason, and an answer that comes after a newer set-up changes nothing.
    void theShortcutStateTellsWhatTheDesktopAnswered() {
        const auto desktop = std::make_shared<HotkeyScript>();
        StateHarness harness;
        harness.hotkeys->setBackend(std::make_unique<ScriptedHotkeyBackend>(desktop));
        // The refusal is scripted before construction, so the very first set-up fails with this
        // reason.
        desktop->registerFailure = HotkeyFailure(QStringLiteral("another application has taken this key combination"));
        writeFile(harness.settingsPath(), "[General]\nhotkeyEnabled=true\n");
        const auto state = harness.make();
        QCOMPARE(state->hotkeyState(), AppState::HotkeyState::Unavailable);
        QCOMPARE(state->hotkeyUnavailableReason(),
                 QStringLiteral("another application has taken this key combination"));

        // Freed on the desktop: the next save binds.
        QSignalSpy changes(state.get(), &AppState::hotkeyStateChanged);
        desktop->registerFailure.reset();
        state->saveSettings();
        QCOMPARE(state->hotkeyState(), AppState::HotkeyState::Bound);
        QCOMPARE(state->hotkeyUnavailableReason(), QString());
        // One signal for the step from unavailable to bound. The next save binds again but ends in
        // the same state, so the count stays at 1.
        QCOMPARE(changes.count(), 1);
        state->saveSettings();
        QCOMPARE(changes.count(), 1);

        // A desktop that asks the user first: pending until it answers.
        desktop->holdAnswers = true;
        state->setHotkeyKeyCode(40);
        state->saveSettings();
        QCOMPARE(state->hotkeyState(), AppState::HotkeyState::Pending);
        desktop->release();
        QTRY_COMPARE(state->hotkeyState(), AppState::HotkeyState::Bound);

        // Switched off while the desktop was still asking: its late answer does not turn it back on.
        state->setHotkeyKeyCode(46);
        state->saveSettings();
        QCOMPARE(state->hotkeyState(), AppState::HotkeyState::Pending);
        state->setHotkeyEnabled(false);
        state->saveSettings();
        QCOMPARE(state->hotkeyState(), AppState::HotkeyState::Off);
        // The count is taken before the release so that the test can wait for the late answer to
        // be delivered. Checking the state straight away could pass merely because the answer had
        // not arrived yet.
        const int answers = desktop->answers;
        desktop->release();
        QTRY_COMPARE(desktop->answers, answers + 1);
        QCOMPARE(state->hotkeyState(), AppState::HotkeyState::Off);
        // The late answer confirmed a shortcut that nobody wants any more. It must not stay
        // registered on the desktop either.
        QCOMPARE(desktop->liveHotkeys, 0);
    }

    void showsTheShortcutAsSignsAndKeyName_data() {
        QTest::addColumn<quint32>("keyCode");
        QTest::addColumn<quint32>("modifiers");
        QTest::addColumn<QString>("text");

        QTest::newRow("default") << 46u << 768u << QStringLiteral("\u2318\u21E7M");
        QTest::newRow("option control space") << 49u << 6144u << QStringLiteral("\u2325\u2303Space");
        // 6912 is 256 + 512 + 2048 + 4096, so all four signs appear, in the order command, shift,
        // option, control. Key code 0 is the letter A here, although a stored 0 means that no key
        // is stored.
        QTest::newRow("all four, fixed order") << 0u << 6912u << QStringLiteral("\u2318\u21E7\u2325\u2303A");
        // A key code without a name adds nothing to the text, which leaves the modifier sign
        // alone.
        QTest::newRow("key without a name") << 122u << 256u << QStringLiteral("\u2318");
        // 1 contains none of the four modifier bits, so only the key name remains.
        QTest::newRow("other bits ignored") << 46u << 1u << QStringLiteral("M");
    }

    void showsTheShortcutAsSignsAndKeyName() {
        QFETCH(quint32, keyCode);
        QFETCH(quint32, modifiers);
        StateHarness harness;
        const auto state = harness.make();
        QSignalSpy changes(state.get(), &AppState::hotkeyDisplayStringChanged);
        state->setHotkeyKeyCode(keyCode);
        state->setHotkeyModifiers(modifiers);
        QTEST(state->hotkeyDisplayString(), "text");
        // One signal for each setter that really changes its value, starting from 46 and 768. The
        // default row gives 0, the last row 1 because only its modifiers differ, and the others 2.
        QCOMPARE(changes.count(), int(keyCode != 46) + int(modifiers != 768));
    }

    // A preferences file that cannot be written (a full disk) is logged at each save; the values stay as set and
    // the next save that can write stores them.
    void saysWhenTheSettingsCannotBeSaved() {
        StateHarness harness;
        const auto state = harness.make();
        // This save succeeds and puts popoverSize=medium on the disk, the content that the failed
        // saves below must leave untouched.
        state->saveSettings();
        LogCapture log;
        state->setPopoverSize(PopoverSize::Large);
        {
            // Saves fail only while this object lives. The later save outside the block can write
            // again.
            const FileSizeLimit full(1);
            state->saveSettings();
            state->saveSettings();
        }
        const QString line = QStringLiteral("[KIVO] Could not save the settings to %1; KIVO keeps them and tries "
                                            "again at the next change")
                                 .arg(harness.settingsPath());
        // Two failed saves give two lines, with no suppression of repeats. The filter drops other
        // output, such as the shortcut's lines.
        QCOMPARE(log.lines().filter(QStringLiteral("save")), (QStringList{line, line}));
        QCOMPARE(state->popoverSize(), PopoverSize::Large);
        // The file as it was before (a QSettings on it would see the values in memory).
        QFile file(harness.settingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("popoverSize=medium\n"));

        log.clear();
        state->saveSettings();
        // Nothing was set again since the failure, so this save writes the value that the state
        // had kept.
        QCOMPARE(log.lines().filter(QStringLiteral("save")), QStringList());
        QCOMPARE(harness.make()->popoverSize(), PopoverSize::Large);
    }

    void logsAFailedLoginItemChange() {
        StateHarness harness;
        const auto state = harness.make();
        LogCapture log;
        state->registerLoginItem(true);
        // A successful change is silent.
        QVERIFY(log.lines().isEmpty());

        harness.loginItem->failure = QStringLiteral("Permission denied");
        QSignalSpy errors(state.get(), &AppState::loginItemErrorChanged);
        state->registerLoginItem(false);
        QCOMPARE(log.lines(), QStringList{QStringLiteral("Failed to set launch at login: Permission denied")});
        // The login item was asked both times, the failing call included.
        QCOMPARE(harness.loginItem->calls, (QList<bool>{true, false}));
        // The settings window shows the failure until a change succeeds.
        QCOMPARE(state->loginItemError(), QStringLiteral("Failed to set launch at login: Permission denied"));
        harness.loginItem->failure = {};
        // The same request as the one that failed. Its success is what clears the message.
        state->registerLoginItem(false);
        QCOMPARE(state->loginItemError(), QString());
        // One signal when the error appeared and one when it was cleared. The successful first
        // change came before the spy was created.
        QCOMPARE(errors.count(), 2);
    }
};

// Starts without a GUI application but with a core event loop, which the polling checks and posted
// callbacks need.
QTEST_GUILESS_MAIN(AppStateSettingsTest)
#include "AppStateSettingsTest.moc"
