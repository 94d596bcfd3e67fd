"""A reply of one unbreakable line of 1 MiB: the panel shows it whole, with nothing to expand, and stays as quick to
close and to open as ever while that reply is in view."""

import json
import unittest

from kivo_e2e import x11
from kivo_e2e.case import KivoTestCase
from kivo_e2e.waiting import wait_until

QUESTION = "Send me one long line"
# 1 MiB less room for the envelopes around it: the dev service takes control bodies of up to 1 MiB.
REPLY = "x" * ((1 << 20) - 1024)


class LongReplyTest(KivoTestCase):
    def shows_it_whole(self):
        nodes = self.wait_for(lambda nodes: REPLY in self.bubbles(nodes, "assistant"), "the whole reply", timeout=30)
        self.assertFalse(self.find(nodes, name="Show more"), "nothing to expand")
        return nodes

    def test_one_megabyte_line_in_view_keeps_the_panel_responsive(self):
        self.open_panel()
        self.wait_for(lambda nodes: self.bubbles(nodes, "assistant"), "the history")
        self.service.script(path="/v0/api/chat", body=json.dumps(
            {"success": True, "data": {"response": REPLY, "metadata": {"tools_used": []}, "tier": "balanced"}}))
        self.send(QUESTION)
        self.shows_it_whole()
        self.snap("reply")

        # From now on every opening loads the reply again with the history.
        self.service.set_state(history=[{"role": "assistant", "content": REPLY},
                                        {"role": "user", "content": QUESTION}])
        x11.key("Escape")
        wait_until(lambda: self.panel_window() is None, "the panel closed by Escape with the reply in view")
        self.open_panel()
        self.service.wait_for_requests("/v0/api/data", 2)
        self.shows_it_whole()
        self.snap("reopened")


if __name__ == "__main__":
    unittest.main()
