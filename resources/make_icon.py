#!/usr/bin/env python3
"""Draws icon_extractor.ico: a blue tile with an open box and an arrow into it.

Pure Python (no imaging library): each shape is a coverage test, sampled 4×4
times per pixel for smooth edges. Writes 16, 24, 32 and 48 px images as
32-bit bitmaps and the 256 px image as PNG, as Windows expects them.
It also writes the same drawing as PNGs for the Linux icon theme
(hicolor/<size>x<size>/apps/ombrelkastavel.png beside the icon file).
Run: python3 resources/make_icon.py [OUTPUT]
"""
import struct
import sys
import zlib
from pathlib import Path

SIZES = (16, 24, 32, 48, 256)
THEME_SIZES = (16, 24, 32, 48, 64, 128, 256)
SAMPLES = 4

TOP, BOTTOM = (0x0A, 0x78, 0xE0), (0x00, 0x3D, 0x82)
BOX, LID = (0xFF, 0xFF, 0xFF), (0xCF, 0xE6, 0xFF)
ARROW = (0xFF, 0xC1, 0x3B)


def in_rounded_rect(x, y, x0, y0, x1, y1, r):
    if not (x0 <= x <= x1 and y0 <= y <= y1):
        return False
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def in_triangle(x, y, a, b, c):
    def side(p, q):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])
    d1, d2, d3 = side(a, b), side(b, c), side(c, a)
    return (d1 >= 0 and d2 >= 0 and d3 >= 0) or (d1 <= 0 and d2 <= 0 and d3 <= 0)


def colour_at(x, y):
    """The colour at a point of the unit square, or None outside the tile."""
    if in_triangle(x, y, (0.30, 0.47), (0.70, 0.47), (0.50, 0.70)) or in_rounded_rect(
            x, y, 0.435, 0.14, 0.565, 0.49, 0.02):
        return ARROW
    if in_rounded_rect(x, y, 0.19, 0.36, 0.81, 0.47, 0.025):
        return LID
    if in_rounded_rect(x, y, 0.24, 0.45, 0.76, 0.82, 0.04):
        return BOX
    if in_rounded_rect(x, y, 0.05, 0.05, 0.95, 0.95, 0.2):
        t = (y - 0.05) / 0.9
        return tuple(round(a + (b - a) * t) for a, b in zip(TOP, BOTTOM))
    return None


def render(size):
    """Rows of (r, g, b, a) from top to bottom."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            r = g = b = hits = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = colour_at((px + (sx + 0.5) / SAMPLES) / size, (py + (sy + 0.5) / SAMPLES) / size)
                    if c:
                        r, g, b, hits = r + c[0], g + c[1], b + c[2], hits + 1
            if hits:
                row.append((r // hits, g // hits, b // hits, round(255 * hits / SAMPLES ** 2)))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def png_bytes(rows):
    size = len(rows)
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def bmp_bytes(rows):
    """A 32-bit DIB as icons hold it: double height, bottom-up BGRA, then an AND mask."""
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x, px in enumerate(row):
            if px[3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + pixels + bytes(mask)


def ico_bytes(images):
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, blobs = b"", b""
    for size, blob in images:
        side = 0 if size >= 256 else size
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(blob), offset)
        blobs += blob
        offset += len(blob)
    return directory + entries + blobs


def main():
    output = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).with_name("icon_extractor.ico")
    images = []
    for size in SIZES:
        rows = render(size)
        images.append((size, png_bytes(rows) if size >= 256 else bmp_bytes(rows)))
    output.write_bytes(ico_bytes(images))
    print(f"wrote {output} ({', '.join(str(s) for s in SIZES)} px)")
    for size in THEME_SIZES:
        png = output.parent / "hicolor" / f"{size}x{size}" / "apps" / "ombrelkastavel.png"
        png.parent.mkdir(parents=True, exist_ok=True)
        png.write_bytes(png_bytes(render(size)))
    print(f"wrote {output.parent / 'hicolor'} ({', '.join(str(s) for s in THEME_SIZES)} px)")


if __name__ == "__main__":
    main()
