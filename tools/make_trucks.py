#!/usr/bin/env python3
"""Generates the playable trucks ("Trucks/Ford F550", "Trucks/Mack DM600", "Trucks/Man TGX") and the
cargo items they carry ("cargo/..."), from the figures below.

Every truck is built the same way: a root on the "Player" layer with its rigid body, hull colliders,
drivetrain, sounds, damage and camera switcher; physics wheels and the meshes that follow them; a low-poly
body of primitive meshes; lights, exhaust and dust; a cargo bed (or, for the tractor, a trailer) with one
cargo template per cargo kind (Wood, Barrel1, Barrel2, Box1, Box2, by that index).

Usage: tools/make_trucks.py [ASSETS_FOLDER]
"""

import sys
from dataclasses import dataclass, field
from pathlib import Path

from scene_json import comp, material, obj, r, ref, write_resource

TYRE = (0.08, 0.08, 0.09, 1)
RIM = (0.72, 0.73, 0.75, 1)
CHROME = (0.82, 0.84, 0.86, 1)
BLACK = (0.1, 0.1, 0.11, 1)
GLASS = (0.12, 0.18, 0.24, 0.55)  # see-through, so that the cab views look out
LAMP = (0.95, 0.95, 0.85, 1)
TAIL = (0.45, 0.04, 0.03, 1)
AMBER = (1.0, 0.55, 0.1, 1)
WOOD = (0.52, 0.36, 0.2, 1)

ASPHALT_TORQUE = 1.3  # the drivetrain's torque factor on asphalt


# ---------------------------------------------------------------- meshes

def part(name, position, shape, size, color, rotation=None, gloss=None, emission=None, blend=None):
    """One primitive mesh on its own object."""
    m = material(color, emission=emission, blend=blend)
    if gloss is not None:
        m["floats"] = [{"name": "_Glossiness", "value": gloss}]
    return obj(name, position=position, rotation=rotation,
               components=[comp("MeshRenderer", shape=shape, size=list(size), material=m)])


def box(name, position, size, color, **kw):
    return part(name, position, "Box", size, color, **kw)


def glass(name, position, size):
    return part(name, position, "Box", size, GLASS, gloss=0.9, blend="Alpha")


def rod_x(name, position, diameter, length, color, **kw):
    """A cylinder lying across the truck."""
    return part(name, position, "Cylinder", (diameter, length, diameter), color, rotation=(0, 0, 90), **kw)


def rod_z(name, position, diameter, length, color, **kw):
    """A cylinder lying along the truck."""
    return part(name, position, "Cylinder", (diameter, length, diameter), color, rotation=(90, 0, 0), **kw)


def mirrored(make, name, x, spec, **kw):
    """The same part on the left (-x) and the right (+x); spec is (position, further arguments), the
    position's x ignored."""
    (_, y, z), *rest = spec
    return [make(f"{name} Left", (-x, y, z), *rest, **kw), make(f"{name} Right", (x, y, z), *rest, **kw)]


# ---------------------------------------------------------------- wheels

@dataclass
class Axle:
    name: str       # "Front", "Rear", "Rear 2", ...
    z: float        # m, local to the body
    half_track: float  # m from the centre line to the tyre's middle (for twins, the middle between them)
    radius: float   # m
    width: float    # m of one tyre
    twin: bool = False


@dataclass
class Suspension:
    travel: float   # m
    spring: float   # N/m per wheel
    damper: float   # N·s/m per wheel: enough to catch the truck dropped from 2 m (as a level start
                    # places it) within the travel, so that it never lands on its hull
    wheel_mass: float  # kg
    grip: float = 1.0  # tyre grip on dry asphalt, force / load
    side_grip: float = 1.0


def wheel_height(axle, suspension):
    """Where the wheel's object sits so that its tyre touches y = 0 at the suspension's rest point."""
    return axle.radius + 0.5 * suspension.travel


def wheel_collider(axle, suspension):
    return comp("WheelCollider", radius=axle.radius, suspensionDistance=suspension.travel,
                spring=suspension.spring, damper=suspension.damper, targetPosition=0.5,
                wheelMass=suspension.wheel_mass, wheelDampingRate=0.5,
                forwardFriction={"extremumSlip": 0.3, "extremumValue": suspension.grip, "asymptoteSlip": 0.8,
                                 "asymptoteValue": round(0.7 * suspension.grip, 3), "stiffness": 1.0},
                sidewaysFriction={"extremumSlip": 0.2, "extremumValue": suspension.side_grip,
                                  "asymptoteSlip": 0.5, "asymptoteValue": round(0.75 * suspension.side_grip, 3),
                                  "stiffness": 1.0})


SIDES = (("Left", -1), ("Right", 1))


def wheel_colliders(axles, suspension):
    """The physics wheels, front axle first, left before right."""
    return [obj(f"{axle.name} {side}", position=(sign * axle.half_track, wheel_height(axle, suspension), axle.z),
                components=[wheel_collider(axle, suspension)])
            for axle in axles for side, sign in SIDES]


