#pragma once

class QWindow;

// Keeps a window out of the task bar and the pager where the window system lets a client say so.
class TaskbarHint {
public:
    TaskbarHint() = delete;

    // On X11: adds _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER to the window's state, which
    // Qt does not set for tool windows. Call it before each showing: window managers drop the state
    // of a window that is hidden. Elsewhere it does nothing: Wayland leaves it to the compositor.
    static void skipTaskbar(QWindow *window);
};
