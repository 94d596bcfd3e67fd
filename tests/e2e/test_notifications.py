"""Replies that land while the panel is closed reach the user as desktop notifications; others do not."""

import unittest

from kivo_e2e import devservice, notifications, x11
from kivo_e2e.case import KivoTestCase
from kivo_e2e.waiting import wait_until


class NotificationTest(KivoTestCase):
    def setUp(self):
        super().setUp()
        self.inbox = notifications.Inbox()

    def send_and_wait_for_chat(self, message):
        self.send(message)
        self.service.wait_for_requests("/v0/api/chat", 1, timeout=15)

    def test_reply_after_clicking_away_is_notified_with_its_start(self):
        self.open_panel()
        self.wait_for(lambda nodes: self.bubbles(nodes, "assistant"), "the history")
        # Hold the answer back until the panel is gone.
        self.service.script(path="/v0/api/chat", delay_ms=3000)
        message = "Please answer after I have looked away"
        self.send_and_wait_for_chat(message)

        # A click on the desktop elsewhere closes the panel, as a click on the icon would.
        x11.click_at(200, 600)
        wait_until(lambda: self.panel_window() is None, "the panel closed by a click outside it")
        self.snap("closed")

        received = wait_until(self.inbox.new, "a notification", timeout=15)
        reply = devservice.chat_reply(message)
        self.assertGreater(len(reply), 100)
        self.assertEqual([(note["summary"], note["body"]) for note in received], [("KIVO", reply[:100] + "...")])

        # The reply is in the conversation when the panel opens again.
        self.open_panel()
        self.wait_for(lambda nodes: reply in self.bubbles(nodes, "assistant"), "the reply in the list")

    def test_reply_while_panel_is_open_is_not_notified(self):
        self.open_panel()
        self.wait_for(lambda nodes: self.bubbles(nodes, "assistant"), "the history")
        message = "Answer while I watch"
        self.send(message)
        reply = devservice.chat_reply(message)
        self.wait_for(lambda nodes: reply in self.bubbles(nodes, "assistant"), "the reply in the list", timeout=15)
        self.assertEqual(self.inbox.new(), [])


if __name__ == "__main__":
    unittest.main()
