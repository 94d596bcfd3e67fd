/*
 * Runs the secret stores, the app state's handling of its API key and the desktop notifier against
 * a live session bus. An environment variable read in main picks the test classes: one expects a
 * keyring to answer on the bus, the other two run where none does. Store calls pass through small
 * helpers that turn a missing answer into an ordinary error, so success, absence and failure
 * compare directly. The AppState tests start a state, change it, wait for its writes to end and
 * start a second state to see what lasted. The preferences file is removed before each function,
 * while the keyring keeps its entries.
 */
#include "AppState.h"
#include "DBusNotifier.h"
#include "HotkeyService.h"
#include "KeychainSecretStore.h"
#include "LogCapture.h"
#include "SecretServiceStore.h"

#include "RecordingLoginItem.h"
#include "RecordingNotifier.h"
#include "RunTask.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTest>

#include <cstdio>

namespace {

// One name for two places: the old plaintext value in the preferences file and the entry in the
// secret store. The tests that move a key write under it in the first and read it from the second.
const QString entry = QStringLiteral("kivo_api_key");
constexpr auto answerTimeout = std::chrono::seconds(20);

// The state as the app makes it: the real secret store and the application's own preferences file.
std::unique_ptr<AppState> startState() {
    AppState::Services services;
    services.serverURL = QStringLiteral("http://127.0.0.1:9");
    services.secretStore = std::make_unique<SecretServiceStore>();
    services.notifier = std::make_unique<RecordingNotifier>(std::make_shared<QList<RecordingNotifier::Posted>>());
    services.loginItem = std::make_unique<RecordingLoginItem>(std::make_shared<RecordingLoginItem::Backing>());
    services.hotkeys = &HotkeyService::shared();
    auto state = std::make_unique<AppState>(std::move(services));
    // The key is loaded asynchronously, so a state handed out earlier could show a key that has
    // not arrived yet. When no answer comes in time the result is null, and callers check for that
    // before using it.
    if (!runTask(state->apiKeyLoaded(), answerTimeout)) {
        return nullptr;
    }
    return state;
}

// qWaitFor keeps the event loop running, which lets pending writes proceed. It gives false after
// 20 seconds. Call it before the state is destroyed if the test looks at what was stored.
bool waitForWrites(AppState &state) {
    return QTest::qWaitFor([&] { return !state.keychainService()->isWriting(); }, 20000);
}

// The settings object is made only to ask for its path. The two names must match those in
// writeLegacyKey, or init would leave the legacy key in place for the next function.
QString preferencesPath() {
    return QSettings(QStringLiteral("KIVO"), QStringLiteral("KIVO")).fileName();
}

// The settings object is destroyed on return, which writes the value to disk before a state is
// started.
void writeLegacyKey(const QString &key) {
    QSettings preferences(QStringLiteral("KIVO"), QStringLiteral("KIVO"));
    preferences.setValue(entry, key);
}

// Every file under the home folder that holds the text as it stands.
QStringList filesHolding(const QString &secret) {
    QStringList holders;
    // Hidden also makes the iterator enter dot folders such as .config, where QSettings keeps its
    // files by default on Unix. Without it the preferences file would be missed and the searches
    // would come back empty.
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

// There are three outcomes: the text, std::nullopt for an entry that does not exist, and an error
// with its reason. A timeout becomes an error too, so it cannot pass for a missing entry.
ReadAnswer readEntry(SecretStore &store, const QString &name) {
    return runTask(store.read(name), answerTimeout).value_or(std::unexpected(QStringLiteral("no answer in time")));
}

// Success carries no value, so tests compare it with a default WriteAnswer().
WriteAnswer writeEntry(SecretStore &store, const QString &name, const QString &text) {
    return runTask(store.write(name, text), answerTimeout)
        .value_or(std::unexpected(QStringLiteral("no answer in time")));
}

// The two ways the app reaches the secret store: the Secret Service spoken to directly, and the keychain library
// (which goes through libsecret on such a desktop).
std::unique_ptr<SecretStore> makeStore(const QString &kind, const QString &service) {
    // Other kinds fall through to the keychain library, so data rows must spell this one exactly.
    if (kind == QLatin1String("secret service"))
        return std::make_unique<SecretServiceStore>(service);
    return std::make_unique<KeychainSecretStore>(service);
}

// Blocks until the service replies. An error reply is logged and its arguments are returned like
// those of a normal one, so a caller that needs the result has to check its shape.
QVariantList callSecretService(const QString &path, const QString &interface, const QString &method,
                               const QVariantList &arguments) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.secrets"), path, interface, method);
    call.setArguments(arguments);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    if (reply.type() != QDBusMessage::ReplyMessage)
        qWarning("%s: %s", qPrintable(method), qPrintable(reply.errorMessage()));
    return reply.arguments();
}

// How many items of the keyring hold the entry, under any type.
qsizetype itemsHolding(const QString &service, const QString &name) {
    // The map can be sent over D-Bus only after its type is registered, which main does before the
    // tests run.
    const QMap<QString, QString> attributes{{QStringLiteral("user"), name}, {QStringLiteral("server"), service}};
    const QVariantList found =
        callSecretService(QStringLiteral("/org/freedesktop/secrets"), QStringLiteral("org.freedesktop.Secret.Service"),
                          QStringLiteral("SearchItems"), {QVariant::fromValue(attributes)});
    // SearchItems answers with two lists, the unlocked and the locked matches. Other shapes mean
    // the call failed, and -1 can never equal an expected count.
    if (found.size() != 2)
        return -1;
    // Both lists are added, so the count does not depend on the lock state: one unlocked and no
    // locked item give 1.
    return qdbus_cast<QList<QDBusObjectPath>>(found.at(0)).size() +
           qdbus_cast<QList<QDBusObjectPath>>(found.at(1)).size();
}

// Locks or unlocks the keyring's default collection; gnome-keyring locks without a prompt.
void lockDefaultCollection() {
    // The alias path stands for whichever collection is the default one. The Lock reply is not
    // examined here; an error shows up only as a logged warning.
    const QList<QDBusObjectPath> collections{
        QDBusObjectPath(QStringLiteral("/org/freedesktop/secrets/aliases/default"))};
    callSecretService(QStringLiteral("/org/freedesktop/secrets"), QStringLiteral("org.freedesktop.Secret.Service"),
                      QStringLiteral("Lock"), {QVariant::fromValue(collections)});
}

} // namespace

