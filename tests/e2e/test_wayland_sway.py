"""KIVO natively on Wayland: headless sway with waybar, whose tray is a StatusNotifierItem watcher and host. The icon
registers in waybar's tray, Activate as waybar sends it (a position within the icon) opens the panel, and text typed
into it is sent to the service; the reply, reached by the keyboard, copies to the clipboard that wl-paste reads, and
so does a code block through its "Copy code" button, clicked with sway's own pointer where AT-SPI says it is; a drag
over a line of the block offers it as the primary selection, which wl-paste --primary reads. The output is at scale 2:
the panel keeps its size in points.

sway refuses to run as root: run as root, the test makes an unprivileged user for the compositor, the bar, the
session bus, the secret service and KIVO, and gives that user a copy of the build's kivo-dev in the session's folder
(the checkout may sit in a folder only root may enter, such as /root or a 0700 home folder); run as any other user, it
runs them as that user. It needs sway, waybar,
wtype, grim, wl-paste, the AT-SPI bus and Qt's Wayland plugin (scripts/bootstrap installs them) and skips without
them."""

import glob
import json
import os
import pwd
import re
import secrets
import shutil
import subprocess
import tempfile
import unittest

import dbus

from kivo_e2e import accessibility, devservice, processes
from kivo_e2e.case import API_KEY_ENTRY, _artefact_root, _dev_port
from kivo_e2e.devservice import DevService
from kivo_e2e.sni import ITEM, WATCHER
from kivo_e2e.wayland_pointer import VirtualPointer
from kivo_e2e.waiting import wait_until

USER = "kivo-wayland"
TOOLS = ("sway", "swaymsg", "waybar", "wtype", "grim", "wl-paste", "dbus-daemon", "gnome-keyring-daemon",
         "secret-tool")
WAYLAND_PLUGIN = "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so"
ATSPI_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
CODE = "ls -l /tmp\necho done"
WITH_CODE = f"Run this:\n```sh\n{CODE}\n```\nThen check the output."


def _missing():
    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if not glob.glob(WAYLAND_PLUGIN):
        missing.append("qt6-wayland")
    if not os.access(ATSPI_LAUNCHER, os.X_OK):
        missing.append("at-spi2-core")
    return missing


