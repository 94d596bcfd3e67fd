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

    MessagePieces {
        id: messagePieces
        text: row.content
    }

    Rectangle {
        id: bubble
        objectName: "bubble"
        x: row.isUser ? row.width - width : 0
        // A message of several pieces is long: it takes the whole width without asking its text how
        // wide it would be unwrapped.
        width: (messagePieces.count > 1 ? row.maxBubbleWidth - 24 : Math.min(firstPieceWidth, row.maxBubbleWidth - 24)) + 24
        height: column.height + 16
        radius: Theme.bubbleRadius
        color: row.isUser ? Theme.accent : Theme.ultraThinMaterial
        border.width: row.isUser ? 0 : Theme.hairline
        border.color: Theme.quaternary

        property real firstPieceWidth: 0

        Column {
            id: column
            x: 12
            y: 8
            width: parent.width - 24
            spacing: 0

            Repeater {
                model: messagePieces

                TextEdit {
                    id: textEdit
                    required property string pieceText
                    required property int piece

                    objectName: "bubbleText"
                    width: column.width
                    text: pieceText
                    // Message text is untrusted: plain text only, so markup shows as typed and loads nothing.
                    textFormat: TextEdit.PlainText
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    font: Theme.body
                    color: row.isUser ? Theme.white : Theme.primary
                    selectionColor: row.isUser ? Qt.rgba(1, 1, 1, 0.35) : Theme.palette.highlight
                    selectedTextColor: row.isUser ? Theme.white : Theme.palette.highlightedText
                    activeFocusOnPress: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: pieceText
                    Accessible.description: row.role

                    // Only a message of one piece asks how wide its text would be unwrapped.
                    Binding {
                        target: bubble
                        property: "firstPieceWidth"
                        when: textEdit.piece === 0
                        value: messagePieces.count === 1 ? textEdit.implicitWidth : 0
                    }

                    BubbleHighlighter {
                        document: textEdit.textDocument
                        pieces: messagePieces
                        piece: textEdit.piece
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

            // A long message shows its beginning; this shows the rest, or folds it away again.
            PanelButton {
                objectName: "expandButton"
                visible: messagePieces.count > 1
                width: column.width
                height: visible ? expandText.implicitHeight + 8 : 0
                accessibleName: expandText.text
                onClicked: messagePieces.expanded = !messagePieces.expanded

                Text {
                    id: expandText
                    y: 8
                    width: parent.width
                    text: messagePieces.expanded ? "Show less" : "Show more"
                    textFormat: Text.PlainText
                    font: Theme.caption
                    color: row.isUser ? Theme.white : Theme.accent
                }
            }
        }
    }
}
