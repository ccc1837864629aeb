"""Ford F550: a heavy pickup chassis cab with a flatbed, twin rear tyres, a tall chrome grille."""

from ..asset import Axle, Truck, truck_folder
from ..cab import above, below, door, hood, pillar_windows, shell, window
from ..cargo import Bed
from ..geometry import block
from ..model import Model
from ..paints import ALLOY, CHROME, INTERIOR, STEEL, TRIM, WOOD, paint
from ..parts import (both_sides, bumper, frame_rails, grille, lamp, mirror, mud_flap, quarter_fender, round_tank,
                     step, tail_cluster)
from ..tuning import Drivetrain, Suspension
from ..wheels import WheelStyle

NAME = "Ford F550"
WHITE = paint("Paint", (0.86, 0.87, 0.88))


def body(bed):
    m = Model(truck_folder(NAME), "Body")
    cab = shell(2.0, 0.95, 2.15, -0.2, 1.55, belt=1.48, rake=0.6, corner=0.1, roof=0.08)
    bonnet = hood(1.94, 0.95, 1.5, 1.5, 3.02, nose_drop=0.08, bevel=0.07)
    m.add(WHITE, cab.mesh()).add(WHITE, bonnet.mesh())
    m.add_all(window(cab, "screen", inset=0.07))
    m.add(TRIM, block((0, 1.485, 1.55), (1.9, 0.03, 0.12)).mesh())  # the cowl's wiper gap
    for side in ("left", "right"):
        m.add_all(pillar_windows(cab, side, 1.52, 2.06, -0.08, 1.6))
        m.add_all(door(cab, side, -0.12, 1.45, 1.0, 2.1, 1.42))
    m.add_all(window(cab, "back", [above(1.55), below(2.05)], inset=0.25))
    # the front: a tall chrome grille between swept headlamps, a chrome bumper
    m.add_all(grille((0, 1.13, 3.03), 1.05, 0.52, 3, frame=CHROME, back=TRIM))
    m.add_all(both_sides(lambda x: lamp((x, 1.2, 2.98), (0.36, 0.3, 0.1), "front"), 0.76))
    m.add_all(bumper((0, 0.66, 3.12), (2.06, 0.3, 0.22), CHROME, bevel=0.06))
    m.add(TRIM, block((0, 0.66, 3.24), (1.2, 0.08, 0.02)).mesh())
    m.add_all(both_sides(lambda x: quarter_fender(x, 2.1, 0.41, 0.16, TRIM, 10, 170), 0.96))
    m.add_all(both_sides(lambda x: mirror(x, 1.78, 1.3, (x * 0.84, 1.7, 1.3), 0.42, 0.24), 1.24))
    m.add_all(both_sides(lambda x: step(x, 0.78, 0.7, 1.3, 0.2, paint=TRIM), 0.98))
    # chassis, tank and the flatbed with its wooden deck, side boards and window guard
    m.add_all(frame_rails(0.45, 0.8, -3.45, 3.0))
    m.add_all(round_tank(0.72, 0.62, -0.95, 0.44, 1.0, ALLOY))
    m.add(STEEL, block((0, bed.floor_y - 0.16, bed.z_mid), (2.34, 0.18, bed.length)).mesh())
    m.add(WOOD, block((0, bed.floor_y - 0.035, bed.z_mid), (2.3, 0.07, bed.length)).mesh())
    for x in (-1.16, 1.16):
        m.add(STEEL, block((x, bed.floor_y + 0.28, bed.z_mid), (0.06, 0.56, bed.length)).mesh())
    m.add(STEEL, block((0, bed.floor_y + 0.28, bed.z_back - 0.03), (2.38, 0.56, 0.06)).mesh())
    m.add(STEEL, block((0, bed.floor_y + 0.6, bed.z_front + 0.05), (2.38, 1.2, 0.08)).mesh())
    for i in range(5):
        m.add(TRIM, block((-0.9 + 0.45 * i, bed.floor_y + 0.82, bed.z_front + 0.1), (0.05, 0.7, 0.05)).mesh())
    for i, z in enumerate((-1.3, -2.4)):
        for x in (-1.2, 1.2):
            m.add(TRIM, block((x, bed.floor_y + 0.3, z), (0.04, 0.58, 0.08)).mesh())
    m.add_all(both_sides(lambda x: quarter_fender(x, -2.1, 0.41, 0.5, TRIM, 0, 180, 0.04), 0.8))
    m.add_all(both_sides(lambda x: mud_flap(x, -2.7, 0.75, 0.5, 0.5), 0.8))
    m.add_all(both_sides(lambda x: tail_cluster(x, 0.95, bed.z_back - 0.06, 0.3, 0.18), 0.95))
    m.add(TRIM, block((0, 0.7, bed.z_back - 0.08), (1.9, 0.14, 0.14), bevel=0.02).mesh())
    m.add(CHROME, block((0, 0.7, bed.z_back - 0.16), (0.2, 0.12, 0.12)).mesh())  # the hitch
    # the cab inside: a dashboard and a bench, seen from the driver's seat
    m.add(TRIM, block((0, 1.42, 1.3), (1.9, 0.22, 0.38), bevel=0.05).mesh())
    m.add(INTERIOR, block((0, 1.18, 0.12), (1.86, 0.45, 0.55)).mesh())
    m.add(INTERIOR, block((0, 1.65, -0.1), (1.86, 0.7, 0.12)).mesh())
    return m


def truck():
    rims = WheelStyle("block", "disc", ALLOY, CHROME, holes=8, hub_cap=True)
    bed = Bed(floor_y=1.15, z_front=-0.35, z_back=-3.45, width=2.2, wall=0.55, load_height=1.3)
    return Truck(
        name=NAME,
        axles=[Axle("Front", 2.1, 0.86, 0.41, 0.24, rims),
               Axle("Rear", -2.1, 0.78, 0.41, 0.22, WheelStyle("block", "disc", ALLOY, CHROME, holes=8), twin=True)],
        suspension=Suspension(travel=0.35, spring=80000, damper=16000, wheel_mass=35, side_grip=0.8),
        drivetrain=Drivetrain(
            mass=4000, wheel_power=110, pull_away=3.5, top_speed=120, gears=10, brake_power=4.4e7,
            shift_delay=0.2, max_steer=42, min_steer=10, centre_of_mass=(0, 0.5, 0.4), pitch=(0.8, 2.0),
            engine="pickup_v8"),
        hull=[((0, 1.55, 1.4), (2.0, 1.2, 3.4))],
        body=body(bed), bed=bed,
        cargo_loads={"Wood": (2, 5), "Barrel1": (1, 9), "Barrel2": (1, 9), "Box1": (1, 12), "Box2": (1, 4)},
        camera=(9, 3.5, 0, 0), seat=(-0.42, 2.0, 0.75), high_view=(0, 6, -13),
        front_z=3.1, rear_z=bed.z_back - 0.12, lamp_y=0.95, lamp_half_width=0.95, headlight=(1.2, 3.1),
        exhausts=[((0.6, 0.55, -3.5), (0, 180, 0))], steering_wheel=(-0.42, 1.7, 1.05), width=2.4)
