import QtQuick
import KIVO.Theme

// A message's context menu: "Copy" (the selection), "Copy message" and "Select All". It opens at a point of the
// conversation, takes the keyboard while open (Up and Down choose, Return or Space runs, Escape closes) and closes
// on any press outside it. The panel draws it itself, as it does its other controls.
Item {
    id: menu

    // Whether "Copy" has a selection to copy.
    property bool canCopy: false
    readonly property bool open: visible

    signal copySelection
    signal copyMessage
    signal selectAll
    // Closed without running an entry, or after running one: the caller puts the focus back.
    signal closed

    // Opens with its top left at (x, y) of the parent, moved inwards where it would stick out.
    function openAt(px, py) {
        x = Math.max(4, Math.min(px, parent.width - width - 4));
        y = Math.max(4, Math.min(py, parent.height - height - 4));
        current = canCopy ? 0 : 1;
        visible = true;
        box.forceActiveFocus(Qt.PopupFocusReason);
    }

    function close() {
        if (!visible)
            return;
        visible = false;
        closed();
    }

    // Moves the choice by one entry (steps of 1 down, 2 up), over "Copy" while there is nothing to copy.
    function step(by) {
        let next = (current + by) % 3;
        if (next === 0 && !canCopy)
            next = (next + by) % 3;
        current = next;
    }

    function run(index) {
        close();
        if (index === 0)
            copySelection();
        else if (index === 1)
            copyMessage();
        else
            selectAll();
    }

    property int current: 0
    //: A message's context menu: copies the selected text
    readonly property var entries: [qsTr("Copy"), qsTr("Copy message"), qsTr("Select All")]

    visible: false
    width: box.width
    height: box.height
    z: 10

    // Catches a press anywhere else in the conversation while the menu is open.
    MouseArea {
        parent: menu.parent
        anchors.fill: parent
        visible: menu.visible
        z: 9
        acceptedButtons: Qt.AllButtons
        onPressed: menu.close()
    }

    Rectangle {
        id: box
        objectName: "contextMenu"
        width: column.width + 8
        height: column.height + 8
        radius: 6
        color: Theme.palette.window
        border.width: 1
        border.color: Theme.quaternary
        Accessible.role: Accessible.PopupMenu
        //: The accessible name of a message's context menu
        Accessible.name: qsTr("Message")

        Keys.onPressed: event => {
            if (event.key === Qt.Key_Escape || event.key === Qt.Key_Menu || event.key === Qt.Key_Tab) {
                menu.close();
            } else if (event.key === Qt.Key_Up) {
                menu.step(2);
            } else if (event.key === Qt.Key_Down) {
                menu.step(1);
            } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                menu.run(menu.current);
            } else {
                return;
            }
            event.accepted = true;
        }
        // Escape closes the menu, not the panel, and Return runs the entry rather than sending the message typed.
        Keys.onShortcutOverride: event => {
            event.accepted = [Qt.Key_Escape, Qt.Key_Return, Qt.Key_Enter].includes(event.key);
        }

        Column {
            id: column
            x: 4
            y: 4

            Repeater {
                model: menu.entries

                Rectangle {
                    id: entry

                    required property string modelData
                    required property int index
                    readonly property bool available: index !== 0 || menu.canCopy

                    objectName: "menuEntry"
                    width: Math.max(120, label.implicitWidth + 20)
                    height: label.implicitHeight + 8
                    radius: 4
                    color: menu.current === index && available ? Theme.accent : "transparent"
                    Accessible.role: Accessible.MenuItem
                    Accessible.name: modelData
                    Accessible.focusable: true
                    Accessible.ignored: !available
                    Accessible.focused: menu.visible && menu.current === index
                    Accessible.onPressAction: {
                        if (entry.available)
                            menu.run(index);
                    }

                    Text {
                        id: label
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: entry.modelData
                        textFormat: Text.PlainText
                        font: Theme.body
                        color: !entry.available ? Theme.tertiary : menu.current === entry.index ? Theme.palette.highlightedText : Theme.primary
                    }

                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        onEntered: menu.current = entry.index
                        onClicked: {
                            if (entry.available)
                                menu.run(entry.index);
                        }
                    }
                }
            }
        }
    }
}