def wheel_mesh(axle, sign, hub_color):
    """The visible wheel: its object takes the physics wheel's pose, its children lie across the axle."""
    outward = sign * (axle.width * 0.5 + 0.02)
    tyres = [rod_x("Tyre", (0, 0, 0), axle.radius * 2, axle.width, TYRE)]
    if axle.twin:
        tyres = [rod_x("Tyre Inner", (-sign * axle.width * 0.52, 0, 0), axle.radius * 2, axle.width, TYRE),
                 rod_x("Tyre Outer", (sign * axle.width * 0.52, 0, 0), axle.radius * 2, axle.width, TYRE)]
        outward += sign * axle.width * 0.52
    hub = [rod_x("Rim", (outward, 0, 0), axle.radius * 1.15, 0.04, RIM, gloss=0.6),
           rod_x("Hub", (outward + sign * 0.03, 0, 0), axle.radius * 0.45, 0.06, hub_color)]
    return tyres + hub


def wheel_meshes(axles, suspension, hub_color):
    return [obj(f"{axle.name} {side}", position=(sign * axle.half_track, wheel_height(axle, suspension), axle.z),
                children=wheel_mesh(axle, sign, hub_color))
            for axle in axles for side, sign in SIDES]


def wheel_refs(owner, axles, folder):
    return [ref(f"{owner}/{folder}/{axle.name} {side}") for axle in axles for side, _ in SIDES]


# ---------------------------------------------------------------- cargo

CARGO_KINDS = ["Wood", "Barrel1", "Barrel2", "Box1", "Box2"]  # cargo index = position


@dataclass
class CargoItem:
    """One kind of cargo item, kept as its own resource under cargo/."""
    resource: str
    size: tuple     # collider box (m); the log and the barrel draw as cylinders inside it
    mass: float     # kg
    mesh: list

    def path(self):
        return f"cargo/{self.resource}"


def log_mesh(length, diameter):
    return [rod_z("Bark", (0, 0, 0), diameter, length, (0.42, 0.3, 0.18, 1)),
            rod_z("Cut", (0, 0, 0), diameter * 0.86, length + 0.02, (0.85, 0.7, 0.45, 1))]


def barrel_mesh(color):
    return [part("Drum", (0, 0, 0), "Cylinder", (0.58, 0.88, 0.58), color, gloss=0.4),
            part("Rib", (0, 0.15, 0), "Cylinder", (0.6, 0.04, 0.6), color),
            part("Rib 2", (0, -0.15, 0), "Cylinder", (0.6, 0.04, 0.6), color),
            part("Lid", (0, 0.44, 0), "Cylinder", (0.5, 0.02, 0.5), (0.3, 0.3, 0.32, 1))]


def crate_mesh(size):
    return [box("Planks", (0, 0, 0), size, (0.66, 0.5, 0.3, 1)),
            box("Band", (0, 0, 0), (size[0] + 0.02, size[1] * 0.16, size[2] + 0.02), (0.45, 0.32, 0.18, 1)),
            box("Band 2", (0, 0, 0), (size[0] * 0.16, size[1] + 0.02, size[2] + 0.02), (0.45, 0.32, 0.18, 1))]


# Per cargo kind, the item variants longest first: a bed takes the first that fits its length.
ITEMS = {
    "Wood": [CargoItem("Long Log", (0.36, 0.36, 4.5), 240, log_mesh(4.5, 0.4)),
             CargoItem("Log", (0.36, 0.36, 2.8), 150, log_mesh(2.8, 0.4))],
    "Barrel1": [CargoItem("Blue Barrel", (0.56, 0.88, 0.56), 90, barrel_mesh((0.12, 0.32, 0.62, 1)))],
    "Barrel2": [CargoItem("Red Barrel", (0.56, 0.88, 0.56), 90, barrel_mesh((0.7, 0.14, 0.1, 1)))],
    "Box1": [CargoItem("Crate", (0.6, 0.6, 0.6), 45, crate_mesh((0.6, 0.6, 0.6)))],
    "Box2": [CargoItem("Big Crate", (1.0, 0.8, 1.0), 110, crate_mesh((1.0, 0.8, 1.0)))],
}


def item_for(kind, bed):
    variants = ITEMS[kind]
    return next((item for item in variants if item.size[2] <= bed.length - 0.2), variants[-1])


def cargo_item_resource(item):
    return obj(item.resource, tag="Item", layer="Item",
               components=[comp("Rigidbody", mass=item.mass, angularDrag=0.3),
                           comp("BoxCollider", size=list(item.size), friction=0.9)],
               children=item.mesh)


@dataclass
class Bed:
    """The load floor: where cargo lies, and how high its walls hold it."""
    floor_y: float  # top of the floor
    z_front: float
    z_back: float
    width: float    # inside
    wall: float     # wall height above the floor
    load_height: float  # height of the cargo volume above the floor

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
        comp("BoxCollider", center=[0, bed.floor_y + 0.6, bed.z_front + 0.5 * thickness],
             size=[bed.width + 2 * thickness, 1.2, thickness]),
    ])


def cargo_volume(bed):
    return obj("Cargo Volume", components=[
        comp("BoxCollider", isTrigger=True, center=[0, bed.floor_y + 0.5 * bed.load_height, bed.z_mid],
             size=[bed.width + 0.2, bed.load_height, bed.length + 0.2])])


# ---------------------------------------------------------------- lights, effects, cameras

def brake_lights(z, y, half_width):
    return [obj("Brake Light Left", position=(-half_width, y, z - 0.1),
                components=[comp("Light", color=[1, 0.1, 0.05, 1], intensity=0, range=6)]),
            obj("Brake Light Right", position=(half_width, y, z - 0.1),
                components=[comp("Light", color=[1, 0.1, 0.05, 1], intensity=0, range=6)]),
            box("Brake Light Glass", (0, y, z), (2 * half_width + 0.2, 0.14, 0.05), TAIL, emission=[9, 0.8, 0.4])]


