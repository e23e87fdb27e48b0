#!/usr/bin/env python3
"""Packs a folder as an SZIP archive (the program itself only reads SZIP).

    szip_pack.py FOLDER ARCHIVE

Entries are the folder's files, in sorted walk order, named relative to it
with "/" separators.
"""
import os
import struct
import sys


def main():
    folder, archive = sys.argv[1], sys.argv[2]
    files = []
    for root, dirs, names in os.walk(folder):
        dirs.sort()
        for name in sorted(names):
            files.append(os.path.join(root, name))
    with open(archive, "wb") as out:
        out.write(b"SZIP" + struct.pack("<I", len(files)))
        for path in files:
            name = os.path.relpath(path, folder).replace(os.sep, "/").encode("utf-8")
            size = os.path.getsize(path)
            out.write(struct.pack("<I", len(name)) + name + struct.pack("<Q", size))
            with open(path, "rb") as data:
                while chunk := data.read(1 << 20):
                    out.write(chunk)


if __name__ == "__main__":
    main()
