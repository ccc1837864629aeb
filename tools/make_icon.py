#!/usr/bin/env python3
"""Draws the game's icon (a log truck on a road at sunset, on a rounded tile) once at 512 pixels and
scales that one picture down to every size a desktop asks for.

Usage: tools/make_icon.py [OUTPUT_FOLDER]   (default: assets/icons; writes NxN.png for each size)
"""

import math
import sys
from pathlib import Path

from png_writer import write_png

MASTER = 512
SIZES = (16, 24, 32, 48, 64, 128, 256, 512)


def clamp(x, lo=0.0, hi=1.0):
    return lo if x < lo else hi if x > hi else x


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


# Signed distances in pixels: negative inside. Coverage of a pixel is taken from the distance at its
# centre, which smooths every edge over one pixel.
def circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def rounded_rect(x, y, left, top, right, bottom, radius):
    cx, cy = (left + right) / 2, (top + bottom) / 2
    hx, hy = (right - left) / 2 - radius, (bottom - top) / 2 - radius
    dx, dy = abs(x - cx) - hx, abs(y - cy) - hy
    outside = math.hypot(max(dx, 0.0), max(dy, 0.0))
    return outside + min(max(dx, dy), 0.0) - radius


def coverage(distance):
    return clamp(0.5 - distance)


SKY_TOP = (34, 64, 132)
SKY_HORIZON = (246, 158, 84)
SUN = (255, 224, 150)
GRASS = (72, 120, 58)
GRASS_FAR = (98, 132, 70)
ROAD = (58, 58, 66)
LANE = (232, 214, 120)
FRAME = (44, 44, 50)
LOG = (150, 96, 52)
LOG_END = (206, 160, 104)
LOG_RING = (168, 118, 70)
CAB = (204, 56, 46)
CAB_SHADE = (160, 40, 34)
WINDOW = (156, 204, 232)
TYRE = (28, 28, 32)
HUB = (176, 176, 182)

HORIZON = 300
ROAD_TOP, ROAD_BOTTOM = 372, 446
WHEELS = ((140, 350), (222, 350), (384, 350))


def scene(x, y):
    """Colour of the picture inside the tile at (x, y), before the tile's own edge."""
    if y < HORIZON:
        colour = mix(SKY_TOP, SKY_HORIZON, (y / HORIZON) ** 1.4)
        glow = clamp(1.0 - circle(x, y, 372, 236, 60) / 90.0)
        colour = mix(colour, SUN, 0.35 * glow * glow)
        colour = mix(colour, SUN, coverage(circle(x, y, 372, 236, 58)))
    else:
        colour = mix(GRASS_FAR, GRASS, clamp((y - HORIZON) / 70.0))
    road = coverage(max(ROAD_TOP - y, y - ROAD_BOTTOM))
    colour = mix(colour, ROAD, road)
    dash = coverage(rounded_rect(x % 96, y, 14, 404, 66, 414, 4))
    colour = mix(colour, LANE, dash * road)

    # The truck, from the back: the log load, the bed frame, the cab, the wheels.
    for top, left in ((206, 118), (240, 84), (274, 84)):
        colour = mix(colour, LOG, coverage(rounded_rect(x, y, left, top, 306, top + 32, 15)))
        end = circle(x, y, left + 16, top + 16, 15)
        colour = mix(colour, LOG_END, coverage(end))
        colour = mix(colour, LOG_RING, coverage(abs(end + 7) - 1.5))
    colour = mix(colour, FRAME, coverage(rounded_rect(x, y, 74, 306, 316, 330, 5)))
    colour = mix(colour, CAB_SHADE, coverage(rounded_rect(x, y, 300, 212, 430, 338, 18)))
    colour = mix(colour, CAB, coverage(rounded_rect(x, y, 306, 212, 430, 330, 18)))
    colour = mix(colour, WINDOW, coverage(rounded_rect(x, y, 352, 228, 416, 276, 10)))
    colour = mix(colour, FRAME, coverage(rounded_rect(x, y, 420, 296, 444, 334, 6)))
    for cx, cy in WHEELS:
        colour = mix(colour, TYRE, coverage(circle(x, y, cx, cy, 32)))
        colour = mix(colour, HUB, coverage(circle(x, y, cx, cy, 12)))
    return colour


def master():
    """Premultiplied RGBA rows of floats 0..1, top row first."""
    rows = []
    for py in range(MASTER):
        row = []
        y = py + 0.5
        for px in range(MASTER):
            x = px + 0.5
            alpha = coverage(rounded_rect(x, y, 16, 16, MASTER - 16, MASTER - 16, 96))
            if alpha <= 0.0:
                row.append((0.0, 0.0, 0.0, 0.0))
                continue
            r, g, b = scene(x, y)
            row.append((r / 255 * alpha, g / 255 * alpha, b / 255 * alpha, alpha))
        rows.append(row)
    return rows


def spans(source, target):
    """For each target pixel, the source pixels it covers with their weights (area averaging)."""
    scale = source / target
    result = []
    for i in range(target):
        start, end = i * scale, (i + 1) * scale
        weights = []
        for s in range(int(math.floor(start)), int(math.ceil(end))):
            w = min(end, s + 1) - max(start, s)
            if w > 0:
                weights.append((s, w / scale))
        result.append(weights)
    return result


def scaled(picture, size):
    if size == MASTER:
        return picture
    weights = spans(MASTER, size)
    across = [[tuple(sum(row[s][c] * w for s, w in ws) for c in range(4)) for ws in weights] for row in picture]
    return [
        [tuple(sum(across[s][x][c] * w for s, w in ws) for c in range(4)) for x in range(size)] for ws in weights
    ]


def png_rows(picture):
    rows = []
    for row in picture:
        out = bytearray()
        for r, g, b, a in row:
            un = 1.0 / a if a > 0 else 0.0
            out += bytes(int(round(clamp(v * un) * 255)) for v in (r, g, b))
            out.append(int(round(clamp(a) * 255)))
        rows.append(bytes(out))
    return rows


def main():
    default = Path(__file__).resolve().parent.parent / "assets" / "icons"
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else default
    folder.mkdir(parents=True, exist_ok=True)
    picture = master()
    for size in SIZES:
        write_png(folder / f"{size}x{size}.png", size, size, png_rows(scaled(picture, size)), channels=4)
        print(f"wrote {folder / f'{size}x{size}.png'}")


if __name__ == "__main__":
    main()