def headlights(z, y):
    return obj("Headlights", position=(0, y, z),
               components=[comp("Projector", fieldOfView=50, farClipPlane=30, color=[1, 0.95, 0.8, 1], intensity=1.5),
                           comp("Light", lightType="Spot", color=[1, 0.95, 0.85, 1], intensity=2.5, range=35,
                                spotAngle=60, innerSpotAngle=35)])


def exhaust(name, position, rotation):
    return obj(name, position=position, rotation=rotation, components=[
        comp("ParticleSystem", rate=16, lifetime=2, speed=1.4, spreadAngle=12, gravity=[0, 0.5, 0], startSize=0.18,
             endSize=1.3, startColor=[0.22, 0.22, 0.22, 0.7], endColor=[0.45, 0.45, 0.45, 0])])


def road_dust(name, z, width):
    return obj(name, position=(0, 0.3, z), rotation=(0, 180, 0), components=[
        comp("ParticleSystem", rate=14, lifetime=2.5, speed=1.5, spreadAngle=35, gravity=[0, 0.3, 0],
             startSize=0.5 * width, endSize=2.5 * width, startColor=[0.62, 0.52, 0.4, 0.6],
             endColor=[0.62, 0.52, 0.4, 0])])


def cameras(seat, front_z, high_behind):
    """The switcher's views, in switching order: the driver's seat, the front wheel, high behind."""
    return obj("Cameras", children=[
        obj("Cab View", position=seat),
        obj("Wheel View", position=(-1.75, 1.2, front_z - 1.6), rotation=(6, 4, 0)),
        obj("High View", position=high_behind, rotation=(22, 0, 0)),
    ])


# ---------------------------------------------------------------- the trucks

@dataclass
class Drivetrain:
    """Tuning figures; the drivetrain's own numbers (motorPower, gearRatio, drag) follow from them."""
    mass: float          # kg, empty
    wheel_power: float   # kW the driven wheels get at full throttle in gear
    pull_away: float     # m/s² of drive at a standstill (the drivetrain uses no gear ratio there): what
                         # starts the truck on a hill (3 m/s² holds a 17° slope)
    top_speed: float     # km/h where the air and rolling drag eat all of the top gear's drive
    max_speed: float     # mph: the gearbox spreads its gears over this; above the top speed, since at
                         # MaxSpeed the drivetrain keeps the last throttle whatever the pedal says
    gears: int
    brake_power: float
    shift_delay: float   # s
    max_steer: float     # degrees
    min_steer: float
    centre_of_mass: tuple
    pitch: tuple         # engine note at revs 0 and 1


MPH = 0.44704  # m/s


def gear_band_speed(d, gear):
    """The middle of a gear's speed band (m/s); the gearbox shifts at each band's edges."""
    return (gear + 0.5) / d.gears * d.max_speed * MPH


def motor_power(d, radius, driven, towed):
    """Torque per driven wheel (before gear and surface) that gives the pull-away drive on asphalt, towing
    `towed` kg."""
    return d.pull_away * (d.mass + towed) * radius / (driven * ASPHALT_TORQUE)


def gear_ratios(d, radius, driven, towed):
    """Per gear, the multiplier that makes the drive in the middle of its band the wheel power's force
    there: a constant-power engine seen through its gearbox."""
    base = driven * motor_power(d, radius, driven, towed) * ASPHALT_TORQUE / radius  # N of drive at ratio 1
    return [round(d.wheel_power * 1000 / gear_band_speed(d, g) / base, 3) for g in range(d.gears)]


def drag(d, towed):
    """The drag (1/s) of the truck's and the trailer's bodies that balances the top gear's drive at the
    top speed."""
    top = d.top_speed / 3.6
    top_gear_force = d.wheel_power * 1000 / gear_band_speed(d, d.gears - 1)
    return round(top_gear_force / ((d.mass + towed) * top), 4)


@dataclass
class Truck:
    name: str
    axles: list
    suspension: Suspension
    drivetrain: Drivetrain
    hull: list            # (center, size) of the body's solid boxes besides the bed; clear of the road by
                          # a metre, since any touch of the road at speed counts as a crash
    body: list            # the looks
    bed: Bed = None       # none: the cargo rides on the trailer
    cargo_loads: dict = field(default_factory=dict)  # kind: (layers, items per layer)
    camera: tuple = (10, 4, 0, 0)  # distance, height, trailer distance, trailer height
    seat: tuple = (-0.5, 2.4, 1.0)
    high_view: tuple = (0, 7, -14)
    front_z: float = 3.0
    rear_z: float = -3.0
    lamp_y: float = 1.0
    lamp_half_width: float = 1.0
    headlight: tuple = (1.0, 3.0)  # y, z
    exhausts: list = field(default_factory=list)  # (position, rotation)
    steering_wheel: tuple = (-0.5, 1.9, 1.4)
    width: float = 2.4
    trailer: dict = None


def driven_wheels(t):
    return 2 * (len(t.axles) - 1)


def towed_mass(t):
    return t.trailer["mass"] if t.trailer else 0.0


