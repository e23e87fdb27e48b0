#!/usr/bin/env python3
"""Times our extraction against peer tools on the benchmark corpora.

    run_bench.py --work DIR --driver EXE --program EXE [--rounds N] [--scale S] [--markdown FILE]
                 [--only EXTENSION ...]

Every tool extracts every archive it can read into a fresh folder in RAM
(/dev/shm), several rounds, tools alternating within a round. Reports the
median wall time, median CPU time (user + system) and median peak memory,
each time also as a ratio: to `7zz x` on the same archive for ZIP and 7z, to
GNU tar on the same archive for the tar family, and to `cp -r` of the same
files for .szip, which neither reads.
"""
import argparse
import datetime
import os
import platform
import shutil
import statistics
import subprocess
import sys

from markdown_output import emit

HERE = os.path.dirname(os.path.abspath(__file__))
# The silent window waits 120 ms before it starts and 700 ms before it closes.
WINDOW_FIXED_SECONDS = 0.82


def program_env(work):
    """The environment to time the program in: offscreen, and a lone instance.
    With a channel to later instances, a process stays reachable (hidden) for
    3 s after its start, since a file manager starts one per selected file;
    that wait would hide the work timed. A channel folder that is not private
    (here, ours, readable by all) leaves the program without a channel."""
    tmp = os.path.join(work, "lone-tmp")
    channel = os.path.join(tmp, f"ombrelkastavel-extract-{os.geteuid()}")
    os.makedirs(channel, exist_ok=True)
    os.chmod(channel, 0o755)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", TMPDIR=tmp)
    env.pop("XDG_RUNTIME_DIR", None)
    return env


def run(command, **kwargs):
    subprocess.run(command, check=True, **kwargs)


def prepare(work, scale):
    corpora = os.path.join(work, "corpora")
    archives = os.path.join(work, "archives")
    marker = os.path.join(work, f"ready-{scale}")
    if os.path.exists(marker):
        return corpora, archives
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(archives)
    print("generating corpora ...", file=sys.stderr)
    run([sys.executable, os.path.join(HERE, "make_corpora.py"), corpora, str(scale)])
    for corpus in ("many-small", "few-large"):
        source = os.path.join(corpora, corpus)
        print(f"packing {corpus} ...", file=sys.stderr)
        run([sys.executable, os.path.join(HERE, "szip_pack.py"), source, os.path.join(archives, corpus + ".szip")])
        run(["zip", "-q", "-r", os.path.join(archives, corpus + ".zip"), "."], cwd=source)
        run(["7zz", "a", "-bd", "-bso0", os.path.join(archives, corpus + ".7z"), "."], cwd=source)
        tar = os.path.join(archives, corpus + ".tar")
        run(["tar", "-cf", tar, "."], cwd=source)
        # Compressed as each tool's defaults do; xz on two threads, which
        # writes several blocks (what a decoder on threads can share out).
        with open(tar + ".gz", "wb") as out:
            run(["gzip", "-6", "-c", tar], stdout=out)
        run(["xz", "-T2", "-6", "-k", "-f", tar])
        run(["zstd", "-q", "-3", "-f", tar, "-o", tar + ".zst"])
    open(marker, "w").close()
    return corpora, archives


PASSWORD = "bench-secret"


def prepare_rar(corpora, archives):
    """Both corpora as stored RAR5 archives, written by our own packer
    (nothing here makes RAR archives, and so none compressed)."""
    for corpus in ("many-small", "few-large"):
        rar = os.path.join(archives, corpus + ".rar")
        if not os.path.exists(rar):
            print(f"packing {corpus} as a stored RAR5 ...", file=sys.stderr)
            run([sys.executable, os.path.join(HERE, "rar5_pack.py"), os.path.join(corpora, corpus), rar])


# RAR archives made by RARLAB's rar with its defaults (-m3, the default,
# and -m5, the best), not solid (the default) and solid (-s).
RAR_MADE = {".m3.rar": ["-m3"], ".m5.rar": ["-m5"], ".m3-solid.rar": ["-m3", "-s"],
            ".m5-solid.rar": ["-m5", "-s"]}


