"""The pictures of a section: its height map (16-bit raw), the ground's colour map, the water's depth
map, and the road surface."""

import math
import random
import struct

from png_writer import write_png
from world_terrain import CELL, WATER_LEVEL, ValueNoise, smoothstep

HEIGHT_MIN = -8.0
HEIGHT_RANGE = 128.0
COLOUR_SIZE = 1024     # pixels per side of the colour map

GRASS = (84, 118, 50)
LUSH_GRASS = (70, 112, 46)
DRY_GRASS = (134, 134, 72)
ROCK = (122, 116, 106)
DARK_ROCK = (92, 88, 82)
SNOW = (230, 234, 240)
DIRT = (128, 100, 70)
RUT = (104, 82, 60)
GRAVEL = (120, 110, 92)
SAND = (176, 160, 118)

# The ground's kind, in the colour map's alpha: it picks the pattern the renderer tiles over the colour.
GRASS_KIND, DIRT_KIND, ROCK_KIND = 0.0, 0.5, 1.0


class Fractal:
    """Value noise summed over three octaves, each turned against the last, so that no grid shows."""

    def __init__(self, seed, period):
        self.octaves = [(ValueNoise(seed * 3 + i, period / 2 ** i), math.cos(a), math.sin(a), 0.5 ** i)
                        for i, a in enumerate((0.0, 0.7, 1.9))]

    def value(self, x, z):
        total = sum(w * noise.value(x * c - z * s, x * s + z * c) for noise, c, s, w in self.octaves)
        return total / 1.75


def write_heights(path, terrain):
    """Little-endian unsigned 16-bit samples, row by row from the section's low z; height =
    HEIGHT_MIN + value / 65535 * HEIGHT_RANGE."""
    with open(path, "wb") as f:
        for h in terrain.heights:
            v = int(round((h - HEIGHT_MIN) / HEIGHT_RANGE * 65535.0))
            f.write(struct.pack("<H", min(max(v, 0), 65535)))


def mix(a, b, t):
    t = min(max(t, 0.0), 1.0)
    return tuple(a[i] * (1 - t) + b[i] * t for i in range(len(a)))


def hollowness(terrain, radius_cells=5):
    """Per sample, how far it lies below the average ground around it (m, 0 on ridges): hollows,
    cuttings and the feet of slopes get less of the sky's light."""
    n = terrain.samples
    h = terrain.heights
    # Sums over squares from a summed-area table.
    table = [0.0] * ((n + 1) * (n + 1))
    for r in range(n):
        running = 0.0
        for c in range(n):
            running += h[r * n + c]
            table[(r + 1) * (n + 1) + c + 1] = table[r * (n + 1) + c + 1] + running
    out = [0.0] * (n * n)
    for r in range(n):
        r0, r1 = max(0, r - radius_cells), min(n, r + radius_cells + 1)
        for c in range(n):
            c0, c1 = max(0, c - radius_cells), min(n, c + radius_cells + 1)
            total = (table[r1 * (n + 1) + c1] - table[r0 * (n + 1) + c1] - table[r1 * (n + 1) + c0]
                     + table[r0 * (n + 1) + c0])
            mean = total / ((r1 - r0) * (c1 - c0))
            out[r * n + c] = max(0.0, mean - h[r * n + c])
    return out


def sampled(terrain, values, x, z, missing):
    """Bilinear value of a per-sample field at a world point; samples without a value read `missing`."""
    last = terrain.samples - 1.001
    gx = min(max((x - terrain.x0) / CELL, 0.0), last)
    gz = min(max((z - terrain.z0) / CELL, 0.0), last)
    c, r = int(gx), int(gz)
    fx, fz = gx - c, gz - r
    n = terrain.samples
    corners = [values.get(k, missing) if isinstance(values, dict) else values[k]
               for k in (r * n + c, r * n + c + 1, (r + 1) * n + c, (r + 1) * n + c + 1)]
    return (corners[0] * (1 - fx) + corners[1] * fx) * (1 - fz) + (corners[2] * (1 - fx) + corners[3] * fx) * fz


def slopes(terrain):
    n = terrain.samples
    h = terrain.heights
    out = [0.0] * (n * n)
    for r in range(n):
        up, down = min(r + 1, n - 1), max(r - 1, 0)
        for c in range(n):
            right, left = min(c + 1, n - 1), max(c - 1, 0)
            dx = (h[r * n + right] - h[r * n + left]) / ((right - left) * CELL)
            dz = (h[up * n + c] - h[down * n + c]) / ((up - down) * CELL)
            out[r * n + c] = math.hypot(dx, dz)
    return out


