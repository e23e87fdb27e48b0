#!/usr/bin/env python3
"""Extracts every archive in the given folders with our own code and with a
reference extractor (7zz for ZIP and 7z; unar for RAR, which Debian's 7-Zip
cannot read), and reports for each: same, different (which files), or which
side failed and with what text; then a summary.

    compare_extractors.py --ours PATH/TO/extract_driver DIR...

Archives are told by their first bytes, not their names, so that ".zipx",
".jar" or a self-extractor are compared too; a set of RAR volumes counts
once, from its first volume. Files, folders and link targets are compared,
and file contents byte for byte; times and permissions are not.
"""

import argparse
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

TIMEOUT = 120
SIGNATURES = [
    (b"PK\x03\x04", "zip"), (b"PK\x05\x06", "zip"), (b"PK\x07\x08", "zip"),
    (b"7z\xbc\xaf\x27\x1c", "7z"),
    (b"Rar!\x1a\x07", "rar"),
]
# Extensions our program takes, per kind; anything else is offered under one.
EXTENSIONS = {"zip": ".zip", "7z": ".7z", "rar": ".rar"}
LATER_VOLUME = re.compile(r"(\.part0*([2-9]|[1-9]\d+)\.rar|\.[r-z]\d\d)$", re.IGNORECASE)


def kind_of(path):
    """zip, 7z or rar from the first bytes (a self-extractor: its first megabyte)."""
    with open(path, "rb") as f:
        head = f.read(1 << 20)
    for signature, kind in SIGNATURES:
        if head.startswith(signature):
            return kind
    if head.startswith(b"MZ") or path.suffix.lower() in (".zip", ".exe", ".sfx", ""):
        found = [(head.find(s), k) for s, k in SIGNATURES if head.find(s) > 0]
        if found:
            return min(found)[1]
    return None


def run(command):
    try:
        done = subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True, timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        return 124, f"timed out after {TIMEOUT} s"
    text = (done.stderr or done.stdout).decode("utf-8", "replace").strip()
    return done.returncode, text


def tree(root):
    """relative path -> what it is: ('file', sha256) | ('dir',) | ('link', target)."""
    found = {}
    for folder, dirs, files in os.walk(root):
        for name in dirs + files:
            path = Path(folder) / name
            relative = path.relative_to(root).as_posix()
            if path.is_symlink():
                found[relative] = ("link", os.readlink(path))
            elif path.is_dir():
                found[relative] = ("dir",)
            else:
                found[relative] = ("file", hashlib.sha256(path.read_bytes()).hexdigest())
    return found


def reference_command(kind, archive, out):
    if kind == "rar":
        return ["unar", "-q", "-D", "-f", "-o", str(out), str(archive)]
    return ["7zz", "x", "-y", "-bd", f"-o{out}", str(archive)]


def reference_failed(kind, status, text):
    # 7zz ends 1 on warnings, unar 0 with messages only when it skipped something.
    return status not in (0,) or (kind == "rar" and "failed" in text.lower())


def compare(archive, kind, ours, work):
    """One line about one archive."""
    offered = work / ("archive" + EXTENSIONS[kind])
    if archive.suffix.lower() == EXTENSIONS[kind] or (kind == "rar" and re.search(r"\.rar$", archive.name, re.I)):
        offered = archive  # as it is: volume sets must keep their names
    else:
        os.symlink(archive.resolve(), offered)
    ours_out, reference_out = work / "ours", work / "reference"
    ours_status, ours_text = run([ours, str(offered), str(ours_out)])
    ref_status, ref_text = run(reference_command(kind, archive, reference_out))
    ours_ok = ours_status == 0
    ref_ok = not reference_failed(kind, ref_status, ref_text)
    if not ours_ok and not ref_ok:
        return "both fail", f"ours: {ours_text.splitlines()[0] if ours_text else ours_status} | reference: {last_line(ref_text)}"
    if not ours_ok:
        theirs = tree(reference_out) if reference_out.exists() else {}
        files = [k for k, v in theirs.items() if v[0] == "file"]
        size = sum((reference_out / k).stat().st_size for k in files)
        return "ours fails", (ours_text.splitlines()[0] if ours_text else f"status {ours_status}") + \
            f" | reference: {len(files)} files, {size} bytes"
    if not ref_ok:
        return "reference fails", last_line(ref_text)
    mine, theirs = tree(ours_out), tree(reference_out)
    if mine == theirs:
        return "same", ""
    only_ours = sorted(set(mine) - set(theirs))
    only_theirs = sorted(set(theirs) - set(mine))
    changed = sorted(k for k in set(mine) & set(theirs) if mine[k] != theirs[k])
    parts = []
    if only_ours:
        parts.append("only ours: " + ", ".join(only_ours[:5]) + (" …" if len(only_ours) > 5 else ""))
    if only_theirs:
        parts.append("only reference: " + ", ".join(only_theirs[:5]) + (" …" if len(only_theirs) > 5 else ""))
    if changed:
        parts.append("differ: " + ", ".join(f"{k} ({mine[k][0]} vs {theirs[k][0]})" for k in changed[:5]))
    return "different", "; ".join(parts)


def last_line(text):
    lines = [line for line in text.splitlines() if line.strip()]
    return lines[-1] if lines else "(no message)"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--ours", required=True, help="extract_driver, which runs our extract_archive")
    parser.add_argument("folders", nargs="+", type=Path)
    args = parser.parse_args()

    archives = []
    for folder in args.folders:
        for path in sorted(p for p in folder.rglob("*") if p.is_file() and not p.is_symlink()):
            if LATER_VOLUME.search(path.name):
                continue
            kind = kind_of(path)
            if kind:
                archives.append((path, kind))

    tally = {}
    for archive, kind in archives:
        with tempfile.TemporaryDirectory(prefix="ok-compare-") as scratch:
            verdict, detail = compare(archive, kind, args.ours, Path(scratch))
        tally[verdict] = tally.get(verdict, 0) + 1
        print(f"{verdict:16} {kind:4} {archive}" + (f"\n{'':22}{detail}" if detail else ""), flush=True)
    print()
    print(f"{len(archives)} archives: " + ", ".join(f"{count} {verdict}" for verdict, count in sorted(tally.items())))
    return 0


if __name__ == "__main__":
    sys.exit(main())
