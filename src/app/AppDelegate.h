#pragma once

#include "LaunchToken.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QQuickWindow>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class AppState;
class QQmlEngine;
class QQuickItem;
class TrayIcon;

// The shell's own waits. Tests shorten them; the dev build may too (main.cpp).
struct ShellTimings {
    // How long after a focus-loss close the tray click that caused it may still arrive. Where the host says
    // where the icon is and the pointer is on it, that click is certain to follow, however busy the machine;
    // elsewhere any close might be that click, so the window stays short.
    std::chrono::milliseconds sameClickOnIcon{3000};
    std::chrono::milliseconds sameClickAnywhere{400};
    // How long the panel waits for the tray host to show the icon's window before it is built anyway.
    std::chrono::milliseconds popoverBuildDelay{1000};
    // The longest an opening waits for the panel's first frame before it starts its loads anyway.
    std::chrono::milliseconds firstFrameWait{100};
};

// The application's shell: the tray icon with its menu, the chat panel that hangs under it, and
// the settings window. Lives as long as the process.
class AppDelegate : public QObject {
    Q_OBJECT

public:
    // Makes the application state on first need, once the tray icon is up: reading the settings and
    // the key and grabbing the shortcut then do not hold up the icon.
    using StateFactory = std::function<AppState *()>;

    explicit AppDelegate(StateFactory makeState, ShellTimings timings = {}, QObject *parent = nullptr);
    ~AppDelegate() override;

    // The delegate, once launch has finished.
    static AppDelegate *shared();

    // The launch steps: tray icon first, the panel is built once the icon is docked.
    void applicationDidFinishLaunching();

    // How long after launch KIVO waits for a tray to show its icon before it opens the panel once
    // and says how to reach it without one; none: never. Set before launch.
    void setNoTrayDelay(std::optional<std::chrono::milliseconds> delay) { m_noTrayDelay = delay; }

    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    // Opens the panel under the tray icon, or closes it.
    void togglePopover();
    // Shows the one settings window, raising it when it is open already.
    void openSettings();
    // Commands of a launch, or of a click on a notification, with the token that lets the desktop give
    // the window the keyboard. activate opens the panel, or brings it forward; it never closes it.
    void activate(const LaunchToken &token);
    void toggle(const LaunchToken &token);
    void showSettings(const LaunchToken &token);

public:
    // For the shell's own tests: the panel window (null until built) and the tray icon.
    QQuickWindow *popover() const { return m_popover.get(); }
    TrayIcon *statusItem() const { return m_statusItem; }
    QQuickWindow *settingsWindow() const { return m_settingsWindow; }

private Q_SLOTS:
    // Hides the panel with the same two steps whoever closes it: the toggle, the desktop (the
    // panel lost the focus) or Escape.
    void closePopover();

private:
    AppState *state();
    QQmlEngine *engine();
    void createPopover();
    void startLoadsAfterFirstFrame();
    // The view in source, made in window and held to its content item by anchor ("anchors.fill" and the like).
    QQuickItem *createView(const QString &source, QQuickWindow *window, const char *anchor);
    void statusItemActivated(const QPoint &position);
    void popoverActiveChanged();
    void closeAfterFocusLoss();
    void openWithoutTray();
    // Says in the panel how to reach KIVO without a tray: the shortcut while it is bound, else the command.
    void showNoTrayNotice();

    StateFactory m_makeState;
    ShellTimings m_timings;
    AppState *m_state = nullptr;
    TrayIcon *m_statusItem = nullptr;
    std::optional<std::chrono::milliseconds> m_noTrayDelay = std::chrono::milliseconds(5000);
    // Where the tray host says the icon was clicked, during the toggle that click causes.
    QPoint m_activatePoint;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_popover;
    QPointer<QQuickItem> m_popoverView;
    QPointer<QQuickWindow> m_settingsWindow;
    // Set while the panel holds the keyboard, so that only a real loss of focus closes it.
    bool m_popoverWasActive = false;
    // Counts openings and started loads, so that an opening's loads start once and not after a later one.
    quint64 m_openings = 0;
    // Started when the desktop closed the panel, possibly for a click on the tray icon: that click
    // first takes the focus from the panel and only then reports itself, and must not reopen what
    // it just closed.
    QElapsedTimer m_closedByDesktop;
    std::chrono::milliseconds m_sameClickWindow{0};
    // The token of the command being carried out, for the window it shows.
    LaunchToken m_launchToken;
};
