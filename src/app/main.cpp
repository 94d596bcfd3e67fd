#include "AppDelegate.h"
#include "AppState.h"
#include "ApplicationInstance.h"
#include "CommandLine.h"
#include "DBusNotifier.h"
#include "DisplayGuard.h"
#include "HotkeyBackends.h"
#include "HotkeyService.h"
#include "KeychainSecretStore.h"
#include "LaunchToken.h"
#include "QuitGuard.h"
#include "SecretServiceStore.h"
#include "Translations.h"
#include "UnixSignalWatcher.h"
#include "XdgAutostart.h"

#include <QApplication>
#include <QDBusConnection>
#include <QQuickWindow>

#include <chrono>
#include <csignal>
#include <optional>

namespace {
const QString appId = QStringLiteral(KIVO_APP_ID);
// How long a quit waits for a chat's tier switch to be undone; a tier left switched is restored at the next start.
constexpr auto quitTierWait = std::chrono::seconds(3);

// How long a launch waits for the running KIVO to take its command.
std::chrono::milliseconds commandTimeout() {
#ifdef KIVO_DEV_BUILD
    // End-to-end tests stop the running KIVO on purpose; they may shorten the wait of the launch that then fails.
    // The production build has no such switch.
    bool set = false;
    const int timeout = qEnvironmentVariableIntValue("KIVO_DEV_COMMAND_TIMEOUT_MS", &set);
    if (set && timeout > 0)
        return std::chrono::milliseconds(timeout);
#endif
    return std::chrono::seconds(10);
}

// Where the service is: compiled in.
QString serviceOrigin() {
#ifdef KIVO_DEV_BUILD
    // The proxy tests reach the dev service under a host name that only their proxy resolves, so that a request
    // can arrive only through the proxy. The production build has no such switch.
    if (const QString origin = qEnvironmentVariable("KIVO_DEV_SERVICE_ORIGIN"); !origin.isEmpty())
        return origin;
#endif
    return QStringLiteral(KIVO_ORIGIN);
}

void nameTheApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("KIVO"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KIVO_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("KIVO"));
}

// Without a display KIVO cannot start, yet --help, --version and the commands for a KIVO that runs need none.
int handOverWithoutDisplay(int argc, char *argv[], const LaunchToken &launchToken, Translations &translations) {
    QCoreApplication app(argc, argv);
    translations.install();
    nameTheApplication();
    const auto command = CommandLine::parse(QCoreApplication::arguments());
    if (!command)
        return CommandLine::refuse(command.error());
    ApplicationInstance instance(appId, QDBusConnection::sessionBus());
    const auto handedOver = instance.handOver(*command, launchToken, false, commandTimeout());
    //: %1 says what is missing, such as "neither DISPLAY nor WAYLAND_DISPLAY is set"
    const QString notStarted = QCoreApplication::translate("main", "cannot start KIVO without a display: %1")
                                   .arg(DisplayGuard::missingDisplay(argc, argv));
    return CommandLine::finish(*command, handedOver, notStarted).value_or(1);
}
} // namespace

int main(int argc, char *argv[]) {
    // Before the application exists: on X11 Qt takes the startup id for itself when it connects.
    const LaunchToken launchToken = LaunchToken::fromEnvironment();
    // Before the application too: a display that cannot be reached is told in the user's language.
    Translations translations;
    if (!DisplayGuard::missingDisplay(argc, argv).isEmpty())
        return handOverWithoutDisplay(argc, argv, launchToken, translations);

    // For a small panel the software renderer starts much sooner and needs far less memory than
    // OpenGL; it has to be chosen before any window exists.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    // Widgets for the tray icon's menu.
    std::optional<QApplication> application;
    {
        const DisplayGuard guard(translations.text("DisplayGuard", DisplayGuard::failureLine));
        application.emplace(argc, argv);
    }
    QApplication &app = *application;
    translations.install();
    LaunchToken::clearEnvironment();
    nameTheApplication();
    QApplication::setDesktopFileName(appId);
    // The app lives in the tray: closing the settings window must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    // The settings window's control style is set in the resources (qtquickcontrols2.conf).

    const auto command = CommandLine::parse(QApplication::arguments());
    if (!command)
        return CommandLine::refuse(command.error());
    // One KIVO per session: a launch that finds one running hands its command over and ends.
    ApplicationInstance instance(appId, QDBusConnection::sessionBus());
    if (const std::optional<int> status =
            CommandLine::finish(*command, instance.handOver(*command, launchToken, true, commandTimeout())))
        return *status;

    ShellTimings timings;
#ifdef KIVO_DEV_BUILD
    // End-to-end tests click faster than a person does: they may shorten the time during which a tray click
    // is taken as the one that closed the panel. The production build has no such switch.
    bool sameClickSet = false;
    const int sameClick = qEnvironmentVariableIntValue("KIVO_DEV_SAME_CLICK_MS", &sameClickSet);
    if (sameClickSet && sameClick >= 0)
        timings.sameClickOnIcon = timings.sameClickAnywhere = std::chrono::milliseconds(sameClick);
#endif

    // The state outlives the delegate and the views it makes.
    std::unique_ptr<AppState> state;
    AppDelegate delegate(
        [&state] {
            HotkeyService::shared().setBackend(HotkeyBackends::createForPlatform());
            AppState::Services services;
            services.serverURL = serviceOrigin();
            if (SecretServiceStore::holdsKeychainEntries())
                services.secretStore = std::make_unique<SecretServiceStore>();
            else
                services.secretStore = std::make_unique<KeychainSecretStore>();
            services.notifier = std::make_unique<DBusNotifier>(appId);
            services.loginItem = std::make_unique<XdgAutostart>(appId, QApplication::applicationFilePath());
            services.hotkeys = &HotkeyService::shared();
            state = std::make_unique<AppState>(std::move(services));
            AppState::setShared(state.get());
            return state.get();
        },
        timings);
    delegate.applicationDidFinishLaunching();

    QObject::connect(&instance, &ApplicationInstance::activateRequested, &delegate, &AppDelegate::activate);
    QObject::connect(&instance, &ApplicationInstance::toggleRequested, &delegate, &AppDelegate::toggle);
    QObject::connect(&instance, &ApplicationInstance::settingsRequested, &delegate, &AppDelegate::showSettings);
    QObject::connect(&instance, &ApplicationInstance::quitRequested, &app, &QCoreApplication::quit);
    instance.perform(*command, launchToken);

    // A logout (SIGTERM, SIGHUP) and Ctrl+C end the app as "Quit KIVO" does, through the event loop.
    UnixSignalWatcher signalWatcher({SIGTERM, SIGINT, SIGHUP});
    QObject::connect(&signalWatcher, &UnixSignalWatcher::received, &app, &QCoreApplication::quit);

    // However the app is told to quit, a tier switched for a chat in flight is put back before the loop ends.
    const QuitGuard quitGuard([&state]() -> QCoro::Task<> {
        if (state)
            co_await state->finishBeforeQuit(quitTierWait);
    });

    return QApplication::exec();
}
