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

    // The chosen size, but no larger than the window may be: the shell bounds that by the screen's free area.
    width: Math.min(AppState.popoverDimensions.width, Window.window ? Window.window.maximumWidth : Infinity)
    height: Math.min(AppState.popoverDimensions.height, Window.window ? Window.window.maximumHeight : Infinity)
    color: Theme.regularMaterial
    // The window has square corners and no shadow of its own: a hairline sets it off the desktop.
    border.width: 1
    border.color: Theme.quaternary
    focus: true
    // A right-to-left language (its translation sets the application's direction) mirrors the whole panel.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    // Switched off rather than overridden in the conversation: an accessibility bridge (AT-SPI) hands key presses
    // back to the window as posted events, and for those Qt asks only the focused message, not the list around
    // it, whether it takes the key before a shortcut does.
    Shortcut {
        sequence: "Escape"
        enabled: !chatView.holdsKeyboard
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
            //: Shown while the service works on a task of its own for the account
            text: qsTr("[ SEGMENT ACTIVE ]")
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
            accessibleName: qsTr("Settings")
            toolTip: qsTr("Settings")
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

    // Tells a screen reader something through the message field (see InputField.announcement), and shows it
    // when it confirms a copy.
    function announce(text) {
        input.announcement = text;
    }

    ChatView {
        id: chatView
        objectName: "chatView"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: noticeLine.bottom
        anchors.bottom: input.top
        anchors.leftMargin: root.border.width
        anchors.rightMargin: root.border.width

        onLeaveRequested: input.takeFocus()
        onCopied: {
            copiedNote.visible = true;
            copiedTimer.restart();
            //: Said and shown for a moment after a copy to the clipboard
            root.announce(qsTr("Copied"));
        }
        // A reply that lands while the panel is open is read out: its opening, as the model gives it.
        onReplyArrived: opening => {
            if (Window.window && Window.window.visible)
                //: Read out when a reply lands; %1 is the reply's beginning
                root.announce(qsTr("KIVO replied: %1").arg(opening));
        }
    }

    Connections {
        target: AppState
        function onShowErrorChanged() {
            if (AppState.showError && AppState.hasErrorMessage)
                //: Read out when the error banner shows; %1 is its text
                root.announce(qsTr("Error: %1").arg(AppState.errorMessage));
        }
    }

    // The confirmation of a copy, over the bottom of the conversation for a moment.
    Rectangle {
        id: copiedNote
        objectName: "copiedNote"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: input.top
        anchors.bottomMargin: 4
        visible: false
        z: 2
        width: copiedText.implicitWidth + 16
        height: copiedText.implicitHeight + 6
        radius: height / 2
        color: Theme.palette.window
        border.width: 1
        border.color: Theme.quaternary
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("Copied")

        Text {
            id: copiedText
            anchors.centerIn: parent
            text: qsTr("Copied")
            textFormat: Text.PlainText
            font: Theme.caption
            color: Theme.primary
        }

        Timer {
            id: copiedTimer
            interval: 1500
            onTriggered: copiedNote.visible = false
        }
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

        // Shift+Tab goes to the newest message, or on to the header where there is none.
        onBacktab: {
            if (!chatView.focusNewest())
                settingsButton.forceActiveFocus(Qt.BacktabFocusReason);
        }
    }
}
