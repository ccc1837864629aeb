"""The road that leaves the mountain loop south, runs through the farmland and past the lakes, and
comes up north over the river into the town: with the road to the town it rings the four sections.

Like the road to the town, its heights come from the terrain's own functions of world coordinates and
every section it passes cuts the whole of it into its ground, so the borders have no step.
"""

import math

from world_roads import Way, pin_ends
from world_terrain import CELL, ground_profile, limit_grade

SEED = 7               # the world's terrain seed
WIDTH = 9.0
SHOULDER = 1.5
DROP = 0.12
SPACING = 4.0
BRIDGE_DECK = 4.5      # m over the water at 0
BRIDGED = 24.0         # m from the river's middle line within which the road rides on a deck
DECK_WIDTH = 11.0      # m across every bridge deck: the road and a walkway each side
DECK_THICKNESS = 0.5
DECK_SINK = 0.05       # m a deck's top lies under the road strip that runs over it
# Its ends stop this far short of the middle of the road they join: near enough for the autopilot's
# road graph to join them, and clear of the wheels of a truck driving along that road.
JOIN = 2.9
# From the loop's south side to the town's south-east crossing, at (1200, 80).
CORNERS = [(185.0, -343.0), (190.0, -430.0), (170.0, -530.0), (110.0, -650.0), (40.0, -780.0), (20.0, -900.0),
           (90.0, -1010.0), (250.0, -1060.0), (420.0, -1050.0), (600.0, -1030.0), (760.0, -990.0),
           (900.0, -900.0), (990.0, -780.0), (1010.0, -640.0), (1040.0, -512.0), (1100.0, -400.0),
           (1180.0, -250.0), (1200.0, -100.0), (1200.0, 80.0 - JOIN)]


def bridge_spans(points, heights, over_river):
    """Turns each stretch of the line over the river into one straight ramp from the point before it
    to the point after it, so a deck's top meets the road everywhere; returns the decks' ends."""
    spans = []
    inside = [over_river(x, z) for x, z in points]
    i = 0
    while i < len(points):
        if inside[i]:
            j = i
            while j + 1 < len(points) and inside[j + 1]:
                j += 1
            a, b = max(0, i - 1), min(len(points) - 1, j + 1)
            for k in range(a + 1, b):
                heights[k] = heights[a] + (heights[b] - heights[a]) * (k - a) / (b - a)
            spans.append({"from": (points[a][0], heights[a], points[a][1]),
                          "to": (points[b][0], heights[b], points[b][1])})
            i = j + 1
        else:
            i += 1
    return spans


def keep_under_decks(terrain, spans, clearance=0.05):
    """Lowers the ground under each deck of `spans` to `clearance` under the deck's top, so that no
    bank or end of the roads' cut shows through it. A cell round the deck is kept down too, as the
    ground between samples reaches that far; beyond the deck's ends only where it would stand over the
    deck's top carried on, so the road's own ground there stays as it was."""
    n = terrain.samples
    for span in spans:
        (ax, ay, az), (bx, by, bz) = span["from"], span["to"]
        length = math.hypot(bx - ax, bz - az)
        ux, uz = (bx - ax) / length, (bz - az) / length
        reach = DECK_WIDTH / 2 + CELL
        c0 = max(0, int(math.floor((min(ax, bx) - reach - terrain.x0) / CELL)))
        c1 = min(n - 1, int(math.ceil((max(ax, bx) + reach - terrain.x0) / CELL)))
        r0 = max(0, int(math.floor((min(az, bz) - reach - terrain.z0) / CELL)))
        r1 = min(n - 1, int(math.ceil((max(az, bz) + reach - terrain.z0) / CELL)))
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                x, z = terrain.position(c, r)
                along = (x - ax) * ux + (z - az) * uz
                across = abs((z - az) * ux - (x - ax) * uz)
                if across > reach or not -CELL <= along <= length + CELL:
                    continue
                top = ay + (by - ay) * along / length - DECK_SINK
                k = terrain.index(c, r)
                terrain.heights[k] = min(terrain.heights[k], top - clearance)


def beside(line, wanted, toward):
    """The point JOIN metres from the line's point nearest `wanted`, on the side of `toward`."""
    i = min(range(len(line) - 1), key=lambda k: math.dist(line[k], wanted))
    (ax, az), (bx, bz) = line[i], line[i + 1]
    length = math.hypot(bx - ax, bz - az)
    nx, nz = -(bz - az) / length, (bx - ax) / length
    if nx * (toward[0] - ax) + nz * (toward[1] - az) < 0:
        nx, nz = -nx, -nz
    return ax + nx * JOIN, az + nz * JOIN


def ring_road(loop_road, town_level, river_distance):
    """The road as a way, its start on `loop_road`, its end at `town_level`; `river_distance(x, z)`
    says how far a point lies from the river's middle line. Returns (way, bridge spans)."""
    corners = list(CORNERS)
    corners[0] = beside(loop_road.points, corners[0], corners[1])
    points, heights = ground_profile(corners, SPACING, SEED)
    heights = [max(h, BRIDGE_DECK) if river_distance(x, z) < 40 else h for (x, z), h in zip(points, heights)]
    # The last stretch eases onto the town's level ground,
    walked = 0.0
    for i in range(len(points) - 1, 0, -1):
        w = min(1.0, walked / 60.0)
        heights[i] = town_level * (1 - w) + heights[i] * w
        walked += math.dist(points[i], points[i - 1])
    # and the last few metres lie level with it, so the road meets the street without a kink.
    level_end = set(range(len(points) - 3, len(points)))
    for i in level_end:
        heights[i] = town_level
    heights = limit_grade(heights, SPACING, 0.06, pinned=level_end)
    way = Way("Ring Road", points, heights, WIDTH, SHOULDER, DROP, paved=True)
    pin_ends(way, loop_road)
    way.heights = limit_grade(way.heights, SPACING, 0.06, pinned={0} | level_end)
    spans = bridge_spans(way.points, way.heights, lambda x, z: river_distance(x, z) < BRIDGED)
    return way, spans


def clip_to_section(way, bounds):
    """The pieces of the way's centre line (x, height, z) inside `bounds` (x0, x1, z0, z1), each ending
    on the border's own point, so that the pieces of neighbouring sections meet."""
    x0, x1, z0, z1 = bounds

    def inside(p):
        return x0 <= p[0] <= x1 and z0 <= p[2] <= z1

    def crossing(a, b):
        best = None
        for axis, edge in ((0, x0), (0, x1), (2, z0), (2, z1)):
            if (a[axis] - edge) * (b[axis] - edge) < 0:
                t = (edge - a[axis]) / (b[axis] - a[axis])
                if best is None or (inside(a) and t < best) or (not inside(a) and t > best):
                    best = t
        return tuple(a[i] + best * (b[i] - a[i]) for i in range(3))

    line = [(x, h, z) for (x, z), h in zip(way.points, way.heights)]
    pieces, current = [], [line[0]] if inside(line[0]) else None
    for a, b in zip(line, line[1:]):
        if inside(a) and inside(b):
            current.append(b)
        elif inside(a):
            current.append(crossing(a, b))
            pieces.append(current)
            current = None
        elif inside(b):
            current = [crossing(a, b), b]
    if current:
        pieces.append(current)
    return [piece for piece in pieces if len(piece) >= 2]


def section_ways(way, bounds):
    """The way's pieces inside a section, as ways of their own."""
    return [Way(way.name, [(x, z) for x, _, z in piece], [h for _, h, _ in piece], way.width, way.shoulder, way.drop,
                paved=way.paved) for piece in clip_to_section(way, bounds)]
