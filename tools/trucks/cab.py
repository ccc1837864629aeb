"""Cabs and hoods as convex shells, and what lies on their faces: windows with rubber surrounds, door
seams and handles."""

import math
from dataclasses import dataclass

from .geometry import Plane, Solid, block, box_planes, bevels
from .paints import ALLOY, AMBER, GLASS, INTERIOR, LAMP, TRIM
from .parts import mirror, quarter_fender


def above(y):
    return Plane((0, -1, 0), -y)


def below(y):
    return Plane((0, 1, 0), y)


def ahead_of(z):
    return Plane((0, 0, -1), -z)


def behind(z):
    return Plane((0, 0, 1), z)


def right_of(x):
    return Plane((-1, 0, 0), -x)


def left_of(x):
    return Plane((1, 0, 0), x)


def shell(width, bottom, top, back, front, belt=None, rake=0.0, corner=0.1, roof=0.08, back_edge=0.04,
          x=0.0, roof_front=None):
    """A cab: a box from `back` to `front` and `bottom` to `top`, `width` wide (centred on x), whose
    front above `belt` leans back by `rake` at the roof (the windscreen, face "screen"); its front upright
    edges are cut by `corner`, its roof edges by `roof` (the front roof edge by `roof_front`)."""
    center = (x, (bottom + top) / 2, (back + front) / 2)
    size = (width, top - bottom, front - back)
    planes = box_planes(center, size)
    planes += bevels(center, size, corner, {"front-left", "front-right"})
    planes += bevels(center, size, roof, {"top-left", "top-right"})
    planes += bevels(center, size, roof_front if roof_front is not None else roof, {"top-front"})
    planes += bevels(center, size, back_edge, {"back-left", "back-right", "top-back"})
    if rake > 0:
        belt = bottom + 0.55 * (top - bottom) if belt is None else belt
        planes.append(Plane.through((x, belt, front), (0, rake, top - belt), "screen"))
    return Solid(planes)


def hood(width, bottom, top, back, front, nose_drop=0.1, bevel=0.08, x=0.0):
    """An engine hood: a box whose top falls toward the front by `nose_drop`, edges rounded."""
    center = (x, (bottom + top) / 2, (back + front) / 2)
    size = (width, top - bottom, front - back)
    planes = box_planes(center, size) + bevels(center, size, bevel,
                                               {"top-left", "top-right", "top-front", "front-left", "front-right"})
    if nose_drop > 0:
        planes.append(Plane.through((x, top - nose_drop, front), (0, front - back, nose_drop), "slope"))
    return Solid(planes)


def window(solid, face, cuts=(), inset=0.06, surround=0.035):
    """A window on a face: dark glass with a black rubber surround."""
    return [(TRIM, solid.decal(face, cuts, inset, lift=0.004)),
            (GLASS, solid.decal(face, cuts, inset + surround, lift=0.008))]


def seam(solid, face, cuts, width=0.012):
    """A thin dark line on a face (a door's edge), given by cuts that leave a strip."""
    return [(TRIM, solid.decal(face, cuts, 0.0, lift=0.003))]


def upright_seam(solid, face, z, low, high):
    return seam(solid, face, [ahead_of(z - 0.006), behind(z + 0.006), above(low), below(high)])


def level_seam(solid, face, y, back, front):
    return seam(solid, face, [above(y - 0.006), below(y + 0.006), ahead_of(back), behind(front)])


def door(solid, side, back, front, low, high, handle_y, paint=TRIM):
    """A door's outline on the cab side ("left" or "right") and its handle near the back edge."""
    x_sign = -1 if side == "left" else 1
    points, _ = solid.face(side)
    x = points[0][0]
    pieces = upright_seam(solid, side, back, low, high) + upright_seam(solid, side, front, low, high)
    pieces += level_seam(solid, side, low, back, front)
    pieces.append((paint, block((x + x_sign * 0.02, handle_y, back + 0.14), (0.03, 0.04, 0.18)).mesh()))
    return pieces


def pillar_windows(solid, side, belt, top, back, front, split=None):
    """The side glass of a cab from `belt` to `top` between `back` and `front`; with `split`, two panes
    (the door's and a rear quarter light)."""
    if split is None:
        return window(solid, side, [above(belt), below(top), ahead_of(back), behind(front)])
    return (window(solid, side, [above(belt), below(top), ahead_of(split + 0.03), behind(front)]) +
            window(solid, side, [above(belt), below(top), ahead_of(back), behind(split - 0.03)]))


