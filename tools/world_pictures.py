"""The height map (16-bit raw) and the ground colour picture of a section."""

import math
import struct

from png_writer import write_png
from world_terrain import CELL, HALF, SAMPLES, WATER_LEVEL

HEIGHT_MIN = -8.0
HEIGHT_RANGE = 128.0
COLOUR_SIZE = 512


def write_heights(path, terrain):
    """Little-endian unsigned 16-bit samples, row by row from z = -HALF; height = HEIGHT_MIN +
    value / 65535 * HEIGHT_RANGE."""
    with open(path, "wb") as f:
        for h in terrain.heights:
            v = int(round((h - HEIGHT_MIN) / HEIGHT_RANGE * 65535.0))
            f.write(struct.pack("<H", min(max(v, 0), 65535)))


def mix(a, b, t):
    t = min(max(t, 0.0), 1.0)
    return tuple(a[i] * (1 - t) + b[i] * t for i in range(3))


GRASS = (86, 124, 52)
DRY_GRASS = (128, 136, 70)
ROCK = (118, 110, 100)
SNOW = (232, 236, 240)
DIRT = (122, 92, 62)
SAND = (170, 154, 112)


def write_colours(path, layout):
    """Ground colours seen from above; the first row of the picture lies at z = -HALF."""
    terrain = layout.terrain
    dirt = set()
    for track in layout.tracks:
        for x, z in track:
            cx, cz = (x + HALF) / (2 * HALF) * COLOUR_SIZE, (z + HALF) / (2 * HALF) * COLOUR_SIZE
            reach = 5
            for dz in range(-reach, reach + 1):
                for dx in range(-reach, reach + 1):
                    if dx * dx + dz * dz <= reach * reach:
                        dirt.add((int(cx) + dx, int(cz) + dz))
    rows = []
    for py in range(COLOUR_SIZE):
        pz = py  # the first row of the picture lies at the near edge (v = 0)
        z = (pz + 0.5) / COLOUR_SIZE * 2 * HALF - HALF
        row = bytearray()
        for px in range(COLOUR_SIZE):
            x = (px + 0.5) / COLOUR_SIZE * 2 * HALF - HALF
            h = terrain.height(x, z)
            slope = terrain.slope(x, z)
            shade = 0.5 + 0.5 * math.sin(x * 0.37 + z * 0.23) * math.sin(x * 0.11 - z * 0.29)
            colour = mix(GRASS, DRY_GRASS, shade * 0.6)
            colour = mix(colour, ROCK, (slope - 0.35) * 3.0)
            colour = mix(colour, SNOW, (h - 62.0) / 10.0)
            if h < WATER_LEVEL + 2.0:
                colour = mix(colour, SAND, (WATER_LEVEL + 2.0 - h) / 1.5)
            if (px, pz) in dirt:
                colour = mix(colour, DIRT, 0.85)
            row += bytes(int(c) for c in colour)
        rows.append(bytes(row))
    write_png(path, COLOUR_SIZE, COLOUR_SIZE, rows)

