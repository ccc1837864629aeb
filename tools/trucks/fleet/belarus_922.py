"""Belarus 922: a farm tractor. A narrow red bonnet with front weights, big rear wheels under wide
fenders, a glass cab over the rear axle, and a transport box on its three-point linkage."""

from ..asset import Axle, Truck, truck_folder
from ..cab import above, below, hood, shell, window
from ..cargo import Bed
from ..geometry import block, cylinder, tube
from ..model import Model
from ..paints import INTERIOR, LAMP, STEEL, TRIM, paint
from ..parts import both_sides, grille, lamp, quarter_fender, round_lamp, tail_cluster
from ..tuning import Drivetrain, Suspension
from ..wheels import WheelStyle

NAME = "Belarus 922"
RED = paint("Paint", (0.72, 0.1, 0.07))
ROOF = paint("Roof", (0.9, 0.9, 0.88))
CREAM = paint("Rim", (0.88, 0.83, 0.66), gloss=0.3)
FRAME = paint("Frame", (0.24, 0.25, 0.26), gloss=0.3)


def body(axles, bed):
    m = Model(truck_folder(NAME), "Body")
    front, rear = axles
    bonnet = hood(0.86, 0.95, 1.68, 0.35, 2.55, nose_drop=0.14, bevel=0.1)
    m.add(RED, bonnet.mesh())
    m.add_all(grille((0, 1.3, 2.56), 0.62, 0.52, 5, frame=ROOF, back=TRIM, vertical=True))
    m.add_all(both_sides(lambda x: round_lamp((x, 1.45, 2.5), 0.16, housing=TRIM), 0.35))
    m.add(FRAME, block((0, 0.8, 1.45), (0.7, 0.4, 2.6)).mesh())  # engine block and front axle carrier
    for i in range(6):  # the front weights
        m.add(FRAME, block((0, 0.78, 2.75 + 0.06 * i), (0.85, 0.42, 0.05), bevel=0.02).mesh())
    m.add(FRAME, block((0, 1.02, 3.05), (0.2, 0.06, 0.12)).mesh())
    # the cab: all glass between thin pillars, a white roof with a peak
    cab = shell(1.5, 1.25, 2.7, -1.0, 0.45, belt=1.45, rake=0.12, corner=0.06, roof=0.04)
    m.add(ROOF, cab.mesh())
    m.add_all(window(cab, "screen", inset=0.05, surround=0.02))
    for side in ("left", "right"):
        m.add_all(window(cab, side, [above(1.42), below(2.64)], inset=0.05, surround=0.02))
    m.add_all(window(cab, "back", [above(1.45), below(2.64)], inset=0.05, surround=0.02))
    m.add(ROOF, block((0, 2.76, -0.25), (1.66, 0.12, 1.75), bevel=0.04).mesh())
    m.add_all(both_sides(lambda x: lamp((x, 2.7, 0.55), (0.14, 0.1, 0.08), "front"), 0.6))
    m.add(INTERIOR, block((0, 1.55, -0.55), (0.55, 0.5, 0.5)).mesh())
    m.add(TRIM, block((0, 1.65, 0.22), (0.5, 0.5, 0.3)).mesh())
    # wide rear fenders with work lamps, small front ones
    m.add_all(both_sides(lambda x: quarter_fender(x, rear.z, rear.radius, 0.6, RED, 0, 180, 0.06), rear.half_track))
    for x in (-rear.half_track, rear.half_track):
        m.add(RED, block((x, 1.76, rear.z), (0.6, 0.06, 0.9)).mesh())
        m.add_all(tail_cluster(x * 1.05, 1.5, rear.z - 0.85, 0.22, 0.12))
    m.add_all(both_sides(lambda x: quarter_fender(x, front.z, front.radius, 0.4, RED, 30, 150, 0.04),
                         front.half_track))
    # exhaust with its rain cap, the air pre-cleaner
    m.add(TRIM, cylinder((0.25, 1.6, 1.0), (0.25, 2.85, 1.0), 0.05, 10))
    m.add(TRIM, block((0.25, 2.88, 0.98), (0.13, 0.03, 0.16)).mesh())
    m.add(STEEL, cylinder((-0.25, 1.6, 1.3), (-0.25, 2.15, 1.3), 0.09, 12))
    m.add(FRAME, block((0, 0.9, -0.2), (1.1, 0.7, 1.3)).mesh())  # gearbox and rear axle housing
    # the three-point linkage and the transport box
    for x in (-0.35, 0.35):
        m.add(STEEL, tube([(x, 0.6, -0.9), (x * 1.3, 0.7, bed.z_front + 0.05)], 0.04, 6))
    m.add(STEEL, tube([(0, 1.25, -0.95), (0, bed.floor_y + 0.4, bed.z_front + 0.05)], 0.035, 6))
    m.add(RED, block((0, bed.floor_y - 0.05, bed.z_mid), (bed.width + 0.1, 0.1, bed.length)).mesh())
    for x in (-1, 1):
        m.add(RED, block((x * (bed.width / 2 + 0.03), bed.floor_y + bed.wall / 2, bed.z_mid),
                         (0.06, bed.wall, bed.length)).mesh())
    m.add(RED, block((0, bed.floor_y + bed.wall / 2, bed.z_back - 0.03), (bed.width + 0.12, bed.wall, 0.06)).mesh())
    m.add(RED, block((0, bed.floor_y + bed.headboard / 2, bed.z_front + 0.03), (bed.width + 0.12, bed.headboard, 0.06)).mesh())
    m.add(LAMP, block((0, 2.6, 0.52), (0.3, 0.06, 0.02)).mesh())
    return m


def truck():
    tread = WheelStyle("chevron", "disc", CREAM, STEEL, holes=8)
    front_tread = WheelStyle("chevron", "disc", CREAM, STEEL, holes=6, hub_cap=True)
    axles = [Axle("Front", 1.5, 0.82, 0.52, 0.34, front_tread), Axle("Rear", -0.95, 0.92, 0.82, 0.46, tread)]
    bed = Bed(floor_y=1.1, z_front=-1.55, z_back=-3.3, width=1.8, wall=0.45, load_height=1.0, headboard=0.7)
    return Truck(
        name=NAME, axles=axles,
        suspension=Suspension(travel=0.22, spring=90000, damper=16000, wheel_mass=60, side_grip=0.9),
        drivetrain=Drivetrain(
            mass=4300, wheel_power=55, pull_away=3.8, top_speed=40, gears=8, brake_power=5e7,
            shift_delay=0.3, max_steer=46, min_steer=14, centre_of_mass=(0, 0.55, 0.1), pitch=(0.7, 1.9),
            engine="tractor"),
        hull=[((0, 1.85, 0.75), (1.5, 1.7, 3.6))],
        body=body(axles, bed), bed=bed,
        cargo_loads={"Wood": (2, 4), "Barrel1": (1, 6), "Barrel2": (1, 6), "Box1": (1, 4), "Box2": (1, 1)},
        camera=(8, 3.5, 0, 0), seat=(0.0, 2.35, -0.35), high_view=(0, 6, -11),
        front_z=3.1, rear_z=bed.z_back - 0.1, lamp_y=1.5, lamp_half_width=0.97, headlight=(1.45, 2.6),
        exhausts=[((0.25, 2.9, 1.0), (-90, 0, 0))], steering_wheel=(0.0, 2.0, 0.05), width=2.3)
