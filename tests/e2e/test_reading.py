"""Reading a reply and taking text out of it, as a keyboard, mouse or screen-reader user does: a reply of 60 list
items read whole, a code block and whole messages copied to the clipboard, a mouse selection over the pieces a long
reply is laid out in, the keyboard's way through the messages, and the reply told to the screen reader through the
message field's description."""

import json
import subprocess
import unittest

from gi.repository import Atspi, GLib

from kivo_e2e import x11
from kivo_e2e.case import KivoTestCase
from kivo_e2e.waiting import wait_until

FIELD = "Message KIVO..."
ITEMS = "\n".join(f"- **Step {n}**: run `cmd{n} --flag` and check the output" for n in range(1, 61))
CODE = "ls -l /tmp\necho done"
WITH_CODE = f"Run this:\n```sh\n{CODE}\n```\nThen check the output."
# Laid out in two pieces, of 24 lines and of 6.
LINES = "\n".join(f"line {n:02d} of the reply" for n in range(1, 31))
# Over 64 KiB, in paragraphs.
LONG = "\n\n".join(f"Paragraph {n}: " + " ".join(["the quick brown fox jumps over the lazy dog"] * 20)
                   for n in range(80))


def clipboard(selection="clipboard"):
    result = subprocess.run(["xclip", "-selection", selection, "-o"], capture_output=True, timeout=10)
    return result.stdout.decode("utf-8")


def set_clipboard(text):
    # xclip stays as the selection's owner until another program takes it.
    subprocess.Popen(["xclip", "-selection", "clipboard", "-i"], stdin=subprocess.PIPE,
                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).communicate(text.encode(), timeout=10)


def answer(reply):
    return json.dumps({"success": True, "data": {"response": reply, "metadata": {"tools_used": []},
                                                  "tier": "balanced"}})


class DescriptionEvents:
    """The accessible-description changes a screen reader hears, as (object name, new description)."""

    def __init__(self):
        self.seen = []
        self.listener = Atspi.EventListener.new(self._heard)
        self.listener.register("object:property-change:accessible-description")

    def _heard(self, event):
        if event.source:
            self.seen.append((event.source.get_name() or "", event.source.get_description() or ""))

    def stop(self):
        self.listener.deregister("object:property-change:accessible-description")

    def wait_for(self, name, description, what):
        def heard():
            while GLib.MainContext.default().iteration(False):
                pass
            return (name, description) in self.seen
        try:
            wait_until(heard, what, timeout=15)
        except AssertionError as error:
            raise AssertionError(f"{error}; heard {[(n, d[:60]) for n, d in self.seen]}") from None


