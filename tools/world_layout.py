"""Where things are in the "Mountains" section: the asphalt loop with its two bridges, the dirt
tracks, the river, trees and rocks."""

import math
import random

from world_terrain import (CELL, HALF, RIVER_BED, Terrain, chaikin, limit_grade, resample,
                           smooth_profile, smoothstep)

ROAD_WIDTH = 9.0
TRACK_WIDTH = 6.0
BRIDGE_DECK = 4.5      # height of the bridge decks over the water at 0
ROAD_SPACING = 4.0


def river_z(x):
    return -140.0 + 35.0 * math.sin(x / 110.0) + 12.0 * math.sin(x / 37.0)


def river_points():
    return [(x, river_z(x)) for x in range(-540, 541, 8)]


LOOP_CORNERS = [(-340, -330), (0, -360), (340, -330), (390, 0), (300, 340), (0, 300), (-300, 350), (-390, 0)]
TRACKS = [
    [(-300, 350), (-180, 220), (-60, 150), (60, 170), (200, 250), (300, 340)],   # over the hills
    [(0, -360), (-60, -290), (-170, -250), (-250, -280), (-340, -330)],           # between river and road
]


class Layout:
    def __init__(self, seed=7):
        self.rng = random.Random(seed)
        self.terrain = Terrain(seed)
        self.river = river_points()
        self.loop = resample(chaikin([tuple(map(float, p)) for p in LOOP_CORNERS], 4, closed=True), ROAD_SPACING)
        self.tracks = [resample(chaikin([tuple(map(float, p)) for p in t], 3), ROAD_SPACING) for t in TRACKS]
        self.bridges = []
        self._carve_river()
        self.loop_heights = self._road_profile(self.loop, grade=0.07, bridged=True)
        self.track_heights = [self._road_profile(t, grade=0.16, bridged=False) for t in self.tracks]
        self._press_roads()
        self.trees, self.rocks = self._scatter()

    def _river_distance(self, x, z):
        return abs(z - river_z(x))

    def _carve_river(self):
        t = self.terrain
        for row in range(len(t.heights) // 257):
            z = row * CELL - HALF
            for column in range(257):
                x = column * CELL - HALF
                d = self._river_distance(x, z)
                k = t.index(column, row)
                if d < 60:
                    bank = max(t.heights[k] * smoothstep(14.0, 60.0, d), 1.2 if d > 14 else RIVER_BED)
                    t.heights[k] = RIVER_BED + (bank - RIVER_BED) * smoothstep(8.0, 16.0, d)

    def _road_profile(self, points, grade, bridged):
        ground = [self.terrain.height(x, z) for x, z in points]
        heights = smooth_profile(ground, 15, 3)
        if bridged:
            # Over the river the road rides on a deck; ramps keep to the grade.
            for i, (x, z) in enumerate(points):
                if self._river_distance(x, z) < 40:
                    heights[i] = max(heights[i], BRIDGE_DECK)
        heights = limit_grade(heights, ROAD_SPACING, grade)
        if bridged:
            self._find_bridges(points, heights)
        return heights

    def _find_bridges(self, points, heights):
        inside = [self._river_distance(x, z) < 24 for x, z in points]
        i = 0
        while i < len(points):
            if inside[i]:
                j = i
                while j + 1 < len(points) and inside[j + 1]:
                    j += 1
                a, b = max(0, i - 1), min(len(points) - 1, j + 1)
                # The road over a deck is one straight ramp, so the deck's top meets it everywhere.
                for k in range(a + 1, b):
                    heights[k] = heights[a] + (heights[b] - heights[a]) * (k - a) / (b - a)
                self.bridges.append({"from": (points[a][0], heights[a], points[a][1]),
                                     "to": (points[b][0], heights[b], points[b][1])})
                i = j + 1
            else:
                i += 1

    def _press_roads(self):
        t = self.terrain
        loop_dry = [i for i, (x, z) in enumerate(self.loop) if self._river_distance(x, z) >= 24]
        dry_points = [self.loop[i] for i in loop_dry]
        t.press(dry_points, ROAD_WIDTH * 0.5 + 1.0, ROAD_WIDTH * 0.5 + 12.0,
                lambda i: self.loop_heights[loop_dry[i]] - 0.25)
        for track, heights in zip(self.tracks, self.track_heights):
            t.press(track, TRACK_WIDTH * 0.5, TRACK_WIDTH * 0.5 + 10.0, lambda i, h=heights: h[i] - 0.05)
        self.track_heights = [[t.height(x, z) for x, z in track] for track in self.tracks]

    def near_way(self, x, z, margin):
        for path in [self.loop] + self.tracks:
            for px, pz in path[::2]:
                if abs(px - x) < margin and abs(pz - z) < margin and math.hypot(px - x, pz - z) < margin:
                    return True
        return False

    def _scatter(self):
        trees, rocks = [], []
        limit = HALF - 12
        while len(trees) < 360:
            x, z = self.rng.uniform(-limit, limit), self.rng.uniform(-limit, limit)
            if self._river_distance(x, z) < 22 or self.terrain.slope(x, z) > 0.6 or self.near_way(x, z, 14):
                continue
            trees.append((x, self.terrain.height(x, z), z, self.rng.uniform(0.8, 1.4), self.rng.uniform(0, 360)))
        while len(rocks) < 70:
            x, z = self.rng.uniform(-limit, limit), self.rng.uniform(-limit, limit)
            if self._river_distance(x, z) < 18 or self.near_way(x, z, 12):
                continue
            rocks.append((x, self.terrain.height(x, z), z, self.rng.uniform(0.8, 2.6), self.rng.uniform(0, 360)))
        return trees, rocks
