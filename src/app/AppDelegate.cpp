#include "AppDelegate.h"

#include "AppState.h"
#include "DisplayServer.h"
#include "Log.h"
#include "NoTrayNotice.h"
#include "PanelPlacement.h"
#include "PopoverSize.h"
#include "TaskbarHint.h"
#include "TrayIcon.h"
#include "WindowActivation.h"
#include "X11KeyboardFocus.h"

#include <QCursor>
#include <QDBusConnection>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include <chrono>

Q_IMPORT_QML_PLUGIN(KIVO_StatePlugin)
Q_IMPORT_QML_PLUGIN(KIVO_ThemePlugin)
Q_IMPORT_QML_PLUGIN(KIVO_PanelPlugin)
Q_IMPORT_QML_PLUGIN(KIVO_SettingsPlugin)

namespace {

AppDelegate *s_shared = nullptr;

const QString appName = QStringLiteral("KIVO");

// How long after the icon's window first shows the panel is built: the host's docking takes a few
// more round trips, and building holds the event loop for tens of milliseconds.
constexpr auto popoverBuildAfterExpose = std::chrono::milliseconds(200);

// The views come from their modules' compiled files, so no QML is compiled at run time.
const QString popoverView = QStringLiteral("qrc:/qt-project.org/imports/KIVO/Panel/PopoverView.qml");
const QString settingsView = QStringLiteral("qrc:/qt-project.org/imports/KIVO/Settings/SettingsView.qml");

constexpr QSize settingsSize(450, 350);

// The name this program runs under (kivo, or kivo-dev for the dev build), as the user types it.
QString commandName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

} // namespace

AppDelegate::AppDelegate(StateFactory makeState, ShellTimings timings, QObject *parent)
    : QObject(parent), m_makeState(std::move(makeState)), m_timings(timings) {}

AppDelegate::~AppDelegate() {
    if (s_shared == this)
        s_shared = nullptr;
    // Windows go before the engine that made their content.
    delete m_settingsWindow;
    m_popover.reset();
}

AppDelegate *AppDelegate::shared() {
    return s_shared;
}

void AppDelegate::applicationDidFinishLaunching() {
    s_shared = this;

    // Notification permission: desktop notification servers on Linux show what they are sent,
    // within the user's own settings; there is nothing to ask for.

    m_statusItem = new TrayIcon(QDBusConnection::sessionBus(), this);
    connect(m_statusItem, &TrayIcon::activated, this, &AppDelegate::statusItemActivated);
    connect(m_statusItem, &TrayIcon::openRequested, this, [this] { activate({}); });
    connect(m_statusItem, &TrayIcon::settingsRequested, this, &AppDelegate::openSettings);
    connect(m_statusItem, &TrayIcon::quitRequested, qApp, &QCoreApplication::quit);
    m_statusItem->show();
    if (m_noTrayDelay)
        QTimer::singleShot(*m_noTrayDelay, this, &AppDelegate::openWithoutTray);

    // The icon is up first. The state (settings, key, shortcut) and then the panel are made once
    // the tray host has shown the icon's window, so that making them does not hold up the docking,
    // and well before a first click is likely; a host that shows the icon without a window of ours
    // gets them after a short wait. A click that comes sooner makes them on the spot. Nothing is
    // fetched until the panel opens.
    qApp->installEventFilter(this);
    QTimer::singleShot(m_timings.popoverBuildDelay, this, &AppDelegate::createPopover);
}

bool AppDelegate::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Expose && !m_popover && watched->isWindowType() &&
        static_cast<QWindow *>(watched)->isExposed())
        QTimer::singleShot(popoverBuildAfterExpose, this, &AppDelegate::createPopover);
    return QObject::eventFilter(watched, event);
}

AppState *AppDelegate::state() {
    if (!m_state) {
        m_state = m_makeState();
        connect(m_state, &AppState::toggleRequested, this, &AppDelegate::togglePopover);
        connect(m_state, &AppState::notificationActivated, this, [this](const QString &activationToken) {
            activate(LaunchToken{activationToken, QString()});
        });
    }
    return m_state;
}

QQmlEngine *AppDelegate::engine() {
    if (!m_engine) {
        // The views import the state as a singleton: it exists before they do.
        state();
        m_engine = std::make_unique<QQmlEngine>();
        // Qt.quit() from the views (the settings window's "Quit KIVO") ends the application.
        connect(m_engine.get(), &QQmlEngine::quit, qApp, &QCoreApplication::quit);
    }
    return m_engine.get();
}

