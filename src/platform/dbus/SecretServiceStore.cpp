/*
 * Reads and writes secrets by name in the desktop's Secret Service over D-Bus. A read searches by
 * attributes, unlocks the matches if need be, then opens a session, fetches the secret and closes
 * the session. A write opens its session first and stores within it, making or unlocking the
 * default collection when that is what stands in the way. Steps the service wants the user to
 * confirm go through prompt(), where a watch object turns the service's signal into something to
 * await. Failures travel back as text in std::expected. The coroutines use the store's members
 * after resuming, so the store has to outlive a read or write under way.
 */
#include "SecretServiceStore.h"

#include "SecretServiceTypes.h"

#include <QCoro/QCoroDBusPendingCall>
#include <QCoro/QCoroSignal>
#include <QDBusMetaType>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QMap>

namespace {

const QString serviceName = QStringLiteral("org.freedesktop.secrets");
const QString servicePath = QStringLiteral("/org/freedesktop/secrets");
const QString serviceInterface = QStringLiteral("org.freedesktop.Secret.Service");
const QString collectionInterface = QStringLiteral("org.freedesktop.Secret.Collection");
const QString itemInterface = QStringLiteral("org.freedesktop.Secret.Item");
const QString sessionInterface = QStringLiteral("org.freedesktop.Secret.Session");
const QString promptInterface = QStringLiteral("org.freedesktop.Secret.Prompt");
const QString defaultCollection = QStringLiteral("/org/freedesktop/secrets/aliases/default");
// The path that stands for "no object": no prompt needed, or no item made yet.
const QString noObject = QStringLiteral("/");
const QString plainSession = QStringLiteral("plain");
const QString plainText = QStringLiteral("text/plain");
const QString defaultAlias = QStringLiteral("default");
const QString lockedProperty = QStringLiteral("Locked");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

using Attributes = QMap<QString, QString>;

// The attributes of an entry as the keychain library's libsecret backend stores and looks for them.
Attributes entryAttributes(const QString &service, const QString &name) {
    return {{QStringLiteral("user"), name},
            {QStringLiteral("server"), service},
            {QStringLiteral("type"), QStringLiteral("plaintext")}};
}

// An entry's label and attributes as libsecret stores them: with its schema's name beside the attributes, so that
// the service replaces the entry either one wrote, rather than add a second one beside it.
QVariantMap itemProperties(const QString &service, const QString &name) {
    Attributes attributes = entryAttributes(service, name);
    // Only a stored entry gets this attribute; read() searches with the three from
    // entryAttributes, so the schema's name plays no part in finding an entry.
    attributes.insert(QStringLiteral("xdg:schema"), QStringLiteral("org.qt.keychain"));
    return {{QStringLiteral("org.freedesktop.Secret.Item.Label"), service},
            {QStringLiteral("org.freedesktop.Secret.Item.Attributes"), QVariant::fromValue(attributes)}};
}

QVariantMap defaultCollectionProperties() {
    return {{QStringLiteral("org.freedesktop.Secret.Collection.Label"), QStringLiteral("Default keyring")}};
}

} // namespace

// Waits for a prompt of the service to end: answered, dismissed, or the service gone from the bus.
class SecretServicePromptWatch : public QObject {
    Q_OBJECT

public:
    SecretServicePromptWatch(QDBusConnection bus, const QString &path)
        : m_bus(std::move(bus)), m_path(path),
          m_owner(serviceName, m_bus, QDBusServiceWatcher::WatchForUnregistration) {
        // Subscribed before prompt() asks for the prompt to be shown, so a quick answer cannot
        // slip by. If the bus refuses the subscription, listening() stays false and prompt() gives
        // up without showing anything.
        m_listening = m_bus.connect(serviceName, m_path, promptInterface, QStringLiteral("Completed"), this,
                                    SLOT(completed(bool, QDBusVariant)));
        // Without this, a service that exits with its prompt open would never send Completed, and
        // the waiting coroutine would never resume.
        connect(&m_owner, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
            finish(std::unexpected(QString::fromLatin1("The secret service left the bus during its prompt")));
        });
    }
    ~SecretServicePromptWatch() override {
        if (m_listening)
            m_bus.disconnect(serviceName, m_path, promptInterface, QStringLiteral("Completed"), this,
                             SLOT(completed(bool, QDBusVariant)));
    }

    bool listening() const { return m_listening; }
    const std::optional<std::expected<std::optional<QVariant>, QString>> &outcome() const { return m_outcome; }

