import QtQuick
import QtTest
import KIVO.Settings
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
}
