#include "AppDelegate.h"
#include "AppState.h"
#include "DBusNotifier.h"
#include "HotkeyBackends.h"
#include "HotkeyService.h"
#include "KeychainSecretStore.h"
#include "XdgAutostart.h"

#include <QApplication>
#include <QQuickWindow>

namespace {
const QString appId = QStringLiteral("kivo");
}

int main(int argc, char *argv[]) {
    // For a small panel the software renderer starts much sooner and needs far less memory than
    // OpenGL; it has to be chosen before any window exists.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    // Widgets for the tray icon's menu.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KIVO"));
    QApplication::setOrganizationName(QStringLiteral("KIVO"));
    QApplication::setDesktopFileName(appId);
    // The app lives in the tray: closing the settings window must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    // The settings window's control style is set in the resources (qtquickcontrols2.conf).

    // The state outlives the delegate and the views it makes.
    std::unique_ptr<AppState> state;
    AppDelegate delegate([&state] {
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
    });
    delegate.applicationDidFinishLaunching();

    return QApplication::exec();
}
