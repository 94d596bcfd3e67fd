"""The panel as a user meets it: opened from the tray, the conversation read, a message sent, errors shown."""

import json
import unittest

from kivo_e2e import devservice, x11
from kivo_e2e.case import KivoTestCase
from kivo_e2e.waiting import wait_until

FIELD = "Message KIVO..."


class PanelTest(KivoTestCase):
    def test_tray_click_opens_panel_under_icon_with_history_and_closes_it_again(self):
        icon_x, icon_y, icon_w, icon_h = x11.geometry(self.icon.id)
        panel = self.open_panel()
        self.snap("open")
        self.assertEqual((panel.width, panel.height), (380, 500), "default panel size")
        self.assertGreaterEqual(panel.y, icon_y + icon_h - 1, "the panel hangs below the icon")
        self.assertLessEqual(panel.x, icon_x + icon_w, "the panel reaches to the icon")
        self.assertGreaterEqual(panel.x + panel.width, icon_x)

        nodes = self.wait_for(lambda nodes: self.bubbles(nodes, "assistant"), "the history")
        for name in ("Settings", FIELD, "Send message"):
            self.assertTrue(self.find(nodes, name=name), f"{name!r} on the panel")
        self.assertEqual(self.bubbles(nodes, "user")[-2:], ["Hi KIVO! What can you do?",
                                                            "Can you show me some Python?"])
        assistant = self.bubbles(nodes, "assistant")
        self.assertTrue(assistant[-1].startswith("Sure, here is a greeting:"), assistant)
        self.assertFalse([text for text in assistant if "<kivo:" in text or text != text.strip()],
                         "emotion tags and the space around them are removed")

        # The key stored in the keyring is what the service receives.
        history = self.service.wait_for_requests("/v0/api/data", 1)
        self.assertEqual(history[0]["headers"]["authorization"], f"Bearer {self.service.key}")
        self.assertEqual(len(history), 1, "one history load per opening")

        self.close_panel()
        self.snap("closed")
        self.service.set_state(history=[{"role": "user", "content": "Recorded while the panel was closed"}])
        self.open_panel()
        self.wait_for(lambda nodes: self.bubbles(nodes, "user") == ["Recorded while the panel was closed"] and
                      not self.bubbles(nodes, "assistant"), "the history as the service has it now")
        self.assertEqual(len(self.service.requests("/v0/api/data")), 2, "the history is reloaded at each opening")

        x11.key("Escape")
        wait_until(lambda: self.panel_window() is None, "the panel closed by Escape")
        self.open_panel()
        self.service.wait_for_requests("/v0/api/data", 3)

    def test_two_quick_clicks_open_and_close_the_panel(self):
        # The second click of a quick pair reaches the icon as a double click; it must toggle like any click.
        x11.click_centre_twice(self.icon.id, 150)
        wait_until(lambda: self.panel_window() is None, "the panel closed again by the second of two quick clicks")
        self.snap("after-two-clicks")

    def test_right_click_on_the_icon_opens_its_menu(self):
        # The menu is made at the first right click, not at launch.
        x11.click_centre(self.icon.id, button=3)
        menu = wait_until(lambda: [window for window in x11.visible_windows(self.app.wm_class)
                                   if window.id != self.icon.id], "KIVO's menu after a right click on the icon")[0]
        self.snap("tray-menu")
        # Its first entry, "Open KIVO", from the keyboard.
        x11.key("Down")
        x11.key("Return")
        wait_until(lambda: menu.id not in [window.id for window in x11.visible_windows(self.app.wm_class)],
                   "the menu closed by its first entry")
        wait_until(self.panel_window, "the panel after the menu's Open KIVO")

    def test_sent_message_gets_reply_without_emotion_tag(self):
        self.open_panel()
        self.wait_for(lambda nodes: self.bubbles(nodes, "assistant"), "the history")
        message = "Hello from the end-to-end test"
        self.send(message)

        self.wait_for(lambda nodes: message in self.bubbles(nodes, "user"), "the sent message in the list")
        reply = devservice.chat_reply(message)
        nodes = self.wait_for(lambda nodes: self.bubbles(nodes, "assistant")[-1:] == [reply],
                              "the reply, its emotion tag removed", timeout=15)
        self.snap("reply")
        self.assert_newest_in_view(nodes)
        field = self.find(nodes, name=FIELD)[0]
        self.assertEqual(field.text, "", "the field is emptied by sending")
        self.wait_for(lambda nodes: any(node.focused for node in self.find(nodes, name=FIELD)),
                      "the keyboard focus back in the field after the reply")

        chats = self.service.requests("/v0/api/chat")
        self.assertEqual([json.loads(chat["body"])["message"] for chat in chats], [message])
        self.assertEqual(self.service.state()["tier"], "premium", "the account's tier is restored after the chat")

    def test_panel_opened_again_while_a_reply_is_awaited_keeps_the_question(self):
        self.open_panel()
        self.wait_for(lambda nodes: self.bubbles(nodes, "assistant"), "the history")
        loads = len(self.service.requests("/v0/api/data"))
        # The service stores the exchange when it answers, so the history that the next opening loads
        # has neither the question nor the reply.
        self.service.script(path="/v0/api/chat", delay_ms=3000)
        message = "Are you still there after I looked away?"
        self.send(message)
        self.service.wait_for_requests("/v0/api/chat", 1, timeout=15)
        self.close_panel()
        self.open_panel()
        self.service.wait_for_requests("/v0/api/data", loads + 1, timeout=15)

        reply = devservice.chat_reply(message)
        nodes = self.wait_for(lambda nodes: self.bubbles(nodes, "assistant")[-1:] == [reply], "the reply in the list",
                              timeout=15)
        self.snap("reply-after-reopening")
        self.assertEqual([node.name for node in self.bubble_nodes(nodes)[-2:]], [message, reply],
                         "the question stays, with its reply under it")
        self.assert_newest_in_view(nodes)

    def test_service_errors_show_in_banner_until_dismissed_or_timed_out(self):
        self.open_panel()
        self.wait_for(lambda nodes: self.bubbles(nodes, "assistant"), "the history")
        cases = [
            ("an error the service explains", {"status": 200, "body": json.dumps(
                {"success": False, "error": {"message": "The assistant is resting"}})},
             "Failed to send message: The assistant is resting"),
            ("a server failure", {"status": 500, "body": "oops"},
             "Failed to send message: Invalid response from server"),
        ]
        for index, (label, answer, banner) in enumerate(cases):
            with self.subTest(label):
                self.service.script(path="/v0/api/chat", **answer)
                self.send(f"Are you there? ({index})")
                nodes = self.wait_for(lambda nodes: self.find(nodes, contains=banner), f"the banner {banner!r}",
                                      timeout=15)
                self.snap(f"banner-{index}")
                self.assertFalse(self.find(nodes, contains="Are you there?", description="KIVO"))
                self.assertEqual(self.bubbles(nodes, "user")[-1], f"Are you there? ({index})")
                self.assert_newest_in_view(nodes)
                if index == 0:
                    self.find(nodes, name="Dismiss error")[0].click()
                    self.wait_for(lambda nodes: not self.find(nodes, contains=banner), "the banner dismissed")
                else:
                    # Nobody dismisses it: it goes by itself after a few seconds.
                    nodes = self.wait_for(lambda nodes: not self.find(nodes, contains=banner),
                                          "the banner hidden again", timeout=15)
                    self.assert_newest_in_view(nodes)


if __name__ == "__main__":
    unittest.main()
