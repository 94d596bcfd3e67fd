import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KIVO.State
import KIVO.Theme

// The panel's content: header, error banner, conversation, input.
Rectangle {
    id: root

    // The shell opens the settings window and closes the panel on these.
    signal openSettings
    signal closeRequested

    width: AppState.popoverDimensions.width
    height: AppState.popoverDimensions.height
    color: Theme.regularMaterial
    // The window has square corners and no shadow of its own: a hairline sets it off the desktop.
    border.width: 1
    border.color: Theme.quaternary
    focus: true

    Shortcut {
        sequence: "Escape"
        onActivated: root.closeRequested()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: root.border.width
        spacing: 0

        RowLayout {
            objectName: "header"
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            Layout.topMargin: 6
            Layout.bottomMargin: 6
            spacing: 8

            Text {
                objectName: "segmentMarker"
                visible: AppState.hasActiveSegment
                text: "[ SEGMENT ACTIVE ]"
                textFormat: Text.PlainText
                font: Theme.caption2
                color: Theme.cyan
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: 8
            }

            AbstractButton {
                id: settingsButton
                objectName: "settingsButton"
                implicitWidth: 16
                implicitHeight: 16
                focusPolicy: Qt.TabFocus
                background: null
                contentItem: SymbolImage {
                    name: "gearshape"
                    color: Theme.tertiary
                }
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: "Settings"
                Accessible.name: "Settings"
                onClicked: root.openSettings()
            }
        }

        ErrorBanner {
            objectName: "errorBanner"
            Layout.fillWidth: true
            visible: AppState.showError && AppState.hasErrorMessage
            message: AppState.errorMessage
            onDismiss: AppState.showError = false
        }

        ChatView {
            objectName: "chatView"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        InputField {
            objectName: "inputField"
            Layout.fillWidth: true
            maxLines: 5
        }
    }
}
