#!/usr/bin/env python3
"""Draws the house advert picture (a truck on a road under an evening sky) as a PNG.

Usage: tools/make_house_advert.py [OUTPUT_FILE]   (default: assets/textures/house_advert.png)
"""

import struct
import sys
import zlib
from pathlib import Path

WIDTH, HEIGHT = 512, 256


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def inside_circle(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def pixel(x, y):
    horizon = 170
    if y < horizon:
        colour = mix((40, 60, 120), (250, 170, 90), y / horizon)  # sky, dark to warm
        if inside_circle(x, y, 400, 120, 28):
            colour = (255, 220, 140)  # sun
    elif y < 200:
        colour = mix((70, 110, 60), (50, 85, 45), (y - horizon) / 30)  # grass
    else:
        colour = (60, 60, 66)  # road
        if 226 <= y <= 230 and (x // 32) % 2 == 0:
            colour = (230, 220, 120)  # lane marks
    # The truck: trailer, cab, window, wheels.
    if 90 <= x <= 300 and 120 <= y <= 200:
        colour = (200, 60, 50) if (y - 120) % 20 < 17 else (170, 45, 40)
    if 305 <= x <= 380 and 140 <= y <= 205:
        colour = (230, 200, 60)
    if 330 <= x <= 372 and 148 <= y <= 172:
        colour = (120, 180, 220)
    for cx in (130, 180, 260, 350):
        if inside_circle(x, y, cx, 208, 16):
            colour = (25, 25, 25) if not inside_circle(x, y, cx, 208, 6) else (160, 160, 160)
    return colour


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    default = Path(__file__).resolve().parent.parent / "assets" / "textures" / "house_advert.png"
    target = Path(sys.argv[1]) if len(sys.argv) > 1 else default
    target.parent.mkdir(parents=True, exist_ok=True)
    rows = [[pixel(x, y) for x in range(WIDTH)] for y in range(HEIGHT)]
    target.write_bytes(png(WIDTH, HEIGHT, rows))


if __name__ == "__main__":
    main()
