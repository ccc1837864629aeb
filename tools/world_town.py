"""Where things are in the "Town" section east of the mountains: the road in from the west, a grid of
streets on a level plateau, buildings along them, street lamps, and the river running on from the
mountains."""

import math
import random

from world_east_road import DROP, SHOULDER, WIDTH, east_road
from world_layout import LOOP_CORNERS, ROAD_SPACING, Section
from world_ring_road import BRIDGED
from world_roads import Way, cut
from world_terrain import HALF, Terrain, chaikin, resample, smoothstep

SEED = 7
ORIGIN = (HALF + HALF, 0.0)          # the section's centre: east of the mountains
STREETS_X = [800.0, 900.0, 1000.0, 1100.0, 1200.0]
STREETS_Z = [80.0, 180.0, 280.0, 380.0]
PLATEAU_MARGIN = 30.0                 # m of level ground around the streets
PLATEAU_BLEND = 70.0                  # m over which the ground returns to the land around
LAMP_SPACING = 40.0
BUILDING_COLOURS = [(0.78, 0.72, 0.62, 1.0), (0.62, 0.66, 0.7, 1.0), (0.72, 0.55, 0.45, 1.0),
                    (0.85, 0.82, 0.74, 1.0), (0.55, 0.58, 0.52, 1.0), (0.7, 0.64, 0.5, 1.0)]


def border_split(way, x_border):
    """The way's centre line cut at x = x_border into the part west of it and the part east, each
    ending on the border's own point, so the two strips meet."""
    west, east = [], []
    line = [(x, h, z) for (x, z), h in zip(way.points, way.heights)]
    for a, b in zip(line, line[1:]):
        (west if a[0] <= x_border else east).append(a)
        if (a[0] - x_border) * (b[0] - x_border) < 0:
            t = (x_border - a[0]) / (b[0] - a[0])
            cross = tuple(a[i] + t * (b[i] - a[i]) for i in range(3))
            west.append(cross)
            east.append(cross)
    (west if line[-1][0] <= x_border else east).append(line[-1])
    return west, east


def mountain_loop():
    return resample(chaikin([tuple(map(float, p)) for p in LOOP_CORNERS], 4, closed=True), ROAD_SPACING)


class TownLayout(Section):
    """`ring_road` is the whole road that comes up from the south (the mountains' layout makes it)."""

    def __init__(self, ring_road):
        self.rng = random.Random(11)
        self.terrain = Terrain(SEED, ORIGIN[0] - HALF, ORIGIN[1] - HALF)
        self.east_road = east_road(mountain_loop())
        self.level = self.east_road.heights[-1]
        self._carve_river()
        self._level_plateau()
        self.streets = self._streets()
        self.ring_road = ring_road
        self.ways = [self.east_road] + self.streets + [ring_road]
        self.way_distance = cut(self.terrain, self.ways, skip=lambda x, z: self._river_distance(x, z) < BRIDGED)
        self.buildings = self._buildings()
        self.lamps = self._lamps()

    def _level_plateau(self):
        t = self.terrain
        x0, x1 = STREETS_X[0] - PLATEAU_MARGIN, STREETS_X[-1] + PLATEAU_MARGIN
        z0, z1 = STREETS_Z[0] - PLATEAU_MARGIN, STREETS_Z[-1] + PLATEAU_MARGIN
        target = self.level - DROP
        for row in range(t.samples):
            for column in range(t.samples):
                x, z = t.position(column, row)
                dx = max(x0 - x, 0.0, x - x1)
                dz = max(z0 - z, 0.0, z - z1)
                w = 1.0 - smoothstep(0.0, PLATEAU_BLEND, math.hypot(dx, dz))
                if w > 0.0:
                    k = t.index(column, row)
                    t.heights[k] = t.heights[k] * (1.0 - w) + target * w

    def _streets(self):
        """Each street from one crossing to the next, so that every end lies on a crossing."""
        streets = []
        for x in STREETS_X:
            for za, zb in zip(STREETS_Z, STREETS_Z[1:]):
                streets.append(self._street("Street %d %d" % (x, za), (x, za), (x, zb)))
        for z in STREETS_Z:
            for xa, xb in zip(STREETS_X, STREETS_X[1:]):
                streets.append(self._street("Street %d %d" % (xa, z), (xa, z), (xb, z)))
        return streets

    def _street(self, name, a, b):
        points = resample([a, b], ROAD_SPACING)
        return Way(name, points, [self.level] * len(points), WIDTH, SHOULDER, DROP, paved=True)

    def _buildings(self):
        """Blocks of houses inside each block of streets, their fronts along the streets."""
        buildings = []
        setback = WIDTH * 0.5 + SHOULDER + 4.0
        for xa, xb in zip(STREETS_X, STREETS_X[1:]):
            for za, zb in zip(STREETS_Z, STREETS_Z[1:]):
                for side in range(4):
                    along = 12.0
                    while along < 100.0 - 22.0:
                        width = self.rng.uniform(12.0, 20.0)
                        depth = self.rng.uniform(10.0, 16.0)
                        height = self.rng.uniform(7.0, 26.0)
                        middle = along + width / 2
                        if side == 0:
                            x, z, yaw = xa + middle, za + setback + depth / 2, 0.0
                        elif side == 1:
                            x, z, yaw = xa + middle, zb - setback - depth / 2, 180.0
                        elif side == 2:
                            x, z, yaw = xa + setback + depth / 2, za + middle, 90.0
                        else:
                            x, z, yaw = xb - setback - depth / 2, za + middle, -90.0
                        along += width + self.rng.uniform(3.0, 8.0)
                        if side >= 2 and not (setback + 16.0 < middle < 100.0 - setback - 16.0):
                            continue  # the corners belong to the houses facing the other streets
                        buildings.append((x, self.level, z, width if side < 2 else depth,
                                          depth if side < 2 else width, height, yaw,
                                          self.rng.choice(BUILDING_COLOURS)))
        return buildings

    def _lamps(self):
        """Street lamps along every street, on alternate sides."""
        lamps = []
        offset = WIDTH * 0.5 + SHOULDER + 0.8
        for street in self.streets:
            (ax, az), (bx, bz) = street.points[0], street.points[-1]
            length = math.hypot(bx - ax, bz - az)
            ux, uz = (bx - ax) / length, (bz - az) / length
            steps = int(length // LAMP_SPACING)
            for n in range(1, steps + 1):
                d = n * LAMP_SPACING - LAMP_SPACING / 2
                side = 1 if n % 2 else -1
                x, z = ax + ux * d + uz * offset * side, az + uz * d - ux * offset * side
                lamps.append((x, self.level, z, math.degrees(math.atan2(-uz * side, ux * side))))
        return lamps
