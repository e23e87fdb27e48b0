#!/usr/bin/env python3
"""Extracts every archive in the given folders with our own code and with a
reference extractor, and reports for each: same, different (which files),
or which side failed and with what text; then a summary. References: 7zz
for ZIP, 7z, ISO, CAB, LHA, cpio and XAR; unar for RAR, which Debian's 7-Zip
cannot read; GNU tar for tar, whatever compresses it; for a single
compressed file, the compressor's own tool (gzip, bzip2, xz, zstd, lz4,
lzip) writing to standard output.

    compare_extractors.py --ours PATH/TO/extract_driver DIR...

Archives are told by their first bytes, not their names, so that ".zipx",
".jar" or a self-extractor are compared too; a set of RAR volumes counts
once, from its first volume; a set split in pieces (name.001 …, or
Info-ZIP's name.z01 … name.zip) counts once, from the part that names it.
Files, folders and link targets are compared, and file contents byte for
byte; times and permissions are not.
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
# Compressions, by their first bytes, with the tool that writes the plain stream out.
COMPRESSIONS = [
    (b"\x1f\x8b", "gz", ["gzip", "-dc"]), (b"BZh", "bz2", ["bzip2", "-dc"]), (b"\xfd7zXZ\x00", "xz", ["xz", "-dc"]),
    (b"\x28\xb5\x2f\xfd", "zst", ["zstd", "-dc"]), (b"\x04\x22\x4d\x18", "lz4", ["lz4", "-dc"]),
    (b"LZIP", "lz", ["lzip", "-dc"]), (b"\x1f\x9d", "Z", ["gzip", "-dc"]),
]
# Extensions our program takes, per kind; anything else is offered under one.
EXTENSIONS = {"zip": ".zip", "7z": ".7z", "rar": ".rar", "tar": ".tar", "iso": ".iso", "cab": ".cab",
              "lzh": ".lzh", "cpio": ".cpio", "xar": ".xar"}
LATER_VOLUME = re.compile(r"(\.part0*([2-9]|[1-9]\d+)\.rar|\.[r-y]\d\d|\.z\d\d|\.(00[2-9]|0[1-9]\d|[1-9]\d\d))$",
                          re.IGNORECASE)


def plain_kind(head):
    """The archive kind of uncompressed bytes, or None."""
    for signature, kind in SIGNATURES:
        if head.startswith(signature):
            return kind
    if head.startswith((b"070701", b"070702", b"070707", b"\xc7\x71", b"\x71\xc7")):
        return "cpio"
    if head.startswith(b"xar!"):
        return "xar"
    if head.startswith(b"MSCF"):
        return "cab"
    if len(head) > 0x8006 and head[0x8001:0x8006] == b"CD001":
        return "iso"
    if len(head) > 7 and head[2:4] == b"-l" and head[6:7] == b"-":
        return "lzh"
    if head[257:262] == b"ustar" or (len(head) >= 512 and head[156:157] in (b"0", b"5", b"2") and head[100:107].strip(b" \0").isdigit()):
        return "tar"
    return None


def kind_of(path):
    """zip, 7z, rar, tar, iso, cab, lzh, cpio or xar from the first bytes (a
    self-extractor: its first megabyte); ("compressed", c) for a compressed
    stream, ("tar", c) when a tar archive is inside it."""
    with open(path, "rb") as f:
        head = f.read(1 << 20)
    for signature, name, tool in COMPRESSIONS:
        if head.startswith(signature):
            try:
                inner = subprocess.run(tool + [str(path)], capture_output=True, timeout=TIMEOUT).stdout[:1 << 16]
            except subprocess.TimeoutExpired:
                inner = b""
            return ("tar", name) if plain_kind(inner) == "tar" else ("compressed", name)
    kind = plain_kind(head)
    if kind:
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
    if kind == "tar":
        os.makedirs(out, exist_ok=True)
        return ["tar", "-xf", str(archive), "-C", str(out)]
    if isinstance(kind, tuple) and kind[0] == "tar":  # the compressor's tool, then GNU tar
        tool = next(t for _, name, t in COMPRESSIONS if name == kind[1])
        os.makedirs(out, exist_ok=True)
        return ["bash", "-o", "pipefail", "-c", " ".join(tool) + f" '{archive}' | tar -xf - -C '{out}'"]
    if isinstance(kind, tuple):  # one compressed file, written out under our name for it
        tool = next(t for _, name, t in COMPRESSIONS if name == kind[1])
        os.makedirs(out, exist_ok=True)
        target = out / archive.name[: -len(archive.suffix)] if archive.suffix else out / "data"
        return ["bash", "-c", " ".join(tool) + f" '{archive}' > '{target}'"]
    if kind == "rar":
        return ["unar", "-q", "-D", "-f", "-o", str(out), str(archive)]
    return ["7zz", "x", "-y", "-bd", f"-o{out}", str(archive)]


def offered_extension(kind, archive):
    """The extension our program is offered the archive under."""
    if isinstance(kind, tuple):
        return (".tar." if kind[0] == "tar" else ".") + kind[1]
    return EXTENSIONS[kind]


def reference_failed(kind, status, text):
    # 7zz ends 1 on warnings, unar 0 with messages only when it skipped something.
    return status not in (0,) or (kind == "rar" and "failed" in text.lower())


def compare(archive, kind, ours, work):
    """One line about one archive."""
    extension = offered_extension(kind, archive)
    offered = work / (archive.name[: -len(archive.suffix)] + extension if isinstance(kind, tuple) and kind[0] == "compressed"
                      else "archive" + extension)
    split = re.search(r"\.(001|z01)$", archive.name, re.I) or (archive.suffix.lower() == ".zip" and
                                                               archive.with_suffix(".z01").exists())
    if split or archive.name.lower().endswith(extension.lower()) or (kind == "rar" and re.search(r"\.rar$", archive.name, re.I)):
        offered = archive  # as it is: volume sets and split sets must keep their names
    else:
        os.symlink(archive.resolve(), offered)
    ours_out, reference_out = work / "ours", work / "reference"
    ours_status, ours_text = run([ours, str(offered), str(ours_out)])
    reference_archive = archive
    if re.search(r"\.001$", archive.name):  # a plain split set: the reference reads the parts joined
        reference_archive = work / "joined"
        with open(reference_archive, "wb") as joined:
            for part in sorted(archive.parent.glob(archive.name[:-3] + "[0-9][0-9][0-9]")):
                joined.write(part.read_bytes())
    ref_status, ref_text = run(reference_command(kind, reference_archive, reference_out))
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
            if re.search(r"\.001$", path.name):  # the first part of a plain split set: what the parts hold
                joined = b"".join(p.read_bytes()[: 1 << 20] for p in sorted(path.parent.glob(path.name[:-3] + "[0-9][0-9][0-9]")))
                with tempfile.NamedTemporaryFile() as head:
                    head.write(joined)
                    head.flush()
                    kind = kind_of(Path(head.name))
            if kind:
                archives.append((path, kind))

    tally = {}
    for archive, kind in archives:
        with tempfile.TemporaryDirectory(prefix="ok-compare-") as scratch:
            verdict, detail = compare(archive, kind, args.ours, Path(scratch))
        tally[verdict] = tally.get(verdict, 0) + 1
        label = "tar." + kind[1] if isinstance(kind, tuple) and kind[0] == "tar" else kind[1] if isinstance(kind, tuple) else kind
        print(f"{verdict:16} {label:6} {archive}" + (f"\n{'':24}{detail}" if detail else ""), flush=True)
    print()
    print(f"{len(archives)} archives: " + ", ".join(f"{count} {verdict}" for verdict, count in sorted(tally.items())))
    return 0


if __name__ == "__main__":
    sys.exit(main())
