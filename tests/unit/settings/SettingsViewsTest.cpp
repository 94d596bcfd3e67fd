#include "AppState.h"
#include "DevService.h"
#include "HotkeyService.h"
#include "LogCapture.h"
#include "ScriptedHotkeyBackend.h"
#include "StateHarness.h"

#include <QAccessible>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QSettings>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(KIVO_StatePlugin)
Q_IMPORT_QML_PLUGIN(KIVO_ThemePlugin)
Q_IMPORT_QML_PLUGIN(KIVO_HotkeyPlugin)
Q_IMPORT_QML_PLUGIN(KIVO_SettingsPlugin)

// What the settings views did, read back from the real parts they act on: the preferences file,
// the secret store, the login item, the hot key backend, the dev service and the URL handler.
class SettingsProbe : public QObject {
    Q_OBJECT

public:
    SettingsProbe(StateHarness &harness, DevService &service, AppState &state, std::shared_ptr<HotkeyScript> hotkeys)
        : m_harness(harness), m_service(service), m_state(state), m_hotkeys(std::move(hotkeys)) {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
    }
    ~SettingsProbe() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    // Back to a first start with a valid key, and nothing recorded.
    Q_INVOKABLE void reset() {
        QSettings(m_harness.settingsPath(), QSettings::IniFormat).clear();
        m_state.setApiKey(DevService::defaultKey());
        m_state.setPopoverSize(PopoverSize::Medium);
        m_state.setNotificationsEnabled(true);
        m_state.setLaunchAtLogin(false);
        m_state.setHotkeyEnabled(false);
        m_state.setHotkeyKeyCode(46);
        m_state.setHotkeyModifiers(768);
        m_state.setProxyMode(AppState::ProxyMode::System);
        m_state.setProxyType(AppState::ProxyType::Http);
        m_state.setProxyHost(QString());
        m_state.setProxyPort(0);
        m_state.setProxyUser(QString());
        m_state.setProxyPassword(QString());
        m_state.setupHotkey();
        m_hotkeys->installFailure.reset();
        m_hotkeys->registerFailure.reset();
        m_hotkeys->holdAnswers = false;
        m_hotkeys->registerCalls = 0;
        QGuiApplication::clipboard()->clear();
        m_harness.secrets->entries.clear();
        m_harness.secrets->writes.clear();
        m_harness.secrets->available = true;
        // A change that succeeds clears the failure an earlier test left in the state.
        m_harness.loginItem->failure = {};
        m_state.registerLoginItem(false);
        m_harness.loginItem->calls.clear();
        m_service.reset();
        m_openedUrls.clear();
        m_log.clear();
    }

