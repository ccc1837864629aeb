"""Mack Superliner: a long-hood 6x4 in deep red and chrome. A tall square grille with the bulldog,
air cleaners on the cowl, twin stacks behind the cab, and a steel dropside body."""

from ..asset import Axle, Truck, truck_folder
from ..bodies import deck, rear_end, rear_guards
from ..cab import above, ahead_of, behind, below, door, hood, pillar_windows, shell, window
from ..cargo import Bed
from ..geometry import block, cylinder
from ..model import Model
from ..paints import ALLOY, CHROME, INTERIOR, STEEL, TRIM, WOOD, paint
from ..parts import (both_sides, bumper, flat_fender, frame_rails, grille, horn, mirror, round_lamp, round_tank,
                     stack, steps)
from ..tuning import Drivetrain, Suspension
from ..wheels import WheelStyle

NAME = "Mack Superliner"
RED = paint("Paint", (0.5, 0.04, 0.05), gloss=0.7)


def body(axles, bed):
    m = Model(truck_folder(NAME), "Body")
    bonnet = hood(1.34, 1.3, 2.45, 1.95, 4.55, nose_drop=0.05, bevel=0.06)
    m.add(RED, bonnet.mesh())
    for i in range(6):  # louvres down the hood's sides
        z = 2.3 + 0.18 * i
        for face in ("left", "right"):
            m.add(TRIM, bonnet.decal(face, [above(1.75), below(2.15), ahead_of(z), behind(z + 0.06)], lift=0.004))
    m.add(CHROME, block((0, 1.95, 4.6), (1.4, 1.4, 0.1), bevel=0.03).mesh())  # the grille's chrome shell
    m.add_all(grille((0, 1.95, 4.66), 1.18, 1.2, 9, frame=CHROME, back=TRIM, vertical=True))
    m.add(CHROME, block((0, 2.75, 4.5), (0.1, 0.18, 0.3)).mesh())  # the bulldog
    m.add_all(both_sides(lambda x: flat_fender(x, 3.4, 1.3, 1.9, 0.55, RED, drop=0.35), 1.0))
    m.add_all(both_sides(lambda x: round_lamp((x, 1.55, 4.45), 0.26, housing=CHROME), 0.95))
    m.add_all(bumper((0, 0.9, 4.75), (2.5, 0.34, 0.26), CHROME, bevel=0.06))
    cab = shell(2.3, 1.3, 3.05, 0.4, 1.95, belt=2.3, rake=0.22, corner=0.08, roof=0.1)
    m.add(RED, cab.mesh())
    m.add_all(window(cab, "screen", inset=0.08))
    m.add(TRIM, block((0, 2.66, 1.845), (0.05, 0.7, 0.2)).mesh())  # the split windscreen's centre post
    for side in ("left", "right"):
        m.add_all(pillar_windows(cab, side, 2.32, 2.95, 0.55, 2.0))
        m.add_all(door(cab, side, 0.55, 1.85, 1.4, 3.0, 2.2))
    m.add_all(window(cab, "back", [above(2.35), below(2.9)], inset=0.4))
    m.add(TRIM, block((0, 3.1, 1.9), (2.2, 0.06, 0.3)).mesh())
    for x in (-1.0, 1.0):
        # air cleaners on the cowl, out at the cab's corners where they leave the driver's view ahead
        m.add(CHROME, cylinder((x * 1.3, 2.3, 1.95), (x * 1.3, 2.95, 1.95), 0.2, 16))
        m.add_all(horn(x * 0.4, 3.12, 1.5, 0.6))
        m.add_all(stack(x * 1.05, 0.35, 1.5, 4.2, diameter=0.17))
        m.add_all(mirror(x * 1.5, 2.65, 1.8, (x * 1.15, 2.7, 1.75), 0.56, 0.24, paint=CHROME, arm=CHROME))
        m.add_all(steps(x * 1.12, 0.6, 1.2, 1.1, 2, 0.5))
    m.add_all(frame_rails(0.48, 1.15, -5.0, 4.5, height=0.3))
    m.add_all(round_tank(-1.0, 1.05, -0.3, 0.62, 1.3, ALLOY))
    m.add_all(round_tank(1.0, 1.05, -0.3, 0.62, 1.3, ALLOY))
    deck(m, bed, STEEL, WOOD, side=RED, headboard=CHROME, stakes=0)
    rear_guards(m, axles[1:], CHROME)
    rear_end(m, bed.z_back - 0.06, 1.05, 1.05)
    m.add(INTERIOR, block((0, 1.7, 0.8), (2.1, 0.5, 0.6)).mesh())
    m.add(TRIM, block((0, 2.1, 1.75), (2.1, 0.3, 0.3)).mesh())
    return m


def truck():
    rims = WheelStyle("rib", "spoke", CHROME, CHROME, holes=10, hub_cap=True)
    drive = WheelStyle("block", "spoke", CHROME, CHROME, holes=10)
    axles = [Axle("Front", 3.4, 1.0, 0.53, 0.3, rims),
             Axle("Rear", -1.6, 0.8, 0.53, 0.28, drive, twin=True),
             Axle("Rear 2", -2.95, 0.8, 0.53, 0.28, drive, twin=True)]
    bed = Bed(floor_y=1.55, z_front=0.2, z_back=-4.9, width=2.35, wall=0.75, load_height=1.6, headboard=1.4)
    return Truck(
        name=NAME, axles=axles,
        suspension=Suspension(travel=0.35, spring=160000, damper=30000, wheel_mass=70, side_grip=0.8),
        drivetrain=Drivetrain(
            mass=10500, wheel_power=88, pull_away=2.3, top_speed=85, gears=10, brake_power=1.5e8,
            shift_delay=0.4, max_steer=40, min_steer=8, centre_of_mass=(0, 0.6, 0.8), pitch=(0.48, 1.4),
            engine="diesel_six"),
        hull=[((0, 2.1, 2.6), (2.4, 1.6, 4.3))],
        body=body(axles, bed), bed=bed,
        cargo_loads={"Wood": (2, 5), "Barrel1": (1, 12), "Barrel2": (1, 12), "Box1": (2, 12), "Box2": (1, 6)},
        camera=(13, 4.8, 0, 0), seat=(-0.55, 2.65, 1.0), high_view=(0, 8, -17),
        front_z=4.9, rear_z=bed.z_back - 0.12, lamp_y=1.05, lamp_half_width=1.05, headlight=(1.55, 4.6),
        exhausts=[((1.05, 4.3, 0.2), (-90, 0, 0)), ((-1.05, 4.3, 0.2), (-90, 0, 0))],
        steering_wheel=(-0.55, 2.25, 1.55), width=2.5)
