"""The kivo that the Debian package installed, as a user starts it: it docks in the tray, its panel and settings
window open with the system's Qt modules alone, and launch at login starts the installed command. Run by
scripts/test after it installs the package; exits 77 (skipped) where no kivo is installed."""

import configparser
import os
import shutil
import sys
import unittest

from kivo_e2e import accessibility, x11
from kivo_e2e.app import App
from kivo_e2e.case import KivoTestCase
from kivo_e2e.waiting import wait_until
from kivo_settings_helpers import SETTINGS_SIZE, click, wait_node, window_of_size

INSTALLED = "/usr/bin/kivo"
APP_ID = "chat.kivo.KIVO"
SKIPPED = 77


def desktop_entry(path):
    entry = configparser.ConfigParser(interpolation=None, strict=False)
    entry.optionxform = str
    with open(path, encoding="utf-8") as file:
        entry.read_file(file)
    return entry


class InstalledKivoTest(KivoTestCase):
    """No dev service and no API key: the installed kivo talks to the real service only with a key, so nothing
    here leaves the machine."""

    def setUp(self):
        self.open_artefacts()
        self.app = App(INSTALLED, os.path.join(self.artefacts, "kivo.log"))
        self.addCleanup(self._finish)
        self.icon = x11.wait_for_docked_icon(self.app.wm_class)
        self.accessible_app = accessibility.wait_for_application(self.app.pid)

    def test_the_desktop_finds_what_the_package_installed(self):
        applications = desktop_entry(f"/usr/share/applications/{APP_ID}.desktop")
        self.assertEqual(shutil.which(applications["Desktop Entry"]["Exec"]), INSTALLED)
        for action in ("toggle", "settings"):
            self.assertEqual(applications[f"Desktop Action {action}"]["Exec"], f"kivo {action}")
        service = desktop_entry(f"/usr/share/dbus-1/services/{APP_ID}.service")["D-BUS Service"]
        self.assertEqual((service["Name"], service["Exec"]), (APP_ID, INSTALLED))
        icon = applications["Desktop Entry"]["Icon"]
        for path in (f"scalable/apps/{icon}.svg", f"48x48/apps/{icon}.png", f"256x256/apps/{icon}.png",
                     f"scalable/status/{APP_ID}-tray.svg", f"scalable/status/{APP_ID}-tray-dark.svg"):
            self.assertTrue(os.path.isfile(f"/usr/share/icons/hicolor/{path}"), path)

    def test_panel_and_settings_open_and_launch_at_login_starts_the_installed_command(self):
        self.open_panel()
        self.snap("panel")
        self.send("Hello from the installed KIVO")
        self.wait_for(lambda nodes: self.find(nodes, contains="Please configure your API key in Settings"),
                      "the banner asking for an API key")

        # The settings window's controls come from the system's Qt Quick Controls modules.
        click(wait_node(self, "Settings", what="the panel's settings button"))
        wait_until(lambda: window_of_size(self, SETTINGS_SIZE), "the settings window")
        wait_node(self, "General", "page tab")
        self.snap("settings")
        entry = os.path.join(os.environ["XDG_CONFIG_HOME"], "autostart", f"{APP_ID}.desktop")
        self.assertFalse(os.path.exists(entry))
        click(wait_node(self, "Launch at Login"))
        wait_until(lambda: os.path.exists(entry), "the autostart entry")
        self.assertEqual(desktop_entry(entry)["Desktop Entry"]["Exec"], "kivo",
                         "the installed command, as the desktop file starts it")
        click(wait_node(self, "Launch at Login"))
        wait_until(lambda: not os.path.exists(entry), "the autostart entry removed")


if __name__ == "__main__":
    if not os.access(INSTALLED, os.X_OK):
        print(f"{INSTALLED} is not installed: skipped (scripts/test installs the package first)")
        sys.exit(SKIPPED)
    unittest.main(verbosity=2)
