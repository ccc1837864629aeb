"""Man TGX: a tall-roofed cab-over 4x2 tractor with a three-axle flatbed semi-trailer."""

from ..asset import Axle, Trailer, Truck, truck_folder
from ..bodies import deck, rear_end, rear_guards
from ..cab import CabOver
from ..cargo import Bed
from ..geometry import block, cylinder
from ..model import Model
from ..paints import ALLOY, AMBER, CHROME, STEEL, TRIM, WOOD, paint
from ..parts import air_tank, battery_box, box_tank, frame_rails
from ..tuning import Drivetrain, Suspension
from ..wheels import WheelStyle

NAME = "Man TGX"
BLUE = paint("Paint", (0.1, 0.28, 0.55))
GREY = paint("Lower", (0.3, 0.32, 0.35), gloss=0.3)
FIFTH_WHEEL_Z = -1.3


def body(axles):
    m = Model(truck_folder(NAME), "Body")
    CabOver(BLUE, width=2.44, bottom=1.3, top=3.45, back=0.95, front=3.3, rake=0.3, belt=2.2, corner=0.2,
            lower=GREY, bumper=(0.62, 1.3), grille=(1.45, 2.12, 1.8, 5), grille_bars=CHROME,
            lamps=(1.02, 0.8, 0.46, 0.16), high_roof=(3.98, 1.0, 3.02), visor=BLUE, door=(1.3, 3.0),
            door_glass=2.38, axle=1.8, wheel_radius=0.505, half_track=1.02, mirror=(1.56, 2.7),
            badge=CHROME).build(m)
    m.add_all(frame_rails(0.45, 1.05, -2.85, 3.0))
    m.add_all(box_tank(-1.0, 0.95, 0.25, (0.6, 0.62, 1.5)))
    m.add_all(air_tank(0.95, 0.9, 0.4, 1.1))
    m.add_all(battery_box(0.98, 0.95, -0.55))
    for x in (-1.22, 1.22):
        m.add(BLUE, block((x, 0.95, 0.25), (0.04, 0.62, 1.6)).mesh())  # side skirts between the axles
    m.add(STEEL, block((0, 1.05, FIFTH_WHEEL_Z), (1.1, 0.12, 1.1)).mesh())
    m.add(TRIM, cylinder((0, 1.1, FIFTH_WHEEL_Z), (0, 1.17, FIFTH_WHEEL_Z), 0.5, 20))
    m.add(STEEL, block((0, 2.0, 0.8), (2.2, 1.4, 0.3)).mesh())  # the cab's back wall and air intake
    rear_guards(m, axles[1:])
    rear_end(m, -2.8, 0.95, 1.0)
    m.add(CHROME, cylinder((0.9, 0.62, -0.3), (0.9, 0.62, -0.9), 0.16, 14))  # the silencer under the cab
    return m


def trailer_body(bed, axles):
    m = Model(truck_folder(NAME), "Trailer Body")
    white = paint("Paint", (0.92, 0.92, 0.9))
    red = paint("Stripe", (0.75, 0.12, 0.1))
    deck(m, bed, white, WOOD, side=ALLOY, headboard=white, stakes=5, stake_paint=TRIM)
    m.add(red, block((0, bed.floor_y - 0.2, bed.z_mid), (bed.width + 0.16, 0.06, bed.length - 0.2)).mesh())
    for x in (-0.5, 0.5):
        m.add(STEEL, block((x, bed.floor_y - 0.5, bed.z_mid), (0.14, 0.45, bed.length)).mesh())
    for x in (-0.85, 0.85):
        m.add(STEEL, block((x, 0.75, -0.6), (0.12, 1.0, 0.12)).mesh())  # landing legs
        m.add(STEEL, block((x, 0.28, -0.6), (0.3, 0.06, 0.3)).mesh())
        m.add(ALLOY, block((x * 1.42, 0.78, -3.2), (0.04, 0.28, 4.6)).mesh())  # side under-run guards
    for i in range(4):
        for x in (-1.29, 1.29):
            m.add(AMBER, block((x, bed.floor_y - 0.2, -1.0 - 3.0 * i), (0.02, 0.06, 0.1)).mesh())
    rear_guards(m, axles)
    rear_end(m, bed.z_back - 0.08, 0.95, 1.05)
    return m


def truck():
    road = WheelStyle("rib", "disc", ALLOY, CHROME, holes=6, hub_cap=True)
    drive = WheelStyle("block", "disc", ALLOY, CHROME, holes=6)
    trailer_rims = WheelStyle("rib", "disc", paint("Rim", (0.75, 0.76, 0.78), gloss=0.4), STEEL, holes=6)
    bed = Bed(floor_y=1.42, z_front=1.5, z_back=-11.95, width=2.4, wall=0.6, load_height=1.8, headboard=1.6)
    trailer_axles = [Axle(f"Axle {i}", z, 0.82, 0.5, 0.3, trailer_rims, twin=True)
                     for i, z in ((1, -6.39), (2, -7.7), (3, -9.01))]
    axles = [Axle("Front", 1.8, 1.02, 0.505, 0.32, road), Axle("Rear", -1.8, 0.8, 0.505, 0.3, drive, twin=True)]
    trailer = Trailer(
        kingpin=(0, 0, FIFTH_WHEEL_Z), kingpin_height=1.2, mass=5200, break_force=600000, brake_torque=12000,
        axles=trailer_axles,
        suspension=Suspension(travel=0.25, spring=120000, damper=10000, wheel_mass=60, side_grip=0.8),
        hull=[((0, 1.2, bed.z_mid), (2.5, 0.3, bed.length))],
        body=trailer_body(bed, trailer_axles), bed=bed,
        cargo_loads={"Wood": (2, 12), "Barrel1": (1, 15), "Barrel2": (1, 15), "Box1": (1, 24), "Box2": (1, 8)})
    return Truck(
        name=NAME,
        axles=axles,
        suspension=Suspension(travel=0.35, spring=140000, damper=28000, wheel_mass=60, side_grip=0.8),
        drivetrain=Drivetrain(
            mass=7800, wheel_power=120, pull_away=3.0, top_speed=83, gears=12, brake_power=0.95e8,
            shift_delay=0.35, max_steer=28, min_steer=6, centre_of_mass=(0, 0.6, -0.3), pitch=(0.5, 1.4),
            engine="euro_six"),
        hull=[((0, 2.4, 2.1), (2.44, 2.6, 2.3)), ((0, 1.15, -0.7), (1.2, 0.3, 4.2))],
        body=body(axles), trailer=trailer,
        camera=(12, 4.5, 8, 1.5), seat=(-0.6, 3.0, 2.5), high_view=(0, 10, -24),
        front_z=3.3, rear_z=-2.82, lamp_y=0.95, lamp_half_width=1.0, headlight=(1.02, 3.42),
        exhausts=[((0.9, 0.6, -0.6), (0, 90, 0))], steering_wheel=(-0.6, 2.45, 2.85), width=2.5)
