import QtQuick
import QtQuick.Controls
// The module's own C++ types are reached through its URI, not through the directory import.
import KIVO.Hotkey

// The shortcut on a bordered button. Pressing the button starts recording: the next press with at
// least one of ⌘ ⇧ ⌥ ⌃ becomes the shortcut. Pressing the button again stops without a change.
Button {
    id: recorder

    // What the button shows while not recording, e.g. "⌘⇧M".
    property string displayString
    property bool isRecording: false

    // A shortcut was pressed: handlers store key code and mask; save follows once recording has stopped.
    signal recorded(int keyCode, int modifiers)
    signal save

    text: isRecording ? qsTr("Press keys...") : displayString
    leftPadding: 8
    rightPadding: 8
    topPadding: 4
    bottomPadding: 4
    implicitWidth: Math.max(100, implicitContentWidth + leftPadding + rightPadding)
    Accessible.name: text.length > 0 ? text : qsTr("Shortcut")
    onClicked: isRecording = !isRecording

    HotkeyCapturingView {
        id: capture

        anchors.fill: parent
        z: -1
        isCapturing: recorder.isRecording
        onKeyCaptured: (keyCode, modifiers) => {
            recorder.recorded(keyCode, modifiers);
            recorder.isRecording = false;
            recorder.save();
        }
    }
}
