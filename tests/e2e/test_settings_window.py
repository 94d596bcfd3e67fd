"""The settings window as a user meets it: the connection test, the API key entered in the Connection tab, and Quit."""

import os
import subprocess
import unittest

from kivo_e2e import keyring, x11
from kivo_e2e.case import API_KEY_ENTRY, KivoTestCase
from kivo_e2e.waiting import wait_until
from kivo_settings_helpers import (SETTINGS_SIZE, click, open_settings, showing, switch_tab, wait_node, window_of_size,
                                   window_shot)

KEYCHAIN_SERVICE = os.environ.get("KIVO_KEYCHAIN_SERVICE", "KIVO")


def api_key_field(case, role=None):
    """The API key field, once it is there (in this role: "password text" while masked, "text" while shown)."""
    nodes = case.wait_for(lambda nodes: case.find(nodes, name="API Key", role=role), "the API key field")
    return case.find(nodes, name="API Key", role=role)[0]


class SettingsWithStoredKeyTest(KivoTestCase):
    def test_connection_test_and_both_tabs(self):
        window = open_settings(self)
        wait_node(self, "Connected", what="Connected against the dev service")
        nodes = self.ui()
        for name in ("Popover Size", "Enable Notifications", "Launch at Login", "Enable Hotkey", "Test", "Quit KIVO"):
            self.assertTrue(showing(self, nodes, name), f"{name!r} in the General tab")
        self.assertFalse(showing(self, nodes, "Press keys..."), "no shortcut row while the hotkey is off")
        window_shot(window, os.path.join(self.artefacts, "settings-general.png"))

        switch_tab(self, "Connection")
        field = api_key_field(self)
        self.assertEqual(field.role, "password text", "the key starts masked")
        # A screen reader reads the masked key as the screen shows it: one mask character per character.
        key = self.service.key
        self.assertEqual(len(field.text), len(key), "one mask character per character of the key")
        self.assertEqual(len(set(field.text)), 1, "nothing but the mask character")
        self.assertNotIn(field.text[0], key)
        self.assertNotIn(key, field.name + field.description)
        click(wait_node(self, "Show API Key"))
        self.assertEqual(api_key_field(self, role="text").text, key, "the key shown by the eye button")
        click(wait_node(self, "Hide API Key"))
        api_key_field(self, role="password text")
        for name in ("Show API Key", "Open Developer Settings"):
            self.assertTrue(showing(self, self.ui(), name), f"{name!r} in the Connection tab")
        self.assertTrue(self.find(self.ui(), contains="1. Visit 127.0.0.1/settings#developer"))
        window_shot(window, os.path.join(self.artefacts, "settings-connection.png"))

        # The service stops accepting the key: the General tab tests again each time it is shown.
        self.service.set_state(key="rotated-elsewhere")
        switch_tab(self, "General")
        wait_node(self, "Disconnected", what="Disconnected after the key was rotated")
        self.assertFalse(self.service.key in self.app.log(), "the API key never reaches the log")


def do_action(node, name):
    """Runs the accessible action of this name (such as a switch's "Toggle"), as a screen reader does."""
    action = node.accessible.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    for index, each in enumerate(names):
        if each.lower() == name.lower():
            action.doAction(index)
            return
    raise AssertionError(f"{node!r} has no {name!r} action, only {names}")


def preference(name):
    """The value stored under name in KIVO's preferences file, as written, or None."""
    path = os.path.join(os.environ["XDG_CONFIG_HOME"], "KIVO", "KIVO.conf")
    try:
        with open(path, encoding="utf-8") as file:
            lines = file.read().splitlines()
    except FileNotFoundError:
        return None
    return next((line.split("=", 1)[1] for line in lines if line.startswith(name + "=")), None)


