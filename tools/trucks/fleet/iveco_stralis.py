"""Iveco Stralis: a rounded white cab-over with a blue band, a 6x2 drop-side platform, and a folded
knuckle-boom crane behind the cab."""

from ..asset import Axle, Truck, truck_folder
from ..bodies import deck, rear_end, rear_guards
from ..cab import CabOver, above, below
from ..cargo import Bed
from ..geometry import Pose, block, cylinder
from ..model import Model
from ..paints import ALLOY, AMBER, CHROME, STEEL, TRIM, WOOD, paint
from ..parts import air_tank, box_tank, frame_rails
from ..tuning import Drivetrain, Suspension
from ..wheels import WheelStyle

NAME = "Iveco Stralis"
WHITE = paint("Paint", (0.94, 0.94, 0.95))
BLUE = paint("Band", (0.08, 0.22, 0.55))
CRANE = paint("Crane", (0.85, 0.15, 0.1), gloss=0.4)


def body(axles, bed):
    m = Model(truck_folder(NAME), "Body")
    cab = CabOver(WHITE, width=2.46, bottom=1.3, top=3.3, back=1.15, front=3.2, rake=0.4, belt=2.2, corner=0.3,
                  roof=0.2, lower=TRIM, bumper=(0.65, 1.3), grille=(1.45, 2.1, 1.8, 3), grille_bars=CHROME,
                  lamps=(1.05, 0.84, 0.42, 0.2), high_roof=(3.65, 1.2, 2.75), door=(1.3, 2.95), door_glass=2.35,
                  axle=2.0, wheel_radius=0.505, half_track=1.02, mirror=(1.58, 2.6), badge=ALLOY).build(m)
    for face in ("left", "right", "front"):
        m.add(BLUE, cab.decal(face, [above(1.36), below(1.44)], lift=0.005))
    m.add_all(frame_rails(0.46, 1.08, -4.9, 3.0))
    m.add_all(box_tank(-1.0, 0.95, 0.35, (0.6, 0.6, 1.3)))
    m.add_all(air_tank(0.98, 0.9, 0.4, 1.0))
    # the crane, folded: slewing base with outriggers, its column, the inner boom raised and the outer boom
    # folded down beside the column, the rams and the hook
    m.add(CRANE, block((0, 1.35, 0.55), (2.3, 0.3, 0.6)).mesh())
    m.add(CRANE, cylinder((0.45, 1.5, 0.55), (0.45, 1.75, 0.55), 0.42, 16))
    m.add(CRANE, block((0.45, 2.55, 0.55), (0.42, 1.7, 0.45), bevel=0.04).mesh())
    m.add(CRANE, block((0, 0, 0), (0.36, 0.36, 1.7), bevel=0.03).mesh(), Pose.euler(x=-62, at=(0.45, 3.7, 0.9)))
    m.add(CRANE, block((0.0, 2.75, 0.98), (0.3, 1.65, 0.3), bevel=0.03).mesh())
    m.add(CRANE, block((0.2, 3.55, 1.1), (0.7, 0.3, 0.36), bevel=0.03).mesh())
    m.add(CHROME, cylinder((0.45, 1.9, 0.85), (0.45, 3.2, 1.05), 0.06, 10))
    m.add(STEEL, cylinder((0.0, 1.9, 0.98), (0.0, 1.55, 0.98), 0.015, 6))
    m.add(TRIM, block((0.0, 1.5, 0.98), (0.12, 0.16, 0.08)).mesh())
    for x in (-1.25, 1.25):
        m.add(CRANE, block((x, 1.3, 0.55), (0.3, 0.22, 0.45)).mesh())
        m.add(TRIM, block((x, 0.8, 0.55), (0.16, 0.8, 0.16)).mesh())
        m.add(AMBER, block((x, 1.3, 0.79), (0.2, 0.14, 0.02)).mesh())
    deck(m, bed, STEEL, WOOD, side=ALLOY, headboard=ALLOY, stakes=3, stake_paint=ALLOY)
    rear_guards(m, axles[1:], TRIM)
    rear_end(m, bed.z_back - 0.06, 0.95, 1.0)
    return m


def truck():
    steer = WheelStyle("rib", "disc", ALLOY, CHROME, holes=6, hub_cap=True)
    drive = WheelStyle("block", "disc", ALLOY, STEEL, holes=6)
    tag = WheelStyle("rib", "disc", ALLOY, STEEL, holes=6)
    axles = [Axle("Front", 2.0, 1.02, 0.505, 0.32, steer),
             Axle("Rear", -2.0, 0.8, 0.505, 0.3, drive, twin=True),
             Axle("Tag", -3.35, 1.0, 0.505, 0.36, tag)]
    bed = Bed(floor_y=1.45, z_front=0.2, z_back=-5.0, width=2.4, wall=0.6, load_height=1.6, headboard=1.2)
    return Truck(
        name=NAME, axles=axles,
        suspension=Suspension(travel=0.35, spring=160000, damper=30000, wheel_mass=65, side_grip=0.8),
        drivetrain=Drivetrain(
            mass=12000, wheel_power=135, pull_away=2.4, top_speed=87, gears=12, brake_power=1.75e8,
            shift_delay=0.3, max_steer=38, min_steer=7, centre_of_mass=(0, 0.65, 0.3), pitch=(0.52, 1.5),
            engine="euro_six"),
        hull=[((0, 2.35, 2.2), (2.46, 2.0, 2.1))],
        body=body(axles, bed), bed=bed,
        cargo_loads={"Wood": (2, 6), "Barrel1": (1, 16), "Barrel2": (1, 16), "Box1": (1, 16), "Box2": (1, 8)},
        camera=(13, 4.8, 0, 0), seat=(-0.6, 3.0, 2.3), high_view=(0, 9, -17),
        front_z=3.3, rear_z=bed.z_back - 0.12, lamp_y=0.95, lamp_half_width=1.0, headlight=(1.05, 3.35),
        exhausts=[((0.95, 0.6, -0.3), (0, 90, 0))], steering_wheel=(-0.6, 2.55, 2.75), width=2.5)
