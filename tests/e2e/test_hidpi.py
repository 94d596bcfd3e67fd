"""KIVO on a screen at twice the scale, set as a desktop sets it on X11 (Xft.dpi 192 in the X resources), with a
StatusNotifierItem tray: the item's images at the sizes a panel at that scale asks for, the host's point taken in
the screen's pixels, and the panel and the settings at their sizes in points, twice as many pixels, nothing cut
off; and at three times the scale, where the large panel is taller than the screen, made as tall as the screen's
free area. Run in a session whose screen is 2560 × 1600 pixels."""

import os
import subprocess

from kivo_e2e import sni, x11
from kivo_e2e.waiting import wait_until

SCALE = 2
# 853 × 533 points: too short for the large panel's 600.
SMALL_SCREEN_SCALE = 3
# The medium panel (the default) and the settings window, in points.
PANEL = (380, 500)
SETTINGS = (450, 350)
LARGE_PANEL = (440, 600)
SCREEN = (2560, 1600)
# What a tray at this scale asks for: icons of 16 to 32 points take 32 to 64 pixels.
SCALED_SIDES = {32, 36, 44, 48, 64}


def inside(box, frame):
    x, y, width, height = box
    fx, fy, fwidth, fheight = frame
    return fx <= x and fy <= y and x + width <= fx + fwidth and y + height <= fy + fheight


class HiDpiTest(sni.SniTrayCase):
    def setUp(self):
        self.small_screen = self._testMethodName == "test_panel_taller_than_the_screen_is_made_to_fit"
        self.scale = SMALL_SCREEN_SCALE if self.small_screen else SCALE
        super().setUp()

    def start_tray(self):
        subprocess.run(["xrdb", "-merge"], input=f"Xft.dpi: {96 * self.scale}\n".encode(), check=True, timeout=10)
        super().start_tray()

    def prepare_app(self):
        # The tests of this file share one session, so each writes the whole of the preferences.
        config = os.path.join(os.environ["XDG_CONFIG_HOME"], "KIVO")
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "KIVO.conf"), "w", encoding="utf-8") as file:
            file.write("[General]\npopoverSize=large\n" if self.small_screen else "")
        return {}

    def assert_nothing_cut_off(self, window, nodes, names):
        """The window's accessible frame is its X window in points, and every named control is shown, with its
        whole box inside that frame. Qt 6.4's AT-SPI bridge gives boxes in points, not in the screen's pixels."""
        frame = self.find(nodes, role="frame", name=window.name)[0].box
        self.assertEqual((frame[2] * self.scale, frame[3] * self.scale), (window.width, window.height))
        for name in names:
            found = self.find(nodes, name=name)
            self.assertTrue(found, f"{name!r} shown")
            self.assertTrue(inside(found[0].box, frame), f"{name!r} at {found[0].box} inside {frame}")

    def test_item_offers_its_image_at_the_sizes_a_scaled_tray_asks_for(self):
        pixmaps = self.item.properties()["IconPixmap"]
        sides = {int(width) for width, _height, _pixels in pixmaps}
        self.assertLessEqual(SCALED_SIDES, sides, "drawn at each size, not scaled up by the host")
        for width, height, pixels in pixmaps:
            self.assertEqual(width, height)
            alphas = bytes(pixels)[::4]
            self.assertTrue(any(alphas) and not all(alphas), f"a glyph drawn at {width} pixels")

    def test_panel_and_settings_keep_their_sizes_in_points(self):
        # The host gives its point in the screen's pixels: the panel hangs centred under it.
        self.item.activate(1400, 400)
        panel = wait_until(self.panel_window, "the panel after Activate(1400, 400)")
        nodes = self.wait_for(lambda nodes: self.find(nodes, name="Message KIVO..."), "the message field")
        self.snap("panel")
        self.assertEqual((panel.width, panel.height), (PANEL[0] * SCALE, PANEL[1] * SCALE))
        self.assertEqual((panel.x, panel.y), (1400 - PANEL[0] * SCALE // 2, 400 + SCALE * (1 + 4)))
        panel.name = "KIVO"
        self.assert_nothing_cut_off(panel, nodes, ["Message KIVO...", "Send message", "Settings", "Conversation"])

        self.item.menu().click("Settings…")
        window = wait_until(lambda: x11.windows_named("KIVO Settings"), "the settings window")[0]
        settings = x11.Window(int(window), "KIVO Settings", (), *x11.geometry(window))
        self.assertEqual((settings.width, settings.height), (SETTINGS[0] * SCALE, SETTINGS[1] * SCALE))
        nodes = self.wait_for(lambda nodes: self.find(nodes, name="Launch at Login"), "the General tab")
        self.snap("settings")
        self.assert_nothing_cut_off(settings, nodes, ["General", "Connection", "Launch at Login"])

    def test_panel_taller_than_the_screen_is_made_to_fit(self):
        # The screen is 533 points high at this scale, less the tray's strut: the large panel keeps its width and
        # takes the free area's height, whole on the screen, with every control in it.
        self.item.activate(1400, 30)
        panel = wait_until(self.panel_window, "the panel after Activate(1400, 30)")
        nodes = self.wait_for(lambda nodes: self.find(nodes, name="Message KIVO..."), "the message field")
        self.snap("panel-fitted")
        self.assertEqual(panel.width, LARGE_PANEL[0] * self.scale)
        self.assertLess(panel.height, LARGE_PANEL[1] * self.scale)
        self.assertGreater(panel.height, SCREEN[1] - 30 * self.scale)
        self.assertTrue(inside((panel.x, panel.y, panel.width, panel.height), (0, 0, *SCREEN)),
                        f"the panel at {panel.x}, {panel.y}, {panel.width} x {panel.height} on the screen")
        panel.name = "KIVO"
        self.assert_nothing_cut_off(panel, nodes, ["Message KIVO...", "Send message", "Settings", "Conversation"])
