"""Parts that many trucks share: chassis, tanks, exhausts, steps, mirrors, lamps, grilles, fenders.
Each returns (paint, mesh) pieces for a model. Positions are the truck's (x right, y up, z forward)."""

import math

from .geometry import Plane, Pose, Solid, arc_points, block, box_planes, cylinder, disc, lathe, prism, tube
from .paints import ALLOY, AMBER, BRAKE, CHROME, GLASS, LAMP, RUBBER, STEEL, TAIL, TRIM


def both_sides(make, x, *args, **kw):
    """The pieces of make(x, ...) on the right and of make(-x, ...) on the left."""
    return make(x, *args, **kw) + make(-x, *args, **kw)


# ---------------------------------------------------------------- chassis


def frame_rails(half_gap, top, z_back, z_front, height=0.28, width=0.09, paint=STEEL, crossings=4):
    """Two C-section rails with cross members between them."""
    pieces = []
    for x in (-half_gap, half_gap):
        pieces.append((paint, block((x, top - height / 2, (z_back + z_front) / 2),
                                    (width, height, z_front - z_back)).mesh()))
    for i in range(crossings):
        z = z_back + 0.2 + (z_front - z_back - 0.4) * i / max(1, crossings - 1)
        pieces.append((paint, block((0, top - height / 2, z), (2 * half_gap, height * 0.6, 0.08)).mesh()))
    return pieces


def round_tank(x, y, z, diameter, length, paint=ALLOY, strap=TRIM):
    """A fuel tank lying along the truck, with two straps and a filler cap."""
    pieces = [(paint, lathe([(0, -length / 2), (diameter / 2 * 0.92, -length / 2), (diameter / 2, -length / 2 + 0.03),
                             (diameter / 2, length / 2 - 0.03), (diameter / 2 * 0.92, length / 2),
                             (0, length / 2)], 18, Pose(translation=(x, y, z))))]
    for dz in (-0.3 * length, 0.3 * length):
        pieces.append((strap, lathe([(diameter / 2 + 0.012, -0.03), (diameter / 2 + 0.012, 0.03)], 18,
                                    Pose(translation=(x, y, z + dz)))))
    pieces.append((strap, cylinder((x, y + diameter / 2 - 0.02, z + 0.15 * length),
                                   (x, y + diameter / 2 + 0.04, z + 0.15 * length), 0.05, 10)))
    return pieces


def box_tank(x, y, z, size, paint=ALLOY, strap=TRIM):
    """A square-section tank (fuel or hydraulic) with rounded edges and straps."""
    pieces = [(paint, block((x, y, z), size, bevel=min(size[0], size[1]) * 0.18).mesh())]
    for dz in (-0.3 * size[2], 0.3 * size[2]):
        pieces.append((strap, block((x, y, z + dz), (size[0] + 0.02, size[1] + 0.02, 0.06),
                                    bevel=min(size[0], size[1]) * 0.18).mesh()))
    return pieces


def air_tank(x, y, z, length, diameter=0.22, paint=STEEL):
    return [(paint, lathe([(0, -length / 2), (diameter / 2, -length / 2 + 0.04), (diameter / 2, length / 2 - 0.04),
                           (0, length / 2)], 12, Pose(translation=(x, y, z)), smooth=True))]


def battery_box(x, y, z, size=(0.5, 0.45, 0.7), paint=STEEL):
    return [(paint, block((x, y, z), size, bevel=0.03).mesh()),
            (TRIM, block((x + math.copysign(size[0] / 2, x), y + size[1] * 0.2, z), (0.02, 0.06, size[2] * 0.8)).mesh())]




def stack(x, z, bottom, top, diameter=0.15, paint=CHROME, shield=True, curve_back=True):
    """An upright exhaust pipe behind the cab, its top cut back or curved, with a heat shield."""
    pieces = [(paint, cylinder((x, bottom, z), (x, top, z), diameter / 2, 14))]
    if curve_back:
        pieces.append((paint, tube([(x, top - 0.02, z), (x, top + 0.12, z - 0.05), (x, top + 0.18, z - 0.2)],
                                   diameter / 2, 12)))
    if shield:
        pieces.append((ALLOY,
                       cylinder((x, bottom + 0.35 * (top - bottom), z), (x, bottom + 0.75 * (top - bottom), z),
                                diameter / 2 + 0.025, 14, caps=False)))
    return pieces




