#include "WindowActivation.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Launchers make ids of a few dozen characters; anything far longer is no id.
constexpr qsizetype longestStartupId = 512;

bool isX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool isWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

xcb_connection_t *x11Connection() {
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Which of the two the platform uses; a launcher of the other kind may have sent only the other one.
QString startupIdFor(const LaunchToken &token) {
    return token.startupId.isEmpty() ? token.activationToken : token.startupId;
}

QString activationTokenFor(const LaunchToken &token) {
    return token.activationToken.isEmpty() ? token.startupId : token.activationToken;
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name) {
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, false, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

// Sends a startup-notification message to the root window, 20 bytes per client message, the first one
// marked as the beginning, the last one carrying the terminating NUL.
void sendStartupMessage(xcb_connection_t *connection, xcb_window_t root, const QByteArray &message) {
    const xcb_atom_t begin = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    const QByteArray bytes = message + '\0';
    for (qsizetype sent = 0; sent < bytes.size(); sent += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = root;
        event.type = sent == 0 ? begin : more;
        const qsizetype length = std::min<qsizetype>(20, bytes.size() - sent);
        std::memcpy(event.data.data8, bytes.constData() + sent, size_t(length));
        xcb_send_event(connection, false, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char *>(&event));
    }
    xcb_flush(connection);
}

xcb_window_t rootOf(xcb_connection_t *connection) {
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    return screens.rem > 0 ? screens.data->root : xcb_window_t(XCB_WINDOW_NONE);
}

} // namespace

QByteArray WindowActivation::removeMessage(const QString &startupId) {
    if (startupId.isEmpty() || startupId.size() > longestStartupId)
        return QByteArray();
    const bool control =
        std::any_of(startupId.cbegin(), startupId.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
    if (control)
        return QByteArray();
    const QByteArray id = startupId.toUtf8();
    // Values with blanks, quotes or backslashes are quoted, with quotes and backslashes escaped, so that
    // an id cannot add keys of its own to the message.
    const bool plain = std::none_of(id.cbegin(), id.cend(), [](char c) { return c == ' ' || c == '"' || c == '\\'; });
    if (plain)
        return "remove: ID=" + id;
    QByteArray quoted;
    for (const char c : id) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return "remove: ID=\"" + quoted + '"';
}

void WindowActivation::prepare(QWindow *window, const LaunchToken &token) {
    const QString startupId = startupIdFor(token);
    if (!isX11() || removeMessage(startupId).isEmpty())
        return;
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    const QByteArray id = startupId.toUtf8();
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
                        atom(connection, "_NET_STARTUP_ID"), atom(connection, "UTF8_STRING"), 8, uint32_t(id.size()),
                        id.constData());
}

void WindowActivation::activate(QWindow *window, const LaunchToken &token) {
    window->raise();
    const QString activationToken = activationTokenFor(token);
    if (isWayland() && !activationToken.isEmpty()) {
        // Qt's Wayland plugin presents the token of this variable when a window asks for the focus, and
        // unsets it; it has no public call that takes one. Unset here too, for a compositor without
        // xdg-activation, where the plugin never reads it.
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
        window->requestActivate();
        qunsetenv("XDG_ACTIVATION_TOKEN");
        return;
    }
    window->requestActivate();
    complete(token);
}

void WindowActivation::complete(const LaunchToken &token) {
    if (!isX11())
        return;
    const QByteArray message = removeMessage(startupIdFor(token));
    xcb_connection_t *connection = x11Connection();
    if (message.isEmpty() || !connection)
        return;
    const xcb_window_t root = rootOf(connection);
    if (root != XCB_WINDOW_NONE)
        sendStartupMessage(connection, root, message);
}
