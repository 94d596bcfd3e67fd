#include "WindowActivation.h"

#include "DisplayServer.h"
#include "X11.h"

#include <QWindow>
#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace {

// Launchers make ids of a few dozen characters; anything far longer is no id.
constexpr qsizetype longestStartupId = 512;

// Which of the two the platform uses; a launcher of the other kind may have sent only the other one.
QString startupIdFor(const LaunchToken &token) {
    return token.startupId.isEmpty() ? token.activationToken : token.startupId;
}

QString activationTokenFor(const LaunchToken &token) {
    return token.activationToken.isEmpty() ? token.startupId : token.activationToken;
}

// Sends a startup-notification message to the root window, 20 bytes per client message, the first one
// marked as the beginning, the last one carrying the terminating NUL.
void sendStartupMessage(xcb_connection_t *connection, xcb_window_t root, const QByteArray &message) {
    const xcb_atom_t begin = X11::atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = X11::atom(connection, "_NET_STARTUP_INFO");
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
    xcb_connection_t *connection = X11::connection();
    if (!connection || removeMessage(startupId).isEmpty())
        return;
    const QByteArray id = startupId.toUtf8();
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
                        X11::atom(connection, "_NET_STARTUP_ID"), X11::atom(connection, "UTF8_STRING"), 8,
                        uint32_t(id.size()), id.constData());
}

void WindowActivation::activate(QWindow *window, const LaunchToken &token) {
    window->raise();
    const QString activationToken = activationTokenFor(token);
    if (DisplayServer::isWayland() && !activationToken.isEmpty()) {
        DisplayServer::withActivationToken(activationToken, [window] { window->requestActivate(); });
        return;
    }
    window->requestActivate();
    complete(token);
}

void WindowActivation::complete(const LaunchToken &token) {
    const QByteArray message = removeMessage(startupIdFor(token));
    xcb_connection_t *connection = X11::connection();
    if (message.isEmpty() || !connection)
        return;
    const xcb_window_t root = X11::root(connection);
    if (root != XCB_WINDOW_NONE)
        sendStartupMessage(connection, root, message);
}
