/*
 * Checks how KeychainService reads and stores the API key, and how it moves an old plaintext copy
 * from the preferences file into the secret store. The store is in memory, and its backing is
 * shared with the test, which can fill it, make it unavailable, hold its answers and see each
 * write it made. The preferences are a real INI file in a temporary directory. Reads and writes
 * finish asynchronously, so a test waits for the writes, or releases held answers itself, before
 * it looks at either place.
 */
#include "KeychainService.h"

#include "LogCapture.h"
#include "MemorySecretStore.h"
#include "RunTask.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString entry = QStringLiteral("kivo_api_key");

// An empty key is a valid answer meaning that nothing is stored, so a read that never finishes
// gets a text of its own.
QString readKey(KeychainService &service) {
    return runTask(service.readAPIKey()).value_or(QStringLiteral("<no answer>"));
}
} // namespace

// The key store over an in-memory secret store and a real preferences file.
class KeychainServiceTest : public QObject {
    Q_OBJECT

    struct Fixture {
        // The order of these members matters, as they are destroyed from the last to the first:
        // the service goes before the preferences it points to, and the preferences before the
        // directory that holds their file.
        QTemporaryDir dir;
        // Shared so that the entries outlive one service: a second store on the same backing plays
        // the next start.
        std::shared_ptr<MemorySecretStore::Backing> secrets = std::make_shared<MemorySecretStore::Backing>();
        std::unique_ptr<QSettings> preferences;
        std::unique_ptr<KeychainService> service;

        Fixture() {
            preferences = std::make_unique<QSettings>(dir.filePath(QStringLiteral("KIVO.conf")), QSettings::IniFormat);
            service =
                std::make_unique<KeychainService>(std::make_unique<MemorySecretStore>(secrets), preferences.get());
        }
        // What a later run would find in the file.
        QVariant storedPreference() const {
            return QSettings(dir.filePath(QStringLiteral("KIVO.conf")), QSettings::IniFormat).value(entry);
        }
        // Asks isWriting() first, because writesFinished would not come again for writes that are
        // already done. Returns false if they take longer than five seconds.
        bool waitForWrites() const {
            return !service->isWriting() || QSignalSpy(service.get(), &KeychainService::writesFinished).wait(5000);
        }
        // Releases held answers one at a time, newest first, until nothing waits any more.
        void drainHeld() const {
            // One pass is not enough: an answer can start a further request, such as a write that
            // was waiting, and that one is held in turn.
            while (!secrets->held.empty()) {
                secrets->releaseNewestFirst();
            }
        }
    };

private Q_SLOTS:
    void readsWhatTheSecretStoreHolds() {
        Fixture f;
        f.secrets->entries.insert(entry, QStringLiteral("stored"));
        QCOMPARE(readKey(*f.service), QStringLiteral("stored"));
        // Reading a key that is already in the store must not write it back.
        QVERIFY(f.secrets->writes.isEmpty());
        QVERIFY(f.service->secretStoreAvailable());
    }

    void readsNothingWhenNothingIsStored() {
        Fixture f;
        QCOMPARE(readKey(*f.service), QString());
        QVERIFY(f.secrets->writes.isEmpty());
    }

    void movesAnOldPlaintextKeyIntoTheSecretStore() {
        Fixture f;
        f.preferences->setValue(entry, QStringLiteral("old"));
        f.preferences->sync();

        // The read answers with the old key without waiting for the move, so the writes have to
        // finish before the checks below.
        QCOMPARE(readKey(*f.service), QStringLiteral("old"));
        QVERIFY(f.waitForWrites());
        QCOMPARE(f.secrets->entries.value(entry), QStringLiteral("old"));
        // Checked in the service's own settings object and in a fresh one on the file, so the
        // removal must have reached both.
        QVERIFY(!f.preferences->contains(entry));
        QVERIFY(!f.storedPreference().isValid());

        // The next start finds it in the secret store and writes nothing.
        KeychainService nextStart(std::make_unique<MemorySecretStore>(f.secrets), f.preferences.get());
        QCOMPARE(readKey(nextStart), QStringLiteral("old"));
        // Still the one write made by the first service.
        QCOMPARE(f.secrets->writes, QStringList{QStringLiteral("old")});
    }

    // The two values differ on purpose: the store's key wins, and the plaintext one is deleted
    // without being copied over it.
    void dropsAPlaintextCopyOnceTheSecretStoreHoldsAKey() {
        Fixture f;
        f.secrets->entries.insert(entry, QStringLiteral("stored"));
        f.preferences->setValue(entry, QStringLiteral("old"));
        f.preferences->sync();

        QCOMPARE(readKey(*f.service), QStringLiteral("stored"));
        QVERIFY(!f.storedPreference().isValid());
        QCOMPARE(f.secrets->entries.value(entry), QStringLiteral("stored"));
    }