def prepare_rar_made(corpora, archives, rar):
    for corpus in ("many-small", "few-large"):
        for extension, switches in RAR_MADE.items():
            made = os.path.join(archives, corpus + extension)
            if not os.path.exists(made):
                print(f"packing {corpus} with rar {' '.join(switches)} ...", file=sys.stderr)
                run([rar, "a", "-idq", "-r"] + switches + [made + ".part.rar", "."],
                    cwd=os.path.join(corpora, corpus))
                os.rename(made + ".part.rar", made)


def prepare_nonsolid_7z(corpora, archives):
    """Each file in a stream of its own, as 7-Zip writes with -ms=off."""
    for corpus in ("many-small", "few-large"):
        made = os.path.join(archives, corpus + ".nonsolid.7z")
        if not os.path.exists(made):
            print(f"packing {corpus} as a non-solid 7z ...", file=sys.stderr)
            run(["7zz", "a", "-bd", "-bso0", "-ms=off", made + ".part", "."],
                cwd=os.path.join(corpora, corpus))
            os.rename(made + ".part", made)


def prepare_encrypted(corpora, archives):
    """The few large files in ZIPs encrypted each way and in a 7z with
    AES-256, beside the plain ones."""
    source = os.path.join(corpora, "few-large")
    # The AES archive's unencrypted twin: the same files by the same tool
    # with the same settings (zip's own few-large.zip deflates otherwise).
    twin = os.path.join(archives, "few-large.7zz.zip")
    if not os.path.exists(twin):
        print("packing few-large as a ZIP by 7zz ...", file=sys.stderr)
        run(["7zz", "a", "-bd", "-bso0", "-tzip", twin + ".part", "."], cwd=source)
        os.rename(twin + ".part", twin)
    aes = os.path.join(archives, "few-large.aes256.zip")
    if not os.path.exists(aes):
        print("packing few-large with AES-256 ...", file=sys.stderr)
        run(["7zz", "a", "-bd", "-bso0", "-tzip", "-mem=AES256", "-p" + PASSWORD, aes + ".part", "."], cwd=source)
        os.rename(aes + ".part", aes)
    traditional = os.path.join(archives, "few-large.zipcrypto.zip")
    if not os.path.exists(traditional):
        print("packing few-large with ZipCrypto ...", file=sys.stderr)
        run(["zip", "-q", "-r", "-P", PASSWORD, traditional + ".part", "."], cwd=source)
        os.rename(traditional + ".part", traditional)
    seven_zip = os.path.join(archives, "few-large.aes256.7z")
    if not os.path.exists(seven_zip):
        print("packing few-large as a 7z with AES-256 ...", file=sys.stderr)
        # (Made as the plain few-large.7z was, names encrypted too.)
        run(["7zz", "a", "-bd", "-bso0", "-t7z", "-mhe=on", "-p" + PASSWORD, seven_zip + ".part", "."], cwd=source)
        os.rename(seven_zip + ".part", seven_zip)


EXTENSIONS = (".szip", ".zip", ".7z", ".nonsolid.7z", ".tar", ".tar.gz", ".tar.xz", ".tar.zst",
              ".aes256.zip", ".zipcrypto.zip", ".aes256.7z", ".rar") + tuple(RAR_MADE)
ENCRYPTED = (".aes256.zip", ".zipcrypto.zip", ".aes256.7z")
# GNU tar's own way with each, which the tar family's ratios are to.
GNU_TAR = {".tar": [], ".tar.gz": ["-z"], ".tar.xz": ["-J"], ".tar.zst": ["--zstd"]}


def extension_of(archive):
    return next(e for e in sorted(EXTENSIONS, key=len, reverse=True) if archive.endswith(e))