QQuickItem *AppDelegate::createView(const QString &source, QQuickWindow *window, const char *anchor) {
    QQmlComponent component(engine(), QUrl(source));
    QObject *object = component.beginCreate(engine()->rootContext());
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        qWarning().noquote() << component.errorString();
        delete object;
        return nullptr;
    }
    item->setParent(window->contentItem());
    item->setParentItem(window->contentItem());
    QQmlProperty(item, QString::fromLatin1(anchor)).write(QVariant::fromValue(window->contentItem()));
    component.completeCreate();
    return item;
}

void AppDelegate::createPopover() {
    qApp->removeEventFilter(this);
    if (m_popover)
        return;
    m_popover = std::make_unique<QQuickWindow>();
    // A frameless tool window that the window manager focuses and keeps above the others: it takes
    // the keyboard like the app's own window, stays out of the task bar, and its loss of focus is
    // the desktop's way of saying the user went elsewhere.
    m_popover->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_popover->setTitle(appName);
    const QSize size = PopoverSize::dimensions(state()->popoverSize());
    m_popover->resize(size);

    // Centred in its window (on whole pixels): the panel's content follows the chosen size at once as far as the
    // window allows, the window only at the next opening, which bounds both by the screen's free area.
    QQuickItem *view = createView(popoverView, m_popover.get(), "anchors.centerIn");
    m_popoverView = view;
    if (view) {
        connect(view, SIGNAL(openSettings()), this, SLOT(openSettings()));
        connect(view, SIGNAL(closeRequested()), this, SLOT(closePopover()));
    }
    connect(m_popover.get(), &QWindow::activeChanged, this, &AppDelegate::popoverActiveChanged);
    // On X11 the panel counts as having had the keyboard once the server says so (see X11KeyboardFocus).
    connect(new X11KeyboardFocus(m_popover.get()), &X11KeyboardFocus::focusedIn, this, [this] {
        if (m_popover->isVisible())
            m_popoverWasActive = true;
    });
}

void AppDelegate::togglePopover() {
    if (!m_statusItem)
        return;
    createPopover();
    if (m_popover->isVisible()) {
        closePopover();
        return;
    }

    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append(screen->geometry());
    // On Wayland the compositor places windows; clients cannot.
    const bool clientPlacement = !DisplayServer::isWayland();
    const std::optional<QRect> anchor =
        PanelPlacement::anchor(m_statusItem->geometry(), m_activatePoint, QCursor::pos(), screens, clientPlacement);
    QScreen *screen = anchor ? QGuiApplication::screenAt(anchor->center()) : m_popover->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    const QSize size = PanelPlacement::size(PopoverSize::dimensions(m_state->popoverSize()), available);
    m_popover->setColor(QGuiApplication::palette().color(QPalette::Window));
    m_popover->setMinimumSize(size);
    m_popover->setMaximumSize(size);
    m_popover->resize(size);
    if (anchor) {
        m_popover->setScreen(screen);
        m_popover->setPosition(PanelPlacement::topLeft(*anchor, size, available));
    }
    TaskbarHint::skipTaskbar(m_popover.get());
    WindowActivation::prepare(m_popover.get(), m_launchToken);
    m_popover->show();
    m_state->setIsPopoverVisible(true);
    startLoadsAfterFirstFrame();
    WindowActivation::activate(m_popover.get(), m_launchToken);
}

void AppDelegate::activate(const LaunchToken &token) {
    m_launchToken = token;
    if (m_popover && m_popover->isVisible())
        WindowActivation::activate(m_popover.get(), token);
    else
        togglePopover();
    m_launchToken = {};
}

void AppDelegate::toggle(const LaunchToken &token) {
    m_launchToken = token;
    togglePopover();
    m_launchToken = {};
}

void AppDelegate::showSettings(const LaunchToken &token) {
    m_launchToken = token;
    openSettings();
    m_launchToken = {};
}

void AppDelegate::startLoadsAfterFirstFrame() {
    // The segment checks and the history load run in the background and the panel never waits for
    // them, but the first of them sets up the secret store's client to read the key, which held the
    // panel's first frame back by several milliseconds. So they start once that frame is on screen
    // (or after a short wait, should no frame come), in the same order, once per opening.
    const quint64 opening = ++m_openings;
    const auto start = [this, opening] {
        if (opening != m_openings || !m_popover->isVisible())
            return;
        ++m_openings;
        m_state->startSegmentPolling();
        m_state->reloadHistory();
    };
    connect(m_popover.get(), &QQuickWindow::frameSwapped, this, start, Qt::SingleShotConnection);
    QTimer::singleShot(m_timings.firstFrameWait, this, start);
}

