#include "AppState.h"
#include "DBusNotifier.h"
#include "HotkeyService.h"
#include "KeychainSecretStore.h"
#include "LogCapture.h"

#include "RecordingLoginItem.h"
#include "RecordingNotifier.h"
#include "RunTask.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTest>

#include <cstdio>

namespace {

const QString entry = QStringLiteral("kivo_api_key");
constexpr auto answerTimeout = std::chrono::seconds(20);

// The state as the app makes it: the real secret store and the application's own preferences file.
std::unique_ptr<AppState> startState() {
    AppState::Services services;
    services.serverURL = QStringLiteral("http://127.0.0.1:9");
    services.secretStore = std::make_unique<KeychainSecretStore>();
    services.notifier = std::make_unique<RecordingNotifier>(std::make_shared<QList<RecordingNotifier::Posted>>());
    services.loginItem = std::make_unique<RecordingLoginItem>(std::make_shared<RecordingLoginItem::Backing>());
    services.hotkeys = &HotkeyService::shared();
    auto state = std::make_unique<AppState>(std::move(services));
    if (!runTask(state->apiKeyLoaded(), answerTimeout)) {
        return nullptr;
    }
    return state;
}

bool waitForWrites(AppState &state) {
    return QTest::qWaitFor([&] { return !state.keychainService()->isWriting(); }, 20000);
}

QString preferencesPath() {
    return QSettings(QStringLiteral("KIVO"), QStringLiteral("KIVO")).fileName();
}

void writeLegacyKey(const QString &key) {
    QSettings preferences(QStringLiteral("KIVO"), QStringLiteral("KIVO"));
    preferences.setValue(entry, key);
}

// Every file under the home folder that holds the text as it stands.
QStringList filesHolding(const QString &secret) {
    QStringList holders;
    QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(secret.toUtf8())) {
            holders.append(file.fileName());
        }
    }
    return holders;
}

using ReadAnswer = std::expected<std::optional<QString>, QString>;
using WriteAnswer = std::expected<void, QString>;

ReadAnswer readEntry(KeychainSecretStore &store, const QString &name) {
    return runTask(store.read(name), answerTimeout).value_or(std::unexpected(QStringLiteral("no answer in time")));
}

WriteAnswer writeEntry(KeychainSecretStore &store, const QString &name, const QString &text) {
    return runTask(store.write(name, text), answerTimeout)
        .value_or(std::unexpected(QStringLiteral("no answer in time")));
}

} // namespace

// With an unlocked gnome-keyring on the bus. Functions run in order and share the keyring.
class WithKeyringTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QFile::remove(preferencesPath()); }

    void storesReadsAndReplacesAnEntry() {
        KeychainSecretStore store(QStringLiteral("KIVO test"));
        QCOMPARE(readEntry(store, QStringLiteral("absent")), ReadAnswer(std::nullopt));

        QCOMPARE(writeEntry(store, QStringLiteral("entry"), QStringLiteral("first")), WriteAnswer());
        QCOMPARE(writeEntry(store, QStringLiteral("entry"), QStringLiteral("second")), WriteAnswer());

        KeychainSecretStore another(QStringLiteral("KIVO test"));
        QCOMPARE(readEntry(another, QStringLiteral("entry")), ReadAnswer(QStringLiteral("second")));
        QCOMPARE(readEntry(another, QStringLiteral("absent")), ReadAnswer(std::nullopt));
    }

    void movesAnOldPlaintextKeyIntoTheKeyring() {
        writeLegacyKey(QStringLiteral("sk-legacy-0001"));
        {
            const auto state = startState();
            QVERIFY(state);
            QCOMPARE(state->apiKey(), QStringLiteral("sk-legacy-0001"));
            QVERIFY(waitForWrites(*state));
            QVERIFY(state->secretStoreAvailable());
        }
        QCOMPARE(filesHolding(QStringLiteral("sk-legacy-0001")), QStringList());

        KeychainSecretStore store;
        QCOMPARE(readEntry(store, entry), ReadAnswer(QStringLiteral("sk-legacy-0001")));

        const auto next = startState();
        QVERIFY(next);
        QCOMPARE(next->apiKey(), QStringLiteral("sk-legacy-0001"));
    }

    void aKeyTypedKeyByKeyEndsAsTheLastOne() {
        {
            const auto state = startState();
            QVERIFY(state);
            for (const char *typed : {"sk-n", "sk-ne", "sk-new", "sk-new-0002"}) {
                state->setApiKey(QString::fromLatin1(typed));
                state->saveSettings();
            }
            QVERIFY(waitForWrites(*state));
        }
        const auto next = startState();
        QVERIFY(next);
        QCOMPARE(next->apiKey(), QStringLiteral("sk-new-0002"));
        QCOMPARE(filesHolding(QStringLiteral("sk-new")), QStringList());
    }
};

