import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KIVO.Hotkey
import KIVO.State
import KIVO.Theme

// The General tab: panel size, notifications, launch at login, the global shortcut, the connection
// test and Quit. Every change is saved at once; there is no OK or Cancel. The controls act on their value's
// change, not on a click: a screen reader's action changes the value without one. A value that only follows
// AppState already equals it, so the model's own updates do nothing.
ScrollView {
    id: general

    enum ConnectionStatus {
        Unknown,
        Checking,
        Connected,
        Disconnected
    }

    property int connectionStatus: GeneralSettingsView.ConnectionStatus.Unknown
    // On screen: the current tab of a shown window. The test runs each time this turns on.
    readonly property bool onScreen: visible && Window.window !== null && Window.window.visible
    property bool completed: false
    // The program's name, for the command to bind where no shortcut service exists.
    property string command: "kivo"

    function statusText(status) {
        switch (status) {
        case GeneralSettingsView.ConnectionStatus.Checking:
            return qsTr("Checking...");
        case GeneralSettingsView.ConnectionStatus.Connected:
            return qsTr("Connected");
        case GeneralSettingsView.ConnectionStatus.Disconnected:
            return qsTr("Disconnected");
        default:
            return qsTr("Not tested");
        }
    }

    function statusColor(status) {
        switch (status) {
        case GeneralSettingsView.ConnectionStatus.Checking:
            return Theme.yellow;
        case GeneralSettingsView.ConnectionStatus.Connected:
            return Theme.green;
        case GeneralSettingsView.ConnectionStatus.Disconnected:
            return Theme.red;
        default:
            return Theme.gray;
        }
    }

    // Tests may overlap; each answer is applied as it comes, so the last one to finish decides.
    function testConnection() {
        connectionStatus = GeneralSettingsView.ConnectionStatus.Checking;
        AppState.requestHealthCheck();
    }

    contentWidth: availableWidth
    // Shown at rest while there is more to see, as a desktop's scroll bars are (the style shows it only while
    // scrolling): with a large desktop font the tab no longer fits.
    ScrollBar.vertical.policy: contentHeight > availableHeight ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
    padding: 12
    topPadding: 10
    bottomPadding: 10
    // Only once complete: before that the answer (immediate without a key) could arrive unheard.
    onOnScreenChanged: {
        if (onScreen && completed)
            testConnection();
    }
    Component.onCompleted: {
        completed = true;
        if (onScreen)
            testConnection();
    }

    Connections {
        function onHealthCheckFinished(healthy) {
            general.connectionStatus = healthy ? GeneralSettingsView.ConnectionStatus.Connected : GeneralSettingsView.ConnectionStatus.Disconnected;
        }

        target: AppState
    }

    ColumnLayout {
        width: general.availableWidth
        spacing: 10

        SettingsSection {
            Layout.fillWidth: true

            RowLayout {
                Layout.fillWidth: true

                Label {
                    text: qsTr("Popover Size")
                    Layout.fillWidth: true
                }

                ComboBox {
                    id: popoverSizePicker
                    objectName: "popoverSizePicker"

                    model: [qsTr("Small"), qsTr("Medium"), qsTr("Large")]
                    currentIndex: AppState.popoverSize
                    Accessible.name: qsTr("Popover Size")
                    // Choosing the size already set changes nothing, so nothing is saved.
                    onCurrentIndexChanged: {
                        if (currentIndex < 0 || currentIndex === AppState.popoverSize)
                            return;
                        AppState.popoverSize = currentIndex;
                        AppState.saveSettings();
                    }
                }
            }

            Switch {
                id: notificationsToggle
                objectName: "notificationsToggle"

                Layout.fillWidth: true
                leftPadding: 0
                topPadding: 2
                bottomPadding: 2
                text: qsTr("Enable Notifications")
                checked: AppState.notificationsEnabled
                Accessible.name: text
                // Desktop notifications need no permission here, so turning them on asks nothing.
                onCheckedChanged: {
                    if (checked === AppState.notificationsEnabled)
                        return;
                    AppState.notificationsEnabled = checked;
                    AppState.saveSettings();
                }
            }

            Switch {
                id: launchAtLoginToggle
                objectName: "launchAtLoginToggle"

                Layout.fillWidth: true
                leftPadding: 0
                topPadding: 2
                bottomPadding: 2
                text: qsTr("Launch at Login")
                checked: AppState.launchAtLogin
                Accessible.name: text
                onCheckedChanged: {
                    if (checked === AppState.launchAtLogin)
                        return;
                    AppState.launchAtLogin = checked;
                    AppState.saveSettings();
                    AppState.registerLoginItem(checked);
                }
            }

            // Why the last change of the switch did not take effect (the switch keeps the user's choice).
            Label {
                objectName: "loginItemError"

                visible: AppState.loginItemError !== ""
                Layout.fillWidth: true
                text: AppState.loginItemError
                // The reason may quote a path.
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: Theme.subheadline.pixelSize
                color: Theme.red
                Accessible.name: text
            }
        }

        SettingsSection {
            Layout.fillWidth: true
            title: qsTr("Global Hotkey")

            Switch {
                id: hotkeyToggle
                objectName: "hotkeyToggle"

                Layout.fillWidth: true
                leftPadding: 0
                topPadding: 2
                bottomPadding: 2
                text: qsTr("Enable Hotkey")
                checked: AppState.hotkeyEnabled
                Accessible.name: text
                onCheckedChanged: {
                    if (checked === AppState.hotkeyEnabled)
                        return;
                    AppState.hotkeyEnabled = checked;
                    AppState.saveSettings();
                }
            }

            RowLayout {
                objectName: "shortcutRow"
                Layout.fillWidth: true
                visible: AppState.hotkeyEnabled

                Label {
                    text: qsTr("Shortcut")
                    Layout.fillWidth: true
                }

                // Re-created with the row, so hiding the row also ends a recording.
                Loader {
                    active: AppState.hotkeyEnabled

                    sourceComponent: HotkeyRecorderView {
                        objectName: "hotkeyRecorder"
                        displayString: AppState.hotkeyDisplayString
                        onRecorded: (keyCode, modifiers) => {
                            AppState.hotkeyKeyCode = keyCode;
                            AppState.hotkeyModifiers = modifiers;
                        }
                        onSave: AppState.saveSettings()
                    }
                }
            }

            // Whether the desktop bound the shortcut. Where it cannot, the command to bind instead.
            ColumnLayout {
                objectName: "hotkeyStatus"
                Layout.fillWidth: true
                visible: AppState.hotkeyEnabled && AppState.hotkeyState !== AppState.Off
                spacing: 6

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6

                    Rectangle {
                        objectName: "hotkeyStateDot"
                        Layout.alignment: Qt.AlignTop
                        // Centred on the label's first line.
                        Layout.topMargin: (stateLineMetrics.height - height) / 2
                        implicitWidth: 8
                        implicitHeight: 8
                        radius: 4
                        color: AppState.hotkeyState === AppState.Bound ? Theme.green : AppState.hotkeyState === AppState.Pending ? Theme.yellow : Theme.orange
                    }

                    FontMetrics {
                        id: stateLineMetrics

                        font: hotkeyStateLabel.font
                    }

                    Label {
                        id: hotkeyStateLabel
                        objectName: "hotkeyStateLabel"

                        Layout.fillWidth: true
                        text: {
                            switch (AppState.hotkeyState) {
                            case AppState.Bound:
                                return qsTr("Bound: works in every application");
                            case AppState.Pending:
                                return qsTr("Waiting for the desktop to bind it...");
                            default:
                                return qsTr("Not available on this desktop: %1").arg(AppState.hotkeyUnavailableReason);
                            }
                        }
                        // The reason may quote the desktop's own error text.
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: Theme.secondary
                        Accessible.name: text
                    }
                }

                Label {
                    visible: AppState.hotkeyState === AppState.Unavailable
                    Layout.fillWidth: true
                    text: qsTr("Bind this command in the desktop's keyboard settings instead:")
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.subheadline.pixelSize
                    color: Theme.secondary
                    Accessible.name: text
                }

                RowLayout {
                    visible: AppState.hotkeyState === AppState.Unavailable
                    Layout.fillWidth: true
                    spacing: 6

                    TextField {
                        id: toggleCommand
                        objectName: "toggleCommand"

                        Layout.fillWidth: true
                        text: general.command + " toggle"
                        readOnly: true
                        selectByMouse: true
                        font.family: "monospace"
                        Accessible.name: qsTr("Command to bind")
                    }

                    Button {
                        objectName: "copyCommandButton"
                        text: qsTr("Copy")
                        Accessible.name: qsTr("Copy command")
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Copy the command to the clipboard")
                        onClicked: {
                            toggleCommand.selectAll();
                            toggleCommand.copy();
                            toggleCommand.deselect();
                        }
                    }
                }
            }
        }

        SettingsSection {
            Layout.fillWidth: true
            title: qsTr("Connection Status")

            RowLayout {
                Layout.fillWidth: true
                spacing: 6

                Rectangle {
                    objectName: "connectionStatusDot"
                    implicitWidth: 8
                    implicitHeight: 8
                    radius: 4
                    color: general.statusColor(general.connectionStatus)
                }

                Label {
                    id: statusLabel
                    objectName: "connectionStatusLabel"

                    text: general.statusText(general.connectionStatus)
                    color: Theme.secondary
                    Layout.fillWidth: true
                    Accessible.name: text
                }

                Button {
                    objectName: "testButton"
                    text: qsTr("Test")
                    Accessible.name: text
                    onClicked: general.testConnection()
                }
            }

            // Why the test failed, e.g. that the proxy refused the connection.
            Label {
                objectName: "connectionError"

                Layout.fillWidth: true
                visible: general.connectionStatus === GeneralSettingsView.ConnectionStatus.Disconnected && text.length > 0
                text: AppState.healthCheckError
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                font.pixelSize: Theme.caption.pixelSize
                color: Theme.red
                Accessible.name: text
            }
        }

        SettingsSection {
            Layout.fillWidth: true

            Button {
                objectName: "quitButton"
                flat: true
                leftPadding: 0
                text: qsTr("Quit KIVO")
                Accessible.name: text
                palette.buttonText: Theme.red
                // At once, with no question; settings are already saved.
                onClicked: Qt.quit()
            }
        }
    }
}