    Q_INVOKABLE QVariant stored(const QString &key) const {
        return QSettings(m_harness.settingsPath(), QSettings::IniFormat).value(key);
    }
    Q_INVOKABLE QString preferencesFileText() const {
        QSettings(m_harness.settingsPath(), QSettings::IniFormat).sync();
        QFile file(m_harness.settingsPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    Q_INVOKABLE QString storedApiKey() const {
        return m_harness.secrets->entries.value(QStringLiteral("kivo_api_key"));
    }
    Q_INVOKABLE QString storedSecret(const QString &entry) const { return m_harness.secrets->entries.value(entry); }
    Q_INVOKABLE QStringList secretWrites() const { return m_harness.secrets->writes; }
    Q_INVOKABLE void setSecretStoreAvailable(bool available) { m_harness.secrets->available = available; }
    Q_INVOKABLE QVariantList loginItemCalls() const {
        QVariantList calls;
        for (bool enabled : m_harness.loginItem->calls)
            calls.append(enabled);
        return calls;
    }

    // The login item refuses the next changes with reason; an empty reason lets them through.
    Q_INVOKABLE void failLoginItem(const QString &reason) { m_harness.loginItem->failure = reason; }

    Q_INVOKABLE int liveHotkeys() const { return m_hotkeys->liveHotkeys; }
    Q_INVOKABLE int hotkeyRegistrations() const { return m_hotkeys->registerCalls; }
    Q_INVOKABLE QVariantList registeredHotkey() const { return {m_hotkeys->lastKeyCode, m_hotkeys->lastModifiers}; }
    // The desktop refuses the next registrations with reason; an empty reason lets them through.
    Q_INVOKABLE void refuseHotkeys(const QString &reason) {
        m_hotkeys->registerFailure = reason.isEmpty() ? std::nullopt : std::optional(HotkeyFailure(reason));
    }
    Q_INVOKABLE void holdHotkeyAnswers(bool hold) { m_hotkeys->holdAnswers = hold; }
    Q_INVOKABLE void answerHotkeys() { m_hotkeys->release(); }
    Q_INVOKABLE QString clipboardText() const { return QGuiApplication::clipboard()->text(); }

    Q_INVOKABLE int healthRequests() {
        int count = 0;
        for (const auto &request : m_service.requests())
            count += request.path == QLatin1String("/v0/api/health");
        return count;
    }
    Q_INVOKABLE void setServiceKey(const QString &key) { m_service.setState({{QStringLiteral("key"), key}}); }
    // The next health answer comes late, and says unhealthy.
    Q_INVOKABLE void delayNextHealthAnswer(int ms) {
        DevService::Answer answer{QStringLiteral("/v0/api/health")};
        answer.status = 503;
        answer.body = QByteArrayLiteral(R"({"success":true,"data":{"status":"degraded"}})");
        answer.delayMs = ms;
        m_service.script(answer);
    }

    // What a screen reader gets of item: its name, description, value, role and states, the whole of its
    // text and every piece of it the text interface hands out, and whether its parent lists it.
    Q_INVOKABLE QVariantMap accessibleView(QQuickItem *item) const {
        // Switched on as a starting screen reader does: Qt Quick then sets up its own accessible objects.
        QAccessible::setActive(true);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
        if (!accessible)
            return {};
        QAccessibleInterface *parent = accessible->parent();
        QVariantMap view{
            {QStringLiteral("name"), accessible->text(QAccessible::Name)},
            {QStringLiteral("description"), accessible->text(QAccessible::Description)},
            {QStringLiteral("value"), accessible->text(QAccessible::Value)},
            {QStringLiteral("role"), int(accessible->role())},
            {QStringLiteral("passwordEdit"), bool(accessible->state().passwordEdit)},
            {QStringLiteral("editable"), bool(accessible->state().editable)},
            {QStringLiteral("focusable"), bool(accessible->state().focusable)},
            {QStringLiteral("listedByParent"), parent && parent->indexOfChild(accessible) >= 0},
        };
        if (QAccessibleTextInterface *text = accessible->textInterface()) {
            const int count = text->characterCount();
            view[QStringLiteral("characterCount")] = count;
            view[QStringLiteral("text")] = text->text(0, count);
            QStringList pieces;
            for (const auto boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary,
                                        QAccessible::SentenceBoundary, QAccessible::LineBoundary}) {
                for (const int offset : {0, count / 2, count - 1}) {
                    int start = 0;
                    int end = 0;
                    pieces << text->textAtOffset(offset, boundary, &start, &end)
                           << text->textBeforeOffset(offset, boundary, &start, &end)
                           << text->textAfterOffset(offset, boundary, &start, &end);
                }
            }
            view[QStringLiteral("pieces")] = pieces;
        }
        return view;
    }
    // Focuses item the way a screen reader does, through its accessible "SetFocus" action; false when it
    // offers none.
    Q_INVOKABLE bool focusAccessibly(QQuickItem *item) const {
        QAccessibleActionInterface *actions = QAccessible::queryAccessibleInterface(item)->actionInterface();
        if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()))
            return false;
        actions->doAction(QAccessibleActionInterface::setFocusAction());
        return true;
    }

    // Runs item's accessible action of this name (such as "Toggle") as a screen reader does; false when it
    // offers none.
    Q_INVOKABLE bool doAccessibleAction(QQuickItem *item, const QString &name) const {
        QAccessible::setActive(true);
        QAccessibleActionInterface *actions = QAccessible::queryAccessibleInterface(item)->actionInterface();
        if (!actions || !actions->actionNames().contains(name))
            return false;
        actions->doAction(name);
        return true;
    }

    Q_INVOKABLE QStringList openedUrls() const { return m_openedUrls; }
    Q_INVOKABLE bool logMentions(const QString &text) const {
        return std::ranges::any_of(m_log.lines(), [&](const QString &line) { return line.contains(text); });
    }

public Q_SLOTS:
    void openUrl(const QUrl &url) { m_openedUrls.append(url.toString()); }

private:
    StateHarness &m_harness;
    DevService &m_service;
    AppState &m_state;
    std::shared_ptr<HotkeyScript> m_hotkeys;
    QStringList m_openedUrls;
    LogCapture m_log;
};

// One state, service and probe for the whole run; each test starts with Probe.reset().
class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() {
        m_service = std::make_unique<DevService>();
        if (!m_service->isRunning())
            qFatal("%s", qPrintable(m_service->errorString()));
        m_harness = std::make_unique<StateHarness>();
        m_harness->serverURL = m_service->origin();
        const auto hotkeys = std::make_shared<HotkeyScript>();
        m_harness->hotkeys->setBackend(std::make_unique<ScriptedHotkeyBackend>(hotkeys));
        m_state = m_harness->make();
        AppState::setShared(m_state.get());
        m_probe = std::make_unique<SettingsProbe>(*m_harness, *m_service, *m_state, hotkeys);
        qmlRegisterSingletonInstance("KIVO.TestProbe", 1, 0, "Probe", m_probe.get());
    }

    void cleanupTestCase() {
        m_probe.reset();
        AppState::setShared(nullptr);
        m_state.reset();
        m_harness.reset();
        m_service.reset();
    }

private:
    std::unique_ptr<DevService> m_service;
    std::unique_ptr<StateHarness> m_harness;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<SettingsProbe> m_probe;
};

QUICK_TEST_MAIN_WITH_SETUP(settings, Setup)
#include "SettingsViewsTest.moc"
