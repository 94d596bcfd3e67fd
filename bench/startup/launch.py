"""Starting a program under test and waiting for its tray icon, shared by the start-up benchmarks."""

import contextlib
import subprocess
import time


@contextlib.contextmanager
def docked(argv, instance, watch, timeout=20):
    """Starts argv (output discarded) and yields (process, icon window, ms from start to docked) once its icon sits
    in the tray; the program is ended when the block ends."""
    watch.reset()
    started = time.perf_counter()
    process = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL)
    try:
        icon = watch.wait_docked(instance, timeout=timeout)
        if icon is None:
            raise RuntimeError(f"{instance}: no icon in the tray")
        yield process, icon, (time.perf_counter() - started) * 1000
    finally:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
