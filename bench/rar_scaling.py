#!/usr/bin/env python3
"""Whether a RAR's cost per member stays flat as its members grow in number:
N small files (N = 10,000, 50,000, 200,000) packed by RARLAB's rar with its
defaults, extracted by ours and by `rar x`, and tested by ours (`--test`)
and by `rar t`; medians, microseconds per member.

    rar_scaling.py --work DIR --driver extract_driver --program OmbrelKastavel --rar rar
                   [--rounds N] [--markdown FILE]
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

COUNTS = (10_000, 50_000, 200_000)


def make_archive(work, count, rar):
    return packed_numbered_files(os.path.join(work, f"small-{count}.rar"), count,
                                 lambda index: f"member {index} of {count}\n" * (1 + index % 40),
                                 lambda partial: [rar, "a", "-idq", "-r", partial, "."], "rar")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--work", required=True)
    parser.add_argument("--driver", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--rar", required=True)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--markdown")
    args = parser.parse_args()
    work = os.path.join(os.path.abspath(args.work), "rar-scaling")
    os.makedirs(work, exist_ok=True)
    scratch = "/dev/shm/ombrelkastavel-rar-scaling" if os.path.isdir("/dev/shm") else os.path.join(work, "out")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    rows = []
    for count in COUNTS:
        archive = make_archive(work, count, args.rar)
        tools = {
            "ours": [args.driver, archive, os.path.join(scratch, "out")],
            "rar x": [args.rar, "x", "-idq", "-o+", archive, os.path.join(scratch, "out") + "/"],
            "ours --test": [args.program, "--test", archive],
            "rar t": [args.rar, "t", "-idq", archive],
        }
        medians = {}
        for name, command in tools.items():
            samples = []
            for _ in range(args.rounds):
                shutil.rmtree(scratch, ignore_errors=True)
                os.makedirs(scratch)
                started = time.monotonic()
                subprocess.run(command, check=True, stdout=subprocess.DEVNULL, env=env)
                samples.append(time.monotonic() - started)
            medians[name] = statistics.median(samples)
            print(f"{count:7} {name:12} {medians[name]:7.3f} s", file=sys.stderr)
        rows.append((count, medians))
    shutil.rmtree(scratch, ignore_errors=True)
    lines = [f"RAR of many small files made by `rar a` (its defaults), {args.rounds} rounds, medians, into RAM;",
             "µs per member (seconds in brackets).", "",
             "| members | ours | rar x | ours --test | rar t |", "|---|---|---|---|---|"]
    for count, medians in rows:
        cells = [f"{medians[n] / count * 1e6:.0f} µs ({medians[n]:.2f} s)"
                 for n in ("ours", "rar x", "ours --test", "rar t")]
        lines.append(f"| {count:,} | " + " | ".join(cells) + " |")
    emit(lines, args.markdown)


if __name__ == "__main__":
    main()
