"""What the driver sees from the seat: the eye placed from the cab's own windscreen, a dashboard under
it with a speed and a rev dial whose needles the game turns, and the two rear-view mirrors at the edges
of the view. All of it hangs under the cab view's camera anchor, so it is drawn only in that view."""

import math
from dataclasses import dataclass

from scene_json import comp, obj, ref

from .geometry import block, disc
from .model import Model
from .paints import INTERIOR, TRIM, Paint

COMMON = "models/trucks/common"
DIAL_RADIUS = 0.07
FACE = Paint("Dial Face", (0.05, 0.05, 0.06, 1), gloss=0.3)
MARK = Paint("Dial Mark", (0.9, 0.9, 0.85, 1), gloss=0.2, emission=(0.45, 0.45, 0.42))
NEEDLE = Paint("Needle", (1.0, 0.3, 0.08, 1), gloss=0.4, emission=(0.6, 0.18, 0.04))
# Plain mirror glass: a pale, glossy grey-blue, brighter than the dark windows; the game may draw a
# live rear view over it.
MIRROR = Paint("Mirror Glass", (0.55, 0.62, 0.7, 1), gloss=0.95, emission=(0.2, 0.23, 0.27))
SWEEP = 240  # degrees a needle turns from nought to full scale
DASH = "truck/Cameras/Cab View/Dashboard"


@dataclass
class Windscreen:
    bottom: float  # m, the glass's lowest point in front of the driver
    top: float
    z: float       # m, where its bottom edge lies along the truck
    left: float    # m, its sides
    right: float


def windscreen(body, seat):
    """The forward-facing glass of the body ahead of the seat."""
    points = []
    for paint, mesh in body.meshes.items():
        if paint.name != "Glass":
            continue
        for a, b, c in mesh.triangles:
            corners = [mesh.positions[i] for i in (a, b, c)]
            if mesh.normals[a][2] > 0.3 and min(p[2] for p in corners) > seat[2]:
                points += corners
    if not points:
        raise ValueError("no windscreen in front of the seat")
    low = min(points, key=lambda p: p[1])
    return Windscreen(low[1], max(p[1] for p in points), low[2], min(p[0] for p in points),
                      max(p[0] for p in points))


def eye(seat, screen):
    """The driver's eye: a little above the middle of the windscreen's height, but no higher over the
    dashboard than a seated driver's (so the dials stay in view under a tall screen), never near the roof."""
    rise = min(max(0.55 * (screen.top - screen.bottom), 0.3), 0.48)
    return (seat[0], round(min(screen.bottom + rise, screen.top - 0.12), 3), seat[2])


def steering_wheel_position(seat, wheel, screen):
    """The wheel's rim just reaches over the dashboard, below the driver's line of sight."""
    return (wheel[0], round(screen.bottom - 0.12, 3), wheel[2])


def dial_model():
    m = Model(COMMON, "Dial", shadows=False)
    m.add(FACE, disc((0, 0, 0), (0, 0, -1), DIAL_RADIUS, 24))
    m.add(TRIM, disc((0, 0, 0.004), (0, 0, -1), DIAL_RADIUS + 0.01, 24))
    for i in range(9):
        angle = math.radians(SWEEP / 2 - i * SWEEP / 8)
        x, y = math.sin(-angle) * 0.8 * DIAL_RADIUS, math.cos(angle) * 0.8 * DIAL_RADIUS
        m.add(MARK, block((x, y, -0.002), (0.006, 0.006, 0.002)).mesh())
    return m


def needle_model():
    m = Model(COMMON, "Needle", shadows=False)
    m.add(NEEDLE, block((0, 0.025, -0.004), (0.006, 0.065, 0.003)).mesh())
    m.add(TRIM, disc((0, 0, -0.006), (0, 0, -1), 0.01, 10))
    return m


DIAL = dial_model()
NEEDLE_MODEL = needle_model()


def dashboard_model(folder, eye_at, screen, wheel):
    """The panel under the windscreen and the pod around the dials, in the eye's own axes."""
    m = Model(folder, "Dashboard", shadows=False)
    ex, ey, ez = eye_at
    front, back = screen.z + 0.05, wheel[2] + 0.08
    m.add(INTERIOR, block((0.5 * (screen.left + screen.right) - ex, screen.bottom - 0.16 - ey,
                           0.5 * (front + back) - ez),
                          (screen.right - screen.left, 0.3, front - back), bevel=0.03).mesh())
    pod_z = cluster_z(eye_at, screen, wheel)
    # the pod's face lies just behind the dials' faces
    m.add(TRIM, block((0, screen.bottom + 0.01 - ey, pod_z + 0.07 - ez), (0.42, 0.24, 0.12), bevel=0.03).mesh())
    return m


