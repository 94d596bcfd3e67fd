#include "AppState.h"

#include "Log.h"
#include "ModifierTable.h"
#include "NotificationBody.h"
#include "ShortcutText.h"

#include <QCoro/QCoroSignal>
#include <QDeadlineTimer>
#include <QJSEngine>
#include <QUuid>

#include <utility>

namespace {

AppState *s_shared = nullptr;

const QString titleText = QStringLiteral("KIVO");
// The secret store's entry for the proxy's password.
const QString proxyPasswordEntry = QStringLiteral("kivo_proxy_password");

using namespace ModifierTable;

// Writes what settings holds to its file now; false when the file cannot be written (a full disk, a read-only
// folder). QSettings keeps the first error it met for good, so a QSettings of its own on the same file, which
// shares the changes still to be written, makes the attempt and reports on this one alone. Nothing is lost
// meanwhile: the values stay in memory and every save writes all of them.
bool writeToFile(const QSettings &settings) {
    QSettings writer(settings.fileName(), settings.format());
    writer.sync();
    return writer.status() == QSettings::NoError;
}

// Stores a new value; false when it was already there, so the caller tells observers of real changes only.
template <typename T> bool assign(T &field, const T &value) {
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

} // namespace

AppState::AppState(Services services, QObject *parent)
    : QObject(parent), m_serverURL(std::move(services.serverURL)), m_settings(std::move(services.settings)),
      m_notifier(std::move(services.notifier)), m_loginItem(std::move(services.loginItem)), m_hotkeys(services.hotkeys),
      m_segmentPollInterval(services.segmentPollInterval) {
    Q_ASSERT(m_notifier);
    Q_ASSERT(m_loginItem);
    Q_ASSERT(m_hotkeys);
    m_notifier->setActivationHandler(
        [this](const QString &activationToken) { Q_EMIT notificationActivated(activationToken); });
    if (!m_settings) {
        m_settings = std::make_unique<QSettings>(QStringLiteral("KIVO"), QStringLiteral("KIVO"));
    }
    m_kivoClient = new KIVOClient(services.timeouts, this);
    const std::shared_ptr<SecretStore> secretStore = std::move(services.secretStore);
    m_keychainService = std::make_unique<KeychainService>(secretStore, m_settings.get());
    m_proxyPasswordStore = std::make_unique<KeychainService>(secretStore, m_settings.get(), proxyPasswordEntry);
    connect(m_keychainService.get(), &KeychainService::secretStoreAvailableChanged, this,
            &AppState::secretStoreAvailableChanged);
    m_tierRestore = new TierRestore(
        *m_settings, *m_kivoClient, m_serverURL, [this] { return loadedApiKey(); }, this);
    connect(m_tierRestore, &TierRestore::finished, this, &AppState::tierRestoreFinished);
    const Conversation::Context context{[this] { return loadedApiKey(); },
                                        [this](const QString &reply) {
                                            if (m_stored.notificationsEnabled && !m_isPopoverVisible) {
                                                sendNotification(reply);
                                            }
                                        }};
    m_conversation =
        new Conversation(*m_kivoClient, *m_tierRestore, m_serverURL, context, services.errorBannerDuration, this);
    connect(m_conversation->window(), &MessageWindow::messagesChanged, this, &AppState::messagesChanged);
    connect(m_conversation->window(), &MessageWindow::visibleMessageCountChanged, this,
            &AppState::visibleMessageCountChanged);
    connect(m_conversation, &Conversation::isLoadingChanged, this, &AppState::isLoadingChanged);
    connect(m_conversation, &Conversation::isSendingChanged, this, &AppState::isSendingChanged);
    connect(m_conversation, &Conversation::sendAccepted, this, &AppState::sendAccepted);
    connect(m_conversation, &Conversation::errorMessageChanged, this, &AppState::errorMessageChanged);
    connect(m_conversation, &Conversation::showErrorChanged, this, &AppState::showErrorChanged);
    connect(m_hotkeys, &HotkeyService::stateChanged, this, &AppState::hotkeyStateChanged);
    loadSettings();
    applyProxy();
    setupHotkey();
    // A tier left switched by the last run goes back now, not only before the next message: the
    // account is used elsewhere too. This reads the key at start, which is otherwise read on first need.
    if (m_tierRestore->hasTier()) {
        restoreTierAtStart();
    }
}

AppState::~AppState() {
    if (s_shared == this) {
        s_shared = nullptr;
    }
}

AppState *AppState::shared() {
    return s_shared;
}

void AppState::setShared(AppState *state) {
    s_shared = state;
}

AppState *AppState::create(QQmlEngine *, QJSEngine *) {
    AppState *state = shared();
    Q_ASSERT_X(state, "AppState::create", "the application installs its state before loading QML");
    // The engine must not delete the one state object when it lets go of the singleton.
    QJSEngine::setObjectOwnership(state, QJSEngine::CppOwnership);
    return state;
}

// ---- conversation ---------------------------------------------------------------------------------

QCoro::Task<> AppState::sendMessage(QString text) {
    return m_conversation->sendMessage(std::move(text));
}

QCoro::Task<> AppState::loadHistory() {
    return m_conversation->loadHistory();
}

void AppState::send(const QString &text) {
    sendMessage(text);
}

void AppState::reloadHistory() {
    loadHistory();
}

void AppState::setIsPopoverVisible(bool visible) {
    if (assign(m_isPopoverVisible, visible)) {
        Q_EMIT isPopoverVisibleChanged();
    }
}

// ---- the account's tier ---------------------------------------------------------------------------

QCoro::Task<> AppState::restoreTierAtStart() {
    QPointer<AppState> self(this);
    const std::optional<QString> failure = co_await m_tierRestore->restore();
    if (self && failure && !m_finishing) {
        m_conversation->showError(*failure);
    }
}

QCoro::Task<bool> AppState::finishBeforeQuit(std::chrono::milliseconds wait) {
    QPointer<AppState> self(this);
    m_finishing = true;
    m_tierRestore->stop();
    // A send still reading the key has switched nothing yet; from the exchange on, isLoading is on.
    const auto busy = [this] { return isLoading() || m_tierRestore->isRequestOut(); };
    if (!busy()) {
        m_conversation->finish();
        co_return true;
    }
    kivoLog(QStringLiteral("Quitting: putting the tier back first..."));
    m_conversation->finish();
    // Neither the exchange nor the restore can start again now, so each is waited for in turn.
    const QDeadlineTimer deadline(wait);
    const auto remaining = [&deadline] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(deadline.remainingTimeAsDuration());
    };
    while (self && isLoading() && !deadline.hasExpired()) {
        co_await qCoro(this, &AppState::isLoadingChanged, remaining());
    }
    while (self && m_tierRestore->isRequestOut() && !deadline.hasExpired()) {
        co_await qCoro(this, &AppState::tierRestoreFinished, remaining());
    }
    if (!self) {
        co_return false;
    }
    if (busy()) {
        kivoLog(QStringLiteral("Quitting before the tier was put back; it is restored at the next start"));
        co_return false;
    }
    co_return true;
}

