import QtQuick
import KIVO.Theme

// Three pulsing dots in an empty assistant bubble, shown while a reply is awaited.
Rectangle {
    id: indicator

    // Set once the indicator is on screen; each dot then starts its own pulse.
    property bool isAnimating: false

    implicitWidth: dots.implicitWidth + 28
    implicitHeight: dots.implicitHeight + 20
    radius: Theme.bubbleRadius
    color: Theme.ultraThinMaterial
    border.width: Theme.hairline
    border.color: Theme.quaternary
    Accessible.role: Accessible.Animation

    Component.onCompleted: isAnimating = true

    Row {
        id: dots
        objectName: "dots"
        anchors.centerIn: parent
        spacing: 4

        Repeater {
            model: 3

            Rectangle {
                required property int index

                width: 6
                height: 6
                radius: 3
                color: Theme.secondary
                scale: 0.5

                SequentialAnimation on scale  {
                    running: indicator.isAnimating

                    // The start delay is applied once, so the three dots keep a fixed phase shift.
                    PauseAnimation {
                        duration: 200 * index
                    }
                    SequentialAnimation {
                        loops: Animation.Infinite

                        NumberAnimation {
                            from: 0.5
                            to: 1.0
                            duration: 600
                            easing.type: Easing.InOutCubic
                        }
                        NumberAnimation {
                            from: 1.0
                            to: 0.5
                            duration: 600
                            easing.type: Easing.InOutCubic
                        }
                    }
                }
            }
        }
    }
}
