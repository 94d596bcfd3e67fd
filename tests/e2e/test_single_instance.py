"""One KIVO per session: later launches hand their command to the running one and end, and a click on a reply's
notification opens the panel."""

import os
import signal
import subprocess
import unittest

from kivo_e2e import devservice, notifications, x11
from kivo_e2e.case import KivoTestCase
from kivo_e2e.waiting import wait_until
from kivo_settings_helpers import PANEL_SIZE, SETTINGS_SIZE, window_of_size

FIELD = "Message KIVO..."


def launch(*arguments, startup_id=None, display=True, extra_env=None):
    """A later launch of kivo-dev, run to its end: (exit status, standard output, standard error). display=False:
    as from a terminal without one (no DISPLAY, no WAYLAND_DISPLAY)."""
    env = dict(os.environ, **(extra_env or {}))
    env.pop("DESKTOP_STARTUP_ID", None)
    if startup_id:
        env["DESKTOP_STARTUP_ID"] = startup_id
    if not display:
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
    done = subprocess.run([os.environ["KIVO_DEV_BINARY"], *arguments], capture_output=True, text=True, timeout=30,
                          env=env, stdin=subprocess.DEVNULL)
    return done.returncode, done.stdout, done.stderr


def startup_id_of(window):
    """The window's _NET_STARTUP_ID, or None."""
    out = subprocess.run(["xprop", "-id", hex(window.id), "_NET_STARTUP_ID"], capture_output=True, text=True,
                         timeout=10).stdout
    return out.split(" = ", 1)[1].strip().strip('"') if " = " in out else None


class LaterLaunchTest(KivoTestCase):
    def assert_handed_over(self, result):
        status, out, err = result
        self.assertEqual(status, 0, f"the later launch failed: {out}{err}")

    def test_second_launch_opens_the_panel_with_its_startup_id_and_adds_no_icon(self):
        self.assert_handed_over(launch(startup_id="e2e-launcher-1_TIME0"))
        panel = wait_until(self.panel_window, "the panel opened by a second launch")
        self.wait_for(lambda nodes: any(node.focused for node in self.find(nodes, name=FIELD)),
                      "the keyboard focus in the message field")
        self.snap("opened-by-second-launch")
        self.assertEqual(startup_id_of(panel), "e2e-launcher-1_TIME0", "the launch's startup id on the panel")
        self.assertEqual(len(x11.docked_icons(self.app.wm_class)), 1, "one icon in the tray")
        self.assertTrue(self.app.running())

        # Opening never closes: a third launch leaves the panel open.
        self.assert_handed_over(launch())
        self.ui()
        self.assertIsNotNone(self.panel_window(), "the panel still open after a third launch")
        self.assertEqual(len(x11.docked_icons(self.app.wm_class)), 1)

    def test_toggle_and_settings_commands(self):
        self.assert_handed_over(launch("toggle"))
        wait_until(self.panel_window, "the panel opened by kivo toggle")
        self.assert_handed_over(launch("toggle"))
        wait_until(lambda: self.panel_window() is None, "the panel closed by a second kivo toggle")

        self.assert_handed_over(launch("settings"))
        wait_until(lambda: window_of_size(self, SETTINGS_SIZE), "the settings window opened by kivo settings")
        self.snap("settings-by-command")

    def test_unknown_command_is_refused(self):
        status, _, err = launch("frobnicate")
        self.assertEqual(status, 1)
        self.assertIn('unknown command "frobnicate"', err)

    def test_click_on_the_reply_notification_opens_the_panel(self):
        inbox = notifications.Inbox()
        self.open_panel()
        self.wait_for(lambda nodes: self.bubbles(nodes, "assistant"), "the history")
        message = "Tell me when I am back"
        self.service.script(path="/v0/api/chat", delay_ms=3000)
        self.send(message)
        self.service.wait_for_requests("/v0/api/chat", 1, timeout=15)
        x11.click_at(200, 600)
        wait_until(lambda: self.panel_window() is None, "the panel closed by a click outside it")

        wait_until(notifications.on_screen, "the reply's notification on screen", timeout=15)
        # What a click on the notification does in dunst: its default action.
        subprocess.run(["dunstctl", "action", "0"], check=True, capture_output=True, timeout=10)
        wait_until(self.panel_window, "the panel opened by a click on the notification")
        # (Reading the inbox closes what is on screen, so only now.)
        self.assertEqual([note["summary"] for note in inbox.new()], ["KIVO"])
        self.wait_for(lambda nodes: devservice.chat_reply(message) in self.bubbles(nodes, "assistant"),
                      "the reply in the panel")
        self.snap("opened-by-notification")


class StoppedKivoTest(KivoTestCase):
    def test_a_command_reported_as_failed_does_not_run_later(self):
        # The launch gives up after 1.5 s instead of 10.
        os.kill(self.app.pid, signal.SIGSTOP)
        try:
            status, _, err = launch("quit", extra_env={"KIVO_DEV_COMMAND_TIMEOUT_MS": "1500"})
        finally:
            os.kill(self.app.pid, signal.SIGCONT)
        self.assertEqual(status, 1)
        self.assertEqual(err, "kivo: the running KIVO did not take the command: it did not answer within 1.5 s; the "
                              "command is withdrawn and will not be carried out later\n")
        wait_until(lambda: 'Dropped the command "quit": it came after its caller had given up' in self.app.log(),
                   "the late quit dropped once KIVO runs again")
        self.assertTrue(self.app.running(), "KIVO quit on a command reported as failed")
        # It takes the next command as ever.
        self.assertEqual(launch("toggle")[0], 0)
        wait_until(self.panel_window, "the panel opened by kivo toggle after the dropped quit")


