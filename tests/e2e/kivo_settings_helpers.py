"""What the settings window and shortcut tests share: finding KIVO's windows by size, clicking accessible objects
where they are on screen, and opening the settings window from the panel."""

import subprocess

import pyatspi

from kivo_e2e import x11
from kivo_e2e.waiting import wait_until

SETTINGS_SIZE = (450, 350)
PANEL_SIZE = (380, 500)


def window_of_size(case, size):
    for window in x11.visible_windows(case.app.wm_class):
        if (window.width, window.height) == size:
            return window
    return None


def click(node):
    """Clicks the middle of an accessible object, as a person would."""
    x, y, width, height = node.accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x11.click_at(x + width // 2, y + height // 2)


def showing(case, nodes, name, role=None):
    found = case.find(nodes, name=name, role=role)
    return found[0] if found else None


def wait_node(case, name, role=None, what=None):
    """The showing accessible object with this name (and role), once it is there."""
    nodes = case.wait_for(lambda nodes: showing(case, nodes, name, role), what or repr(name))
    return showing(case, nodes, name, role)


def open_settings(case):
    """Opens the settings window with the panel's settings button; returns its X window."""
    case.open_panel()
    click(wait_node(case, "Settings", what="the panel's settings button"))
    window = wait_until(lambda: window_of_size(case, SETTINGS_SIZE), "the settings window")
    wait_node(case, "General", "page tab")
    return window


def switch_tab(case, name):
    click(wait_node(case, name, "page tab"))


def window_shot(window, path):
    """A screenshot of one window, without the rest of the screen."""
    subprocess.run(["import", "-window", hex(window.id), str(path)], check=True, capture_output=True, timeout=20)
