#!/usr/bin/env python3
"""Times the contents window against peer tools' listings, and what taking
one member out of a large archive reads.

    contents_bench.py --work DIR --driver EXE [--rounds N] [--markdown FILE]

Showing: the window (offscreen) from its start until every member is read
and the tree drawn, with the process's peak memory, on a ZIP of 1,000,000
members and one of 10,000; beside `7zz l`, `bsdtar -tf` and `unzip -l` on
the same archive (a listing printed to /dev/null, which draws nothing).
Picking: one 1 MiB member, stored last, out of a 4 GiB ZIP, 7z (not solid),
tar and ISO of incompressible data, as "Extract…" does it, with the bytes the
process read; beside `7zz x`, `bsdtar -x` and `unzip` taking the same member.
Medians of the rounds.
"""
import argparse
import datetime
import os
import platform
import shutil
import statistics
import subprocess
import sys
import tempfile
import zipfile

from markdown_output import emit

GIB = 1 << 30
MIB = 1 << 20
PARTS = 4


def run(command, **kwargs):
    subprocess.run(command, check=True, **kwargs)


def many_member_zip(path, members):
    if os.path.exists(path):
        return
    print(f"writing {path} ...", file=sys.stderr)
    with zipfile.ZipFile(path + ".part", "w", zipfile.ZIP_STORED) as archive:
        for i in range(members):
            archive.writestr(f"folder{i // 1000:04d}/member{i:07d}.txt", b"x\n")
    os.replace(path + ".part", path)


def large_archives(work):
    """4 GiB in four 1 GiB files, then the 1 MiB member wanted, in each format."""
    data = os.path.join(work, "disk")
    names = [f"disk/part{i}.bin" for i in range(1, PARTS + 1)] + ["disk/wanted.bin"]
    if not os.path.exists(os.path.join(work, "disk.ready")):
        shutil.rmtree(data, ignore_errors=True)
        os.makedirs(data)
        print("writing 4 GiB of random data ...", file=sys.stderr)
        for name in names:
            size = MIB if name.endswith("wanted.bin") else GIB
            with open(os.path.join(work, name), "wb") as out:
                for _ in range(size // (64 * MIB) or 1):
                    out.write(os.urandom(min(size, 64 * MIB)))
        open(os.path.join(work, "disk.ready"), "w").close()
    makers = {
        "large.zip": ["7zz", "a", "-tzip", "-mx0"],
        "large.7z": ["7zz", "a", "-t7z", "-mx0", "-ms=off"],
        "large.tar": ["tar", "cf"],
        "large.iso": ["bsdtar", "--format", "iso9660", "-cf"],
    }
    archives = []
    for archive, maker in makers.items():
        path = os.path.join(work, archive)
        if not os.path.exists(path):
            print(f"packing {archive} ...", file=sys.stderr)
            run(maker + [path + ".part." + archive.split(".")[-1]] + names, cwd=work,
                stdout=subprocess.DEVNULL)
            os.replace(path + ".part." + archive.split(".")[-1], path)
        archives.append(path)
    return archives


def timed(command, env=None):
    """(seconds, peak KiB) of a command, by GNU time."""
    with tempfile.NamedTemporaryFile("r") as report:
        run(["/usr/bin/time", "-o", report.name, "-f", "%e %M"] + command,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        seconds, kib = report.read().split()[-2:]
    return float(seconds), int(kib)


def show_rows(driver, archive, rounds, env):
    rows = {}
    for _ in range(rounds):
        out = subprocess.run([driver, "show", archive], check=True, capture_output=True,
                             text=True, env=env).stdout.split()
        rows.setdefault("contents window", []).append((float(out[0]), int(out[2])))
        rows.setdefault("contents window, filter \"7\" once shown", []).append((float(out[3]), int(out[2])))
        for name, command in (("7zz l", ["7zz", "l", archive]), ("bsdtar -tf", ["bsdtar", "-tf", archive]),
                              ("unzip -l", ["unzip", "-l", archive])):
            rows.setdefault(name, []).append(timed(command))
    return {name: (statistics.median(s for s, _ in runs), statistics.median(k for _, k in runs))
            for name, runs in rows.items()}


def pick_rows(driver, archive, rounds, scratch):
    member = "disk/wanted.bin"
    commands = {
        "7zz x": lambda dest: ["7zz", "x", "-y", "-o" + dest, archive, member],
        "bsdtar -x": lambda dest: ["bsdtar", "-xf", archive, "-C", dest, member],
    }
    if archive.endswith(".zip"):
        commands["unzip"] = lambda dest: ["unzip", "-q", archive, member, "-d", dest]
    rows = {}
    for _ in range(rounds):
        dest = tempfile.mkdtemp(dir=scratch)
        out = subprocess.run([driver, "pick", archive, member, dest], check=True,
                             capture_output=True, text=True).stdout.split()
        if os.path.getsize(os.path.join(dest, "wanted.bin")) != MIB:
            sys.exit("the picked member was not extracted whole")
        shutil.rmtree(dest)
        rows.setdefault("ours (Extract…)", []).append((float(out[0]), int(out[1])))
        for name, command in commands.items():
            dest = tempfile.mkdtemp(dir=scratch)
            seconds, _ = timed(command(dest))
            shutil.rmtree(dest)
            rows.setdefault(name, []).append((seconds, None))
    return {name: (statistics.median(s for s, _ in runs),
                   None if runs[0][1] is None else statistics.median(b for _, b in runs))
            for name, runs in rows.items()}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--work", required=True)
    parser.add_argument("--driver", required=True)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--markdown")
    args = parser.parse_args()
    work = os.path.join(os.path.abspath(args.work), "contents")
    os.makedirs(work, exist_ok=True)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    # (the cores this run may use, which taskset may limit, of the machine's)
    usable = len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else os.cpu_count()
    lines = [f"# Contents window: showing and picking ({datetime.date.today()}, "
             f"{platform.node()}, {usable} of its {os.cpu_count()} cores, median of {args.rounds})", "",
             "| archive | tool | seconds | peak memory |", "|---|---|---|---|"]
    for members in (1_000_000, 10_000):
        archive = os.path.join(work, f"members-{members}.zip")
        many_member_zip(archive, members)
        for name, (seconds, kib) in show_rows(args.driver, archive, args.rounds, env).items():
            lines.append(f"| {members:,} members (.zip) | {name} | {seconds:.2f} | {kib / 1024:.0f} MiB |")
    lines += ["", "| archive (4 GiB) | tool, one 1 MiB member | seconds | read by the process |",
              "|---|---|---|---|"]
    scratch = tempfile.mkdtemp(dir="/dev/shm" if os.path.isdir("/dev/shm") else None)
    try:
        for archive in large_archives(work):
            for name, (seconds, read) in pick_rows(args.driver, archive, args.rounds, scratch).items():
                shown = "–" if read is None else f"{read / MIB:.1f} MiB"
                lines.append(f"| {os.path.basename(archive)} | {name} | {seconds:.2f} | {shown} |")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    emit(lines, args.markdown)


if __name__ == "__main__":
    main()
