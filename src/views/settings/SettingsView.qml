import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KIVO.Theme

// The settings window's content: the General and Connection tabs, 450 × 350.
Pane {
    id: settingsView

    implicitWidth: 450
    implicitHeight: 350
    padding: 0
    // A right-to-left language (its translation sets the application's direction) mirrors the whole window.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    // The name the program runs under, shown in the command to bind to a key.
    property string command: "kivo"

    // Escape or Ctrl+W: the shell closes the window, as a desktop's settings windows close. Every change is saved
    // as it is made, so nothing is lost.
    signal closeRequested

    // Not while a shortcut is being recorded: the recorder takes every key, these too.
    Shortcut {
        sequences: ["Escape", StandardKey.Close]
        enabled: !(settingsView.Window.activeFocusItem && settingsView.Window.activeFocusItem.isCapturing === true)
        onActivated: settingsView.closeRequested()
    }

    // The style's own palette does not follow every platform theme, while Theme does; the controls
    // take Theme's so their backgrounds match the text drawn on them, light or dark.
    palette.window: Theme.palette.window
    palette.windowText: Theme.palette.windowText
    palette.base: Theme.palette.base
    palette.alternateBase: Theme.palette.alternateBase
    palette.text: Theme.palette.text
    palette.button: Theme.palette.button
    palette.buttonText: Theme.palette.buttonText
    palette.highlight: Theme.palette.highlight
    palette.highlightedText: Theme.palette.highlightedText
    palette.light: Theme.palette.light
    palette.midlight: Theme.palette.midlight
    palette.mid: Theme.palette.mid
    palette.dark: Theme.palette.dark
    palette.shadow: Theme.palette.shadow

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TabBar {
            id: tabs

            Layout.fillWidth: true

            Repeater {
                model: [{
                        "key": "General",
                        "title": qsTr("General"),
                        "icon": "gear"
                    }, {
                        "key": "Connection",
                        "title": qsTr("Connection"),
                        "icon": "network"
                    }]

                TabButton {
                    id: tab

                    required property var modelData

                    objectName: modelData.key + "Tab"
                    text: modelData.title
                    Accessible.name: text
                    topPadding: 4
                    bottomPadding: 4

                    contentItem: Column {
                        spacing: 2

                        SymbolImage {
                            objectName: tab.modelData.key + "TabIcon"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 18
                            height: 18
                            name: tab.modelData.icon
                            color: tab.checked ? Theme.accentText : Theme.secondary
                        }

                        Label {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: tab.text
                            font.pixelSize: Theme.caption.pixelSize
                            color: tab.checked ? Theme.accentText : Theme.primary
                        }
                    }
                }
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex

            GeneralSettingsView {
                objectName: "generalSettings"
                command: settingsView.command
            }

            ConnectionSettingsView {
                objectName: "connectionSettings"
            }
        }
    }
}
