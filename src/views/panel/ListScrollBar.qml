import QtQuick
import KIVO.Theme

// A thin vertical scroll bar for a Flickable whose content is taller than the view: it shows where
// the view is while it moves or the pointer is on it, widens under the pointer, and can be dragged.
Item {
    id: bar

    required property Flickable flickable
    readonly property alias pressed: drag.pressed
    readonly property bool needed: flickable.visibleArea.heightRatio < 1

    anchors.top: flickable.top
    anchors.bottom: flickable.bottom
    anchors.right: flickable.right
    width: 10
    visible: needed && flickable.visible
    Accessible.role: Accessible.ScrollBar

    Rectangle {
        id: handle
        readonly property real span: bar.height - 4
        x: bar.width - width - 2
        readonly property real travel: span - height
        readonly property real fraction: {
            const area = bar.flickable.visibleArea;
            return area.heightRatio < 1 ? Math.max(0, Math.min(1, area.yPosition / (1 - area.heightRatio))) : 0;
        }
        y: 2 + fraction * travel
        width: drag.containsMouse || drag.pressed ? 6 : 4
        height: Math.max(20, bar.flickable.visibleArea.heightRatio * span)
        radius: width / 2
        color: Theme.primary
        // Out of sight while the view rests; it shows while the view moves or the pointer is on it.
        opacity: drag.pressed ? 0.5 : (drag.containsMouse || bar.flickable.moving ? 0.35 : 0)

        Behavior on opacity  {
            NumberAnimation {
                duration: 150
            }
        }
    }

    MouseArea {
        id: drag
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true

        property real grabOffset: 0

        function scrollTo(handleTop) {
            const f = bar.flickable;
            const travel = handle.travel;
            const range = f.contentHeight + f.topMargin + f.bottomMargin - f.height;
            if (travel <= 0 || range <= 0)
                return;
            const fraction = Math.max(0, Math.min(1, (handleTop - 2) / travel));
            f.contentY = f.originY - f.topMargin + fraction * range;
        }

        onPressed: mouse => {
            const onHandle = mouse.y >= handle.y && mouse.y <= handle.y + handle.height;
            grabOffset = onHandle ? mouse.y - handle.y : handle.height / 2;
            scrollTo(mouse.y - grabOffset);
        }
        onPositionChanged: mouse => {
            if (pressed)
                scrollTo(mouse.y - grabOffset);
        }
    }
}
