#include "TrayIcon.h"

#include "DisplayServer.h"
#include "Log.h"
#include "MenuBarImage.h"
#include "PanelPlacement.h"
#include "StatusNotifierItem.h"
#include "StatusNotifierWatch.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QPalette>
#include <QScreen>
#include <QSystemTrayIcon>

namespace {

const QString appName = QStringLiteral("KIVO");
const QString imageFolder = QStringLiteral(":/app");

// The sizes StatusNotifierItem hosts pick from: icons of 16 to 48 pixels, and the same icons at
// twice the scale (a 22-pixel icon becomes 44). A host scales the nearest size it finds, which
// blurs the glyph.
const QList<int> pixmapSides = {16, 18, 22, 24, 32, 36, 44, 48, 64, 96};

bool darkPanel() {
    // Hosts do not say what their panel looks like; the desktop's palette is the best guess.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

QColor glyphColour() {
    return QGuiApplication::palette().color(QPalette::WindowText);
}

// Hosts give points in the display's pixels; on a scaled screen the application's coordinates differ.
QPoint fromHostPixels(const QPoint &point) {
    QList<PanelPlacement::Screen> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append({screen->geometry(), screen->devicePixelRatio()});
    return PanelPlacement::fromDevicePixels(point, screens);
}

} // namespace

TrayIcon::TrayIcon(QDBusConnection bus, QObject *parent)
    : QObject(parent), m_bus(std::move(bus)), m_watch(new StatusNotifierWatch(m_bus, this)) {
    // Some tray hosts open only the menu on a left click, so everything is reachable from it.
    const auto addEntry = [this](const QString &text, void (TrayIcon::*requested)()) {
        auto *action = new QAction(text, this);
        connect(action, &QAction::triggered, this, requested);
        m_actions.append(action);
    };
    addEntry(tr("Open KIVO"), &TrayIcon::openRequested);
    addEntry(tr("Settings…"), &TrayIcon::settingsRequested);
    auto *separator = new QAction(this);
    separator->setSeparator(true);
    m_actions.append(separator);
    addEntry(tr("Quit KIVO"), &TrayIcon::quitRequested);
    connect(m_watch, &StatusNotifierWatch::changed, this, &TrayIcon::update);
    // The application object hears of every change of its palette.
    QCoreApplication::instance()->installEventFilter(this);
}

TrayIcon::~TrayIcon() = default;

QString TrayIcon::themeIconName(bool dark) {
    return dark ? QStringLiteral("chat.kivo.KIVO-tray-dark") : QStringLiteral("chat.kivo.KIVO-tray");
}

void TrayIcon::show() {
    m_shown = true;
    update();
}

bool TrayIcon::hasTray() const {
    if (m_item)
        return true;
    // Asked only once no host is known: Qt decides once for the whole run whether its tray icons
    // go to a StatusNotifierItem host, and that must never happen beside our own item.
    return m_watch->settled() && QSystemTrayIcon::isSystemTrayAvailable();
}

QRect TrayIcon::geometry() const {
    return m_xembed ? m_xembed->geometry() : QRect();
}

void TrayIcon::update() {
    if (!m_shown || !m_watch->settled())
        return;
    if (m_watch->hostAvailable()) {
        if (!m_item) {
            auto item = std::make_unique<StatusNotifierItem>(m_bus, appName, m_actions);
            if (item->publish()) {
                m_xembed.reset();
                m_item = std::move(item);
                connect(m_item.get(), &StatusNotifierItem::activated, this, &TrayIcon::activatedByHost);
                connect(m_item.get(), &StatusNotifierItem::contextMenuRequested, this, &TrayIcon::popUpMenu);
                updateIcon();
                kivoLog(QStringLiteral("Tray icon: StatusNotifierItem %1").arg(m_item->serviceName()));
            }
        }
        if (m_item && m_registeredWith != m_watch->watcherOwner()) {
            m_registeredWith = m_watch->watcherOwner();
            m_item->registerWithWatcher();
            return;
        }
        if (m_item)
            return;
    }
    m_item.reset();
    m_registeredWith.clear();
    if (m_xembed)
        return;
    m_xembed = std::make_unique<QSystemTrayIcon>();
    m_xembed->setToolTip(appName);
    connect(m_xembed.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // A second click soon after the first arrives as a double click, not a trigger; it still toggles.
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            Q_EMIT activated(QPoint());
        // A right click; the menu is not handed to the icon beforehand, as that would make it at once.
        else if (reason == QSystemTrayIcon::Context)
            menu()->popup(QCursor::pos());
    });
    updateIcon();
    m_xembed->show();
    kivoLog(QStringLiteral("Tray icon: XEmbed"));
}

void TrayIcon::updateIcon() {
    if (m_xembed)
        m_xembed->setIcon(loadMenuBarImage());
    if (m_item) {
        QList<StatusNotifierIcon> pixmaps;
        for (const QImage &image : MenuBarImage::images(imageFolder, glyphColour(), pixmapSides))
            pixmaps.append(StatusNotifierIcon::fromImage(image));
        // The name only where the icon theme has it: hosts that find neither the name nor the
        // theme show a placeholder rather than the images.
        const QString name = themeIconName(darkPanel());
        m_item->setIcon(QIcon::hasThemeIcon(name) ? name : QString(), pixmaps);
    }
}

QIcon TrayIcon::loadMenuBarImage() {
    return MenuBarImage::load(imageFolder, glyphColour());
}

bool TrayIcon::eventFilter(QObject *watched, QEvent *event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        updateIcon();
    return QObject::eventFilter(watched, event);
}

void TrayIcon::activatedByHost(const QPoint &position, const QString &activationToken) {
    // The panel the activation opens takes the keyboard with the host's token.
    DisplayServer::withActivationToken(activationToken, [&] { Q_EMIT activated(fromHostPixels(position)); });
}

void TrayIcon::popUpMenu(const QPoint &hostPosition) {
    // Only where windows may place themselves and the point is on a screen; elsewhere the host draws
    // the menu it was given.
    const QPoint position = fromHostPixels(hostPosition);
    if (!DisplayServer::isX11() || !QGuiApplication::screenAt(position))
        return;
    menu()->popup(position);
}

QMenu *TrayIcon::menu() {
    if (!m_menu) {
        m_menu = std::make_unique<QMenu>();
        m_menu->addActions(m_actions);
    }
    return m_menu.get();
}
