#!/usr/bin/env python3
"""Generates the two benchmark corpora with a fixed seed.

    make_corpora.py OUTPUT_FOLDER [SCALE]

many-small: about 20,000 text-like files of 1-20 KiB in about 400 nested
folders (~215 MB). few-large: two ~210 MB text-like files and two ~105 MB
incompressible ones. SCALE (default 1.0) shrinks both for quick trials.
"""
import os
import random
import sys

SEED = 20261215


def word_pool(rng):
    letters = "etaoinshrdlcumwfgypbvkjxqz"
    weights = [12.7, 9.1, 8.2, 7.5, 7.0, 6.7, 6.3, 6.1, 6.0, 4.3, 4.0, 2.8, 2.8, 2.4, 2.4, 2.2, 2.0, 2.0, 1.9, 1.5,
               1.0, 0.8, 0.2, 0.2, 0.1, 0.1]
    words = ["".join(rng.choices(letters, weights, k=rng.randint(2, 10))) for _ in range(5000)]
    lines = []
    size = 0
    while size < 4 << 20:
        line = " ".join(rng.choices(words, k=rng.randint(4, 14))) + rng.choice([".\n", ",\n", ";\n", "\n"])
        lines.append(line)
        size += len(line)
    return "".join(lines).encode()


def text_like(rng, pool, size):
    parts = []
    remaining = size
    while remaining > 0:
        length = min(remaining, rng.randint(200, 4000))
        start = rng.randrange(0, len(pool) - length)
        parts.append(pool[start:start + length])
        remaining -= length
    return b"".join(parts)


def main():
    out = sys.argv[1]
    scale = float(sys.argv[2]) if len(sys.argv) > 2 else 1.0
    rng = random.Random(SEED)
    pool = word_pool(rng)

    small = os.path.join(out, "many-small")
    folders = [os.path.join(small, f"dept{a:02d}", f"team{b:02d}") for a in range(20) for b in range(20)]
    for index in range(int(20000 * scale)):
        folder = folders[index % len(folders)]
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, f"note{index:05d}.txt"), "wb") as f:
            f.write(text_like(rng, pool, rng.randint(1024, 20 * 1024)))

    large = os.path.join(out, "few-large")
    os.makedirs(large, exist_ok=True)
    for name, size, kind in [("log-a.txt", 210, "text"), ("log-b.txt", 210, "text"), ("media-a.bin", 105, "random"),
                             ("media-b.bin", 105, "random")]:
        size = int(size * scale * 1000 * 1000)
        with open(os.path.join(large, name), "wb") as f:
            written = 0
            while written < size:
                piece = min(8 << 20, size - written)
                f.write(text_like(rng, pool, piece) if kind == "text" else rng.randbytes(piece))
                written += piece


if __name__ == "__main__":
    main()
