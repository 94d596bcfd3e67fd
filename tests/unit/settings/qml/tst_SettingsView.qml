import QtQuick
import QtTest
import KIVO.Settings
import KIVO.State
import KIVO.TestProbe

TestCase {
    id: testCase

    function child(view, name) {
        const item = findChild(view, name);
        verify(item, name);
        return item;
    }

    name: "SettingsView"
    width: 450
    height: 350
    // TestCase hides itself by default; the views under test must be on screen.
    visible: true
    when: windowShown

    function init() {
        Probe.reset();
    }

    SignalSpy {
        id: closeSpy

        signalName: "closeRequested"
    }

    Component {
        id: viewComponent

        SettingsView {
        }
    }

    function test_twoTabsGeneralFirst() {
        const view = createTemporaryObject(viewComponent, testCase);
        compare(view.width, 450);
        compare(view.height, 350);
        compare(child(view, "GeneralTab").text, "General");
        compare(child(view, "GeneralTabIcon").name, "gear");
        compare(child(view, "ConnectionTab").text, "Connection");
        compare(child(view, "ConnectionTabIcon").name, "network");
        verify(child(view, "generalSettings").visible);
        verify(!child(view, "connectionSettings").visible);
    }

    function test_generalTabTestsEachTimeItIsShown() {
        const view = createTemporaryObject(viewComponent, testCase);
        const status = child(view, "connectionStatusLabel");
        tryCompare(status, "text", "Connected");
        compare(Probe.healthRequests(), 1);
        mouseClick(child(view, "ConnectionTab"));
        verify(child(view, "connectionSettings").visible);
        verify(!child(view, "generalSettings").visible);
        Probe.setServiceKey("rotated-key");
        mouseClick(child(view, "GeneralTab"));
        compare(status.text, "Checking...");
        tryCompare(status, "text", "Disconnected");
        compare(Probe.healthRequests(), 2);
    }

    // Escape and Ctrl+W ask the shell to close the window, except while a shortcut is being recorded: the recorder
    // takes those keys as it takes any other.
    function test_escapeOrCtrlWClosesButNotWhileRecording() {
        AppState.hotkeyEnabled = true;
        const view = createTemporaryObject(viewComponent, testCase);
        closeSpy.target = view;
        closeSpy.clear();
        keyClick(Qt.Key_Escape);
        compare(closeSpy.count, 1);
        keySequence("Ctrl+W");
        compare(closeSpy.count, 2);
        const recorder = child(view, "hotkeyRecorder");
        mouseClick(recorder);
        compare(recorder.text, "Press keys...");
        keyClick(Qt.Key_Escape);
        compare(recorder.text, "Press keys...");
        keySequence("Ctrl+W");
        compare(recorder.text, "⌃W");
        compare(closeSpy.count, 2);
        keyClick(Qt.Key_Escape);
        compare(closeSpy.count, 3);
    }
}
