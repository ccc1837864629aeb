"""Where things are in the two sections south of the mountains and the town: "Farmland" (fields,
farmyards, orchards, wind pumps) south of the mountains, and "Lakes" (two lakes in a pine forest, a
boat house) south of the town. The ring road runs through both; their ground continues the world's
terrain functions, so they meet their neighbours without a step."""

import math
import random

from world_layout import Section
from world_ring_road import section_ways
from world_roads import cut
from world_terrain import CELL, HALF, RIVER_BED, Terrain, smoothstep

SEED = 7
FARMLAND_ORIGIN = (0.0, -2 * HALF)
LAKES_ORIGIN = (2 * HALF, -2 * HALF)


def bounds_of(origin):
    return origin[0] - HALF, origin[0] + HALF, origin[1] - HALF, origin[1] + HALF


class SouthSection(Section):
    """A section on the ring road: its terrain, the road's pieces in it, and props kept off the road."""

    def __init__(self, origin, ring_road, seed):
        self.origin = origin
        self.rng = random.Random(seed)
        self.terrain = Terrain(SEED, origin[0] - HALF, origin[1] - HALF)
        self.ring_road = ring_road
        self.roads = section_ways(ring_road, bounds_of(origin))
        self.shape_ground()
        self.ways = [ring_road]
        self.way_distance = cut(self.terrain, self.ways)

    def shape_ground(self):
        pass

    def _river_distance(self, x, z):
        return float("inf")  # the river runs north of these sections

    def free(self, x, z, margin, edge=12.0):
        """Inside the section, off the road by `margin` and not in the water."""
        x0, x1, z0, z1 = bounds_of(self.origin)
        if not (x0 + edge < x < x1 - edge and z0 + edge < z < z1 - edge):
            return False
        return not self.near_way(x, z, margin) and self.terrain.height(x, z) > 1.5

    def scatter(self, count, tries, place):
        """Up to `count` results of `place()` that are not None, in at most `tries` calls."""
        out = []
        for _ in range(tries):
            if len(out) >= count:
                break
            found = place()
            if found is not None:
                out.append(found)
        return out

    def tree_at(self, x, z, pine_share):
        if not self.free(x, z, 14.0) or self.terrain.slope(x, z) > 0.6:
            return None
        kind = "pine" if self.rng.random() < pine_share else "broadleaf"
        return (x, self.terrain.height(x, z) - 0.25, z, self.rng.uniform(0.75, 1.35), self.rng.uniform(0, 360), kind)


# ---------------------------------------------------------------- farmland

FIELD_COLOURS = [(150, 128, 70), (112, 84, 56), (176, 160, 86), (96, 132, 56), (132, 112, 62)]
FARMYARDS = [(-180.0, -820.0, 20.0), (260.0, -1160.0, -15.0), (-300.0, -1300.0, 35.0)]  # x, z, yaw
FIELD_CELL = 32.0
WIND_PUMPS = [(-120.0, -900.0), (330.0, -1240.0), (-360.0, -1180.0), (150.0, -740.0)]


