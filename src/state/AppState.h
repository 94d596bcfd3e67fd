#pragma once

#include "Conversation.h"
#include "HotkeyService.h"
#include "KIVOClient.h"
#include "KeychainService.h"
#include "LoginItem.h"
#include "Message.h"
#include "MessageListModel.h"
#include "MessageWindow.h"
#include "Notifier.h"
#include "PopoverSize.h"
#include "SecretStore.h"
#include "StoredSettings.h"
#include "TierRestore.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QSettings>
#include <QSize>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

// The one state object of the application: conversation, error banner, settings, monitoring.
// Main thread only. Setters return early on an unchanged value, so observers hear only real changes.
class AppState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    /// The visible window of the conversation (the last visibleMessageCount messages), for the list view.
    Q_PROPERTY(MessageListModel *visibleMessagesModel READ visibleMessagesModel CONSTANT)
    /// Number of messages held in memory.
    Q_PROPERTY(int messageCount READ messageCount NOTIFY messagesChanged)
    /// How many of the newest messages the panel shows.
    Q_PROPERTY(
        int visibleMessageCount READ visibleMessageCount WRITE setVisibleMessageCount NOTIFY visibleMessageCountChanged)
    /// On while a chat message waits for its reply.
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    /// On from the moment a message is handed to send() until its reply or failure has been handled, or
    /// it was refused: reading the key comes first, and no second send starts meanwhile.
    Q_PROPERTY(bool isSending READ isSending NOTIFY isSendingChanged)
    /// The last error text, empty while none was ever shown (see hasErrorMessage).
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY errorMessageChanged)
    /// Whether errorMessage holds a text.
    Q_PROPERTY(bool hasErrorMessage READ hasErrorMessage NOTIFY errorMessageChanged)
    /// Whether the error banner is shown.
    Q_PROPERTY(bool showError READ showError WRITE setShowError NOTIFY showErrorChanged)
    /// Whether the panel is open, as the toggle last set it.
    Q_PROPERTY(bool isPopoverVisible READ isPopoverVisible WRITE setIsPopoverVisible NOTIFY isPopoverVisibleChanged)
    /// The last known segment status.
    Q_PROPERTY(bool hasActiveSegment READ hasActiveSegment NOTIFY hasActiveSegmentChanged)
    /// The API key, as held for this run (saved to the secret store by saveSettings).
    Q_PROPERTY(QString apiKey READ apiKey WRITE setApiKey NOTIFY apiKeyChanged)
    /// The service origin, fixed at build time.
    Q_PROPERTY(QString serverURL READ serverURL CONSTANT)
    Q_PROPERTY(PopoverSize::Size popoverSize READ popoverSize WRITE setPopoverSize NOTIFY popoverSizeChanged)
    /// Width and height of the panel at popoverSize, in points.
    Q_PROPERTY(QSize popoverDimensions READ popoverDimensions NOTIFY popoverSizeChanged)
    Q_PROPERTY(bool notificationsEnabled READ notificationsEnabled WRITE setNotificationsEnabled NOTIFY
                   notificationsEnabledChanged)
    Q_PROPERTY(bool launchAtLogin READ launchAtLogin WRITE setLaunchAtLogin NOTIFY launchAtLoginChanged)
    /// The last login-item change's failure ("Failed to set launch at login: …"); empty once one succeeds.
    Q_PROPERTY(QString loginItemError READ loginItemError NOTIFY loginItemErrorChanged)
    Q_PROPERTY(bool hotkeyEnabled READ hotkeyEnabled WRITE setHotkeyEnabled NOTIFY hotkeyEnabledChanged)
    Q_PROPERTY(quint32 hotkeyKeyCode READ hotkeyKeyCode WRITE setHotkeyKeyCode NOTIFY hotkeyKeyCodeChanged)
    Q_PROPERTY(quint32 hotkeyModifiers READ hotkeyModifiers WRITE setHotkeyModifiers NOTIFY hotkeyModifiersChanged)
    /// The shortcut as signs and a key name, e.g. "⌘⇧M".
    Q_PROPERTY(QString hotkeyDisplayString READ hotkeyDisplayString NOTIFY hotkeyDisplayStringChanged)
    /// Whether the desktop has bound the shortcut: off while disabled, bound only once the desktop confirmed it.
    Q_PROPERTY(HotkeyState hotkeyState READ hotkeyState NOTIFY hotkeyStateChanged)
    /// Why the shortcut is unavailable; empty unless hotkeyState is Unavailable.
    Q_PROPERTY(QString hotkeyUnavailableReason READ hotkeyUnavailableReason NOTIFY hotkeyStateChanged)
    /// False when no secret service answered: the key then lives only for this run.
    Q_PROPERTY(bool secretStoreAvailable READ secretStoreAvailable NOTIFY secretStoreAvailableChanged)
    /// Why the last connection test failed (the error's text); empty while none failed with an error.
    Q_PROPERTY(QString healthCheckError READ healthCheckError NOTIFY healthCheckErrorChanged)
    /// How requests reach the service: the desktop's proxy, none, or the manual proxy below.
    Q_PROPERTY(ProxyMode proxyMode READ proxyMode WRITE setProxyMode NOTIFY proxyChanged)
    Q_PROPERTY(ProxyType proxyType READ proxyType WRITE setProxyType NOTIFY proxyChanged)
    Q_PROPERTY(QString proxyHost READ proxyHost WRITE setProxyHost NOTIFY proxyChanged)
    /// 0 while no port is set.
    Q_PROPERTY(int proxyPort READ proxyPort WRITE setProxyPort NOTIFY proxyChanged)
    Q_PROPERTY(QString proxyUser READ proxyUser WRITE setProxyUser NOTIFY proxyChanged)
    /// Held for this run; saved to the secret store by saveSettings, never to the preferences.
    Q_PROPERTY(QString proxyPassword READ proxyPassword WRITE setProxyPassword NOTIFY proxyPasswordChanged)
    /// Why the manual proxy cannot be used as set; empty when it can, or when another mode is chosen.
    Q_PROPERTY(QString proxyProblem READ proxyProblem NOTIFY proxyChanged)

