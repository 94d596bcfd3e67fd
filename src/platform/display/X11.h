#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

// The application's own X connection (Qt's), for the few requests Qt does not make itself.
namespace X11 {

struct FreeDeleter {
    void operator()(void *pointer) const { std::free(pointer); }
};
// A reply or error xcb allocated for the caller.
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

// Null off X11.
xcb_connection_t *connection();
// The first screen's root window; XCB_WINDOW_NONE when the server has no screen.
xcb_window_t root(xcb_connection_t *connection);
// XCB_ATOM_NONE when the server gives none.
xcb_atom_t atom(xcb_connection_t *connection, const char *name);

} // namespace X11