def cluster_z(eye_at, screen, wheel):
    return max(wheel[2] + 0.12, min(screen.z - 0.12, eye_at[2] + 0.6))


def dials(eye_at, screen, wheel):
    """The speed dial left, the rev dial right, leant back to face the driver."""
    ex, ey, ez = eye_at
    z = cluster_z(eye_at, screen, wheel)
    y = screen.bottom + 0.06
    lean = round(math.degrees(math.atan2(ey - y, z - ez)), 2)
    return [obj(f"{kind} Dial", position=(round(side * 0.1, 3), round(y - ey, 3), round(z - ez - 0.005, 3)),
                rotation=(lean, 0, 0), children=[
                    *DIAL.objects(),
                    obj(f"{kind} Needle", rotation=(0, 0, SWEEP / 2), children=NEEDLE_MODEL.objects()),
                ]) for kind, side in (("Speed", -1), ("Rev", 1))]


# How far in from the screen's sides (a share of its height) the game keeps the mirror glasses: clear
# of the HUD's button columns on every screen from 4:3 to 21:9.
SIDE_INSET = 0.28
# In portrait the HUD's buttons keep to the corners: only a margin at the sides, and the glasses a little
# lower, under the mini-map.
PORTRAIT_SIDE_INSET = 0.02
PORTRAIT_DROP = 7


def mirror_glass(side, yaw, pitch, distance, size, camera_at):
    """A mirror's glass seen through the side window, facing the driver, and the camera that may show
    in it what lies behind: out beside the cab (`camera_at`, from the eye), looking back and a little
    outward along the truck's side."""
    name = f"{side} Mirror"
    x = distance * math.sin(math.radians(yaw)) * math.cos(math.radians(pitch))
    y = distance * math.sin(math.radians(pitch))
    z = distance * math.cos(math.radians(yaw)) * math.cos(math.radians(pitch))
    position = (round(x, 3), round(y, 3), round(z, 3))
    m = Model(COMMON, name, shadows=False)
    m.add(TRIM, block((0, 0, 0.015), (size[0] + 0.04, size[1] + 0.04, 0.02), bevel=0.01).mesh())
    m.add(MIRROR, block((0, 0, 0), (size[0], size[1], 0.01)).mesh())
    outward = 3 if yaw > 0 else -3
    view = obj(f"{side} Rear View", position=camera_at, rotation=(3, 180 - outward, 0), components=[
        comp("Camera", enabled=False, fieldOfView=24, nearClipPlane=0.5, farClipPlane=300, depth=1, mirrored=True,
             rect=[0, 0, 0.01, 0.01])])
    glass = obj(name, position=position, rotation=(-pitch, yaw, 0), components=[
        # the live picture keeps inside the frame
        comp("RearViewMirror", rearView=ref(f"{DASH}/{side} Rear View"), glassSize=[size[0] * 0.95, size[1] * 0.95],
             sideInset=SIDE_INSET, portraitSideInset=PORTRAIT_SIDE_INSET,
             portraitDrop=PORTRAIT_DROP)],
        children=m.objects())
    return m, [glass, view]


def mirrors(eye_at, screen, width):
    """Where the mirrors show: the near one wide to the driver's side, the far one across the cab; sized
    as they look from the seat. Their cameras sit where the real heads hang, out past the cab's sides."""
    def beside(sign):
        return (round(sign * (width / 2 + 0.3) - eye_at[0], 3), 0.1, round(screen.z - eye_at[2], 3))
    return [mirror_glass("Left", -28, 5, 1.2, (0.11, 0.22), beside(-1)),
            mirror_glass("Right", 27, 5, 1.9, (0.14, 0.28), beside(1))]


def cab_view(folder, seat, wheel, body, width):
    """The cab view's anchor with what the driver sees, the steering wheel's place, and the models."""
    screen = windscreen(body, seat)
    eye_at = eye(seat, screen)
    wheel_at = steering_wheel_position(seat, wheel, screen)
    dash = dashboard_model(folder, eye_at, screen, wheel_at)
    glasses = mirrors(eye_at, screen, width)
    anchor = obj("Cab View", position=eye_at, rotation=(8, 0, 0), children=[
        # the anchor looks a little down; what hangs under it is placed level, in the truck's axes
        obj("Dashboard", rotation=(-8, 0, 0), components=[
            comp("CabGauges", speedNeedle=ref(f"{DASH}/Speed Dial/Speed Needle"),
                 revNeedle=ref(f"{DASH}/Rev Dial/Rev Needle"), sweep=SWEEP)],
            children=[*dash.objects(), *dials(eye_at, screen, wheel_at), *[o for _, os in glasses for o in os]]),
    ])
    return anchor, wheel_at, [dash, DIAL, NEEDLE_MODEL] + [m for m, _ in glasses]