def mud_flap(x, z, top, width=0.55, height=0.55, paint=RUBBER):
    return [(paint, block((x, top - height / 2, z), (width, height, 0.02)).mesh())]


def quarter_fender(x, z, radius, width, paint=TRIM, start=20, end=160, thickness=0.06):
    """A curved guard over a wheel, seen from the side as an arc (the wheel centre at height radius)."""
    outer = arc_points((0, 0), radius + 0.1 + thickness, start, end, 10)
    inner = list(reversed(arc_points((0, 0), radius + 0.1, start, end, 10)))
    shape = [(-px, py) for px, py in outer + inner]  # the profile drawn in z (as -x) and y
    return [(paint, prism(shape, width, Pose.euler(y=90, at=(x, radius, z))))]


def flat_fender(x, z, y, length, width, paint, drop=0.25):
    """A flat-topped guard with front and back aprons (tractors, military trucks)."""
    return [(paint, block((x, y, z), (width, 0.05, length)).mesh()),
            (paint, block((x, y - drop / 2, z + length / 2), (width, drop, 0.04)).mesh()),
            (paint, block((x, y - drop / 2, z - length / 2), (width, drop, 0.04)).mesh())]


def step(x, y, z, width=0.4, depth=0.25, paint=ALLOY):
    return [(paint, block((x, y, z), (depth, 0.04, width)).mesh())]


def steps(x, bottom, top, z, count=2, width=0.45, paint=ALLOY, hanger=TRIM):
    """A ladder of steps hung from the cab's floor on both sides of its width."""
    pieces = []
    for i in range(count):
        y = bottom + (top - bottom) * i / max(1, count)
        pieces += step(x, y, z, width, paint=paint)
    for dz in (-width / 2, width / 2):
        pieces.append((hanger, block((x, (bottom + top) / 2, z + dz), (0.04, top - bottom + 0.05, 0.03)).mesh()))
    return pieces


def mirror(x, y, z, arm_from, height=0.36, width=0.2, paint=TRIM, arm=TRIM):
    """A rear-view mirror head on an arm from the cab; its glass faces back."""
    head = block((x, y, z), (width * 0.45, height, width), bevel=0.03)
    pieces = [(paint, head.mesh()), (GLASS, head.decal("back", inset=0.02))]
    pieces.append((arm, tube([arm_from, (arm_from[0] + (x - arm_from[0]) * 0.6, y + height * 0.35, z),
                              (x, y + height * 0.35, z)], 0.018, 6)))
    pieces.append((arm, tube([(arm_from[0], arm_from[1] - 0.25, arm_from[2]), (x, y - height * 0.35, z)], 0.015, 6)))
    return pieces


# ---------------------------------------------------------------- lamps, grilles


def lamp(center, size, facing, paint=LAMP, housing=TRIM):
    """A square lamp: its housing box and the lens on the face looking along `facing` ("front"/"back")."""
    housing_box = block(center, size, bevel=min(size) * 0.2)
    return [(housing, housing_box.mesh()), (paint, housing_box.decal(facing, inset=min(size[0], size[1]) * 0.12))]


def round_lamp(center, diameter, facing=(0, 0, 1), depth=0.08, paint=LAMP, housing=CHROME):
    back = (center[0] - facing[0] * depth, center[1] - facing[1] * depth, center[2] - facing[2] * depth)
    return [(housing, cylinder(back, center, diameter / 2, 16)),
            (paint, disc((center[0] + facing[0] * 0.005, center[1] + facing[1] * 0.005,
                          center[2] + facing[2] * 0.005), facing, diameter * 0.42, 16))]


