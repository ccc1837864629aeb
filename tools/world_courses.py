"""The courses of the catalogue levels: where each starts and ends on the roads and tracks of the
"Mountains" section and the streets of the "Town" east of it, its checkpoints, and the line the
autopilot drives."""

import math
from dataclasses import dataclass, field

from world_layout import Layout
from world_terrain import chaikin, resample
from world_town import STREETS_X, STREETS_Z


@dataclass
class Course:
    route: list                  # [x, y, z] points in driving order, on the surface
    checkpoints: list = field(default_factory=list)  # indices into route
    spawn_points: list = field(default_factory=list)  # indices into route (a chain, in order)
    cruise: float = 12.0         # m/s the autopilot keeps on straights

    def length(self):
        return sum(math.dist(a, b) for a, b in zip(self.route, self.route[1:]))

    def heading(self, index):
        """Yaw in degrees (0 = +Z, 90 = +X) of the route at a point."""
        a = self.route[max(0, index - 1)]
        b = self.route[min(len(self.route) - 1, index + 1)]
        return math.degrees(math.atan2(b[0] - a[0], b[2] - a[2]))


def loop_part(layout, start, end, lift=0.05):
    """Points of the asphalt loop from index start to end (wrapping around)."""
    n = len(layout.loop) - 1  # the last point repeats the first
    indices = [(start + i) % n for i in range((end - start) % n + 1)]
    return [[layout.loop[i][0], layout.loop_heights[i] + lift, layout.loop[i][1]] for i in indices]


def track(layout, number, reverse=False):
    points = [[x, h, z] for (x, z), h in zip(layout.tracks[number], layout.track_heights[number])]
    return points[::-1] if reverse else points


def joined(*parts):
    """One route along the parts in turn (each starts where the last one ended: a track leaves the loop
    at one of its points)."""
    route = list(parts[0])
    for part in parts[1:]:
        route += part[1:] if math.dist(route[-1], part[0]) < 1.0 else part
    return route


def east_road(layout, lift=0.05):
    """The road from the loop (at its point 211) into the town."""
    way = layout.east_road
    return [[x, h + lift, z] for (x, z), h in zip(way.points, way.heights)]


def streets(layout, crossings, lift=0.05):
    """Through the town along its streets, from crossing to crossing ((column, row) of the grid), the
    corners rounded a little as a driver takes them."""
    level = layout.east_road.heights[-1] + lift
    corners = [(STREETS_X[c], STREETS_Z[r]) for c, r in crossings]
    # The corners are cut only within a few metres of each crossing.
    dense = resample(corners, 4.0)
    keep = [p for p in dense if min(math.dist(p, c) for c in corners) > 8.0 or p in (dense[0], dense[-1])]
    return [[x, level, z] for x, z in resample(chaikin(keep, 2), 4.0)]


def every(route, metres, skip_start=40.0, skip_end=30.0):
    """Indices of points spaced about `metres` apart, away from the ends."""
    out, walked, last = [], 0.0, -1e9
    total = sum(math.dist(a, b) for a, b in zip(route, route[1:]))
    for i in range(1, len(route)):
        walked += math.dist(route[i - 1], route[i])
        if skip_start <= walked <= total - skip_end and walked - last >= metres:
            out.append(i)
            last = walked
    return out


def courses(layout: Layout):
    south = loop_part(layout, 20, 120)
    east_bridge = loop_part(layout, 110, 250)
    west_bridge = loop_part(layout, 430, 560)
    north = loop_part(layout, 250, 420)
    hills = track(layout, 0)
    riverside = track(layout, 1)

    def gates(route, metres, cruise):
        return Course(route, checkpoints=every(route, metres), cruise=cruise)

    def chain(route, metres, cruise):
        return Course(route, spawn_points=every(route, metres, 30, 10), cruise=cruise)

    return [
        Course(south, cruise=13.0),
        gates(riverside, 130, 8.0),
        chain(loop_part(layout, 0, 200), 90, 12.0),
        gates(east_bridge, 220, 9.0),
        Course(west_bridge, cruise=12.0),
        gates(hills, 180, 7.0),
        chain(north, 80, 11.0),
        gates(loop_part(layout, 120, 330), 260, 8.0),
        gates(track(layout, 1, reverse=True), 110, 7.0),
        gates(loop_part(layout, 40, 110), 140, 8.0),
        gates(loop_part(layout, 470, 570), 150, 10.0),
        chain(loop_part(layout, 150, 330)[::-1], 85, 11.0),
        Course(north[::-1], cruise=10.0),
        gates(west_bridge[::-1], 200, 9.0),
        gates(track(layout, 0, reverse=True), 150, 7.0),
        gates(riverside, 170, 7.0),
        Course(loop_part(layout, 0, 150), cruise=11.0),
        gates(loop_part(layout, 330, 560), 230, 8.0),
        Course(loop_part(layout, 150, 300), cruise=11.0),
        chain(loop_part(layout, 400, 600), 90, 11.0),
        gates(hills, 120, 7.0),
        gates(joined(loop_part(layout, 470, 580), track(layout, 1, reverse=True)), 180, 8.0),
        gates(loop_part(layout, 250, 450), 200, 9.0),
        Course(loop_part(layout, 10, 250), cruise=10.0),
        Course(loop_part(layout, 20, 570), cruise=11.0),
        gates(loop_part(layout, 100, 400), 300, 9.0),
        gates(loop_part(layout, 300, 570)[::-1], 250, 9.0),
        chain(loop_part(layout, 190, 450), 90, 12.0),
        gates(track(layout, 1, reverse=True), 90, 7.0),
        Course(joined(loop_part(layout, 200, 283), track(layout, 0, reverse=True)), cruise=9.0),
        Course(joined(loop_part(layout, 120, 211), east_road(layout), streets(layout, [(0, 0), (2, 0)])), cruise=10.0),
        gates(joined(loop_part(layout, 160, 211), east_road(layout), streets(layout, [(0, 0), (0, 2), (3, 2), (3, 1)])),
              220, 8.0),
        chain(streets(layout, [(0, 0), (4, 0), (4, 3), (1, 3), (1, 1), (3, 1)]), 110, 9.0),
        gates(loop_part(layout, 0, 300), 250, 8.0),
        chain(loop_part(layout, 20, 570), 140, 10.0),
        Course(joined(loop_part(layout, 150, 211), east_road(layout),
                      streets(layout, [(0, 0), (0, 1), (2, 1), (2, 3), (4, 3)])), cruise=10.0),
        chain(streets(layout, [(4, 3), (4, 0), (2, 0), (2, 2), (0, 2), (0, 3), (3, 3)]), 110, 9.0),
        gates(streets(layout, [(0, 3), (0, 0), (3, 0), (3, 2), (1, 2)]), 160, 7.0),
    ]
