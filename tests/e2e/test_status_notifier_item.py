"""KIVO in a StatusNotifierItem tray, as bars and panels with such a tray show it: its own item on the bus, the
panel hung under the point the host activates it at, the menu the host draws, and the switch between that tray and
the XEmbed one as a watcher comes and goes."""

import os

from kivo_e2e import sni, x11
from kivo_e2e.case import KivoTestCase
from kivo_e2e.waiting import wait_until

FIELD = "Message KIVO..."
PANEL = (380, 500)


class StatusNotifierItemTest(sni.SniTrayCase):
    """The session's XEmbed tray stays empty beside the item."""

    def wait_for_panel(self, what):
        panel = wait_until(self.panel_window, what)
        self.wait_for(lambda nodes: self.find(nodes, name=FIELD), "the message field")
        return panel

    def test_item_registers_with_its_name_properties_and_menu(self):
        self.assertRegex(self.item.service, rf"^org\.kde\.StatusNotifierItem-{self.app.pid}-\d+$")
        properties = self.item.properties()
        expected = {"Id": "KIVO", "Title": "KIVO", "Category": "ApplicationStatus", "Status": "Active",
                    "ItemIsMenu": False, "Menu": "/MenuBar", "IconName": sni.THEME_ICON}
        self.assertEqual({name: properties[name] for name in expected}, expected)
        self.assertEqual(properties["ToolTip"][2], "KIVO")

        pixmaps = properties["IconPixmap"]
        self.assertIn(22, [int(width) for width, _height, _pixels in pixmaps])
        for width, height, pixels in pixmaps:
            self.assertEqual(len(pixels), width * height * 4)
        colours = sni.glyph_colours(pixmaps)
        self.assertTrue(colours and all(max(colour) < 128 for colour in colours),
                        f"a dark glyph for the light panel: {sorted(colours)[:5]}")

        menu = [properties.get("label") or properties.get("type") for _id, properties in self.item.menu().layout()]
        self.assertEqual(menu, ["Open KIVO", "Settings…", "separator", "Quit KIVO"])
        self.assertIsNone(x11.docked_icon(self.app.wm_class), "one icon only: nothing in the XEmbed tray")

    def test_activate_hangs_the_panel_under_the_point_and_toggles(self):
        x11.move_pointer(100, 700)
        self.item.activate(700, 200)
        panel = self.wait_for_panel("the panel after Activate(700, 200)")
        self.snap("activated")
        self.assertEqual((panel.width, panel.height), PANEL)
        self.assertEqual((panel.x, panel.y), (700 - PANEL[0] // 2, 200 + 1 + 4), "centred under the point")
        self.assertTrue({"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"} <= set(x11.net_wm_state(panel.id)),
                        "out of the task bar and the pager")

        self.item.secondary_activate(700, 200)
        wait_until(lambda: self.panel_window() is None, "the panel closed by SecondaryActivate")

        # A host that knows no position: the pointer stands in, and the panel opens upwards near the bottom. Shown
        # again, it is still out of the task bar.
        self.item.activate(0, 0)
        panel = self.wait_for_panel("the panel after Activate(0, 0)")
        self.assertEqual((panel.x, panel.y), (0, 700 - 4 - PANEL[1]))
        self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", x11.net_wm_state(panel.id))

    def test_menu_items_open_the_panel_and_the_settings(self):
        # A host that draws no menu asks for KIVO's own at a point.
        self.item.context_menu(300, 200)
        popup = wait_until(lambda: [window for window in x11.visible_windows(self.app.wm_class)
                                    if (window.x, window.y) == (300, 200)], "KIVO's menu at the host's point")
        self.snap("context-menu")
        x11.key("Escape")
        wait_until(lambda: popup[0].id not in [window.id for window in x11.visible_windows(self.app.wm_class)],
                   "the menu closed by Escape")

        menu = self.item.menu()
        menu.click("Open KIVO")
        panel = self.wait_for_panel("the panel after the menu's Open KIVO")
        # Clicked again while open: it stays open. The menu's event is answered once KIVO has handled it.
        menu.click("Open KIVO")
        self.assertIn(panel.id, [window.id for window in x11.visible_windows(self.app.wm_class)])
        menu.click("Settings…")
        wait_until(lambda: x11.windows_named("KIVO Settings"), "the settings window after the menu's Settings…")


class WatcherAfterKivoTest(KivoTestCase):
    """KIVO starts in the XEmbed tray; a watcher that starts later, or again, gets the item."""

    def test_item_moves_between_the_trays_as_the_watcher_comes_and_goes(self):
        first = sni.Watcher(os.path.join(self.artefacts, "watcher.log"))
        self.addCleanup(first.stop)
        item = first.wait_for_item()
        wait_until(lambda: x11.docked_icon(self.app.wm_class) is None, "the XEmbed icon gone once the item is up")
        self.assertEqual(item.properties()["Id"], "KIVO")

        first.stop()
        self.icon = x11.wait_for_docked_icon(self.app.wm_class)
        self.open_panel()
        self.snap("xembed-again")
        self.close_panel()

        second = sni.Watcher(os.path.join(self.artefacts, "watcher.log"))
        self.addCleanup(second.stop)
        again = second.wait_for_item()
        self.assertNotEqual(again.service, item.service)
        wait_until(lambda: x11.docked_icon(self.app.wm_class) is None, "the XEmbed icon gone again")
        self.icon = None
        again.menu().click("Open KIVO")
        wait_until(self.panel_window, "the panel from the new item's menu")