class WaylandSession:
    """sway, waybar, a session bus and a secret service, run as one unprivileged user in a fresh folder."""

    def __init__(self, folder):
        self.folder = folder
        self.processes = []
        self.logs = []
        if os.getuid() == 0:
            try:
                pwd.getpwnam(USER)
            except KeyError:
                subprocess.run(["useradd", "--system", "--no-create-home", "--shell", "/usr/sbin/nologin", USER],
                               check=True)
            self.user = pwd.getpwnam(USER)
        else:
            self.user = pwd.getpwuid(os.getuid())
        os.chmod(folder, 0o755)
        for name in ("home", "config", "data", "cache", "runtime"):
            path = os.path.join(folder, name)
            os.makedirs(path, mode=0o700 if name == "runtime" else 0o755)
            os.chown(path, self.user.pw_uid, self.user.pw_gid)
        self.runtime = os.path.join(folder, "runtime")
        self.env = {
            "PATH": "/usr/bin:/bin", "HOME": os.path.join(folder, "home"), "USER": self.user.pw_name,
            "XDG_CONFIG_HOME": os.path.join(folder, "config"), "XDG_DATA_HOME": os.path.join(folder, "data"),
            "XDG_CACHE_HOME": os.path.join(folder, "cache"), "XDG_RUNTIME_DIR": self.runtime,
            "XDG_SESSION_TYPE": "wayland", "LANG": "C.UTF-8",
        }

    def runnable(self, program):
        """program as the session's user can run it. Run as root, that user may not enter the folder the build sits
        in, so it gets a copy in the session's folder, which it can reach."""
        if os.getuid() != 0:
            return program
        folder = os.path.join(self.folder, "bin")
        os.makedirs(folder, mode=0o755, exist_ok=True)
        copy = shutil.copy(program, folder)
        os.chmod(copy, 0o755)
        return copy

    def _write(self, name, text):
        path = os.path.join(self.folder, name)
        with open(path, "w", encoding="utf-8") as file:
            file.write(text)
        return path

    def _command(self, args, env=None):
        """args run as the session's user with the session's environment only."""
        command = ["env", "-i"] + [f"{key}={value}" for key, value in dict(self.env, **(env or {})).items()]
        command += list(args)
        return ["runuser", "-u", self.user.pw_name, "--"] + command if os.getuid() == 0 else command

    def start(self, name, args, env=None, stdin=subprocess.DEVNULL, stdout=None):
        """Starts args as the session's user, its output in the folder's NAME.log unless stdout is given."""
        log = stdout
        if log is None:
            log = open(os.path.join(self.folder, f"{name}.log"), "w", encoding="utf-8")
            self.logs.append(log)
        process = subprocess.Popen(self._command(args, env), stdin=stdin, stdout=log,
                                   stderr=subprocess.STDOUT if stdout is None else None)
        self.processes.append(process)
        return process

    def run(self, args, **kwargs):
        return subprocess.run(self._command(args), check=True, capture_output=True, timeout=20, **kwargs)

    def start_bus(self):
        # Any user may connect: the test itself may be root while the bus is the session user's.
        config = self._write("bus.conf", f"""<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN" "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig><type>session</type><listen>unix:dir={self.runtime}</listen><auth>EXTERNAL</auth>
<policy context="default"><allow user="*"/><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/>
<allow own="*"/></policy></busconfig>
""")
        bus = self.start("dbus", ["dbus-daemon", f"--config-file={config}", "--nofork", "--print-address=1"],
                         stdout=subprocess.PIPE)
        address = bus.stdout.readline().decode().strip()
        if not address:
            raise RuntimeError("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.bus = dbus.bus.BusConnection(address)

    def has_owner(self, name):
        return self.bus.name_has_owner(name)

    def start_sway(self):
        # 1280 x 800 points at scale 2.
        config = self._write("sway.conf", "xwayland disable\noutput HEADLESS-1 resolution 2560x1600 scale 2\n")
        self.start("sway", ["sway", "-c", config], env={
            "WLR_BACKENDS": "headless", "WLR_RENDERER": "pixman", "WLR_LIBINPUT_NO_DEVICES": "1"})
        socket = wait_until(lambda: [name for name in os.listdir(self.runtime)
                                     if name.startswith("wayland-") and not name.endswith(".lock")],
                            "sway's Wayland socket")[0]
        ipc = wait_until(lambda: [name for name in os.listdir(self.runtime) if name.startswith("sway-ipc.")],
                         "sway's IPC socket")[0]
        self.env["WAYLAND_DISPLAY"] = socket
        self.env["SWAYSOCK"] = os.path.join(self.runtime, ipc)
        # Headless sway has no pointer either: without one on the seat, clients get no pointer events.
        self.pointer = VirtualPointer(os.path.join(self.runtime, socket))

    def start_accessibility(self):
        """The session's AT-SPI bus, which KIVO joins at start; returns its address."""
        self.start("at-spi", [ATSPI_LAUNCHER, "--launch-immediately"])
        wait_until(lambda: self.has_owner("org.a11y.Bus"), "the AT-SPI bus")
        return str(self.bus.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(dbus_interface="org.a11y.Bus"))

    def click(self, x, y):
        """A click of sway's pointer at (x, y) in points of the layout."""
        self.run(["swaymsg", "seat", "-", "cursor", "set", str(x), str(y)])
        self.run(["swaymsg", "seat", "-", "cursor", "press", "button1"])
        self.run(["swaymsg", "seat", "-", "cursor", "release", "button1"])

    def drag(self, x, y, to_x, to_y, steps=4):
        """A drag with sway's pointer's left button, from (x, y) to (to_x, to_y) in points of the layout."""
        self.run(["swaymsg", "seat", "-", "cursor", "set", str(x), str(y)])
        self.run(["swaymsg", "seat", "-", "cursor", "press", "button1"])
        for _ in range(steps):
            self.pointer.move((to_x - x) / steps, (to_y - y) / steps)
        self.run(["swaymsg", "seat", "-", "cursor", "release", "button1"])

    def start_waybar(self):
        config = self._write("waybar.json", json.dumps({
            "layer": "top", "position": "top", "height": 26, "modules-right": ["tray"],
            "tray": {"icon-size": 18, "spacing": 4}}))
        style = self._write("waybar.css", "* { font-family: sans-serif; font-size: 12px; }\n")
        self.start("waybar", ["waybar", "-c", config, "-s", style])
        wait_until(lambda: self.has_owner(WATCHER), "waybar's tray watcher on the bus")

    def start_keyring(self, service, entry, key):
        keyring = self.start("keyring", ["gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"],
                             stdin=subprocess.PIPE)
        keyring.stdin.write(secrets.token_urlsafe(18).encode())
        keyring.stdin.close()
        wait_until(lambda: self.has_owner("org.freedesktop.secrets"), "the secret service")
        self.run(["secret-tool", "store", f"--label={service}", "xdg:schema", "org.qt.keychain", "server", service,
                  "user", entry, "type", "plaintext"], input=key.encode())

    def start_keyboard(self):
        """A keyboard on the seat for the whole session, as a person's is there before any app starts.

        Headless sway has none. A seat that gains its first keyboard announces it to every client, and a key sent at
        once reaches a client only as "already held" when it enters: wtype's first letter would be lost."""
        self.start("keyboard", ["wtype", "-s", "3600000"])
        wait_until(lambda: [device for device in json.loads(self.run(["swaymsg", "-t", "get_inputs", "--raw"]).stdout)
                            if device["type"] == "keyboard"], "a keyboard on sway's seat")

    def windows(self):
        """Every window in sway's tree as dicts with pid, app_id, focused and rect."""
        tree = json.loads(self.run(["swaymsg", "-t", "get_tree", "--raw"]).stdout)
        found = []

        def walk(node):
            if node.get("pid"):
                found.append(node)
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)

        walk(tree)
        return found

    def screenshot(self, path):
        shot = self.run(["grim", "-"]).stdout
        with open(path, "wb") as file:
            file.write(shot)

    def stop(self):
        if getattr(self, "pointer", None):
            self.pointer.close()
        for process in reversed(self.processes):
            processes.terminate(process)
            for stream in (process.stdin, process.stdout):
                if stream:
                    stream.close()
        for log in self.logs:
            log.close()