def tar_tools(archive, extension):
    tools = [("GNU tar", lambda out: ["tar"] + GNU_TAR[extension] + ["-xf", archive, "-C", out], 0.0),
             ("bsdtar", lambda out: ["bsdtar", "-xf", archive, "-C", out], 0.0)]
    if extension != ".tar.zst":  # (unar reads no Zstandard)
        tools.append(("unar", lambda out: ["unar", "-q", "-f", "-D", "-o", out, archive], 0.0))
    if extension == ".tar":
        tools.append(("7zz x", lambda out: ["7zz", "x", "-bd", "-bso0", "-y", "-o" + out, archive], 0.0))
    else:
        # 7-Zip takes two steps: the compression, then the tar inside.
        tools.append(("7zz x, two steps", lambda out: [
            "bash", "-c", f"7zz x -so '{archive}' | 7zz x -si -ttar -bd -bso0 -y -o'{out}'"], 0.0))
    return tools


def encrypted_tools(archive, plain, args):
    """Ours with the password piped in (as a script would), beside ours on the
    same archive unencrypted, which the ratio is to, and the peers."""
    tools = [("ours", lambda out: ["bash", "-c", f"printf '%s\\n' '{PASSWORD}' | "
                                   f"'{args.driver}' '{archive}' '{out}' --password-on-stdin"], 0.0),
             ("ours, unencrypted", lambda out: [args.driver, plain, out], 0.0),
             ("7zz x", lambda out: ["7zz", "x", "-bd", "-bso0", "-y", "-p" + PASSWORD, "-o" + out, archive], 0.0),
             ("bsdtar", lambda out: ["bsdtar", "--passphrase", PASSWORD, "-xf", archive, "-C", out], 0.0)]
    if archive.endswith(".zipcrypto.zip"):  # (unzip 6 reads no AES)
        tools.append(("unzip", lambda out: ["unzip", "-q", "-o", "-P", PASSWORD, archive, "-d", out], 0.0))
    if archive.endswith(".7z"):  # (Debian's bsdtar decrypts no 7z)
        tools = [tool for tool in tools if tool[0] != "bsdtar"]
    return tools


def tools_for(archive, corpus_dir, args):
    """(name, command builder taking the output folder, seconds to subtract)."""
    extension = extension_of(archive)
    if extension in ENCRYPTED:
        plain = archive[:-len(extension)] + (".7zz.zip" if extension == ".aes256.zip" else
                                             extension[extension.rindex("."):])
        return encrypted_tools(archive, plain, args)
    tools = [("ours", lambda out: [args.driver, archive, out], 0.0)]
    if extension in GNU_TAR:
        return tools + tar_tools(archive, extension)
    if extension in (".szip", ".zip"):
        # Every file replaces the one an earlier run left (each written under a
        # temporary name and renamed over it once whole); that run is untimed.
        def over_earlier(out):
            run([args.driver, archive, out], stdout=subprocess.DEVNULL)
            return [args.driver, archive, out]
        tools.append(("ours, over an earlier extraction", over_earlier, 0.0))
        # The whole program: silent window on the offscreen platform.
        def window(out):
            os.makedirs(out, exist_ok=True)
            link = os.path.join(out, "archive" + extension)
            os.symlink(archive, link)
            return [args.program, "--extract-to", link]
        tools.append(("ours, window", window, WINDOW_FIXED_SECONDS))
        # The window's own start and end, with nothing to extract.
        empty = os.path.join(os.path.dirname(archive), "empty.szip")
        with open(empty, "wb") as out:
            out.write(b"SZIP\0\0\0\0")
        def empty_window(out):
            os.makedirs(out, exist_ok=True)
            link = os.path.join(out, "empty.szip")
            os.symlink(empty, link)
            return [args.program, "--extract-to", link]
        tools.append(("window start-up only", empty_window, WINDOW_FIXED_SECONDS))
    if extension in RAR_MADE:
        tools.append(("ours --test", lambda out: [args.program, "--test", archive], 0.0))
        tools.append(("rar x", lambda out: [args.rar, "x", "-idq", "-o+", archive, out + "/"], 0.0))
        tools.append(("rar t", lambda out: [args.rar, "t", "-idq", archive], 0.0))
        tools.append(("unrar x", lambda out: [args.unrar, "x", "-idq", "-o+", archive, out + "/"], 0.0))
    if extension == ".nonsolid.7z":
        tools.append(("7zz x", lambda out: ["7zz", "x", "-bd", "-bso0", "-y", "-o" + out, archive], 0.0))
        tools.append(("bsdtar", lambda out: ["bsdtar", "-xf", archive, "-C", out], 0.0))
    if extension == ".rar":
        tools.append(("unrar x", lambda out: [args.unrar, "x", "-idq", "-o+", archive, out + "/"], 0.0))
        tools.append(("bsdtar", lambda out: ["bsdtar", "-xf", archive, "-C", out], 0.0))
        tools.append(("unar", lambda out: ["unar", "-q", "-f", "-o", out, archive], 0.0))
    if extension in (".zip", ".7z"):
        tools.append(("7zz x", lambda out: ["7zz", "x", "-bd", "-bso0", "-y", "-o" + out, archive], 0.0))
        tools.append(("bsdtar", lambda out: ["bsdtar", "-xf", archive, "-C", out], 0.0))
        tools.append(("unar", lambda out: ["unar", "-q", "-f", "-o", out, archive], 0.0))
    if extension == ".zip":
        tools.append(("unzip", lambda out: ["unzip", "-q", "-o", archive, "-d", out], 0.0))
    if extension in (".szip", ".zip"):
        tools.append(("cp -r (floor)", lambda out: ["cp", "-r", corpus_dir, out], 0.0))
        tar = os.path.splitext(archive)[0] + ".tar"
        tools.append(("tar -xf (floor)", lambda out: ["tar", "-xf", tar, "-C", out], 0.0))
    return tools


