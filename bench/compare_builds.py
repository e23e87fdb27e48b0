#!/usr/bin/env python3
"""Times two builds' extract_driver side by side on the same archives, the
two alternating within each round, into a fresh folder in RAM each time:
the change between two versions of the code, free of what the machine was
doing at another hour.

    compare_builds.py BEFORE_DRIVER AFTER_DRIVER ARCHIVE... [--rounds N]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import tempfile
import time


def timed(driver, archive, dest):
    shutil.rmtree(dest, ignore_errors=True)
    started = time.monotonic()
    subprocess.run([driver, archive, dest], check=True)
    return time.monotonic() - started


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("before")
    parser.add_argument("after")
    parser.add_argument("archives", nargs="+")
    parser.add_argument("--rounds", type=int, default=7)
    args = parser.parse_args()
    dest = os.path.join(tempfile.mkdtemp(dir="/dev/shm" if os.path.isdir("/dev/shm") else None), "out")
    print("| archive | before | after | after / before |\n|---|---|---|---|")
    for archive in args.archives:
        times = {"before": [], "after": []}
        for round_number in range(args.rounds):
            order = ("before", "after") if round_number % 2 == 0 else ("after", "before")
            for which in order:
                times[which].append(timed(getattr(args, which), archive, dest))
        before, after = statistics.median(times["before"]), statistics.median(times["after"])
        print(f"| {os.path.basename(archive)} | {before:.3f} s | {after:.3f} s | {after / before:.3f} |")
    shutil.rmtree(os.path.dirname(dest), ignore_errors=True)


if __name__ == "__main__":
    main()