public:
    // HotkeyService's states, for QML.
    enum class HotkeyState { Off, Pending, Bound, Unavailable };
    Q_ENUM(HotkeyState)
    static_assert(int(HotkeyState::Unavailable) == int(HotkeyService::State::Unavailable));
    // ProxySettings' modes and types, for QML.
    enum class ProxyMode { System, None, Manual };
    Q_ENUM(ProxyMode)
    static_assert(int(ProxyMode::Manual) == int(ProxySettings::Mode::Manual));
    enum class ProxyType { Http, Socks5 };
    Q_ENUM(ProxyType)
    static_assert(int(ProxyType::Socks5) == int(ProxySettings::Type::Socks5));

    // What the state talks to. Tests pass their own; the app passes the real platform services.
    struct Services {
        QString serverURL;
        KIVOClient::Timeouts timeouts;
        std::unique_ptr<QSettings> settings; // null: the application's own preferences
        std::unique_ptr<SecretStore> secretStore;
        std::unique_ptr<Notifier> notifier;
        std::unique_ptr<LoginItem> loginItem;
        // Not owned: the app passes HotkeyService::shared(), which lives as long as the process.
        HotkeyService *hotkeys = nullptr;
        // How long an error stays in the banner, and the rhythm of the segment checks. Tests shorten them.
        std::chrono::milliseconds errorBannerDuration{5000};
        std::chrono::milliseconds segmentPollInterval{60000};
    };

    explicit AppState(Services services, QObject *parent = nullptr);
    ~AppState() override;

    // The application's instance, installed once by the app at start-up.
    static AppState *shared();
    static void setShared(AppState *state);
    static AppState *create(QQmlEngine *, QJSEngine *);

    MessageListModel *visibleMessagesModel() const { return m_conversation->visibleModel(); }
    const QList<Message> &messages() const { return m_conversation->window()->messages(); }
    void setMessages(QList<Message> messages) { m_conversation->window()->setMessages(std::move(messages)); }
    int messageCount() const { return int(messages().size()); }
    QList<Message> visibleMessages() const { return m_conversation->window()->visibleMessages(); }

    int visibleMessageCount() const { return m_conversation->window()->visibleMessageCount(); }
    void setVisibleMessageCount(int count) { m_conversation->window()->setVisibleMessageCount(count); }
    bool isLoading() const { return m_conversation->isLoading(); }
    bool isSending() const { return m_conversation->isSending(); }
    const std::optional<QString> &errorMessage() const { return m_conversation->errorMessage(); }
    QString errorMessageText() const { return errorMessage().value_or(QString()); }
    bool hasErrorMessage() const { return errorMessage().has_value(); }
    bool showError() const { return m_conversation->showError(); }
    void setShowError(bool show) { m_conversation->setShowError(show); }
    bool isPopoverVisible() const { return m_isPopoverVisible; }
    void setIsPopoverVisible(bool visible);
    bool hasActiveSegment() const { return m_hasActiveSegment; }
    const QString &apiKey() const { return m_apiKey; }
    void setApiKey(const QString &key);
    const QString &serverURL() const { return m_serverURL; }
    PopoverSize::Size popoverSize() const { return m_stored.popoverSize; }
    void setPopoverSize(PopoverSize::Size size);
    QSize popoverDimensions() const { return PopoverSize::dimensions(m_stored.popoverSize); }
    bool notificationsEnabled() const { return m_stored.notificationsEnabled; }
    void setNotificationsEnabled(bool enabled);
    bool launchAtLogin() const { return m_stored.launchAtLogin; }
    QString loginItemError() const { return m_loginItemError; }
    void setLaunchAtLogin(bool enabled);
    bool hotkeyEnabled() const { return m_stored.hotkeyEnabled; }
    void setHotkeyEnabled(bool enabled);
    quint32 hotkeyKeyCode() const { return m_stored.hotkeyKeyCode; }
    void setHotkeyKeyCode(quint32 keyCode);
    quint32 hotkeyModifiers() const { return m_stored.hotkeyModifiers; }
    void setHotkeyModifiers(quint32 modifiers);
    QString hotkeyDisplayString() const;
    HotkeyState hotkeyState() const { return HotkeyState(m_hotkeys->state()); }
    QString hotkeyUnavailableReason() const { return m_hotkeys->stateReason().translated(); }
    bool secretStoreAvailable() const;
    const QString &healthCheckError() const { return m_healthCheckError; }
    ProxyMode proxyMode() const { return ProxyMode(m_stored.proxyMode); }
    void setProxyMode(ProxyMode mode);
    ProxyType proxyType() const { return ProxyType(m_stored.proxyType); }
    void setProxyType(ProxyType type);
    const QString &proxyHost() const { return m_stored.proxyHost; }
    void setProxyHost(const QString &host);
    int proxyPort() const { return m_stored.proxyPort; }
    void setProxyPort(int port);
    const QString &proxyUser() const { return m_stored.proxyUser; }
    void setProxyUser(const QString &user);
    const QString &proxyPassword() const { return m_proxyPassword; }
    void setProxyPassword(const QString &password);
    QString proxyProblem() const;

    KIVOClient *kivoClient() const { return m_kivoClient; }
    KeychainService *keychainService() const { return m_keychainService.get(); }
    // The repeating segment-status timer; null while polling is stopped.
    const QTimer *segmentPollTimer() const { return m_segmentPollTimer; }

    // The conversation. Both never fail to their caller: failures go to the error banner.
    QCoro::Task<> sendMessage(QString text);
    QCoro::Task<> loadHistory();
    // Monitoring. Both never fail: a failure answers false / switches the segment marker off.
    QCoro::Task<bool> checkHealth();
    QCoro::Task<> checkSegmentStatus();

    // Starts reading the stored API key unless it has been read or is being read. The key is read
    // when first needed (a service call, the settings window), not at start-up: the secret service's
    // client libraries then stay out of an idle app's memory.
    Q_INVOKABLE void requestApiKey();
    // Resolves once the stored API key has been read, starting the read if need be.
    QCoro::Task<> apiKeyLoaded();
    bool isApiKeyLoaded() const { return m_apiKeyLoaded; }
    // Starts reading the proxy's password from the secret store unless it has been read or is being read.
    Q_INVOKABLE void requestProxyPassword();

    // For the end of the process, run by the application's loop before it ends. A chat exchange in
    // flight is cut short and puts its tier back, and a restore under way is let finish; this waits for
    // them at most `wait`. A tier left switched stays remembered for the next start. Nothing starts
    // afterwards. True when nothing was left undone.
    QCoro::Task<bool> finishBeforeQuit(std::chrono::milliseconds wait);