class WithoutDisplayTest(KivoTestCase):
    """The command line from a terminal without a display reaches the running KIVO over the session bus."""

    def _finish(self):
        # The test ends KIVO on purpose; only the screenshot and the log are left to keep.
        self.snap("end")
        self.app.stop()

    def test_commands_without_a_display(self):
        status, out, err = launch("--version", display=False)
        self.assertEqual((status, err), (0, ""))
        self.assertRegex(out, r"^KIVO \d+\.\d+\.\d+\n$")
        status, out, err = launch("--help", display=False)
        self.assertEqual((status, err), (0, ""))
        self.assertIn("[toggle|settings|quit]", out)

        self.assertEqual(launch("toggle", display=False), (0, "", ""))
        wait_until(self.panel_window, "the panel opened by kivo toggle without a display")
        self.assertEqual(launch("settings", display=False), (0, "", ""))
        wait_until(lambda: window_of_size(self, SETTINGS_SIZE), "the settings window opened without a display")
        self.assertEqual(launch(display=False), (0, "", ""))
        self.assertEqual(launch("quit", display=False), (0, "", ""))
        wait_until(lambda: not self.app.running(), "KIVO gone after kivo quit without a display")
        self.assertEqual(self.app.stop(), 0)

        # With none running, nothing can start KIVO without a display: one line and status 1, never a core.
        refused = "kivo: cannot start KIVO without a display: neither DISPLAY nor WAYLAND_DISPLAY is set\n"
        for arguments in ((), ("toggle",), ("settings",)):
            self.assertEqual(launch(*arguments, display=False), (1, "", refused), f"kivo {' '.join(arguments)}")
        self.assertEqual(launch("quit", display=False), (0, "KIVO is not running.\n", ""))
        # A display that is named but not there: Qt's reason in one line.
        status, out, err = launch(extra_env={"DISPLAY": ":999"})
        self.assertEqual((status, out), (1, ""))
        self.assertEqual(err, "kivo: cannot start KIVO: could not connect to display :999\n")


class QuitCommandTest(KivoTestCase):
    def _finish(self):
        # These tests end KIVO on purpose; only the screenshot and the logs are left to keep.
        self.snap("end")
        self.app.stop()
        for process in getattr(self, "started", []):
            if process.poll() is None:
                process.terminate()
            process.wait(timeout=10)

    def start(self, *arguments):
        """Starts kivo-dev as a first launch would; its output goes to the test's artefacts."""
        self.started = getattr(self, "started", [])
        log = open(os.path.join(self.artefacts, f"kivo-{len(self.started) + 2}.log"), "w", encoding="utf-8")
        self.addCleanup(log.close)
        process = subprocess.Popen([os.environ["KIVO_DEV_BINARY"], *arguments], stdout=log,
                                   stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                   env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        self.started.append(process)
        return process

    def quit_all(self):
        status, out, err = launch("quit")
        self.assertEqual(status, 0, f"kivo quit failed: {out}{err}")

    def test_quit_then_toggle_starts_kivo_with_its_panel(self):
        self.quit_all()
        wait_until(lambda: not self.app.running(), "KIVO gone after kivo quit")
        self.assertEqual(self.app.stop(), 0, "KIVO's exit status after kivo quit")

        status, out, _ = launch("quit")
        self.assertEqual((status, out.strip()), (0, "KIVO is not running."))

        # With none running, toggle starts KIVO and opens its panel.
        started = self.start("toggle")
        wait_until(lambda: len(x11.docked_icons(self.app.wm_class)) == 1, "the icon of the KIVO started by kivo toggle")
        wait_until(lambda: window_of_size(self, PANEL_SIZE), "the panel of the KIVO started by kivo toggle")
        self.snap("started-by-toggle")
        self.quit_all()
        self.assertEqual(started.wait(timeout=15), 0)

    def test_two_launches_at_once_make_one_kivo(self):
        self.quit_all()
        wait_until(lambda: not self.app.running(), "KIVO gone after kivo quit")
        first, second = self.start(), self.start()
        # The one that lost the race for the name hands over and ends; the other stays.
        ended = wait_until(lambda: [p for p in (first, second) if p.poll() is not None], "one of the two ended",
                           timeout=20)
        self.assertEqual([p.returncode for p in ended], [0])
        wait_until(lambda: len(x11.docked_icons(self.app.wm_class)) == 1, "one icon in the tray")
        # The later launch opened the panel of the one that stays.
        wait_until(lambda: window_of_size(self, PANEL_SIZE), "the panel opened by the launch that handed over")
        self.assertEqual(len(x11.docked_icons(self.app.wm_class)), 1)
        self.quit_all()
        for process in (first, second):
            self.assertEqual(process.wait(timeout=15), 0)


if __name__ == "__main__":
    unittest.main()
