"""Mack DM600: a 6x4 construction truck with its cab offset to the left of a narrow hood, here a log truck
with bunks and stakes behind a headache rack."""

from ..asset import Axle, Truck, truck_folder
from ..bodies import log_bunks, rear_end, rear_guards
from ..cab import above, below, hood, shell, window
from ..cargo import Bed
from ..geometry import block
from ..model import Model
from ..paints import CHROME, INTERIOR, STEEL, TRIM, paint
from ..parts import battery_box, both_sides, flat_fender, frame_rails, grille, mirror, round_lamp, round_tank, stack, step
from ..tuning import Drivetrain, Suspension
from ..wheels import WheelStyle

NAME = "Mack DM600"
YELLOW = paint("Paint", (0.85, 0.62, 0.1))


def body(axles, bed):
    m = Model(truck_folder(NAME), "Body")
    bonnet = hood(1.1, 1.25, 2.15, 1.5, 3.6, nose_drop=0.06, bevel=0.06, x=0.35)
    m.add(YELLOW, bonnet.mesh())
    cab = shell(1.22, 1.25, 2.8, 1.45, 3.15, belt=2.05, rake=0.05, corner=0.04, roof=0.05, x=-0.62)
    m.add(YELLOW, cab.mesh())
    m.add_all(window(cab, "screen", inset=0.08))
    m.add_all(window(cab, "left", [above(2.05), below(2.7)], inset=0.1))
    m.add_all(window(cab, "right", [above(2.05), below(2.7)], inset=0.12))
    m.add_all(window(cab, "back", [above(2.1), below(2.65)], inset=0.15))
    # a short sun visor flush with the roof: from the seat it stays over the top of the view
    m.add(TRIM, block((-0.62, 2.8, 3.22), (1.25, 0.04, 0.2)).mesh())
    m.add(STEEL, block((0.15, 1.6, 3.75), (1.3, 1.3, 0.36)).mesh())  # radiator shell
    m.add_all(grille((0.15, 1.6, 3.94), 1.1, 1.05, 6, frame=CHROME, back=TRIM))
    m.add(CHROME, block((0.15, 2.3, 3.82), (0.1, 0.16, 0.26)).mesh())  # the bulldog on the radiator
    m.add(STEEL, block((0.95, 2.15, 2.5), (0.38, 0.6, 0.38), bevel=0.06).mesh())  # air cleaner
    m.add(STEEL, block((0, 0.86, 4.05), (2.5, 0.34, 0.28), bevel=0.04).mesh())  # bumper
    m.add_all(both_sides(lambda x: flat_fender(x, 2.9, 1.2, 1.35, 0.5, YELLOW, drop=0.3), 1.0))
    m.add_all(both_sides(lambda x: round_lamp((x, 1.35, 3.6), 0.24, housing=CHROME), 0.98))
    m.add_all(mirror(-1.55, 2.35, 3.0, (-1.22, 2.4, 2.9), 0.5, 0.24))
    m.add_all(step(-0.98, 0.85, 2.2, 0.45, paint=TRIM))
    m.add_all(round_tank(-1.0, 1.02, 0.85, 0.6, 1.1))
    m.add_all(battery_box(1.0, 1.05, 0.85))
    m.add_all(stack(0.75, 1.3, 1.4, 3.85))
    m.add_all(frame_rails(0.5, 1.1, -4.45, 3.95, height=0.32))
    # behind the cab: the headache rack, then the log bunks
    m.add(STEEL, block((0, bed.floor_y + 1.0, bed.z_front + 0.08), (2.5, 2.0, 0.12)).mesh())
    for i in range(4):
        m.add(TRIM, block((0, bed.floor_y + 0.3 + 0.45 * i, bed.z_front + 0.16), (2.5, 0.08, 0.06)).mesh())
    m.add(STEEL, block((0, bed.floor_y - 0.06, bed.z_mid), (2.4, 0.12, bed.length)).mesh())
    log_bunks(m, bed, (0.0, -1.7, -3.6))
    rear_guards(m, axles[1:], STEEL)
    rear_end(m, bed.z_back - 0.06, 1.0, 1.05)
    m.add(INTERIOR, block((-0.62, 1.55, 2.0), (1.1, 0.5, 0.6)).mesh())
    m.add(TRIM, block((-0.62, 1.95, 2.95), (1.1, 0.25, 0.3)).mesh())
    return m


def truck():
    rims = WheelStyle("block", "disc", paint("Rim", (0.8, 0.8, 0.78), gloss=0.4), STEEL, holes=5, hub_cap=True)
    drive = WheelStyle("lug", "disc", paint("Rim", (0.8, 0.8, 0.78), gloss=0.4), STEEL, holes=5)
    axles = [Axle("Front", 2.9, 0.98, 0.525, 0.3, rims),
             Axle("Rear", -1.42, 0.78, 0.525, 0.28, drive, twin=True),
             Axle("Rear 2", -2.78, 0.78, 0.525, 0.28, drive, twin=True)]
    bed = Bed(floor_y=1.45, z_front=0.5, z_back=-4.4, width=2.3, wall=1.0, load_height=1.9)
    return Truck(
        name=NAME, axles=axles,
        suspension=Suspension(travel=0.35, spring=160000, damper=30000, wheel_mass=70, side_grip=0.8),
        drivetrain=Drivetrain(
            mass=11000, wheel_power=110, pull_away=3.0, top_speed=85, gears=8, brake_power=1.5e8,
            shift_delay=0.4, max_steer=38, min_steer=8, centre_of_mass=(0, 0.6, 0.6), pitch=(0.55, 1.5),
            engine="diesel_six"),
        hull=[((0, 2.05, 2.65), (2.4, 1.5, 2.7))],
        body=body(axles, bed), bed=bed,
        cargo_loads={"Wood": (3, 5), "Barrel1": (1, 12), "Barrel2": (1, 12), "Box1": (2, 9), "Box2": (1, 6)},
        camera=(12, 4.5, 0, 0), seat=(-0.7, 2.55, 2.45), high_view=(0, 8, -16),
        front_z=4.2, rear_z=bed.z_back - 0.12, lamp_y=1.0, lamp_half_width=1.05, headlight=(1.35, 4.1),
        exhausts=[((0.75, 3.85, 1.25), (-90, 0, 0))], steering_wheel=(-0.7, 2.1, 2.75), width=2.5)
