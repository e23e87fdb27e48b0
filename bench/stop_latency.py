#!/usr/bin/env python3
"""How quickly a closed window stops an extraction, and what it leaves.

    stop_latency.py --work DIR --program EXE [--points N] [--markdown FILE]

For every benchmark archive (run_bench.py makes them in DIR), the whole
program extracts it once undisturbed to learn how long that takes, then is
asked to end (SIGTERM, which closes its window as a click would) at N points
spread over that time. Reports the time from the request to the program's
end, its exit status, and whether everything left on disk is whole: each
file equal to the corpus's own, no temporary file of ours.
"""
import argparse
import filecmp
import os
import shutil
import signal
import statistics
import subprocess
import sys
import time

from run_bench import prepare, program_env, WINDOW_FIXED_SECONDS

from markdown_output import emit

START_DELAY = 0.12  # the silent window's wait before it starts
# The archives stopped, each as the name it is given to the program (the
# kind alone: "archive.nonsolid.7z" would extract into "archive.nonsolid").
# Encrypted ones are left out: their password question would wait.
STOPPED = {".szip": ".szip", ".zip": ".zip", ".7z": ".7z", ".nonsolid.7z": ".7z", ".tar": ".tar",
           ".tar.gz": ".tar.gz", ".tar.xz": ".tar.xz", ".tar.zst": ".tar.zst", ".m3.rar": ".rar"}


def start(program, archive, out, env):
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    link = os.path.join(out, "archive" + next(STOPPED[e] for e in sorted(STOPPED, key=len, reverse=True)
                                               if archive.endswith(e)))
    os.symlink(archive, link)
    return subprocess.Popen([program, "--extract-to", link], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL), os.path.join(out, "archive")


def left_whole(extracted, corpus):
    """(files left, all whole): each file equal to the corpus's, none of ours half-made."""
    count, whole = 0, True
    for folder, _, files in os.walk(extracted):
        for name in files:
            count += 1
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, extracted)
            if name.startswith(".ombrelkastavel-") or name.endswith(".partial"):
                whole = False
            elif not filecmp.cmp(path, os.path.join(corpus, relative), shallow=False):
                whole = False
    return count, whole


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--work", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--scale", type=float, default=1.0)
    parser.add_argument("--points", type=int, default=4)
    parser.add_argument("--markdown")
    args = parser.parse_args()
    corpora, archives = prepare(args.work, args.scale)
    scratch = "/dev/shm/ombrelkastavel-stop" if os.path.isdir("/dev/shm") else os.path.join(args.work, "stop")
    out = os.path.join(scratch, "out")
    env = program_env(args.work)
    rows = []
    for corpus in ("many-small", "few-large"):
        for extension in STOPPED:
            archive = os.path.join(archives, corpus + extension)
            if not os.path.exists(archive):
                continue  # (made only by the runs that ask for it: RAR, encrypted, non-solid)
            began = time.monotonic()
            process, _ = start(args.program, archive, out, env)
            process.wait()
            whole_run = time.monotonic() - began - WINDOW_FIXED_SECONDS
            latencies, statuses, left, all_whole = [], set(), [], True
            for point in range(1, args.points + 1):
                process, extracted = start(args.program, archive, out, env)
                time.sleep(START_DELAY + whole_run * point / (args.points + 1))
                asked = time.monotonic()
                process.send_signal(signal.SIGTERM)
                statuses.add(process.wait())
                latencies.append((time.monotonic() - asked) * 1000)
                count, whole = left_whole(extracted, os.path.join(corpora, corpus))
                left.append(count)
                all_whole &= whole
            rows.append((corpus + extension, whole_run, statistics.median(latencies), max(latencies),
                         ",".join(map(str, sorted(statuses))), "/".join(map(str, left)), all_whole))
            print(f"{corpus + extension:18} run {whole_run:6.2f} s  stop median {rows[-1][2]:5.0f} ms  "
                  f"max {rows[-1][3]:5.0f} ms  status {rows[-1][4]}  files left {rows[-1][5]}  "
                  f"whole {all_whole}", file=sys.stderr)
    shutil.rmtree(scratch, ignore_errors=True)
    lines = [f"Closing the window mid-extraction (SIGTERM, which closes it as a click does) at {args.points} points",
             "spread over each archive's undisturbed run; time from the request to the program's end. \"Files left\":",
             "how many files each stop left; \"whole\": every one equal to the original, no temporary file left.", "",
             "| archive | undisturbed run | stop, median | stop, max | exit status | files left | whole |",
             "|---|---|---|---|---|---|---|"]
    for archive, run, median, worst, status, left, whole in rows:
        lines.append(f"| {archive} | {run:.2f} s | {median:.0f} ms | {worst:.0f} ms | {status} | {left} | "
                     f"{'yes' if whole else 'NO'} |")
    emit(lines, args.markdown)


if __name__ == "__main__":
    main()
