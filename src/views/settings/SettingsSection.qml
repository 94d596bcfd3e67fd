import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KIVO.Theme

// One group of a grouped form: an optional header over rows on a rounded, outlined background.
ColumnLayout {
    id: section

    property string title
    default property alias rows: rowsLayout.data

    spacing: 3

    Label {
        visible: section.title.length > 0
        text: section.title
        font.pixelSize: Theme.subheadline.pixelSize
        font.weight: Font.DemiBold
        color: Theme.secondary
        leftPadding: 4
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: rowsLayout.implicitHeight + 12
        radius: 8
        color: Theme.ultraThinMaterial
        border.color: Theme.quaternary
        border.width: Theme.hairline

        ColumnLayout {
            id: rowsLayout

            anchors.fill: parent
            anchors.margins: 6
            spacing: 2
        }
    }
}
