"""Cargo: the items (logs, two kinds of barrel, two kinds of box) as resources with their models, the
load floors they lie on, and the templates that put a load of each kind on a bed."""

import math
import random
from dataclasses import dataclass

from scene_json import comp, obj, r

from .geometry import Mesh, Plane, Pose, block, cylinder, disc, lathe
from .model import Model
from .paints import Paint, STEEL, WOOD

CARGO_KINDS = ["Wood", "Barrel1", "Barrel2", "Box1", "Box2"]  # cargo index = position
FOLDER = "models/cargo"

BARK = Paint("Bark", (0.36, 0.25, 0.15, 1), gloss=0.05)
END_GRAIN = Paint("End Grain", (0.86, 0.7, 0.46, 1), gloss=0.05)
DRUM_BLUE = Paint("Drum", (0.1, 0.3, 0.62, 1), gloss=0.5)
DRUM_RED = Paint("Drum", (0.72, 0.12, 0.08, 1), gloss=0.35)
BUNG = Paint("Bung", (0.9, 0.9, 0.86, 1), gloss=0.3)
PLANKS = Paint("Planks", (0.72, 0.56, 0.34, 1), gloss=0.05)
BATTENS = Paint("Battens", (0.5, 0.36, 0.2, 1), gloss=0.05)
CARDBOARD = Paint("Cardboard", (0.66, 0.5, 0.32, 1), gloss=0.05)
TAPE = Paint("Tape", (0.85, 0.78, 0.6, 1), gloss=0.4)


def log_model(name, length, diameter, seed):
    """A trunk section: rough bark, slightly tapered, and light end grain with a darker heart."""
    rng = random.Random(seed)
    sides = 9
    radii = [diameter / 2 * rng.uniform(0.9, 1.0) for _ in range(sides)]
    m = Model(FOLDER, name)
    bark = Mesh()
    rows = []
    for end, z in ((0, -length / 2), (1, length / 2)):
        taper = 1.0 - 0.06 * end
        row = []
        for s in range(sides + 1):
            a = 2 * math.pi * s / sides
            rad = radii[s % sides] * taper
            row.append(((rad * math.cos(a), rad * math.sin(a), z), (math.cos(a), math.sin(a), 0.0)))
        rows.append(row)
    bark.quad_strip(rows)
    m.add(BARK, bark)
    for end, z, facing in ((0, -length / 2, -1), (1, length / 2, 1)):
        taper = 1.0 - 0.06 * end
        ring = [(radii[s] * taper * 0.97 * math.cos(2 * math.pi * s / sides),
                 radii[s] * taper * 0.97 * math.sin(2 * math.pi * s / sides), z) for s in range(sides)]
        face = Mesh()
        face.polygon(ring, (0, 0, facing))
        m.add(END_GRAIN, face)
        m.add(BARK, disc((0, 0, z + facing * 0.004), (0, 0, facing), diameter * 0.12, 8))
    return m


def drum_model(name, paint, plastic):
    """A 200-litre drum, 0.58 m across and 0.88 m tall: a steel one with rolling hoops and chimes, or a
    plastic one with rounded shoulders and white bungs."""
    m = Model(FOLDER, name)
    h, rad = 0.44, 0.29
    if plastic:
        profile = [(0, -h), (rad - 0.05, -h), (rad, -h + 0.06), (rad, h - 0.1), (rad - 0.02, h - 0.05),
                   (rad - 0.015, h - 0.02), (rad - 0.05, h), (0, h)]
        m.add(paint, lathe(profile, 20, Pose.euler(x=-90), smooth=True))
        m.add(paint, lathe([(rad + 0.008, -0.05), (rad + 0.008, 0.05)], 20, Pose.euler(x=-90, at=(0, 0.12, 0))))
        for x in (-0.15, 0.12):
            m.add(BUNG, cylinder((x, h - 0.005, 0.05), (x, h + 0.025, 0.05), 0.035, 8))
    else:
        profile = [(0, -h), (rad - 0.01, -h), (rad, -h + 0.02), (rad, h - 0.02), (rad - 0.01, h), (0, h)]
        m.add(paint, lathe(profile, 20, Pose.euler(x=-90), smooth=True))
        for y in (-0.15, 0.15):
            m.add(paint, lathe([(rad, -0.015), (rad + 0.012, 0), (rad, 0.015)], 20, Pose.euler(x=-90, at=(0, y, 0)),
                               smooth=True))
        for y in (-h + 0.01, h - 0.01):
            m.add(STEEL, lathe([(rad - 0.005, -0.012), (rad + 0.008, 0.0), (rad - 0.005, 0.012)], 20,
                               Pose.euler(x=-90, at=(0, y, 0))))
        for x in (-0.17, 0.15):
            m.add(STEEL, cylinder((x, h - 0.005, 0.04), (x, h + 0.012, 0.04), 0.03, 6))
    return m


