"""Cargostar 1710: a square-cut medium cab-over of the seventies with twin round headlamps, a chrome
bumper and a stake bed with wooden sides."""

from ..asset import Axle, Truck, truck_folder
from ..bodies import deck, rear_end, rear_guards
from ..cab import CabOver, above, below
from ..cargo import Bed
from ..geometry import block
from ..model import Model
from ..paints import CHROME, STEEL, TRIM, WOOD, paint
from ..parts import frame_rails, round_lamp, round_tank, stack
from ..tuning import Drivetrain, Suspension
from ..wheels import WheelStyle

NAME = "Cargostar 1710"
CREAM = paint("Paint", (0.92, 0.89, 0.8))
STRIPE = paint("Stripe", (0.1, 0.38, 0.22))


def body(axles, bed):
    m = Model(truck_folder(NAME), "Body")
    cab = CabOver(CREAM, width=2.3, bottom=1.2, top=2.95, back=1.45, front=3.1, rake=0.06, belt=2.0, corner=0.05,
                  roof=0.05, lower=CHROME, bumper=(0.72, 1.1), grille=(1.3, 1.8, 1.3, 6), grille_bars=CHROME,
                  lamps=(0.95, 0.98, 0.16, 0.08), visor=TRIM, door=(1.55, 2.95), door_glass=2.05, axle=2.2,
                  wheel_radius=0.48, half_track=0.98, mirror=(1.45, 2.35)).build(m)
    for face in ("front", "left", "right"):
        m.add(STRIPE, cab.decal(face, [above(1.85), below(1.98)], lift=0.005))
    m.add(TRIM, block((0, 2.47, 3.075), (0.05, 0.9, 0.03)).mesh())  # the split windscreen's centre post
    for x in (-0.86, -0.64, 0.64, 0.86):
        m.add_all(round_lamp((x, 1.55, 3.11), 0.18, housing=CHROME))
    m.add_all(frame_rails(0.46, 1.0, -4.1, 3.0))
    m.add_all(round_tank(-0.95, 0.85, 0.4, 0.5, 1.1, CHROME))
    m.add(STEEL, block((0.98, 0.85, 0.4), (0.45, 0.45, 0.6)).mesh())
    m.add_all(stack(0.95, 1.3, 1.0, 3.3, diameter=0.12, paint=STEEL, curve_back=False))
    deck(m, bed, STEEL, WOOD, side=WOOD, headboard=STEEL, stakes=4, stake_paint=TRIM)
    rear_guards(m, axles[1:], TRIM)
    rear_end(m, bed.z_back - 0.06, 0.95, 1.0)
    return m


def truck():
    steer = WheelStyle("rib", "disc", paint("Rim", (0.82, 0.8, 0.74), gloss=0.35), STEEL, holes=5, hub_cap=True)
    drive = WheelStyle("block", "disc", paint("Rim", (0.82, 0.8, 0.74), gloss=0.35), STEEL, holes=5)
    axles = [Axle("Front", 2.2, 0.98, 0.48, 0.26, steer), Axle("Rear", -2.3, 0.8, 0.48, 0.24, drive, twin=True)]
    bed = Bed(floor_y=1.35, z_front=1.25, z_back=-4.05, width=2.3, wall=0.85, load_height=1.6)
    return Truck(
        name=NAME, axles=axles,
        suspension=Suspension(travel=0.33, spring=110000, damper=22000, wheel_mass=50, side_grip=0.8),
        drivetrain=Drivetrain(
            mass=6500, wheel_power=56, pull_away=2.2, top_speed=83, gears=8, brake_power=8.8e7,
            shift_delay=0.45, max_steer=40, min_steer=8, centre_of_mass=(0, 0.6, 0.4), pitch=(0.6, 1.6),
            engine="medium_diesel"),
        hull=[((0, 2.05, 2.3), (2.3, 1.7, 1.65))],
        body=body(axles, bed), bed=bed,
        cargo_loads={"Wood": (2, 6), "Barrel1": (1, 12), "Barrel2": (1, 12), "Box1": (2, 12), "Box2": (1, 6)},
        camera=(11, 4.2, 0, 0), seat=(-0.55, 2.45, 2.3), high_view=(0, 7, -15),
        front_z=3.2, rear_z=bed.z_back - 0.12, lamp_y=0.95, lamp_half_width=1.0, headlight=(1.55, 3.15),
        exhausts=[((0.95, 3.3, 1.0), (-90, 0, 0))], steering_wheel=(-0.55, 2.1, 2.75), width=2.4)
