import QtQuick
import QtTest
import KIVO.Hotkey

TestCase {
    id: testCase

    // What a parent sees of one recording: each signal with the recording flag at that moment.
    property var events: []

    function makeRecorder(displayString) {
        events = [];
        const recorder = createTemporaryObject(recorderComponent, testCase, {
                "displayString": displayString
            });
        verify(recorder);
        return recorder;
    }

    function startRecording(recorder) {
        mouseClick(recorder);
        compare(recorder.text, "Press keys...");
    }

    name: "HotkeyRecorderView"
    width: 300
    height: 100
    // TestCase hides itself by default; the views under test must be on screen.
    visible: true
    when: windowShown

    Component {
        id: recorderComponent

        HotkeyRecorderView {
            onRecorded: (keyCode, modifiers) => testCase.events.push(["recorded", keyCode, modifiers, isRecording])
            onSave: testCase.events.push(["save", isRecording])
        }
    }

    function test_showsTheDisplayStringUntilPressed() {
        const recorder = makeRecorder("⌘⇧M");
        compare(recorder.text, "⌘⇧M");
        compare(recorder.Accessible.name, "⌘⇧M");
        startRecording(recorder);
        compare(recorder.Accessible.name, "Press keys...");
    }

    function test_recordsWritesStopsThenSaves() {
        const recorder = makeRecorder("⌘⇧M");
        startRecording(recorder);
        keyClick(Qt.Key_K, Qt.ControlModifier | Qt.AltModifier);
        compare(events, [["recorded", 40, 6144, true], ["save", false]]);
        compare(recorder.isRecording, false);
        compare(recorder.text, "⌘⇧M", "the parent passes the new display string");
    }

    function test_pressesThatRecordNothing_data() {
        return [{
                "tag": "Escape alone",
                "key": Qt.Key_Escape,
                "modifiers": Qt.NoModifier
            }, {
                "tag": "a letter with caps lock on",
                "key": Qt.Key_A,
                "modifiers": Qt.NoModifier
            }, {
                "tag": "Space alone does not press the button",
                "key": Qt.Key_Space,
                "modifiers": Qt.NoModifier
            }, {
                "tag": "a modifier key on its own",
                "key": Qt.Key_Control,
                "modifiers": Qt.ControlModifier
            }];
    }

    function test_pressesThatRecordNothing(data) {
        const recorder = makeRecorder("⌘⇧M");
        startRecording(recorder);
        if (data.tag === "a letter with caps lock on")
            keyClick(Qt.Key_CapsLock);
        keyClick(data.key, data.modifiers);
        compare(events, []);
        compare(recorder.text, "Press keys...");
        // Pressing the button again leaves without a change.
        mouseClick(recorder);
        compare(recorder.text, "⌘⇧M");
        compare(events, []);
    }

    function test_recordsKeysWithoutANameToo() {
        const recorder = makeRecorder("⌘⇧M");
        startRecording(recorder);
        keyClick(Qt.Key_F5, Qt.MetaModifier);
        compare(events, [["recorded", 96, 256, true], ["save", false]]);
    }

    function test_idleRecorderIgnoresShortcuts() {
        const recorder = makeRecorder("⌘⇧M");
        startRecording(recorder);
        keyClick(Qt.Key_K, Qt.ControlModifier | Qt.AltModifier);
        events = [];
        // Still focused, but no longer capturing.
        keyClick(Qt.Key_J, Qt.ControlModifier | Qt.AltModifier);
        compare(events, []);
    }

    function test_emptyLabelKeepsMinimumWidth() {
        const recorder = makeRecorder("");
        compare(recorder.text, "");
        verify(recorder.width >= 100, "width " + recorder.width);
        compare(recorder.Accessible.name, "Shortcut");
    }
}
