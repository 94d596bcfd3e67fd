"""A StatusNotifierItem tray on the session bus, run by the test: the watcher and host (sni_watcher.py) in a process
of its own, and calls to the item and its menu as a host makes them."""

import os
import subprocess
import sys

import dbus

from . import processes
from .waiting import wait_until

ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"
WATCHER = "org.kde.StatusNotifierWatcher"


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

    def provide_activation_token(self, token):
        self._item.ProvideXdgActivationToken(token, dbus_interface=ITEM)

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
