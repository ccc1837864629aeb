"""Scania R730: the tall Topline cab in deep red over black, a chrome light bar on the roof, and a
heavy 6x4 platform with stanchions behind a steel headboard."""

from ..asset import Axle, Truck, truck_folder
from ..bodies import deck, rear_end, rear_guards
from ..cab import CabOver, above, below
from ..cargo import Bed
from ..geometry import block
from ..model import Model
from ..paints import ALLOY, CHROME, STEEL, TRIM, WOOD, paint
from ..parts import air_tank, box_tank, frame_rails, roof_lamps
from ..tuning import Drivetrain, Suspension
from ..wheels import WheelStyle

NAME = "Scania R730"
RED = paint("Paint", (0.55, 0.03, 0.05), gloss=0.75)
BLACK = paint("Lower", (0.06, 0.06, 0.07), gloss=0.6)


def body(axles, bed):
    m = Model(truck_folder(NAME), "Body")
    cab = CabOver(RED, width=2.5, bottom=1.3, top=3.95, back=0.95, front=3.25, rake=0.3, belt=2.3, corner=0.14,
                  roof=0.14, lower=BLACK, bumper=(0.62, 1.35), grille=(1.5, 2.2, 1.7, 6), grille_bars=TRIM,
                  lamps=(1.05, 0.86, 0.44, 0.14), visor=BLACK, door=(1.25, 3.0), door_glass=2.45, axle=2.0,
                  wheel_radius=0.53, half_track=1.02, mirror=(1.6, 2.75), badge=CHROME).build(m)
    for face in ("left", "right"):
        m.add(BLACK, cab.decal(face, [above(1.3), below(1.7)], lift=0.005))
    m.add(CHROME, block((0, 2.31, 3.26), (1.6, 0.05, 0.03)).mesh())  # the grille's chrome top edge
    m.add_all(roof_lamps(3.98, 2.9, 1.05, 6))
    m.add_all(frame_rails(0.46, 1.12, -5.3, 3.0))
    m.add_all(box_tank(-1.02, 0.95, 0.1, (0.62, 0.65, 1.6), ALLOY))
    m.add_all(air_tank(1.0, 0.9, 0.3, 1.1))
    for x in (-1.26, 1.26):
        m.add(RED, block((x, 0.95, 0.1), (0.04, 0.6, 1.75)).mesh())
    deck(m, bed, BLACK, WOOD, side=None, headboard=STEEL, stakes=6, stake_paint=CHROME)
    for i in range(5):
        m.add(TRIM, block((0, bed.floor_y + 0.25 + 0.3 * i, bed.z_front + 0.12), (2.4, 0.06, 0.05)).mesh())
    for x in (-1.28, 1.28):
        m.add(CHROME, block((x, bed.floor_y - 0.12, bed.z_mid), (0.04, 0.12, bed.length)).mesh())
    rear_guards(m, axles[1:], BLACK)
    rear_end(m, bed.z_back - 0.06, 0.95, 1.0)
    return m


def truck():
    steer = WheelStyle("rib", "spoke", ALLOY, CHROME, holes=8, hub_cap=True)
    drive = WheelStyle("block", "spoke", ALLOY, CHROME, holes=8)
    axles = [Axle("Front", 2.0, 1.02, 0.53, 0.33, steer),
             Axle("Rear", -1.7, 0.8, 0.53, 0.3, drive, twin=True),
             Axle("Rear 2", -3.05, 0.8, 0.53, 0.3, drive, twin=True)]
    bed = Bed(floor_y=1.5, z_front=0.3, z_back=-5.3, width=2.45, wall=0.9, load_height=1.7, headboard=1.6)
    return Truck(
        name=NAME, axles=axles,
        suspension=Suspension(travel=0.35, spring=170000, damper=32000, wheel_mass=70, side_grip=0.8),
        drivetrain=Drivetrain(
            mass=11500, wheel_power=150, pull_away=2.6, top_speed=87.5, gears=14, brake_power=1.6e8,
            shift_delay=0.25, max_steer=40, min_steer=7, centre_of_mass=(0, 0.65, 0.4), pitch=(0.45, 1.35),
            engine="v8_diesel"),
        hull=[((0, 2.6, 2.1), (2.5, 2.6, 2.3))],
        body=body(axles, bed), bed=bed,
        cargo_loads={"Wood": (2, 6), "Barrel1": (1, 16), "Barrel2": (1, 16), "Box1": (1, 16), "Box2": (1, 10)},
        camera=(13, 5.0, 0, 0), seat=(-0.6, 3.1, 2.2), high_view=(0, 9, -17),
        front_z=3.35, rear_z=bed.z_back - 0.12, lamp_y=0.95, lamp_half_width=1.0, headlight=(1.05, 3.4),
        exhausts=[((0.95, 0.6, -0.5), (0, 90, 0))], steering_wheel=(-0.6, 2.6, 2.8), width=2.55)
