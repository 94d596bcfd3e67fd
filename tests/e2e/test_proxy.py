"""KIVO through real proxies on loopback: tinyproxy (HTTP, with a login) and microsocks (SOCKS5, with a login). kivo-dev
reaches the dev service under a host name that only the proxy resolves, so every answer came through the proxy."""

import os
import unittest

import pyatspi

from kivo_e2e import keyring, proxies, x11
from kivo_e2e.case import KivoTestCase
from kivo_e2e.devservice import chat_reply
from kivo_e2e.waiting import wait_until
from kivo_settings_helpers import SETTINGS_SIZE, click, wait_node, window_of_size, window_shot

KEYCHAIN_SERVICE = os.environ.get("KIVO_KEYCHAIN_SERVICE", "KIVO")
PROXY_USER = "kivo"
PROXY_PASSWORD = "s3cret-pass"


class ProxyTestCase(KivoTestCase):
    """Starts the proxy the test names (kind, login) and writes the proxy settings KIVO finds at its start: a manual
    proxy of that kind, unless system is set, in which case the environment names it."""

    kind = "http"
    # The proxy asks for a login, and KIVO has one.
    proxy_login = True
    kivo_login = True
    # The password KIVO has in the secret store; None keeps the right one.
    stored_password = None
    # The proxy is not running: KIVO is pointed at a closed port.
    stopped = False
    system = False

    def prepare_app(self):
        port = proxies.closed_port()
        if not self.stopped:
            self.proxy = proxies.Proxy(self.kind, os.path.join(self.artefacts, f"{self.kind}-proxy.log"),
                                       PROXY_USER if self.proxy_login else None, PROXY_PASSWORD)
            self.addCleanup(self.proxy.stop)
            port = self.proxy.port
        environment = {"KIVO_DEV_SERVICE_ORIGIN": f"http://{proxies.SERVICE_HOST}:{self.service.origin.rsplit(':', 1)[1]}"}
        # The tests of this file share one session, so each writes the whole of the preferences.
        config = os.path.join(os.environ["XDG_CONFIG_HOME"], "KIVO")
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "KIVO.conf"), "w", encoding="utf-8") as file:
            if self.system:
                file.write("[General]\nproxyMode=system\n")
                environment["http_proxy"] = f"http://{PROXY_USER}:{PROXY_PASSWORD}@127.0.0.1:{port}"
                return environment
            file.write(f"[General]\nproxyMode=manual\nproxyType={self.kind}\nproxyHost=127.0.0.1\nproxyPort={port}\n"
                       f"proxyUser={PROXY_USER if self.kivo_login else ''}\n")
        if self.kivo_login:
            keyring.store(KEYCHAIN_SERVICE, "kivo_proxy_password", self.stored_password or PROXY_PASSWORD)
        return environment

    def send_and_expect_reply(self):
        self.open_panel()
        message = "Hello through the proxy"
        self.send(message)
        reply = chat_reply(message)
        self.wait_for(lambda nodes: reply in self.bubbles(nodes, "assistant"), "the reply through the proxy",
                      timeout=20)
        self.assertEqual([request["body"] for request in self.service.requests("/v0/api/chat")],
                         ['{"message":"Hello through the proxy"}'])
        self.assertNotIn(PROXY_PASSWORD, self.app.log(), "the proxy's password never reaches the log")

    def send_and_expect_banner(self, banner):
        self.open_panel()
        self.send("Is anyone there?")
        self.wait_for(lambda nodes: self.find(nodes, contains=banner), f"the banner {banner!r}", timeout=20)
        self.snap("banner")
        self.assertEqual(self.service.requests(), [], "nothing reached the service")


class ThroughHttpProxyTest(ProxyTestCase):
    def test_send_works(self):
        self.send_and_expect_reply()
        self.assertIn(f"GET http://{proxies.SERVICE_HOST}", self.proxy.log())

        # The Connection tab shows the manual proxy as stored, every control named for screen readers.
        click(wait_node(self, "Settings", what="the panel's settings button"))
        window = wait_until(lambda: window_of_size(self, SETTINGS_SIZE), "the settings window")
        click(wait_node(self, "Connection", "page tab"))
        wait_node(self, "Proxy", what="the Proxy section")
        x11.scroll_down(window.x + window.width // 2, window.y + window.height // 2, 15)
        host = wait_node(self, "Proxy host", what="the manual proxy's host field")
        self.assertEqual(host.text, "127.0.0.1")
        self.assertEqual(wait_node(self, "Proxy port").text, str(self.proxy.port))
        self.assertEqual(wait_node(self, "Proxy user name").text, PROXY_USER)
        password = wait_node(self, "Proxy password")
        self.assertNotIn(PROXY_PASSWORD, password.text + password.name + password.description)
        for name in ("System proxy", "No proxy", "Manual", "Proxy type HTTP", "Proxy type SOCKS5"):
            wait_node(self, name)
        self.assertTrue(wait_node(self, "Manual").accessible.getState().contains(pyatspi.STATE_CHECKED),
                        "Manual is the stored choice")
        window_shot(window, os.path.join(self.artefacts, "settings-proxy.png"))


class ThroughSocksProxyTest(ProxyTestCase):
    kind = "socks5"

    def test_send_works(self):
        self.send_and_expect_reply()
        self.assertIn(f"connected to {proxies.SERVICE_HOST}", self.proxy.log())


class ThroughSystemProxyTest(ProxyTestCase):
    system = True

    def test_send_works_through_the_environments_proxy(self):
        self.send_and_expect_reply()


class SocksWrongPasswordTest(ProxyTestCase):
    kind = "socks5"
    stored_password = "not-the-password"

    def test_banner_names_the_login(self):
        self.send_and_expect_banner("Failed to send message: The proxy did not accept the user name and password")


class HttpProxyAsksForLoginTest(ProxyTestCase):
    kivo_login = False

    def test_407_gives_its_banner(self):
        self.send_and_expect_banner("Failed to send message: The proxy asks for a user name and password")


class StoppedProxyTest(ProxyTestCase):
    stopped = True

    def test_banner_and_connection_test_name_the_proxy(self):
        self.send_and_expect_banner("Failed to send message: The proxy refused the connection")
        # The panel is open: its settings button opens the settings.
        click(wait_node(self, "Settings", what="the panel's settings button"))
        window = wait_until(lambda: window_of_size(self, SETTINGS_SIZE), "the settings window")
        wait_node(self, "Disconnected", what="Disconnected through a stopped proxy")
        wait_node(self, "The proxy refused the connection", what="the connection test's reason")
        window_shot(window, os.path.join(self.artefacts, "settings-general-proxy-refused.png"))


if __name__ == "__main__":
    unittest.main()
