"""AM General M939: a military 6x6 cargo truck in olive drab. A flat hood behind a brush guard, wide
flat fenders, a canvas-topped cab, a spare wheel behind it, and a drop-side bed under canvas bows."""

from ..asset import Axle, Truck, truck_folder
from ..bodies import bows, deck, rear_end
from ..cab import above, below, hood, shell, window
from ..cargo import Bed
from ..geometry import Pose, block, tube
from ..model import Model
from ..paints import INTERIOR, LAMP, Paint, STEEL, TRIM
from ..parts import both_sides, flat_fender, frame_rails, grille, mirror, round_lamp, round_tank, stack
from ..tuning import Drivetrain, Suspension
from ..wheels import WheelStyle, wheel

NAME = "AM General M939"
OLIVE = Paint("Paint", (0.26, 0.3, 0.17, 1), gloss=0.08)
CANVAS = Paint("Canvas", (0.4, 0.39, 0.27, 1), gloss=0.02)
DARK_OLIVE = Paint("Rim", (0.2, 0.23, 0.13, 1), gloss=0.1)
SEAT_WOOD = Paint("Seat Wood", (0.42, 0.36, 0.22, 1), gloss=0.05)


def body(axles, bed):
    m = Model(truck_folder(NAME), "Body")
    bonnet = hood(1.3, 1.35, 2.1, 2.05, 3.95, nose_drop=0.05, bevel=0.04)
    m.add(OLIVE, bonnet.mesh())
    m.add_all(grille((0, 1.72, 3.96), 1.05, 0.7, 8, frame=OLIVE, back=TRIM, vertical=True))
    guard = [(-0.75, 0.95, 4.25), (-0.75, 2.0, 4.2), (0.75, 2.0, 4.2), (0.75, 0.95, 4.25)]
    m.add(OLIVE, tube(guard, 0.04, 6))
    for x in (-0.4, 0, 0.4):
        m.add(OLIVE, tube([(x, 1.0, 4.25), (x, 2.0, 4.2)], 0.03, 6))
    m.add_all(both_sides(lambda x: flat_fender(x, 3.0, 1.55, 1.9, 0.7, OLIVE, drop=0.45), 1.02))
    m.add_all(both_sides(lambda x: round_lamp((x, 1.72, 3.85), 0.22, housing=OLIVE), 0.95))
    m.add_all(both_sides(lambda x: round_lamp((x, 1.66, 3.9), 0.08, housing=TRIM, paint=LAMP), 1.22))
    m.add(STEEL, block((0, 1.0, 4.15), (2.45, 0.3, 0.25), bevel=0.03).mesh())
    m.add_all(both_sides(lambda x: [(STEEL, block((x, 0.9, 4.32), (0.12, 0.16, 0.12)).mesh())], 0.7))  # tow shackles
    cab = shell(2.2, 1.35, 2.2, 0.65, 2.05, corner=0.03, roof=0.0, back_edge=0.0)
    m.add(OLIVE, cab.mesh())
    top = shell(2.1, 2.18, 2.95, 0.68, 2.0, belt=2.2, rake=0.04, corner=0.03, roof=0.08, back_edge=0.08)
    m.add(CANVAS, top.mesh())
    m.add_all(window(top, "screen", inset=0.08))
    m.add(OLIVE, block((0, 2.55, 2.02), (0.06, 0.8, 0.06)).mesh())
    for side in ("left", "right"):
        m.add_all(window(top, side, [above(2.25), below(2.85)], inset=0.2))
    m.add_all(both_sides(lambda x: mirror(x, 2.4, 1.95, (x * 0.76, 2.3, 1.95), 0.4, 0.22), 1.45))
    m.add_all(frame_rails(0.5, 1.25, -4.4, 4.1, height=0.3))
    m.add_all(round_tank(-0.95, 1.1, 0.0, 0.55, 1.2, OLIVE, strap=STEEL))
    m.add(STEEL, block((0.95, 1.1, 0.1), (0.5, 0.5, 0.8)).mesh())
    m.add_all(stack(1.15, 0.45, 1.6, 3.3, diameter=0.12, paint=STEEL, shield=False, curve_back=False))
    spare = wheel(0.6, 0.36, False, WheelStyle("lug", "split", DARK_OLIVE, STEEL, holes=5), 24)
    m.add_all(spare, Pose.euler(y=90, at=(0.0, 1.95, 0.35)))  # standing behind the cab
    deck(m, bed, OLIVE, SEAT_WOOD, side=OLIVE, headboard=OLIVE, stakes=0)
    bows(m, bed, STEEL, CANVAS, count=5, height=1.4)
    for x in (-1, 1):
        m.add(SEAT_WOOD, block((x * (bed.width / 2 - 0.05), bed.floor_y + bed.wall + 0.2, bed.z_mid),
                                  (0.06, 0.4, bed.length - 0.4)).mesh())  # the folded-up troop seats
    rear_end(m, bed.z_back - 0.06, 1.1, 1.05, bar=STEEL)
    m.add(INTERIOR, block((0, 1.7, 1.05), (2.0, 0.5, 0.6)).mesh())
    m.add(TRIM, block((0, 2.05, 1.9), (2.0, 0.25, 0.25)).mesh())
    return m


def truck():
    rims = WheelStyle("lug", "split", DARK_OLIVE, STEEL, holes=5)
    axles = [Axle("Front", 3.0, 0.98, 0.6, 0.36, rims),
             Axle("Rear", -1.3, 0.98, 0.6, 0.36, rims),
             Axle("Rear 2", -2.75, 0.98, 0.6, 0.36, rims)]
    bed = Bed(floor_y=1.7, z_front=0.1, z_back=-4.45, width=2.3, wall=0.55, load_height=1.6, headboard=0.9)
    return Truck(
        name=NAME, axles=axles,
        suspension=Suspension(travel=0.4, spring=150000, damper=30000, wheel_mass=90, side_grip=0.85),
        drivetrain=Drivetrain(
            mass=9700, wheel_power=88, pull_away=2.6, top_speed=83, gears=8, brake_power=1.4e8,
            shift_delay=0.45, max_steer=38, min_steer=8, centre_of_mass=(0, 0.7, 0.6), pitch=(0.55, 1.6),
            engine="military"),
        hull=[((0, 2.15, 2.3), (2.3, 1.7, 3.6))],
        body=body(axles, bed), bed=bed,
        cargo_loads={"Wood": (2, 5), "Barrel1": (1, 12), "Barrel2": (1, 12), "Box1": (1, 12), "Box2": (1, 6)},
        camera=(12, 4.6, 0, 0), seat=(-0.5, 2.65, 1.3), high_view=(0, 8, -16),
        front_z=4.3, rear_z=bed.z_back - 0.12, lamp_y=1.1, lamp_half_width=1.05, headlight=(1.72, 3.95),
        exhausts=[((1.15, 3.35, 0.45), (-90, 0, 0))], steering_wheel=(-0.5, 2.2, 1.75), width=2.45)
