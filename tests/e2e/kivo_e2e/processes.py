"""Ending the programs a test started."""

import subprocess


def terminate(process):
    """Asks the process to end, kills it if it does not within 5 s, and reaps it."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait(timeout=5)
