#!/usr/bin/python3
"""Where KIVO's memory goes next to the toolkit's floor: the resident size of each mapping (shared library, font,
heap, anonymous memory, shared-memory window buffers) of kivo-dev and of bench/floor (popup made at launch), idle
with the icon in the tray or with the popup open (KIVO showing the history of measure.py), medians of N launches,
largest difference first. Run it inside scripts/desktop-session; see bench/README.md."""

import argparse
import collections
import os
import re
import statistics
import sys

from measure import add_arguments, programs
from xwatch import XWatch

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


def median_mappings(runs):
    """Per mapping, the median of its KiB over the runs (0 where a run lacks it)."""
    names = set().union(*runs)
    return {name: statistics.median(run.get(name, 0) for run in runs) for name in names}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    add_arguments(parser)
    parser.add_argument("--stage", choices=("idle", "open"), default="idle",
                        help="read the mappings idle, or with the popup open")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--min-kib", type=int, default=100, help="leave out smaller differences")
    args = parser.parse_args()
    if "KIVO_DESKTOP_SESSION" not in os.environ:
        sys.exit("run me inside scripts/desktop-session")

    with programs(args) as measured:
        kivo, floor = measured[0], measured[1]
        watch = XWatch()
        runs = {kivo.label: [], floor.label: []}
        for _ in range(args.runs):
            for program in (kivo, floor):
                def probe(stage, pid, program=program):
                    if stage == args.stage:
                        runs[program.label].append(resident_by_mapping(pid))
                program.run_once(watch, probe=probe)
    ours, theirs = median_mappings(runs[kivo.label]), median_mappings(runs[floor.label])

    print(f"{args.stage}, medians of {args.runs} runs: KIVO {sum(ours.values()) / 1024:.1f} MB, "
          f"floor {sum(theirs.values()) / 1024:.1f} MB\n")
    print("| mapping | KIVO − floor | KIVO | floor |")
    print("|---|---|---|---|")
    for name in sorted(ours.keys() | theirs.keys(), key=lambda n: theirs.get(n, 0) - ours.get(n, 0)):
        difference = ours.get(name, 0) - theirs.get(name, 0)
        if abs(difference) >= args.min_kib:
            print(f"| {name} | {difference / 1024:+.2f} MB | {ours.get(name, 0) / 1024:.2f} MB | "
                  f"{theirs.get(name, 0) / 1024:.2f} MB |")


if __name__ == "__main__":
    main()