def crate_model(name, size):
    """A wooden crate: slats on every face over a dark core, battens along the edges."""
    m = Model(FOLDER, name)
    sx, sy, sz = size
    m.add(BATTENS, block((0, 0, 0), (sx * 0.97, sy * 0.97, sz * 0.97)).mesh())
    slats = 3
    for axis in range(3):
        for side in (-1, 1):
            for i in range(slats):
                along = (axis + 1) % 3  # the slats run along this axis
                across = (axis + 2) % 3
                center = [0.0, 0.0, 0.0]
                center[axis] = side * size[axis] / 2 * 0.99
                center[across] = (-0.5 + (i + 0.5) / slats) * size[across] * 0.86
                dims = [0.0, 0.0, 0.0]
                dims[axis] = 0.02
                dims[along] = size[along] * 0.9
                dims[across] = size[across] * 0.86 / slats * 0.82
                m.add(PLANKS, block(tuple(center), tuple(dims)).mesh())
    batten = 0.07
    for x in (-1, 1):
        for y in (-1, 1):
            m.add(BATTENS, block((x * (sx / 2 - batten / 2), y * (sy / 2 - batten / 2), 0), (batten + 0.01, batten + 0.01, sz)).mesh())
            m.add(BATTENS, block((x * (sx / 2 - batten / 2), 0, y * (sz / 2 - batten / 2)), (batten + 0.01, sy, batten + 0.01)).mesh())
    return m


def pallet_box_model(name, size):
    """A carton on a pallet: the box taped over the top and down its ends, the pallet's boards and blocks
    below."""
    m = Model(FOLDER, name)
    sx, sy, sz = size
    pallet = 0.14
    carton_h = sy - pallet
    carton = block((0, -sy / 2 + pallet + carton_h / 2, 0), (sx * 0.96, carton_h, sz * 0.96), bevel=0.015)
    m.add(CARDBOARD, carton.mesh())
    tape = [Plane((-1, 0, 0), 0.06), Plane((1, 0, 0), 0.06)]
    for face in ("top", "front", "back"):
        m.add(TAPE, carton.decal(face, tape, lift=0.004))
    deck = -sy / 2 + pallet
    m.add(WOOD, block((0, deck - 0.012, 0), (sx, 0.024, sz)).mesh())
    for x in (-1, 0, 1):
        for z in (-1, 0, 1):
            m.add(WOOD, block((x * (sx / 2 - 0.06), -sy / 2 + 0.068, z * (sz / 2 - 0.06)), (0.1, 0.096, 0.1)).mesh())
        m.add(WOOD, block((x * (sx / 2 - 0.06), -sy / 2 + 0.01, 0), (0.11, 0.02, sz)).mesh())
    return m


@dataclass
class CargoItem:
    """One kind of cargo item, kept as its own resource under cargo/."""
    resource: str
    size: tuple     # collider box (m)
    mass: float     # kg
    model: Model

    def path(self):
        return f"cargo/{self.resource}"


# Per cargo kind, the item variants longest first: a bed takes the first that fits its length.
ITEMS = {
    "Wood": [CargoItem("Long Log", (0.36, 0.36, 4.5), 240, log_model("Long Log", 4.5, 0.4, 1)),
             CargoItem("Log", (0.36, 0.36, 2.8), 150, log_model("Log", 2.8, 0.4, 2)),
             CargoItem("Short Log", (0.36, 0.36, 1.3), 70, log_model("Short Log", 1.3, 0.4, 3))],
    "Barrel1": [CargoItem("Blue Barrel", (0.56, 0.88, 0.56), 90, drum_model("Blue Barrel", DRUM_BLUE, False))],
    "Barrel2": [CargoItem("Red Barrel", (0.56, 0.88, 0.56), 90, drum_model("Red Barrel", DRUM_RED, True))],
    "Box1": [CargoItem("Crate", (0.6, 0.6, 0.6), 45, crate_model("Crate", (0.6, 0.6, 0.6)))],
    "Box2": [CargoItem("Big Crate", (1.0, 0.8, 1.0), 110, pallet_box_model("Big Crate", (1.0, 0.8, 1.0)))],
}