class FarmlandLayout(SouthSection):
    def __init__(self, ring_road):
        super().__init__(FARMLAND_ORIGIN, ring_road, 23)
        self.cells = None
        self.fields = self._fields()
        self.farmyards = [(x, self.terrain.height(x, z), z, yaw) for x, z, yaw in FARMYARDS]
        self.bales = self._bales()
        self.trees = self._orchards() + self.scatter(160, 4000, self._hedge_tree)
        self.pumps = [(x, self.terrain.height(x, z) - 0.3, z) for x, z in WIND_PUMPS]

    def _fields(self):
        """Rectangles of crops (centre, half sizes, turn, colour, furrow spacing) on the gentler ground."""
        fields = []
        for _ in range(400):
            if len(fields) >= 34:
                break
            x = self.rng.uniform(-480.0, 480.0)
            z = self.rng.uniform(-1500.0, -560.0)
            hx, hz = self.rng.uniform(40.0, 90.0), self.rng.uniform(30.0, 70.0)
            if self.terrain.slope(x, z) > 0.25 or self.near_way(x, z, max(hx, hz) + 10.0):
                continue
            if any(math.hypot(x - fx, z - fz) < max(hx, hz) + max(a, b) for fx, fz, a, b, *_ in fields):
                continue
            fields.append((x, z, hx, hz, self.rng.uniform(-0.5, 0.5), self.rng.choice(FIELD_COLOURS),
                           self.rng.uniform(2.5, 5.0)))
        return fields

    def _field_cells(self):
        """The fields that may cover each square of FIELD_CELL metres, so a point tries only those."""
        cells = {}
        for field in self.fields:
            fx, fz, hx, hz = field[:4]
            reach = math.hypot(hx, hz)
            for i in range(int((fx - reach) // FIELD_CELL), int((fx + reach) // FIELD_CELL) + 1):
                for j in range(int((fz - reach) // FIELD_CELL), int((fz + reach) // FIELD_CELL) + 1):
                    cells.setdefault((i, j), []).append(field)
        return cells

    def ground_tint(self, x, z):
        """The crop colour of the field at a point and how much of it shows, or None off the fields."""
        if self.cells is None:
            self.cells = self._field_cells()
        for fx, fz, hx, hz, turn, colour, furrow in self.cells.get((int(x // FIELD_CELL), int(z // FIELD_CELL)), ()):
            c, s = math.cos(turn), math.sin(turn)
            u, v = (x - fx) * c - (z - fz) * s, (x - fx) * s + (z - fz) * c
            if abs(u) < hx and abs(v) < hz:
                edge = min(hx - abs(u), hz - abs(v))
                rows = 0.82 + 0.18 * math.cos(2 * math.pi * u / furrow)
                return tuple(channel * rows for channel in colour), smoothstep(0.0, 4.0, edge) * 0.85
        return None

    def _bales(self):
        bales = []
        for fx, fz, hx, hz, turn, colour, _ in self.fields:
            if colour != (176, 160, 86):
                continue
            for _ in range(6):
                x, z = fx + self.rng.uniform(-hx, hx) * 0.7, fz + self.rng.uniform(-hz, hz) * 0.7
                if self.free(x, z, 12.0):
                    bales.append((x, self.terrain.height(x, z), z, self.rng.uniform(0, 360)))
        return bales

    def _orchards(self):
        """Rows of fruit trees beside each farmyard."""
        trees = []
        for x, z, yaw in FARMYARDS:
            a = math.radians(yaw)
            for row in range(5):
                for column in range(8):
                    u, v = 45.0 + column * 9.0, -18.0 + row * 9.0
                    tx, tz = x + u * math.cos(a) + v * math.sin(a), z - u * math.sin(a) + v * math.cos(a)
                    if self.free(tx, tz, 14.0):
                        trees.append((tx, self.terrain.height(tx, tz) - 0.25, tz, self.rng.uniform(0.7, 0.9),
                                      self.rng.uniform(0, 360), "broadleaf"))
        return trees

    def _hedge_tree(self):
        """Trees along the fields' edges and in the odd copse."""
        if self.rng.random() < 0.6 and self.fields:
            fx, fz, hx, hz, turn, _, _ = self.rng.choice(self.fields)
            u = self.rng.uniform(-hx, hx)
            v = (hz + 5.0) * self.rng.choice((-1, 1))
            c, s = math.cos(turn), math.sin(turn)
            x, z = fx + u * c + v * s, fz - u * s + v * c
        else:
            x, z = self.rng.uniform(-500.0, 500.0), self.rng.uniform(-1530.0, -520.0)
        if self.ground_tint(x, z) is not None:
            return None
        return self.tree_at(x, z, 0.3)


# ---------------------------------------------------------------- lakes

# Centre, radius and how much the shore wobbles.
LAKES = [((1230.0, -1000.0), 120.0, 18.0), ((760.0, -1300.0), 95.0, 14.0)]
BOAT_HOUSE = (1072.0, -990.0)
WATER_SQUARE = 28.0  # m; each volume a little larger, so they overlap


class LakesLayout(SouthSection):
    def __init__(self, ring_road):
        super().__init__(LAKES_ORIGIN, ring_road, 29)
        self.groves = [(self.rng.uniform(540.0, 1510.0), self.rng.uniform(-1510.0, -540.0), self.rng.uniform(50, 110))
                       for _ in range(24)]
        self.trees = self.scatter(750, 20000, self._forest_tree)
        self.rocks = self.scatter(90, 3000, self._shore_rock)

    def shore_distance(self, x, z):
        """Metres from the nearest lake's shore, negative on the water."""
        best = float("inf")
        for (cx, cz), radius, wobble in LAKES:
            angle = math.atan2(z - cz, x - cx)
            edge = radius + wobble * (math.sin(3 * angle) * 0.6 + math.sin(5 * angle + 1.3) * 0.4)
            best = min(best, math.hypot(x - cx, z - cz) - edge)
        return best

    def shape_ground(self):
        """Each lake's basin, shaped as the river's: sand banks, then the bed 3 m under the water."""
        t = self.terrain
        for row in range(t.samples):
            for column in range(t.samples):
                x, z = t.position(column, row)
                d = self.shore_distance(x, z) + 14.0  # as far from the deep middle as the river's
                if d < 60:
                    k = t.index(column, row)
                    bank = max(t.heights[k] * smoothstep(14.0, 60.0, d), 1.2 if d > 14 else RIVER_BED)
                    t.heights[k] = RIVER_BED + (bank - RIVER_BED) * smoothstep(8.0, 16.0, d)

    def water_volumes(self):
        """Centres of WATER_SQUARE squares whose middle lies on the water, for the volumes that end a
        drive."""
        out = []
        for (cx, cz), radius, wobble in LAKES:
            reach = int((radius + wobble) // WATER_SQUARE) + 1
            for i in range(-reach, reach + 1):
                for j in range(-reach, reach + 1):
                    x, z = cx + i * WATER_SQUARE, cz + j * WATER_SQUARE
                    if self.shore_distance(x, z) < -4.0:
                        out.append((x, z))
        return out

    def _forest_tree(self):
        """Most in stands of woods, the rest scattered."""
        if self.rng.random() < 0.65:
            gx, gz, spread = self.rng.choice(self.groves)
            x, z = gx + self.rng.gauss(0, spread * 0.5), gz + self.rng.gauss(0, spread * 0.5)
        else:
            x, z = self.rng.uniform(520.0, 1530.0), self.rng.uniform(-1530.0, -520.0)
        if self.shore_distance(x, z) < 16.0 or math.dist((x, z), BOAT_HOUSE) < 30.0:
            return None
        # Thick woods away from the water, clearings near it.
        if self.rng.random() > smoothstep(10.0, 120.0, self.shore_distance(x, z)) * 0.9 + 0.1:
            return None
        return self.tree_at(x, z, 0.85)

    def _shore_rock(self):
        x, z = self.rng.uniform(520.0, 1530.0), self.rng.uniform(-1530.0, -520.0)
        d = self.shore_distance(x, z)
        if not (6.0 < d < 40.0) or not self.free(x, z, 12.0):
            return None
        return (x, self.terrain.height(x, z) - 0.2, z, self.rng.uniform(0.7, 2.2), self.rng.uniform(0, 360),
                "boulder" if self.rng.random() < 0.5 else "slab")
