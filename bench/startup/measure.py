#!/usr/bin/python3
"""Start-up and memory of KIVO (kivo-dev against the dev service) and of the toolkit's floor (bench/floor), measured
in the same desktop session, medians of N runs. Run it inside scripts/desktop-session; see bench/README.md.

Per run and program: launch -> icon docked in the tray; idle RSS after settling; a click on the icon -> the first
frame of the popup (the first repaint covering most of the window); for KIVO, the click -> the last large repaint
once the history (60 messages, or --messages N) has arrived; RSS with the popup open; a second click closes it; RSS
after settling."""

import argparse
import contextlib
import os
import secrets
import statistics
import subprocess
import sys
import time
import urllib.parse

from launch import docked
from xwatch import XWatch

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e"))
from kivo_e2e import keyring  # noqa: E402
from kivo_e2e.devservice import DevService  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
COLUMNS = [
    ("launch_ms", "launch → tray"),
    ("idle_mb", "idle RSS"),
    ("open_mb", "RSS, panel open"),
    ("closed_mb", "RSS, closed again"),
    ("frame_ms", "click → first frame"),
    ("history_ms", "click → history rendered"),
]


def rss_mb(pid):
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    raise RuntimeError(f"no VmRSS for {pid}")


def history(count):
    """count messages, newest first, alternating roles, a few lines of markdown each."""
    messages = []
    for index in range(count, 0, -1):
        role = "assistant" if index % 2 == 0 else "user"
        text = (f"Message {index}: a **bold** point, some `code` and a [link](https://example.com).\n"
                f"- first item\n- second item") if role == "assistant" else f"Question {index}: how about it?"
        messages.append({"role": role, "content": text})
    return messages


class Program:
    def __init__(self, label, argv, instance, settle, service=None, messages=60):
        self.label, self.argv, self.instance, self.settle = label, argv, instance, settle
        self.service, self.messages = service, messages

    def run_once(self, watch, shot=None, probe=None):
        """The figures of one launch; probe(stage, pid), if given, is called where the idle ("idle") and the open
        ("open") RSS are read."""
        if self.service:
            self.service.reset()
            self.service.set_state(history=history(self.messages))
        figures = {}
        with docked(self.argv, self.instance, watch) as (process, icon, launch_ms):
            figures["launch_ms"] = launch_ms
            # The first place reported while docking is transient; let the tray lay it out and the program idle.
            watch.collect(self.settle)
            figures["idle_mb"] = rss_mb(process.pid)
            if probe:
                probe("idle", process.pid)

            x, y, width, height = watch.geometry(icon)
            watch.move_to(x + width // 2, y + height // 2)
            watch.watch_all()
            watch.collect(0.3)
            watch.forget_frames()
            clicked = watch.click()
            first = watch.wait_for_frame(self.instance, exclude={icon.id}, timeout=10)
            if first is None:
                raise RuntimeError(f"{self.label}: no frame after the click")
            figures["frame_ms"] = (first.when - clicked) * 1000
            # Wait until the popup stops repainting in large parts: a blinking cursor is small, the history is not.
            quiet_since = time.perf_counter()
            seen = 0
            while time.perf_counter() - quiet_since < 1.5 and time.perf_counter() - clicked < 10:
                watch.collect(0.05)
                large = [f for f in watch.frames(self.instance, exclude={icon.id}) if f.coverage >= 0.25]
                if len(large) != seen:
                    seen = len(large)
                    quiet_since = time.perf_counter()
            if self.service:
                figures["history_ms"] = (large[-1].when - clicked) * 1000
            if shot:
                subprocess.run(["import", "-window", "root", shot], check=False, capture_output=True)
            figures["open_mb"] = rss_mb(process.pid)
            if probe:
                probe("open", process.pid)

            watch.click()
            watch.collect(self.settle)
            figures["closed_mb"] = rss_mb(process.pid)
            return figures


@contextlib.contextmanager
def programs(args):
    """The programs to measure (those built), with the dev service up and KIVO's key in the keyring."""
    port = urllib.parse.urlsplit(args.origin).port
    key = secrets.token_urlsafe(24)
    service = DevService(os.path.join(ROOT, "tools", "dev-service", "kivo-dev-service"), port, key,
                         os.devnull)
    try:
        keyring.store(args.keychain_service, "kivo_api_key", key)
        floor = os.path.join(args.build, "bench", "floor", "kivo-floor")
        candidates = [
            Program("KIVO (kivo-dev)", [os.path.join(args.build, "src", "app", "kivo-dev")], "kivo-dev",
                    args.settle, service, args.messages),
            Program("floor, popup at launch", [floor], "kivo-floor", args.settle),
            Program("floor, popup on first click", [floor, "--popup-on-click"], "kivo-floor", args.settle),
        ]
        yield [p for p in candidates if os.access(p.argv[0], os.X_OK)]
    finally:
        service.stop()


def add_arguments(parser):
    """The options shared with mappings.py."""
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "bench"),
                        help="build directory holding src/app/kivo-dev and bench/floor/kivo-floor")
    parser.add_argument("--origin", default="http://127.0.0.1:8765", help="the origin kivo-dev was built for")
    parser.add_argument("--keychain-service", default="KIVO", help="the keychain service KIVO reads its key from")
    parser.add_argument("--settle", type=float, default=2.0, help="seconds to let a program idle before RSS")
    parser.add_argument("--messages", type=int, default=60, help="how many messages KIVO's history holds")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    add_arguments(parser)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--shots", help="folder for a screenshot of each program's open popup (first run)")
    args = parser.parse_args()
    if "KIVO_DESKTOP_SESSION" not in os.environ:
        sys.exit("run me inside scripts/desktop-session")

    with programs(args) as measured:
        if args.shots:
            os.makedirs(args.shots, exist_ok=True)
        watch = XWatch()
        results = {program.label: [] for program in measured}
        # Round robin, so that whatever else the machine does falls on every program alike.
        for run in range(args.runs):
            for index, program in enumerate(measured):
                shot = os.path.join(args.shots, f"{index}.png") if args.shots and run == 0 else None
                results[program.label].append(program.run_once(watch, shot))
                print(f"run {run + 1}/{args.runs} {program.label}: " +
                      ", ".join(f"{k} {v:.1f}" for k, v in results[program.label][-1].items()), file=sys.stderr)

    header = "| program | " + " | ".join(title for _, title in COLUMNS) + " |"
    print(f"\nMedians of {args.runs} runs (times in ms, RSS in MB):\n")
    print(header)
    print("|" + "---|" * (len(COLUMNS) + 1))
    for label, runs in results.items():
        cells = []
        for name, _ in COLUMNS:
            values = [figures[name] for figures in runs if name in figures]
            cells.append(f"{statistics.median(values):.0f}" if name.endswith("_ms") and values else
                         f"{statistics.median(values):.1f}" if values else "—")
        print(f"| {label} | " + " | ".join(cells) + " |")


if __name__ == "__main__":
    main()