def tail_cluster(x, y, z, width=0.36, height=0.16):
    """A rear lamp: indicator, tail light and the brake lamp's lens (driven by the brake lights)."""
    third = width / 3
    sign = 1 if x >= 0 else -1
    body = block((x, y, z), (width, height, 0.08), bevel=0.015)
    pieces = [(TRIM, body.mesh())]
    cells = [(AMBER, x + sign * third), (TAIL, x), (BRAKE, x - sign * third)]
    for paint, cx in cells:
        cut = [Plane((1, 0, 0), cx + third / 2 - 0.01), Plane((-1, 0, 0), -(cx - third / 2 + 0.01))]
        pieces.append((paint, body.decal("back", cuts=cut, inset=0.012)))
    return pieces


def grille(center, width, height, slats, frame=CHROME, back=TRIM, vertical=False, depth=0.06):
    """A grille on a truck's front face: a dark recess framed by a surround, with bars across."""
    cx, cy, cz = center
    pieces = [(back, block((cx, cy, cz - depth / 2), (width, height, depth)).mesh()),
              (frame, block((cx, cy + height / 2 + 0.02, cz), (width + 0.08, 0.04, 0.04)).mesh()),
              (frame, block((cx, cy - height / 2 - 0.02, cz), (width + 0.08, 0.04, 0.04)).mesh()),
              (frame, block((cx - width / 2 - 0.02, cy, cz), (0.04, height + 0.08, 0.04)).mesh()),
              (frame, block((cx + width / 2 + 0.02, cy, cz), (0.04, height + 0.08, 0.04)).mesh())]
    for i in range(slats):
        t = (i + 1) / (slats + 1)
        if vertical:
            pieces.append((frame, block((cx - width / 2 + width * t, cy, cz - 0.01), (0.025, height, 0.03)).mesh()))
        else:
            pieces.append((frame, block((cx, cy - height / 2 + height * t, cz - 0.01), (width, 0.03, 0.03)).mesh()))
    return pieces


def bumper(center, size, paint, bevel=0.05):
    return [(paint, block(center, size, bevel=bevel).mesh())]


def beacon(x, y, z, paint=AMBER):
    return [(TRIM, cylinder((x, y, z), (x, y + 0.04, z), 0.09, 10)),
            (paint, lathe([(0, 0), (0.07, 0), (0.06, 0.12), (0, 0.14)], 10, Pose.euler(x=-90, at=(x, y + 0.04, z))))]


def roof_lamps(y, z, half_width, count=4, paint=LAMP, bar=CHROME):
    """A bar of spot lamps over the windscreen."""
    pieces = [(bar, tube([(-half_width, y, z), (half_width, y, z)], 0.025, 8))]
    for i in range(count):
        x = -half_width * 0.8 + 1.6 * half_width * i / max(1, count - 1)
        pieces += round_lamp((x, y + 0.08, z + 0.06), 0.16, housing=bar, paint=paint)
    return pieces


def horn(x, y, z, length=0.5, paint=CHROME):
    return [(paint, lathe([(0.02, 0), (0.03, length * 0.6), (0.07, length), (0, length)], 10,
                          Pose.aim((0, 0, -1), (x, y, z))))]


def hand_rail(points, paint=CHROME, radius=0.018):
    return [(paint, tube(points, radius, 6))]


def ladder(x, bottom, top, z, width=0.45, rungs=5, paint=STEEL, slope=0.0):
    """Two stringers and rungs from (x, bottom, z) up to (x, top, z + slope)."""
    pieces = []
    for dx in (-width / 2, width / 2):
        pieces.append((paint, tube([(x + dx, bottom, z), (x + dx, top, z + slope)], 0.025, 6)))
    for i in range(rungs):
        t = (i + 0.5) / rungs
        y, rz = bottom + (top - bottom) * t, z + slope * t
        pieces.append((paint, tube([(x - width / 2, y, rz), (x + width / 2, y, rz)], 0.018, 6)))
    return pieces


def sun_visor(y, z, width, depth=0.3, paint=None):
    solid = Solid(box_planes((0, y, z), (width, 0.06, depth)) +
                  [Plane.through((0, y - 0.03, z + depth / 2), (0, -0.3, 1), "lip")])
    return [(paint or TRIM, solid.mesh())]
