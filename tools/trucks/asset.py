"""A truck asset ("Trucks/" + name): its root with rigid body, hull, drivetrain, sounds, damage and camera
switcher; physics wheels and the wheel models that follow them; the body model; lights, exhaust, dust and
camera anchors; a cargo bed, or a semi-trailer, with one cargo template per cargo kind."""

import math
from dataclasses import dataclass, field

from scene_json import comp, obj, ref

from .cargo import CARGO_KINDS, bed_colliders, cargo_templates, cargo_volume
from .dashboard import cab_view
from .geometry import Pose, cylinder, tube
from .model import Model, slug
from .paints import TRIM
from .tuning import drag, gear_ratios, motor_power
from .wheels import wheel

SIDES = (("Left", -1), ("Right", 1))
COMMON = "models/trucks/common"


@dataclass
class Axle:
    name: str          # "Front", "Rear", "Rear 2", ...
    z: float           # m, local to the body
    half_track: float  # m from the centre line to the tyre's middle (for twins, the middle between them)
    radius: float      # m
    width: float       # m of one tyre
    style: object      # WheelStyle
    twin: bool = False


@dataclass
class Trailer:
    kingpin: tuple       # where the trailer's origin sits on the tractor (its kingpin over the fifth wheel)
    kingpin_height: float
    mass: float          # kg, empty
    break_force: float   # N that tears the hitch
    brake_torque: float  # N·m per wheel at full pedal
    axles: list
    suspension: object
    hull: list
    body: Model
    bed: object
    cargo_loads: dict


@dataclass
class Truck:
    name: str
    axles: list
    suspension: object    # Suspension
    drivetrain: object    # Drivetrain
    hull: list            # (center, size) of the body's solid boxes besides the bed; clear of the road by
                          # a metre, since any touch of the road at speed counts as a crash
    body: Model           # the looks; its "Brake Glass" mesh lights up with the brake lights
    bed: object = None    # Bed; none: the truck carries no loose cargo (or its trailer does)
    cargo_loads: dict = field(default_factory=dict)  # kind: (layers, items per layer)
    camera: tuple = (10, 4, 0, 0)  # distance, height, trailer distance, trailer height
    seat: tuple = (-0.5, 2.4, 1.0)  # the driver's place across and along; the eye's height follows the windscreen
    high_view: tuple = (0, 7, -14)
    front_z: float = 3.0
    rear_z: float = -3.0
    lamp_y: float = 1.0
    lamp_half_width: float = 1.0
    headlight: tuple = (1.0, 3.0)  # y, z
    exhausts: list = field(default_factory=list)  # (position, rotation) of the smoke
    steering_wheel: tuple = (-0.5, 1.9, 1.4)  # its height is set just under the windscreen
    width: float = 2.4
    trailer: Trailer = None
    steered_axles: int = 1
    parts: list = field(default_factory=list)  # (object, models): further moving parts (the mixer's drum)

    @property
    def folder(self):
        return truck_folder(self.name)


def truck_folder(name):
    return f"models/trucks/{slug(name)}"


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


def wheel_colliders(axles, suspension):
    """The physics wheels, front axle first, left before right."""
    return [obj(f"{axle.name} {side}", position=(sign * axle.half_track, wheel_height(axle, suspension), axle.z),
                components=[wheel_collider(axle, suspension)])
            for axle in axles for side, sign in SIDES]


class WheelModels:
    """One model per kind of wheel (size, twin tyres, style) of a vehicle, shared by its wheels."""

    def __init__(self, folder):
        self.folder = folder
        self.models = {}

    def model_for(self, axle):
        key = (axle.radius, axle.width, axle.twin, axle.style)
        if key not in self.models:
            segments = 36 if axle.radius > 0.8 else 24
            model = Model(self.folder, f"{axle.name} Wheel")
            model.add_all(wheel(axle.radius, axle.width, axle.twin, axle.style, segments))
            self.models[key] = model
        return self.models[key]

    def meshes(self, axles, suspension):
        """The wheel objects that take their physics wheel's pose; the left ones turn their model about."""
        return [obj(f"{axle.name} {side}", position=(sign * axle.half_track, wheel_height(axle, suspension), axle.z),
                    children=[obj("Wheel", rotation=(0, 180, 0) if sign < 0 else None,
                                  children=self.model_for(axle).objects())])
                for axle in axles for side, sign in SIDES]