class ReadingTest(KivoTestCase):
    def receive(self, question, reply):
        # A history without code, so that what the reply shows is all there is.
        self.service.set_state(history=[{"role": "assistant", "content": "Hello!"}])
        self.open_panel()
        self.wait_for(lambda nodes: self.bubbles(nodes, "assistant"), "the history")
        self.service.script(path="/v0/api/chat", body=answer(reply))
        self.send(question)
        return self.wait_for(lambda nodes: reply in self.bubbles(nodes, "assistant"), "the reply, whole", timeout=20)

    @staticmethod
    def focused(nodes):
        """The focused objects; the list that holds a focused message counts as focused too, and is left out."""
        return [node for node in nodes if node.showing and node.focused and node.role != "list"]

    def test_long_reply_is_read_whole_told_and_copied_from_the_keyboard(self):
        events = DescriptionEvents()
        self.addCleanup(events.stop)
        nodes = self.receive("What are the steps?", ITEMS)
        self.assertFalse(self.find(nodes, name="Show more"), "nothing to expand")
        conversation = self.find(nodes, role="list", name="Conversation")
        self.assertTrue(conversation, "the messages are items of one list named Conversation")
        events.wait_for(FIELD, "KIVO replied: " + ITEMS[:300], "the reply told through the field's description")
        self.snap("60-item-reply")

        # Shift+Tab reaches the newest message, Ctrl+C copies it whole.
        self.wait_for(lambda nodes: any(node.name == FIELD for node in self.focused(nodes)), "the field focused")
        x11.key("shift+Tab")
        self.wait_for(lambda nodes: [node.name for node in self.focused(nodes)] == [ITEMS],
                      "the reply focused, as a list item")
        self.snap("focused-message")
        set_clipboard("something else")
        x11.key("ctrl+c")
        wait_until(lambda: clipboard() == ITEMS, "the whole reply on the clipboard")
        self.wait_for(lambda nodes: self.find(nodes, name="Copied"), "the copy confirmed")

        # Up reaches the question; the Menu key opens its menu, whose first choice there is "Copy message".
        x11.key("Up")
        self.wait_for(lambda nodes: [node.name for node in self.focused(nodes)] == ["What are the steps?"],
                      "the question focused, in view")
        x11.key("Menu")
        nodes = self.wait_for(lambda nodes: self.find(nodes, role="popup menu"), "the context menu")
        self.assertTrue(self.find(nodes, name="Copy message") and self.find(nodes, name="Select All"))
        self.snap("context-menu")
        x11.key("Return")
        wait_until(lambda: clipboard() == "What are the steps?", "the question on the clipboard")

        # The menu gives the focus back to the message.
        self.wait_for(lambda nodes: [node.name for node in self.focused(nodes)] == ["What are the steps?"],
                      "the question focused again after the menu")
        # Escape goes back to the field, and only a second Escape closes the panel.
        x11.key("Escape")
        self.wait_for(lambda nodes: [node.name for node in self.focused(nodes)] == [FIELD], "the field focused again")
        self.assertIsNotNone(self.panel_window(), "the panel still open")
        x11.key("Escape")
        wait_until(lambda: self.panel_window() is None, "the panel closed by Escape from the field")

    def test_copy_code_copies_the_block_without_its_fences(self):
        nodes = self.receive("Show me the command", WITH_CODE)
        set_clipboard("something else")
        buttons = self.find(nodes, name="Copy code")
        self.assertEqual(len(buttons), 1, "one button for the one block")
        self.snap("code-block")
        buttons[0].click()
        wait_until(lambda: clipboard() == CODE, "the code on the clipboard")

    def test_a_mouse_selection_runs_across_the_pieces_of_a_reply(self):
        self.receive("Count to thirty", LINES)
        # The reply's list item is its last piece, which starts with line 25: where it rests once the list has
        # settled at its end after the reply came in.
        boxes = []

        def settled(nodes):
            boxes.append(self.bubble_nodes(nodes, "assistant")[-1].box)
            try:
                self.assert_newest_in_view(nodes)
            except AssertionError:
                return False
            return len(boxes) > 1 and boxes[-1] == boxes[-2]
        self.wait_for(settled, "the reply at rest at the list's end")
        x, y, width, height = boxes[-1]
        set_clipboard("something else")
        # From the last piece's first line up two lines and more, into the piece above.
        x11.drag(x + 100, y + 8, x + 100, y - 40)
        self.snap("selection-across-pieces")
        x11.key("ctrl+c")
        wait_until(lambda: clipboard() != "something else", "the selection on the clipboard")
        copied = clipboard()
        self.assertIn(copied, LINES, "a part of the reply, as it is written")
        self.assertIn("line 24 of the reply\nline 25", copied, "over the seam, with the line break between")
        self.assertEqual(clipboard("primary"), copied, "what a middle click pastes")

    def test_an_error_is_told_through_the_field(self):
        events = DescriptionEvents()
        self.addCleanup(events.stop)
        self.service.set_state(history=[{"role": "assistant", "content": "Hello!"}])
        self.open_panel()
        self.wait_for(lambda nodes: self.bubbles(nodes, "assistant"), "the history")
        self.service.script(path="/v0/api/chat", body=json.dumps(
            {"success": False, "error": {"message": "The assistant is resting"}}))
        self.send("Are you there?")
        events.wait_for(FIELD, "Error: Failed to send message: The assistant is resting", "the error told")

    def test_a_reply_over_64_kib_is_whole_on_the_clipboard(self):
        self.assertGreater(len(LONG), 64 * 1024)
        self.receive("Tell me a long story", LONG)
        self.wait_for(lambda nodes: any(node.name == FIELD for node in self.focused(nodes)), "the field focused")
        x11.key("shift+Tab")
        self.wait_for(lambda nodes: [node.name for node in self.focused(nodes)] == [LONG], "the reply focused")
        x11.key("ctrl+c")
        wait_until(lambda: clipboard() == LONG, "the whole reply on the clipboard")


if __name__ == "__main__":
    unittest.main()
