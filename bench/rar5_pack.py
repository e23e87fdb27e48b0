#!/usr/bin/env python3
"""Packs a folder as a stored (uncompressed) RAR5 archive, after the published
format: nothing on this machine makes RAR archives. Usage: rar5_pack.py FOLDER OUT"""
import os
import struct
import sys
import zlib


def vint(value):
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        out.append(byte | (0x80 if value else 0))
        if not value:
            return bytes(out)


def header(kind, flags, rest):
    body = vint(kind) + vint(flags) + rest
    sized = vint(len(body)) + body
    return struct.pack("<I", zlib.crc32(sized)) + sized


def file_crc(path):
    crc = 0
    with open(path, "rb") as source:
        while chunk := source.read(1 << 20):
            crc = zlib.crc32(chunk, crc)
    return crc


def member_header(name, size, crc, folder, mode, mtime):
    encoded = name.encode("utf-8")
    file_flags = (0x0001 if folder else 0) | 0x0002 | (0 if folder else 0x0004)
    fields = vint(file_flags) + vint(size) + vint(mode) + struct.pack("<I", int(mtime))
    if not folder:
        fields += struct.pack("<I", crc)
    fields += vint(0) + vint(1) + vint(len(encoded)) + encoded  # stored; made on Unix
    # A data area (empty for a folder, as RAR writes one) follows: its size
    # leads the fields.
    return header(2, 0x0002, vint(size) + fields)


def main():
    folder, out_path = sys.argv[1], sys.argv[2]
    with open(out_path + ".part", "wb") as out:
        out.write(b"Rar!\x1a\x07\x01\x00")
        out.write(header(1, 0, vint(0)))
        for root, dirs, files in os.walk(folder):
            dirs.sort()
            for name in sorted(dirs):
                path = os.path.join(root, name)
                info = os.stat(path)
                out.write(member_header(os.path.relpath(path, folder), 0, 0, True, 0o40755, info.st_mtime))
            for name in sorted(files):
                path = os.path.join(root, name)
                info = os.stat(path)
                out.write(member_header(os.path.relpath(path, folder), info.st_size, file_crc(path), False,
                                        0o100644, info.st_mtime))
                with open(path, "rb") as source:
                    while chunk := source.read(1 << 20):
                        out.write(chunk)
        out.write(header(5, 0, vint(0)))
    os.rename(out_path + ".part", out_path)


if __name__ == "__main__":
    main()
