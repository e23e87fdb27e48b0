#!/usr/bin/env python3
"""Extracts archives whose headers lie about sizes, counts and places, and
reports the peak resident memory and the time of each run against a
baseline (an empty archive), with the bound each must keep.

    memory_bound.py DRIVER WORK_FOLDER

The rows marked "(replacing" have members replace what stands in their
place, as the user may choose (by default they leave it). The rows marked
"--test" run the program beside DRIVER as `--test`, with a password on its
standard input (the key-derivation rows: 7-Zip derives a
key with 2^n rounds of SHA-256, and reads no archive above 2^24).

Lying sizes may cost no more than a few tens of MB beyond the baseline;
archives that really list a million members stay under 256 MiB in all; no
run takes more than a few seconds, but those that write a million entries,
whose time is the disk's (30 s); each one runs under a 1 GiB limit on
address space (memory reserved counts, used or not), which also makes the
decoders' memory limit 512 MiB (a small machine): a dictionary or window
beyond it is refused, one clamped below it by the data's size is not. Ends
1 when a run breaks its bounds or ends otherwise than it must.
"""
import io
import os
import shutil
import struct
import subprocess
import sys
import time
import zipfile

import hostile_headers as hostile

LYING_SIZES_MIB = 64      # beyond the baseline
MANY_MEMBERS_MIB = 256    # in all
SECONDS = 10
SECONDS_MANY = 30  # writing a million folders is the file system's work
ADDRESS_SPACE = 1 << 30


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
    """(label, extension, bytes, bound in MiB, whether the bound counts from the baseline, outcome wanted)"""
    text = b"lorem ipsum dolor sit amet " * 40000  # ~1 MB, deflates well
    eocd_lie = zip_bytes([("a.txt", b"x")])
    end = eocd_lie.rfind(b"PK\x05\x06")
    eocd_lie[end + 8:end + 12] = struct.pack("<HH", 65534, 65534)
    lying = LYING_SIZES_MIB
    return [
        ("baseline: empty .szip", ".szip", szip(0, []), lying, True, "extracted"),
        (".szip name length 4 GiB", ".szip", szip(1, [(0xFFFFFFFF, b"abc", 0, b"")]), lying, True, "refused"),
        (".szip data size 2^63", ".szip", szip(1, [(5, b"a.txt", 1 << 63, b"only a few bytes")]), lying, True, "refused"),
        (".szip entry count 2^32-1", ".szip", szip(0xFFFFFFFF, [(5, b"a.txt", 1, b"x")]), lying, True, "refused"),
        (".zip stated size 4 GiB", ".zip", patch_central(zip_bytes([("a.txt", text)]), 24, 0xFFFFFFFE), lying, True, "refused"),
        (".zip stated size too small", ".zip", patch_central(zip_bytes([("a.txt", text)]), 24, 1000), lying, True, "refused"),
        (".zip compressed size 4 GiB", ".zip", patch_central(zip_bytes([("a.txt", text)]), 20, 0xFFFFFFFE), lying, True, "refused"),
        (".zip entry count 65534", ".zip", bytes(eocd_lie), lying, True, "any"),
        (".zip 1 MB member stated 3 GiB, stored", ".zip",
         patch_central(zip_bytes([("a.bin", os.urandom(1 << 20))], zipfile.ZIP_STORED), 24, 3 << 30), lying, True, "any"),
        (".zip 1,024 members on one 64 KiB member (64 MiB from 52 KB)", ".zip", hostile.zip_overlapping(1024), lying, True,
         "refused"),
        (".zip a million members", ".zip", hostile.zip_many_folders(1_000_000), MANY_MEMBERS_MIB, False, "extracted"),
        (".7z a million members in a 751-byte header", ".7z", hostile.seven_zip_many_entries(1_000_000),
         MANY_MEMBERS_MIB, False, "extracted"),
        (".7z ten million members in a 6 KB header", ".7z", hostile.seven_zip_many_entries(10_000_000), lying, True,
         "refused"),
        (".7z LZMA2 dictionary 1.5 GiB for 60 bytes", ".7z", hostile.seven_zip_huge_dictionary(37), lying, True,
         "extracted"),
        (".rar volume whose header sizes loop", ".rar", hostile.rar5_looping_volume(), lying, True, "refused"),
        (".tar: 2 links through one place, then it made again 2,000 times (replacing)", ".tar",
         hostile.tar_links_through_one_place(2, 2000), lying, True, "extracted"),
        (".tar: 3,000 links through one place, then it made again 3,000 times (replacing: the link checks' work bound)",
         ".tar", hostile.tar_links_through_one_place(3000, 3000), lying, True, "refused"),
        (".tar holding a 1 TiB sparse file (2 KB)", ".tar",
         hostile.tar_sparse_member(b"disk.img", 1 << 40, (1 << 40) - 5, b"data\n") + bytes(1024), lying, True,
         "extracted"),
        (".gz whose header's name runs 512 MiB", ".gz", hostile.gzip_name_never_ends(512 << 20), lying, True, "refused"),
        (".iso of 1,000,000 empty files (44 MB): more than 500,000 records", ".iso", hostile.iso_many_files(1_000_000),
         MANY_MEMBERS_MIB, False, "refused"),
        (".xz LZMA2 dictionary 1.5 GiB", ".xz", hostile.xz_dictionary(37), lying, True, "refused"),
        (".lzma dictionary 1.5 GiB, size unknown", ".lzma", hostile.lzma_alone_dictionary(3 << 29, False), lying,
         True, "refused"),
        (".lzma dictionary 1.5 GiB for 6 KB", ".lzma", hostile.lzma_alone_dictionary(3 << 29, True), lying, True,
         "extracted"),
        (".lz dictionary 512 MiB, two members", ".lz", hostile.lzip_dictionary(29, 2), lying, True, "refused"),
        (".lz dictionary 512 MiB for 6 KB", ".lz", hostile.lzip_dictionary(29), lying, True, "extracted"),
        (".zst window 2 GiB (zstd --long=31)", ".zst", hostile.zstd_window(31), lying, True, "refused"),
        (".lzo block stated 4 GiB", ".lzo", hostile.lzop_block_of(0xFFFFFFF0), lying, True, "refused"),
        (".chm frames stated 2 GiB", ".chm", hostile.chm_with_frames_of(1 << 31), lying, True, "refused"),
        (".squashfs file stated 2^62 bytes, one block of it listed", ".squashfs", hostile.squashfs_huge_file(),
         lying, True, "refused"),
        (".squashfs folder holding itself", ".squashfs", hostile.squashfs_folder_in_itself(), lying, True, "refused"),
        (".squashfs 41 folders, each holding the next twice (2^40 ways down)", ".squashfs",
         hostile.squashfs_folders_listed_twice(40), lying, True, "refused"),
        (".msi string pool stating a 4 GiB string", ".msi", hostile.msi_string_of_4_gib(), lying, True, "refused"),
        (".msi directory whose chain of sectors loops", ".msi", hostile.msi_looping_directory(), lying, True,
         "refused"),
    ] + [(f"--test .7z header key of 2^{power} rounds, a 100-character password", ".7z",
          hostile.seven_zip_encrypted_header(power), lying, True, "refused") for power in (19, 24, 25, 30, 63)]