def truck_controller(t):
    d = t.drivetrain
    radius, driven, towed = t.axles[-1].radius, driven_wheels(t), towed_mass(t)
    fields = dict(
        canControl=True, hasTrailer=t.trailer is not None,
        Wheel_Colliders=wheel_refs("truck", t.axles, "Wheels"),
        Wheel_Transforms=wheel_refs("truck", t.axles, "Wheel Meshes"),
        forwardWheelCount=2,
        cameraHeight=t.camera[1], cameraHeightTrailer=t.camera[3],
        cameraDistance=t.camera[0], cameraDistanceTrailer=t.camera[2],
        MaxSpeed=d.max_speed, numberOfGears=d.gears, GearShiftDelay=d.shift_delay,
        backLights=[ref("truck/Brake Light Left"), ref("truck/Brake Light Right")],
        frontLight=ref("truck/Headlights"), backLightMaterial=ref("truck/Brake Light Glass"),
        SteeringWheelTransform=ref("truck/Cab Interior/Steering Wheel"),
        reverseAlram=ref("truck/Reverse Alarm"),
        motorPower=round(motor_power(d, radius, driven, towed), 1), brakePower=d.brake_power,
        maxSteer=d.max_steer, minSteer=d.min_steer,
        centerOfMass=ref("truck/Centre Of Mass"),
        smoke=ref("truck/Exhaust"), roadParticle=ref("truck/Road Dust"),
        smokeSpeedLimit=20, gearRatio=gear_ratios(d, radius, driven, towed),
        itemsList=[ref(f"truck/Cargo {i} {kind}") for i, kind in enumerate(CARGO_KINDS)] if t.bed else [],
    )
    if len(t.exhausts) > 1:
        fields["smokeExtra"] = ref("truck/Exhaust 2")
    if t.trailer:
        fields["trailerRoadParticle"] = ref("trailer/Trailer Dust")
    return comp("TruckController", **fields)


def build_truck(t):
    d = t.drivetrain
    components = [
        comp("Rigidbody", mass=d.mass, drag=drag(d, towed_mass(t)), angularDrag=0.6),
        *[comp("BoxCollider", center=list(c), size=list(s)) for c, s in t.hull],
        truck_controller(t),
        comp("TruckSound", engineSound="sounds/truck_engine.wav", gearSound="sounds/truck_gear.wav",
             crashSound="sounds/truck_crash.wav", minPitch=d.pitch[0], maxPitch=d.pitch[1], crashMinImpactSpeed=6),
        comp("ImpactDamage", damageMultiplier=10, minimumImpactVelocity=2),
        comp("CameraSwitcher"),
    ]
    seat = t.steering_wheel
    children = [
        obj("Centre Of Mass", position=d.centre_of_mass),
        obj("Wheels", children=wheel_colliders(t.axles, t.suspension)),
        obj("Wheel Meshes", children=wheel_meshes(t.axles, t.suspension, BLACK)),
        obj("Body", children=t.body),
        obj("Cab Interior", children=[
            box("Seat", (seat[0], seat[1] - 0.45, seat[2] - 0.55), (0.5, 0.5, 0.5), (0.2, 0.2, 0.22, 1)),
            # the drivetrain turns this object about the truck's forward axis
            obj("Steering Wheel", position=seat, children=[rod_z("Rim", (0, 0, 0), 0.42, 0.04, BLACK)]),
        ]),
        *brake_lights(t.rear_z, t.lamp_y, t.lamp_half_width),
        headlights(t.headlight[1], t.headlight[0]),
        obj("Reverse Alarm", position=(0, 1.0, t.rear_z), components=[comp("AudioSource")]),
        *[exhaust("Exhaust" if n == 0 else f"Exhaust {n + 1}", p, rot) for n, (p, rot) in enumerate(t.exhausts)],
        road_dust("Road Dust", t.rear_z - 0.3, t.width),
        cameras(t.seat, t.front_z, t.high_view),
    ]
    if t.bed:
        children += [bed_colliders(t.bed), cargo_volume(t.bed), *cargo_templates(t.bed, t.cargo_loads)]
    if t.trailer:
        children.append(build_trailer(t.trailer, drag(d, towed_mass(t))))
    return obj(t.name, ident="truck", tag="Player", layer="Player", components=components, children=children)


def build_trailer(s, body_drag):
    """A semi-trailer whose nose rests on the tractor's fifth wheel, joined there by a hinge about up."""
    axles, suspension, bed = s["axles"], s["suspension"], s["bed"]
    return obj("Trailer", ident="trailer", layer="Truck", position=s["kingpin"], components=[
        comp("Rigidbody", mass=s["mass"], drag=body_drag, angularDrag=0.6),
        *[comp("BoxCollider", center=list(c), size=list(sz)) for c, sz in s["hull"]],
        comp("HingeJoint", connectedBody=ref("truck"), anchor=[0, s["kingpin_height"], 0], axis=[0, 1, 0],
             breakForce=s["break_force"]),
        comp("TrailerController", wheelColliders=wheel_refs("trailer", axles, "Wheels"),
             wheelTransforms=wheel_refs("trailer", axles, "Wheel Meshes"),
             itemsList=[ref(f"trailer/Cargo {i} {kind}") for i, kind in enumerate(CARGO_KINDS)]),
    ], children=[
        obj("Wheels", children=wheel_colliders(axles, suspension)),
        obj("Wheel Meshes", children=wheel_meshes(axles, suspension, (0.55, 0.1, 0.08, 1))),
        obj("Body", children=s["body"]),
        obj("Tail Lamp Left", position=(-1.1, 1.0, bed.z_back - 0.2),
            components=[comp("Light", color=[1, 0.1, 0.05, 1], intensity=0.4, range=4)]),
        obj("Tail Lamp Right", position=(1.1, 1.0, bed.z_back - 0.2),
            components=[comp("Light", color=[1, 0.1, 0.05, 1], intensity=0.4, range=4)]),
        road_dust("Trailer Dust", bed.z_back - 0.4, 2.5),
        bed_colliders(bed),
        cargo_volume(bed),
        *cargo_templates(bed, s["cargo_loads"]),
    ])