Q_SIGNALS:
    void ended();

private Q_SLOTS:
    void completed(bool dismissed, const QDBusVariant &result) {
        finish(dismissed ? std::nullopt : std::optional<QVariant>(result.variant()));
    }

private:
    // The first outcome stands: a service may complete the prompt and then leave the bus, and the
    // later event must neither overwrite the answer nor emit ended() again. The outcome is stored
    // before the signal, so whoever the signal wakes finds it set.
    void finish(std::expected<std::optional<QVariant>, QString> outcome) {
        if (m_outcome)
            return;
        m_outcome = std::move(outcome);
        Q_EMIT ended();
    }

    QDBusConnection m_bus;
    QString m_path;
    // Built from m_bus, because the constructor's bus argument has been moved from by then; m_bus
    // therefore has to stay declared above it.
    QDBusServiceWatcher m_owner;
    bool m_listening = false;
    // Three layers: unset while the prompt is open, an error when the service vanished, and
    // otherwise the prompt's result, itself empty after a dismissal.
    std::optional<std::expected<std::optional<QVariant>, QString>> m_outcome;
};

SecretServiceStore::SecretServiceStore(QString service, QDBusConnection bus)
    : m_service(std::move(service)), m_bus(std::move(bus)) {
    // Qt D-Bus can only marshal these types once they are registered, so it happens here, before a
    // call can carry them.
    qDBusRegisterMetaType<SecretServiceSecret>();
    qDBusRegisterMetaType<Attributes>();
}

bool SecretServiceStore::holdsKeychainEntries() {
    // The keychain library's own reading of the session (XDG_CURRENT_DESKTOP first, then DESKTOP_SESSION, then
    // KDE_FULL_SESSION); any KDE session is left to it, whichever wallet it picks there.
    const QByteArray current = qgetenv("XDG_CURRENT_DESKTOP");
    if (current == "KDE")
        return false;
    if (current == "GNOME" || current == "Unity" || current == "XFCE")
        return true;
    // The comparisons above are exact, so a list such as "ubuntu:GNOME" decides nothing there and
    // the next variables are consulted.
    const QByteArray session = qgetenv("DESKTOP_SESSION");
    if (session == "kde" || session == "kde4")
        return false;
    if (session == "gnome" || session.contains("xfce") || session == "xubuntu")
        return true;
    if (!qgetenv("GNOME_DESKTOP_SESSION_ID").isEmpty())
        return true;
    // With none of the variables set the answer is true, since an unset variable reads as empty.
    return qgetenv("KDE_FULL_SESSION").isEmpty();
}

QCoro::Task<SecretServiceStore::Reply> SecretServiceStore::call(QString path, QString interface, const char *method,
                                                                QVariantList arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(serviceName, path, interface, QLatin1StringView(method));
    message.setArguments(arguments);
    const QDBusMessage reply = co_await m_bus.asyncCall(message);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        // The text falls back from the error's message to its name, then to a general sentence, so
        // callers never get an empty reason.
        const QString reason = reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
        co_return std::unexpected(reason.isEmpty() ? QStringLiteral("No answer from %1").arg(serviceName) : reason);
    }
    co_return reply.arguments();
}

QCoro::Task<std::expected<QDBusObjectPath, QString>> SecretServiceStore::openSession() {
    const QVariantList openedArguments{plainSession, QVariant::fromValue(QDBusVariant(QString()))};
    const Reply opened = co_await call(servicePath, serviceInterface, "OpenSession", openedArguments);
    if (!opened)
        co_return std::unexpected(opened.error());
    if (opened->size() != 2)
        co_return std::unexpected(QString::fromLatin1("Invalid answer from the secret service"));
    co_return opened->at(1).value<QDBusObjectPath>();
}

