"""Replies that land while the panel is closed reach the user as desktop notifications; others do not."""

import html
import json
import unittest

from kivo_e2e import devservice, notifications, x11
from kivo_e2e.case import KivoTestCase
from kivo_e2e.waiting import wait_until


def chat_answer(reply):
    return json.dumps({"success": True, "data": {"response": reply, "metadata": {"tools_used": []}, "tier": "balanced"}})


class NotificationTest(KivoTestCase):
    def setUp(self):
        super().setUp()
        self.inbox = notifications.Inbox()

    def test_reply_after_clicking_away_is_notified_as_typed(self):
        long_message = "Please answer after I have looked away"
        cases = [
            # label, message, scripted answer (None: the service's own), the text the user should read
            ("a long reply is cut after 100 characters", long_message, None,
             devservice.chat_reply(long_message)[:100] + "..."),
            ("markup in a reply is shown as typed", "Markup?",
             chat_answer("Use <b>bold</b> & <i>care</i>, x < y\n<kivo:my_emotion>calm</kivo:my_emotion>"),
             "Use <b>bold</b> & <i>care</i>, x < y"),
        ]
        for index, (label, message, answer, shown) in enumerate(cases):
            with self.subTest(label):
                self.open_panel()
                self.wait_for(lambda nodes: self.bubbles(nodes, "assistant"), "the history")
                # Hold the answer back until the panel is gone.
                self.service.script(path="/v0/api/chat", delay_ms=3000, **({"body": answer} if answer else {}))
                self.send(message)
                self.service.wait_for_requests("/v0/api/chat", index + 1, timeout=15)

                # A click on the desktop elsewhere closes the panel, as a click on the icon would.
                x11.click_at(200, 600)
                wait_until(lambda: self.panel_window() is None, "the panel closed by a click outside it")

                wait_until(notifications.on_screen, "a notification on screen", timeout=15)
                self.snap(f"notified-{index}")
                received = self.inbox.new()
                self.assertEqual([note["summary"] for note in received], ["KIVO"])
                # The daemon reads the body as markup, so it must arrive escaped to be read as typed.
                body = received[0]["body"]
                self.assertNotIn("<b>", body)
                self.assertEqual(html.unescape(body), shown)
                self.inbox = notifications.Inbox()

        # The replies are in the conversation when the panel opens again.
        self.open_panel()
        self.wait_for(lambda nodes: devservice.chat_reply(long_message) in self.bubbles(nodes, "assistant"),
                      "the reply in the list")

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
