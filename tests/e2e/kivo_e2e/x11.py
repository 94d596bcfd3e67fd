"""The X side of the desktop: finding the tray icon and windows, clicking, typing, screenshots."""

import re
import subprocess

from .waiting import wait_until

_TREE_LINE = re.compile(r'^(?P<indent>\s*)(?P<id>0x[0-9a-f]+) (?P<name>"[^"]*"|\(has no name\)): \((?P<cls>[^)]*)\)'
                        r'\s+(?P<w>\d+)x(?P<h>\d+)[+-]-?\d+[+-]-?\d+\s+\+(?P<x>-?\d+)\+(?P<y>-?\d+)')


def _run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True, timeout=10).stdout


class Window:
    def __init__(self, wid, name, wm_class, x, y, width, height):
        self.id = wid
        self.name = name
        self.wm_class = wm_class
        self.x, self.y, self.width, self.height = x, y, width, height

    def __repr__(self):
        return f"Window({self.id:#x} {self.name!r} {self.wm_class} {self.width}x{self.height}+{self.x}+{self.y})"


def window_tree():
    """Every window under the root as (depth, Window), in xwininfo's order; positions are absolute."""
    windows = []
    for line in _run("xwininfo", "-root", "-tree").splitlines():
        match = _TREE_LINE.match(line)
        if not match:
            continue
        name = match["name"][1:-1] if match["name"].startswith('"') else ""
        wm_class = tuple(re.findall(r'"([^"]*)"', match["cls"]))
        window = Window(int(match["id"], 16), name, wm_class, int(match["x"]), int(match["y"]), int(match["w"]),
                        int(match["h"]))
        windows.append((len(match["indent"]), window))
    return windows


def docked_icons(wm_class):
    """The program's windows (by WM_CLASS instance or class) under the tray's "panel" window."""
    panel_depth = None
    icons = []
    for depth, window in window_tree():
        if panel_depth is None:
            if window.name == "panel" and "trayer" in window.wm_class:
                panel_depth = depth
            continue
        if depth <= panel_depth:
            break
        if wm_class in window.wm_class:
            icons.append(window)
    return icons


def docked_icon(wm_class):
    """The program's first window in the tray, or None."""
    return next(iter(docked_icons(wm_class)), None)


def wait_for_docked_icon(wm_class, timeout=15.0):
    return wait_until(lambda: docked_icon(wm_class), f"{wm_class}'s icon in the tray", timeout)


def geometry(wid):
    """Where a window is now (absolute), read just before use: the place reported while docking is transient."""
    values = dict(line.split("=", 1) for line in _run("xdotool", "getwindowgeometry", "--shell", str(wid)).split())
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def click_centre(wid, button=1):
    # No --sync: it waits forever when the pointer is already there. XTest keeps the move before the click.
    x, y, width, height = geometry(wid)
    _run("xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", str(button))


def click_centre_twice(wid, delay_ms):
    """Two clicks delay_ms apart: close enough together for the toolkit to take the second as a double click."""
    x, y, width, height = geometry(wid)
    _run("xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "--repeat", "2", "--delay",
         str(delay_ms), "1")


def click_at(x, y):
    _run("xdotool", "mousemove", str(x), str(y), "click", "1")


def drag(from_x, from_y, to_x, to_y):
    """Presses the left button at one point, moves to another by way of the halfway point, and lets go there."""
    _run("xdotool", "mousemove", str(from_x), str(from_y), "mousedown", "1", "mousemove", str((from_x + to_x) // 2),
         str((from_y + to_y) // 2), "mousemove", str(to_x), str(to_y), "mouseup", "1")


def scroll_down(x, y, clicks):
    """Turns the mouse wheel towards the user over a point, as a person scrolls a view down."""
    _run("xdotool", "mousemove", str(x), str(y), "click", "--repeat", str(clicks), "--delay", "30", "5")


def visible_windows(wm_class):
    """The program's mapped windows (not the tray icon), by WM_CLASS, with their geometry."""
    try:
        ids = _run("xdotool", "search", "--onlyvisible", "--classname", wm_class).split()
    except subprocess.CalledProcessError:  # xdotool exits 1 when nothing matches
        return []
    found = []
    for wid in map(int, ids):
        x, y, width, height = geometry(wid)
        found.append(Window(wid, "", (wm_class,), x, y, width, height))
    return found


def type_text(text):
    # Non-ASCII characters are dropped at short delays.
    delay = "12" if text.isascii() else "100"
    _run("xdotool", "type", "--delay", delay, "--", text)


def key(*names):
    _run("xdotool", "key", "--", *names)


def screenshot(path):
    subprocess.run(["import", "-window", "root", str(path)], check=False, capture_output=True, timeout=20)


def move_pointer(x, y):
    _run("xdotool", "mousemove", str(x), str(y))


def pointer():
    values = dict(line.split("=", 1) for line in _run("xdotool", "getmouselocation", "--shell").split())
    return int(values["X"]), int(values["Y"])


def windows_named(name):
    """The mapped windows whose title is name."""
    try:
        return _run("xdotool", "search", "--onlyvisible", "--name", f"^{name}$").split()
    except subprocess.CalledProcessError:  # xdotool exits 1 when nothing matches
        return []


def active_window():
    """The id of the window the window manager has given the keyboard (_NET_ACTIVE_WINDOW), or None."""
    try:
        return int(_run("xdotool", "getactivewindow"))
    except subprocess.CalledProcessError:  # no window has it
        return None


def net_wm_state(wid):
    """The window's _NET_WM_STATE atoms by name."""
    return re.findall(r"_NET_WM_STATE_\w+", _run("xprop", "-id", str(wid), "_NET_WM_STATE"))
