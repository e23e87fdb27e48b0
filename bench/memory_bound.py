#!/usr/bin/env python3
"""Extracts archives whose headers lie about sizes and counts, and reports
the peak resident memory of each run against a baseline (an empty archive).

    memory_bound.py DRIVER WORK_FOLDER

No input may make the extraction use more than a few tens of MB beyond the
baseline, whatever its headers claim. Ends 1 when one does (limit: 64 MiB).
"""
import io
import os
import shutil
import struct
import subprocess
import sys
import zipfile

LIMIT_MIB = 64


def szip(count, entries):
    out = b"SZIP" + struct.pack("<I", count)
    for name_length, name, size, data in entries:
        out += struct.pack("<I", name_length) + name + struct.pack("<Q", size) + data
    return out


def zip_bytes(members, method=zipfile.ZIP_DEFLATED):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", method) as archive:
        for name, data in members:
            archive.writestr(name, data)
    return bytearray(buffer.getvalue())


def patch_central(zip_data, field_offset, value):
    """Overwrites a 32-bit field of the first central directory entry."""
    at = zip_data.find(b"PK\x01\x02")
    zip_data[at + field_offset:at + field_offset + 4] = struct.pack("<I", value)
    return bytes(zip_data)


def cases():
    text = b"lorem ipsum dolor sit amet " * 40000  # ~1 MB, deflates well
    eocd_lie = zip_bytes([("a.txt", b"x")])
    end = eocd_lie.rfind(b"PK\x05\x06")
    eocd_lie[end + 8:end + 12] = struct.pack("<HH", 65534, 65534)
    return [
        ("baseline: empty .szip", ".szip", szip(0, [])),
        (".szip name length 4 GiB", ".szip", szip(1, [(0xFFFFFFFF, b"abc", 0, b"")])),
        (".szip data size 2^63", ".szip", szip(1, [(5, b"a.txt", 1 << 63, b"only a few bytes")])),
        (".szip entry count 2^32-1", ".szip", szip(0xFFFFFFFF, [(5, b"a.txt", 1, b"x")])),
        (".zip stated size 4 GiB", ".zip", patch_central(zip_bytes([("a.txt", text)]), 24, 0xFFFFFFFE)),
        (".zip stated size too small", ".zip", patch_central(zip_bytes([("a.txt", text)]), 24, 1000)),
        (".zip compressed size 4 GiB", ".zip", patch_central(zip_bytes([("a.txt", text)]), 20, 0xFFFFFFFE)),
        (".zip entry count 65534", ".zip", bytes(eocd_lie)),
        (".zip 1 MB member stated 3 GiB, stored", ".zip",
         patch_central(zip_bytes([("a.bin", os.urandom(1 << 20))], zipfile.ZIP_STORED), 24, 3 << 30)),
    ]


def peak_mib(driver, archive, dest):
    result = subprocess.run(["/usr/bin/time", "-f", "%M", driver, archive, dest], capture_output=True, text=True)
    lines = result.stderr.strip().splitlines()
    return int(lines[-1]) / 1024.0, result.returncode, (lines[0] if len(lines) > 1 else "")


def main():
    driver, work = sys.argv[1], sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    rows = []
    baseline = None
    for label, extension, data in cases():
        archive = os.path.join(work, "case" + extension)
        with open(archive, "wb") as out:
            out.write(data)
        peak, status, message = peak_mib(driver, archive, os.path.join(work, "out"))
        shutil.rmtree(os.path.join(work, "out"), ignore_errors=True)
        baseline = peak if baseline is None else baseline
        rows.append((label, peak, peak - baseline, "extracted" if status == 0 else message))
    print("| input | peak memory | beyond baseline | outcome |\n|---|---|---|---|")
    for label, peak, beyond, outcome in rows:
        print(f"| {label} | {peak:.1f} MiB | {beyond:+.1f} MiB | {outcome} |")
    worst = max(beyond for _, _, beyond, _ in rows)
    print(f"\nworst: {worst:+.1f} MiB beyond the baseline (limit {LIMIT_MIB} MiB)")
    return 0 if worst <= LIMIT_MIB else 1


if __name__ == "__main__":
    sys.exit(main())