def all_items():
    return [item for variants in ITEMS.values() for item in variants]


def item_for(kind, bed):
    variants = ITEMS[kind]
    return next((item for item in variants if item.size[2] <= bed.length - 0.2), variants[-1])


def item_resource(item):
    return obj(item.resource, tag="Item", layer="Item",
               components=[comp("Rigidbody", mass=item.mass, angularDrag=0.3),
                           comp("BoxCollider", size=list(item.size), friction=0.9)],
               children=item.model.objects())


@dataclass
class Bed:
    """The load floor: where cargo lies, and how high its walls hold it."""
    floor_y: float  # top of the floor
    z_front: float
    z_back: float
    width: float    # inside
    wall: float     # wall height above the floor
    load_height: float  # height of the cargo volume above the floor
    headboard: float = 1.2  # height of the front wall

    @property
    def length(self):
        return self.z_front - self.z_back

    @property
    def z_mid(self):
        return 0.5 * (self.z_front + self.z_back)


def grid(bed, item, gap):
    """Item places in rows and columns over the floor, one layer, nearest the middle first."""
    sx, _, sz = item.size
    across = max(1, int((bed.width + gap) // (sx + gap)))
    along = max(1, int((bed.length + gap) // (sz + gap)))
    x0 = -0.5 * (across - 1) * (sx + gap)
    z0 = bed.z_mid - 0.5 * (along - 1) * (sz + gap)
    places = [(x0 + i * (sx + gap), z0 + j * (sz + gap)) for j in range(along) for i in range(across)]
    return sorted(places, key=lambda p: (round(abs(p[1] - bed.z_mid), 3), p[1], p[0]))


def cargo_layout(bed, kind, layers, per_layer):
    """Where the items of one cargo kind lie: up to `per_layer` in each of `layers` layers."""
    item = item_for(kind, bed)
    places = grid(bed, item, 0.04)[:per_layer]
    spots = []
    for level in range(layers):
        y = bed.floor_y + item.size[1] * (level + 0.5) + 0.02 + 0.02 * level
        spots += [(x, y, z) for x, z in places]
    return item, spots


def cargo_templates(bed, loads):
    """One inactive template per cargo kind, in cargo-index order; loads[kind] = (layers, items per layer)."""
    templates = []
    for index, kind in enumerate(CARGO_KINDS):
        item, spots = cargo_layout(bed, kind, *loads[kind])
        children = [{"instance": item.path(), "name": f"{item.resource} {n}",
                     "transform": {"position": r(list(spot))}} for n, spot in enumerate(spots)]
        templates.append(obj(f"Cargo {index} {kind}", active=False, children=children))
    return templates


def bed_colliders(bed, thickness=0.1):
    """The floor and its walls (the front one as tall as a headboard), part of the body they sit on."""
    y = bed.floor_y + 0.5 * bed.wall
    half = 0.5 * (bed.width + thickness)
    return obj("Bed Walls", components=[
        comp("BoxCollider", center=[0, bed.floor_y - 0.1, bed.z_mid], size=[bed.width + 2 * thickness, 0.2,
                                                                             bed.length]),
        comp("BoxCollider", center=[-half, y, bed.z_mid], size=[thickness, bed.wall, bed.length]),
        comp("BoxCollider", center=[half, y, bed.z_mid], size=[thickness, bed.wall, bed.length]),
        comp("BoxCollider", center=[0, y, bed.z_back - 0.5 * thickness], size=[bed.width + 2 * thickness, bed.wall,
                                                                              thickness]),
        comp("BoxCollider", center=[0, bed.floor_y + bed.headboard / 2, bed.z_front + 0.5 * thickness],
             size=[bed.width + 2 * thickness, bed.headboard, thickness]),
    ])


def cargo_volume(bed):
    return obj("Cargo Volume", components=[
        comp("BoxCollider", isTrigger=True, center=[0, bed.floor_y + 0.5 * bed.load_height, bed.z_mid],
             size=[bed.width + 0.2, bed.load_height, bed.length + 0.2])])