def wheel_refs(owner, axles, folder):
    return [ref(f"{owner}/{folder}/{axle.name} {side}") for axle in axles for side, _ in SIDES]


def steering_wheel_model():
    """The cab's steering wheel, its rim across the truck's forward axis (the drivetrain turns it about
    that axis)."""
    m = Model(COMMON, "Steering Wheel", shadows=False)
    rim = [(0.21 * math.cos(2 * math.pi * i / 16), 0.21 * math.sin(2 * math.pi * i / 16), 0.0) for i in range(17)]
    m.add(TRIM, tube(rim, 0.018, 6, caps=False))
    for angle in (0, 120, 240):
        m.add(TRIM, tube([(0, 0, 0.02), (0.2, 0, 0.0)], 0.015, 5), Pose.euler(z=angle - 90))
    m.add(TRIM, cylinder((0, 0, -0.08), (0, 0, 0.03), 0.05, 10))
    return m


STEERING_WHEEL = steering_wheel_model()


# ---------------------------------------------------------------- lights, effects, cameras


def brake_lights(z, y, half_width):
    return [obj(f"Brake Light {side}", position=(sign * half_width, y, z - 0.1),
                components=[comp("Light", color=[1, 0.1, 0.05, 1], intensity=0, range=6)])
            for side, sign in SIDES]


