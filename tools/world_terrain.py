"""Terrain of the world sections: heights on a grid, roads and tracks pressed into them, a river.

Pure Python with a fixed seed, so running the generator again gives the same files.
"""

import math
import random

CELL = 4.0          # metres between height samples
SAMPLES = 257       # per side: 1024 m
SIZE = CELL * (SAMPLES - 1)
HALF = SIZE / 2.0
WATER_LEVEL = 0.0   # the river's surface
RIVER_BED = -3.0


class ValueNoise:
    """Smooth 2D value noise on a lattice of random values."""

    def __init__(self, seed, period):
        self.rng = random.Random(seed)
        self.period = period
        self.table = [[self.rng.random() for _ in range(64)] for _ in range(64)]

    def value(self, x, z):
        gx, gz = x / self.period, z / self.period
        ix, iz = math.floor(gx), math.floor(gz)
        fx, fz = gx - ix, gz - iz
        sx, sz = fx * fx * (3 - 2 * fx), fz * fz * (3 - 2 * fz)

        def at(i, j):
            return self.table[j % 64][i % 64]

        top = at(ix, iz) * (1 - sx) + at(ix + 1, iz) * sx
        bottom = at(ix, iz + 1) * (1 - sx) + at(ix + 1, iz + 1) * sx
        return top * (1 - sz) + bottom * sz


def smoothstep(edge0, edge1, x):
    t = max(0.0, min(1.0, (x - edge0) / (edge1 - edge0)))
    return t * t * (3 - 2 * t)


def distance_to_polyline(x, z, points):
    """Distance from (x, z) to a polyline of (x, z) points, and the parameter of the nearest point."""
    best, best_s, walked = float("inf"), 0.0, 0.0
    for (ax, az), (bx, bz) in zip(points, points[1:]):
        dx, dz = bx - ax, bz - az
        length_sq = dx * dx + dz * dz
        t = 0.0 if length_sq == 0 else max(0.0, min(1.0, ((x - ax) * dx + (z - az) * dz) / length_sq))
        px, pz = ax + t * dx, az + t * dz
        d = math.hypot(x - px, z - pz)
        if d < best:
            best, best_s = d, walked + t * math.sqrt(length_sq)
        walked += math.sqrt(length_sq)
    return best, best_s


def resample(points, spacing):
    """Evenly spaced points along a polyline of (x, z) points."""
    out = [points[0]]
    carry = 0.0
    for (ax, az), (bx, bz) in zip(points, points[1:]):
        length = math.hypot(bx - ax, bz - az)
        d = spacing - carry
        while d <= length:
            t = d / length
            out.append((ax + t * (bx - ax), az + t * (bz - az)))
            d += spacing
        carry = length - (d - spacing)
    if out[-1] != points[-1]:
        out.append(points[-1])
    return out


def chaikin(points, rounds, closed=False):
    """Rounds the corners of a polyline."""
    for _ in range(rounds):
        out = [] if closed else [points[0]]
        pairs = list(zip(points, points[1:] + points[:1])) if closed else list(zip(points, points[1:]))
        for (ax, az), (bx, bz) in pairs:
            out.append((0.75 * ax + 0.25 * bx, 0.75 * az + 0.25 * bz))
            out.append((0.25 * ax + 0.75 * bx, 0.25 * az + 0.75 * bz))
        if not closed:
            out.append(points[-1])
        points = out
    if closed:
        points = points + points[:1]
    return points


class Terrain:
    """A height grid centred on the origin: sample (column, row) lies at x = column * CELL - HALF,
    z = row * CELL - HALF."""

    def __init__(self, seed):
        hills = ValueNoise(seed, 180.0)
        detail = ValueNoise(seed + 1, 45.0)
        peaks = ValueNoise(seed + 2, 260.0)
        self.heights = []
        for row in range(SAMPLES):
            z = row * CELL - HALF
            for column in range(SAMPLES):
                x = column * CELL - HALF
                h = 6.0 + 22.0 * hills.value(x + 1000, z + 1000) + 3.0 * detail.value(x + 500, z + 500)
                h += 75.0 * smoothstep(180.0, 512.0, z) * peaks.value(x + 2000, z + 2000)
                self.heights.append(h)
        self.carved = [False] * len(self.heights)

    def index(self, column, row):
        return row * SAMPLES + column

    def height(self, x, z):
        """Bilinear height at a world point (clamped to the grid)."""
        gx = min(max((x + HALF) / CELL, 0.0), SAMPLES - 1.001)
        gz = min(max((z + HALF) / CELL, 0.0), SAMPLES - 1.001)
        c, r = int(gx), int(gz)
        fx, fz = gx - c, gz - r
        h = self.heights
        top = h[self.index(c, r)] * (1 - fx) + h[self.index(c + 1, r)] * fx
        bottom = h[self.index(c, r + 1)] * (1 - fx) + h[self.index(c + 1, r + 1)] * fx
        return top * (1 - fz) + bottom * fz

    def press(self, points, inner, outer, level_of):
        """Presses a corridor into the ground: flat at level_of(point index) within `inner` metres of
        the path, blending back to the ground at `outer`."""
        reach = int(math.ceil(outer / CELL)) + 1
        best = {}
        for i, (x, z) in enumerate(points):
            c0, r0 = int(round((x + HALF) / CELL)), int(round((z + HALF) / CELL))
            for r in range(max(0, r0 - reach), min(SAMPLES, r0 + reach + 1)):
                for c in range(max(0, c0 - reach), min(SAMPLES, c0 + reach + 1)):
                    d = math.hypot(c * CELL - HALF - x, r * CELL - HALF - z)
                    k = self.index(c, r)
                    if d < outer and (k not in best or d < best[k][0]):
                        best[k] = (d, level_of(i))
        for k, (d, level) in best.items():
            w = smoothstep(inner, outer, d)
            self.heights[k] = level * (1 - w) + self.heights[k] * w

    def slope(self, x, z):
        dx = self.height(x + CELL, z) - self.height(x - CELL, z)
        dz = self.height(x, z + CELL) - self.height(x, z - CELL)
        return math.hypot(dx, dz) / (2 * CELL)


def smooth_profile(values, window, rounds):
    for _ in range(rounds):
        half = window // 2
        out = []
        for i in range(len(values)):
            part = values[max(0, i - half): i + half + 1]
            out.append(sum(part) / len(part))
        values = out
    return values


def limit_grade(values, spacing, grade):
    """Keeps neighbouring heights within grade * spacing of each other, both ways."""
    step = grade * spacing
    values = list(values)
    for i in range(1, len(values)):
        values[i] = min(max(values[i], values[i - 1] - step), values[i - 1] + step)
    for i in range(len(values) - 2, -1, -1):
        values[i] = min(max(values[i], values[i + 1] - step), values[i + 1] + step)
    return values