// Sent without waiting for the reply, so a failure to close goes unnoticed and cannot spoil a
// result already in hand.
void SecretServiceStore::closeSession(const QDBusObjectPath &session) {
    m_bus.asyncCall(
        QDBusMessage::createMethodCall(serviceName, session.path(), sessionInterface, QStringLiteral("Close")));
}

QCoro::Task<std::expected<std::optional<QVariant>, QString>> SecretServiceStore::prompt(QDBusObjectPath path) {
    SecretServicePromptWatch watch(m_bus, path.path());
    if (!watch.listening())
        co_return std::unexpected(QString::fromLatin1("Cannot follow the secret service's prompt"));
    const QVariantList shownArguments{QString()};
    const Reply shown = co_await call(path.path(), promptInterface, "Prompt", shownArguments);
    if (!shown)
        co_return std::unexpected(shown.error());
    // Completed may arrive while the reply to Prompt is still awaited. ended() has then been
    // emitted already and waiting for it would never finish, so the stored outcome is checked
    // first.
    if (!watch.outcome())
        co_await qCoro(&watch, &SecretServicePromptWatch::ended);
    co_return *watch.outcome();
}

QCoro::Task<std::expected<QList<QDBusObjectPath>, QString>> SecretServiceStore::unlock(QList<QDBusObjectPath> objects) {
    const QVariantList unlockedArguments{QVariant::fromValue(objects)};
    const Reply unlocked = co_await call(servicePath, serviceInterface, "Unlock", unlockedArguments);
    if (!unlocked)
        co_return std::unexpected(unlocked.error());
    if (unlocked->size() != 2)
        co_return std::unexpected(QString::fromLatin1("Invalid answer from the secret service"));
    // The answer pairs the objects unlocked at once with a prompt's path. When that path is "/"
    // the first list is final; otherwise the list comes from the prompt's own result, and a
    // dismissal gives an empty one, which callers take as a keyring that stayed locked.
    const auto promptPath = unlocked->at(1).value<QDBusObjectPath>();
    if (promptPath.path() == noObject)
        co_return qdbus_cast<QList<QDBusObjectPath>>(unlocked->at(0));
    const auto answered = co_await prompt(promptPath);
    if (!answered)
        co_return std::unexpected(answered.error());
    if (!*answered)
        co_return QList<QDBusObjectPath>();
    co_return qdbus_cast<QList<QDBusObjectPath>>(**answered);
}

QCoro::Task<std::expected<std::optional<QString>, QString>> SecretServiceStore::read(QString name) {
    const QVariantList foundArguments{QVariant::fromValue(entryAttributes(m_service, name))};
    const Reply found = co_await call(servicePath, serviceInterface, "SearchItems", foundArguments);
    if (!found)
        co_return std::unexpected(found.error());
    if (found->size() != 2)
        co_return std::unexpected(QString::fromLatin1("Invalid answer from the secret service"));
    // The answer holds the unlocked matches first and the locked ones second. unlock() is reached
    // only when no match is unlocked: ([], [a]) asks to unlock a, while ([b], [a]) reads b at
    // once.
    auto items = qdbus_cast<QList<QDBusObjectPath>>(found->at(0));
    if (items.isEmpty()) {
        const auto locked = qdbus_cast<QList<QDBusObjectPath>>(found->at(1));
        if (locked.isEmpty())
            co_return std::nullopt;
        // A locked keyring is not an absent key: the read fails, and nothing is taken for missing.
        const auto unlocked = co_await unlock(locked);
        if (!unlocked)
            co_return std::unexpected(unlocked.error());
        if (unlocked->isEmpty())
            co_return std::unexpected(QString::fromLatin1("The keyring stayed locked"));
        items = *unlocked;
    }

    // Opened only now, so an absent key costs a single search and no session has to last through
    // an unlock prompt.
    const auto session = co_await openSession();
    if (!session)
        co_return std::unexpected(session.error());
    const QVariantList secretArguments{QVariant::fromValue(*session)};
    const Reply secret = co_await call(items.constFirst().path(), itemInterface, "GetSecret", secretArguments);
    // Closed before the reply is examined, so the session ends whether or not the secret came.
    closeSession(*session);
    if (!secret)
        co_return std::unexpected(secret.error());
    if (secret->size() != 1)
        co_return std::unexpected(QString::fromLatin1("Invalid answer from the secret service"));
    co_return QString::fromUtf8(qdbus_cast<SecretServiceSecret>(secret->constFirst()).value);
}