    void keepsThePlaintextKeyWhenNoSecretServiceAnswers() {
        Fixture f;
        // With the store out of reach the file has the only copy of the key, so it must be
        // returned and left in place.
        f.secrets->available = false;
        f.preferences->setValue(entry, QStringLiteral("old"));
        f.preferences->sync();
        QSignalSpy availability(f.service.get(), &KeychainService::secretStoreAvailableChanged);

        QCOMPARE(readKey(*f.service), QStringLiteral("old"));
        QVERIFY(f.waitForWrites());
        QVERIFY(!f.service->secretStoreAvailable());
        QCOMPARE(availability.count(), 1);
        QCOMPARE(f.storedPreference().toString(), QStringLiteral("old"));
    }

    void keepsThePlaintextKeyWhenTheMoveIsRefused() {
        Fixture f;
        f.preferences->setValue(entry, QStringLiteral("old"));
        f.preferences->sync();
        f.secrets->holdAnswers = true;
        QString read;
        auto reading = f.service->readAPIKey().then([&read](QString key) { read = key; });

        f.secrets->releaseNewestFirst(); // the read: nothing stored yet, so the move starts
        QCOMPARE(read, QStringLiteral("old"));
        QVERIFY(f.service->isWriting());
        f.secrets->available = false; // the service goes away before the write lands
        f.secrets->releaseNewestFirst();

        QVERIFY(!f.service->isWriting());
        QVERIFY(!f.service->secretStoreAvailable());
        // The plaintext copy may go only after the write has succeeded. Deleting it when the move
        // starts would lose the key here.
        QCOMPARE(f.storedPreference().toString(), QStringLiteral("old"));
    }

    void theLastKeyGivenIsTheOneThatStays() {
        Fixture f;
        f.secrets->holdAnswers = true;
        // Answers are held, so "a" is still being written when the other two arrive. "ab" waits
        // behind it until "abc" takes its place, and releasing "a" then starts the write of "abc".
        for (const char *key : {"a", "ab", "abc"}) {
            f.service->storeAPIKey(QString::fromLatin1(key));
        }
        f.drainHeld();

        QVERIFY(!f.service->isWriting());
        QCOMPARE(f.secrets->entries.value(entry), QStringLiteral("abc"));
        // The write that was waiting behind the first was replaced, not made.
        QCOMPARE(f.secrets->writes, (QStringList{QStringLiteral("a"), QStringLiteral("abc")}));
    }

    void aKeyStoredDuringTheReadIsNotOverwrittenByTheMove() {
        Fixture f;
        f.preferences->setValue(entry, QStringLiteral("old"));
        f.preferences->sync();
        f.secrets->holdAnswers = true;
        auto reading = f.service->readAPIKey();
        // The key arrives while the read is unanswered and the store is still empty. A move that
        // went by that read alone would write "old" as well, and it would show up in the list of
        // writes.
        f.service->storeAPIKey(QStringLiteral("typed"));
        f.drainHeld();

        QCOMPARE(f.secrets->entries.value(entry), QStringLiteral("typed"));
        QCOMPARE(f.secrets->writes, QStringList{QStringLiteral("typed")});
        QVERIFY(!f.storedPreference().isValid());
    }

    // The reason reaches the log once each time the store goes away, not at every refused write.
    void availabilityFollowsTheLastAnswer() {
        Fixture f;
        LogCapture log;
        QSignalSpy availability(f.service.get(), &KeychainService::secretStoreAvailableChanged);
        const QString refused = QStringLiteral("[KIVO] Secret store unavailable: No secret service here");
        f.secrets->available = false;
        f.service->storeAPIKey(QStringLiteral("k"));
        QVERIFY(f.waitForWrites());
        // There is no plaintext copy to fall back on, so the key is empty. Neither this read nor
        // the next refused write may log the reason again.
        QCOMPARE(readKey(*f.service), QString());
        f.service->storeAPIKey(QStringLiteral("ke"));
        QVERIFY(f.waitForWrites());
        QVERIFY(!f.service->secretStoreAvailable());
        QCOMPARE(log.lines(), QStringList{refused});

        f.secrets->available = true;
        f.service->storeAPIKey(QStringLiteral("key"));
        QVERIFY(f.waitForWrites());
        QVERIFY(f.service->secretStoreAvailable());
        // One change when the store went away and one when it came back; the second refused write
        // in between adds none.
        QCOMPARE(availability.count(), 2);
        QCOMPARE(f.secrets->entries.value(entry), QStringLiteral("key"));

        f.secrets->available = false;
        // The reason contains a line break, which has to be logged as a backslash and an n so that
        // the entry stays on one line.
        f.secrets->refusal = QStringLiteral("The name org.freedesktop.secrets was not provided\nby any .service files");
        f.service->storeAPIKey(QStringLiteral("key2"));
        QVERIFY(f.waitForWrites());
        QCOMPARE(log.lines(),
                 (QStringList{refused, QStringLiteral("[KIVO] Secret store unavailable: The name "
                                                      "org.freedesktop.secrets was not provided\\nby any .service "
                                                      "files")}));
    }
};

QTEST_GUILESS_MAIN(KeychainServiceTest)
#include "KeychainServiceTest.moc"
