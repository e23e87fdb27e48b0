#!/usr/bin/env python3
"""Makes one archive of each kind a user meets beyond the classic archive
formats (packages, installers, images, help files, self-extractors, comic
books, tar under its other names), with the tools that make them, and
extracts each with our program and with 7-Zip (7zz), bsdtar and unar, side
by side: a Markdown table of what each gives, against ours.

    compare_kinds.py --ours PATH/TO/extract_driver --work DIR

A peer's cell says "same" when it gives the same files, folders and links
with the same contents as ours, "differs" with what, or "fails" with its
last words; ours says how many files it gave. Times and permissions are
not compared. The peers are given each file under its own name.
"""

import argparse
import os
import shutil
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, os.path.dirname(__file__))
from compare_extractors import run, tree, last_line  # noqa: E402

HERE = Path(__file__).resolve().parent
MAKER = HERE.parent / "tests" / "fixtures" / "makers" / "make_format_archives.sh"
PEERS = {
    "7-Zip": lambda archive, out: ["7zz", "x", "-y", "-bd", f"-o{out}", str(archive)],
    "bsdtar": lambda archive, out: ["bsdtar", "-xf", str(archive), "-C", str(out)],
    "unar": lambda archive, out: ["unar", "-q", "-D", "-f", "-o", str(out), str(archive)],
}


def sh(command, cwd):
    subprocess.run(["bash", "-c", command], cwd=cwd, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def make_archives(work):
    """(kind, path) of every archive compared."""
    made = work / "made"
    subprocess.run(["bash", str(MAKER), str(made)], check=True)
    tree_dir = made / "tree"
    kinds = work / "kinds"
    shutil.rmtree(kinds, ignore_errors=True)
    kinds.mkdir(parents=True)
    rows = [
        ("LZO-compressed tar", made / "files.tar.lzo"),
        ("compiled help file", made / "files.chm"),
        ("Windows Installer package", made / "files.msi"),
        ("SquashFS image (xz)", made / "files-xz.squashfs"),
        ("SquashFS image (zstd)", made / "files-zstd.squashfs"),
    ]
    sh(f"zip -qr {kinds}/plain.zip readme.txt docs", tree_dir)
    sh(f"7zz a -bd -y {kinds}/plain.7z readme.txt docs", tree_dir)
    sh(f"tar -cf {kinds}/plain.tar readme.txt docs", tree_dir)
    for name, source, kind in [("app.jar", "plain.zip", "Java archive (.jar)"), ("app.apk", "plain.zip", "Android package (.apk)"),
                               ("book.epub", "plain.zip", "e-book (.epub)"), ("comic.cbz", "plain.zip", "comic book (.cbz)"),
                               ("comic.cb7", "plain.7z", "comic book (.cb7)"), ("comic.cbt", "plain.tar", "comic book (.cbt)"),
                               ("download", "plain.zip", "ZIP with no extension"), ("photos.zip", "plain.7z", "7z named .zip")]:
        shutil.copy(kinds / source, kinds / name)
        rows.append((kind, kinds / name))
    sh(f"tar --format=pax -cf {kinds}/files.pax readme.txt docs", tree_dir)
    sh(f"tar -cf - readme.txt docs | compress -cf > {kinds}/files.taz", tree_dir)
    rows += [("pax archive (.pax)", kinds / "files.pax"), ("compressed tar (.taz)", kinds / "files.taz")]
    rows += [("Debian package (.deb)", made / "files.deb"), ("RPM package (.rpm)", made / "files.rpm")]
    sh(f"printf 'int f(void){{return 1;}}' > f.c && gcc -c f.c -o f.o && ar rcs {kinds}/libthing.a f.o", work)
    rows.append(("static library (.a)", kinds / "libthing.a"))
    rows += [("ZIP self-extractor", made / "files-zip.exe"), ("7-Zip self-extractor", made / "files-7z.exe")]
    return rows


def cell(mine, out, status, text):
    if status != 0:
        return "fails: " + last_line(text)[:60]
    theirs = tree(out)
    if theirs == mine:
        return "same"
    extra, missing = sorted(set(theirs) - set(mine)), sorted(set(mine) - set(theirs))
    changed = sorted(k for k in set(mine) & set(theirs) if mine[k] != theirs[k])
    words = []
    if missing:
        words.append(f"{len(missing)} missing")
    if extra:
        words.append(f"{len(extra)} more ({', '.join(extra[:2])}{' …' if len(extra) > 2 else ''})")
    if changed:
        words.append(f"{len(changed)} differ")
    return "differs: " + ", ".join(words)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--ours", required=True)
    parser.add_argument("--work", required=True, type=Path)
    args = parser.parse_args()
    args.work.mkdir(parents=True, exist_ok=True)
    rows = make_archives(args.work)
    print("| kind | file | ours | " + " | ".join(PEERS) + " |")
    print("|---|---|---|" + "---|" * len(PEERS))
    for kind, archive in rows:
        out = args.work / "out"
        shutil.rmtree(out, ignore_errors=True)
        status, text = run([args.ours, str(archive), str(out / "ours")])
        mine = tree(out / "ours") if status == 0 else None
        ours = (f"{sum(1 for v in mine.values() if v[0] == 'file')} files" if status == 0
                else "fails: " + last_line(text)[:60])
        cells = []
        for peer, command in PEERS.items():
            target = out / peer
            target.mkdir(parents=True)
            peer_status, peer_text = run(command(archive, target))
            if peer == "unar" and "failed" in peer_text.lower():
                peer_status = peer_status or 1
            cells.append(cell(mine, target, peer_status, peer_text) if mine is not None else
                         ("gives files" if peer_status == 0 and tree(target) else "fails"))
        print(f"| {kind} | `{archive.name}` | {ours} | " + " | ".join(cells) + " |", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