def headlights(z, y):
    return obj("Headlights", position=(0, y, z),
               components=[comp("Projector", fieldOfView=50, aspectRatio=2, farClipPlane=60, color=[1, 0.95, 0.8, 1], intensity=1.5),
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


def far_view(high_behind):
    """High over the truck and behind it, looking at the road well ahead of it, so that what comes over
    a crest or round a bend is in the picture with the truck in its lower half."""
    x, y, z = high_behind
    height, ahead = 1.25 * y, max(20.0, 1.4 * -z)
    return obj("High View", position=(x, round(height, 2), z),
               rotation=(round(math.degrees(math.atan2(height, ahead - z)), 1), 0, 0))


def cameras(cab, front_z, width, high_behind):
    """The switcher's views, in switching order: the driver's seat, beside the front wheel, high behind."""
    return obj("Cameras", children=[
        cab,
        obj("Wheel View", position=(-(width / 2 + 0.55), 1.2, front_z - 1.6), rotation=(6, 4, 0)),
        far_view(high_behind),
    ])


# ---------------------------------------------------------------- the asset


def driven_wheels(t):
    return 2 * (len(t.axles) - t.steered_axles)


def towed_mass(t):
    return t.trailer.mass if t.trailer else 0.0


def truck_controller(t):
    d = t.drivetrain
    radius, driven, towed = t.axles[-1].radius, driven_wheels(t), towed_mass(t)
    fields = dict(
        canControl=True, hasTrailer=t.trailer is not None,
        Wheel_Colliders=wheel_refs("truck", t.axles, "Wheels"),
        Wheel_Transforms=wheel_refs("truck", t.axles, "Wheel Meshes"),
        forwardWheelCount=2 * t.steered_axles,
        cameraHeight=t.camera[1], cameraHeightTrailer=t.camera[3],
        cameraDistance=t.camera[0], cameraDistanceTrailer=t.camera[2],
        MaxSpeed=d.max_speed, numberOfGears=d.gears, GearShiftDelay=d.shift_delay,
        backLights=[ref("truck/Brake Light Left"), ref("truck/Brake Light Right")],
        frontLight=ref("truck/Headlights"), backLightMaterial=ref("truck/Body/Brake Glass"),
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


def build(t):
    """The truck's resource object, and every model it draws (to be written)."""
    d = t.drivetrain
    wheels = WheelModels(t.folder)
    cab, steering_wheel, cab_models = cab_view(t.folder, t.seat, t.steering_wheel, t.body, t.width)
    components = [
        comp("Rigidbody", mass=d.mass, drag=drag(d, towed_mass(t)), angularDrag=0.6),
        *[comp("BoxCollider", center=list(c), size=list(s)) for c, s in t.hull],
        truck_controller(t),
        comp("TruckSound", engineSound=f"sounds/engine_{d.engine}.wav", gearSound="sounds/truck_gear.wav",
             crashSound="sounds/truck_crash.wav", minPitch=d.pitch[0], maxPitch=d.pitch[1], crashMinImpactSpeed=6),
        comp("ImpactDamage", damageMultiplier=10, minimumImpactVelocity=2),
        comp("CameraSwitcher"),
    ]
    children = [
        obj("Centre Of Mass", position=d.centre_of_mass),
        obj("Wheels", children=wheel_colliders(t.axles, t.suspension)),
        obj("Wheel Meshes", children=wheels.meshes(t.axles, t.suspension)),
        obj("Body", children=t.body.objects()),
        obj("Cab Interior", children=[
            # the drivetrain turns this object about the truck's forward axis
            obj("Steering Wheel", position=steering_wheel, children=STEERING_WHEEL.objects()),
        ]),
        *brake_lights(t.rear_z, t.lamp_y, t.lamp_half_width),
        headlights(t.headlight[1], t.headlight[0]),
        obj("Reverse Alarm", position=(0, 1.0, t.rear_z), components=[comp("AudioSource")]),
        *[exhaust("Exhaust" if n == 0 else f"Exhaust {n + 1}", p, rot) for n, (p, rot) in enumerate(t.exhausts)],
        road_dust("Road Dust", t.rear_z - 0.3, t.width),
        cameras(cab, t.front_z, t.width, t.high_view),
        *[part for part, _ in t.parts],
    ]
    models = [t.body, STEERING_WHEEL] + cab_models + [m for _, ms in t.parts for m in ms]
    if t.bed:
        children += [bed_colliders(t.bed), cargo_volume(t.bed), *cargo_templates(t.bed, t.cargo_loads)]
    if t.trailer:
        trailer_wheels = WheelModels(t.folder)
        children.append(build_trailer(t.trailer, drag(d, towed_mass(t)), trailer_wheels))
        models += [t.trailer.body] + list(trailer_wheels.models.values())
    models += list(wheels.models.values())
    root = obj(t.name, ident="truck", tag="Player", layer="Player", components=components, children=children)
    return root, models


def build_trailer(s, body_drag, wheels):
    """A semi-trailer whose nose rests on the tractor's fifth wheel, joined there by a hinge about up."""
    bed = s.bed
    return obj("Trailer", ident="trailer", layer="Truck", position=s.kingpin, components=[
        comp("Rigidbody", mass=s.mass, drag=body_drag, angularDrag=0.6),
        *[comp("BoxCollider", center=list(c), size=list(sz)) for c, sz in s.hull],
        comp("HingeJoint", connectedBody=ref("truck"), anchor=[0, s.kingpin_height, 0], axis=[0, 1, 0],
             breakForce=s.break_force),
        comp("TrailerController", wheelColliders=wheel_refs("trailer", s.axles, "Wheels"),
             wheelTransforms=wheel_refs("trailer", s.axles, "Wheel Meshes"), brakeTorque=s.brake_torque,
             itemsList=[ref(f"trailer/Cargo {i} {kind}") for i, kind in enumerate(CARGO_KINDS)]),
    ], children=[
        obj("Wheels", children=wheel_colliders(s.axles, s.suspension)),
        obj("Wheel Meshes", children=wheels.meshes(s.axles, s.suspension)),
        obj("Body", children=s.body.objects()),
        *[obj(f"Tail Lamp {side}", position=(sign * 1.1, 1.0, bed.z_back - 0.2),
              components=[comp("Light", color=[1, 0.1, 0.05, 1], intensity=0.4, range=4)]) for side, sign in SIDES],
        road_dust("Trailer Dust", bed.z_back - 0.4, 2.5),
        bed_colliders(bed),
        cargo_volume(bed),
        *cargo_templates(bed, s.cargo_loads),
    ])
