import QtQuick

// A panel-sized frameless window with one rectangle and one line of text.
Window {
    width: 380
    height: 500
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    color: palette.window

    Rectangle {
        anchors.fill: parent
        anchors.margins: 12
        color: palette.base
        radius: 16

        Text {
            anchors.centerIn: parent
            text: "KIVO floor"
            color: palette.text
        }
    }
}