@dataclass
class CabOver:
    """A cab over the engine, as European trucks have: a tall box with a raked windscreen, the grille and
    bumper below it, the front wheel under its floor with steps behind, doors with mirrors on arms."""
    paint: object
    width: float = 2.44
    bottom: float = 1.25      # the cab floor's underside
    top: float = 3.05         # the roof (of a standard-height cab)
    back: float = 0.0
    front: float = 2.3
    rake: float = 0.25        # how far the windscreen leans back at the roof
    belt: float = 2.1         # the windscreen's lower edge
    corner: float = 0.16      # rounding of the front's upright edges
    roof: float = 0.1
    lower: object = TRIM      # bumper, step panels and grille surround
    bumper: tuple = (0.7, 1.25)  # bottom, top
    grille: tuple = (1.4, 2.0, 1.6, 4)  # bottom, top, width, bars
    grille_bars: object = TRIM
    lamps: tuple = (1.0, 0.85, 0.4, 0.2)  # y, x, width, height of the headlamps
    high_roof: tuple = None   # top, back, front: a raised roof over the sleeper
    visor: object = None      # Paint of a sun visor over the windscreen
    door: tuple = (0.45, 2.0)  # back and front edge (z)
    door_glass: float = 2.2   # the side windows' lower edge
    axle: float = 1.6         # the front axle's z
    wheel_radius: float = 0.52
    half_track: float = 1.02
    mirror: tuple = (1.5, 2.55)  # x, y of the mirror heads
    badge: object = None      # Paint of a badge on the grille

    def build(self, m):
        cab = shell(self.width, self.bottom, self.top, self.back, self.front, belt=self.belt, rake=self.rake,
                    corner=self.corner, roof=self.roof)
        m.add(self.paint, cab.mesh())
        m.add_all(window(cab, "screen", inset=0.09))
        half = self.width / 2
        for side in ("left", "right"):
            m.add_all(pillar_windows(cab, side, self.door_glass, self.top - 0.12, self.door[0] + 0.12,
                                     self.front))
            m.add_all(door(cab, side, self.door[0], self.door[1], self.bottom + 0.08, self.top - 0.05,
                           self.door_glass - 0.15))
        if self.high_roof:
            roof_top, roof_back, roof_front = self.high_roof
            raised = shell(self.width - 0.04, self.top - 0.02, roof_top, roof_back, roof_front, belt=self.top,
                           rake=0.25 * (roof_top - self.top), corner=self.corner, roof=0.12)
            m.add(self.paint, raised.mesh())
        g0, g1, gw, bars = self.grille
        m.add(TRIM, cab.decal("front", [above(g0), below(g1), right_of(-gw / 2), left_of(gw / 2)], lift=0.01))
        for i in range(bars):
            y = g0 + (g1 - g0) * (i + 0.5) / bars
            m.add(self.grille_bars, block((0, y, self.front + 0.02), (gw - 0.06, 0.05, 0.03)).mesh())
        if self.badge:
            m.add(self.badge, block((0, g1 + 0.06, self.front + 0.015), (0.28, 0.1, 0.02)).mesh())
        if self.visor:
            m.add(self.visor, block((0, self.top - 0.02, self.front - self.rake + 0.12),
                                    (self.width - 0.1, 0.08, 0.35)).mesh())
        b0, b1 = self.bumper
        m.add(self.lower, block((0, (b0 + b1) / 2, self.front - 0.05), (self.width, b1 - b0, 0.32), bevel=0.06).mesh())
        m.add(self.lower, block((0, (b1 + self.bottom) / 2, self.front - 0.12),
                                (self.width - 0.2, self.bottom - b1 + 0.02, 0.2)).mesh())
        # inside, seen from the driver's seat: the dashboard under the windscreen and the seats
        m.add(TRIM, block((0, self.belt - 0.12, self.front - 0.4), (self.width - 0.25, 0.28, 0.5), bevel=0.06).mesh())
        for x in (-half * 0.5, half * 0.5):
            m.add(INTERIOR, block((x, self.bottom + 0.55, self.front - 1.2), (0.55, 0.5, 0.5)).mesh())
        ly, lx, lw, lh = self.lamps
        for x in (-lx, lx):
            m.add(LAMP, block((x, ly, self.front + 0.115), (lw, lh, 0.02), bevel=0.01).mesh())
            m.add(AMBER, block((x + math.copysign(lw / 2 + 0.06, x), ly, self.front + 0.105),
                               (0.1, lh * 0.8, 0.02)).mesh())
        r = self.wheel_radius
        for x in (-self.half_track, self.half_track):
            m.add_all(quarter_fender(x, self.axle, r, 0.5, self.lower, 0, 180, 0.05))
        for x in (-half + 0.12, half - 0.12):
            z = self.axle - r - 0.32
            m.add(self.lower, block((x, (0.45 + self.bottom) / 2, z), (0.2, self.bottom - 0.45, 0.55)).mesh())
            for y in (0.55, 0.95):
                m.add(ALLOY, block((x + math.copysign(0.06, x), y, z), (0.18, 0.04, 0.5)).mesh())
            mx, my = self.mirror
            arm_x = math.copysign(half - 0.05, x)
            m.add_all(mirror(math.copysign(mx, x), my, self.front - self.rake * 0.8, (arm_x, my + 0.1, self.front - 0.2),
                             0.5, 0.24))
        return cab
