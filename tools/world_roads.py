"""Roads and tracks and the ground they run on.

A way is a centre line with the height of its surface at each point and a cross-section. Cutting it
into a section's terrain lowers and raises the ground under and beside it to its surface (a little
below where a road mesh lies on top, exactly at it for a track the wheels drive on), and blends the
ground back to the land around over a bank whose width grows with the height it has to make up.
Where ways meet, the ground follows whichever is nearer, and their surfaces agree at the junction
(see pin_ends), so a junction is one piece of ground.
"""

import math

from world_terrain import CELL, smoothstep

MARGIN = 2.5      # m of level ground beyond a way's shoulders, under the terrain's own triangles
BANK = 2.5        # m of bank per metre of height made up
MIN_BANK = 8.0    # m
MAX_BANK = 30.0   # m


class Way:
    """A road or a track. `drop` is how far the ground lies under the surface along the way (a road
    mesh covers it); 0 for a track, which is the ground itself."""

    def __init__(self, name, points, heights, width, shoulder, drop, paved, closed=False):
        assert len(points) == len(heights) >= 2
        self.name, self.points, self.heights = name, points, heights
        self.width, self.shoulder, self.drop = width, shoulder, drop
        self.paved, self.closed = paved, closed

    def level_reach(self):
        """Distance from the centre line within which the ground is level with the way."""
        return self.width * 0.5 + self.shoulder + MARGIN

    def nearest(self, x, z):
        """(distance, surface height) of the nearest point of the centre line."""
        best = (float("inf"), 0.0)
        for (ax, az), (bx, bz), ha, hb in zip(self.points, self.points[1:], self.heights, self.heights[1:]):
            dx, dz = bx - ax, bz - az
            length_sq = dx * dx + dz * dz
            t = 0.0 if length_sq == 0 else max(0.0, min(1.0, ((x - ax) * dx + (z - az) * dz) / length_sq))
            d = math.hypot(x - ax - t * dx, z - az - t * dz)
            if d < best[0]:
                best = (d, ha + t * (hb - ha))
        return best


def pin_ends(way, onto, blend_length=40.0):
    """Makes the ends of `way` that lie on `onto` take its surface height, easing the way's profile
    toward it over `blend_length` metres, so that the two meet as one surface."""
    heights = list(way.heights)
    for end in (0, len(heights) - 1):
        x, z = way.points[end]
        d, surface = onto.nearest(x, z)
        if d > onto.width * 0.5:
            continue
        walked = 0.0
        order = range(len(heights)) if end == 0 else range(len(heights) - 1, -1, -1)
        previous = way.points[end]
        for i in order:
            walked += math.dist(previous, way.points[i])
            previous = way.points[i]
            if walked > blend_length:
                break
            w = smoothstep(0.0, blend_length, walked)
            heights[i] = surface * (1 - w) + heights[i] * w
    way.heights = heights


def cut(terrain, ways, skip=lambda x, z: False):
    """Shapes the terrain to its ways (see the module's text). Segments whose middle `skip` names
    (over a bridge deck) leave the ground alone. Returns, for every sample near a way, the distance to
    the nearest centre line and that way: {sample index: (distance, way)}."""
    natural = list(terrain.heights)
    shaped = {}   # sample index -> (weight, distance, target)
    nearest = {}  # sample index -> (distance, way)
    n = terrain.samples
    for way in ways:
        level = way.level_reach()
        reach = level + MAX_BANK
        for (ax, az), (bx, bz), ha, hb in zip(way.points, way.points[1:], way.heights, way.heights[1:]):
            if skip(0.5 * (ax + bx), 0.5 * (az + bz)):
                continue
            dx, dz = bx - ax, bz - az
            length_sq = max(dx * dx + dz * dz, 1e-9)
            c0 = max(0, int(math.floor((min(ax, bx) - reach - terrain.x0) / CELL)))
            c1 = min(n - 1, int(math.ceil((max(ax, bx) + reach - terrain.x0) / CELL)))
            r0 = max(0, int(math.floor((min(az, bz) - reach - terrain.z0) / CELL)))
            r1 = min(n - 1, int(math.ceil((max(az, bz) + reach - terrain.z0) / CELL)))
            for r in range(r0, r1 + 1):
                z = terrain.z0 + r * CELL
                base = r * n
                for c in range(c0, c1 + 1):
                    x = terrain.x0 + c * CELL
                    t = ((x - ax) * dx + (z - az) * dz) / length_sq
                    t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
                    ex, ez = x - ax - t * dx, z - az - t * dz
                    d = math.sqrt(ex * ex + ez * ez)
                    if d > reach:
                        continue
                    k = base + c
                    if k not in nearest or d < nearest[k][0]:
                        nearest[k] = (d, way)
                    target = ha + t * (hb - ha) - way.drop
                    bank = min(max(BANK * abs(natural[k] - target), MIN_BANK), MAX_BANK)
                    weight = 1.0 - smoothstep(level, level + bank, d)
                    if weight <= 0.0:
                        continue
                    old = shaped.get(k)
                    if old is None or weight > old[0] or (weight == old[0] and d < old[1]):
                        shaped[k] = (weight, d, target)
    for k, (weight, _, target) in shaped.items():
        terrain.heights[k] = natural[k] * (1.0 - weight) + target * weight
    return nearest
