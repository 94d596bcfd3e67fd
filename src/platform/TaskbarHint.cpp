/*
 * Reads the window's current state atoms, appends the two skip atoms where missing and writes the
 * whole list back.
 */
#include "TaskbarHint.h"

#include "X11.h"

#include <QList>
#include <QWindow>

void TaskbarHint::skipTaskbar(QWindow *window) {
    xcb_connection_t *connection = X11::connection();
    if (!connection)
        return;
    // winId() creates the X window if there is none yet, so this works before the first show.
    const xcb_window_t id = xcb_window_t(window->winId());
    const xcb_atom_t state = X11::atom(connection, "_NET_WM_STATE");
    QList<xcb_atom_t> states;
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 64);
    if (const X11::Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr));
        reply && reply->format == 32) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        // The length is in bytes and an atom takes four: 8 bytes give 2 atoms.
        states = QList<xcb_atom_t>(atoms, atoms + xcb_get_property_value_length(reply.get()) / 4);
    }
    for (const char *name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t skip = X11::atom(connection, name);
        if (skip != XCB_ATOM_NONE && !states.contains(skip))
            states.append(skip);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32, uint32_t(states.size()),
                        states.constData());
    // xcb buffers requests; without the flush the change could reach the server late.
    xcb_flush(connection);
}