class SettingsAccessibleActionsTest(KivoTestCase):
    """Every control of the General tab does through its accessible action what a click does."""

    def setUp(self):
        # From the defaults, whatever an earlier test of this session stored.
        for path in (os.path.join(os.environ["XDG_CONFIG_HOME"], "KIVO", "KIVO.conf"), self.autostart_entry()):
            if os.path.exists(path):
                os.remove(path)
        super().setUp()

    @staticmethod
    def autostart_entry():
        return os.path.join(os.environ["XDG_CONFIG_HOME"], "autostart", "chat.kivo.KIVO.Dev.desktop")

    def toggle(self, name, key, value):
        do_action(wait_node(self, name, what=repr(name)), "Toggle")
        wait_until(lambda: preference(key) == value, f"{key}={value} saved after {name!r} was toggled accessibly")

    def test_switches_and_picker_through_their_actions(self):
        open_settings(self)
        wait_node(self, "Connected", what="Connected against the dev service")
        entry = self.autostart_entry()

        self.toggle("Launch at Login", "launchAtLogin", "true")
        wait_until(lambda: os.path.exists(entry), "the autostart entry written")
        with open(entry, encoding="utf-8") as file:
            self.assertIn("X-KIVO-Managed=true\n", file.read())
        self.toggle("Launch at Login", "launchAtLogin", "false")
        wait_until(lambda: not os.path.exists(entry), "the autostart entry removed")

        self.toggle("Enable Notifications", "notificationsEnabled", "false")
        self.toggle("Enable Notifications", "notificationsEnabled", "true")

        self.toggle("Enable Hotkey", "hotkeyEnabled", "true")
        wait_node(self, "Shortcut", what="the shortcut row after the hotkey was switched on accessibly")
        self.toggle("Enable Hotkey", "hotkeyEnabled", "false")
        self.wait_for(lambda nodes: not showing(self, nodes, "Shortcut"), "the shortcut row gone")

        picker = wait_node(self, "Popover Size", "combo box", what="the size picker")
        self.choose_next_size(picker)
        wait_until(lambda: preference("popoverSize") == "large", "popoverSize=large saved after an accessible choice")
        self.assertNotIn("Failed to set launch at login", self.app.log())

    def choose_next_size(self, picker):
        """Chooses the next size as a screen reader user does: Qt offers no action on the picker or its entries
        but SetFocus, so the picker takes the focus through it and the arrow key chooses."""
        do_action(picker, "SetFocus")
        self.wait_for(lambda nodes: any(node.focused for node in self.find(nodes, name="Popover Size")),
                      "the keyboard focus on the size picker")
        x11.key("Down")


class SettingsWithoutKeyTest(KivoTestCase):
    store_key = False

    def setUp(self):
        # The session's keyring outlives a test: start without the key an earlier test stored.
        subprocess.run(["secret-tool", "clear", "server", KEYCHAIN_SERVICE, "user", API_KEY_ENTRY], check=False,
                       capture_output=True, timeout=10)
        super().setUp()

    def type_key(self, text):
        switch_tab(self, "Connection")
        click(api_key_field(self))
        x11.key("ctrl+a")
        x11.type_text(text)

    def test_typed_key_goes_to_the_secret_store_only(self):
        open_settings(self)
        wait_node(self, "Disconnected", what="Disconnected without a key")
        self.assertEqual(self.service.requests("/v0/api/health"), [], "no key: the service is not asked")

        self.type_key(self.service.key)
        wait_until(lambda: keyring.lookup(KEYCHAIN_SERVICE, API_KEY_ENTRY) == self.service.key,
                   "the typed key in the secret store")
        config_home = os.environ["XDG_CONFIG_HOME"]
        for folder, _, files in os.walk(config_home):
            for name in files:
                with open(os.path.join(folder, name), "rb") as file:
                    self.assertNotIn(self.service.key.encode(), file.read(), f"the key in {name}")
        self.assertNotIn(self.service.key, self.app.log(), "the API key never reaches the log")

        switch_tab(self, "General")
        wait_node(self, "Connected", what="Connected with the typed key")

        self.type_key("not-the-key")
        wait_until(lambda: keyring.lookup(KEYCHAIN_SERVICE, API_KEY_ENTRY) == "not-the-key",
                   "the replaced key in the secret store")
        switch_tab(self, "General")
        wait_node(self, "Disconnected", what="Disconnected with a wrong key")

        # Escape closes the window, and so does Ctrl+W; what was typed is kept.
        x11.key("Escape")
        wait_until(lambda: not window_of_size(self, SETTINGS_SIZE), "the settings window closed by Escape")
        self.assertEqual(keyring.lookup(KEYCHAIN_SERVICE, API_KEY_ENTRY), "not-the-key")
        open_settings(self)
        x11.key("ctrl+w")
        wait_until(lambda: not window_of_size(self, SETTINGS_SIZE), "the settings window closed by Ctrl+W")


class QuitTest(KivoTestCase):
    def _finish(self):
        # This test ends the app on purpose; only the screenshot and the log are left to keep.
        self.snap("end")
        self.app.stop()

    def test_quit_button_ends_the_app_at_once(self):
        open_settings(self)
        quit_button = wait_node(self, "Quit KIVO", "push button", what="Quit KIVO")
        click(quit_button)
        wait_until(lambda: not self.app.running(), "KIVO gone after Quit KIVO")


if __name__ == "__main__":
    unittest.main()
