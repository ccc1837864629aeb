"""Man TGM: a 6x4 tipper in municipal orange, its steel body's front reaching over the cab's roof."""

from ..asset import Axle, Truck, truck_folder
from ..bodies import rear_end, rear_guards, tipper_body
from ..cab import CabOver
from ..cargo import Bed
from ..geometry import block, cylinder
from ..model import Model
from ..paints import ALLOY, CHROME, STEEL, TRIM, paint
from ..parts import battery_box, beacon, box_tank, frame_rails
from ..tuning import Drivetrain, Suspension
from ..wheels import WheelStyle

NAME = "Man TGM"
ORANGE = paint("Paint", (0.95, 0.42, 0.05))
BODY_GREY = paint("Tipper", (0.5, 0.52, 0.52), gloss=0.25)


def body(axles, bed):
    m = Model(truck_folder(NAME), "Body")
    CabOver(ORANGE, width=2.3, bottom=1.3, top=3.0, back=1.3, front=3.25, rake=0.24, belt=2.15, corner=0.15,
            lower=TRIM, bumper=(0.7, 1.3), grille=(1.5, 2.05, 1.5, 4), grille_bars=CHROME,
            lamps=(1.02, 0.76, 0.4, 0.15), door=(1.5, 3.0), door_glass=2.3, axle=2.3, wheel_radius=0.5,
            half_track=0.98, mirror=(1.45, 2.55), badge=CHROME).build(m)
    m.add_all(beacon(-0.7, 3.0, 2.5))
    m.add_all(beacon(0.7, 3.0, 2.5))
    m.add_all(frame_rails(0.46, 1.1, -4.0, 3.0))
    m.add_all(box_tank(-0.98, 0.95, 0.4, (0.55, 0.6, 1.0)))
    m.add_all(battery_box(0.98, 0.95, 0.45))
    m.add(STEEL, block((0, bed.floor_y - 0.3, bed.z_mid), (1.2, 0.2, bed.length)).mesh())  # the tipping frame
    m.add(CHROME, cylinder((0, 1.2, bed.z_front - 0.1), (0, bed.floor_y - 0.2, bed.z_front - 0.1), 0.1, 12))  # ram
    tipper_body(m, bed, BODY_GREY, ribs=4, rim=STEEL, canopy=0.5)
    m.add(ORANGE, block((0, bed.floor_y + 0.5, bed.z_back - 0.08), (bed.width + 0.1, 0.25, 0.04)).mesh())
    rear_guards(m, axles[1:], TRIM)
    rear_end(m, bed.z_back - 0.15, 0.95, 1.0)
    return m


def truck():
    steer = WheelStyle("block", "disc", ALLOY, STEEL, holes=6, hub_cap=True)
    drive = WheelStyle("lug", "disc", ALLOY, STEEL, holes=6)
    axles = [Axle("Front", 2.3, 0.98, 0.5, 0.32, steer),
             Axle("Rear", -1.3, 0.8, 0.5, 0.3, drive, twin=True),
             Axle("Rear 2", -2.65, 0.8, 0.5, 0.3, drive, twin=True)]
    bed = Bed(floor_y=1.65, z_front=0.85, z_back=-3.9, width=2.2, wall=1.0, load_height=1.5, headboard=1.2)
    return Truck(
        name=NAME, axles=axles,
        suspension=Suspension(travel=0.35, spring=170000, damper=32000, wheel_mass=70, side_grip=0.8),
        drivetrain=Drivetrain(
            mass=11000, wheel_power=130, pull_away=2.5, top_speed=87, gears=12, brake_power=1.5e8,
            shift_delay=0.3, max_steer=40, min_steer=8, centre_of_mass=(0, 0.7, 0.5), pitch=(0.6, 1.55),
            engine="euro_six"),
        hull=[((0, 2.15, 2.25), (2.3, 1.7, 2.0))],
        body=body(axles, bed), bed=bed,
        cargo_loads={"Wood": (3, 5), "Barrel1": (1, 12), "Barrel2": (1, 12), "Box1": (2, 9), "Box2": (1, 6)},
        camera=(12, 4.8, 0, 0), seat=(-0.55, 2.85, 2.4), high_view=(0, 8, -16),
        front_z=3.35, rear_z=bed.z_back - 0.2, lamp_y=0.95, lamp_half_width=1.0, headlight=(1.02, 3.4),
        exhausts=[((0.95, 0.6, 0.0), (0, 90, 0))], steering_wheel=(-0.55, 2.4, 2.85), width=2.45)
