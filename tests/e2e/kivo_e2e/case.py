"""The base of every end-to-end test: a fresh dev service, the API key in the keyring, KIVO docked in the tray."""

import os
import re
import secrets
import shutil
import sys
import tempfile
import unittest
import urllib.parse

from . import accessibility, keyring, x11
from .app import App
from .devservice import DevService
from .waiting import wait_until

API_KEY_ENTRY = "kivo_api_key"


def _artefact_root():
    root = os.environ.get("KIVO_E2E_ARTEFACTS") or os.path.join(tempfile.gettempdir(), "kivo-e2e-artefacts")
    os.makedirs(root, exist_ok=True)
    return root


def _dev_port():
    origin = urllib.parse.urlsplit(os.environ.get("KIVO_DEV_ORIGIN", "http://127.0.0.1:8765"))
    if origin.scheme != "http" or origin.hostname != "127.0.0.1" or origin.port is None:
        raise unittest.SkipTest(f"kivo-dev is built for {origin.geturl()}, not for a local dev service")
    return origin.port


class KivoTestCase(unittest.TestCase):
    """Starts, per test, the dev service on the port kivo-dev was built for, stores the service's key in the
    keyring (unless store_key is False), starts kivo-dev and waits until its icon is up (wait_for_icon) and its
    accessible tree is up. On the way out it keeps a screenshot and the logs, and prints the log's tail when the
    test failed."""

    store_key = True
    # Variables KIVO starts with besides the session's own, such as its language.
    app_env = {}
    # The icon docked in the XEmbed tray; None where the test has another kind of tray or none.
    icon = None

    def setUp(self):
        self.open_artefacts()

        self.service = DevService(os.environ["KIVO_DEV_SERVICE"], _dev_port(), secrets.token_urlsafe(24),
                                  os.path.join(self.artefacts, "dev-service.log"))
        self.addCleanup(self.service.stop)
        if self.store_key:
            keyring.store(os.environ.get("KIVO_KEYCHAIN_SERVICE", "KIVO"), API_KEY_ENTRY, self.service.key)

        self.start_tray()
        self.app = App(
            os.environ["KIVO_DEV_BINARY"],
            os.path.join(self.artefacts, "kivo.log"),
            {**self.app_env, **self.prepare_app()},
        )
        self.addCleanup(self._finish)
        self.wait_for_icon()
        self.accessible_app = accessibility.wait_for_application(self.app.pid)

    def start_tray(self):
        """Starts what shows the icon besides the session's own XEmbed tray, before KIVO starts."""

    def prepare_app(self):
        """Readies what KIVO finds at its start (preferences, secrets); returns variables to add to its environment."""
        return {}

    def wait_for_icon(self):
        self.icon = x11.wait_for_docked_icon(self.app.wm_class)

    def _finish(self):
        self.snap("end")
        failed = not getattr(self._outcome, "success", False)
        alive = self.app.running()
        status = self.app.stop()
        if failed or not alive:
            sys.stderr.write(f"\n--- last lines of the KIVO log ({self.app.log_path}) ---\n{self.app.tail()}\n")
        if not alive:
            self.fail(f"KIVO exited during the test with status {status}")

    # --- the screen -------------------------------------------------------------------------------------------

    def snap(self, label):
        """Keeps a screenshot of the whole screen among the test's artefacts."""
        self._shots += 1
        x11.screenshot(os.path.join(self.artefacts, f"{self._shots:02d}-{label}.png"))

    def panel_window(self):
        """KIVO's mapped window other than its tray icon, or None."""
        for window in x11.visible_windows(self.app.wm_class):
            if (self.icon is None or window.id != self.icon.id) and window.width > 100 and window.height > 100:
                return window
        return None

    def click_icon(self):
        x11.click_centre(self.icon.id)

    def open_panel(self):
        self.click_icon()
        panel = wait_until(self.panel_window, "the panel on screen after a click on the tray icon")
        self.wait_for(lambda nodes: self.find(nodes, name="Message KIVO..."), "the message field")
        return panel

    def open_artefacts(self):
        """An empty folder of this test's own for its log and screenshots; the test must run in a desktop session."""
        if "KIVO_DESKTOP_SESSION" not in os.environ:
            self.fail("run inside scripts/desktop-session")
        name = re.sub(r"[^A-Za-z0-9_.-]", "_", self.id().split(".", 1)[-1])
        self.artefacts = os.path.join(_artefact_root(), name)
        shutil.rmtree(self.artefacts, ignore_errors=True)
        os.makedirs(self.artefacts)
        self._shots = 0

    def close_panel(self):
        self.click_icon()
        wait_until(lambda: self.panel_window() is None, "the panel gone after a second click on the tray icon")

    # --- the accessible tree ----------------------------------------------------------------------------------

    def ui(self):
        return accessibility.snapshot(self.accessible_app)

    @staticmethod
    def find(nodes, name=None, role=None, description=None, contains=None):
        """The showing nodes that match every criterion given; contains looks in the name and the text."""
        found = []
        for node in nodes:
            if not node.showing:
                continue
            if name is not None and node.name != name:
                continue
            if role is not None and node.role != role:
                continue
            if description is not None and node.description != description:
                continue
            if contains is not None and contains not in node.name and contains not in node.text:
                continue
            found.append(node)
        return found

    def wait_for(self, condition, what, timeout=10.0):
        """Waits until condition(nodes) holds for a fresh snapshot of the UI and returns that snapshot; on failure
        shows the last one."""
        last = []

        def check():
            last[:] = self.ui()
            return condition(last)

        try:
            wait_until(check, what, timeout)
            return list(last)
        except AssertionError as error:
            raise AssertionError(f"{error}\nthe panel showed:\n{accessibility.describe(last)}") from None

    # What the conversation tells assistive tools a message's sender is, by the message's role.
    SENDERS = {"user": "You", "assistant": "KIVO"}

    def bubble_nodes(self, nodes, role=None):
        """The messages (list items of the conversation), of one role ("user" or "assistant") when given, top to
        bottom on screen."""
        wanted = [self.SENDERS[role]] if role else list(self.SENDERS.values())
        found = [node for node in self.find(nodes, role="list item") if node.description in wanted]
        return sorted(found, key=lambda node: node.box[1] if node.box else 0)

    def bubbles(self, nodes, role):
        """The texts of the message bubbles of one role, top to bottom on screen."""
        return [node.name for node in self.bubble_nodes(nodes, role)]

    def assert_newest_in_view(self, nodes):
        """The newest bubble is wholly inside the visible part of the list, as a list resting at its end shows it."""
        bars = [node for node in self.find(nodes, role="scroll bar") if node.box and node.box[3] > 100]
        if not bars:
            return  # everything fits: nothing is scrolled away
        top, bottom = bars[0].box[1], bars[0].box[1] + bars[0].box[3]
        newest = self.bubble_nodes(nodes)[-1]
        x, y, width, height = newest.box
        self.assertTrue(top <= y and y + height <= bottom + 1,
                        f"the newest message {newest.name[:40]!r} spans {y}..{y + height}, the list shows "
                        f"{top}..{bottom}")

    def send(self, text):
        """Types into the message field, which has the focus when the panel opens, and presses Return."""
        self.wait_for(lambda nodes: any(node.focused for node in self.find(nodes, name="Message KIVO...")),
                      "the keyboard focus in the message field")
        x11.type_text(text)
        x11.key("Return")
