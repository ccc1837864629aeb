"""Where things are in the "Mountains" section: the asphalt loop with its two bridges, the dirt
tracks that leave it and join it again, the river, trees and rocks; and the ground shaped to them."""

import math
import random

from world_east_road import east_road
from world_ring_road import bridge_spans, keep_under_decks, ring_road
from world_roads import Way, cut, pin_ends
from world_terrain import (CELL, HALF, RIVER_BED, Terrain, chaikin, limit_grade, nearest_on_line, resample,
                           smooth_profile, smoothstep)

ROAD_WIDTH = 9.0
ROAD_SHOULDER = 1.5    # m of gravel each side, sloping into the ground
ROAD_DROP = 0.12       # m the ground lies under the road's surface
TRACK_WIDTH = 6.0
BRIDGE_DECK = 4.5      # height of the bridge decks over the water at 0
ROAD_SPACING = 4.0
BRIDGED = 24.0         # m from the river's middle line within which the road rides on a deck


def river_z(x):
    return -140.0 + 35.0 * math.sin(x / 110.0) + 12.0 * math.sin(x / 37.0)


def river_points():
    return [(x, river_z(x)) for x in range(-540, 541, 8)]


LOOP_CORNERS = [(-340, -330), (0, -360), (340, -330), (390, 0), (300, 340), (0, 300), (-300, 350), (-390, 0)]
TRACKS = [
    [(-300, 350), (-180, 220), (-60, 150), (60, 170), (200, 250), (300, 340)],   # over the hills
    [(0, -360), (-60, -290), (-170, -250), (-250, -280), (-340, -330)],           # between river and road
]
TREE_COUNT = 700
ROCK_COUNT = 120
LOOP_KEPT = 12.0       # m from the loop's middle within which the road south leaves the ground as it was
RING_CLEARANCE = 40.0  # m from the road south kept free of trees and rocks (its banks reach 38.5)


class Section:
    """What every section's layout has: its terrain, the river carved into it, and the distance of its
    ground to the nearest way (`way_distance`, as the cut of its ways gives it)."""

    def _river_distance(self, x, z):
        return abs(z - river_z(x))

    def _carve_river(self):
        t = self.terrain
        for row in range(t.samples):
            for column in range(t.samples):
                x, z = t.position(column, row)
                d = self._river_distance(x, z)
                if d < 60:
                    k = t.index(column, row)
                    bank = max(t.heights[k] * smoothstep(14.0, 60.0, d), 1.2 if d > 14 else RIVER_BED)
                    t.heights[k] = RIVER_BED + (bank - RIVER_BED) * smoothstep(8.0, 16.0, d)

    def distance_to_way(self, x, z):
        """Distance to the nearest way's centre line, from the nearest terrain sample (inf when far)."""
        t = self.terrain
        column = int(round((x - t.x0) / CELL))
        row = int(round((z - t.z0) / CELL))
        if not (0 <= column < t.samples and 0 <= row < t.samples):
            return float("inf")
        found = self.way_distance.get(t.index(column, row))
        return found[0] if found else float("inf")

    def near_way(self, x, z, margin):
        return self.distance_to_way(x, z) < margin


