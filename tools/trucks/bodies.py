"""What trucks carry their load in: decks with drop sides or stakes, tipper and dump bodies, a curtain
frame, canvas bows, log bunks, and the rear end with its lamps and under-run bar."""

import math

from .geometry import Plane, Pose, Solid, block, box_planes, tube
from .paints import ALLOY, STEEL, TRIM, WOOD
from .parts import mud_flap, quarter_fender, tail_cluster


def deck(m, bed, frame, floor=WOOD, side=None, side_height=None, headboard=None, stakes=0, stake_paint=TRIM):
    """A flat load floor on cross bearers, with optional drop sides (and tail board) and stakes."""
    m.add(frame, block((0, bed.floor_y - 0.16, bed.z_mid), (bed.width + 0.14, 0.2, bed.length)).mesh())
    m.add(floor, block((0, bed.floor_y - 0.03, bed.z_mid), (bed.width + 0.1, 0.06, bed.length)).mesh())
    height = side_height if side_height is not None else bed.wall
    half = bed.width / 2 + 0.04
    if side is not None and height > 0:
        for x in (-half, half):
            board = block((x, bed.floor_y + height / 2, bed.z_mid), (0.05, height, bed.length), bevel=0.01)
            m.add(side, board.mesh())
            for i in range(1, 3):  # the boards' pressed ribs
                y = bed.floor_y + height * i / 3
                m.add(side, block((x + (0.03 if x > 0 else -0.03), y, bed.z_mid), (0.02, 0.03, bed.length - 0.1)).mesh())
        m.add(side, block((0, bed.floor_y + height / 2, bed.z_back - 0.025), (bed.width + 0.13, height, 0.05)).mesh())
    if headboard is not None:
        m.add(headboard, block((0, bed.floor_y + bed.headboard / 2, bed.z_front + 0.05),
                               (bed.width + 0.13, bed.headboard, 0.08)).mesh())
    for i in range(stakes):
        z = bed.z_back + 0.15 + (bed.length - 0.3) * i / max(1, stakes - 1)
        for x in (-half - 0.03, half + 0.03):
            m.add(stake_paint, block((x, bed.floor_y + (height + 0.15) / 2, z), (0.06, height + 0.15, 0.08)).mesh())


def tipper_body(m, bed, paint, ribs=4, rim=STEEL, canopy=0.0, flare=7.0):
    """An open steel tipping body: a floor, side walls leaning out by `flare` degrees with a rim and
    upright ribs, a front wall and a tail gate; `canopy` reaches its front wall forward over the cab."""
    top = bed.floor_y + bed.wall
    lean = math.tan(math.radians(flare)) * bed.wall / 2  # how far a wall's middle stands out
    m.add(paint, block((0, bed.floor_y - 0.06, bed.z_mid), (bed.width + 0.12, 0.12, bed.length)).mesh())
    for side in (-1, 1):
        x = side * (bed.width / 2 + 0.03 + lean)
        tilt = Pose.euler(z=-side * flare, at=(x, bed.floor_y + bed.wall / 2, bed.z_mid))
        m.add(paint, block((0, 0, 0), (0.06, bed.wall / math.cos(math.radians(flare)), bed.length)).mesh(), tilt)
        m.add(rim, block((side * (bed.width / 2 + 0.06 + 2 * lean), top, bed.z_mid), (0.12, 0.1, bed.length + 0.06)).mesh())
        for i in range(ribs):
            z = bed.z_back + 0.3 + (bed.length - 0.6) * i / max(1, ribs - 1)
            m.add(rim, block((0.05 * side, 0, z - bed.z_mid), (0.06, bed.wall, 0.1)).mesh(), tilt)
    wide = bed.width + 0.12 + 4 * lean
    m.add(paint, Solid(box_planes((0, (bed.floor_y + top) / 2, bed.z_front + 0.04), (wide, bed.wall, 0.08)) +
                       _flared_ends(bed, flare)).mesh())
    m.add(rim, Solid(box_planes((0, (bed.floor_y + top) / 2, bed.z_back - 0.04), (wide, bed.wall, 0.08)) +
                     _flared_ends(bed, flare)).mesh())
    if canopy > 0:
        m.add(paint, block((0, top + 0.04, bed.z_front + canopy / 2), (wide, 0.08, canopy + 0.08)).mesh())
        for x in (-wide / 2 + 0.1, wide / 2 - 0.1):
            m.add(rim, block((x, top - 0.1, bed.z_front + canopy / 2), (0.1, 0.2, canopy)).mesh())


def _flared_ends(bed, flare):
    """The slanted side edges of a tipper's front wall and tail gate, following its walls."""
    slope = math.tan(math.radians(flare))
    return [Plane.through((bed.width / 2 + 0.06, bed.floor_y, 0), (1, -slope, 0)),
            Plane.through((-bed.width / 2 - 0.06, bed.floor_y, 0), (-1, -slope, 0))]


