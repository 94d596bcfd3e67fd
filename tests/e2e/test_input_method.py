"""Typing through an input method: IBus with its Arabic keyboard engine, and Fcitx 5 with the Arabic keyboard as its
input method, turn the Latin keys typed into the message field into Arabic letters, as they do for a user of that
layout. Debian's desktops come with one or the other."""

import glob
import os
import shutil
import subprocess
import tempfile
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


def type_into_field(case, once_focused=None):
    """Opens the panel, types the Latin keys into its focused message field and waits for the Arabic letters."""
    case.open_panel()
    field = "Message KIVO..."
    case.wait_for(lambda nodes: any(node.focused for node in case.find(nodes, name=field)), "the focused field")
    if once_focused:
        once_focused()
    x11.type_text(TYPED)
    case.wait_for(lambda nodes: [node.text for node in case.find(nodes, name=field)] == [EXPECTED],
                  "the Arabic letters of the keys typed in the field")
    case.snap("typed")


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
        # The engine is chosen again once the field's input context has the focus.
        type_into_field(self, lambda: self.assertEqual(use_engine(), ENGINE))


# Fcitx 5's own configuration: one group whose input method is the Arabic keyboard (the first entry of a group is the
# layout it falls back to), on in every input context from its start.
FCITX_PROFILE = """[Groups/0]
Name=Default
Default Layout=us
DefaultIM=keyboard-ara

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=keyboard-ara
Layout=

[GroupOrder]
0=Default
"""
FCITX_CONFIG = "[Behavior]\nActiveByDefault=True\n"
FCITX_QT_PLUGIN = "/usr/lib/*/qt6/plugins/platforminputcontexts/libfcitx5platforminputcontextplugin.so"


def fcitx_running():
    """Whether Fcitx 5 answers on the session bus."""
    return subprocess.run(["fcitx5-remote"], capture_output=True, timeout=10).returncode == 0


@unittest.skipUnless(shutil.which("fcitx5") and glob.glob(FCITX_QT_PLUGIN),
                     "Fcitx 5 or its Qt 6 frontend is not installed")
class Fcitx5Test(KivoTestCase):
    app_env = {"QT_IM_MODULE": "fcitx"}

    def setUp(self):
        config = tempfile.mkdtemp(prefix="kivo-fcitx5-")
        self.addCleanup(shutil.rmtree, config, ignore_errors=True)
        os.makedirs(os.path.join(config, "fcitx5"))
        for name, text in (("profile", FCITX_PROFILE), ("config", FCITX_CONFIG)):
            with open(os.path.join(config, "fcitx5", name), "w", encoding="utf-8") as file:
                file.write(text)
        # Only what a Qt client needs: the bus, its frontend on it and the keyboard input methods.
        self.fcitx = subprocess.Popen(["fcitx5", "--replace", "--disable=all", "--enable=dbus,dbusfrontend,keyboard"],
                                      env={**os.environ, "XDG_CONFIG_HOME": config},
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(processes.terminate, self.fcitx)
        wait_until(fcitx_running, "Fcitx 5 on the session bus", timeout=20)
        super().setUp()

    def test_typed_keys_arrive_through_the_input_method(self):
        type_into_field(self)