QCoro::Task<std::expected<void, QString>> SecretServiceStore::write(QString name, QString text) {
    const auto session = co_await openSession();
    if (!session)
        co_return std::unexpected(session.error());
    const auto created = co_await createItem(*session, std::move(name), std::move(text));
    // Runs for success and failure alike. createItem leaves the session open, since its retries
    // send the same secret, which names this session.
    closeSession(*session);
    co_return created;
}

QCoro::Task<std::expected<void, QString>> SecretServiceStore::createItem(QDBusObjectPath session, QString name,
                                                                         QString text) {
    const QVariantMap properties = itemProperties(m_service, name);
    const SecretServiceSecret secret{session, {}, text.toUtf8(), plainText};

    // Each flag lets its remedy run once, which bounds the loop at three attempts. With no
    // collection at first, CreateItem fails, Locked cannot be read and the collection is made; a
    // second failure with Locked true unlocks it; a third failure returns CreateItem's own error.
    bool madeCollection = false;
    bool unlockedCollection = false;
    for (;;) {
        // The final true asks the service to replace an item with the same attributes, so writing
        // a name again does not leave two entries.
        const QVariantList createdArguments{properties, QVariant::fromValue(secret), true};
        const Reply created = co_await call(defaultCollection, collectionInterface, "CreateItem", createdArguments);
        if (created)
            co_return co_await promptedIfAsked(*created, "Storing the secret was cancelled");
        // The reason alone does not tell a missing or locked collection apart; ask the service which it is.
        const QVariantList lockedArguments{collectionInterface, lockedProperty};
        const Reply locked = co_await call(defaultCollection, propertiesInterface, "Get", lockedArguments);
        if (!locked && !madeCollection) {
            // No default collection yet: make it, as libsecret does, then store again.
            madeCollection = true;
            const auto made = co_await createDefaultCollection();
            if (!made)
                co_return std::unexpected(made.error());
            continue;
        }
        if (locked && qdbus_cast<QDBusVariant>(locked->value(0)).variant().toBool() && !unlockedCollection) {
            unlockedCollection = true;
            const QList<QDBusObjectPath> collection{QDBusObjectPath(defaultCollection)};
            const auto unlocked = co_await unlock(collection);
            if (!unlocked)
                co_return std::unexpected(unlocked.error());
            if (unlocked->isEmpty())
                co_return std::unexpected(QString::fromLatin1("The keyring stayed locked"));
            continue;
        }
        co_return std::unexpected(created.error());
    }
}

QCoro::Task<std::expected<void, QString>> SecretServiceStore::createDefaultCollection() {
    // Giving the new collection the alias is what makes the defaultCollection path lead to it when
    // createItem tries again.
    const QVariantList madeArguments{defaultCollectionProperties(), defaultAlias};
    const Reply made = co_await call(servicePath, serviceInterface, "CreateCollection", madeArguments);
    if (!made)
        co_return std::unexpected(made.error());
    co_return co_await promptedIfAsked(*made, "Making the keyring was cancelled");
}

// Serves CreateItem and CreateCollection, which both answer with the new object's path and a
// prompt's path. Neither caller needs the object, so just the prompt is looked at. The text for a
// dismissal is read after the wait and is not copied, which is why it has to be a literal.
QCoro::Task<std::expected<void, QString>> SecretServiceStore::promptedIfAsked(QVariantList answer,
                                                                              const char *dismissed) {
    if (answer.size() != 2)
        co_return std::unexpected(QString::fromLatin1("Invalid answer from the secret service"));
    const auto promptPath = answer.at(1).value<QDBusObjectPath>();
    if (promptPath.path() == noObject)
        co_return {};
    const auto answered = co_await prompt(promptPath);
    if (!answered)
        co_return std::unexpected(answered.error());
    if (!*answered)
        co_return std::unexpected(QString::fromLatin1(dismissed));
    co_return {};
}

#include "SecretServiceStore.moc"