@unittest.skipIf(_missing(), f"needs {', '.join(_missing())}")
class WaylandSwayTest(unittest.TestCase):
    def setUp(self):
        self.artefacts = os.path.join(_artefact_root(), "WaylandSwayTest")
        shutil.rmtree(self.artefacts, ignore_errors=True)
        os.makedirs(self.artefacts)
        # Run as root, the session's user must reach the folder: not under a TMPDIR only root may enter.
        folder = tempfile.mkdtemp(prefix="kivo-wayland.", dir="/tmp" if os.getuid() == 0 else None)
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        self.session = WaylandSession(folder)
        self.addCleanup(self._keep_logs, folder)
        self.addCleanup(self.session.stop)
        self.session.start_bus()
        self.session.start_sway()
        self.session.start_waybar()
        self.session.start_keyboard()
        # This process reads KIVO's accessible tree on the session's AT-SPI bus, not on the X11 desktop's.
        os.environ["AT_SPI_BUS_ADDRESS"] = self.session.start_accessibility()
        self.service = DevService(os.environ["KIVO_DEV_SERVICE"], _dev_port(), secrets.token_urlsafe(24),
                                  os.path.join(self.artefacts, "dev-service.log"))
        self.addCleanup(self.service.stop)
        self.session.start_keyring(os.environ.get("KIVO_KEYCHAIN_SERVICE", "KIVO"), API_KEY_ENTRY, self.service.key)

    def _keep_logs(self, folder):
        for name in os.listdir(folder):
            if name.endswith(".log"):
                shutil.copy(os.path.join(folder, name), self.artefacts)

    def test_icon_in_waybar_activate_opens_the_panel_and_typed_text_is_sent(self):
        # This test's activations come from no click that could have taken the focus away, so KIVO is told to take
        # none of them as the click that closed the panel (the shell's unit tests cover that rule).
        kivo = self.session.start("kivo", [self.session.runnable(os.environ["KIVO_DEV_BINARY"])],
                                  env={"QT_QPA_PLATFORM": "wayland", "KIVO_DEV_SAME_CLICK_MS": "0",
                                       "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})

        watcher = self.session.bus.get_object(WATCHER, "/StatusNotifierWatcher")
        registered = wait_until(lambda: [str(name) for name in watcher.Get(
            WATCHER, "RegisteredStatusNotifierItems", dbus_interface=dbus.PROPERTIES_IFACE)],
            "KIVO's item in waybar's tray", timeout=20)
        self.assertEqual(len(registered), 1, registered)
        # waybar lists the bus name with the object's path. The name holds KIVO's process id (the process started
        # here may be runuser's).
        match = re.fullmatch(r"(org\.kde\.StatusNotifierItem-(\d+)-\d+)(/StatusNotifierItem)?", registered[0])
        self.assertTrue(match, registered)
        pid = int(match[2])
        item = self.session.bus.get_object(match[1], "/StatusNotifierItem")
        self.assertEqual(item.Get(ITEM, "Id", dbus_interface=dbus.PROPERTIES_IFACE), "KIVO")
        self.session.screenshot(os.path.join(self.artefacts, "01-bar.png"))

        # As waybar sends it on a click: a position within the icon.
        item.Activate(dbus.Int32(9), dbus.Int32(13), dbus_interface=ITEM)
        panel = wait_until(lambda: self._focused(pid), "the panel, focused, on sway")[0]
        self.assertEqual((panel["rect"]["width"], panel["rect"]["height"]), (380, 500))

        message = "Hello from sway"
        self.session.run(["wtype", "-"], input=f"{message}\n".encode())
        try:
            chats = self.service.wait_for_requests("/v0/api/chat", 1, timeout=20)
        finally:
            self.session.screenshot(os.path.join(self.artefacts, "02-typed.png"))
        self.assertEqual(json.loads(chats[0]["body"])["message"], message)
        # The exchange ends with the account's tier set back.
        wait_until(lambda: len([request for request in self.service.requests("/v0/api/actions")
                                if "set_llm_tier" in request["body"]]) >= 2, "the tier restored", timeout=20)
        self.assertIsNone(kivo.poll(), "KIVO still runs")

        # Escape closes the panel: gone from sway's tree, not only unfocused, so the next activation finds it closed.
        self.session.run(["wtype", "-k", "Escape"])
        wait_until(lambda: not [window for window in self.session.windows() if window["pid"] == pid],
                   "the panel closed by Escape")
        # Opened again, the panel shows the exchange as the service now has it.
        item.Activate(dbus.Int32(9), dbus.Int32(13), dbus_interface=ITEM)
        wait_until(lambda: self._focused(pid), "the panel opened again")
        self.service.wait_for_requests("/v0/api/data", 2)
        self._keep_settled_screenshot(os.path.join(self.artefacts, "03-reply.png"))

        # Shift+Tab from the field reaches the reply and Ctrl+C copies it whole: on Wayland only the focused panel
        # may set the clipboard.
        self.session.run(["wtype", "-M", "shift", "-k", "Tab", "-m", "shift"])
        self.session.run(["wtype", "-M", "ctrl", "c", "-m", "ctrl"])
        reply = devservice.chat_reply(message)
        self._keep_settled_screenshot(os.path.join(self.artefacts, "04-copied.png"))
        wait_until(lambda: self.session.run(["wl-paste", "--no-newline"]).stdout.decode() == reply,
                   "the reply on the clipboard, as wl-paste reads it")

        # A reply with a code block: its "Copy code" button, clicked, puts the block on the clipboard.
        self.service.script(path="/v0/api/chat", body=json.dumps(
            {"success": True, "data": {"response": WITH_CODE, "metadata": {"tools_used": []}, "tier": "balanced"}}))
        # Escape takes the keyboard from the message back to the field.
        self.session.run(["wtype", "-k", "Escape"])
        self.session.run(["wtype", "-"], input=b"Show me the command\n")
        app = accessibility.wait_for_application(pid, timeout=20)
        frame, button = wait_until(lambda: self._copy_code_button(accessibility.snapshot(app), WITH_CODE),
                                   "the Copy code button of the reply with code", timeout=20)
        # Qt knows no window position on Wayland: the button's place within the panel, plus the panel's in sway.
        rect = wait_until(lambda: self._focused(pid), "the panel, focused")[0]["rect"]
        x = rect["x"] + button.box[0] - frame.box[0] + button.box[2] // 2
        y = rect["y"] + button.box[1] - frame.box[1] + button.box[3] // 2
        self._keep_settled_screenshot(os.path.join(self.artefacts, "05-code.png"))
        self.session.click(x, y)
        wait_until(lambda: self.session.run(["wl-paste", "--no-newline"]).stdout.decode() == CODE,
                   "the code on the clipboard after a click on Copy code")

        # A drag along the block's first line of code (under its opening fence), from its start, selects it for a
        # middle click to paste: the primary selection, which on Wayland too only the focused panel may set.
        left = rect["x"] + self._reply_item(accessibility.snapshot(app), WITH_CODE).box[0] - frame.box[0] + 21
        line = y + button.box[3] // 2 + 24
        self.session.drag(left, line, left + 64, line)
        self._keep_settled_screenshot(os.path.join(self.artefacts, "06-selected.png"))
        # Copy code has put the whole block there as well.
        selected = wait_until(lambda: (lambda text: text if text != CODE else None)(
            self.session.run(["wl-paste", "--primary", "--no-newline"]).stdout.decode()),
            "the dragged part of the block, for a middle click to paste")
        self.assertTrue(len(selected) >= 5 and CODE.splitlines()[0].startswith(selected), selected)

    @staticmethod
    def _reply_item(nodes, message):
        return next(node for node in nodes if node.role == "list item" and node.name == message)

    @staticmethod
    def _copy_code_button(nodes, message):
        """The panel's frame and the lowest Copy code button shown, once the message is shown; else None. The newest
        message is the lowest, and a message's rows are not all its accessible children."""
        frame = next((node for node in nodes if node.role == "frame" and node.showing), None)
        if frame is None or not any(node.role == "list item" and node.name == message for node in nodes):
            return None
        buttons = [node for node in nodes if node.name == "Copy code" and node.showing]
        return (frame, max(buttons, key=lambda node: node.box[1])) if buttons else None

    def _focused(self, pid):
        return [window for window in self.session.windows() if window["pid"] == pid and window.get("focused")]

    def _keep_settled_screenshot(self, path):
        """A screenshot once the panel has drawn what it loaded: one the same as either of the two before it. The
        field's blinking cursor alternates between two pictures, so shots that fall half a blink apart never match
        the one just before."""
        shots = []

        def settled():
            self.session.screenshot(path)
            with open(path, "rb") as shot:
                shots.append(shot.read())
            return shots[-1] in shots[-3:-1]

        wait_until(settled, "the panel drawn", interval=0.3)
