"""Reading a program's user interface through AT-SPI, as a screen reader does."""

import warnings

import pyatspi
from gi.repository import Atspi

from .waiting import wait_until

# pyatspi's own wrappers call GI methods that at-spi deprecated; the warnings say nothing about the program.
warnings.filterwarnings("ignore", message=r"Atspi\..* is deprecated", category=DeprecationWarning)


_LINE_BREAKS = str.maketrans({"\u2029": "\n", "\u2028": "\n"})


class Node:
    """One accessible object, read once: role, name, text (for text objects) and the states that tests look at."""

    def __init__(self, accessible, depth):
        self.accessible = accessible
        self.depth = depth
        self.role = accessible.getRoleName()
        # Text documents hand out line breaks as paragraph separators.
        self.name = (accessible.name or "").translate(_LINE_BREAKS)
        self.description = accessible.description or ""
        states = accessible.getState()
        self.showing = states.contains(pyatspi.STATE_SHOWING)
        self.enabled = states.contains(pyatspi.STATE_ENABLED)
        self.focused = states.contains(pyatspi.STATE_FOCUSED)
        try:
            box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            self.box = (box.x, box.y, box.width, box.height)
        except NotImplementedError:
            self.box = None
        self.text = ""
        try:
            text = accessible.queryText()
            self.text = text.getText(0, text.characterCount).translate(_LINE_BREAKS)
        except NotImplementedError:
            pass

    def __repr__(self):
        shown = "" if self.showing else " hidden"
        focused = " focused" if self.focused else ""
        label = self.text if self.text else self.name
        place = f" at {self.box}" if self.box else ""
        return f"{'  ' * self.depth}{self.role} {label[:80]!r}{shown}{focused}{place}"

    def click(self):
        """Runs the object's default action (a button's press)."""
        action = self.accessible.queryAction()
        for index in range(action.nActions):
            if action.getName(index) in ("press", "click", "Press", "activate"):
                action.doAction(index)
                return
        raise AssertionError(f"{self!r} has no press action")


def application(pid):
    """The accessible application whose process is pid, or None."""
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def wait_for_application(pid, timeout=15.0):
    return wait_until(lambda: application(pid), f"the accessible tree of process {pid}", timeout)


def snapshot(app, max_depth=40):
    """Every object under the application, depth first; only what is on screen (showing) is descended into."""
    Atspi.Accessible.clear_cache(app)
    nodes = []

    def walk(accessible, depth):
        if accessible is None or depth > max_depth:
            return
        node = Node(accessible, depth)
        nodes.append(node)
        if depth > 0 and not node.showing:
            return
        for index in range(accessible.childCount):
            walk(accessible.getChildAtIndex(index), depth + 1)

    walk(app, 0)
    return nodes


def describe(nodes):
    return "\n".join(repr(node) for node in nodes)
