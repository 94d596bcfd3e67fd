import QtQuick
import KIVO.Theme

// A strip with an error text and a dismiss button.
Rectangle {
    id: banner

    property string message
    signal dismiss

    implicitHeight: Math.max(bannerText.implicitHeight, dismissButton.height) + 16
    color: Qt.rgba(Theme.red.r, Theme.red.g, Theme.red.b, 0.15)
    Accessible.role: Accessible.AlertMessage
    Accessible.name: message

    SymbolImage {
        id: symbol
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 14
        height: 14
        name: "exclamationmark.triangle.fill"
        color: Theme.yellow
    }

    Text {
        id: bannerText
        objectName: "bannerText"
        anchors.left: symbol.right
        anchors.right: dismissButton.left
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        // Error texts can carry what the service sent: never interpret them as markup.
        text: banner.message
        textFormat: Text.PlainText
        font: Theme.callout
        color: Theme.primary
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    PanelButton {
        id: dismissButton
        objectName: "dismissButton"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        accessibleName: qsTr("Dismiss error")
        onClicked: banner.dismiss()

        SymbolImage {
            anchors.centerIn: parent
            width: 10
            height: 10
            name: "xmark"
            color: Theme.primary
        }
    }
}
