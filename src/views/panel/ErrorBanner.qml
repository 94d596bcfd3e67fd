import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KIVO.Theme

// A strip with an error text and a dismiss button.
Rectangle {
    id: banner

    property string message
    signal dismiss

    implicitHeight: row.implicitHeight + 16
    color: Qt.rgba(Theme.red.r, Theme.red.g, Theme.red.b, 0.15)
    Accessible.role: Accessible.AlertMessage
    Accessible.name: message

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 8

        SymbolImage {
            name: "exclamationmark.triangle.fill"
            color: Theme.yellow
            Layout.preferredWidth: 14
            Layout.preferredHeight: 14
        }

        Text {
            objectName: "bannerText"
            Layout.fillWidth: true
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

        AbstractButton {
            id: dismissButton
            objectName: "dismissButton"
            implicitWidth: 16
            implicitHeight: 16
            focusPolicy: Qt.TabFocus
            background: null
            contentItem: Item {
                SymbolImage {
                    anchors.centerIn: parent
                    width: 10
                    height: 10
                    name: "xmark"
                    color: Theme.primary
                }
            }
            Accessible.name: "Dismiss error"
            onClicked: banner.dismiss()
        }
    }
}
