import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KIVO.Settings
import KIVO.State
import KIVO.Theme

// The Connection tab: the API key (masked unless asked), how to make one, a link to where, and the proxy.
ScrollView {
    id: connection

    property bool showingAPIKey: false
    readonly property string developerSettingsURL: AppState.serverURL + "/settings#developer"

    // The origin's host without scheme or port, e.g. "api.kivo.chat".
    function hostOf(origin) {
        const host = new URL(origin).hostname;
        // Qt's parser drops an IPv6 literal's brackets, which an address needs.
        return host.indexOf(":") >= 0 ? "[" + host + "]" : host;
    }

    // The key is read from the secret store on first need; this tab shows it.
    Component.onCompleted: AppState.requestApiKey()

    contentWidth: availableWidth
    // Shown at rest while there is more to see, as a desktop's scroll bars are (the style shows it only while
    // scrolling): with a large desktop font the tab no longer fits.
    ScrollBar.vertical.policy: contentHeight > availableHeight ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
    padding: 12
    topPadding: 10
    bottomPadding: 10

    ColumnLayout {
        width: connection.availableWidth
        spacing: 10

        SettingsSection {
            Layout.fillWidth: true
            title: qsTr("Authentication")

            RowLayout {
                Layout.fillWidth: true

                TextField {
                    id: apiKeyField
                    objectName: "apiKeyField"

                    // Screen readers get the name in both forms and the key only as shown: masked
                    // unless the eye button shows it. No Accessible.* on this field: that would make
                    // Qt Quick's own accessible object for it, which may be cached before this one.
                    SecretField.name: qsTr("API Key")
                    Layout.fillWidth: true
                    placeholderText: qsTr("API Key")
                    text: AppState.apiKey
                    echoMode: connection.showingAPIKey ? TextInput.Normal : TextInput.Password
                    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                    // Saved on every edit, typed or pasted.
                    onTextEdited: {
                        AppState.apiKey = text;
                        AppState.saveSettings();
                    }
                }

                ToolButton {
                    id: revealButton
                    objectName: "revealButton"

                    Accessible.name: connection.showingAPIKey ? qsTr("Hide API Key") : qsTr("Show API Key")
                    ToolTip.text: Accessible.name
                    ToolTip.visible: hovered
                    onClicked: connection.showingAPIKey = !connection.showingAPIKey

                    contentItem: SymbolImage {
                        objectName: "revealIcon"
                        implicitWidth: 16
                        implicitHeight: 16
                        name: connection.showingAPIKey ? "eye.slash" : "eye"
                        color: Theme.secondary
                    }
                }
            }

            Label {
                objectName: "secretStoreNote"
                Layout.fillWidth: true
                visible: !AppState.secretStoreAvailable
                text: qsTr("No secret service answered, so the key is kept only until KIVO quits.")
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                font.pixelSize: Theme.caption.pixelSize
                color: Theme.orange
                Accessible.name: text
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.topMargin: 4
                spacing: 6

                Label {
                    text: qsTr("To create an API key:")
                    font.pixelSize: Theme.subheadline.pixelSize
                    font.weight: Font.Medium
                }

                Repeater {
                    model: [qsTr("1. Visit %1/settings#developer").arg(connection.hostOf(AppState.serverURL)), qsTr("2. Type a memorable token name"), qsTr("3. Press Generate Token"), qsTr("4. Copy the token into the field above")]

                    Label {
                        required property string modelData

                        objectName: "instructionStep"

                        Layout.fillWidth: true
                        text: modelData
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: Theme.subheadline.pixelSize
                        color: Theme.secondary
                    }
                }

                AbstractButton {
                    id: developerLink
                    objectName: "developerLink"

                    text: qsTr("Open Developer Settings")
                    Accessible.role: Accessible.Link
                    Accessible.name: text
                    onClicked: Qt.openUrlExternally(connection.developerSettingsURL)

                    contentItem: Label {
                        text: developerLink.text
                        font.pixelSize: Theme.subheadline.pixelSize
                        font.underline: developerLink.hovered || developerLink.visualFocus
                        color: Theme.accentText
                    }
                }
            }
        }

        ProxySection {
            objectName: "proxySection"
            Layout.fillWidth: true
        }
    }
}