def limit_address_space():
    import resource
    resource.setrlimit(resource.RLIMIT_AS, (ADDRESS_SPACE, ADDRESS_SPACE))


def run(driver, archive, dest, label):
    """Peak memory in MiB, seconds, exit status (1 for a refusal) and the failure's text."""
    if label.startswith("--test"):
        program = os.path.join(os.path.dirname(driver), "OmbrelKastavel")
        command, given = [program, "--test", archive], "p" * 100 + "\n"
    else:
        command, given = [driver, archive, dest] + (["--replace"] if "(replacing" in label else []), ""
    started = time.monotonic()
    result = subprocess.run(["/usr/bin/time", "-f", "%M"] + command, capture_output=True, text=True,
                            input=given, preexec_fn=limit_address_space)
    seconds = time.monotonic() - started
    lines = result.stderr.strip().splitlines()
    if label.startswith("--test"):
        # (its verdict is a line of the standard output; 3 is a refusal)
        said = result.stdout.strip().splitlines()
        status = {0: 0, 3: 1}.get(result.returncode, result.returncode)
        return int(lines[-1]) / 1024.0, seconds, status, (said[0].split(": ", 1)[-1] if said else "")
    return int(lines[-1]) / 1024.0, seconds, result.returncode, (lines[0] if len(lines) > 1 else "")


def main():
    driver, work = sys.argv[1], sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    rows = []
    baseline = None
    broken = 0
    for label, extension, data, bound, from_baseline, wanted in cases():
        archive = os.path.join(work, "case" + extension)
        with open(archive, "wb") as out:
            out.write(data)
        peak, seconds, status, message = run(driver, archive, os.path.join(work, "out"), label)
        shutil.rmtree(os.path.join(work, "out"), ignore_errors=True)
        baseline = peak if baseline is None else baseline
        measured = peak - baseline if from_baseline else peak
        outcome = "extracted" if status == 0 else "refused" if status == 1 else f"status {status}"
        time_bound = SECONDS if from_baseline else SECONDS_MANY
        ok = measured <= bound and seconds <= time_bound and (wanted == "any" or outcome == wanted)
        broken += 0 if ok else 1
        bound_text = f"{'+' if from_baseline else ''}{bound} MiB"
        rows.append((label, peak, measured, bound_text, seconds, outcome if status == 0 else f"{outcome}: {message}",
                     "" if ok else " **broken**"))
    print(f"Address space limited to {ADDRESS_SPACE >> 20} MiB; time bound {SECONDS} s "
          f"({SECONDS_MANY} s where a million entries are written).\n")
    print("| input | peak memory | measured | bound | time | outcome |\n|---|---|---|---|---|---|")
    for label, peak, measured, bound_text, seconds, outcome, mark in rows:
        print(f"| {label} | {peak:.1f} MiB | {measured:+.1f} MiB | {bound_text} | {seconds:.2f} s | {outcome}{mark} |")
    print(f"\n{broken} of {len(rows)} broke their bounds")
    return 0 if broken == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
