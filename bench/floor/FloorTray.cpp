/*
 * Puts an icon in the system tray and shows or hides a popup window when it is clicked. The
 * constructor connects the icon to toggle(), which calls createPopup() first if the launch did
 * not. From then on the same window is hidden and shown again.
 */
#include "FloorTray.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QQmlComponent>
#include <QScreen>

FloorTray::FloorTray(PopupCreation creation) {
    QPixmap pixmap(22, 22);
    pixmap.fill(QColor(0x3b, 0x82, 0xf6));
    m_icon.setIcon(QIcon(pixmap));
    m_icon.setToolTip(QStringLiteral("KIVO floor"));
    connect(&m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger) {
            toggle();
        }
    });
    if (creation == PopupCreation::AtLaunch) {
        createPopup();
    }
    m_icon.show();
}

void FloorTray::createPopup() {
    // The engine must outlive the window made from it; m_popup is declared after m_engine and so
    // is destroyed first.
    m_engine = std::make_unique<QQmlEngine>();
    QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/KivoFloor/FloorPopup.qml")));
    m_popup.reset(qobject_cast<QQuickWindow *>(component.create()));
    if (!m_popup) {
        qFatal("FloorPopup.qml: %s", qPrintable(component.errorString()));
    }
}

void FloorTray::toggle() {
    if (!m_popup) {
        createPopup();
    }
    if (m_popup->isVisible()) {
        m_popup->hide();
        return;
    }
    // Hang the popup under the click point, kept inside the screen as a panel would be.
    const QPoint click = QCursor::pos();
    const QScreen *screen = QGuiApplication::screenAt(click);
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    // right() is the last pixel inside, hence the + 1. With a 300 wide popup on pixels 0 to 1279,
    // a click at 1270 asks for 1120 and gets 980.
    const int x = std::clamp(click.x() - m_popup->width() / 2, area.left(), area.right() + 1 - m_popup->width());
    const int y = std::clamp(click.y() + 8, area.top(), area.bottom() + 1 - m_popup->height());
    m_popup->setPosition(x, y);
    m_popup->show();
    m_popup->requestActivate();
}