// With a session bus on which no secret service answers.
class WithoutSecretServiceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QFile::remove(preferencesPath()); }

    // Both fail with the bus's own reason, which is what the log carries.
    void theStoreReportsItselfUnavailable() {
        KeychainSecretStore store;
        const ReadAnswer read = readEntry(store, entry);
        QVERIFY(!read);
        QVERIFY2(read.error().contains(QStringLiteral("org.freedesktop.secrets")), qPrintable(read.error()));
        const WriteAnswer written = writeEntry(store, entry, QStringLiteral("sk-nowhere"));
        QVERIFY(!written);
        QVERIFY2(written.error().contains(QStringLiteral("org.freedesktop.secrets")), qPrintable(written.error()));
    }

    void aTypedKeyLivesInMemoryOnly() {
        {
            LogCapture log;
            const auto state = startState();
            QVERIFY(state);
            QVERIFY(!state->secretStoreAvailable());
            const QString prefix = QStringLiteral("[KIVO] Secret store unavailable: ");
            const QStringList refusals = log.lines().filter(prefix);
            QCOMPARE(refusals.size(), 1);
            QVERIFY2(refusals.first().size() > prefix.size(), qPrintable(refusals.first()));
            state->setApiKey(QStringLiteral("sk-memory-0003"));
            state->saveSettings();
            QVERIFY(waitForWrites(*state));
            QCOMPARE(state->apiKey(), QStringLiteral("sk-memory-0003"));
            QVERIFY(!state->secretStoreAvailable());
        }
        QVERIFY(QFile::exists(preferencesPath()));
        QCOMPARE(filesHolding(QStringLiteral("sk-memory-0003")), QStringList());

        const auto next = startState();
        QVERIFY(next);
        QCOMPARE(next->apiKey(), QString());
    }

    void anOldPlaintextKeyIsUsedAndKept() {
        writeLegacyKey(QStringLiteral("sk-legacy-0004"));
        {
            const auto state = startState();
            QVERIFY(state);
            QCOMPARE(state->apiKey(), QStringLiteral("sk-legacy-0004"));
            state->saveSettings();
            QVERIFY(waitForWrites(*state));
        }
        // Nothing is lost: a later run with a secret service moves it.
        QCOMPARE(filesHolding(QStringLiteral("sk-legacy-0004")), QStringList{preferencesPath()});
    }
};

// Stands in for a notification daemon on its own bus connection, so calls cross the real bus.
class NotificationListener : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Call {
        QString appName;
        uint replacesId;
        QString appIcon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int expireTimeout;
    };
    QList<Call> calls;
    QStringList capabilities;

public Q_SLOTS:
    QStringList GetCapabilities() { return capabilities; }

    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int expireTimeout) {
        calls.append({appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout});
        return 7;
    }
};

// The notifier against a listener on the private bus.
class NotifierTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A daemon that reads bodies as markup must get the reply's characters escaped, one that does not gets them
    // as they are; either way the reply shows as typed.
    void postsTheNotificationOverTheBus_data() {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QString>("body");
        QTest::newRow("plain daemon") << QStringList{QStringLiteral("body")}
                                      << QStringLiteral("Reply <b>text</b> & x < y");
        QTest::newRow("markup daemon") << QStringList{QStringLiteral("body"), QStringLiteral("body-markup")}
                                       << QStringLiteral("Reply &lt;b&gt;text&lt;/b&gt; &amp; x &lt; y");
    }

    void postsTheNotificationOverTheBus() {
        QFETCH(QStringList, capabilities);
        QFETCH(QString, body);
        QDBusConnection daemonSide =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("notification-daemon"));
        QVERIFY(daemonSide.isConnected());
        NotificationListener listener;
        listener.capabilities = capabilities;
        QVERIFY(daemonSide.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &listener,
                                          QDBusConnection::ExportAllSlots));
        QVERIFY(daemonSide.registerService(QStringLiteral("org.freedesktop.Notifications")));

        DBusNotifier notifier(QStringLiteral("kivo"));
        notifier.notify(QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"), QStringLiteral("KIVO"),
                        QStringLiteral("Reply <b>text</b> & x < y"));
        QTRY_COMPARE_WITH_TIMEOUT(listener.calls.size(), 1, 10000);

        const NotificationListener::Call &call = listener.calls.first();
        QCOMPARE(call.appName, QStringLiteral("KIVO"));
        QCOMPARE(call.replacesId, 0u);
        QCOMPARE(call.appIcon, QStringLiteral("kivo"));
        QCOMPARE(call.summary, QStringLiteral("KIVO"));
        QCOMPARE(call.body, body);
        QVERIFY(call.actions.isEmpty());
        QCOMPARE(call.hints, (QVariantMap{{QStringLiteral("desktop-entry"), QStringLiteral("kivo")},
                                          {QStringLiteral("sound-name"), QStringLiteral("message-new-instant")}}));
        QCOMPARE(call.expireTimeout, -1);

        daemonSide.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        daemonSide.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
        QDBusConnection::disconnectFromBus(QStringLiteral("notification-daemon"));
    }
};

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QByteArray mode = qgetenv("KIVO_TEST_SECRET_SERVICE");
    if (mode == "present") {
        WithKeyringTest test;
        return QTest::qExec(&test, argc, argv);
    }
    if (mode == "absent") {
        WithoutSecretServiceTest test;
        NotifierTest notifier;
        return QTest::qExec(&test, argc, argv) | QTest::qExec(&notifier, argc, argv);
    }
    std::fputs("Run this test through run-with-private-bus.sh (ctest does).\n", stderr);
    return 2;
}

#include "KeychainIntegrationTest.moc"