def measure(command_for, subtract, scratch, env):
    out = os.path.join(scratch, "out")
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    command = command_for(out)
    result = subprocess.run(["/usr/bin/time", "-f", "%e %U %S %M"] + command, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True, env=env)
    if result.returncode != 0:
        raise RuntimeError(f"{' '.join(command)} failed: {result.stderr.strip()}")
    wall, user, system, rss = result.stderr.strip().splitlines()[-1].split()
    shutil.rmtree(out, ignore_errors=True)
    return max(float(wall) - subtract, 0.0), float(user) + float(system), int(rss) / 1024.0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--work", required=True)
    parser.add_argument("--driver", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--scale", type=float, default=1.0)
    parser.add_argument("--markdown")
    parser.add_argument("--unrar", help="Debian's unrar tool, for the RAR rows")
    parser.add_argument("--rar", help="RARLAB's rar, which makes the compressed RAR rows")
    parser.add_argument("--only", nargs="*", default=list(EXTENSIONS))
    args = parser.parse_args()

    args.work = os.path.abspath(args.work)
    corpora, archives = prepare(args.work, args.scale)
    prepare_encrypted(corpora, archives)
    if args.unrar and ".rar" in args.only:
        prepare_rar(corpora, archives)
    if args.rar and args.unrar and any(e in args.only for e in RAR_MADE):
        prepare_rar_made(corpora, archives, args.rar)
    if ".nonsolid.7z" in args.only:
        prepare_nonsolid_7z(corpora, archives)
    scratch = "/dev/shm/ombrelkastavel-bench" if os.path.isdir("/dev/shm") else os.path.join(args.work, "scratch")
    env = program_env(args.work)
    rows = []
    for corpus in ("many-small", "few-large"):
        for extension in [e for e in EXTENSIONS if e in args.only]:
            archive = os.path.join(archives, corpus + extension)
            if not os.path.exists(archive):
                continue  # (encrypted: the few large files alone)
            tools = tools_for(archive, os.path.join(corpora, corpus), args)
            samples = {name: [] for name, _, _ in tools}
            for round_number in range(args.rounds):
                order = tools if round_number % 2 == 0 else list(reversed(tools))
                for name, command_for, subtract in order:
                    samples[name].append(measure(command_for, subtract, scratch, env))
            medians = {name: tuple(statistics.median(s[i] for s in values) for i in range(3))
                       for name, values in samples.items()}
            reference = ("ours, unencrypted" if "ours, unencrypted" in medians else "rar x" if "rar x" in medians
                         else "unrar x" if "unrar x" in medians
                         else "GNU tar" if "GNU tar" in medians
                         else "7zz x" if "7zz x" in medians else "cp -r (floor)")
            for name, (wall, cpu, rss) in medians.items():
                # (a test is compared with rar's own test)
                against = "rar t" if name in ("ours --test", "rar t") else reference
                rows.append((corpus + extension, name, wall, wall / medians[against][0], cpu, rss, against))
                print(f"{corpus + extension:18} {name:16} {wall:7.3f} s  {wall / medians[against][0]:5.2f}x "
                      f"cpu {cpu:6.2f} s  rss {rss:7.1f} MiB", file=sys.stderr)
    shutil.rmtree(scratch, ignore_errors=True)

    cpu_model = next((line.split(":", 1)[1].strip() for line in open("/proc/cpuinfo") if line.startswith("model name")),
                     platform.processor())
    usable = len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else os.cpu_count()
    lines = [f"Measured {datetime.date.today().isoformat()} on {usable} of the machine's {os.cpu_count()} cores "
             f"({cpu_model}), "
             f"{args.rounds} rounds, medians, extracting into RAM (`/dev/shm`); scale {args.scale}.",
             "Ratio: to `7zz x` on the same archive for ZIP and 7z; to GNU tar on the same archive for the tar family",
             "(`tar -xf`, `-xzf`, `-xJf`, `--zstd -xf`); for `.szip` (which neither reads), to `cp -r` of the same files.",
             "`.tar.xz` was made with `xz -T2` (several blocks); 7-Zip reads a compressed tar in two steps, piped.",
             "\"ours, window\" is the whole program (silent window, offscreen) less its fixed 0.82 s of timers, run as a lone",
             "instance (one that others can reach also waits, hidden, until 3 s after its start for archives of the same selection);",
             "\"window start-up only\" is the same on an empty archive: Qt's start and end, no extraction.",
             "\"over an earlier extraction\": every file replaces one of the same name, safely (see the README).",
             "Encrypted ZIPs (`.aes256.zip` by `7zz -mem=AES256`, `.zipcrypto.zip` by `zip -P`) and 7z (`.aes256.7z` by",
             "`7zz -p -mhe=on`): ratio to ours on the same archive unencrypted, made by the same tool with the same",
             "settings (`few-large.7zz.zip` by `7zz -tzip`, `few-large.zip` by `zip`, `few-large.7z`); ours reads",
             "the password from standard input.",
             "RAR (`.rar`: stored RAR5 written by `bench/rar5_pack.py`, nothing here compresses RAR): ratio to `unrar x`",
             "of Debian's `unrar-nonfree` 6.2.6, built from its source package.",
             "RAR made by RARLAB's `rar` 7.01 (Debian 12 non-free) with its defaults, `-m3` and `-m5`, not solid and",
             "solid (`-s`): ratio to `rar x`, and for \"ours --test\" (the program's `--test`) to `rar t`.",
             "Non-solid 7z (`.nonsolid.7z`, `7zz a -ms=off`: every file in a stream of its own): ratio to `7zz x`.",
             "", "| archive | tool | wall | ratio | CPU | peak memory |", "|---|---|---|---|---|---|"]
    for archive, name, wall, ratio, cpu, rss, _ in rows:
        lines.append(f"| {archive} | {name} | {wall:.2f} s | {ratio:.2f}× | {cpu:.2f} s | {rss:.0f} MiB |")
    emit(lines, args.markdown)


if __name__ == "__main__":
    main()
