"""Terrain of the world sections: heights on a grid, a river carved into them, and the helpers that
shape lines (roads, tracks) over them.

Every height comes from functions of world coordinates, so that neighbouring sections meet at their
borders. Pure Python with fixed seeds: running the generator again gives the same files.
"""

import math
import random

CELL = 2.0          # metres between height samples
SAMPLES = 513       # per side of a section: 1024 m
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
        row0, row1 = self.table[iz % 64], self.table[(iz + 1) % 64]
        i0, i1 = ix % 64, (ix + 1) % 64
        top = row0[i0] * (1 - sx) + row0[i1] * sx
        bottom = row1[i0] * (1 - sx) + row1[i1] * sx
        return top * (1 - sz) + bottom * sz


def smoothstep(edge0, edge1, x):
    t = max(0.0, min(1.0, (x - edge0) / (edge1 - edge0)))
    return t * t * (3 - 2 * t)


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
    if math.dist(out[-1], points[-1]) > 1e-6:
        out.append(points[-1])
    return out


def nearest_on_line(points, x, z):
    best, best_point = float("inf"), points[0]
    for (ax, az), (bx, bz) in zip(points, points[1:]):
        dx, dz = bx - ax, bz - az
        length_sq = dx * dx + dz * dz
        t = 0.0 if length_sq == 0 else max(0.0, min(1.0, ((x - ax) * dx + (z - az) * dz) / length_sq))
        px, pz = ax + t * dx, az + t * dz
        d = math.hypot(x - px, z - pz)
        if d < best:
            best, best_point = d, (px, pz)
    return best_point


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


def smooth_profile(values, window, rounds, closed=False):
    """Moving average; a closed line wraps around (its last value repeats its first)."""
    for _ in range(rounds):
        half = window // 2
        n = len(values) - 1 if closed else len(values)
        out = []
        for i in range(n):
            if closed:
                part = [values[(i + k) % n] for k in range(-half, half + 1)]
            else:
                part = values[max(0, i - half): i + half + 1]
            out.append(sum(part) / len(part))
        if closed:
            out.append(out[0])
        values = out
    return values


def limit_grade(values, spacing, grade, pinned=()):
    """Keeps neighbouring heights within grade * spacing of each other, both ways; `pinned` indices
    keep their height and the others give way around them."""
    step = grade * spacing
    values = list(values)
    for _ in range(2):
        for i in range(1, len(values)):
            if i not in pinned:
                values[i] = min(max(values[i], values[i - 1] - step), values[i - 1] + step)
        for i in range(len(values) - 2, -1, -1):
            if i not in pinned:
                values[i] = min(max(values[i], values[i + 1] - step), values[i + 1] + step)
    return values


class Terrain:
    """A height grid of a section: sample (column, row) lies at x = x0 + column * CELL,
    z = z0 + row * CELL."""

    def __init__(self, seed, x0=-HALF, z0=-HALF, samples=SAMPLES):
        self.x0, self.z0, self.samples = x0, z0, samples
        hills = ValueNoise(seed, 180.0)
        detail = ValueNoise(seed + 1, 45.0)
        peaks = ValueNoise(seed + 2, 260.0)
        bumps = ValueNoise(seed + 3, 13.0)
        self.heights = []
        for row in range(samples):
            z = z0 + row * CELL
            mountains = 75.0 * smoothstep(180.0, 512.0, z)
            for column in range(samples):
                x = x0 + column * CELL
                h = 6.0 + 22.0 * hills.value(x + 1000, z + 1000) + 3.0 * detail.value(x + 500, z + 500)
                h += 0.6 * bumps.value(x + 300, z + 300)
                if mountains > 0.0:
                    h += mountains * peaks.value(x + 2000, z + 2000)
                self.heights.append(h)

    def index(self, column, row):
        return row * self.samples + column

    def position(self, column, row):
        return self.x0 + column * CELL, self.z0 + row * CELL

    def height(self, x, z):
        """Bilinear height at a world point (clamped to the grid)."""
        last = self.samples - 1.001
        gx = min(max((x - self.x0) / CELL, 0.0), last)
        gz = min(max((z - self.z0) / CELL, 0.0), last)
        c, r = int(gx), int(gz)
        fx, fz = gx - c, gz - r
        h, k = self.heights, r * self.samples + c
        top = h[k] * (1 - fx) + h[k + 1] * fx
        bottom = h[k + self.samples] * (1 - fx) + h[k + self.samples + 1] * fx
        return top * (1 - fz) + bottom * fz

    def slope(self, x, z):
        dx = self.height(x + CELL, z) - self.height(x - CELL, z)
        dz = self.height(x, z + CELL) - self.height(x, z - CELL)
        return math.hypot(dx, dz) / (2 * CELL)


def ground_profile(corners, spacing, seed):
    """A road's centre line rounded through `corners`, a point every `spacing` m, and the terrain's own
    heights along it, smoothed: sections on both sides of a border cut the same road into their ground."""
    points = resample(chaikin(corners, 3), spacing)
    xs, zs = [x for x, _ in points], [z for _, z in points]
    x0, z0 = math.floor(min(xs) / CELL) * CELL - CELL, math.floor(min(zs) / CELL) * CELL - CELL
    samples = int(max(max(xs) - x0, max(zs) - z0) / CELL) + 3
    ground = Terrain(seed, x0, z0, samples)
    return points, smooth_profile([ground.height(x, z) for x, z in points], 21, 3)
