#include "X11KeyboardFocus.h"

#include "DisplayServer.h"

#include <QCoreApplication>
#include <QWindow>

#include <xcb/xcb.h>

bool X11KeyboardFocus::active() {
    return DisplayServer::isX11();
}

X11KeyboardFocus::X11KeyboardFocus(QWindow *window) : QObject(window), m_window(window) {
    if (active())
        QCoreApplication::instance()->installNativeEventFilter(this);
}

X11KeyboardFocus::~X11KeyboardFocus() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool X11KeyboardFocus::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
    // A window without its X window yet has not been focused; winId() would make one.
    if (eventType != "xcb_generic_event_t" || !m_window || !m_window->handle())
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & ~0x80) != XCB_FOCUS_IN)
        return false;
    const auto *focus = reinterpret_cast<const xcb_focus_in_event_t *>(event);
    // Pointer, PointerRoot and None details speak of the pointer's window or of no window, not of this
    // window holding the keyboard.
    if (focus->event == m_window->winId() && focus->detail < XCB_NOTIFY_DETAIL_POINTER)
        Q_EMIT focusedIn();
    return false;
}
