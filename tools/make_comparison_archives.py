#!/usr/bin/env python3
"""Makes ZIP and 7z archives of one small tree with the archivers a user's
archives come from: 7zz, Info-ZIP zip, bsdtar and Python's zipfile, each with
the methods and options it offers, for scripts/compare-extractors.

    make_comparison_archives.py OUT_DIR

RAR archives cannot be made from Debian's main archive (RAR's own tool is
non-free); the RAR cases come from libarchive's test suite instead.
"""

import os
import random
import shutil
import subprocess
import sys
import zipfile
from pathlib import Path


def make_tree(root):
    """Text, binary, empty files, an empty folder, non-ASCII names, a link."""
    rng = random.Random(20261215)
    (root / "docs" / "deep" / "deeper").mkdir(parents=True)
    (root / "empty folder").mkdir()
    (root / "docs" / "readme.txt").write_text("".join(f"line {i * 7919 % 10007}\n" for i in range(3000)))
    (root / "docs" / "deep" / "deeper" / "note.md").write_text("# note\n" * 50)
    (root / "binary.bin").write_bytes(bytes(rng.getrandbits(8) for _ in range(300_000)))
    (root / "empty.txt").write_bytes(b"")
    (root / "large.log").write_text("".join(f"{i:08d} event {i * 31 % 977} ok\n" for i in range(260_000)))
    (root / "café résumé.txt").write_text("accents\n")
    (root / "日本語の名前.txt").write_text("japanese\n")
    (root / "Привет.txt").write_text("russian\n")
    run_me = root / "run.sh"
    run_me.write_text("#!/bin/sh\necho hi\n")
    run_me.chmod(0o755)
    os.symlink("docs/readme.txt", root / "link to readme")


def run(command, cwd):
    subprocess.run(command, cwd=cwd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def with_7zz(tree, out):
    made = {
        "7zz-zip-deflate.zip": ["-tzip", "-mm=Deflate"],
        "7zz-zip-deflate64.zip": ["-tzip", "-mm=Deflate64"],
        "7zz-zip-bzip2.zip": ["-tzip", "-mm=BZip2"],
        "7zz-zip-lzma.zip": ["-tzip", "-mm=LZMA"],
        "7zz-zip-ppmd.zip": ["-tzip", "-mm=PPMd"],
        "7zz-zip-store.zip": ["-tzip", "-mx=0"],
        "7zz-zip-zipcrypto.zip": ["-tzip", "-psecret", "-mem=ZipCrypto"],
        "7zz-zip-aes256.zip": ["-tzip", "-psecret", "-mem=AES256"],
        "7zz-lzma2.7z": ["-t7z"],
        "7zz-lzma2-non-solid.7z": ["-t7z", "-ms=off"],
        "7zz-lzma.7z": ["-t7z", "-m0=LZMA"],
        "7zz-ppmd.7z": ["-t7z", "-m0=PPMd"],
        "7zz-bzip2.7z": ["-t7z", "-m0=BZip2"],
        "7zz-deflate.7z": ["-t7z", "-m0=Deflate"],
        "7zz-copy.7z": ["-t7z", "-mx=0"],
        "7zz-bcj2.7z": ["-t7z", "-mf=BCJ2"],
        "7zz-delta.7z": ["-t7z", "-m0=Delta:4", "-m1=LZMA2"],
        "7zz-encrypted.7z": ["-t7z", "-psecret"],
        "7zz-encrypted-headers.7z": ["-t7z", "-psecret", "-mhe=on"],
    }
    for name, options in made.items():
        run(["7zz", "a", "-bd", "-y", "-snl", *options, str(out / name), "."], tree)
    # As Windows makes them: no symbolic links stored (7zz stores the file a link names).
    run(["7zz", "a", "-bd", "-y", "-tzip", "-mm=Deflate64", str(out / "7zz-zip-deflate64-no-links.zip"), "."], tree)


def with_info_zip(tree, out):
    made = {
        "zip-deflate.zip": ["-r", "-y"],
        "zip-store.zip": ["-r", "-y", "-0"],
        "zip-bzip2.zip": ["-r", "-y", "-Z", "bzip2"],
        "zip-zip64.zip": ["-r", "-y", "-fz"],
        "zip-encrypted.zip": ["-r", "-y", "-P", "secret"],
    }
    for name, options in made.items():
        run(["zip", "-q", *options, str(out / name), "."], tree)


def with_bsdtar(tree, out):
    made = {
        "bsdtar-deflate.zip": ["--format", "zip"],
        "bsdtar-store.zip": ["--format", "zip", "--options", "zip:compression=store"],
        "bsdtar-lzma2.7z": ["--format", "7zip"],
        "bsdtar-lzma1.7z": ["--format", "7zip", "--options", "7zip:compression=lzma1"],
        "bsdtar-ppmd.7z": ["--format", "7zip", "--options", "7zip:compression=ppmd"],
        "bsdtar-bzip2.7z": ["--format", "7zip", "--options", "7zip:compression=bzip2"],
        "bsdtar-deflate.7z": ["--format", "7zip", "--options", "7zip:compression=deflate"],
        "bsdtar-store.7z": ["--format", "7zip", "--options", "7zip:compression=store"],
    }
    for name, options in made.items():
        run(["bsdtar", "-cf", str(out / name), *options, "."], tree)


def with_zipfile(tree, out):
    """Python writes names it can as code page 437 without the UTF-8 flag,
    others as UTF-8 with it: one archive holds both kinds."""
    methods = {
        "python-stored.zip": zipfile.ZIP_STORED,
        "python-deflated.zip": zipfile.ZIP_DEFLATED,
        "python-bzip2.zip": zipfile.ZIP_BZIP2,
        "python-lzma.zip": zipfile.ZIP_LZMA,
    }
    for name, method in methods.items():
        with zipfile.ZipFile(out / name, "w", method) as archive:
            add_tree(archive, tree)
    with zipfile.ZipFile(out / "python-zip64.zip", "w", zipfile.ZIP_DEFLATED, allowZip64=True) as archive:
        for path in sorted(tree.rglob("*")):
            if path.is_file() and not path.is_symlink():
                with archive.open(path.relative_to(tree).as_posix(), "w", force_zip64=True) as member:
                    member.write(path.read_bytes())
    with zipfile.ZipFile(out / "python-comment.zip", "w", zipfile.ZIP_DEFLATED) as archive:
        archive.comment = b"an archive comment"
        add_tree(archive, tree)


def add_tree(archive, tree):
    for path in sorted(tree.rglob("*")):
        if path.is_symlink():
            continue  # zipfile stores what a link points to, not the link
        archive.write(path, path.relative_to(tree).as_posix())


def main():
    out = Path(sys.argv[1]).resolve()
    shutil.rmtree(out, ignore_errors=True)
    out.mkdir(parents=True)
    tree = out.parent / (out.name + "-tree")
    shutil.rmtree(tree, ignore_errors=True)
    tree.mkdir()
    make_tree(tree)
    with_7zz(tree, out)
    with_info_zip(tree, out)
    with_bsdtar(tree, out)
    with_zipfile(tree, out)
    print(f"{len(list(out.iterdir()))} archives in {out}")


if __name__ == "__main__":
    main()