public Q_SLOTS:
    // QML-facing starters of the tasks above.
    void send(const QString &text);
    void reloadHistory();
    void requestHealthCheck();

    void startSegmentPolling();
    void stopSegmentPolling();
    void saveSettings();
    void setupHotkey();
    // Registers or unregisters the application as a login item; a failure is logged and kept in
    // loginItemError for the settings window, and the flag stays as the user set it.
    void registerLoginItem(bool enabled);

Q_SIGNALS:
    void messagesChanged();
    void visibleMessageCountChanged();
    void isLoadingChanged();
    void isSendingChanged();
    // The message handed to send() was taken: it is in the list and on its way.
    void sendAccepted();
    // A restore of a remembered tier has ended, whatever its outcome.
    void tierRestoreFinished();
    void errorMessageChanged();
    void showErrorChanged();
    void isPopoverVisibleChanged();
    void hasActiveSegmentChanged();
    void apiKeyChanged();
    void popoverSizeChanged();
    void notificationsEnabledChanged();
    void launchAtLoginChanged();
    void loginItemErrorChanged();
    void hotkeyEnabledChanged();
    void hotkeyKeyCodeChanged();
    void hotkeyModifiersChanged();
    void hotkeyDisplayStringChanged();
    void hotkeyStateChanged();
    void secretStoreAvailableChanged();
    void healthCheckErrorChanged();
    void proxyChanged();
    void proxyPasswordChanged();
    // The stored proxy password has been read (see requestProxyPassword()).
    void proxyPasswordLoadFinished();
    // Answer of requestHealthCheck().
    void healthCheckFinished(bool healthy);
    // The global shortcut was pressed; the shell toggles the panel.
    void toggleRequested();
    // The user clicked a reply's notification; the shell opens the panel, with the desktop's token for the focus.
    void notificationActivated(const QString &activationToken);
    // The stored API key has been read (see apiKeyLoaded()).
    void apiKeyLoadFinished();

