"""The local stand-in for the KIVO service (tools/dev-service), started per test and scripted over /_control/."""

import importlib.machinery
import importlib.util
import json
import os
import re
import subprocess
import urllib.request

from .waiting import wait_until
from . import processes


class DevService:
    def __init__(self, program, port, key, log_path):
        self.key = key
        self._log = open(log_path, "w", encoding="utf-8")
        self._process = subprocess.Popen(
            [program, "--port", str(port), f"--key={key}", "--verbose"],
            stdout=subprocess.PIPE,
            stderr=self._log,
            stdin=subprocess.DEVNULL,
            text=True,
        )
        # The first line says where it listens; it comes once the socket is bound.
        line = self._process.stdout.readline()
        match = re.fullmatch(r"kivo-dev-service listening on (http://127\.0\.0\.1:(\d+))\n", line)
        if not match:
            self.stop()
            raise RuntimeError(f"the dev service did not start on port {port} (is the port in use?): {line!r}, "
                               f"see {log_path}")
        self.origin = match[1]

    def stop(self):
        processes.terminate(self._process)
        self._process.stdout.close()
        self._log.close()

    def _control(self, method, path, body=None):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(f"{self.origin}/_control/{path}", data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(request, timeout=5) as answer:
            return json.load(answer)

    def script(self, **entry):
        """Queues a scripted answer: path, action, count, delay_ms, drop, redirect, status, body."""
        return self._control("POST", "script", entry)

    def reset(self):
        """Back to the start state (history, tier, scripts, recorded requests); the key stays."""
        return self._control("POST", "reset", {})

    def set_state(self, **state):
        return self._control("POST", "state", state)

    def state(self):
        return self._control("GET", "state")

    def requests(self, path=None):
        """The service requests received so far, in order; only those to path when given."""
        received = self._control("GET", "requests")["requests"]
        return [request for request in received if path is None or request["path"] == path]

    def wait_for_requests(self, path, count, timeout=10.0):
        return wait_until(lambda: len(self.requests(path)) >= count and self.requests(path),
                          f"{count} request(s) to {path}", timeout)


def _service_module():
    loader = importlib.machinery.SourceFileLoader("kivo_dev_service", program_path())
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(module)
    return module


def chat_reply(message):
    """The dev service's reply to a chat message as the user should see it: its emotion tag removed, trimmed."""
    service = _service_module()
    return service.reply_for(message).replace(service.EMOTION.format("happy"), "").strip()


def program_path():
    return os.environ["KIVO_DEV_SERVICE"]
