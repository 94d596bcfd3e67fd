#include "AppDelegate.h"
#include "AppState.h"
#include "ApplicationInstance.h"
#include "CommandLine.h"
#include "DBusNotifier.h"
#include "HotkeyBackends.h"
#include "HotkeyService.h"
#include "KeychainSecretStore.h"
#include "LaunchToken.h"
#include "UnixSignalWatcher.h"
#include "XdgAutostart.h"

#include <QApplication>
#include <QDBusConnection>
#include <QQuickWindow>

#include <chrono>
#include <csignal>
#include <cstdio>

namespace {
const QString appId = QStringLiteral(KIVO_APP_ID);
// How long a quit waits for a chat's tier switch to be undone; a tier left switched is restored at the next start.
constexpr auto quitTierWait = std::chrono::seconds(3);
} // namespace

int main(int argc, char *argv[]) {
    // Before the application exists: on X11 Qt takes the startup id for itself when it connects.
    const LaunchToken launchToken = LaunchToken::fromEnvironment();

    // For a small panel the software renderer starts much sooner and needs far less memory than
    // OpenGL; it has to be chosen before any window exists.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    // Widgets for the tray icon's menu.
    QApplication app(argc, argv);
    LaunchToken::clearEnvironment();
    QApplication::setApplicationName(QStringLiteral("KIVO"));
    QApplication::setApplicationVersion(QStringLiteral(KIVO_VERSION));
    QApplication::setOrganizationName(QStringLiteral("KIVO"));
    QApplication::setDesktopFileName(appId);
    // The app lives in the tray: closing the settings window must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    // The settings window's control style is set in the resources (qtquickcontrols2.conf).

    const auto command = CommandLine::parse(QApplication::arguments());
    if (!command) {
        std::fprintf(stderr, "kivo: %s (see kivo --help)\n", qPrintable(command.error()));
        return 1;
    }
    // One KIVO per session: a launch that finds one running hands its command over and ends.
    ApplicationInstance instance(appId, QDBusConnection::sessionBus());
    if (const std::optional<int> handedOver = instance.handOver(*command, launchToken))
        return *handedOver;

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
            services.serverURL = QStringLiteral(KIVO_ORIGIN);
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

    const int status = QApplication::exec();
    // However the loop ended (its windows are closed by then), a tier switched for a chat in flight is
    // put back before the process ends.
    if (state)
        state->finishBeforeQuit(quitTierWait);
    return status;
}
