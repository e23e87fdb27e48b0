#!/usr/bin/env python3
"""Makes archives of one small tree with the archivers a user's archives come
from, for scripts/compare-extractors: ZIP and 7z by 7zz, Info-ZIP zip (split
ones too), bsdtar and Python's zipfile, each with the methods and options it
offers; tar by GNU tar in each of its formats and compressions and by
bsdtar; cpio and XAR by bsdtar; ISO 9660 images by genisoimage (Rock Ridge,
Joliet); cabinets by gcab; single compressed files; and sets split in plain
pieces with split.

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


COMPRESSORS = {"gz": ["gzip", "-c"], "bz2": ["bzip2", "-c"], "xz": ["xz", "-T2", "-c"], "zst": ["zstd", "-q", "-c"],
               "lz4": ["lz4", "-q", "-c"], "lzma": ["xz", "--format=lzma", "-c"], "lz": ["lzip", "-c"],
               "Z": ["compress", "-c"]}


def compressed(source, target, kind):
    with open(target, "wb") as out:
        subprocess.run(COMPRESSORS[kind] + [str(source)], check=True, stdout=out, stderr=subprocess.DEVNULL)


def with_gnu_tar(tree, out):
    for tar_format in ("gnu", "oldgnu", "pax", "ustar", "v7"):
        tar = out / f"gnutar-{tar_format}.tar"
        # (v7 and ustar cannot store every name of the tree: the ones they can.)
        subprocess.run(["tar", f"--format={tar_format}", "-cf", str(tar), "."], cwd=tree,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    tar = out / "gnutar-gnu.tar"
    for kind in COMPRESSORS:
        if kind == "Z" and not shutil.which("compress"):
            continue
        compressed(tar, out / f"gnutar-gnu.tar.{kind}", kind)
    # A sparse file.
    sparse = tree.parent / (tree.name + "-sparse")
    shutil.rmtree(sparse, ignore_errors=True)
    sparse.mkdir()
    with open(sparse / "disk.img", "wb") as image:
        image.seek(8 << 20)
        image.write(b"data after a hole")
        image.truncate(12 << 20)
    run(["tar", "--sparse", "-cf", str(out / "gnutar-sparse.tar"), "."], sparse)


def with_bsdtar_others(tree, out):
    for name, options in {"bsdtar-pax.tar.gz": ["--format", "pax", "-z"], "bsdtar-ustar.tar.xz": ["--format", "ustar", "-J"],
                          "bsdtar-newc.cpio": ["--format", "newc"], "bsdtar-odc.cpio": ["--format", "odc"],
                          "bsdtar.xar": ["--format", "xar"], "bsdtar.iso": ["--format", "iso9660"]}.items():
        subprocess.run(["bsdtar", "-cf", str(out / name), *options, "."], cwd=tree,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def with_images_and_cabinets(tree, out):
    run(["genisoimage", "-quiet", "-R", "-J", "-o", str(out / "genisoimage-rock-ridge-joliet.iso"), "."], tree)
    run(["genisoimage", "-quiet", "-o", str(out / "genisoimage-plain.iso"), "."], tree)
    files = sorted(str(p.relative_to(tree)) for p in tree.rglob("*") if p.is_file() and not p.is_symlink())
    run(["gcab", "-c", "-n", str(out / "gcab-stored.cab"), *files], tree)
    run(["gcab", "-c", "-z", "-n", str(out / "gcab-mszip.cab"), *files], tree)


def with_splits(tree, out):
    run(["zip", "-q", "-r", "-y", "-s", "64k", str(out / "zip-split.zip"), "."], tree)
    for name, source in {"split-7z.7z": out / "7zz-lzma2.7z", "split-zip.zip": out / "zip-deflate.zip",
                         "split-tar.tar.gz": out / "gnutar-gnu.tar.gz"}.items():
        run(["split", "-b", "100k", "-d", "-a", "3", "--numeric-suffixes=1", str(source), str(out / (name + "."))], out)


def with_single_files(tree, out):
    source = tree / "large.log"
    for kind in COMPRESSORS:
        if kind == "Z" and not shutil.which("compress"):
            continue
        compressed(source, out / f"large.log.{kind}", kind)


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
    with_gnu_tar(tree, out)
    with_bsdtar_others(tree, out)
    with_images_and_cabinets(tree, out)
    with_splits(tree, out)
    with_single_files(tree, out)
    print(f"{len(list(out.iterdir()))} archives in {out}")


if __name__ == "__main__":
    main()
