"""A desktop without a secret service: KIVO still starts and tells the user that it has no API key."""

import unittest

from kivo_e2e.case import KivoTestCase


class NoSecretServiceTest(KivoTestCase):
    store_key = False

    def test_panel_opens_and_sending_asks_for_an_api_key(self):
        self.open_panel()
        nodes = self.ui()
        self.assertFalse(self.find(nodes, role="alert"), "opening without a key shows no error")
        self.assertFalse(self.bubbles(nodes, "user") + self.bubbles(nodes, "assistant"), "no conversation")

        self.send("Is anybody there?")
        self.wait_for(lambda nodes: self.find(nodes, contains="Please configure your API key in Settings"),
                      "the banner asking for an API key")
        self.snap("no-key")
        nodes = self.ui()
        self.assertFalse(self.bubbles(nodes, "user") + self.bubbles(nodes, "assistant"), "nothing is added to the list")
        self.assertEqual(self.find(nodes, name="Message KIVO...")[0].text, "Is anybody there?",
                         "the field keeps the refused message")
        self.assertEqual(self.service.requests(), [], "nothing is sent to the service")


if __name__ == "__main__":
    unittest.main()