// With an unlocked gnome-keyring on the bus. Functions run in order and share the keyring.
class WithKeyringTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before each function and each data row, so no plaintext key from an earlier one is
    // picked up by the next state. Entries in the keyring are left alone.
    void init() { QFile::remove(preferencesPath()); }

    void storesReadsAndReplacesAnEntry_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("secret service") << QStringLiteral("secret service");
        QTest::newRow("keychain library") << QStringLiteral("keychain library");
    }

    void storesReadsAndReplacesAnEntry() {
        QFETCH(QString, kind);
        // The kind is part of the service name, so the two rows do not find each other's entries
        // in the shared keyring.
        const QString service = QStringLiteral("KIVO test ") + kind;
        const auto store = makeStore(kind, service);
        QCOMPARE(readEntry(*store, QStringLiteral("absent")), ReadAnswer(std::nullopt));

        QCOMPARE(writeEntry(*store, QStringLiteral("entry"), QStringLiteral("first")), WriteAnswer());
        // The second text replaces the first and holds characters of two, three and four UTF-8
        // bytes, the last being a surrogate pair in QString. A store that narrows the text would
        // return something else.
        QCOMPARE(writeEntry(*store, QStringLiteral("entry"), QStringLiteral("second \u00e9\u20ac\U0001f511")),
                 WriteAnswer());

        // A new store object has to fetch the text from the keyring, so a value remembered by the
        // first object cannot satisfy the check.
        const auto another = makeStore(kind, service);
        QCOMPARE(readEntry(*another, QStringLiteral("entry")),
                 ReadAnswer(QStringLiteral("second \u00e9\u20ac\U0001f511")));
        QCOMPARE(readEntry(*another, QStringLiteral("absent")), ReadAnswer(std::nullopt));
        // Two writes under one name must leave one item, which shows that the second replaced the
        // first.
        QCOMPARE(itemsHolding(service, QStringLiteral("entry")), 1);
    }

    // Keys stored by earlier versions through the keychain library are read, and a key stored now is read by
    // them; writing over the other's entry replaces it, with no second item left to be found instead.
    void sharesItsEntriesWithTheKeychainLibrary_data() {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("reader");
        QTest::newRow("library writes, service reads")
            << QStringLiteral("keychain library") << QStringLiteral("secret service");
        QTest::newRow("service writes, library reads")
            << QStringLiteral("secret service") << QStringLiteral("keychain library");
    }

    void sharesItsEntriesWithTheKeychainLibrary() {
        QFETCH(QString, writer);
        QFETCH(QString, reader);
        // The row's tag keeps the two directions apart in the keyring, so each starts without an
        // entry.
        const QString service = QStringLiteral("KIVO shared ") + QTest::currentDataTag();
        const auto writing = makeStore(writer, service);
        const auto reading = makeStore(reader, service);

        QCOMPARE(writeEntry(*writing, entry, QStringLiteral("sk-written-first")), WriteAnswer());
        QCOMPARE(readEntry(*reading, entry), ReadAnswer(QStringLiteral("sk-written-first")));

        // The roles swap here: the side that has only read so far overwrites the entry, and the
        // first writer must see the new text. If the two stored under different attributes, the
        // reads could disagree or the count below would not be 1.
        QCOMPARE(writeEntry(*reading, entry, QStringLiteral("sk-written-again")), WriteAnswer());
        QCOMPARE(readEntry(*writing, entry), ReadAnswer(QStringLiteral("sk-written-again")));
        QCOMPARE(itemsHolding(service, entry), 1);
    }

    void movesAnOldPlaintextKeyIntoTheKeyring() {
        writeLegacyKey(QStringLiteral("sk-legacy-0001"));
        {
            // The block destroys this state before the files are searched and the next state
            // starts, so the later checks rest on what was stored.
            const auto state = startState();
            QVERIFY(state);
            QCOMPARE(state->apiKey(), QStringLiteral("sk-legacy-0001"));
            QVERIFY(waitForWrites(*state));
            QVERIFY(state->secretStoreAvailable());
        }
        // An empty list shows that the old value has left the preferences file and that no other
        // readable file under the home folder holds it in plain text.
        QCOMPARE(filesHolding(QStringLiteral("sk-legacy-0001")), QStringList());

        // Made with the default service name, as in startState, so it looks where the app's state
        // stored the key.
        SecretServiceStore store;
        QCOMPARE(readEntry(store, entry), ReadAnswer(QStringLiteral("sk-legacy-0001")));

        const auto next = startState();
        QVERIFY(next);
        QCOMPARE(next->apiKey(), QStringLiteral("sk-legacy-0001"));
    }

    void aKeyTypedKeyByKeyEndsAsTheLastOne() {
        {
            const auto state = startState();
            QVERIFY(state);
            // Each step saves without waiting for the one before, so writes may still be pending
            // when the next is requested. The stored key must be the last text, not the one whose
            // write happens to finish last.
            for (const char *typed : {"sk-n", "sk-ne", "sk-new", "sk-new-0002"}) {
                state->setApiKey(QString::fromLatin1(typed));
                state->saveSettings();
            }
            QVERIFY(waitForWrites(*state));
        }
        const auto next = startState();
        QVERIFY(next);
        QCOMPARE(next->apiKey(), QStringLiteral("sk-new-0002"));
        // The prefix covers both "sk-new" and "sk-new-0002", so one search finds either if it was
        // written to a file.
        QCOMPARE(filesHolding(QStringLiteral("sk-new")), QStringList());
    }

    // A locked keyring whose password dialog cannot be shown (this bus has no prompter) is a failure with the
    // service's reason, never a missing key: the key stays where it is. Last, as it leaves the keyring locked.
    void aKeyringThatStaysLockedIsAFailureNotAMissingKey() {
        SecretServiceStore store(QStringLiteral("KIVO locked"));
        // Written while the keyring is still unlocked, so there is an entry that the locked read
        // could wrongly report as missing.
        QCOMPARE(writeEntry(store, entry, QStringLiteral("sk-locked-0005")), WriteAnswer());
        lockDefaultCollection();

        const ReadAnswer read = readEntry(store, entry);
        // Only an error makes !read true. An answer of std::nullopt counts as a value, so it fails
        // here and is printed as "(none)".
        QVERIFY2(!read, read ? qPrintable(read->value_or(QStringLiteral("(none)"))) : "");
        QVERIFY(!read.error().isEmpty());
        QVERIFY(!writeEntry(store, entry, QStringLiteral("sk-locked-0006")));
    }
};

