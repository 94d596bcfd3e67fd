import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KIVO.Settings
import KIVO.State
import KIVO.Theme

// The Connection tab's proxy: the desktop's (the default), none, or one of the user's own. Every change is
// saved at once and applies to the next request. Manual values are kept as typed, mistakes included: the
// line under them says what is wrong, and nothing typed is lost.
SettingsSection {
    id: proxy

    readonly property bool manual: AppState.proxyMode === AppState.Manual

    // Saves a mode or type chosen by the user; the state's own updates equal it and save nothing.
    function choose(property, value) {
        if (AppState[property] === value)
            return;
        AppState[property] = value;
        AppState.saveSettings();
    }

    title: qsTr("Proxy")

    // The password is read from the secret store on first need; this section shows it masked.
    Component.onCompleted: AppState.requestProxyPassword()

    Repeater {
        model: [{
                "text": qsTr("System proxy"),
                "mode": AppState.System,
                "name": "systemProxyButton"
            }, {
                "text": qsTr("No proxy"),
                "mode": AppState.None,
                "name": "noProxyButton"
            }, {
                "text": qsTr("Manual"),
                "mode": AppState.Manual,
                "name": "manualProxyButton"
            }]

        RadioButton {
            required property var modelData

            objectName: modelData.name
            Layout.fillWidth: true
            topPadding: 2
            bottomPadding: 2
            text: modelData.text
            checked: AppState.proxyMode === modelData.mode
            Accessible.name: text
            onCheckedChanged: {
                if (checked)
                    proxy.choose("proxyMode", modelData.mode);
            }
        }
    }

    GridLayout {
        objectName: "manualProxyFields"

        Layout.fillWidth: true
        Layout.leftMargin: 24
        visible: proxy.manual
        columns: 2
        columnSpacing: 8
        rowSpacing: 4

        Label {
            text: qsTr("Type")
        }

        RowLayout {
            spacing: 12

            Repeater {
                model: [{
                        "text": qsTr("HTTP"),
                        "type": AppState.Http,
                        "name": "httpProxyButton"
                    }, {
                        "text": qsTr("SOCKS5"),
                        "type": AppState.Socks5,
                        "name": "socksProxyButton"
                    }]

                RadioButton {
                    required property var modelData

                    objectName: modelData.name
                    topPadding: 2
                    bottomPadding: 2
                    text: modelData.text
                    checked: AppState.proxyType === modelData.type
                    Accessible.name: qsTr("Proxy type %1").arg(text)
                    onCheckedChanged: {
                        if (checked)
                            proxy.choose("proxyType", modelData.type);
                    }
                }
            }
        }

        Label {
            text: qsTr("Host")
        }

        TextField {
            objectName: "proxyHostField"

            Layout.fillWidth: true
            placeholderText: qsTr("proxy.example.com")
            text: AppState.proxyHost
            Accessible.name: qsTr("Proxy host")
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            onTextEdited: {
                AppState.proxyHost = text;
                AppState.saveSettings();
            }
        }

        Label {
            text: qsTr("Port")
        }

        TextField {
            id: portField
            objectName: "proxyPortField"

            Layout.preferredWidth: 80
            placeholderText: qsTr("3128")
            Accessible.name: qsTr("Proxy port")
            inputMethodHints: Qt.ImhDigitsOnly
            // Five digits at most, so a port out of range can be typed and then explained, not refused.
            validator: RegularExpressionValidator {
                regularExpression: /[0-9]{0,5}/
            }
            // Set once, not bound: a typed "0" or "080" stays as typed instead of coming back as the number.
            Component.onCompleted: text = AppState.proxyPort > 0 ? String(AppState.proxyPort) : ""
            onTextEdited: {
                AppState.proxyPort = text.length > 0 ? parseInt(text, 10) : 0;
                AppState.saveSettings();
            }
        }

        Label {
            text: qsTr("User name")
        }

        TextField {
            objectName: "proxyUserField"

            Layout.fillWidth: true
            placeholderText: qsTr("Optional")
            text: AppState.proxyUser
            Accessible.name: qsTr("Proxy user name")
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            onTextEdited: {
                AppState.proxyUser = text;
                AppState.saveSettings();
            }
        }

        Label {
            text: qsTr("Password")
        }

        TextField {
            objectName: "proxyPasswordField"

            // Masked always; screen readers get the name and only the mask (see SecretField).
            SecretField.name: qsTr("Proxy password")
            Layout.fillWidth: true
            placeholderText: qsTr("Optional")
            text: AppState.proxyPassword
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            onTextEdited: {
                AppState.proxyPassword = text;
                AppState.saveSettings();
            }
        }
    }

    Label {
        objectName: "proxyProblem"

        Layout.fillWidth: true
        Layout.leftMargin: 24
        visible: proxy.manual && text.length > 0
        text: AppState.proxyProblem
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font.pixelSize: Theme.caption.pixelSize
        color: Theme.red
        Accessible.name: text
    }
}
