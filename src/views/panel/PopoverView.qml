import QtQuick
import KIVO.State
import KIVO.Theme

// The panel's content: header, error banner, conversation, input.
Rectangle {
    id: root

    // The shell opens the settings window and closes the panel on these.
    signal openSettings
    signal closeRequested

    // A line the shell shows above the conversation: how to reach KIVO where the desktop shows no
    // tray icon. Empty: none.
    property string notice: ""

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

    Item {
        id: header
        objectName: "header"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: root.border.width
        height: Math.max(segmentMarker.implicitHeight, settingsButton.height) + 12
        // Above the views below it, so that the settings button's tip can hang over them.
        z: 1

        Text {
            id: segmentMarker
            objectName: "segmentMarker"
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            visible: AppState.hasActiveSegment
            text: "[ SEGMENT ACTIVE ]"
            textFormat: Text.PlainText
            font: Theme.caption2
            color: Theme.cyan
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        PanelButton {
            id: settingsButton
            objectName: "settingsButton"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            accessibleName: "Settings"
            toolTip: "Settings"
            onClicked: root.openSettings()

            SymbolImage {
                anchors.fill: parent
                name: "gearshape"
                color: Theme.tertiary
            }
        }
    }

    ErrorBanner {
        id: banner
        objectName: "errorBanner"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.leftMargin: root.border.width
        anchors.rightMargin: root.border.width
        height: visible ? implicitHeight : 0
        visible: AppState.showError && AppState.hasErrorMessage
        message: AppState.errorMessage
        onDismiss: AppState.showError = false
    }

    Text {
        id: noticeLine
        objectName: "notice"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: banner.bottom
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        height: visible ? implicitHeight + 8 : 0
        visible: root.notice.length > 0
        text: root.notice
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.caption
        color: Theme.secondary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    ChatView {
        objectName: "chatView"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: noticeLine.bottom
        anchors.bottom: input.top
        anchors.leftMargin: root.border.width
        anchors.rightMargin: root.border.width
    }

    InputField {
        id: input
        objectName: "inputField"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: root.border.width
        height: implicitHeight
        maxLines: 5
    }
}
