#!/usr/bin/env python3
"""Draws the game's icon (a rifle scope's view: a lens with a reticle and a red
dot) and writes it as PNGs at the sizes the desktop installs.

Remake the committed icons with:  python3 tools/make-icon.py app/desktop/icons
Uses only Python's standard library.
"""
import math
import os
import struct
import sys
import zlib

SIZES = (48, 128, 256)
SAMPLES = 4  # per axis, for smooth edges


def colour_at(x, y):
    """RGBA (0-1 floats) at (x, y) in [-1, 1]^2, y down."""
    r = math.hypot(x, y)
    if r > 0.96:
        return (0.0, 0.0, 0.0, 0.0)
    if r > 0.84:  # the scope's metal rim
        shade = 0.22 + 0.10 * (-y)
        return (shade, shade, shade + 0.02, 1.0)
    # The lens: a dusk sky over a dark field, tinted green at the bottom.
    t = (y + 0.84) / 1.68
    sky = (0.55 - 0.25 * t, 0.68 - 0.20 * t, 0.78 - 0.40 * t)
    if y > 0.18:
        sky = (0.20, 0.30, 0.18)
    colour = sky
    # The reticle: thin lines, thick posts towards the rim, a red centre dot.
    line = 0.018
    post = 0.055
    on_cross = (abs(x) < line and abs(y) < 0.84) or (abs(y) < line and abs(x) < 0.84)
    on_post = (abs(x) < post and abs(y) > 0.42) or (abs(y) < post and abs(x) > 0.42)
    if on_cross or on_post:
        colour = (0.05, 0.05, 0.05)
    for tick in (0.14, 0.28):
        if (abs(abs(y) - tick) < line and abs(x) < 0.07) or (abs(abs(x) - tick) < line and abs(y) < 0.07):
            colour = (0.05, 0.05, 0.05)
    if r < 0.07:
        colour = (0.90, 0.10, 0.08)
    return colour + (1.0,)


def render(size):
    rows = []
    for py in range(size):
        row = bytearray([0])  # PNG filter: none
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = ((px + (sx + 0.5) / SAMPLES) / size) * 2 - 1
                    y = ((py + (sy + 0.5) / SAMPLES) / size) * 2 - 1
                    c = colour_at(x, y)
                    for i in range(3):
                        acc[i] += c[i] * c[3]
                    acc[3] += c[3]
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            rgb = [acc[i] / acc[3] if acc[3] > 0 else 0.0 for i in range(3)]
            row += bytes(round(v * 255) for v in rgb + [alpha])
        rows.append(bytes(row))
    return b"".join(rows)


def png(size, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b""))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "app/desktop/icons"
    for size in SIZES:
        folder = os.path.join(out, f"{size}x{size}")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "sniper.png"), "wb") as f:
            f.write(png(size, render(size)))


if __name__ == "__main__":
    main()
