"""Komatsu HA250: a rigid quarry dump truck in Komatsu yellow. The cab sits on the left of a deck over
the engine, a ladder climbs to it, and the dump body's canopy reaches over the cab."""

from ..asset import Axle, Truck, truck_folder
from ..bodies import tipper_body
from ..cab import above, below, shell, window
from ..cargo import Bed
from ..geometry import block, cylinder
from ..model import Model
from ..paints import STEEL, TRIM, paint
from ..parts import both_sides, grille, hand_rail, ladder, lamp, mirror, tail_cluster
from ..tuning import Drivetrain, Suspension
from ..wheels import WheelStyle

NAME = "Komatsu HA250"
YELLOW = paint("Paint", (0.96, 0.72, 0.04), gloss=0.45)
DUMP = paint("Dump Body", (0.36, 0.34, 0.31), gloss=0.15)  # worn steel
GREY = paint("Rim", (0.55, 0.55, 0.52), gloss=0.3)


def body(axles, bed):
    m = Model(truck_folder(NAME), "Body")
    m.add(YELLOW, block((0, 1.95, 2.55), (1.9, 1.3, 2.2), bevel=0.08).mesh())  # engine bay
    m.add_all(grille((0, 1.95, 3.66), 1.5, 1.05, 7, frame=YELLOW, back=TRIM))
    m.add(YELLOW, block((0, 1.0, 3.75), (2.8, 0.45, 0.35), bevel=0.05).mesh())
    m.add(TRIM, block((0, 2.64, 2.45), (3.5, 0.08, 2.6)).mesh())  # the deck
    m.add(STEEL, block((0, 1.35, 0.0), (1.3, 0.5, 7.2)).mesh())  # the frame
    cab = shell(1.35, 2.68, 3.75, 1.5, 3.25, belt=3.0, rake=0.1, corner=0.06, roof=0.06, x=-0.95)
    m.add(YELLOW, cab.mesh())
    m.add_all(window(cab, "screen", inset=0.07))
    m.add_all(window(cab, "left", [above(3.0), below(3.68)], inset=0.08))
    m.add_all(window(cab, "right", [above(3.0), below(3.68)], inset=0.08))
    m.add_all(hand_rail([(-1.72, 2.68, 3.72), (-1.72, 3.6, 3.72), (1.72, 3.6, 3.72), (1.72, 2.68, 3.72)], YELLOW, 0.03))
    m.add_all(hand_rail([(1.72, 3.6, 3.72), (1.72, 3.6, 1.3), (1.72, 2.68, 1.3)], YELLOW, 0.03))
    m.add_all(ladder(-1.45, 0.45, 2.62, 4.2, 0.5, 6, YELLOW, slope=-0.6))
    m.add(STEEL, cylinder((0.9, 2.7, 2.8), (0.9, 3.35, 2.8), 0.25, 14))  # air cleaner
    m.add(TRIM, cylinder((0.4, 2.7, 2.0), (0.4, 3.5, 2.0), 0.09, 10))  # exhaust stack
    m.add_all(both_sides(lambda x: lamp((x, 3.1, 3.7), (0.3, 0.2, 0.12), "front"), 1.1))
    m.add_all(mirror(-1.95, 3.4, 3.2, (-1.62, 3.3, 3.2), 0.5, 0.25))
    tipper_body(m, bed, DUMP, ribs=5, rim=YELLOW, canopy=2.25)
    for x in (-1.75, 1.75):
        m.add(YELLOW, block((x, 1.9, axles[0].z), (0.7, 0.06, 1.6)).mesh())  # front fenders
        m.add_all(tail_cluster(x * 0.6, 1.5, -3.65, 0.3, 0.16))
    m.add(STEEL, block((0, 1.5, -3.6), (1.6, 0.3, 0.2)).mesh())
    return m


def truck():
    tread = WheelStyle("lug", "split", GREY, STEEL, holes=6)
    axles = [Axle("Front", 2.2, 1.3, 0.85, 0.55, tread), Axle("Rear", -1.8, 1.15, 0.85, 0.5, tread, twin=True)]
    bed = Bed(floor_y=2.0, z_front=1.35, z_back=-3.95, width=3.2, wall=1.95, load_height=2.2, headboard=1.95)
    return Truck(
        name=NAME, axles=axles,
        suspension=Suspension(travel=0.4, spring=300000, damper=70000, wheel_mass=300, side_grip=0.85),
        drivetrain=Drivetrain(
            mass=24000, wheel_power=300, pull_away=4.0, top_speed=58, gears=7, brake_power=5.1e8,
            shift_delay=0.4, max_steer=38, min_steer=10, centre_of_mass=(0, 0.9, 0.3), pitch=(0.5, 1.35),
            engine="mining_v12"),
        hull=[((0, 2.35, 2.5), (3.4, 2.4, 2.6))],
        body=body(axles, bed), bed=bed,
        cargo_loads={"Wood": (3, 8), "Barrel1": (2, 24), "Barrel2": (2, 24), "Box1": (3, 20), "Box2": (2, 12)},
        camera=(16, 6.5, 0, 0), seat=(-0.95, 3.5, 2.5), high_view=(0, 11, -20),
        front_z=3.9, rear_z=-3.75, lamp_y=1.5, lamp_half_width=1.05, headlight=(3.1, 3.8),
        exhausts=[((0.4, 3.55, 2.0), (-90, 0, 0))], steering_wheel=(-0.95, 3.2, 2.95), width=3.6)
