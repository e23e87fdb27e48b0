#!/usr/bin/env python3
"""The program's --list against bsdtar -tv and 7-Zip's "7zz l -slt" on the
same archives, made here by Info-ZIP's zip, 7zz, bsdtar and GNU tar: every
name, every file's size and every link's target must agree.

    list_matches_peers.py PROGRAM WORK_FOLDER
"""
import os
import re
import shutil
import subprocess
import sys


def run(command, cwd=None):
    return subprocess.run(command, cwd=cwd, capture_output=True, text=True, check=True).stdout


def make_tree(root):
    os.makedirs(os.path.join(root, "docs", "deep"))
    with open(os.path.join(root, "docs", "a.txt"), "w") as out:
        out.write("12345")
    with open(os.path.join(root, "docs", "deep", "é 2.txt"), "w") as out:
        out.write("x" * 70000)
    os.symlink("a.txt", os.path.join(root, "docs", "latest"))


def ours(program, archive):
    """name -> (kind, size, target), from --list."""
    members = {}
    lines = run([program, "--list", archive]).splitlines()
    for line in lines[:-1]:  # the last is the total
        size, _, name = line.split("\t", 2)
        target = None
        if " -> " in name:
            name, target = name.split(" -> ", 1)
        kind = "folder" if name.endswith("/") else "link" if target is not None else "file"
        members[name.rstrip("/")] = (kind, int(size) if kind == "file" else None, target)
    return members


BSDTAR_LINE = re.compile(r"^(\S)\S*\s+\d+\s+\S+\s+\S+\s+(\d+)\s+\w{3}\s+\d+\s+[\d:]+\s(.*)$")


def bsdtar(archive):
    members = {}
    for line in run(["bsdtar", "-tvf", archive]).splitlines():
        match = BSDTAR_LINE.match(line)
        assert match, line
        kind_letter, size, name = match.groups()
        target = None
        if kind_letter == "l":
            name, target = name.split(" -> ", 1)
        kind = {"d": "folder", "l": "link"}.get(kind_letter, "file")
        members[name.rstrip("/")] = (kind, int(size) if kind == "file" else None, target)
    return members


def seven_zip(archive):
    members = {}
    blocks = run(["7zz", "l", "-slt", archive]).split("\n\n")
    for block in blocks:
        fields = dict(line.split(" = ", 1) for line in block.splitlines() if " = " in line)
        if "Path" not in fields or "Size" not in fields:
            continue
        folder = fields.get("Folder") == "+" or fields.get("Attributes", "").startswith("D")
        target = fields.get("Symbolic Link") or None
        kind = "folder" if folder else "link" if target else "file"
        members[fields["Path"].rstrip("/")] = (kind, int(fields["Size"]) if kind == "file" else None, target)
    return members


def compare(label, mine, theirs, peer):
    problems = []
    if peer == "7zz":
        # 7-Zip lists a link as a file holding its target.
        mine = {name: ("file", len(target.encode()), None) if kind == "link" and theirs.get(name, ("",))[0] == "file"
                else (kind, size, target) for name, (kind, size, target) in mine.items()}
    if set(mine) != set(theirs):
        problems.append(f"names differ: ours only {sorted(set(mine) - set(theirs))}, "
                        f"{peer}'s only {sorted(set(theirs) - set(mine))}")
    for name in set(mine) & set(theirs):
        if mine[name] != theirs[name]:
            problems.append(f"{name}: ours {mine[name]}, {peer}'s {theirs[name]}")
    for problem in problems:
        print(f"{label} against {peer}: {problem}")
    return not problems


def main():
    program, work = sys.argv[1], sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    tree = os.path.join(work, "tree")
    make_tree(tree)
    archives = {
        "zip (Info-ZIP)": (os.path.join(work, "t.zip"), ["zip", "-qry", "../t.zip", "docs"]),
        "7z (7zz)": (os.path.join(work, "t.7z"), ["7zz", "a", "-snl", "-bso0", "../t.7z", "docs"]),
        "tar (GNU)": (os.path.join(work, "t.tar"), ["tar", "-cf", "../t.tar", "docs"]),
        "tar.gz (bsdtar pax)": (os.path.join(work, "t.tar.gz"), ["bsdtar", "--format=pax", "-czf", "../t.tar.gz", "docs"]),
        "cpio (bsdtar newc)": (os.path.join(work, "t.cpio"), ["bsdtar", "--format=newc", "-cf", "../t.cpio", "docs"]),
    }
    ok = True
    for label, (archive, command) in archives.items():
        run(command, cwd=tree)
        mine = ours(program, archive)
        ok &= compare(label, mine, bsdtar(archive), "bsdtar")
        if label.split()[0] in ("zip", "7z", "tar"):  # (7zz lists a .tar.gz as the gzip file it is)
            ok &= compare(label, mine, seven_zip(archive), "7zz")
    print("every listing agrees" if ok else "listings differ")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
