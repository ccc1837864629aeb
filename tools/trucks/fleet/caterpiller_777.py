"""Caterpillar 777 (the catalogue spells it "Caterpiller"): a mining haul truck on tyres taller than
a man. A deck over the radiator with the cab on its left and a diagonal ladder up the front, and a huge
dump body whose canopy covers the cab."""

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

NAME = "Caterpiller 777"
YELLOW = paint("Paint", (0.95, 0.7, 0.06), gloss=0.45)
DUMP = paint("Dump Body", (0.93, 0.68, 0.08), gloss=0.3)
GREY = paint("Rim", (0.5, 0.5, 0.48), gloss=0.3)


def body(axles, bed):
    m = Model(truck_folder(NAME), "Body")
    m.add(YELLOW, block((0, 2.9, 3.3), (2.6, 1.9, 2.3), bevel=0.12).mesh())  # engine bay under the deck
    m.add(STEEL, block((0, 2.9, 4.47), (2.2, 1.7, 0.1)).mesh())
    m.add_all(grille((0, 2.95, 4.53), 1.9, 1.45, 9, frame=YELLOW, back=TRIM))
    m.add(YELLOW, block((0, 1.9, 4.6), (3.6, 0.6, 0.5), bevel=0.08).mesh())  # the bumper
    m.add(TRIM, block((0, 3.92, 3.85), (5.6, 0.1, 2.1)).mesh())  # the upper deck
    m.add(STEEL, block((0, 2.2, 0.0), (1.7, 0.8, 8.0)).mesh())  # the frame
    cab = shell(1.7, 3.97, 5.75, 3.0, 4.75, belt=4.45, rake=0.12, corner=0.08, roof=0.08, x=-1.85)
    m.add(YELLOW, cab.mesh())
    m.add_all(window(cab, "screen", inset=0.08))
    for side in ("left", "right"):
        m.add_all(window(cab, side, [above(4.45), below(5.65)], inset=0.1))
    m.add_all(hand_rail([(-2.78, 3.97, 4.88), (-2.78, 5.0, 4.88), (2.78, 5.0, 4.88), (2.78, 3.97, 4.88)], YELLOW, 0.04))
    m.add_all(hand_rail([(2.78, 5.0, 4.88), (2.78, 5.0, 2.85), (2.78, 3.97, 2.85)], YELLOW, 0.04))
    m.add_all(ladder(-1.0, 0.6, 3.88, 5.35, 0.6, 9, YELLOW, slope=-1.2))
    for x in (0.9, 1.8):
        m.add(STEEL, cylinder((x, 3.97, 4.2), (x, 4.9, 4.2), 0.32, 16))  # air cleaners
    m.add(TRIM, cylinder((0.3, 3.97, 3.2), (0.3, 5.2, 3.2), 0.14, 12))
    m.add_all(both_sides(lambda x: lamp((x, 4.2, 4.85), (0.36, 0.24, 0.14), "front"), 1.3))
    m.add_all(mirror(-3.05, 4.9, 4.5, (-2.7, 4.8, 4.5), 0.6, 0.3))
    tipper_body(m, bed, DUMP, ribs=6, rim=YELLOW, canopy=2.55)
    for x in (-2.05, 2.05):
        m.add(YELLOW, block((x, 3.05, axles[0].z), (0.95, 0.08, 2.2)).mesh())  # front fenders
        m.add_all(tail_cluster(x * 0.55, 2.3, -4.1, 0.36, 0.2))
    m.add(STEEL, block((0, 2.2, -4.05), (2.4, 0.4, 0.3)).mesh())
    return m


def truck():
    tread = WheelStyle("lug", "split", GREY, STEEL, holes=6)
    axles = [Axle("Front", 2.3, 2.05, 1.35, 0.75, tread), Axle("Rear", -2.25, 1.8, 1.35, 0.72, tread, twin=True)]
    bed = Bed(floor_y=3.15, z_front=2.6, z_back=-5.6, width=4.9, wall=2.55, load_height=2.8, headboard=2.55)
    return Truck(
        name=NAME, axles=axles,
        suspension=Suspension(travel=0.4, spring=650000, damper=150000, wheel_mass=1200, side_grip=0.85),
        drivetrain=Drivetrain(
            mass=62000, wheel_power=700, pull_away=3.6, top_speed=55, gears=7, brake_power=2.2e9,
            shift_delay=0.5, max_steer=38, min_steer=10, centre_of_mass=(0, 1.2, 0.3), pitch=(0.4, 1.2),
            engine="mining_v12"),
        hull=[((0, 3.0, 3.4), (2.6, 1.9, 2.3)), ((-1.85, 4.85, 3.85), (1.7, 1.8, 1.75))],
        body=body(axles, bed), bed=bed,
        cargo_loads={"Wood": (3, 16), "Barrel1": (2, 50), "Barrel2": (2, 50), "Box1": (3, 40), "Box2": (2, 24)},
        camera=(22, 9.0, 0, 0), seat=(-1.85, 5.35, 3.9), high_view=(0, 15, -26),
        front_z=4.9, rear_z=-4.2, lamp_y=2.3, lamp_half_width=1.15, headlight=(4.2, 4.9),
        exhausts=[((0.3, 5.25, 3.2), (-90, 0, 0))], steering_wheel=(-1.85, 4.85, 4.4), width=5.6)
