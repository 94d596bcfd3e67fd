"""Typing through an input method: IBus with its Arabic keyboard engine turns the Latin keys typed into the message
field into Arabic letters, as it does for a user of that layout."""

import os
import shutil
import subprocess
import unittest

from kivo_e2e import processes, x11
from kivo_e2e.case import KivoTestCase
from kivo_e2e.waiting import wait_until

# m17n's Arabic keyboard: the keys h, e, l, l, o of a US layout give these letters.
ENGINE = "m17n:ar:kbd"
TYPED, EXPECTED = "hello", "اثممخ"


def use_engine():
    """Switches IBus to the engine and says which one it uses (its exit status does not tell whether that worked)."""
    subprocess.run(["ibus", "engine", ENGINE], capture_output=True, timeout=10)
    answer = subprocess.run(["ibus", "engine"], capture_output=True, text=True, timeout=10)
    return answer.stdout.strip() if answer.returncode == 0 else None


@unittest.skipUnless(shutil.which("ibus-daemon") and os.path.exists("/usr/share/m17n/ar-kbd.mim"),
                     "IBus or m17n's Arabic keyboard is not installed")
class IBusTest(KivoTestCase):
    app_env = {"QT_IM_MODULE": "ibus"}

    def setUp(self):
        # IBus first, with neither panel nor emoji window: KIVO's input context connects to it at start.
        self.ibus = subprocess.Popen(["ibus-daemon", "--single", "--panel=disable", "--emoji-extension=disable",
                                      "--replace"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(processes.terminate, self.ibus)
        wait_until(lambda: use_engine() == ENGINE, f"IBus up with its engine {ENGINE}", timeout=20)
        super().setUp()

    def test_typed_keys_arrive_through_the_engine(self):
        self.open_panel()
        field = "Message KIVO..."
        self.wait_for(lambda nodes: any(node.focused for node in self.find(nodes, name=field)), "the focused field")
        # The engine is chosen again now that the field's input context has the focus.
        self.assertEqual(use_engine(), ENGINE)
        x11.type_text(TYPED)
        self.wait_for(lambda nodes: [node.text for node in self.find(nodes, name=field)] == [EXPECTED],
                      "the Arabic letters of the keys typed in the field")
        self.snap("typed")
