"""The KIVO program under test: started with its accessible tree on, its standard output kept as the log."""

import os
import subprocess

from . import processes


class App:
    def __init__(self, program, log_path, extra_env=None):
        self.program = program
        self.log_path = log_path
        self.wm_class = os.path.basename(program)
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.update(extra_env or {})
        self._log = open(log_path, "w", encoding="utf-8")
        self._process = subprocess.Popen([program], stdout=self._log, stderr=subprocess.STDOUT,
                                         stdin=subprocess.DEVNULL, env=env)
        self.pid = self._process.pid

    def running(self):
        return self._process.poll() is None

    def log(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            return log.read()

    def log_lines(self):
        return self.log().splitlines()

    def tail(self, lines=40):
        return "\n".join(self.log_lines()[-lines:])

    def stop(self):
        """Ends the program; returns its exit status (negative: the signal that ended it)."""
        processes.terminate(self._process)
        self._log.close()
        return self._process.returncode
