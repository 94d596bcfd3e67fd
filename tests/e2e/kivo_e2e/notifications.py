"""What the notification daemon (dunst) received."""

import json
import subprocess


def received():
    """Every notification received so far, oldest first, as dicts of summary, body and appname. Shown ones are
    moved to the history first, which is all dunstctl can list."""
    subprocess.run(["dunstctl", "close-all"], check=True, capture_output=True, timeout=10)
    history = json.loads(subprocess.run(["dunstctl", "history"], check=True, capture_output=True, text=True,
                                        timeout=10).stdout)
    entries = history["data"][0] if history["data"] else []
    notes = [{name: entry[name]["data"] for name in ("summary", "body", "appname", "id")} for entry in entries]
    return sorted(notes, key=lambda note: note["id"])


def on_screen():
    """How many notifications the daemon is showing now."""
    count = subprocess.run(["dunstctl", "count", "displayed"], check=True, capture_output=True, text=True,
                           timeout=10).stdout
    return int(count.strip())


class Inbox:
    """The notifications received since it was made: the daemon outlives a test and keeps what it got before."""

    def __init__(self):
        self._before = {note["id"] for note in received()}

    def new(self):
        return [note for note in received() if note["id"] not in self._before]