// ---- monitoring and notifications -----------------------------------------------------------------

QCoro::Task<bool> AppState::checkHealth() {
    QPointer<AppState> self(this);
    co_await apiKeyLoaded();
    if (!self) {
        co_return false;
    }
    if (m_apiKey.isEmpty()) {
        setHealthCheckError(QString());
        co_return false;
    }
    const Result<bool> healthy = co_await m_kivoClient->checkHealth(m_serverURL, m_apiKey);
    if (self) {
        setHealthCheckError(healthy ? QString() : healthy.error().description());
    }
    co_return healthy.value_or(false);
}

void AppState::setHealthCheckError(const QString &error) {
    if (assign(m_healthCheckError, error)) {
        Q_EMIT healthCheckErrorChanged();
    }
}

void AppState::requestHealthCheck() {
    checkHealth().then([self = QPointer<AppState>(this)](bool healthy) {
        if (self) {
            Q_EMIT self->healthCheckFinished(healthy);
        }
    });
}

QCoro::Task<> AppState::checkSegmentStatus() {
    QPointer<AppState> self(this);
    co_await apiKeyLoaded();
    if (!self) {
        co_return;
    }
    if (m_apiKey.isEmpty()) {
        setHasActiveSegment(false);
        co_return;
    }
    const Result<bool> active = co_await m_kivoClient->getSegmentStatus(m_serverURL, m_apiKey);
    if (self) {
        setHasActiveSegment(active.value_or(false));
    }
}

void AppState::setHasActiveSegment(bool active) {
    if (assign(m_hasActiveSegment, active)) {
        Q_EMIT hasActiveSegmentChanged();
    }
}

