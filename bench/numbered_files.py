"""The archives of many small files that the scaling benches time: made
once, from files written for them and removed afterwards."""
import os
import shutil
import subprocess
import sys


def packed_numbered_files(archive, count, text, pack, packer):
    """`archive`, made when it is not there yet: `count` files f0000000.txt …
    in folders of 1,000, file i holding text(i), packed by the command
    pack(partial) run in their folder into `partial`, which then takes the
    archive's name (`packer` names the tool in the progress line)."""
    if os.path.exists(archive):
        return archive
    source = os.path.splitext(archive)[0]
    shutil.rmtree(source, ignore_errors=True)
    print(f"writing {count} files and packing them with {packer} ...", file=sys.stderr)
    for index in range(count):
        folder = os.path.join(source, f"d{index // 1000:04}")
        if index % 1000 == 0:
            os.makedirs(folder)
        with open(os.path.join(folder, f"f{index:07}.txt"), "w") as out:
            out.write(text(index))
    partial = archive + ".part" + os.path.splitext(archive)[1]
    subprocess.run(pack(partial), cwd=source, check=True)
    os.rename(partial, archive)
    shutil.rmtree(source)
    return archive
