pragma Singleton
import QtQuick
// The module's own C++ types are reached through its URI, not through the directory import.
import KIVO.Theme

// Colours and text styles by role. Light and dark follow the desktop palette: every value
// is derived from it, so a palette change repaints the views.
QtObject {
    id: theme

    readonly property SystemPalette palette: SystemPalette {
        colorGroup: SystemPalette.Active
    }

    readonly property bool dark: palette.window.hslLightness < 0.5

    // Named colours, tuned per appearance so each stays legible on the panel's background.
    readonly property color blue: dark ? "#4c9aff" : "#1f6fe0"
    readonly property color cyan: dark ? "#4fd3ea" : "#0a93b3"
    readonly property color green: dark ? "#45c866" : "#2a9a47"
    readonly property color orange: dark ? "#ffa53d" : "#e07a06"
    readonly property color pink: dark ? "#ff5e95" : "#d9306b"
    readonly property color purple: dark ? "#b77ff2" : "#8a42c6"
    readonly property color red: dark ? "#ff5a50" : "#dc3a30"
    readonly property color yellow: dark ? "#ffd43b" : "#e0b000"
    readonly property color gray: dark ? "#9a9aa0" : "#8a8a90"
    readonly property color white: "#ffffff"
    readonly property color black: "#000000"

    // The user's chosen highlight colour.
    readonly property color accent: palette.highlight
    // The accent where it is text or a focus mark on the window's background: a dark scheme's deep blue reads
    // poorly there.
    readonly property color accentText: readable(accent, palette.window)

    // Foreground styles: the window text at decreasing emphasis.
    readonly property color primary: palette.windowText
    readonly property color secondary: Qt.rgba(primary.r, primary.g, primary.b, 0.55)
    readonly property color tertiary: Qt.rgba(primary.r, primary.g, primary.b, 0.3)
    readonly property color quaternary: Qt.rgba(primary.r, primary.g, primary.b, 0.14)

    // Materials. The software renderer has no blur, so they are translucent palette colours.
    readonly property color regularMaterial: Qt.rgba(palette.window.r, palette.window.g, palette.window.b, 0.96)
    readonly property color ultraThinMaterial: dark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(1, 1, 1, 0.6)

    // Text styles, smallest to largest, at their own sizes or the desktop's where that is larger, as the settings'
    // controls take the desktop's font. Code takes DesktopFonts.code, sized alike, where it shows.
    readonly property real textScale: DesktopFonts.scale
    readonly property font caption2: Qt.font({
            "pixelSize": Math.round(10 * textScale)
        })
    readonly property font caption: Qt.font({
            "pixelSize": Math.round(11 * textScale)
        })
    readonly property font subheadline: Qt.font({
            "pixelSize": Math.round(12 * textScale)
        })
    readonly property font callout: Qt.font({
            "pixelSize": Math.round(12 * textScale)
        })
    readonly property font body: Qt.font({
            "pixelSize": Math.round(13 * textScale)
        })
    readonly property font headline: Qt.font({
            "pixelSize": Math.round(13 * textScale),
            "bold": true
        })
    readonly property font title2: Qt.font({
            "pixelSize": Math.round(17 * textScale)
        })

    // A colour for text over a background: the colour itself where it reads (a contrast of at least 4.5 to 1, as
    // body text needs), otherwise moved towards white over a dark background or towards black over a light one,
    // just far enough. What shows through a translucent background is taken to be the window.
    function readable(colour, background) {
        const under = over(background, palette.window);
        // Below this luminance white stands out more than black.
        const towards = luminance(under) < 0.18 ? 1 : 0;
        for (let step = 0; step < 10; ++step) {
            const moved = v => v + (towards - v) * step / 10;
            const mixed = Qt.rgba(moved(colour.r), moved(colour.g), moved(colour.b), 1);
            if (contrast(mixed, under) >= 4.5)
                return mixed;
        }
        // White over a background below that luminance, or black over one above it, always reads.
        return Qt.rgba(towards, towards, towards, 1);
    }

    // A translucent colour laid over another.
    function over(top, bottom) {
        const alpha = top.a + bottom.a * (1 - top.a);
        if (alpha === 0)
            return Qt.rgba(0, 0, 0, 0);
        const mix = (t, b) => (t * top.a + b * bottom.a * (1 - top.a)) / alpha;
        return Qt.rgba(mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), alpha);
    }

    // Relative luminance and contrast ratio, as WCAG 2 defines them.
    function luminance(colour) {
        const linear = v => v <= 0.04045 ? v / 12.92 : powerOfTwoPointFour((v + 0.055) / 1.055);
        return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
    }
    // x to the power 2.4 for x in [0, 1], from square roots alone: Math.pow would map the maths library's code
    // (0.2 MB) for this one use. 0.4 is 0.0110 0110 0110… in binary, so x^0.4 is the product of the 4th, 8th,
    // 64th, 128th… roots; sixteen bits leave it short by a factor of at most 1 - 2e-5.
    function powerOfTwoPointFour(x) {
        let root = x;
        let power = x * x;
        for (let bit = 1; bit <= 16; ++bit) {
            root = Math.sqrt(root);
            if (bit % 4 === 2 || bit % 4 === 3)
                power *= root;
        }
        return power;
    }
    function contrast(first, second) {
        const a = luminance(first), b = luminance(second);
        return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
    }

    // Continuous-curvature corners are approximated by plain radii.
    readonly property int bubbleRadius: 16
    readonly property int inputRadius: 20
    readonly property real hairline: 0.5
}
