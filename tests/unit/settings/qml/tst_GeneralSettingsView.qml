import QtQuick
import QtTest
import KIVO.Settings
import KIVO.State
import KIVO.TestProbe
import KIVO.Theme

TestCase {
    id: testCase

    function makeView() {
        const view = createTemporaryObject(viewComponent, testCase);
        verify(view);
        return view;
    }

    function child(view, name) {
        const item = findChild(view, name);
        verify(item, name);
        return item;
    }

    function statusOf(view) {
        return child(view, "connectionStatusLabel").text;
    }

    name: "GeneralSettingsView"
    width: 450
    height: 600
    // TestCase hides itself by default; the views under test must be on screen.
    visible: true
    when: windowShown

    function init() {
        Probe.reset();
    }

    Component {
        id: viewComponent

        GeneralSettingsView {
            width: testCase.width
            height: testCase.height
        }
    }

    function test_testsTheConnectionWhenShown_data() {
        return [{
                "tag": "valid key",
                "key": "kivo-dev-key",
                "status": "Connected",
                "color": Theme.green,
                "requests": 1
            }, {
                "tag": "wrong key",
                "key": "not-the-key",
                "status": "Disconnected",
                "color": Theme.red,
                "requests": 1
            }, {
                "tag": "no key: nothing is asked",
                "key": "",
                "status": "Disconnected",
                "color": Theme.red,
                "requests": 0
            }];
    }

    function test_testsTheConnectionWhenShown(data) {
        AppState.apiKey = data.key;
        const view = makeView();
        // Without a key the answer is known at once.
        if (data.requests > 0) {
            compare(statusOf(view), "Checking...");
            compare(child(view, "connectionStatusDot").color, Theme.yellow);
        }
        tryCompare(child(view, "connectionStatusLabel"), "text", data.status);
        const dot = child(view, "connectionStatusDot");
        compare(dot.color, data.color);
        compare(dot.width, 8);
        compare(dot.height, 8);
        compare(Probe.healthRequests(), data.requests);
    }

    function test_testButtonUsesTheCurrentKey() {
        const view = makeView();
        tryCompare(child(view, "connectionStatusLabel"), "text", "Connected");
        Probe.setServiceKey("rotated-key");
        mouseClick(child(view, "testButton"));
        compare(statusOf(view), "Checking...");
        tryCompare(child(view, "connectionStatusLabel"), "text", "Disconnected");
        AppState.apiKey = "rotated-key";
        mouseClick(child(view, "testButton"));
        tryCompare(child(view, "connectionStatusLabel"), "text", "Connected");
    }

    function test_theLastTestToFinishDecides() {
        const view = makeView();
        tryCompare(child(view, "connectionStatusLabel"), "text", "Connected");
        // The first of two overlapping tests answers last, and unhealthy.
        Probe.delayNextHealthAnswer(500);
        mouseClick(child(view, "testButton"));
        mouseClick(child(view, "testButton"));
        tryCompare(child(view, "connectionStatusLabel"), "text", "Disconnected");
        compare(Probe.healthRequests(), 3);
    }

    function test_pickerSavesTheSize() {
        const view = makeView();
        const picker = child(view, "popoverSizePicker");
        compare(picker.currentText, "Medium");
        compare(picker.model, ["Small", "Medium", "Large"]);
        picker.forceActiveFocus();
        keyClick(Qt.Key_Down);
        compare(AppState.popoverSize, PopoverSize.Large);
        compare(Probe.stored("popoverSize"), "large");
        keyClick(Qt.Key_Up);
        keyClick(Qt.Key_Up);
        compare(AppState.popoverSize, PopoverSize.Small);
        compare(Probe.stored("popoverSize"), "small");
    }

    // Choosing the size already set saves nothing and leaves the shortcut alone.
    function test_pickerSavesOnlyAChange() {
        AppState.hotkeyEnabled = true;
        const view = makeView();
        const picker = child(view, "popoverSizePicker");
        activations.target = picker;
        activations.clear();
        const registrations = Probe.hotkeyRegistrations();
        const choose = index => {
            picker.forceActiveFocus();
            keyClick(Qt.Key_Space);
            tryCompare(picker.popup, "opened", true);
            while (picker.highlightedIndex < index)
                keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Return);
            tryCompare(picker.popup, "visible", false);
        };
        choose(PopoverSize.Medium);
        compare(activations.count, 1);
        compare(AppState.popoverSize, PopoverSize.Medium);
        compare(Probe.stored("popoverSize"), undefined);
        compare(Probe.hotkeyRegistrations(), registrations);
        choose(PopoverSize.Large);
        compare(activations.count, 2);
        compare(Probe.stored("popoverSize"), "large");
        compare(Probe.hotkeyRegistrations(), registrations + 1);
    }

    SignalSpy {
        id: activations
        signalName: "activated"
    }

    function test_togglesSaveAtOnce_data() {
        return [{
                "tag": "notifications",
                "toggle": "notificationsToggle",
                "key": "notificationsEnabled",
                "from": true
            }, {
                "tag": "launch at login",
                "toggle": "launchAtLoginToggle",
                "key": "launchAtLogin",
                "from": false
            }, {
                "tag": "hotkey",
                "toggle": "hotkeyToggle",
                "key": "hotkeyEnabled",
                "from": false
            }];
    }

    function test_togglesSaveAtOnce(data) {
        const view = makeView();
        const toggle = child(view, data.toggle);
        compare(toggle.checked, data.from);
        mouseClick(toggle);
        compare(AppState[data.key], !data.from);
        compare(Probe.stored(data.key), !data.from);
        mouseClick(toggle);
        compare(AppState[data.key], data.from);
        compare(Probe.stored(data.key), data.from);
    }

    // A screen reader's "Toggle" action changes the value without a click: it saves all the same.
    function test_accessibleToggleSavesAtOnce_data() {
        return test_togglesSaveAtOnce_data();
    }

    function test_accessibleToggleSavesAtOnce(data) {
        const view = makeView();
        const toggle = child(view, data.toggle);
        verify(Probe.doAccessibleAction(toggle, "Toggle"), "the switch offers a Toggle action");
        compare(toggle.checked, !data.from);
        compare(AppState[data.key], !data.from);
        compare(Probe.stored(data.key), !data.from);
        verify(Probe.doAccessibleAction(toggle, "Toggle"));
        compare(AppState[data.key], data.from);
        compare(Probe.stored(data.key), data.from);
        compare(Probe.loginItemCalls(), data.key === "launchAtLogin" ? [true, false] : []);
    }

    // A size set without the picker's activation (as an assistive tool sets the value) is saved too.
    function test_pickerSavesAValueSetWithoutActivation() {
        const view = makeView();
        const picker = child(view, "popoverSizePicker");
        picker.currentIndex = PopoverSize.Small;
        compare(AppState.popoverSize, PopoverSize.Small);
        compare(Probe.stored("popoverSize"), "small");
    }

    // Changes made elsewhere show in the controls, and the controls save and register nothing for them.
    function test_changesOfTheStateSaveNothing() {
        const view = makeView();
        const registrations = Probe.hotkeyRegistrations();
        AppState.notificationsEnabled = false;
        AppState.launchAtLogin = true;
        AppState.hotkeyEnabled = true;
        AppState.popoverSize = PopoverSize.Large;
        compare(child(view, "notificationsToggle").checked, false);
        compare(child(view, "launchAtLoginToggle").checked, true);
        compare(child(view, "hotkeyToggle").checked, true);
        compare(child(view, "popoverSizePicker").currentIndex, PopoverSize.Large);
        for (const key of ["notificationsEnabled", "launchAtLogin", "hotkeyEnabled", "popoverSize"])
            compare(Probe.stored(key), undefined, key);
        compare(Probe.loginItemCalls(), []);
        compare(Probe.hotkeyRegistrations(), registrations);
    }

    // A login-item change that fails says why under the switch, which keeps the user's choice.
    function test_loginItemFailureShowsUnderTheSwitch() {
        const view = makeView();
        const toggle = child(view, "launchAtLoginToggle");
        const error = child(view, "loginItemError");
        verify(!error.visible);
        const reason = "/home/u/.config/autostart/chat.kivo.KIVO.desktop was not written by KIVO; KIVO leaves it as it is";
        Probe.failLoginItem(reason);
        mouseClick(toggle);
        verify(toggle.checked);
        compare(Probe.stored("launchAtLogin"), true);
        verify(error.visible);
        compare(error.text, "Failed to set launch at login: " + reason);
        Probe.failLoginItem("");
        mouseClick(toggle);
        verify(!error.visible);
    }

    function test_launchAtLoginRegistersTheLoginItem() {
        const view = makeView();
        mouseClick(child(view, "launchAtLoginToggle"));
        mouseClick(child(view, "launchAtLoginToggle"));
        compare(Probe.loginItemCalls(), [true, false]);
        compare(Probe.loginItemCalls().length, 2, "other toggles leave the login item alone");
        mouseClick(child(view, "notificationsToggle"));
        compare(Probe.loginItemCalls().length, 2);
    }

    function test_hotkeyToggleShowsTheRowAndRegisters() {
        const view = makeView();
        const row = child(view, "shortcutRow");
        verify(!row.visible);
        mouseClick(child(view, "hotkeyToggle"));
        verify(row.visible);
        compare(Probe.liveHotkeys(), 1);
        compare(Probe.registeredHotkey(), [46, 768]);
        compare(child(view, "hotkeyRecorder").text, "⌘⇧M");
        mouseClick(child(view, "hotkeyToggle"));
        verify(!row.visible);
        compare(Probe.liveHotkeys(), 0);
    }

    function test_recordingStoresAndRegistersOnce() {
        AppState.hotkeyEnabled = true;
        const view = makeView();
        const recorder = child(view, "hotkeyRecorder");
        mouseClick(recorder);
        compare(recorder.text, "Press keys...");
        const before = Probe.hotkeyRegistrations();
        keyClick(Qt.Key_K, Qt.ControlModifier | Qt.AltModifier);
        compare(recorder.text, "⌥⌃K");
        compare(AppState.hotkeyKeyCode, 40);
        compare(AppState.hotkeyModifiers, 6144);
        compare(Probe.stored("hotkeyKeyCode"), 40);
        compare(Probe.stored("hotkeyModifiers"), 6144);
        compare(Probe.hotkeyRegistrations(), before + 1);
        compare(Probe.registeredHotkey(), [40, 6144]);
        compare(Probe.liveHotkeys(), 1);
    }

    function test_hidingTheRowEndsRecording() {
        AppState.hotkeyEnabled = true;
        const view = makeView();
        mouseClick(child(view, "hotkeyRecorder"));
        compare(child(view, "hotkeyRecorder").text, "Press keys...");
        mouseClick(child(view, "hotkeyToggle"));
        mouseClick(child(view, "hotkeyToggle"));
        compare(child(view, "hotkeyRecorder").text, "⌘⇧M");
        keyClick(Qt.Key_K, Qt.ControlModifier | Qt.AltModifier);
        compare(AppState.hotkeyKeyCode, 46);
    }

    function test_unnamedKeyWithoutModifiersShowsAnEmptyButton() {
        AppState.hotkeyEnabled = true;
        AppState.hotkeyKeyCode = 122;
        AppState.hotkeyModifiers = 0;
        const view = makeView();
        const recorder = child(view, "hotkeyRecorder");
        compare(recorder.text, "");
        verify(recorder.width >= 100, "width " + recorder.width);
    }

    function test_shortcutStateUnderTheRecorder() {
        const view = makeView();
        const status = child(view, "hotkeyStatus");
        const label = child(view, "hotkeyStateLabel");
        const command = child(view, "toggleCommand");
        verify(!status.visible, "nothing to tell while the hotkey is off");

        // A desktop that asks the user first.
        Probe.holdHotkeyAnswers(true);
        mouseClick(child(view, "hotkeyToggle"));
        verify(status.visible);
        compare(label.text, "Waiting for the desktop to bind it...");
        compare(child(view, "hotkeyStateDot").color, Theme.yellow);
        verify(!command.visible);
        Probe.answerHotkeys();
        tryCompare(label, "text", "Bound: works in every application");
        compare(child(view, "hotkeyStateDot").color, Theme.green);
        verify(!command.visible);
        compare(Probe.accessibleView(label).name, "Bound: works in every application");
    }

    function test_anUnavailableShortcutOffersTheCommand() {
        Probe.refuseHotkeys("another application has taken this key combination");
        const view = makeView();
        mouseClick(child(view, "hotkeyToggle"));
        const label = child(view, "hotkeyStateLabel");
        compare(label.text, "Not available on this desktop: another application has taken this key combination");
        compare(child(view, "hotkeyStateDot").color, Theme.orange);
        const command = child(view, "toggleCommand");
        const copy = child(view, "copyCommandButton");
        verify(command.visible);
        verify(copy.visible);
        compare(command.text, "kivo toggle");
        verify(command.readOnly);
        // Selectable, so it can also be copied by hand.
        command.selectAll();
        compare(command.selectedText, "kivo toggle");
        command.deselect();
        compare(Probe.accessibleView(command).name, "Command to bind");
        compare(Probe.accessibleView(copy).name, "Copy command");
        mouseClick(copy);
        compare(Probe.clipboardText(), "kivo toggle");
        compare(command.selectedText, "", "the copy leaves no selection behind");

        // Freed on the desktop: the next save binds, and the command goes.
        Probe.refuseHotkeys("");
        mouseClick(child(view, "notificationsToggle"));
        compare(label.text, "Bound: works in every application");
        verify(!command.visible);
        verify(!copy.visible);
    }

    // The tab's scroll bar shows at rest once the tab holds more than fits (a large desktop font, a short window),
    // where the style would show it only while scrolling.
    function test_scrollBarShowsWhileThereIsMoreToSee() {
        const view = makeView();
        // The style's bar, a child of the view (its attached property is not reachable from a test's script).
        const bar = Array.from(view.children).find(item => item.orientation === Qt.Vertical && item.policy !== undefined);
        verify(bar);
        compare(bar.contentItem.opacity, 0, "everything fits: no bar at rest");
        view.height = 200;
        tryCompare(bar.contentItem, "opacity", 0.75);
        view.height = testCase.height;
        tryCompare(bar.contentItem, "opacity", 0);
    }
}
