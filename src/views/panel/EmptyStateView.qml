import QtQuick
import KIVO.Theme

// Shown while there is no conversation yet.
Item {
    id: empty

    Column {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, empty.width - 32)
        spacing: 8

        SymbolImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 36
            height: 36
            name: "bubble.left.and.bubble.right"
            color: Theme.secondary
        }

        Text {
            width: Math.min(implicitWidth, empty.width - 32)
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Start a conversation")
            textFormat: Text.PlainText
            font: Theme.headline
            color: Theme.secondary
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }

        Text {
            width: Math.min(implicitWidth, empty.width - 32)
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Type a message below to chat with KIVO")
            textFormat: Text.PlainText
            font: Theme.caption
            color: Theme.tertiary
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
