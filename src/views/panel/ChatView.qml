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
    property int lastVisibleEntries: -1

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
        spacing: 16
        topMargin: chat.inset
        bottomMargin: chat.inset
        boundsBehavior: Flickable.StopAtBounds
        reuseItems: true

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
        onContentHeightChanged: Qt.callLater(repin)
        onOriginYChanged: Qt.callLater(repin)
        onHeightChanged: Qt.callLater(repin)

        model: ReversedModel {
            id: messages
            sourceModel: AppState.visibleMessagesModel
        }

        delegate: MessageView {
            required property var model

            x: chat.inset
            width: list.width - 2 * chat.inset
            role: model.role
            content: model.content
        }

        // Header and footer take the row spacing themselves: the list leaves none around them.
        header: Item {
            width: list.width
            height: indicatorLoader.active ? indicatorLoader.height + list.spacing : 0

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
            width: list.width
            height: loadMore.visible ? loadMore.height + 8 + list.spacing : 0

            PanelButton {
                id: loadMore
                objectName: "loadMoreButton"
                x: chat.inset
                width: list.width - 2 * chat.inset
                height: loadMoreText.implicitHeight
                visible: AppState.visibleMessageCount < AppState.messageCount
                accessibleName: "Load earlier messages"
                onClicked: chat.loadEarlierMessages()

                Text {
                    id: loadMoreText
                    width: parent.width
                    text: "Load earlier messages"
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
}
