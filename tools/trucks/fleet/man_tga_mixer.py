"""Man TGA Mixer: a 6x4 concrete mixer. A short white cab-over, and behind it the tilted drum in orange
with white spiral stripes that turns all the time, a water tank, the hopper and chute at the back."""

import math

from scene_json import comp, obj

from ..asset import Axle, Truck, truck_folder
from ..bodies import rear_end, rear_guards
from ..cab import CabOver
from ..geometry import Mesh, Pose, block, cylinder, disc, lathe
from ..model import Model
from ..paints import ALLOY, CHROME, STEEL, TRIM, paint
from ..parts import battery_box, box_tank, frame_rails, ladder
from ..tuning import Drivetrain, Suspension
from ..wheels import WheelStyle

NAME = "Man TGA Mixer"
WHITE = paint("Paint", (0.93, 0.93, 0.92))
GREY = paint("Lower", (0.32, 0.33, 0.35), gloss=0.3)
ORANGE = paint("Drum", (0.95, 0.45, 0.08))
STRIPE = paint("Stripe", (0.95, 0.95, 0.93))
DRUM_AT = (0.0, 2.55, -0.45)   # the drum's middle
DRUM_TILT = 12.0               # degrees its back end rises
# The drum's outline along its axis (radius, position), from its closed front end to the open back.
DRUM = [(0.0, 2.45), (0.5, 2.38), (1.0, 1.6), (1.17, 0.7), (1.15, -0.2), (0.98, -1.3), (0.6, -2.2), (0.44, -2.45)]


def drum_model():
    """The drum, its cells painted orange or white by where two spiral bands run round it."""
    m = Model(truck_folder(NAME), "Drum")
    segments, steps = 28, 5
    outline = []
    for (r0, z0), (r1, z1) in zip(DRUM, DRUM[1:]):
        outline += [(r0 + (r1 - r0) * k / steps, z0 + (z1 - z0) * k / steps) for k in range(steps)]
    outline.append(DRUM[-1])
    cells = {ORANGE: Mesh(), STRIPE: Mesh()}
    for (r0, z0), (r1, z1) in zip(outline, outline[1:]):
        nr, nz = z0 - z1, r1 - r0  # outward across this ring (the outline runs toward -z)
        norm = math.hypot(nr, nz)
        nr, nz = nr / norm, nz / norm
        for s in range(segments):
            a0, a1 = 2 * math.pi * s / segments, 2 * math.pi * (s + 1) / segments
            turn = (s + 0.5) / segments + (z0 + z1) / 2 / 1.6  # two bands, one turn per 1.6 m
            band = (turn * 2) % 1.0 < 0.3
            corners = [(r0, z0, a0), (r0, z0, a1), (r1, z1, a1), (r1, z1, a0)]
            points = [(r * math.cos(a), r * math.sin(a), z) for r, z, a in corners]
            mid = (a0 + a1) / 2
            cells[STRIPE if band else ORANGE].polygon(points, (nr * math.cos(mid), nr * math.sin(mid), nz))
    for p, mesh in cells.items():
        m.add(p, mesh)
    m.add(TRIM, disc((0, 0, DRUM[-1][1] - 0.01), (0, 0, -1), DRUM[-1][0] * 0.95, 20))
    m.add(STEEL, lathe([(1.13, -0.55), (1.2, -0.5), (1.2, -0.3), (1.13, -0.25)], 28))  # the roller track
    return m


def drum_part():
    """The drum on its mount: the mount holds the tilt, the drum turns about its own axis."""
    model = drum_model()
    drum = obj("Drum", components=[comp("RotateScript", currentRotationStep=8, rotationStep=8, rotationTime=0.06,
                                        z=True)], children=model.objects())
    return obj("Drum Mount", position=DRUM_AT, rotation=(DRUM_TILT, 0, 0), children=[drum]), [model]