void AppDelegate::closePopover() {
    if (!m_popover || !m_popover->isVisible())
        return;
    m_popoverWasActive = false;
    m_popover->hide();
    m_state->setIsPopoverVisible(false);
    m_state->stopSegmentPolling();
}

void AppDelegate::statusItemActivated(const QPoint &position) {
    const bool sameClick = m_closedByDesktop.isValid() && m_closedByDesktop.elapsed() < m_sameClickWindow.count();
    m_closedByDesktop.invalidate();
    if (sameClick && !m_popover->isVisible())
        return;
    m_activatePoint = position;
    togglePopover();
    m_activatePoint = QPoint();
}

void AppDelegate::openWithoutTray() {
    if (m_statusItem->hasTray())
        return;
    createPopover();
    showNoTrayNotice();
    // The shortcut may be bound, lost or switched later: the notice names it only while it works.
    connect(state(), &AppState::hotkeyStateChanged, this, &AppDelegate::showNoTrayNotice);
    connect(state(), &AppState::hotkeyDisplayStringChanged, this, &AppDelegate::showNoTrayNotice);
    if (!m_popover->isVisible())
        togglePopover();
}

void AppDelegate::showNoTrayNotice() {
    const std::optional<QString> shortcut = state()->hotkeyState() == AppState::HotkeyState::Bound
                                                ? std::optional(state()->hotkeyDisplayString())
                                                : std::nullopt;
    const QString command = commandName();
    const QString text = NoTrayNotice::panelText(shortcut, command);
    if (!m_popoverView || m_popoverView->property("notice").toString() == text)
        return;
    kivoLog(NoTrayNotice::logLine(shortcut, command));
    m_popoverView->setProperty("notice", text);
}

void AppDelegate::popoverActiveChanged() {
    if (m_popover->isActive()) {
        if (!X11KeyboardFocus::active())
            m_popoverWasActive = true;
        return;
    }
    if (!m_popoverWasActive || !m_popover->isVisible())
        return;
    // Qt reports the end of a popup of ours (the tray menu) as "nothing active" after a grace time, and
    // that report can land just after the panel, opened meanwhile, became active, with the panel's own
    // activation queued right behind it. So a loss counts once the queued window events are through.
    QTimer::singleShot(0, this, &AppDelegate::closeAfterFocusLoss);
}

void AppDelegate::closeAfterFocusLoss() {
    if (m_popover->isActive() || !m_popover->isVisible())
        return;
    // Only a click on the tray icon itself reports back; where the host does not say where the
    // icon is, any close might be that click.
    const QRect icon = m_statusItem->geometry();
    if (icon.isEmpty() || icon.contains(QCursor::pos())) {
        m_sameClickWindow = icon.isEmpty() ? m_timings.sameClickAnywhere : m_timings.sameClickOnIcon;
        m_closedByDesktop.start();
    } else {
        m_closedByDesktop.invalidate();
    }
    closePopover();
}

void AppDelegate::openSettings() {
    if (m_settingsWindow) {
        WindowActivation::prepare(m_settingsWindow, m_launchToken);
        m_settingsWindow->show();
        WindowActivation::activate(m_settingsWindow, m_launchToken);
        return;
    }
    auto *window = new QQuickWindow;
    m_settingsWindow = window;
    //: The settings window's title
    window->setTitle(tr("KIVO Settings"));
    window->setColor(QGuiApplication::palette().color(QPalette::Window));
    window->setMinimumSize(settingsSize);
    window->setMaximumSize(settingsSize);
    window->resize(settingsSize);
    if (QQuickItem *view = createView(settingsView, window, "anchors.fill")) {
        view->setProperty("command", commandName());
        connect(view, SIGNAL(closeRequested()), window, SLOT(close()));
    }
    // Closed is gone: the next opening builds fresh views, which test the connection again.
    connect(window, &QWindow::visibleChanged, window, [window] {
        if (!window->isVisible())
            window->deleteLater();
    });
    WindowActivation::prepare(window, m_launchToken);
    window->show();
    WindowActivation::activate(window, m_launchToken);
}
