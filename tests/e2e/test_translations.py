"""KIVO in German and in Arabic: the panel and both settings tabs show no English text, and Arabic mirrors them."""

import os
import re
import subprocess
import xml.etree.ElementTree as ElementTree

from kivo_e2e import x11
from kivo_e2e.case import KivoTestCase
from kivo_e2e.waiting import wait_until
from kivo_settings_helpers import PANEL_SIZE, SETTINGS_SIZE, click, wait_node, window_of_size, window_shot

I18N = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "i18n")

# Latin-script words an Arabic screen may show: names that are the same in every language (the product, the
# protocol and key names), the command to bind ("kivo-dev toggle"), the address of the service's developer page,
# and the label of the button on that page, which is the service's own.
LATIN_IN_ARABIC = {"KIVO", "API", "HTTP", "kivo", "dev", "toggle", "settings", "developer", "Generate", "Token",
                   "Space"}


def translations(language):
    """(source, translation) of every entry of KIVO's translation into this language."""
    root = ElementTree.parse(os.path.join(I18N, f"kivo_{language}.ts")).getroot()
    return [(message.findtext("source"), message.findtext("translation") or "") for message in root.iter("message")]


def english_patterns(language):
    """A pattern for each English source text not translated as itself (or not yet at all), placeholders matching
    anything."""
    patterns = []
    for source, translation in translations(language):
        if translation != source:
            parts = re.split(r"%\d", source)
            patterns.append((source, re.compile(".*".join(re.escape(part) for part in parts), re.S)))
    return patterns


class TranslatedCase(KivoTestCase):
    """KIVO started in one language; a subclass names it (language) and the locale a desktop sets with it."""

    language = None
    locale = None
    # The history the service holds, oldest first: (role, text).
    conversation = []

    def setUp(self):
        # LANGUAGE is the desktop's list of the user's languages; LANG alone would do as well.
        self.app_env = {"LANGUAGE": self.language, "LANG": f"{self.locale}.UTF-8", "LC_ALL": "", "LC_MESSAGES": ""}
        self.translation = dict(translations(self.language))
        super().setUp()

    def tr(self, source):
        return self.translation[source]

    def open_translated_panel(self):
        x11.click_centre(self.icon.id)
        panel = wait_until(lambda: window_of_size(self, PANEL_SIZE), "the panel on screen")
        self.wait_for(lambda nodes: self.find(nodes, name=self.tr("Message KIVO...")), "the translated field")
        return panel

    def texts(self, nodes):
        """What the showing objects say (name, description, text), less the conversation's own messages."""
        senders = {self.tr("You"), "KIVO"}
        said = []
        for node in self.find(nodes):
            # The application's own name is the program's path, which no one reads on screen.
            if node.role == "application" or node.role == "list item" and node.description in senders:
                continue
            said += [text for text in (node.name, node.description, node.text) if text.strip()]
        return said

    def assert_no_english(self, nodes, where):
        left = [(text, source) for text in self.texts(nodes) for source, pattern in english_patterns(self.language)
                if pattern.fullmatch(text)]
        self.assertEqual(left, [], f"English text left in {where}")
        if self.language == "ar":
            latin = sorted({word for text in self.texts(nodes) for word in re.findall(r"[A-Za-z]{2,}", text)} -
                           LATIN_IN_ARABIC)
            self.assertEqual(latin, [], f"Latin-script words in {where}")

    def test_panel_and_settings_show_no_english(self):
        # The service sends the newest message first.
        self.service.set_state(history=[{"role": role, "content": text} for role, text in reversed(self.conversation)])
        panel = self.open_translated_panel()
        nodes = self.wait_for(lambda nodes: self.bubble_nodes_of(nodes, self.tr("You")), "the history")
        self.assert_no_english(nodes, "the panel")
        shot = os.path.join(self.artefacts, f"panel-{self.language}.png")
        window_shot(panel, shot)
        self.check_panel_direction(panel, nodes, shot)

        click(wait_node(self, self.tr("Settings"), what="the panel's settings button"))
        window = wait_until(lambda: window_of_size(self, SETTINGS_SIZE), "the settings window")
        wait_node(self, self.tr("Connected"), what="the connection test's result")
        self.assert_no_english(self.ui(), "the General tab")
        window_shot(window, os.path.join(self.artefacts, f"settings-general-{self.language}.png"))

        click(wait_node(self, self.tr("Connection"), "page tab"))
        wait_node(self, self.tr("Open Developer Settings"))
        self.assert_no_english(self.ui(), "the Connection tab")
        window_shot(window, os.path.join(self.artefacts, f"settings-connection-{self.language}.png"))

    def bubble_nodes_of(self, nodes, sender):
        return [node for node in self.find(nodes, role="list item") if node.description == sender]

    def check_panel_direction(self, panel, nodes, shot):
        """The settings button and the user's messages stand at the end of the line: right in a left-to-right
        language, left in a right-to-left one."""
        middle = panel.x + panel.width // 2
        button = self.find(nodes, name=self.tr("Settings"))[0]
        # A message's row spans the list; its bubble, in the accent colour for the user's, starts at one end and
        # leaves at least 40 pixels free at the other.
        newest = max(self.bubble_nodes_of(nodes, self.tr("You")), key=lambda node: node.box[1])
        x, y, width, height = newest.box
        row = y - panel.y + height // 2
        left, right = (saturation(shot, x - panel.x + offset, row) for offset in (20, width - 20))
        self.assertGreater(max(left, right), 0.3, "the user's bubble in its accent colour on one side")
        on_right = {"settings button": button.box[0] > middle, "user's message": right > left}
        expected = self.language != "ar"
        self.assertEqual(on_right, {name: expected for name in on_right})


def saturation(png, x, y):
    """The colour saturation (0 to 1) of one pixel of an image."""
    out = subprocess.run(["convert", png, "-crop", f"1x1+{x}+{y}", "-format", "%[fx:saturation]", "info:"],
                         check=True, capture_output=True, text=True, timeout=20).stdout
    return float(out)


class GermanTest(TranslatedCase):
    language = "de"
    locale = "de_DE"
    conversation = [("user", "Was ist die Hauptstadt von Japan?"),
                    ("assistant", "Die Hauptstadt von Japan ist **Tokio**."),
                    ("user", "Und wie sagt man „Danke“ auf Japanisch?"),
                    ("assistant", "Man sagt *Arigatō*.")]


class ArabicTest(TranslatedCase):
    language = "ar"
    locale = "ar_EG"
    # Messages of either direction: each shows in its own.
    conversation = [("user", "ما عاصمة اليابان؟"),
                    ("assistant", "عاصمة اليابان هي **طوكيو**."),
                    ("user", "And in English?"),
                    ("assistant", "The capital of Japan is **Tokyo**.")]


# The base runs no test of its own.
del TranslatedCase
