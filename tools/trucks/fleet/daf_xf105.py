"""Daf XF105: the very tall Super Space Cab in silver with a wide chrome-barred grille, and a 6x2
curtain-sider body with its red curtains drawn back."""

from ..asset import Axle, Truck, truck_folder
from ..bodies import curtain_frame, deck, rear_end, rear_guards
from ..cab import CabOver
from ..cargo import Bed
from ..model import Model
from ..paints import ALLOY, CHROME, STEEL, TRIM, WOOD, paint
from ..parts import air_tank, box_tank, frame_rails, sun_visor
from ..tuning import Drivetrain, Suspension
from ..wheels import WheelStyle

NAME = "Daf XF105"
SILVER = paint("Paint", (0.7, 0.72, 0.75), gloss=0.7)
GREY = paint("Lower", (0.22, 0.23, 0.25), gloss=0.4)
CURTAIN = paint("Curtain", (0.62, 0.1, 0.1), gloss=0.15)


def body(axles, bed):
    m = Model(truck_folder(NAME), "Body")
    CabOver(SILVER, width=2.49, bottom=1.35, top=3.3, back=0.9, front=3.15, rake=0.18, belt=2.3, corner=0.12,
            roof=0.12, lower=GREY, bumper=(0.62, 1.35), grille=(1.5, 2.25, 1.95, 5), grille_bars=CHROME,
            lamps=(1.02, 0.86, 0.46, 0.18), high_roof=(4.0, 0.95, 2.95), door=(1.15, 2.9), door_glass=2.4,
            axle=1.95, wheel_radius=0.505, half_track=1.02, mirror=(1.6, 2.7), badge=CHROME).build(m)
    m.add_all(sun_visor(3.34, 3.08, 2.4, 0.4, SILVER))
    m.add_all(frame_rails(0.46, 1.08, -6.4, 2.95))
    m.add_all(box_tank(-1.0, 0.95, 0.0, (0.6, 0.62, 1.5)))
    m.add_all(air_tank(0.98, 0.9, 0.2, 1.1))
    deck(m, bed, STEEL, WOOD, side=ALLOY, side_height=bed.wall)
    curtain_frame(m, bed, SILVER, CURTAIN, roof_height=2.5, posts=4)
    rear_guards(m, axles[1:], TRIM)
    rear_end(m, bed.z_back - 0.06, 0.95, 1.02)
    return m


def truck():
    steer = WheelStyle("rib", "disc", ALLOY, CHROME, holes=6, hub_cap=True)
    drive = WheelStyle("block", "disc", ALLOY, STEEL, holes=6)
    tag = WheelStyle("rib", "disc", ALLOY, STEEL, holes=6)
    axles = [Axle("Front", 1.95, 1.02, 0.505, 0.32, steer),
             Axle("Rear", -2.4, 0.8, 0.505, 0.3, drive, twin=True),
             Axle("Tag", -3.75, 1.0, 0.505, 0.36, tag)]
    bed = Bed(floor_y=1.45, z_front=0.05, z_back=-6.2, width=2.45, wall=0.7, load_height=2.3, headboard=2.4)
    return Truck(
        name=NAME, axles=axles,
        suspension=Suspension(travel=0.35, spring=165000, damper=31000, wheel_mass=65, side_grip=0.8),
        drivetrain=Drivetrain(
            mass=12500, wheel_power=118, pull_away=2.3, top_speed=82.5, gears=12, brake_power=1.75e8,
            shift_delay=0.35, max_steer=40, min_steer=7, centre_of_mass=(0, 0.65, 0.2), pitch=(0.47, 1.38),
            engine="euro_six"),
        hull=[((0, 2.35, 2.05), (2.49, 2.0, 2.2))],
        body=body(axles, bed), bed=bed,
        cargo_loads={"Wood": (2, 6), "Barrel1": (1, 20), "Barrel2": (1, 20), "Box1": (1, 16), "Box2": (1, 12)},
        camera=(14, 5.0, 0, 0), seat=(-0.6, 3.05, 2.1), high_view=(0, 9, -18),
        front_z=3.25, rear_z=bed.z_back - 0.12, lamp_y=0.95, lamp_half_width=1.02, headlight=(1.02, 3.3),
        exhausts=[((0.95, 0.6, -0.5), (0, 90, 0))], steering_wheel=(-0.6, 2.6, 2.7), width=2.55)