# ---------------------------------------------------------------- Ford F550: a flatbed pickup

def ford_f550():
    paint = (0.78, 0.8, 0.82, 1)  # oxford white, a touch of grey
    trim = (0.2, 0.22, 0.25, 1)
    front = Axle("Front", 2.1, 0.86, 0.41, 0.24)
    rear = Axle("Rear", -2.1, 0.78, 0.41, 0.22, twin=True)
    bed = Bed(floor_y=1.15, z_front=-0.35, z_back=-3.45, width=2.2, wall=0.55, load_height=1.3)
    body = [
        *mirrored(box, "Frame Rail", 0.45, ((0, 0.72, -0.55), (0.12, 0.24, 6.2), BLACK)),
        box("Bumper", (0, 0.62, 3.08), (2.02, 0.3, 0.22), CHROME, gloss=0.8),
        box("Hood", (0, 1.22, 2.25), (1.98, 0.5, 1.65), paint, gloss=0.5),
        box("Hood Top", (0, 1.5, 2.05), (1.8, 0.08, 1.3), paint, gloss=0.5),
        box("Grille", (0, 1.1, 3.08), (1.25, 0.55, 0.06), CHROME, gloss=0.7),
        box("Grille Bars", (0, 1.1, 3.1), (1.1, 0.08, 0.04), trim),
        *mirrored(box, "Headlamp", 0.8, ((0, 1.18, 3.07), (0.32, 0.28, 0.05), LAMP), emission=[0.6, 0.6, 0.5]),
        *mirrored(box, "Front Fender", 0.86, ((0, 1.0, 2.1), (0.32, 0.3, 1.1), paint), gloss=0.5),
        box("Cab", (0, 1.3, 0.72), (2.0, 0.7, 1.5), paint, gloss=0.5),
        glass("Glasshouse", (0, 1.92, 0.62), (1.86, 0.56, 1.3)),
        box("Roof", (0, 2.22, 0.58), (1.9, 0.08, 1.2), paint, gloss=0.5),
        *mirrored(box, "A Pillar", 0.9, ((0, 1.92, 1.24), (0.07, 0.56, 0.08), paint)),
        *mirrored(box, "B Pillar", 0.92, ((0, 1.92, 0.0), (0.06, 0.56, 0.12), paint)),
        *mirrored(box, "Door Handle", 1.01, ((0, 1.5, 0.3), (0.02, 0.05, 0.18), trim)),
        *mirrored(box, "Mirror", 1.22, ((0, 1.85, 1.2), (0.1, 0.36, 0.22), BLACK)),
        *mirrored(box, "Mirror Arm", 1.08, ((0, 1.78, 1.2), (0.22, 0.04, 0.04), BLACK)),
        *mirrored(box, "Step", 0.95, ((0, 0.6, 0.7), (0.22, 0.06, 1.1), trim)),
        rod_z("Fuel Tank", (0.75, 0.62, -0.9), 0.42, 0.9, (0.3, 0.32, 0.34, 1), gloss=0.5),
        box("Bed Floor", (0, bed.floor_y - 0.07, bed.z_mid), (2.3, 0.14, bed.length), WOOD),
        box("Bed Sill", (0, bed.floor_y - 0.2, bed.z_mid), (2.34, 0.12, bed.length), BLACK),
        *mirrored(box, "Side Board", 1.15, ((0, bed.floor_y + 0.28, bed.z_mid), (0.08, 0.55, bed.length), WOOD)),
        box("Tail Board", (0, bed.floor_y + 0.28, bed.z_back - 0.04), (2.38, 0.55, 0.08), WOOD),
        box("Headboard", (0, bed.floor_y + 0.6, bed.z_front + 0.05), (2.38, 1.2, 0.1), trim, gloss=0.3),
        *[box(f"Stake {i}", (sx * 1.17, bed.floor_y + 0.3, z), (0.06, 0.62, 0.08), trim)
          for i, (sx, z) in enumerate((sx, z) for z in (-1.1, -2.2, -3.4) for sx in (-1, 1))],
        *mirrored(box, "Rear Fender", 1.2, ((0, 0.98, -2.1), (0.1, 0.12, 1.15), BLACK)),
        *mirrored(box, "Tail Lamp", 1.05, ((0, 0.95, bed.z_back - 0.05), (0.2, 0.22, 0.06), TAIL)),
        box("Rear Bumper", (0, 0.7, bed.z_back - 0.05), (1.9, 0.14, 0.12), BLACK),
    ]
    return Truck(
        name="Ford F550",
        axles=[front, rear],
        suspension=Suspension(travel=0.35, spring=80000, damper=16000, wheel_mass=35, side_grip=0.8),
        drivetrain=Drivetrain(
            mass=4000, wheel_power=110, pull_away=3.5, top_speed=120, max_speed=80, gears=10, brake_power=1.5e8,
            shift_delay=0.2, max_steer=42, min_steer=10, centre_of_mass=(0, 0.5, 0.4), pitch=(0.8, 2.0)),
        hull=[((0, 1.55, 1.4), (2.0, 1.2, 3.4))],
        body=body, bed=bed,
        cargo_loads={"Wood": (2, 5), "Barrel1": (1, 9), "Barrel2": (1, 9), "Box1": (1, 12), "Box2": (1, 4)},
        camera=(9, 3.5, 0, 0), seat=(-0.42, 2.0, 0.75), high_view=(0, 6, -13),
        front_z=3.1, rear_z=bed.z_back - 0.12, lamp_y=0.78, lamp_half_width=0.95, headlight=(1.15, 3.2),
        exhausts=[((0.6, 0.55, -3.5), (0, 180, 0))], steering_wheel=(-0.42, 1.7, 1.05), width=2.4)


