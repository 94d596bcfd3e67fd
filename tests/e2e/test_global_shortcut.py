"""The global shortcut from the settings window to the panel: switched on, pressed, recorded anew."""

import os
import time
import unittest

from kivo_e2e import x11
from kivo_e2e.case import KivoTestCase
from kivo_e2e.waiting import wait_until
from kivo_settings_helpers import PANEL_SIZE, SETTINGS_SIZE, click, open_settings, showing, wait_node, window_of_size, window_shot

HANDLER_LINE = "[KIVO] >>> Carbon event handler invoked! <<<"


class GlobalShortcutTest(KivoTestCase):
    def panel_open(self):
        return window_of_size(self, PANEL_SIZE) is not None

    def press(self, combination, opens):
        # A person takes a moment between two presses; the panel's focus handling needs it after a close.
        time.sleep(0.6)
        x11.key(combination)
        wait_until(lambda: self.panel_open() == opens, f"the panel {'open' if opens else 'closed'} after {combination}")

    def test_enable_press_and_record_a_new_shortcut(self):
        # The shortcut is set up with the rest of the state, just after the icon shows.
        wait_until(lambda: "[KIVO] Hotkey unregistered" in self.app.log_lines(), "the shortcut off until enabled")
        open_settings(self)
        wait_until(lambda: not self.panel_open(), "the panel closed when the settings window took the focus")

        click(wait_node(self, "Enable Hotkey", what="the hotkey toggle"))
        wait_until(lambda: "[KIVO] Hotkey registered successfully!" in self.app.log_lines(), "the shortcut registered")
        wait_node(self, "Connected", what="the connection test passed")
        window_shot(window_of_size(self, SETTINGS_SIZE), os.path.join(self.artefacts, "settings-general-shortcut.png"))
        self.assertIn("[KIVO] setupHotkey: keyCode=46, modifiers=768 (cmdKey=256, shiftKey=512)", self.app.log_lines())

        self.press("super+shift+m", opens=True)
        self.snap("opened-by-shortcut")
        lines = self.app.log_lines()
        self.assertEqual(lines.count(HANDLER_LINE), 1)
        self.assertEqual(lines[lines.index(HANDLER_LINE) + 1], "[KIVO] Hotkey callback fired!")
        self.press("super+shift+m", opens=False)

        recorder = wait_node(self, "⌘⇧M", "push button", what="the recorder")
        click(recorder)
        wait_node(self, "Press keys...", what="the recorder listening")
        x11.key("ctrl+alt+k")
        wait_node(self, "⌥⌃K", "push button", what="the new shortcut on the button")
        self.assertIn("[KIVO] setupHotkey: keyCode=40, modifiers=6144 (cmdKey=256, shiftKey=512)", self.app.log_lines())

        # The old combination is released: only the new one reaches the handler.
        before = self.app.log_lines().count(HANDLER_LINE)
        x11.key("super+shift+m")
        self.press("ctrl+alt+k", opens=True)
        self.assertEqual(self.app.log_lines().count(HANDLER_LINE), before + 1)
        self.press("ctrl+alt+k", opens=False)

        # Switched off: the row goes and the shortcut with it.
        click(wait_node(self, "Enable Hotkey", what="the hotkey toggle"))
        self.wait_for(lambda nodes: not showing(self, nodes, "⌥⌃K"), "the shortcut row hidden")
        self.assertEqual(self.app.log_lines()[-1], "[KIVO] Hotkey unregistered")


if __name__ == "__main__":
    unittest.main()
