import QtQuick
import QtQuick.Layouts
import KIVO.Theme

// Shown while there is no conversation yet.
Item {
    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 32)
        spacing: 8

        SymbolImage {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            name: "bubble.left.and.bubble.right"
            color: Theme.secondary
        }

        Text {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: parent.width
            text: "Start a conversation"
            textFormat: Text.PlainText
            font: Theme.headline
            color: Theme.secondary
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }

        Text {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: parent.width
            text: "Type a message below to chat with KIVO"
            textFormat: Text.PlainText
            font: Theme.caption
            color: Theme.tertiary
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