# ---------------------------------------------------------------- Mack DM600: an offset-cab 6x4 log truck

def mack_dm600():
    paint = (0.85, 0.62, 0.1, 1)  # construction yellow
    steel = (0.22, 0.23, 0.25, 1)
    front = Axle("Front", 2.9, 0.98, 0.525, 0.3)
    rear = Axle("Rear", -1.42, 0.78, 0.525, 0.28, twin=True)
    rear2 = Axle("Rear 2", -2.78, 0.78, 0.525, 0.28, twin=True)
    bed = Bed(floor_y=1.45, z_front=0.5, z_back=-4.4, width=2.3, wall=1.0, load_height=1.9)
    bunks = (0.0, -1.7, -3.6)
    body = [
        *mirrored(box, "Frame Rail", 0.5, ((0, 0.95, -0.6), (0.16, 0.32, 8.4), BLACK)),
        box("Bumper", (0, 0.85, 4.05), (2.45, 0.36, 0.28), steel),
        box("Radiator", (0.15, 1.55, 3.75), (1.25, 1.25, 0.4), steel),
        box("Grille", (0.15, 1.55, 3.96), (1.1, 1.05, 0.05), CHROME, gloss=0.6),
        *[box(f"Grille Bar {i}", (0.15, 1.15 + 0.2 * i, 3.99), (1.1, 0.05, 0.03), BLACK) for i in range(5)],
        box("Engine Hood", (0.35, 1.7, 2.55), (1.05, 0.9, 2.0), paint, gloss=0.4),
        box("Bulldog", (0.15, 2.25, 3.85), (0.12, 0.16, 0.3), CHROME, gloss=0.9),
        box("Air Cleaner", (0.95, 2.1, 2.6), (0.4, 0.7, 0.4), steel),
        *mirrored(box, "Fender", 1.0, ((0, 1.25, 2.9), (0.5, 0.08, 1.35), paint)),
        *mirrored(box, "Headlamp", 0.95, ((0, 1.3, 3.6), (0.26, 0.26, 0.1), LAMP), emission=[0.6, 0.6, 0.5]),
        box("Cab", (-0.62, 2.0, 2.3), (1.2, 1.5, 1.7), paint, gloss=0.4),
        glass("Windscreen", (-0.62, 2.35, 3.16), (1.05, 0.6, 0.04)),
        glass("Side Window", (-1.23, 2.35, 2.3), (0.04, 0.6, 1.2)),
        glass("Inner Window", (-0.01, 2.35, 2.1), (0.04, 0.6, 0.9)),
        glass("Back Window", (-0.62, 2.35, 1.44), (0.9, 0.45, 0.04)),
        box("Cab Roof", (-0.62, 2.78, 2.3), (1.26, 0.08, 1.76), paint),
        box("Sun Visor", (-0.62, 2.75, 3.25), (1.2, 0.05, 0.25), steel),
        box("Mirror", (-1.5, 2.3, 3.0), (0.1, 0.45, 0.25), BLACK),
        box("Mirror Arm", (-1.35, 2.3, 3.0), (0.3, 0.04, 0.04), BLACK),
        box("Step", (-0.95, 0.85, 2.1), (0.5, 0.06, 0.4), steel),
        rod_z("Fuel Tank", (-1.0, 1.05, 0.9), 0.6, 1.1, CHROME, gloss=0.7),
        box("Battery Box", (1.0, 1.05, 0.9), (0.5, 0.5, 0.9), steel),
        part("Exhaust Stack", (0.75, 2.6, 1.25), "Cylinder", (0.16, 2.4, 0.16), CHROME, gloss=0.8),
        part("Stack Guard", (0.75, 2.3, 1.25), "Cylinder", (0.22, 0.9, 0.22), steel),
        box("Headache Rack", (0, bed.floor_y + 1.0, bed.z_front + 0.08), (2.5, 2.0, 0.12), steel),
        *[box(f"Rack Bar {i}", (0, bed.floor_y + 0.3 + 0.45 * i, bed.z_front + 0.16), (2.5, 0.08, 0.06), BLACK)
          for i in range(4)],
        box("Bed Floor", (0, bed.floor_y - 0.06, bed.z_mid), (2.4, 0.12, bed.length), steel),
        *[box(f"Bunk {i}", (0, bed.floor_y - 0.12, z), (2.6, 0.2, 0.25), BLACK) for i, z in enumerate(bunks)],
        *[box(f"Stake {i}", (sx * 1.22, bed.floor_y + 0.55, z), (0.12, 1.2, 0.12), steel)
          for i, (sx, z) in enumerate((sx, z) for z in bunks for sx in (-1, 1))],
        *mirrored(box, "Mud Flap", 1.05, ((0, 0.6, -3.4), (0.5, 0.6, 0.04), BLACK)),
        *mirrored(box, "Tandem Fender", 1.05, ((0, 1.16, -2.1), (0.62, 0.06, 2.4), steel)),
        *mirrored(box, "Tail Lamp", 1.1, ((0, 1.0, bed.z_back - 0.05), (0.22, 0.2, 0.06), TAIL)),
        box("Rear Bar", (0, 0.8, bed.z_back - 0.05), (2.2, 0.16, 0.14), BLACK),
    ]
    return Truck(
        name="Mack DM600",
        axles=[front, rear, rear2],
        suspension=Suspension(travel=0.35, spring=160000, damper=30000, wheel_mass=70, side_grip=0.8),
        drivetrain=Drivetrain(
            mass=11000, wheel_power=110, pull_away=3.0, top_speed=85, max_speed=55, gears=8, brake_power=1.5e8,
            shift_delay=0.4, max_steer=38, min_steer=8, centre_of_mass=(0, 0.6, 0.6), pitch=(0.55, 1.5)),
        hull=[((0, 2.05, 2.65), (2.4, 1.5, 2.7))],
        body=body, bed=bed,
        cargo_loads={"Wood": (3, 5), "Barrel1": (1, 12), "Barrel2": (1, 12), "Box1": (2, 9), "Box2": (1, 6)},
        camera=(12, 4.5, 0, 0), seat=(-0.7, 2.55, 2.2), high_view=(0, 8, -16),
        front_z=4.2, rear_z=bed.z_back - 0.12, lamp_y=0.95, lamp_half_width=1.0, headlight=(1.3, 4.1),
        exhausts=[((0.75, 3.85, 1.25), (-90, 0, 0))], steering_wheel=(-0.7, 2.1, 2.75), width=2.5)


