#include "AppState.h"
#include "KeychainSecretStore.h"

#include "RecordingLoginItem.h"
#include "RecordingNotifier.h"
#include "RunTask.h"

#include <QCoreApplication>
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

SecretStore::ReadResult readEntry(KeychainSecretStore &store, const QString &name) {
    return runTask(store.read(name), answerTimeout)
        .value_or(SecretStore::ReadResult{SecretStore::Status::Unavailable, {}});
}

} // namespace

// With an unlocked gnome-keyring on the bus. Functions run in order and share the keyring.
class WithKeyringTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QFile::remove(preferencesPath()); }

    void storesReadsAndReplacesAnEntry() {
        KeychainSecretStore store(QStringLiteral("KIVO test"));
        QCOMPARE(readEntry(store, QStringLiteral("absent")).status, SecretStore::Status::NotFound);

        QCOMPARE(runTask(store.write(QStringLiteral("entry"), QStringLiteral("first")), answerTimeout), true);
        QCOMPARE(runTask(store.write(QStringLiteral("entry"), QStringLiteral("second")), answerTimeout), true);

        KeychainSecretStore another(QStringLiteral("KIVO test"));
        const SecretStore::ReadResult read = readEntry(another, QStringLiteral("entry"));
        QCOMPARE(read.status, SecretStore::Status::Found);
        QCOMPARE(read.text, QStringLiteral("second"));
        QCOMPARE(readEntry(another, QStringLiteral("absent")).status, SecretStore::Status::NotFound);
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
        const SecretStore::ReadResult read = readEntry(store, entry);
        QCOMPARE(read.status, SecretStore::Status::Found);
        QCOMPARE(read.text, QStringLiteral("sk-legacy-0001"));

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

    void theStoreReportsItselfUnavailable() {
        KeychainSecretStore store;
        QCOMPARE(readEntry(store, entry).status, SecretStore::Status::Unavailable);
        QCOMPARE(runTask(store.write(entry, QStringLiteral("sk-nowhere")), answerTimeout), false);
    }

    void aTypedKeyLivesInMemoryOnly() {
        {
            const auto state = startState();
            QVERIFY(state);
            QVERIFY(!state->secretStoreAvailable());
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

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QByteArray mode = qgetenv("KIVO_TEST_SECRET_SERVICE");
    if (mode == "present") {
        WithKeyringTest test;
        return QTest::qExec(&test, argc, argv);
    }
    if (mode == "absent") {
        WithoutSecretServiceTest test;
        return QTest::qExec(&test, argc, argv);
    }
    std::fputs("Run this test through run-with-private-bus.sh (ctest does).\n", stderr);
    return 2;
}

#include "KeychainIntegrationTest.moc"
