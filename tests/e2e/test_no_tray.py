"""A desktop with no tray of any kind (no XEmbed tray, no StatusNotifierItem watcher): KIVO opens its panel once by
itself and says there how to reach it again."""

from kivo_e2e.case import KivoTestCase
from kivo_e2e.waiting import wait_until


class NoTrayTest(KivoTestCase):
    def wait_for_icon(self):
        """There is nowhere to show one."""

    def test_panel_opens_once_with_how_to_reach_kivo(self):
        panel = wait_until(self.panel_window, "the panel opened by itself", timeout=20)
        self.assertEqual((panel.width, panel.height), (380, 500))
        nodes = self.wait_for(lambda nodes: self.find(nodes, contains="This desktop shows no tray icon."),
                              "the notice in the panel")
        notice = self.find(nodes, contains="This desktop shows no tray icon.")[0]
        self.assertIn('"kivo-dev toggle"', notice.name, "the shortcut is off: the command to bind")
        self.snap("notice")
        self.assertTrue([line for line in self.app.log_lines() if "No tray on this desktop" in line
                         and '"kivo-dev toggle"' in line], self.app.tail())
        # The history loads as at any opening.
        self.wait_for(lambda nodes: self.bubbles(nodes, "assistant"), "the history")