# ---------------------------------------------------------------- Man TGX: a 4x2 tractor with a flatbed semi-trailer

def man_tgx():
    paint = (0.1, 0.28, 0.55, 1)  # deep blue
    grey = (0.3, 0.32, 0.35, 1)
    front = Axle("Front", 1.8, 1.02, 0.505, 0.32)
    rear = Axle("Rear", -1.8, 0.8, 0.505, 0.3, twin=True)
    fifth_wheel_z = -1.3
    body = [
        *mirrored(box, "Frame Rail", 0.45, ((0, 0.9, -0.3), (0.14, 0.3, 5.6), BLACK)),
        box("Bumper", (0, 0.75, 3.2), (2.48, 0.5, 0.2), grey),
        *mirrored(box, "Headlamp", 0.95, ((0, 0.85, 3.31), (0.4, 0.16, 0.04), LAMP), emission=[0.6, 0.6, 0.5]),
        box("Cab", (0, 2.45, 2.1), (2.44, 2.3, 2.3), paint, gloss=0.55),
        box("Lower Cab", (0, 1.15, 2.15), (2.3, 0.5, 2.1), grey),
        glass("Windscreen", (0, 2.65, 3.26), (2.2, 0.95, 0.04)),
        box("Grille", (0, 1.75, 3.26), (1.7, 0.7, 0.04), BLACK),
        *[box(f"Grille Slat {i}", (0, 1.5 + 0.16 * i, 3.29), (1.6, 0.05, 0.02), CHROME) for i in range(4)],
        box("Badge", (0, 2.05, 3.3), (0.3, 0.16, 0.02), CHROME, gloss=0.9),
        box("Sun Visor", (0, 3.2, 3.3), (2.3, 0.1, 0.3), paint),
        box("High Roof", (0, 3.75, 1.95), (2.4, 0.6, 2.1), paint, gloss=0.55),
        *mirrored(glass, "Side Window", 1.23, ((0, 2.7, 2.75), (0.04, 0.8, 0.8))),
        *mirrored(box, "Mirror", 1.45, ((0, 2.5, 3.0), (0.12, 0.6, 0.25), BLACK)),
        *mirrored(box, "Mirror Arm", 1.3, ((0, 2.75, 3.05), (0.3, 0.05, 0.05), BLACK)),
        *mirrored(box, "Step", 1.18, ((0, 0.8, 2.2), (0.1, 0.5, 0.9), grey)),
        *mirrored(box, "Front Fender", 1.08, ((0, 1.15, 1.8), (0.4, 0.1, 1.2), grey)),
        box("Fuel Tank", (-1.0, 1.0, 0.2), (0.6, 0.6, 1.4), CHROME, gloss=0.7),
        box("Air Tank", (1.0, 0.95, 0.2), (0.55, 0.5, 1.4), grey),
        *mirrored(box, "Side Skirt", 1.22, ((0, 0.95, 0.2), (0.04, 0.6, 1.5), paint), gloss=0.55),
        box("Cab Back", (0, 2.0, 0.35), (2.2, 1.4, 0.6), grey),
        part("Fifth Wheel", (0, 1.15, fifth_wheel_z), "Cylinder", (1.0, 0.12, 1.0), BLACK),
        box("Fifth Wheel Plate", (0, 1.05, fifth_wheel_z), (1.1, 0.12, 1.1), grey),
        *mirrored(box, "Rear Mudguard", 1.05, ((0, 1.12, -1.8), (0.7, 0.06, 1.1), BLACK)),
        box("Rear Bar", (0, 0.85, -2.75), (2.2, 0.16, 0.12), BLACK),
    ]
    trailer_axles = [Axle("Axle 1", -6.39, 0.82, 0.5, 0.3, twin=True),
                     Axle("Axle 2", -7.7, 0.82, 0.5, 0.3, twin=True),
                     Axle("Axle 3", -9.01, 0.82, 0.5, 0.3, twin=True)]
    trailer_bed = Bed(floor_y=1.42, z_front=1.5, z_back=-11.95, width=2.4, wall=0.6, load_height=1.8)
    curtain = (0.92, 0.92, 0.9, 1)
    stripe = (0.75, 0.12, 0.1, 1)
    trailer_body = [
        box("Deck", (0, trailer_bed.floor_y - 0.08, trailer_bed.z_mid), (2.5, 0.16, trailer_bed.length + 0.1), WOOD),
        box("Outer Frame", (0, trailer_bed.floor_y - 0.3, trailer_bed.z_mid), (2.55, 0.28, trailer_bed.length + 0.1),
            curtain),
        box("Stripe", (0, trailer_bed.floor_y - 0.3, trailer_bed.z_mid), (2.57, 0.08, trailer_bed.length),
            stripe),
        *mirrored(box, "Main Beam", 0.5, ((0, trailer_bed.floor_y - 0.6, trailer_bed.z_mid),
                                          (0.14, 0.4, trailer_bed.length), BLACK)),
        *mirrored(box, "Side Board", 1.25, ((0, trailer_bed.floor_y + 0.3, trailer_bed.z_mid),
                                            (0.06, 0.6, trailer_bed.length), (0.7, 0.72, 0.74, 1)), gloss=0.4),
        box("Bulkhead", (0, trailer_bed.floor_y + 0.8, trailer_bed.z_front + 0.05), (2.55, 1.6, 0.1), curtain),
        box("Tail Board", (0, trailer_bed.floor_y + 0.3, trailer_bed.z_back - 0.04), (2.55, 0.6, 0.08),
            (0.7, 0.72, 0.74, 1)),
        *[box(f"Stake {i}", (sx * 1.27, trailer_bed.floor_y + 0.35, z), (0.06, 0.7, 0.1), BLACK)
          for i, (sx, z) in enumerate((sx, z) for z in (-1.5, -4.5, -7.5, -10.5) for sx in (-1, 1))],
        *mirrored(box, "Landing Leg", 0.85, ((0, 0.75, -0.6), (0.12, 1.0, 0.12), grey)),
        *mirrored(box, "Leg Foot", 0.85, ((0, 0.28, -0.6), (0.3, 0.06, 0.3), grey)),
        *mirrored(box, "Underrun Guard", 1.22, ((0, 0.75, -3.2), (0.04, 0.25, 4.6), grey)),
        box("Rear Underrun", (0, 0.6, trailer_bed.z_back - 0.05), (2.3, 0.18, 0.12), grey),
        *mirrored(box, "Rear Lamp", 1.1, ((0, 0.95, trailer_bed.z_back - 0.08), (0.3, 0.16, 0.05), TAIL),
                  emission=[0.8, 0.06, 0.03]),
        *mirrored(box, "Mudguard", 0.95, ((0, 1.12, -7.7), (0.7, 0.05, 3.9), BLACK)),
        *[box(f"Marker {i}", (sx * 1.28, trailer_bed.floor_y - 0.3, z), (0.03, 0.06, 0.1), AMBER,
              emission=[0.6, 0.3, 0.05])
          for i, (sx, z) in enumerate((sx, z) for z in (-1.0, -4.0, -7.0, -10.0) for sx in (-1, 1))],
    ]
    trailer = dict(
        kingpin=(0, 0, fifth_wheel_z), kingpin_height=1.2, mass=5200, break_force=600000,
        axles=trailer_axles,
        suspension=Suspension(travel=0.25, spring=120000, damper=10000, wheel_mass=60, side_grip=0.8),
        hull=[((0, 1.2, trailer_bed.z_mid), (2.5, 0.3, trailer_bed.length))],
        body=trailer_body, bed=trailer_bed,
        cargo_loads={"Wood": (2, 12), "Barrel1": (1, 15), "Barrel2": (1, 15), "Box1": (1, 24), "Box2": (1, 8)},
    )
    return Truck(
        name="Man TGX",
        axles=[front, rear],
        suspension=Suspension(travel=0.35, spring=140000, damper=28000, wheel_mass=60, side_grip=0.8),
        drivetrain=Drivetrain(
            mass=7800, wheel_power=120, pull_away=3.0, top_speed=86, max_speed=55, gears=12, brake_power=1.5e8,
            shift_delay=0.35, max_steer=28, min_steer=6, centre_of_mass=(0, 0.6, 0.3), pitch=(0.5, 1.4)),
        hull=[((0, 2.4, 2.1), (2.44, 2.6, 2.3)), ((0, 1.15, -0.7), (1.2, 0.3, 4.2))],
        body=body, trailer=trailer,
        camera=(12, 4.5, 8, 1.5), seat=(-0.6, 3.0, 2.5), high_view=(0, 10, -24),
        front_z=3.3, rear_z=-2.82, lamp_y=0.95, lamp_half_width=1.0, headlight=(0.85, 3.35),
        exhausts=[((0.9, 0.6, -0.6), (0, 90, 0))], steering_wheel=(-0.6, 2.45, 2.85), width=2.5)


TRUCKS = [ford_f550, mack_dm600, man_tgx]


def main():
    assets = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets")
    cargo = assets / "resources" / "cargo"
    cargo.mkdir(parents=True, exist_ok=True)
    for item in (item for variants in ITEMS.values() for item in variants):
        write_resource(cargo / f"{item.resource}.json", cargo_item_resource(item))
    for make in TRUCKS:
        truck = make()
        write_resource(assets / "resources" / "Trucks" / f"{truck.name}.json", build_truck(truck))


if __name__ == "__main__":
    main()
