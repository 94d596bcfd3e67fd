"""A StatusNotifierItem tray on the session bus, run by the test: the watcher and host (sni_watcher.py) in a process
of its own, and calls to the item and its menu as a host makes them."""

import os
import subprocess
import sys

import dbus

from . import processes
from .case import KivoTestCase
from .waiting import wait_until

ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"
WATCHER = "org.kde.StatusNotifierWatcher"
# The tray icons KIVO's package installs into the hicolor theme: a dark glyph for light panels, a light one for dark.
THEME_ICON = "chat.kivo.KIVO-tray"
THEME_ICON_DARK = "chat.kivo.KIVO-tray-dark"


def install_theme_icons():
    """The package's tray icons, here in the session's own data folder."""
    folder = os.path.join(os.environ["XDG_DATA_HOME"], "icons", "hicolor", "scalable", "apps")
    os.makedirs(folder, exist_ok=True)
    for name in (THEME_ICON, THEME_ICON_DARK):
        with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as icon:
            icon.write("<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
                       "<circle cx='8' cy='8' r='6'/></svg>")


class SniTrayCase(KivoTestCase):
    """KIVO with a StatusNotifierItem watcher and host on the bus from the start, the tray icons installed; the
    session's XEmbed tray is there too."""

    def start_tray(self):
        install_theme_icons()
        self.watcher = Watcher(os.path.join(self.artefacts, "watcher.log"))
        self.addCleanup(self.watcher.stop)

    def wait_for_icon(self):
        self.item = self.watcher.wait_for_item()


class Watcher:
    """The watcher process; its log keeps what it reported."""

    def __init__(self, log_path):
        self.log_path = log_path
        self._log = open(log_path, "a", encoding="utf-8")
        self._process = subprocess.Popen([sys.executable, "-u", os.path.join(os.path.dirname(__file__),
                                                                               "sni_watcher.py")],
                                         stdout=self._log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        wait_until(lambda: "ready" in self.lines() or self._process.poll() is not None, "the tray's watcher")
        if self._process.poll() is not None:
            raise RuntimeError(f"the tray's watcher exited: {self.log()}")

    def log(self):
        with open(self.log_path, encoding="utf-8") as log:
            return log.read()

    def lines(self):
        return self.log().splitlines()

    def items(self):
        """The bus names of the items registered now, as the watcher lists them to hosts."""
        watcher = dbus.SessionBus().get_object(WATCHER, "/StatusNotifierWatcher", introspect=False)
        return [str(name) for name in watcher.Get(WATCHER, "RegisteredStatusNotifierItems",
                                                  dbus_interface=dbus.PROPERTIES_IFACE)]

    def wait_for_item(self, timeout=15.0):
        return Item(wait_until(lambda: self.items() and self.items()[0], "an item registered with the watcher",
                               timeout))

    def stop(self):
        processes.terminate(self._process)
        self._log.close()


class Item:
    """One registered item, called as a host calls it."""

    def __init__(self, service):
        self.service = service
        bus = dbus.SessionBus()
        self._item = bus.get_object(service, "/StatusNotifierItem")

    def properties(self):
        return self._item.GetAll(ITEM, dbus_interface=dbus.PROPERTIES_IFACE)

    def activate(self, x, y):
        self._item.Activate(dbus.Int32(x), dbus.Int32(y), dbus_interface=ITEM)

    def secondary_activate(self, x, y):
        self._item.SecondaryActivate(dbus.Int32(x), dbus.Int32(y), dbus_interface=ITEM)

    def context_menu(self, x, y):
        self._item.ContextMenu(dbus.Int32(x), dbus.Int32(y), dbus_interface=ITEM)

    def menu(self):
        return Menu(self.service, str(self.properties()["Menu"]))


class Menu:
    def __init__(self, service, path):
        self._menu = dbus.SessionBus().get_object(service, path)

    def layout(self):
        """The menu's items as (id, properties) below the root."""
        _revision, (_root, _properties, children) = self._menu.GetLayout(0, -1, dbus.Array([], signature="s"),
                                                                          dbus_interface=MENU)
        return [(int(child[0]), {str(key): value for key, value in child[1].items()}) for child in children]

    def click(self, label):
        for item_id, properties in self.layout():
            if properties.get("label") == label:
                self._menu.Event(dbus.Int32(item_id), "clicked", dbus.String("", variant_level=1),
                                 dbus.UInt32(0), dbus_interface=MENU)
                return
        raise AssertionError(f"no menu item {label!r} in {self.layout()}")


def glyph_colours(pixmaps):
    """The (red, green, blue) of every opaque pixel of the item's icon images (ARGB, network byte order)."""
    colours = set()
    for _width, _height, pixels in pixmaps:
        data = bytes(pixels)
        for index in range(0, len(data), 4):
            if data[index] == 255:
                colours.add(tuple(data[index + 1:index + 4]))
    return colours