// With a session bus on which no secret service answers.
class WithoutSecretServiceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QFile::remove(preferencesPath()); }

    // Both fail with the bus's own reason, which is what the log carries.
    void theStoreReportsItselfUnavailable() {
        SecretServiceStore store;
        const ReadAnswer read = readEntry(store, entry);
        QVERIFY(!read);
        QVERIFY2(read.error().contains(QStringLiteral("org.freedesktop.secrets")), qPrintable(read.error()));
        const WriteAnswer written = writeEntry(store, entry, QStringLiteral("sk-nowhere"));
        QVERIFY(!written);
        QVERIFY2(written.error().contains(QStringLiteral("org.freedesktop.secrets")), qPrintable(written.error()));
    }

    void aTypedKeyLivesInMemoryOnly() {
        {
            // The capture has to exist before the state starts, because the message checked below
            // is logged while the key is being loaded.
            LogCapture log;
            const auto state = startState();
            QVERIFY(state);
            QVERIFY(!state->secretStoreAvailable());
            const QString prefix = QStringLiteral("[KIVO] Secret store unavailable: ");
            const QStringList refusals = log.lines().filter(prefix);
            // The failure is reported once per start, and the longer size below shows that a
            // reason follows the prefix.
            QCOMPARE(refusals.size(), 1);
            QVERIFY2(refusals.first().size() > prefix.size(), qPrintable(refusals.first()));
            state->setApiKey(QStringLiteral("sk-memory-0003"));
            state->saveSettings();
            QVERIFY(waitForWrites(*state));
            QCOMPARE(state->apiKey(), QStringLiteral("sk-memory-0003"));
            QVERIFY(!state->secretStoreAvailable());
        }
        // Shows that saveSettings did write the preferences, so the empty search result that
        // follows says something about what was saved.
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
            // Saving other settings must not drop the old plaintext entry while the secret store
            // cannot take it over.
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
    // The fields follow the order of Notify's parameters, since Notify fills this struct by
    // position. Change both together.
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
    // Set by the test before the notifier is used, as it decides whether the body is expected to
    // be escaped.
    QStringList capabilities;

public Q_SLOTS:
    // Slots are exported under their C++ names and types, so name and signature have to match what
    // callers of the notification interface use.
    QStringList GetCapabilities() { return capabilities; }

    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int expireTimeout) {
        calls.append({appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout});
        // The id of the new notification, as the interface requires; the test does not look at it.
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
        // The object is registered before the service name, so a caller that can find the name
        // also finds the object behind it.
        QVERIFY(daemonSide.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &listener,
                                          QDBusConnection::ExportAllSlots));
        QVERIFY(daemonSide.registerService(QStringLiteral("org.freedesktop.Notifications")));

        DBusNotifier notifier(QStringLiteral("kivo"));
        notifier.notify(QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"), QStringLiteral("KIVO"),
                        QStringLiteral("Reply <b>text</b> & x < y"));
        // The listener lives in this thread and is reached only while events are processed, which
        // the retrying compare does between its attempts.
        QTRY_COMPARE_WITH_TIMEOUT(listener.calls.size(), 1, 10000);

        const NotificationListener::Call &call = listener.calls.first();
        QCOMPARE(call.appName, QStringLiteral("KIVO"));
        // Zero asks for a new notification instead of replacing one, and the -1 expected below
        // leaves the display time to the daemon.
        QCOMPARE(call.replacesId, 0u);
        QCOMPARE(call.appIcon, QStringLiteral("kivo"));
        QCOMPARE(call.summary, QStringLiteral("KIVO"));
        QCOMPARE(call.body, body);
        QVERIFY(call.actions.isEmpty());
        QCOMPARE(call.hints, (QVariantMap{{QStringLiteral("desktop-entry"), QStringLiteral("kivo")},
                                          {QStringLiteral("sound-name"), QStringLiteral("message-new-instant")}}));
        QCOMPARE(call.expireTimeout, -1);

        // Gives the name and path back before the listener goes out of scope, so the next data row
        // can register its own.
        daemonSide.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        daemonSide.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
        QDBusConnection::disconnectFromBus(QStringLiteral("notification-daemon"));
    }
};

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    // Needed by itemsHolding, whose search attributes are sent as this map type.
    qDBusRegisterMetaType<QMap<QString, QString>>();
    const QByteArray mode = qgetenv("KIVO_TEST_SECRET_SERVICE");
    if (mode == "present") {
        WithKeyringTest test;
        return QTest::qExec(&test, argc, argv);
    }
    if (mode == "absent") {
        WithoutSecretServiceTest test;
        NotifierTest notifier;
        // The single bar runs both classes even if one has failures, and the result is non-zero if
        // either returned non-zero: 0 | 2 gives 2.
        return QTest::qExec(&test, argc, argv) | QTest::qExec(&notifier, argc, argv);
    }
    std::fputs("Run this test through run-with-private-bus.sh (ctest does).\n", stderr);
    // Without a known mode nothing runs and the exit code is non-zero, so a start outside the
    // script does not count as a pass or touch the user's own keyring.
    return 2;
}

#include "KeychainIntegrationTest.moc"