private:
    void loadSettings();
    QCoro::Task<> loadApiKey();
    // The API key once read; empty when there is none.
    QCoro::Task<QString> loadedApiKey();
    QCoro::Task<> restoreTierAtStart();
    QCoro::Task<> loadProxyPassword();
    // Whether requests need the stored proxy password: a manual proxy with a user name.
    bool needsProxyPassword() const;
    // Hands the client the proxy settings as they are now; they apply from its next request.
    void applyProxy();
    // A proxy field changed: its observers hear of it and the client takes it.
    void proxyEdited();
    void setHealthCheckError(const QString &error);
    void setHasActiveSegment(bool active);
    void sendNotification(const QString &response);

    QString m_serverURL;
    std::unique_ptr<QSettings> m_settings;
    KIVOClient *m_kivoClient;
    std::unique_ptr<KeychainService> m_keychainService;
    std::unique_ptr<KeychainService> m_proxyPasswordStore;
    std::unique_ptr<Notifier> m_notifier;
    std::unique_ptr<LoginItem> m_loginItem;
    QString m_loginItemError;
    HotkeyService *m_hotkeys;
    std::chrono::milliseconds m_segmentPollInterval;
    TierRestore *m_tierRestore;
    Conversation *m_conversation;
    // Set by finishBeforeQuit(): nothing new starts.
    bool m_finishing = false;
    bool m_isPopoverVisible = false;
    bool m_hasActiveSegment = false;
    QString m_apiKey;
    bool m_apiKeyRequested = false;
    bool m_apiKeyLoaded = false;
    bool m_apiKeySetByUser = false;
    QString m_proxyPassword;
    bool m_proxyPasswordRequested = false;
    bool m_proxyPasswordLoaded = false;
    bool m_proxyPasswordSetByUser = false;
    // Typed since the last save: the next save writes it to the secret store.
    bool m_proxyPasswordUnsaved = false;
    QString m_healthCheckError;
    // The preferences as the settings window last set them; written to disk by saveSettings().
    StoredSettings m_stored;
    QPointer<QTimer> m_segmentPollTimer;
};