def rear_end(m, z, y, half_width, bar_y=0.6, bar=TRIM, lamp_size=(0.36, 0.16)):
    """The tail lamp clusters on a light bar and the under-run bar below them."""
    for x in (-half_width, half_width):
        m.add_all(tail_cluster(x, y, z, *lamp_size))
    m.add(bar, block((0, y, z + 0.06), (2 * half_width + 0.2, 0.08, 0.06)).mesh())
    m.add(bar, block((0, bar_y, z), (2 * half_width, 0.14, 0.1), bevel=0.02).mesh())
    for x in (-half_width * 0.6, half_width * 0.6):
        m.add(bar, block((x, (bar_y + y) / 2, z + 0.1), (0.06, y - bar_y, 0.06)).mesh())


def rear_guards(m, rear, paint=TRIM, flaps=True):
    """Mudguards over these (rear) axles' wheels, one long guard over a tandem, and mud flaps behind."""
    for x_axle in {a.half_track for a in rear}:
        group = [a for a in rear if a.half_track == x_axle]
        front, back = max(a.z for a in group), min(a.z for a in group)
        r = max(a.radius for a in group)
        width = max(a.width * (2.1 if a.twin else 1.0) for a in group) + 0.06
        for x in (-x_axle, x_axle):
            if len(group) == 1:
                m.add_all(quarter_fender(x, front, r, width, paint, 0, 180, 0.05))
            else:
                m.add(paint, block((x, 2 * r + 0.14, (front + back) / 2), (width, 0.05, front - back + 2 * r * 0.9)).mesh())
            if flaps:
                m.add_all(mud_flap(x, back - r - 0.12, 2 * r + 0.1, width, 2 * r - 0.15))


def bows(m, bed, paint, canvas, count=5, height=1.5):
    """Canvas-top bows over a cargo bed: hoops from side to side with the canvas rolled along the top."""
    half = bed.width / 2 + 0.02
    top = bed.floor_y + bed.wall + height
    for i in range(count):
        z = bed.z_back + 0.1 + (bed.length - 0.2) * i / (count - 1)
        m.add(paint, tube([(-half, bed.floor_y + bed.wall, z), (-half, top - 0.2, z), (-half + 0.25, top, z),
                           (half - 0.25, top, z), (half, top - 0.2, z), (half, bed.floor_y + bed.wall, z)], 0.025, 6))
    m.add(canvas, block((0, top + 0.05, bed.z_mid), (bed.width - 0.5, 0.12, bed.length)).mesh())
    for x in (-half, half):
        m.add(canvas, tube([(x, top - 0.2, bed.z_back + 0.1), (x, top - 0.2, bed.z_front - 0.1)], 0.09, 8))


def log_bunks(m, bed, zs, paint=STEEL, stake=STEEL, height=1.2):
    """Cross bunks under a log load, each with an upright stake at both ends."""
    for z in zs:
        m.add(paint, block((0, bed.floor_y - 0.1, z), (bed.width + 0.3, 0.2, 0.25)).mesh())
        for x in (-(bed.width / 2 + 0.1), bed.width / 2 + 0.1):
            m.add(stake, block((x, bed.floor_y + height / 2, z), (0.12, height, 0.12), bevel=0.02).mesh())


def curtain_frame(m, bed, paint, curtain, roof_height=2.4, posts=4):
    """A curtain-sider's roof, posts and front wall, with the curtains drawn back to the ends."""
    top = bed.floor_y + roof_height
    half = bed.width / 2 + 0.05
    m.add(paint, block((0, top, bed.z_mid), (bed.width + 0.16, 0.1, bed.length + 0.04)).mesh())
    m.add(curtain, block((0, top - 0.1, bed.z_mid), (bed.width + 0.14, 0.1, bed.length)).mesh())
    m.add(paint, block((0, (bed.floor_y + top) / 2, bed.z_front + 0.05), (bed.width + 0.16, top - bed.floor_y, 0.1)).mesh())
    for i in range(posts):
        z = bed.z_back + 0.08 + (bed.length - 0.16) * i / (posts - 1)
        for x in (-half, half):
            m.add(ALLOY, block((x, (bed.floor_y + top) / 2, z), (0.06, top - bed.floor_y, 0.1)).mesh())
    for x in (-half - 0.02, half + 0.02):
        for z, length in ((bed.z_front - 0.45, 0.8), (bed.z_back + 0.35, 0.6)):
            for k in range(3):  # the gathered curtain's folds
                m.add(curtain, block((x, (bed.floor_y + top) / 2, z - length / 2 + (k + 0.5) * length / 3),
                                     (0.1 + 0.03 * (k % 2), top - bed.floor_y - 0.2, length / 3 - 0.02)).mesh())
