import QtQuick
import KIVO.Panel
import KIVO.Theme

// One message as a bubble: the user's on the right over the accent colour, the assistant's on
// the left over a light material. The text is selectable and shown exactly as written, with its
// markdown syntax coloured.
Item {
    id: row

    // "user" or "assistant".
    property string role
    property string content

    readonly property bool isUser: role === "user"
    // The other side always keeps at least 40 free, plus the row spacing of 8.
    readonly property real maxBubbleWidth: Math.max(0, width - 48)

    implicitHeight: bubble.height

    Rectangle {
        // A soft edge under the user's bubble, drawn without a blur effect.
        visible: row.isUser
        x: bubble.x
        y: bubble.y + 1
        width: bubble.width
        height: bubble.height
        radius: bubble.radius
        color: Qt.rgba(0, 0, 0, 0.1)
    }

    Rectangle {
        id: bubble
        objectName: "bubble"
        x: row.isUser ? row.width - width : 0
        width: Math.min(textEdit.implicitWidth, row.maxBubbleWidth - 24) + 24
        height: textEdit.height + 16
        radius: Theme.bubbleRadius
        color: row.isUser ? Theme.accent : Theme.ultraThinMaterial
        border.width: row.isUser ? 0 : Theme.hairline
        border.color: Theme.quaternary

        TextEdit {
            id: textEdit
            objectName: "bubbleText"
            x: 12
            y: 8
            width: parent.width - 24
            // Message text is untrusted: plain text only, so markup shows as typed and loads nothing.
            textFormat: TextEdit.PlainText
            text: row.content
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            font: Theme.body
            color: row.isUser ? Theme.white : Theme.primary
            selectionColor: row.isUser ? Qt.rgba(1, 1, 1, 0.35) : Theme.palette.highlight
            selectedTextColor: row.isUser ? Theme.white : Theme.palette.highlightedText
            activeFocusOnPress: true
            Accessible.role: Accessible.StaticText
            Accessible.name: row.content
            Accessible.description: row.role

            BubbleHighlighter {
                document: textEdit.textDocument
                colours: ({
                        "blue": Theme.blue,
                        "orange": Theme.orange,
                        "purple": Theme.purple,
                        "green": Theme.green,
                        "cyan": Theme.cyan,
                        "pink": Theme.pink,
                        "secondary": Theme.secondary
                    })
            }
        }
    }
}