def body(axles):
    m = Model(truck_folder(NAME), "Body")
    CabOver(WHITE, width=2.44, bottom=1.35, top=3.15, back=2.35, front=4.25, rake=0.26, belt=2.25, corner=0.18,
            lower=GREY, bumper=(0.72, 1.35), grille=(1.55, 2.15, 1.7, 4), grille_bars=CHROME,
            lamps=(1.08, 0.8, 0.42, 0.16), visor=WHITE, door=(2.55, 4.0), door_glass=2.4, axle=2.8,
            wheel_radius=0.505, half_track=1.02, mirror=(1.56, 2.65), badge=CHROME).build(m)
    m.add_all(frame_rails(0.46, 1.1, -3.6, 4.05))
    m.add_all(box_tank(-1.0, 0.95, 1.2, (0.55, 0.6, 1.1)))
    m.add_all(battery_box(1.0, 0.95, 1.3))
    m.add(WHITE, lathe([(0, -0.9), (0.22, -0.9), (0.26, -0.85), (0.26, 0.85), (0.22, 0.9), (0, 0.9)], 16,
                       Pose.euler(y=90, at=(0, 3.0, 2.12))))  # the water tank across the front of the drum
    for x in (-0.6, 0.6):
        m.add(GREY, block((x, 2.55, 2.12), (0.08, 0.7, 0.3)).mesh())
    # the drum's pedestal in front and its rollers behind, the sub-frame under it
    m.add(GREY, block((0, 1.75, 1.75), (1.2, 1.0, 0.3), bevel=0.05).mesh())
    for x in (-0.55, 0.55):
        m.add(GREY, block((x, 1.8, -2.75), (0.25, 1.6, 0.35)).mesh())
        m.add(STEEL, cylinder((x - 0.15, 2.2, -2.7), (x + 0.15, 2.2, -2.7), 0.16, 12))
    m.add(GREY, block((0, 1.25, -0.4), (1.3, 0.25, 5.0)).mesh())
    # hopper and chute over the back, a ladder up to them
    m.add(STEEL, lathe([(0.15, 0), (0.55, 0.7), (0.62, 0.75), (0.62, 0.8)], 16, Pose.euler(x=-90, at=(0, 3.05, -3.3))))
    m.add(STEEL, block((0, 2.55, -3.55), (0.5, 0.12, 0.9)).mesh())
    m.add(STEEL, block((0, 2.2, -3.95), (0.45, 0.08, 0.8)).mesh())
    m.add_all(ladder(0.75, 0.6, 3.3, -3.5, 0.45, 7, ALLOY, slope=0.3))
    m.add(ALLOY, block((0.75, 3.3, -3.25), (0.7, 0.05, 0.6)).mesh())
    rear_guards(m, axles[1:], GREY)
    rear_end(m, -3.62, 0.95, 1.0)
    return m


def truck():
    road = WheelStyle("rib", "disc", ALLOY, CHROME, holes=6, hub_cap=True)
    drive = WheelStyle("block", "disc", ALLOY, STEEL, holes=6)
    axles = [Axle("Front", 2.8, 1.02, 0.505, 0.32, road),
             Axle("Rear", -1.4, 0.8, 0.505, 0.3, drive, twin=True),
             Axle("Rear 2", -2.75, 0.8, 0.505, 0.3, drive, twin=True)]
    return Truck(
        name=NAME, axles=axles,
        suspension=Suspension(travel=0.35, spring=180000, damper=34000, wheel_mass=70, side_grip=0.8),
        drivetrain=Drivetrain(
            mass=13500, wheel_power=125, pull_away=2.3, top_speed=86, gears=12, brake_power=1.6e8,
            shift_delay=0.35, max_steer=38, min_steer=8, centre_of_mass=(0, 0.7, 0.4), pitch=(0.55, 1.45),
            engine="euro_six"),
        hull=[((0, 2.25, 3.3), (2.44, 1.8, 1.9)), ((0, 2.55, -0.45), (2.3, 1.9, 4.8))],
        body=body(axles), parts=[drum_part()],
        camera=(13, 5.0, 0, 0), seat=(-0.6, 2.95, 3.35), high_view=(0, 9, -17),
        front_z=4.3, rear_z=-3.7, lamp_y=0.95, lamp_half_width=1.0, headlight=(1.08, 4.4),
        exhausts=[((0.95, 0.6, 0.4), (0, 90, 0))], steering_wheel=(-0.6, 2.45, 3.8), width=2.5)
