import QtQuick
import QtQuick.Controls
import QtTest
import KIVO.Settings
import KIVO.State
import KIVO.TestProbe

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

    name: "ConnectionSettingsView"
    width: 450
    height: 350
    // TestCase hides itself by default; the views under test must be on screen.
    visible: true
    when: windowShown

    function init() {
        Probe.reset();
        AppState.apiKey = "";
    }

    Component {
        id: viewComponent

        ConnectionSettingsView {
            width: testCase.width
            height: testCase.height
        }
    }

    function test_keyStartsMaskedAndTheEyeFlipsIt() {
        AppState.apiKey = "sk-secret";
        const view = makeView();
        const field = child(view, "apiKeyField");
        const icon = child(view, "revealIcon");
        compare(field.echoMode, TextInput.Password);
        compare(icon.name, "eye");
        compare(child(view, "revealButton").Accessible.name, "Show API Key");
        mouseClick(child(view, "revealButton"));
        compare(field.echoMode, TextInput.Normal);
        compare(icon.name, "eye.slash");
        compare(field.text, "sk-secret");
        mouseClick(child(view, "revealButton"));
        compare(field.echoMode, TextInput.Password);
        compare(field.text, "sk-secret");
    }

    // What a screen reader gets of the key field in each form the eye button leaves it in. The field's
    // accessible object is asked for before the clicks, as a screen reader holds on to it.
    function test_screenReaderGetsTheKeyOnlyAsShown_data() {
        return [{
                "tag": "masked at first",
                "clicks": 0,
                "shown": false
            }, {
                "tag": "shown by the eye",
                "clicks": 1,
                "shown": true
            }, {
                "tag": "masked again",
                "clicks": 2,
                "shown": false
            }];
    }

    function test_screenReaderGetsTheKeyOnlyAsShown(data) {
        const key = "sk-secret";
        AppState.apiKey = key;
        const view = makeView();
        const field = child(view, "apiKeyField");
        Probe.accessibleView(field);
        for (let i = 0; i < data.clicks; ++i)
            mouseClick(child(view, "revealButton"));
        const seen = Probe.accessibleView(field);
        compare(seen.name, "API Key");
        compare(seen.description, "API Key");
        compare(seen.role, Accessible.EditableText);
        compare(seen.passwordEdit, !data.shown);
        verify(seen.editable && seen.focusable);
        verify(seen.listedByParent);
        const expected = data.shown ? key : field.passwordCharacter.repeat(key.length);
        compare(seen.value, expected);
        compare(seen.text, expected);
        compare(seen.characterCount, key.length);
        // Characters, words and lines: the key's own while shown, none at all while masked.
        if (data.shown)
            verify(seen.pieces.indexOf("secret") >= 0, seen.pieces);
        else
            compare(seen.pieces.filter(piece => piece !== ""), []);
    }

    function test_screenReaderCanFocusTheMaskedFieldAndTypeIntoIt() {
        AppState.apiKey = "sk-secret";
        const view = makeView();
        const field = child(view, "apiKeyField");
        verify(!field.activeFocus);
        verify(Probe.focusAccessibly(field));
        verify(field.activeFocus);
        keyClick(Qt.Key_X);
        compare(AppState.apiKey, "sk-secretx");
        compare(Probe.accessibleView(field).text, field.passwordCharacter.repeat(10));
    }

    function test_everyKeystrokeSavesTheKeyToTheSecretStoreOnly() {
        const view = makeView();
        const field = child(view, "apiKeyField");
        mouseClick(field);
        keyClick(Qt.Key_A);
        keyClick(Qt.Key_B);
        // Either form of the field edits the same key.
        mouseClick(child(view, "revealButton"));
        field.forceActiveFocus();
        field.cursorPosition = field.length;
        keyClick(Qt.Key_C);
        compare(AppState.apiKey, "abc");
        tryVerify(() => Probe.secretWrites().length === 3);
        compare(Probe.secretWrites(), ["a", "ab", "abc"]);
        compare(Probe.storedApiKey(), "abc");
        verify(Probe.preferencesFileText().indexOf("abc") < 0, Probe.preferencesFileText());
        verify(!Probe.logMentions("abc"));
        keyClick(Qt.Key_Backspace);
        compare(AppState.apiKey, "ab");
        tryVerify(() => Probe.storedApiKey() === "ab");
    }

    function test_editsReRegisterTheShortcut() {
        AppState.hotkeyEnabled = true;
        AppState.saveSettings();
        const before = Probe.hotkeyRegistrations();
        const view = makeView();
        mouseClick(child(view, "apiKeyField"));
        keyClick(Qt.Key_X);
        keyClick(Qt.Key_Y);
        compare(Probe.hotkeyRegistrations(), before + 2);
    }

    function test_instructionsNameTheServiceHost() {
        const view = makeView();
        const texts = [];
        const collect = item => {
            if (item.objectName === "instructionStep")
                texts.push(item.text);
            for (let j = 0; j < item.children.length; ++j)
                collect(item.children[j]);
        };
        collect(view.contentItem);
        compare(texts, ["1. Visit 127.0.0.1/settings#developer", "2. Type a memorable token name", "3. Press Generate Token", "4. Copy the token into the field above"]);
    }

    function test_hostOfDropsSchemePortAndPath_data() {
        return [{
                "tag": "production",
                "origin": "https://api.kivo.chat",
                "host": "api.kivo.chat"
            }, {
                "tag": "port",
                "origin": "http://127.0.0.1:8765",
                "host": "127.0.0.1"
            }, {
                "tag": "port, path, query and fragment",
                "origin": "https://api.kivo.chat:8443/v0/?a=b#c",
                "host": "api.kivo.chat"
            }, {
                "tag": "IPv6 literal keeps its brackets",
                "origin": "http://[::1]:9",
                "host": "[::1]"
            }];
    }

    function test_hostOfDropsSchemePortAndPath(data) {
        compare(makeView().hostOf(data.origin), data.host);
    }

    function test_linkOpensTheDeveloperSettings() {
        const view = makeView();
        mouseClick(child(view, "developerLink"));
        compare(Probe.openedUrls(), [AppState.serverURL + "/settings#developer"]);
    }

    function test_noSecretServiceIsSaid() {
        const view = makeView();
        const note = child(view, "secretStoreNote");
        verify(!note.visible);
        Probe.setSecretStoreAvailable(false);
        mouseClick(child(view, "apiKeyField"));
        keyClick(Qt.Key_K);
        tryVerify(() => note.visible);
        verify(note.text.indexOf("only until KIVO quits") >= 0);
    }

    // The manual proxy's fields show only while "Manual" is chosen; the choice is saved at once.
    function test_manualFieldsShowOnlyForManual() {
        const view = makeView();
        const fields = child(view, "manualProxyFields");
        verify(child(view, "systemProxyButton").checked);
        verify(!fields.visible);
        child(view, "manualProxyButton").toggle();
        compare(AppState.proxyMode, AppState.Manual);
        compare(Probe.stored("proxyMode"), "manual");
        verify(fields.visible);
        compare(child(view, "proxyProblem").text, "The proxy needs a host name");
        verify(child(view, "proxyProblem").visible);
        child(view, "socksProxyButton").toggle();
        compare(AppState.proxyType, AppState.Socks5);
        compare(Probe.stored("proxyType"), "socks5");
        child(view, "noProxyButton").toggle();
        compare(AppState.proxyMode, AppState.None);
        verify(!fields.visible);
        verify(!child(view, "proxyProblem").visible);
        compare(child(view, "manualProxyButton").Accessible.name, "Manual");
    }

    // A port out of range is explained and kept as typed; fixing it clears the explanation.
    function test_aPortOutOfRangeIsExplainedAndKept() {
        AppState.proxyMode = AppState.Manual;
        AppState.proxyHost = "proxy.example";
        const view = makeView();
        const port = child(view, "proxyPortField");
        port.forceActiveFocus();
        for (const key of [Qt.Key_7, Qt.Key_0, Qt.Key_0, Qt.Key_0, Qt.Key_0, Qt.Key_0])
            keyClick(key);
        // Five digits at most.
        compare(port.text, "70000");
        compare(AppState.proxyPort, 70000);
        compare(String(Probe.stored("proxyPort")), "70000");
        compare(child(view, "proxyProblem").text, "The proxy port must be a number from 1 to 65535");
        keyClick(Qt.Key_Backspace);
        compare(port.text, "7000");
        compare(AppState.proxyPort, 7000);
        compare(child(view, "proxyProblem").text, "");
        verify(!child(view, "proxyProblem").visible);
    }

    // The password goes to the secret store only, and screen readers get the mask.
    function test_thePasswordGoesToTheSecretStoreOnly() {
        AppState.proxyMode = AppState.Manual;
        const view = makeView();
        const user = child(view, "proxyUserField");
        user.forceActiveFocus();
        keyClick(Qt.Key_K);
        compare(AppState.proxyUser, "k");
        const field = child(view, "proxyPasswordField");
        compare(field.echoMode, TextInput.Password);
        verify(Probe.focusAccessibly(field));
        for (const key of [Qt.Key_Z, Qt.Key_Q, Qt.Key_9])
            keyClick(key);
        compare(AppState.proxyPassword, "zq9");
        tryVerify(() => Probe.storedSecret("kivo_proxy_password") === "zq9");
        verify(Probe.preferencesFileText().indexOf("zq9") < 0, Probe.preferencesFileText());
        verify(!Probe.logMentions("zq9"));
        compare(Probe.accessibleView(field).text, field.passwordCharacter.repeat(3));
        compare(Probe.accessibleView(field).name, "Proxy password");
    }

    // The keyboard alone chooses the mode and fills the manual proxy: Space on a choice, Tab from field to field.
    function test_theKeyboardReachesEveryProxyControl() {
        const view = makeView();
        child(view, "manualProxyButton").forceActiveFocus();
        keyClick(Qt.Key_Space);
        compare(AppState.proxyMode, AppState.Manual);
        keyClick(Qt.Key_Tab);
        verify(child(view, "httpProxyButton").activeFocus);
        keyClick(Qt.Key_Tab);
        verify(child(view, "socksProxyButton").activeFocus);
        keyClick(Qt.Key_Space);
        compare(AppState.proxyType, AppState.Socks5);
        const fields = [["proxyHostField", Qt.Key_H, "proxyHost", "h"], ["proxyPortField", Qt.Key_1, "proxyPort", 1], ["proxyUserField", Qt.Key_U, "proxyUser", "u"], ["proxyPasswordField", Qt.Key_P, "proxyPassword", "p"]];
        for (const [name, key, property, value] of fields) {
            keyClick(Qt.Key_Tab);
            verify(child(view, name).activeFocus, name);
            keyClick(key);
            compare(AppState[property], value, property);
        }
        compare(child(view, "proxyProblem").text, "");
    }
}