void AppState::startSegmentPolling() {
    stopSegmentPolling();
    checkSegmentStatus();
    // A child of the state: it goes with it, so a firing never reaches a destroyed state.
    auto *timer = new QTimer(this);
    timer->setInterval(m_segmentPollInterval);
    connect(timer, &QTimer::timeout, this, [this] { checkSegmentStatus(); });
    timer->start();
    m_segmentPollTimer = timer;
}

void AppState::stopSegmentPolling() {
    delete m_segmentPollTimer.data();
}

void AppState::sendNotification(const QString &response) {
    const QString identifier = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    m_notifier->notify(identifier, titleText, NotificationBody::fromReply(response));
}

// ---- settings -------------------------------------------------------------------------------------

void AppState::setApiKey(const QString &key) {
    // A key typed while the stored one is still being read wins over the stored one.
    m_apiKeySetByUser = true;
    if (m_apiKey == key) {
        return;
    }
    m_apiKey = key;
    Q_EMIT apiKeyChanged();
}

void AppState::setPopoverSize(PopoverSize::Size size) {
    if (assign(m_stored.popoverSize, size)) {
        Q_EMIT popoverSizeChanged();
    }
}

void AppState::setNotificationsEnabled(bool enabled) {
    if (assign(m_stored.notificationsEnabled, enabled)) {
        Q_EMIT notificationsEnabledChanged();
    }
}

void AppState::setLaunchAtLogin(bool enabled) {
    if (assign(m_stored.launchAtLogin, enabled)) {
        Q_EMIT launchAtLoginChanged();
    }
}

void AppState::setHotkeyEnabled(bool enabled) {
    if (assign(m_stored.hotkeyEnabled, enabled)) {
        Q_EMIT hotkeyEnabledChanged();
    }
}

void AppState::setHotkeyKeyCode(quint32 keyCode) {
    if (assign(m_stored.hotkeyKeyCode, keyCode)) {
        Q_EMIT hotkeyKeyCodeChanged();
        Q_EMIT hotkeyDisplayStringChanged();
    }
}

void AppState::setHotkeyModifiers(quint32 modifiers) {
    if (assign(m_stored.hotkeyModifiers, modifiers)) {
        Q_EMIT hotkeyModifiersChanged();
        Q_EMIT hotkeyDisplayStringChanged();
    }
}

QString AppState::hotkeyDisplayString() const {
    return ShortcutText::display(m_stored.hotkeyKeyCode, m_stored.hotkeyModifiers);
}

void AppState::setProxyMode(ProxyMode mode) {
    if (assign(m_stored.proxyMode, ProxySettings::Mode(mode))) {
        proxyEdited();
    }
}

void AppState::setProxyType(ProxyType type) {
    if (assign(m_stored.proxyType, ProxySettings::Type(type))) {
        proxyEdited();
    }
}

void AppState::setProxyHost(const QString &host) {
    if (assign(m_stored.proxyHost, host)) {
        proxyEdited();
    }
}

void AppState::setProxyPort(int port) {
    if (assign(m_stored.proxyPort, port)) {
        proxyEdited();
    }
}

void AppState::setProxyUser(const QString &user) {
    if (assign(m_stored.proxyUser, user)) {
        proxyEdited();
    }
}

void AppState::setProxyPassword(const QString &password) {
    // A password typed while the stored one is still being read wins over the stored one.
    m_proxyPasswordSetByUser = true;
    if (assign(m_proxyPassword, password)) {
        m_proxyPasswordUnsaved = true;
        Q_EMIT proxyPasswordChanged();
        applyProxy();
    }
}

QString AppState::proxyProblem() const {
    return m_stored.proxy(m_proxyPassword).problem().value_or(QString());
}

void AppState::proxyEdited() {
    Q_EMIT proxyChanged();
    applyProxy();
}

void AppState::applyProxy() {
    m_kivoClient->setProxySettings(m_stored.proxy(m_proxyPassword));
}

bool AppState::needsProxyPassword() const {
    return m_stored.proxyMode == ProxySettings::Mode::Manual && !m_stored.proxyUser.isEmpty();
}

void AppState::requestProxyPassword() {
    if (m_proxyPasswordRequested) {
        return;
    }
    m_proxyPasswordRequested = true;
    loadProxyPassword();
}

QCoro::Task<> AppState::loadProxyPassword() {
    QPointer<AppState> self(this);
    const QString password = co_await m_proxyPasswordStore->readAPIKey();
    if (!self) {
        co_return;
    }
    if (!m_proxyPasswordSetByUser && assign(m_proxyPassword, password)) {
        Q_EMIT proxyPasswordChanged();
        applyProxy();
    }
    m_proxyPasswordLoaded = true;
    Q_EMIT proxyPasswordLoadFinished();
}

