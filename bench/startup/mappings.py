#!/usr/bin/python3
"""Where KIVO's idle memory goes next to the toolkit's floor: the resident size of each mapping (shared library,
font, heap, anonymous memory) of kivo-dev and of bench/floor (popup made at launch) after each has idled with its
icon in the tray, largest difference first. Run it inside scripts/desktop-session; see bench/README.md."""

import argparse
import collections
import os
import re
import sys

from launch import docked
from xwatch import XWatch

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
MAPPING = re.compile(r"^[0-9a-f]+-[0-9a-f]+ ")


def resident_by_mapping(pid):
    """KiB resident per mapping, named by the file's base name, or [heap], [anon] and the like."""
    sizes = collections.Counter()
    name = None
    with open(f"/proc/{pid}/smaps", encoding="utf-8", errors="replace") as smaps:
        for line in smaps:
            if MAPPING.match(line):
                fields = line.split(maxsplit=5)
                name = os.path.basename(fields[5].strip()) if len(fields) > 5 else "[anon]"
            elif line.startswith("Rss:"):
                sizes[name] += int(line.split()[1])
    return sizes


def idle_mappings(argv, instance, settle, watch):
    with docked(argv, instance, watch) as (process, _icon, _launch_ms):
        watch.collect(settle)
        return resident_by_mapping(process.pid)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "bench"),
                        help="build directory holding src/app/kivo-dev and bench/floor/kivo-floor")
    parser.add_argument("--settle", type=float, default=2.0, help="seconds to let a program idle before reading")
    parser.add_argument("--min-kib", type=int, default=100, help="leave out smaller differences")
    args = parser.parse_args()
    if "KIVO_DESKTOP_SESSION" not in os.environ:
        sys.exit("run me inside scripts/desktop-session")

    watch = XWatch()
    kivo = idle_mappings([os.path.join(args.build, "src", "app", "kivo-dev")], "kivo-dev", args.settle, watch)
    floor = idle_mappings([os.path.join(args.build, "bench", "floor", "kivo-floor")], "kivo-floor", args.settle,
                          watch)

    print(f"total: KIVO {sum(kivo.values()) / 1024:.1f} MB, floor {sum(floor.values()) / 1024:.1f} MB\n")
    print("| mapping | KIVO − floor | KIVO | floor |")
    print("|---|---|---|---|")
    for name in sorted(kivo.keys() | floor.keys(), key=lambda n: floor[n] - kivo[n]):
        difference = kivo[name] - floor[name]
        if abs(difference) >= args.min_kib:
            print(f"| {name} | {difference / 1024:+.2f} MB | {kivo[name] / 1024:.2f} MB | {floor[name] / 1024:.2f} MB |")


if __name__ == "__main__":
    main()
