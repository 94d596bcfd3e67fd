"""Real proxies on loopback for the proxy tests: tinyproxy (HTTP) and microsocks (SOCKS5), each with an optional
login. Only the proxy knows the dev service's host name (SERVICE_HOST, a name no resolver answers), which
nss_wrapper maps to 127.0.0.1 for it alone: a request to that name can arrive only through the proxy."""

import os
import socket
import subprocess
import tempfile

from . import processes
from .waiting import wait_until

SERVICE_HOST = "kivo-service.invalid"


def closed_port():
    """A loopback port that nothing listens on: a proxy that is not running."""
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def _accepts(port):
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=1):
            return True
    except OSError:
        return False


class Proxy:
    def __init__(self, kind, log_path, user=None, password=None):
        """kind is "http" (tinyproxy) or "socks5" (microsocks)."""
        self.kind = kind
        self.port = closed_port()
        self._dir = tempfile.TemporaryDirectory(prefix="kivo-proxy-")
        hosts = os.path.join(self._dir.name, "hosts")
        with open(hosts, "w", encoding="utf-8") as file:
            file.write(f"127.0.0.1 {SERVICE_HOST}\n")
        if kind == "http":
            config = os.path.join(self._dir.name, "tinyproxy.conf")
            with open(config, "w", encoding="utf-8") as file:
                file.write(f"Port {self.port}\nListen 127.0.0.1\nTimeout 30\nMaxClients 20\nLogLevel Connect\n")
                if user:
                    file.write(f"BasicAuth {user} {password}\n")
            command = [os.environ["KIVO_TINYPROXY"], "-d", "-c", config]
        else:
            command = [os.environ["KIVO_MICROSOCKS"], "-i", "127.0.0.1", "-p", str(self.port)]
            if user:
                command += ["-u", user, "-P", password]
        env = dict(os.environ, LD_PRELOAD=os.environ["KIVO_NSS_WRAPPER"], NSS_WRAPPER_HOSTS=hosts)
        self.log_path = log_path
        self._log = open(log_path, "w", encoding="utf-8")
        self._process = subprocess.Popen(command, stdout=self._log, stderr=subprocess.STDOUT,
                                         stdin=subprocess.DEVNULL, env=env)
        # Neither says when it listens: it is ready when it takes a connection.
        wait_until(lambda: self._process.poll() is not None or _accepts(self.port), f"{kind} proxy listening")
        if self._process.poll() is not None:
            raise RuntimeError(f"the {kind} proxy did not start, see {log_path}")

    def log(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            return log.read()

    def stop(self):
        processes.terminate(self._process)
        self._log.close()
        self._dir.cleanup()
