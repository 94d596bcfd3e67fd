import QtQuick
import KIVO.Theme

// A borderless button drawn by its content: a symbol or a line of text. It answers the mouse,
// Space and Return while it has the keyboard focus, and the press action of assistive tools.
// The panel draws its own few controls so that it needs none of the control styles at all.
Item {
    id: button

    property string accessibleName
    // Shown under the button after the pointer rests on it; empty for none.
    property string toolTip
    readonly property alias hovered: mouse.containsMouse
    readonly property alias pressed: mouse.pressed
    default property alias content: face.data

    signal clicked

    function activate() {
        if (enabled)
            clicked();
    }

    implicitWidth: face.childrenRect.width
    implicitHeight: face.childrenRect.height
    activeFocusOnTab: true
    opacity: enabled ? (pressed ? 0.6 : 1) : 0.5

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.focusable: activeFocusOnTab
    Accessible.onPressAction: activate()

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true;
            activate();
        }
    }

    Item {
        id: face
        anchors.fill: parent
    }

    // Only a keyboard focus shows: a click does not take the focus from the message field.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -2
        visible: button.activeFocus
        color: "transparent"
        radius: 4
        border.width: 1
        border.color: Theme.accentText
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: button.toolTip.length > 0
        cursorShape: Qt.ArrowCursor
        onClicked: button.activate()
    }

    // The tip is made only while the pointer rests on a button that has one: a button in every message row
    // would otherwise carry one of its own, never shown.
    Loader {
        anchors.top: parent.bottom
        anchors.topMargin: 6
        anchors.right: parent.right
        active: button.hovered && button.toolTip.length > 0
        sourceComponent: Rectangle {
            objectName: "toolTip"
            visible: !button.pressed && !tipDelay.running
            width: tipText.implicitWidth + 12
            height: tipText.implicitHeight + 6
            radius: 4
            color: Theme.palette.window
            border.width: 1
            border.color: Theme.quaternary

            Timer {
                id: tipDelay
                interval: 600
                running: !button.pressed
            }

            Text {
                id: tipText
                objectName: "toolTipText"
                anchors.centerIn: parent
                text: button.toolTip
                textFormat: Text.PlainText
                font: Theme.caption
                color: Theme.primary
            }
        }
    }
}
