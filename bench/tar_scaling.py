#!/usr/bin/env python3
"""Whether a plain tar's cost per member stays flat, and level with GNU
tar's, as its members grow in number: N tiny files (N = 10,000, 200,000,
1,000,000) in folders of 1,000, written by GNU tar, extracted by ours and
by `tar -xf` into RAM; medians, microseconds per member.

    tar_scaling.py --work DIR --driver extract_driver [--rounds N] [--markdown FILE]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import time

from markdown_output import emit
from numbered_files import packed_numbered_files

COUNTS = (10_000, 200_000, 1_000_000)


def make_archive(work, count):
    return packed_numbered_files(os.path.join(work, f"tiny-{count}.tar"), count,
                                 lambda index: f"member {index}\n",
                                 lambda partial: ["tar", "-cf", partial, "."], "tar")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--work", required=True)
    parser.add_argument("--driver", required=True)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--markdown")
    args = parser.parse_args()
    work = os.path.join(os.path.abspath(args.work), "tar-scaling")
    os.makedirs(work, exist_ok=True)
    scratch = "/dev/shm/ombrelkastavel-tar-scaling" if os.path.isdir("/dev/shm") else os.path.join(work, "out")
    out = os.path.join(scratch, "out")
    rows = []
    for count in COUNTS:
        archive = make_archive(work, count)
        tools = {"ours": [args.driver, archive, out], "tar -xf": ["tar", "-xf", archive, "-C", out]}
        samples = {name: [] for name in tools}
        # (The two alternate within each round: the same moment of the machine for both.)
        for _ in range(args.rounds):
            for name, command in tools.items():
                shutil.rmtree(scratch, ignore_errors=True)
                os.makedirs(out)
                started = time.monotonic()
                subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
                samples[name].append(time.monotonic() - started)
        medians = {name: statistics.median(values) for name, values in samples.items()}
        for name, seconds in medians.items():
            print(f"{count:8} {name:8} {seconds:7.3f} s", file=sys.stderr)
        rows.append((count, medians))
    shutil.rmtree(scratch, ignore_errors=True)
    lines = [f"Plain tar of tiny files made by GNU tar, {args.rounds} rounds alternating, medians, into RAM;",
             "µs per member (seconds in brackets).", "",
             "| members | ours | tar -xf | ours / tar |", "|---|---|---|---|"]
    for count, medians in rows:
        cells = [f"{medians[n] / count * 1e6:.1f} µs ({medians[n]:.2f} s)" for n in ("ours", "tar -xf")]
        lines.append(f"| {count:,} | " + " | ".join(cells) + f" | {medians['ours'] / medians['tar -xf']:.2f}× |")
    emit(lines, args.markdown)


if __name__ == "__main__":
    main()