bool AppState::secretStoreAvailable() const {
    return m_keychainService->secretStoreAvailable();
}

void AppState::loadSettings() {
    // The key itself is read on first need (requestApiKey()); an old plaintext copy in the
    // preferences is moved into the secret store at once.
    if (m_keychainService->holdsLegacyKey()) {
        requestApiKey();
    }

    // Runs from the constructor, before anyone can observe the fields.
    m_stored = StoredSettings::load(*m_settings);
}

QCoro::Task<> AppState::loadApiKey() {
    QPointer<AppState> self(this);
    const QString key = co_await m_keychainService->readAPIKey();
    if (!self) {
        co_return;
    }
    if (!m_apiKeySetByUser && m_apiKey != key) {
        m_apiKey = key;
        Q_EMIT apiKeyChanged();
    }
    m_apiKeyLoaded = true;
    Q_EMIT apiKeyLoadFinished();
}

void AppState::requestApiKey() {
    if (m_apiKeyRequested) {
        return;
    }
    m_apiKeyRequested = true;
    // The secret store answers asynchronously; apiKeyLoaded() lets the service calls wait for it.
    loadApiKey();
}

QCoro::Task<QString> AppState::loadedApiKey() {
    QPointer<AppState> self(this);
    co_await apiKeyLoaded();
    co_return self ? m_apiKey : QString();
}

QCoro::Task<> AppState::apiKeyLoaded() {
    QPointer<AppState> self(this);
    requestApiKey();
    if (!m_apiKeyLoaded) {
        co_await qCoro(this, &AppState::apiKeyLoadFinished);
    }
    // A request through a proxy that wants a login waits for its password too.
    if (self && needsProxyPassword()) {
        requestProxyPassword();
        if (!m_proxyPasswordLoaded) {
            co_await qCoro(this, &AppState::proxyPasswordLoadFinished);
        }
    }
}

void AppState::saveSettings() {
    // An empty key writes nothing: the stored key stays and comes back at the next start.
    if (!m_apiKey.isEmpty()) {
        m_keychainService->storeAPIKey(m_apiKey);
    }
    // An empty password is written too: clearing the field removes the login's secret.
    if (std::exchange(m_proxyPasswordUnsaved, false)) {
        m_proxyPasswordStore->storeAPIKey(m_proxyPassword);
    }
    m_stored.save(*m_settings);
    if (!writeToFile(*m_settings)) {
        kivoLog(QStringLiteral("Could not save the settings to %1; KIVO keeps them and tries again at the next change")
                    .arg(m_settings->fileName()));
    }
    setupHotkey();
}

void AppState::setupHotkey() {
    if (!m_stored.hotkeyEnabled) {
        m_hotkeys->unregisterHotkey();
        return;
    }
    kivoLog(QStringLiteral("setupHotkey: keyCode=%1, modifiers=%2 (cmdKey=%3, shiftKey=%4)")
                .arg(m_stored.hotkeyKeyCode)
                .arg(m_stored.hotkeyModifiers)
                .arg(cmdKey)
                .arg(shiftKey));
    // The outcome shows in the service's state (hotkeyState).
    m_hotkeys->registerHotkey(m_stored.hotkeyKeyCode, m_stored.hotkeyModifiers, [self = QPointer<AppState>(this)] {
        if (!self) {
            return;
        }
        // Posted, so the key handler has returned to the desktop before the panel moves.
        QMetaObject::invokeMethod(
            self.data(),
            [self] {
                kivoLog(QStringLiteral("Hotkey callback fired!"));
                Q_EMIT self->toggleRequested();
            },
            Qt::QueuedConnection);
    });
}

void AppState::registerLoginItem(bool enabled) {
    const std::expected<void, LocalizedText> result = m_loginItem->setEnabled(enabled);
    // The log keeps the English text; the settings show it in the user's language.
    QString error;
    if (!result) {
        kivoLogLine(QStringLiteral("Failed to set launch at login: ") + result.error().english());
        //: %1 is the reason, such as a file that KIVO leaves as it is
        error = tr("Failed to set launch at login: %1").arg(result.error().translated());
    }
    if (assign(m_loginItemError, error)) {
        Q_EMIT loginItemErrorChanged();
    }
}