class Layout(Section):
    def __init__(self, seed=7):
        self.rng = random.Random(seed)
        self.terrain = Terrain(seed)
        self.river = river_points()
        self._carve_river()
        self.loop = resample(chaikin([tuple(map(float, p)) for p in LOOP_CORNERS], 4, closed=True), ROAD_SPACING)
        self.bridges = []
        self.loop_heights = self._road_profile(self.loop)
        road = Way("Asphalt Loop", self.loop, self.loop_heights, ROAD_WIDTH, ROAD_SHOULDER, ROAD_DROP, paved=True,
                   closed=True)
        self.tracks, tracks = [], []
        for number, corners in enumerate(TRACKS):
            # Each track starts and ends on the road, so that the two meet as one.
            corners = [tuple(map(float, p)) for p in corners]
            corners[0] = nearest_on_line(self.loop, *corners[0])
            corners[-1] = nearest_on_line(self.loop, *corners[-1])
            points = resample(chaikin(corners, 3), ROAD_SPACING)
            ground = smooth_profile([self.terrain.height(x, z) for x, z in points], 9, 2)
            track = Way("Track %d" % (number + 1), points, limit_grade(ground, ROAD_SPACING, 0.16), TRACK_WIDTH,
                        0.0, 0.0, paved=False)
            pin_ends(track, road)
            track.heights = limit_grade(track.heights, ROAD_SPACING, 0.16, pinned={0, len(points) - 1})
            self.tracks.append(points)
            tracks.append(track)
        # The road on east into the town: its own section meets this one at the border.
        self.east_road = east_road(self.loop)
        pin_ends(self.east_road, road)
        self.ways = [road] + tracks + [self.east_road]
        self.way_distance = cut(self.terrain, self.ways, skip=lambda x, z: self._river_distance(x, z) < BRIDGED)
        self.track_heights = [track.heights for track in tracks]
        self.trees, self.rocks = self._scatter()
        # The road south came later: cut in on its own and clearing its corridor, so that the rest of
        # the section stays as it was.
        self.ring_road, self.ring_bridges = ring_road(road, self.east_road.heights[-1], self._river_distance)
        before = list(self.terrain.heights)
        for k, found in cut(self.terrain, [self.ring_road]).items():
            if k not in self.way_distance or found[0] < self.way_distance[k][0]:
                self.way_distance[k] = found
            elif self.way_distance[k][1] is road and self.way_distance[k][0] < LOOP_KEPT:
                self.terrain.heights[k] = before[k]  # the loop's own ground, where the wheels may touch
        self.ways.append(self.ring_road)
        clear = RING_CLEARANCE
        self.trees = [t for t in self.trees if self.ring_road.nearest(t[0], t[2])[0] > clear]
        self.rocks = [r for r in self.rocks if self.ring_road.nearest(r[0], r[2])[0] > clear]
        keep_under_decks(self.terrain, self.bridges + self.ring_bridges)

    def _road_profile(self, points):
        ground = [self.terrain.height(x, z) for x, z in points]
        heights = smooth_profile(ground, 15, 3, closed=True)
        # Over the river the road rides on a deck; ramps keep to the grade.
        for i, (x, z) in enumerate(points):
            if self._river_distance(x, z) < 40:
                heights[i] = max(heights[i], BRIDGE_DECK)
        heights = limit_grade(heights, ROAD_SPACING, 0.07)
        self.bridges += bridge_spans(points, heights, lambda x, z: self._river_distance(x, z) < BRIDGED)
        heights[-1] = heights[0]
        return heights


    def _scatter(self):
        """Trees in loose groves (pines up the mountains, broadleaves in the valley), rocks on slopes and
        by the tracks; none on a way or in the river."""
        trees, rocks = [], []
        limit = HALF - 12
        groves = [(self.rng.uniform(-limit, limit), self.rng.uniform(-limit, limit), self.rng.uniform(40, 110))
                  for _ in range(26)]
        while len(trees) < TREE_COUNT:
            if self.rng.random() < 0.75:
                gx, gz, spread = self.rng.choice(groves)
                x, z = gx + self.rng.gauss(0, spread * 0.5), gz + self.rng.gauss(0, spread * 0.5)
            else:
                x, z = self.rng.uniform(-limit, limit), self.rng.uniform(-limit, limit)
            if abs(x) > limit or abs(z) > limit:
                continue
            if self._river_distance(x, z) < 22 or self.terrain.slope(x, z) > 0.6 or self.near_way(x, z, 14):
                continue
            height = self.terrain.height(x, z)
            pine = height > 34.0 or self.rng.random() < 0.45
            trees.append((x, height - 0.25, z, self.rng.uniform(0.75, 1.35), self.rng.uniform(0, 360),
                          "pine" if pine else "broadleaf"))
        while len(rocks) < ROCK_COUNT:
            x, z = self.rng.uniform(-limit, limit), self.rng.uniform(-limit, limit)
            if self._river_distance(x, z) < 18 or self.near_way(x, z, 12):
                continue
            slope = self.terrain.slope(x, z)
            if self.rng.random() > 0.25 + slope:
                continue
            rocks.append((x, self.terrain.height(x, z) - 0.2, z, self.rng.uniform(0.7, 2.6), self.rng.uniform(0, 360),
                          "boulder" if self.rng.random() < 0.5 else "slab"))
        return trees, rocks
