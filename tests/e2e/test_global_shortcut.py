"""The global shortcut from the settings window to the panel: switched on, pressed, recorded anew."""

import os
import subprocess
import unittest

from kivo_e2e import x11
from kivo_e2e.case import KivoTestCase
from kivo_e2e.waiting import wait_until
from kivo_settings_helpers import PANEL_SIZE, SETTINGS_SIZE, click, open_settings, showing, wait_node, window_of_size, window_shot

HANDLER_LINE = "[KIVO] >>> Carbon event handler invoked! <<<"
REGISTERED_LINE = "[KIVO] Hotkey registered successfully!"
TAKEN = "another application has taken this key combination"
# X keysym of M and the X modifier bits of Super + Shift.
SUPER_SHIFT_M = ["6d", "41"]


class GrabHolder:
    """Another X client holding super+shift+m until it is released."""

    def __init__(self):
        self._process = subprocess.Popen([os.environ["KIVO_GRAB_HOLDER"], *SUPER_SHIFT_M], stdin=subprocess.PIPE,
                                         stdout=subprocess.PIPE, text=True)
        self.answer = self._process.stdout.readline().strip()

    def release(self):
        if self._process.poll() is None:
            self._process.stdin.close()
            self._process.wait(timeout=5)


class GlobalShortcutTest(KivoTestCase):
    def setUp(self):
        # Each test starts from the defaults (shortcut off, ⌘⇧M), whatever the one before it recorded.
        config_home = os.environ.get("XDG_CONFIG_HOME") or os.path.join(os.path.expanduser("~"), ".config")
        preferences = os.path.join(config_home, "KIVO", "KIVO.conf")
        if os.path.exists(preferences):
            os.remove(preferences)
        super().setUp()

    def panel_open(self):
        return window_of_size(self, PANEL_SIZE) is not None

    def active_size(self):
        active = x11.active_window()
        return next(((window.width, window.height) for window in x11.visible_windows(self.app.wm_class)
                     if window.id == active), None)

    def press(self, combination, opens):
        # The press comes once the window manager has settled the keyboard where a person would find it: on the
        # panel to close it, on the settings window to open it (given back once the panel closed). A press that
        # came sooner would open a panel that the late focus change then takes down as a click elsewhere.
        size = SETTINGS_SIZE if opens else PANEL_SIZE
        wait_until(lambda: self.active_size() == size, f"the keyboard on the {'settings window' if opens else 'panel'}")
        x11.key(combination)
        wait_until(lambda: self.panel_open() == opens, f"the panel {'open' if opens else 'closed'} after {combination}")

    def test_enable_press_and_record_a_new_shortcut(self):
        # The shortcut is set up with the rest of the state, just after the icon shows.
        wait_until(lambda: "[KIVO] Hotkey unregistered" in self.app.log_lines(), "the shortcut off until enabled")
        open_settings(self)
        wait_until(lambda: not self.panel_open(), "the panel closed when the settings window took the focus")

        click(wait_node(self, "Enable Hotkey", what="the hotkey toggle"))
        wait_until(lambda: REGISTERED_LINE in self.app.log_lines(), "the shortcut registered")
        wait_node(self, "Bound: works in every application", what="the shortcut shown as bound")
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


    def test_held_elsewhere_unavailable_until_freed(self):
        holder = GrabHolder()
        self.addCleanup(holder.release)
        self.assertEqual(holder.answer, "grabbed")
        open_settings(self)
        wait_until(lambda: not self.panel_open(), "the panel closed when the settings window took the focus")

        click(wait_node(self, "Enable Hotkey", what="the hotkey toggle"))
        wait_until(lambda: f"[KIVO] Global shortcut unavailable: {TAKEN}" in self.app.log_lines(),
                   "the refusal logged")
        self.assertNotIn(REGISTERED_LINE, self.app.log_lines())
        wait_node(self, f"Not available on this desktop: {TAKEN}", what="the shortcut shown as unavailable")
        command = wait_node(self, "Command to bind", what="the command to bind instead")
        self.assertEqual(command.text, f"{os.path.basename(self.app.program)} toggle")
        wait_node(self, "Copy command", "push button", what="the copy button")
        window_shot(window_of_size(self, SETTINGS_SIZE), os.path.join(self.artefacts, "settings-shortcut-unavailable.png"))

        # The other client lets go; the next save binds the shortcut and it works.
        holder.release()
        for _ in range(2):
            click(wait_node(self, "Enable Notifications", what="the notifications toggle"))
        wait_node(self, "Bound: works in every application", what="the shortcut bound once free")
        self.assertIn(REGISTERED_LINE, self.app.log_lines())
        self.assertFalse(showing(self, self.ui(), "Command to bind"))
        self.press("super+shift+m", opens=True)


if __name__ == "__main__":
    unittest.main()
