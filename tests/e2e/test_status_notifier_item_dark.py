"""The StatusNotifierItem on a desktop with a dark palette: the icon a dark panel needs, by name and in pixels."""

from kivo_e2e import sni


class DarkPanelItemTest(sni.SniTrayCase):
    def test_item_shows_the_light_glyph(self):
        properties = self.item.properties()
        self.assertEqual(properties["IconName"], sni.THEME_ICON_DARK)
        colours = sni.glyph_colours(properties["IconPixmap"])
        self.assertTrue(colours and all(min(colour) >= 128 for colour in colours),
                        f"a light glyph for the dark panel: {sorted(colours)[:5]}")
