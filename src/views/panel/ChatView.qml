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
    // The message and the text item the context menu was opened for.
    property string menuMessageId: ""
    property var menuTextItem: null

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

    // Gives the keyboard focus to a message, scrolled into view; false when there is no such message.
    function focusMessage(id) {
        const row = messages.lastRowOfId(id);
        if (row < 0)
            return false;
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

    function openMenu(id, textItem, point) {
        menuMessageId = id;
        menuTextItem = textItem;
        contextMenu.canCopy = selectedAllId === id || (textItem !== null && textItem.selectedText.length > 0);
        contextMenu.openAt(point.x, point.y);
    }

    // The context menu of the focused message, at the top of its bottom segment.
    function openFocusedMenu() {
        const item = list.currentItem;
        if (!item || focusedId === "")
            return;
        const point = item.mapToItem(chat, item.width / 3, item.height / 2);
        openMenu(focusedId, item.textItem, point);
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
                chat.copy(messages.contentOfId(chat.focusedId));
            } else if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && event.modifiers & Qt.ShiftModifier)) {
                chat.openFocusedMenu();
            } else if (event.key === Qt.Key_Tab || event.key === Qt.Key_Escape) {
                chat.leaveRequested();
            } else {
                return;
            }
            event.accepted = true;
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

            onHoverChanged: hovered => {
                if (hovered)
                    chat.hoveredId = model.messageId;
                else if (chat.hoveredId === model.messageId)
                    chat.hoveredId = "";
            }
            onMenuRequested: (px, py) => chat.openMenu(model.messageId, textItem, mapToItem(chat, px, py))
            onCopyMessageRequested: chat.copy(model.content)
            onCopyRequested: text => chat.copy(text)
            onSelectAllRequested: chat.selectedAllId = model.messageId
            onTextPressed: chat.selectedAllId = ""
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

    ListScrollBar {
        flickable: list
        onPressedChanged: list.pinned = !pressed && list.atYEnd
    }

    ContextMenu {
        id: contextMenu

        onCopySelection: {
            if (chat.selectedAllId === chat.menuMessageId)
                chat.copy(messages.contentOfId(chat.menuMessageId));
            else if (chat.menuTextItem)
                chat.copy(chat.menuTextItem.selectedText);
        }
        onCopyMessage: chat.copy(messages.contentOfId(chat.menuMessageId))
        onSelectAll: chat.selectedAllId = chat.menuMessageId
        onClosed: {
            if (chat.focusedId === chat.menuMessageId && chat.focusMessage(chat.focusedId))
                return;
            chat.leaveRequested();
        }
    }
}
