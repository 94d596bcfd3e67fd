import QtQuick
import KIVO.Panel
import KIVO.Theme

// One segment of a message: a slice of its bubble, the user's on the right over the accent colour, the
// assistant's on the left over a light material. A message of several segments is drawn by as many rows,
// which together make one bubble: only its top segment has the top corners and only its bottom one the
// bottom corners. The text is selectable and shown exactly as written, with its markdown syntax coloured;
// fenced code is set in the fixed-width font on a background of its own.
Item {
    id: row

    // "user" or "assistant".
    property string role
    // The whole message, which its bottom segment stands for to assistive tools.
    property string content
    property string segmentText
    property var codes
    property bool firstSegment: true
    property bool lastSegment: true
    // The message is this one segment: its bubble hugs its text.
    property bool whole: true
    property bool code: false
    property bool blockTop: false
    property bool blockBottom: false
    property string codeText
    // The room above the bubble's top, between two messages.
    property real gap: 0
    // The message has the keyboard focus: its bubble shows a ring.
    property bool focused: false
    // The "Copy message" button shows (beside the bottom segment).
    property bool showsCopyButton: false
    // The whole message is selected ("Select All"): every segment shows all of its text selected.
    property bool selectedAll: false
    // The part of a selection made with the mouse that lies in this segment, as positions in its text item; the
    // conversation keeps the selection, as it may run across several segments. Equal for none.
    property int selectionStart: 0
    property int selectionEnd: 0
    readonly property alias textItem: textEdit

    // A right click at a point of the row, over the text item or beside it.
    signal menuRequested(real x, real y)
    signal copyMessageRequested
    signal copyRequested(string text)
    // Ctrl+C in the text: the conversation copies its selection, or the message whole.
    signal copySelectionRequested
    signal selectAllRequested
    // The pointer entered or left the row.
    signal hoverChanged(bool hovered)

    readonly property bool isUser: role === "user"
    // The user's bubbles stand at the end of the line: on the right, or on the left in a mirrored panel. The text
    // inside keeps its own direction.
    readonly property bool onRight: isUser !== LayoutMirroring.enabled
    // The other side always keeps at least 40 free, plus the row spacing of 8.
    readonly property real maxBubbleWidth: Math.max(0, width - 48)
    readonly property real bubbleWidth: whole ? Math.min(naturalTextWidth + codeInset * 2, maxBubbleWidth - 24) + 24 : maxBubbleWidth
    // How wide the text of a message of one segment would be unwrapped. Taken over by a Binding rather than bound:
    // the text's width follows the bubble's, and a wrapped text item updates its natural width on each layout.
    property real naturalTextWidth: 0
    readonly property color textColour: isUser ? Theme.white : Theme.primary
    readonly property real codeInset: code ? 8 : 0
    readonly property real codeTop: code && blockTop && codeParts.item ? codeParts.item.buttonHeight + 8 : 0
    readonly property real codeBottom: code && blockBottom ? 6 : 0

    implicitHeight: gap + slice.height

    // Set while the text item takes the selection: selecting in it reports a change of its text.
    property bool showingSelection: false

    function showSelection() {
        if (showingSelection)
            return;
        showingSelection = true;
        if (selectedAll)
            textEdit.selectAll();
        else if (selectionStart < selectionEnd)
            textEdit.select(selectionStart, selectionEnd);
        else
            textEdit.deselect();
        showingSelection = false;
    }

    onSelectedAllChanged: showSelection()
    onSelectionStartChanged: showSelection()
    onSelectionEndChanged: showSelection()
    Component.onCompleted: showSelection()

    HoverHandler {
        onHoveredChanged: row.hoverChanged(hovered)
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: eventPoint => row.menuRequested(eventPoint.position.x, eventPoint.position.y)
    }

    Accessible.role: Accessible.ListItem
    Accessible.name: content
    //: Who wrote a message: the user
    Accessible.description: isUser ? qsTr("You") : "KIVO"
    Accessible.ignored: !lastSegment
    Accessible.focusable: lastSegment

    // The bubble's slice; the shape below reaches past its ends, where it is cut off, unless the slice holds
    // the bubble's top or bottom.
    Item {
        id: slice
        objectName: "bubble"
        x: row.onRight ? row.width - width : 0
        y: row.gap
        width: row.bubbleWidth
        height: (row.firstSegment ? 8 : 0) + row.codeTop + textEdit.height + row.codeBottom + (row.lastSegment ? 8 : 0)
        clip: !(row.firstSegment && row.lastSegment)

        readonly property real overhang: Theme.bubbleRadius * 2

        Rectangle {
            // A soft edge under the user's bubble, drawn without a blur effect.
            visible: row.isUser && row.lastSegment
            y: shape.y + 1
            width: shape.width
            height: shape.height
            radius: shape.radius
            color: Qt.rgba(0, 0, 0, 0.1)
        }

        Rectangle {
            id: shape
            y: row.firstSegment ? 0 : -slice.overhang
            width: parent.width
            height: slice.height + (row.firstSegment ? 0 : slice.overhang) + (row.lastSegment ? 0 : slice.overhang)
            radius: Theme.bubbleRadius
            color: row.isUser ? Theme.accent : Theme.ultraThinMaterial
            border.width: row.isUser ? 0 : Theme.hairline
            border.color: Theme.quaternary
        }

        // The keyboard focus ring, in the shape of the bubble's slice.
        Rectangle {
            objectName: "focusRing"
            visible: row.focused
            y: shape.y
            width: shape.width
            height: shape.height
            radius: shape.radius
            color: "transparent"
            border.width: 2
            border.color: row.isUser ? Theme.primary : Theme.accentText
            z: 1
        }

        // The code block's own parts, made only in rows of code: most rows are prose.
        Loader {
            id: codeParts
            active: row.code
            anchors.fill: parent
            sourceComponent: Item {
                id: codeBlock

                readonly property real buttonHeight: copyCode.height
                // What the block's text stands on: its background over the assistant's bubble.
                readonly property color shownBackground: Theme.over(codeBackground.color, Theme.ultraThinMaterial)

                // The code block's background, in the text's own colour made faint, which reads on either side's
                // bubble in light and dark alike.
                Rectangle {
                    id: codeBackground
                    x: 8
                    width: parent.width - 16
                    y: row.firstSegment ? 4 : 0
                    height: parent.height - y - (row.lastSegment ? 4 : 0)
                    color: Qt.rgba(row.textColour.r, row.textColour.g, row.textColour.b, row.isUser ? 0.16 : 0.07)
                }

                // A line of code too long for the bubble wraps; the lines it goes on in carry a mark in the margin, so
                // that a wrapped line is not read as two. Wrapping keeps every character in view and selectable across
                // the segments of a block, where a block scrolled sideways would scroll each segment on its own.
                WrappedLines {
                    id: wrappedLines
                    document: textEdit.textDocument
                }

                Repeater {
                    model: wrappedLines.continuations

                    Text {
                        required property real modelData

                        objectName: "wrapMark"
                        x: codeBackground.x + 1
                        y: textEdit.y + modelData
                        text: "\u21aa"
                        textFormat: Text.PlainText
                        font: Theme.caption2
                        color: row.isUser ? Qt.rgba(1, 1, 1, 0.7) : Theme.secondary
                        Accessible.ignored: true
                    }
                }

                PanelButton {
                    id: copyCode
                    objectName: "copyCodeButton"
                    visible: row.blockTop
                    anchors.right: codeBackground.right
                    anchors.rightMargin: 6
                    y: codeBackground.y + 4
                    width: copyCodeText.implicitWidth
                    height: visible ? copyCodeText.implicitHeight : 0
                    accessibleName: qsTr("Copy code")
                    activeFocusOnTab: false
                    onClicked: row.copyRequested(row.codeText)

                    Text {
                        id: copyCodeText
                        text: qsTr("Copy code")
                        textFormat: Text.PlainText
                        font: Theme.caption
                        color: row.isUser ? Theme.white : Theme.readable(Theme.accent, codeBlock.shownBackground)
                    }
                }
            }
        }

        TextEdit {
            id: textEdit
            objectName: "bubbleText"
            x: 12 + row.codeInset
            y: (row.firstSegment ? 8 : 0) + row.codeTop
            width: slice.width - 24 - 2 * row.codeInset
            text: row.segmentText
            // Message text is untrusted: plain text only, so markup shows as typed and loads nothing.
            textFormat: TextEdit.PlainText
            readOnly: true
            // The left button never reaches the text item: the conversation selects across segments itself. This
            // keeps the text cursor shape over the text, and the selection shown when the focus moves on.
            selectByMouse: true
            persistentSelection: true
            wrapMode: row.code ? TextEdit.WrapAnywhere : TextEdit.Wrap
            font: row.code ? DesktopFonts.code : Theme.body
            color: row.textColour
            selectionColor: row.isUser ? Qt.rgba(1, 1, 1, 0.35) : Theme.palette.highlight
            selectedTextColor: row.isUser ? Theme.white : Theme.palette.highlightedText
            Accessible.ignored: true
            // A reused row's text item takes its new text, which drops the selection it shows.
            onTextChanged: row.showSelection()

            // Copying and selecting go by the message, not by the segment in view.
            Keys.onPressed: event => {
                if (event.matches(StandardKey.Copy)) {
                    event.accepted = true;
                    row.copySelectionRequested();
                } else if (event.matches(StandardKey.SelectAll)) {
                    event.accepted = true;
                    row.selectAllRequested();
                }
            }

            TapHandler {
                acceptedButtons: Qt.RightButton
                onTapped: eventPoint => {
                    const point = textEdit.mapToItem(row, eventPoint.position.x, eventPoint.position.y);
                    row.menuRequested(point.x, point.y);
                }
            }

            Binding {
                target: row
                property: "naturalTextWidth"
                when: row.whole
                value: textEdit.implicitWidth
            }

            BubbleHighlighter {
                document: textEdit.textDocument
                text: row.segmentText
                codes: row.codes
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

    // Beside the bubble's bottom, in the room the other side keeps free; made only while it shows, as most rows
    // never show it.
    Loader {
        active: row.lastSegment && row.showsCopyButton
        x: row.onRight ? slice.x - 22 : slice.x + slice.width + 6
        y: slice.y + slice.height - 18
        sourceComponent: PanelButton {
            objectName: "copyMessageButton"
            width: 16
            height: 16
            accessibleName: qsTr("Copy message")
            toolTip: qsTr("Copy message")
            activeFocusOnTab: false
            onClicked: row.copyMessageRequested()

            SymbolImage {
                anchors.fill: parent
                name: "doc.on.doc"
                color: Theme.secondary
            }
        }
    }
}
