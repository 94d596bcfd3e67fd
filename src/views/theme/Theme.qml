pragma Singleton
import QtQuick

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

    // Foreground styles: the window text at decreasing emphasis.
    readonly property color primary: palette.windowText
    readonly property color secondary: Qt.rgba(primary.r, primary.g, primary.b, 0.55)
    readonly property color tertiary: Qt.rgba(primary.r, primary.g, primary.b, 0.3)
    readonly property color quaternary: Qt.rgba(primary.r, primary.g, primary.b, 0.14)

    // Materials. The software renderer has no blur, so they are translucent palette colours.
    readonly property color regularMaterial: Qt.rgba(palette.window.r, palette.window.g, palette.window.b, 0.96)
    readonly property color ultraThinMaterial: dark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(1, 1, 1, 0.6)

    // Text styles, smallest to largest.
    readonly property font caption2: Qt.font({
            "pixelSize": 10
        })
    readonly property font caption: Qt.font({
            "pixelSize": 11
        })
    readonly property font subheadline: Qt.font({
            "pixelSize": 12
        })
    readonly property font callout: Qt.font({
            "pixelSize": 12
        })
    readonly property font body: Qt.font({
            "pixelSize": 13
        })
    readonly property font headline: Qt.font({
            "pixelSize": 13,
            "bold": true
        })
    readonly property font title2: Qt.font({
            "pixelSize": 17
        })

    // Continuous-curvature corners are approximated by plain radii.
    readonly property int bubbleRadius: 16
    readonly property int inputRadius: 20
    readonly property real hairline: 0.5
}