def write_ground(path, layout):
    """The ground seen from above: rgb its colour with the sky's light it gets, alpha its kind. The
    picture's top row lies at the section's high z, so that the renderer's v = 0 is its low z."""
    terrain = layout.terrain
    hollow = hollowness(terrain)
    slope_of = slopes(terrain)
    way_of = {k: way for k, (d, way) in layout.way_distance.items()}
    distance = {k: d for k, (d, way) in layout.way_distance.items()}
    tint = getattr(layout, "ground_tint", None)  # fields and the like, where a section has them
    dryness = Fractal(91, 80.0)
    patches = Fractal(92, 19.0)
    size = terrain.samples - 1
    span = size * CELL
    rows = []
    for py in range(COLOUR_SIZE):
        z = terrain.z0 + (COLOUR_SIZE - 1 - py + 0.5) / COLOUR_SIZE * span
        row = bytearray()
        for px in range(COLOUR_SIZE):
            x = terrain.x0 + (px + 0.5) / COLOUR_SIZE * span
            h = terrain.height(x, z)
            slope = sampled(terrain, slope_of, x, z, 0.0)
            dry = dryness.value(x, z)
            colour = mix(LUSH_GRASS, GRASS, patches.value(x, z) * 1.6)
            colour = mix(colour, DRY_GRASS, (dry - 0.45) * 2.5 + (h - 30.0) / 60.0)
            crop = tint(x, z) if tint else None
            if crop:
                colour = mix(colour, *crop)
            kind = GRASS_KIND
            rock = smoothstep(0.42, 0.75, slope + 0.15 * (patches.value(x + 90, z) - 0.5))
            colour = mix(colour, mix(ROCK, DARK_ROCK, patches.value(x, z + 50)), rock)
            kind += (ROCK_KIND - kind) * rock
            snow = smoothstep(63.0, 71.0, h + 6.0 * (dry - 0.5)) * (1.0 - smoothstep(0.5, 0.9, slope))
            colour = mix(colour, SNOW, snow)
            kind += (DIRT_KIND - kind) * snow * 0.6
            sand = 1.0 - smoothstep(WATER_LEVEL + 0.6, WATER_LEVEL + 2.2, h)
            colour = mix(colour, SAND, sand)
            kind += (DIRT_KIND - kind) * sand
            d = sampled(terrain, distance, x, z, 1e3)
            if d < 40.0:
                k = terrain.index(min(int(round((x - terrain.x0) / CELL)), size),
                                  min(int(round((z - terrain.z0) / CELL)), size))
                way = way_of.get(k)
                if way is not None and way.paved:
                    # Gravel verges beside the road's own shoulders, fading into the grass.
                    verge = 1.0 - smoothstep(way.level_reach() - 2.0, way.level_reach() + 1.0, d)
                    colour = mix(colour, GRAVEL, verge * 0.8)
                    kind += (DIRT_KIND - kind) * verge
                elif way is not None:
                    half = way.width * 0.5
                    track = 1.0 - smoothstep(half - 1.0, half + 0.7, d)
                    ruts = 1.0 - smoothstep(0.25, 0.55, abs(d - 1.35))
                    colour = mix(colour, mix(DIRT, RUT, ruts), track)
                    kind += (DIRT_KIND - kind) * track
            light = 1.0 - min(0.4, 0.09 * sampled(terrain, hollow, x, z, 0.0))
            row += bytes(int(max(0, min(255, round(v * light)))) for v in colour)
            row.append(int(round(kind * 255)))
        rows.append(bytes(row))
    write_png(path, COLOUR_SIZE, COLOUR_SIZE, rows, channels=4)


def write_water_depth(path, terrain, centre, size, pixels_per_metre=1.0, deep=2.5):
    """The depth of the water over a plane of `size` (x, z) metres around `centre` (x, z), red 0 at the
    shore to 255 at `deep` metres and more; top row at the plane's high z."""
    width, height = int(size[0] * pixels_per_metre), int(size[1] * pixels_per_metre)
    rows = []
    for py in range(height):
        z = centre[1] + ((height - 1 - py + 0.5) / height - 0.5) * size[1]
        row = bytearray()
        for px in range(width):
            x = centre[0] + ((px + 0.5) / width - 0.5) * size[0]
            depth = max(0.0, WATER_LEVEL - terrain.height(x, z)) / deep
            row += bytes((int(round(min(depth, 1.0) * 255)), 0, 0))
        rows.append(bytes(row))
    write_png(path, width, height, rows)


def write_road(path, width, shoulder, length):
    """The road's surface across its whole section, shoulders included (u 0 .. 1), over `length`
    metres along it (v 0 .. 1, the top row at the far end)."""
    rng = random.Random(3)
    across, along = 128, 128
    total = width + 2 * shoulder
    rows = []
    for y in range(along):
        metre_along = (along - 1 - y + 0.5) / along * length
        row = bytearray()
        for x in range(across):
            metre = (x + 0.5) / across * total - total * 0.5  # from the centre line
            edge = abs(metre)
            if edge > width * 0.5:
                # Gravel, darker and finer toward the asphalt, earthy toward the ground.
                t = (edge - width * 0.5) / shoulder
                base = mix(GRAVEL, DIRT, t * 0.8)
                g = rng.randint(-14, 14)
                colour = tuple(c + g for c in base)
            else:
                g = 60 + rng.randint(-7, 7)
                colour = (g, g, g + 3)
                # Wheel paths are a little lighter and smoother.
                if abs(abs(metre) - 2.3) < 0.7:
                    colour = tuple(c + 4 for c in colour)
                if abs(edge - (width * 0.5 - 0.35)) < 0.08:
                    colour = (214, 214, 206)
                if edge < 0.07 and metre_along % length < 3.0:
                    colour = (222, 186, 64)
            row += bytes(int(max(0, min(255, c))) for c in colour)
        rows.append(bytes(row))
    write_png(path, across, along, rows)
