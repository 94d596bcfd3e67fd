"""The settings window as a user meets it: the connection test, the API key entered in the Connection tab, and Quit."""

import os
import subprocess
import unittest

from kivo_e2e import keyring, x11
from kivo_e2e.case import API_KEY_ENTRY, KivoTestCase
from kivo_e2e.waiting import wait_until
from kivo_settings_helpers import click, open_settings, showing, switch_tab, wait_node, window_shot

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
