#!/usr/bin/env python3
"""Draws the program's icon and logo: a white folded page with a blue
corner on the banner colour. Run once from the repository root; the outputs
are committed: python3 tools/make_resources.py"""
import struct
import zlib

BANNER = (0x1A, 0x36, 0x5D)
ACCENT = (0x31, 0x82, 0xCE)
WHITE = (0xFF, 0xFF, 0xFF)


def pixel(x, y, size):
    margin = size // 6
    fold = size // 4
    left, right, top, bottom = margin + size // 10, size - margin - size // 10, margin, size - margin
    inside = left <= x < right and top <= y < bottom
    if not inside:
        return BANNER + (255,)
    if x >= right - fold and y < top + fold:
        return (ACCENT + (255,)) if (x - (right - fold)) <= (y - top) else BANNER + (255,)
    line = (y - top) % max(size // 8, 2) == 0 and y > top + fold and x < right - size // 8
    return (ACCENT + (255,)) if line else WHITE + (255,)


def png(width, height, painter):
    rows = b"".join(b"\x00" + b"".join(bytes(painter(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def icon(sizes):
    images = [png(s, s, lambda x, y, s=s: pixel(x, y, s)) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in zip(sizes, images):
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return out + b"".join(images)


if __name__ == "__main__":
    with open("resources/icon.ico", "wb") as f:
        f.write(icon([16, 32, 48, 256]))
    with open("resources/logo.png", "wb") as f:
        f.write(png(56, 56, lambda x, y: pixel(x, y, 56)))
    # The desktop icon: the same drawing for the freedesktop icon theme.
    with open("resources/vellumark.png", "wb") as f:
        f.write(png(256, 256, lambda x, y: pixel(x, y, 256)))
