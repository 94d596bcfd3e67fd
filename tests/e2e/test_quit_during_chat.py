"""Ending KIVO during a chat exchange (a logout sends SIGTERM) never leaves the account on the chat's tier."""

import os
import signal
import unittest

from kivo_e2e.app import App
from kivo_e2e.case import KivoTestCase
from kivo_e2e.waiting import wait_until

SENDING = "[KIVO] Sending chat message..."


class QuitDuringChatTest(KivoTestCase):
    def _finish(self):
        # These tests end the app on purpose; only the screenshot and the log are left to keep.
        self.snap("end")
        self.app.stop()

    def start_chat_and_terminate(self):
        """Sends a message whose answer the service holds back, and sends SIGTERM once the chat is out; returns
        KIVO's exit status."""
        self.open_panel()
        self.wait_for(lambda nodes: self.bubbles(nodes, "assistant"), "the history")
        self.service.script(path="/v0/api/chat", delay_ms=300000, drop=True)
        self.send("Are you there?")
        wait_until(lambda: SENDING in self.app.log_lines(), "the chat on its way")
        self.service.wait_for_requests("/v0/api/chat", 1)
        self.assertEqual(self.service.state()["tier"], "balanced", "the chat runs on the chat's tier")

        os.kill(self.app.pid, signal.SIGTERM)
        wait_until(lambda: not self.app.running(), "KIVO gone after SIGTERM", timeout=15)
        return self.app.stop()

    @staticmethod
    def kivo_lines_from(lines, first):
        """KIVO's own log lines from the line first on (the Qt library may write lines of its own)."""
        return [line for line in lines[lines.index(first):] if line.startswith("[KIVO] ")]

    def test_sigterm_during_a_chat_puts_the_tier_back_before_exiting(self):
        status = self.start_chat_and_terminate()

        self.assertEqual(status, 0, "a clean exit")
        self.assertEqual(self.service.state()["tier"], "premium", "the tier is back before KIVO ends")
        self.assertEqual(self.kivo_lines_from(self.app.log_lines(), SENDING)[1:], [
            "[KIVO] Quitting: putting the tier back first...",
            "[KIVO] Chat failed, reverting tier...",
            "[KIVO] Setting tier to: premium",
            "[KIVO] Tier set successfully to: premium",
            "[KIVO] Revert successful (after chat error)",
            "[KIVO] === JIT tier switch complete (with error) ===",
        ])

    def test_a_tier_that_could_not_go_back_before_exiting_goes_back_at_the_next_start(self):
        # The switch goes through; the revert is held longer than a quit waits.
        self.service.script(path="/v0/api/actions", action="set_llm_tier")
        self.service.script(path="/v0/api/actions", action="set_llm_tier", delay_ms=300000, drop=True)
        self.start_chat_and_terminate()
        self.assertEqual(self.service.state()["tier"], "balanced")
        self.assertEqual(self.kivo_lines_from(self.app.log_lines(), SENDING)[-1],
                         "[KIVO] Quitting before the tier was put back; it is restored at the next start")

        # The next start reads the key at once and puts the tier back, without the panel being opened.
        self.app = App(os.environ["KIVO_DEV_BINARY"], os.path.join(self.artefacts, "kivo-next-start.log"))
        wait_until(lambda: "[KIVO] Restore successful" in self.app.log_lines(), "the tier restored at start",
                   timeout=15)
        self.assertEqual(self.service.state()["tier"], "premium")
        restoring = "[KIVO] Restoring tier left switched by an earlier exchange: premium"
        self.assertEqual(self.kivo_lines_from(self.app.log_lines(), restoring), [
            restoring,
            "[KIVO] Setting tier to: premium",
            "[KIVO] Tier set successfully to: premium",
            "[KIVO] Restore successful",
        ])


if __name__ == "__main__":
    unittest.main()
