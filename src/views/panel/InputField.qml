import QtQuick
import KIVO.Panel
import KIVO.State
import KIVO.Theme

// The message input: a field that grows from one line to maxLines and then scrolls, and a send
// button. Return sends, Shift+Return starts a new line.
Item {
    id: field

    property int maxLines: 5
    property alias text: area.text
    // A send in flight counts from the moment it is handed over, while the stored key is still being read.
    readonly property bool canSend: Whitespace.trimmed(area.text).length > 0 && !AppState.isSending
    readonly property bool fieldFocused: area.activeFocus
    // Set while a message this field handed over waits to be taken or refused.
    property bool handedOver: false
    // What the field tells a screen reader besides its name: a screen reader presents a change of the focused
    // object's description, where it ignores announcements of objects without the focus. The next key clears it.
    property string announcement: ""

    // Shift+Tab: the panel moves the focus back (to the newest message).
    signal backtab

    // Leaving the field by the keyboard cancels a pending return of the focus to it.
    function leaveBackwards() {
        refocus.stop();
        backtab();
    }

    function sendMessage() {
        const message = Whitespace.trimmed(area.text);
        if (message.length === 0 || AppState.isSending)
            return;
        handedOver = true;
        AppState.send(message);
    }

    function takeFocus() {
        area.forceActiveFocus();
    }

    implicitHeight: box.implicitHeight + 20

    // Focus when the panel comes on screen.
    readonly property bool onScreen: Window.window !== null && Window.window.visible
    onOnScreenChanged: {
        if (onScreen)
            takeFocus();
    }
    Component.onCompleted: {
        if (onScreen)
            takeFocus();
    }

    // The field empties only once the message was taken; a refused one (no key) stays for the retry.
    // Focus again shortly after a reply (or its error) has been handled.
    Connections {
        target: AppState
        function onSendAccepted() {
            if (field.handedOver)
                area.clear();
        }
        function onIsSendingChanged() {
            if (!AppState.isSending)
                field.handedOver = false;
        }
        function onIsLoadingChanged() {
            if (!AppState.isLoading)
                refocus.restart();
        }
    }
    Timer {
        id: refocus
        interval: 100
        onTriggered: field.takeFocus()
    }

    // Return reaches the button from anywhere in the panel; inside the field the field's own
    // handling below runs first.
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: field.canSend
        onActivated: field.sendMessage()
    }

    FontMetrics {
        id: metrics
        font: Theme.body
    }

    Rectangle {
        id: box
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        // Lines sit level with the button: a single line is centred on it, further lines grow upwards.
        readonly property real lineInset: Math.max(0, (sendButton.height - scroll.lineHeight) / 2)

        implicitHeight: scroll.height + 2 * lineInset + 16
        radius: Theme.inputRadius
        color: Theme.ultraThinMaterial
        border.width: Theme.hairline
        border.color: Theme.quaternary

        Flickable {
            id: scroll
            objectName: "inputScroll"
            anchors.left: parent.left
            anchors.right: sendButton.left
            anchors.bottom: parent.bottom
            anchors.leftMargin: 12
            anchors.rightMargin: 8
            anchors.bottomMargin: 8 + box.lineInset
            readonly property real lineHeight: area.lineCount > 0 ? area.contentHeight / area.lineCount : metrics.height
            height: Math.min(area.implicitHeight, Math.ceil(lineHeight * Math.max(1, field.maxLines)))
            contentWidth: width
            contentHeight: area.implicitHeight
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            // Keeps the line being typed in view once the text is taller than the field.
            function ensureVisible(cursor) {
                if (contentY >= cursor.y)
                    contentY = cursor.y;
                else if (contentY + height <= cursor.y + cursor.height)
                    contentY = cursor.y + cursor.height - height;
            }

            TextEdit {
                id: area
                objectName: "inputArea"
                width: scroll.width
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                font: Theme.body
                color: Theme.primary
                selectionColor: Theme.palette.highlight
                selectedTextColor: Theme.palette.highlightedText
                enabled: !AppState.isLoading
                // What was handed over stays as it is until it is known to be taken.
                readOnly: AppState.isSending
                selectByMouse: true
                activeFocusOnTab: true
                Accessible.role: Accessible.EditableText
                //: The message field's placeholder; "Message" is a verb here
                Accessible.name: qsTr("Message KIVO...")
                Accessible.description: field.announcement

                // Tab moves on, as everywhere else in the panel, rather than typing a tab.
                Keys.onTabPressed: event => {
                    // Some keymaps (wtype's on Wayland) give Shift+Tab as Tab with Shift, not as Backtab.
                    if (event.modifiers & Qt.ShiftModifier) {
                        field.leaveBackwards();
                        return;
                    }
                    const next = area.nextItemInFocusChain(true);
                    if (next && next !== area)
                        next.forceActiveFocus(Qt.TabFocusReason);
                }
                Keys.onBacktabPressed: field.leaveBackwards()

                onCursorRectangleChanged: scroll.ensureVisible(cursorRectangle)

                Keys.onPressed: event => {
                    field.announcement = "";
                    if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
                        return;
                    event.accepted = true;
                    const modifiers = event.modifiers & ~Qt.KeypadModifier;
                    if (modifiers === Qt.ShiftModifier) {
                        area.remove(area.selectionStart, area.selectionEnd);
                        area.insert(area.cursorPosition, "\n");
                    } else if (modifiers === Qt.NoModifier) {
                        field.sendMessage();
                    }
                }

                Text {
                    objectName: "inputPlaceholder"
                    anchors.fill: parent
                    visible: area.length === 0 && area.preeditText.length === 0
                    text: qsTr("Message KIVO...")
                    textFormat: Text.PlainText
                    font: area.font
                    color: Theme.tertiary
                    elide: Text.ElideRight
                }
            }
        }

        PanelButton {
            id: sendButton
            objectName: "sendButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: 12
            anchors.bottomMargin: 8
            width: 22
            height: 22
            enabled: field.canSend
            // Return sends from the field; the button takes no focus from it.
            activeFocusOnTab: false
            // Dimmed by its colour, not by the button's own fading.
            opacity: 1
            accessibleName: qsTr("Send message")
            onClicked: field.sendMessage()

            SymbolImage {
                anchors.fill: parent
                name: "arrow.up.circle.fill"
                color: field.canSend ? Theme.accent : Theme.secondary
            }
        }
    }
}
