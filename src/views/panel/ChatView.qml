import QtQuick
import KIVO.Panel
import KIVO.State
import KIVO.Theme

// The conversation: the visible window of messages, anchored at the bottom, with a row that
// reveals earlier messages and the typing indicator while a reply is awaited.
Item {
    id: chat

    // The first visible message when earlier messages were asked for; undefined when none.
    property var previousFirstMessageId: undefined

    readonly property bool showsPlaceholder: AppState.messageCount === 0 && !AppState.isLoading
    readonly property int visibleEntries: Math.min(AppState.messageCount, AppState.visibleMessageCount)
    readonly property int inset: 12
    readonly property int spacing: 16
    property int lastVisibleEntries: -1

    // The message that has or last had the keyboard focus, the one under the pointer, and the one selected
    // whole; by id, empty for none.
    property string focusedId: ""
    property string hoveredId: ""
    property string selectedAllId: ""
    // The selection made with the mouse: the message it lies in (empty for none) and its ends, as offsets into the
    // message's text: where it started and where the pointer took it. It may run across the message's segments,
    // and outlives the rows that show it.
    property string selectionId: ""
    property int selectionAnchor: 0
    property int selectionCursor: 0
    readonly property int selectionFrom: Math.min(selectionAnchor, selectionCursor)
    readonly property int selectionTo: Math.max(selectionAnchor, selectionCursor)
    // The message the context menu was opened for.
    property string menuMessageId: ""

    // Whether the keyboard is in the conversation (a message, "Load earlier messages" or the context menu), where
    // Escape goes back to the field instead of closing the panel.
    readonly property bool holdsKeyboard: list.activeFocus || contextMenu.open

    // The keyboard leaves the conversation for the message field (Tab, Escape).
    signal leaveRequested
    // Something was copied; the panel confirms it.
    signal copied
    // A reply was added to the conversation; its opening, as much of it as is read out.
    signal replyArrived(string opening)

    function copy(text) {
        Desktop.copy(text);
        copied();
    }

    function select(id, anchor, cursor) {
        selectedAllId = "";
        selectionId = id;
        selectionAnchor = anchor;
        selectionCursor = cursor;
    }

    // Ends the selection made with the mouse ("Select All" stays).
    function clearSelection() {
        selectionId = "";
        selectionAnchor = 0;
        selectionCursor = 0;
    }

    // The text of the selection made with the mouse; empty when there is none.
    function selectedText() {
        return selectionId === "" || selectionFrom === selectionTo ? "" : messages.textOfId(selectionId, selectionFrom, selectionTo);
    }

    // Copies what is selected, or else the message with that id whole.
    function copySelectionOr(id) {
        if (selectedAllId !== "" && selectedAllId === id) {
            copy(messages.contentOfId(id));
            return;
        }
        const text = selectedText();
        copy(text !== "" ? text : messages.contentOfId(id));
    }

    // Gives the keyboard focus to a message, scrolled into view; false when there is no such message.
    function focusMessage(id) {
        const row = messages.lastRowOfId(id);
        if (row < 0)
            return false;
        // Moving to another message leaves the mouse's selection behind, so that Ctrl+C takes the message.
        if (selectionId !== id)
            clearSelection();
        focusedId = id;
        list.currentIndex = row;
        showFocused();
        list.forceActiveFocus(Qt.TabFocusReason);
        // The rows between are laid out only as the view passes them, and the heights they bring move the
        // message: once they are known, it is brought into view again.
        Qt.callLater(showFocused);
        return true;
    }

    // Scrolls the focused message's last row into view.
    function showFocused() {
        const row = messages.lastRowOfId(focusedId);
        if (row < 0)
            return;
        list.positionViewAtIndex(row, ListView.Contain);
        // Only the newest message rests on the bottom edge; right after a jump the view's estimate of its own
        // length can still say it is at its end when it is not.
        list.pinned = row === 0;
    }

    function focusNewest() {
        return focusMessage(messages.idOfMessage(0));
    }

    // Moves the focus by a number of messages, older (positive) or newer (negative), stopping at the ends.
    function moveFocus(by) {
        const current = messages.messageOfId(focusedId);
        const next = Math.max(0, Math.min(messages.messageCount() - 1, (current < 0 ? 0 : current) + by));
        focusMessage(messages.idOfMessage(next));
    }

    function openMenu(id, point) {
        menuMessageId = id;
        contextMenu.canCopy = selectedAllId === id || (selectionId === id && selectionFrom < selectionTo);
        contextMenu.openAt(point.x, point.y);
    }

    // The context menu of the focused message, or else of the message with the mouse's selection, over its bottom
    // segment.
    function openFocusedMenu() {
        const id = focusedId !== "" ? focusedId : selectionId;
        const item = focusedId !== "" ? list.currentItem : list.itemAtIndex(messages.lastRowOfId(selectionId));
        if (!item || id === "")
            return;
        const point = item.mapToItem(chat, item.width / 3, item.height / 2);
        openMenu(id, point);
    }

    function loadEarlierMessages() {
        // The newest row is row 0, so the oldest visible message is the last row.
        const last = list.count - 1;
        previousFirstMessageId = last >= 0 ? messages.idAt(last) : undefined;
        AppState.visibleMessageCount += 20;
    }

    // Keeps the reader's place when a reveal adds more than a handful of rows.
    function keepPlace(oldCount, newCount) {
        if (previousFirstMessageId === undefined || newCount <= oldCount + 5)
            return;
        const id = previousFirstMessageId;
        previousFirstMessageId = undefined;
        // The model may announce its new rows after this count changed: scroll once it has.
        Qt.callLater(() => {
                const row = messages.rowOfId(id);
                if (row < 0)
                    return;
                list.positionViewAtIndex(row, ListView.End);
                list.pinned = list.atYEnd;
            });
    }

    onVisibleEntriesChanged: {
        if (lastVisibleEntries >= 0)
            keepPlace(lastVisibleEntries, visibleEntries);
        lastVisibleEntries = visibleEntries;
    }
    Component.onCompleted: lastVisibleEntries = visibleEntries

    EmptyStateView {
        objectName: "emptyState"
        anchors.fill: parent
        visible: chat.showsPlaceholder
    }

    ListView {
        id: list
        objectName: "messageList"
        anchors.fill: parent
        visible: !chat.showsPlaceholder
        clip: true
        // Laid out from the bottom up over the reversed rows: the newest row rests on the bottom
        // edge and the view keeps its distance to that edge as content comes and goes.
        verticalLayoutDirection: ListView.BottomToTop
        // The room between messages is above each message's top segment: a message's segments touch.
        spacing: 0
        topMargin: chat.inset
        bottomMargin: chat.inset
        boundsBehavior: Flickable.StopAtBounds
        reuseItems: true
        // Rows are made little ahead of coming into view: the default buffer of 320 above and below held about
        // 0.8 MB more with the history open, for a little smoothness when flicking. (With no buffer at all, a
        // view resting at its bottom does not stay there when the typing indicator gives way to the reply.)
        cacheBuffer: 40

        // Whether the view rests at its bottom edge; a view resting there stays there as rows and
        // the typing indicator come and go. Only the user's scrolling changes it: in the middle of a
        // relayout the view's own position says nothing reliable.
        property bool pinned: true

        function repin() {
            if (pinned)
                contentY = originY + contentHeight + bottomMargin - height;
        }

        onMovementStarted: pinned = false
        onMovementEnded: pinned = atYEnd
        keyNavigationEnabled: false
        currentIndex: -1
        highlightFollowsCurrentItem: false

        // The keys of a focused message. A text item with a selection handles its own copy keys first.
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Up) {
                if (messages.messageOfId(chat.focusedId) === messages.messageCount() - 1 && list.footerItem.button.visible)
                    list.footerItem.button.forceActiveFocus(Qt.TabFocusReason);
                else
                    chat.moveFocus(1);
            } else if (event.key === Qt.Key_Down) {
                chat.moveFocus(-1);
            } else if (event.key === Qt.Key_PageUp) {
                chat.moveFocus(5);
            } else if (event.key === Qt.Key_PageDown) {
                chat.moveFocus(-5);
            } else if (event.key === Qt.Key_Home) {
                chat.moveFocus(messages.messageCount());
            } else if (event.key === Qt.Key_End) {
                chat.moveFocus(-messages.messageCount());
            } else if (event.matches(StandardKey.Copy)) {
                chat.copySelectionOr(chat.focusedId);
            } else if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && event.modifiers & Qt.ShiftModifier)) {
                chat.openFocusedMenu();
            } else if (event.key === Qt.Key_Tab || event.key === Qt.Key_Escape) {
                chat.leaveRequested();
            } else {
                return;
            }
            event.accepted = true;
        }

        // A press in the field (or Tab, Escape) ends the mouse's selection; opening the context menu or leaving the
        // window does not.
        onActiveFocusChanged: {
            if (!activeFocus && !contextMenu.open && Window.active)
                chat.clearSelection();
        }

        onContentHeightChanged: Qt.callLater(repin)
        onOriginYChanged: Qt.callLater(repin)
        onHeightChanged: Qt.callLater(repin)

        Accessible.role: Accessible.List
        Accessible.name: qsTr("Conversation")

        model: ConversationModel {
            id: messages
            sourceModel: AppState.visibleMessagesModel
            onReplyArrived: opening => chat.replyArrived(opening)
        }

        delegate: MessageView {
            required property var model
            required property int index

            x: chat.inset
            width: list.width - 2 * chat.inset
            role: model.role
            content: model.content
            segmentText: model.segmentText
            codes: model.codes
            firstSegment: model.top
            lastSegment: model.bottom
            whole: model.whole
            code: model.code
            codeText: model.codeText
            blockTop: model.blockTop
            blockBottom: model.blockBottom
            focused: list.activeFocus && chat.focusedId === model.messageId
            showsCopyButton: chat.hoveredId === model.messageId || focused
            selectedAll: chat.selectedAllId === model.messageId
            selectionStart: chat.selectionId === model.messageId ? messages.positionIn(index, chat.selectionFrom) : 0
            selectionEnd: chat.selectionId === model.messageId ? messages.positionIn(index, chat.selectionTo) : 0

            onHoverChanged: hovered => {
                if (hovered)
                    chat.hoveredId = model.messageId;
                else if (chat.hoveredId === model.messageId)
                    chat.hoveredId = "";
            }
            onMenuRequested: (px, py) => chat.openMenu(model.messageId, mapToItem(chat, px, py))
            onCopyMessageRequested: chat.copy(model.content)
            onCopyRequested: text => chat.copy(text)
            onCopySelectionRequested: chat.copySelectionOr(model.messageId)
            onSelectAllRequested: {
                chat.clearSelection();
                chat.selectedAllId = model.messageId;
            }
            // The oldest row rests on the list's own margin.
            gap: firstSegment && index < list.count - 1 ? chat.spacing : 0
        }

        // Header and footer take the row spacing themselves: the list leaves none around them.
        header: Item {
            width: list.width
            height: indicatorLoader.active ? indicatorLoader.height + chat.spacing : 0

            Loader {
                id: indicatorLoader
                objectName: "indicatorLoader"
                x: chat.inset
                anchors.bottom: parent.bottom
                // A fresh indicator each time loading starts, so its pulse starts afresh.
                active: AppState.isLoading
                sourceComponent: LoadingIndicator {
                    objectName: "loadingIndicator"
                }
            }
        }

        footer: Item {
            readonly property alias button: loadMore

            width: list.width
            height: loadMore.visible ? loadMore.height + 8 + chat.spacing : 0

            PanelButton {
                id: loadMore
                objectName: "loadMoreButton"
                x: chat.inset
                width: list.width - 2 * chat.inset
                height: loadMoreText.implicitHeight
                visible: AppState.visibleMessageCount < AppState.messageCount
                accessibleName: qsTr("Load earlier messages")
                onClicked: chat.loadEarlierMessages()
                // Down goes back to the oldest message shown.
                Keys.onDownPressed: chat.focusMessage(messages.idOfMessage(messages.messageCount() - 1))

                Text {
                    id: loadMoreText
                    width: parent.width
                    text: qsTr("Load earlier messages")
                    textFormat: Text.PlainText
                    font: Theme.caption
                    color: Theme.secondary
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }

    // Selecting with the mouse. A press in a message's text starts a selection there (with Shift, moves the end of
    // the one in that message), and a drag takes it over the message's segments, held to that message and scrolling
    // the list near its edges. A double click selects a word and a triple click a line, of one segment. A press
    // anywhere else ends the selection and goes on to what lies under it. One handler for the whole list, rather
    // than one in every row.
    MouseArea {
        id: selector
        anchors.fill: list
        acceptedButtons: Qt.LeftButton
        // A drag selects rather than flicks the list.
        preventStealing: true

        // Where the pointer is in the list while it drags, and where a double click left a triple click to come.
        property point pointer
        property point doubleClickPoint
        // What a drag grows by: characters, or after a double click whole words, after a triple click whole lines;
        // and the word or line it started from, as offsets into the message.
        property int unit: selector.characters
        property int unitStart: 0
        property int unitEnd: 0
        readonly property int characters: 0
        readonly property int words: 1
        readonly property int lines: 2
        // How far the list scrolls per step while the pointer is this close to (or past) its top or bottom edge.
        readonly property real edge: 24
        readonly property real scrollStep: {
            if (!pressed || chat.selectionId === "")
                return 0;
            if (pointer.y < edge)
                return -Math.min(40, Math.ceil((edge - pointer.y) / 2));
            if (pointer.y > height - edge)
                return Math.min(40, Math.ceil((pointer.y - height + edge) / 2));
            return 0;
        }

        // The text item under a point of the list, with its row and the place of the point in its text (as a
        // position in the text item and as an offset into the message); null where no message's text is.
        function textAt(x, y) {
            const row = list.indexAt(x + list.contentX, y + list.contentY);
            const item = row < 0 ? null : list.itemAtIndex(row);
            if (!item)
                return null;
            const text = item.textItem;
            const point = text.mapFromItem(list, x, y);
            if (point.x < 0 || point.y < 0 || point.x >= text.width || point.y >= text.height)
                return null;
            const position = text.positionAt(point.x, point.y);
            return {
                "row": row,
                "text": text,
                "position": position,
                "offset": messages.offsetAt(row, position)
            };
        }

        // The offset in the selected message nearest to a point of the list: its start above the message, its end
        // below it.
        function offsetToward(x, y) {
            const top = messages.rowOfId(chat.selectionId);
            const bottom = messages.lastRowOfId(chat.selectionId);
            const inside = Qt.point(Math.max(0, Math.min(width - 1, x)), Math.max(0, Math.min(height - 1, y)));
            let row = list.indexAt(inside.x + list.contentX, inside.y + list.contentY);
            // Above every row (the "Load earlier messages" row, the room at the top) or below them (the typing
            // indicator, the margins).
            if (row < 0)
                row = inside.y < height / 2 ? list.count : -1;
            if (row > top)
                return 0;
            if (row < bottom)
                return messages.lengthOfId(chat.selectionId);
            const item = list.itemAtIndex(row);
            if (!item)
                return chat.selectionCursor;
            const point = item.textItem.mapFromItem(list, x, y);
            return messages.offsetAt(row, item.textItem.positionAt(point.x, point.y));
        }

        function extend() {
            if (chat.selectionId === "")
                return;
            const offset = offsetToward(pointer.x, pointer.y);
            if (unit === characters) {
                chat.selectionCursor = offset;
                return;
            }
            // Whole words or lines: from the far end of the first one to the near end of the one under the pointer.
            const around = messages.unitOfId(chat.selectionId, offset, unit === words);
            if (offset < unitStart) {
                chat.selectionAnchor = unitEnd;
                chat.selectionCursor = around[0];
            } else {
                chat.selectionAnchor = unitStart;
                chat.selectionCursor = Math.max(unitEnd, around[0] === offset ? offset : around[1]);
            }
        }

        // The selection from the first to the last offset, grown from there by the given unit.
        function selectUnit(id, kind, start, end) {
            unit = kind;
            unitStart = start;
            unitEnd = end;
            chat.select(id, start, end);
        }

        onPressed: mouse => {
            // A finger scrolls the conversation, as it does over a text item; only a mouse selects.
            if (mouse.source !== Qt.MouseEventNotSynthesized) {
                mouse.accepted = false;
                return;
            }
            const hit = textAt(mouse.x, mouse.y);
            if (!hit) {
                chat.clearSelection();
                mouse.accepted = false;
                return;
            }
            const id = messages.idAt(hit.row);
            // The keyboard's place leaves a message the user has pressed away from, with its ring: the keys that
            // act on the focused message would otherwise act on that one.
            if (chat.focusedId !== id) {
                chat.focusedId = "";
                list.currentIndex = -1;
            }
            pointer = Qt.point(mouse.x, mouse.y);
            unit = characters;
            if (tripleClick.running && Math.abs(mouse.x - doubleClickPoint.x) < 4 && Math.abs(mouse.y - doubleClickPoint.y) < 4) {
                const line = messages.unitOfId(id, hit.offset, false);
                selectUnit(id, lines, line[0], line[1]);
            } else if ((mouse.modifiers & Qt.ShiftModifier) && chat.selectionId === id) {
                chat.selectionCursor = hit.offset;
            } else {
                chat.select(id, hit.offset, hit.offset);
            }
            tripleClick.stop();
            hit.text.forceActiveFocus(Qt.MouseFocusReason);
        }
        onPositionChanged: mouse => {
            pointer = Qt.point(mouse.x, mouse.y);
            extend();
        }
        onReleased: Desktop.offerSelection(chat.selectedText())
        onDoubleClicked: mouse => {
            const hit = textAt(mouse.x, mouse.y);
            if (!hit)
                return;
            // The text item knows where its words are.
            const text = hit.text;
            text.cursorPosition = hit.position;
            text.selectWord();
            selectUnit(messages.idAt(hit.row), words, messages.offsetAt(hit.row, text.selectionStart), messages.offsetAt(hit.row, text.selectionEnd));
            doubleClickPoint = Qt.point(mouse.x, mouse.y);
            tripleClick.restart();
        }

        Timer {
            id: tripleClick
            interval: Qt.styleHints.mouseDoubleClickInterval
        }

        Timer {
            interval: 16
            repeat: true
            running: selector.scrollStep < 0 && !list.atYBeginning || selector.scrollStep > 0 && !list.atYEnd
            onTriggered: {
                const top = list.originY - list.topMargin;
                const bottom = list.originY + list.contentHeight + list.bottomMargin - list.height;
                list.contentY = Math.max(top, Math.min(bottom, list.contentY + selector.scrollStep));
                list.pinned = list.atYEnd;
                selector.extend();
            }
        }
    }

    ListScrollBar {
        flickable: list
        onPressedChanged: list.pinned = !pressed && list.atYEnd
    }

    ContextMenu {
        id: contextMenu

        onCopySelection: {
            if (chat.selectedAllId === chat.menuMessageId)
                chat.copy(messages.contentOfId(chat.menuMessageId));
            else
                chat.copy(chat.selectedText());
        }
        onCopyMessage: chat.copy(messages.contentOfId(chat.menuMessageId))
        onSelectAll: {
            chat.clearSelection();
            chat.selectedAllId = chat.menuMessageId;
        }
        onClosed: {
            if (chat.focusedId === chat.menuMessageId && chat.focusMessage(chat.focusedId))
                return;
            chat.leaveRequested();
        }
    }
}
