"""Wheels: treaded tyres and rims, built for the right-hand side (the rim's face looking along +x); the
left wheels show the same model turned about. A wheel's centre is its physics wheel's centre (for twin
tyres, the middle between them)."""

import math
from dataclasses import dataclass

from .geometry import Pose, block, cylinder, disc, lathe
from .paints import RUBBER

TO_AXLE = Pose.euler(y=90)  # the builders below work about z; a wheel turns about x


@dataclass(frozen=True)
class WheelStyle:
    tread: str          # "rib" (highway), "block" (all terrain), "lug" (cross-country), "chevron" (tractor)
    rim: str            # "disc" (steel disc, hand holes), "spoke" (alloy spokes), "split" (many bolts)
    rim_paint: object   # Paint of the rim
    hub_paint: object = None  # Paint of hub and nuts (the rim's when none)
    holes: int = 6      # hand holes or spokes
    hub_cap: bool = False  # a domed cap over the hub (steered wheels of road trucks)


def tyre_profile(radius, width, bead, groove):
    """The tyre's cross-section from the inner bead round the tread to the outer bead: rounded side
    walls and shoulders; the crown lies `groove` below the tread blocks."""
    side = radius - groove - bead
    half = width / 2
    inner = [(bead, -0.75 * half), (bead + 0.25 * side, -0.98 * half), (bead + 0.65 * side, -half),
             (bead + 0.92 * side, -0.92 * half), (radius - groove, -0.76 * half)]
    return inner + [(r, -z) for r, z in reversed(inner)]


def rib_crown(radius, width, groove):
    """A highway tread: four ribs between three grooves, all round the tyre."""
    half = width / 2
    edges = [-0.76, -0.36, -0.26, -0.05, 0.05, 0.26, 0.36, 0.76]  # where each rib starts and ends
    crown = []
    for i in range(0, len(edges), 2):
        a, b = edges[i] * half, edges[i + 1] * half
        crown += [(radius - groove, a), (radius, a + 0.01), (radius, b - 0.01), (radius - groove, b)]
    return crown


# Per tread pattern: lugs per segment of the tyre's round, and each lug's length round the tyre (a share
# of the pitch between lugs plus a share of the tyre's width), its width across, its offset from the
# middle (shares of the tyre's width and half width) and its slant (degrees).
TREADS = {
    "block": dict(per_segment=1.0, pitch_length=0.62, width_length=0.0, across=0.36, offset=0.36, slant=0),
    "lug": dict(per_segment=2 / 3, pitch_length=0.45, width_length=0.0, across=0.5, offset=0.26, slant=0),
    "chevron": dict(per_segment=2 / 3, pitch_length=0.0, width_length=0.12, across=0.58, offset=0.42, slant=38),
}


def tread_blocks(radius, width, groove, tread, segments):
    """The blocks or lugs standing on the crown, staggered left and right, as (pose, solid) in the tyre's
    own axes."""
    if tread not in TREADS:
        return []
    t = TREADS[tread]
    count = int(segments * t["per_segment"])
    lift = 1.5 * groove  # from under the crown up to the tread's face at `radius`
    length = 2 * math.pi * radius / count * t["pitch_length"] + width * t["width_length"]
    lug = block((0, 0, 0), (length, lift, width * t["across"]))
    pieces = []
    for i in range(count):
        for side in (-1, 1):
            around = Pose.euler(z=360.0 * (i + 0.5 * (side > 0)) / count)
            place = Pose.euler(y=side * t["slant"], at=(0, radius - lift / 2, side * t["offset"] * width / 2))
            pieces.append((place.then(around), lug))
    return pieces


def tyre(radius, width, tread, segments=28, blocks=True):
    groove = {"rib": 0.012, "block": 0.018, "lug": 0.03, "chevron": 0.05}[tread] * (radius / 0.5) ** 0.6
    bead = radius * (0.6 if tread != "chevron" else 0.56)
    crown = rib_crown(radius, width, groove) if tread == "rib" else [(radius - groove, -0.76 * width / 2),
                                                                      (radius - groove, 0.76 * width / 2)]
    profile = tyre_profile(radius, width, bead, groove)
    half = len(profile) // 2
    profile = profile[:half] + crown + profile[half:]
    mesh = lathe(profile, segments, smooth=True)
    if blocks:
        for pose, solid in tread_blocks(radius, width, groove, tread, segments):
            mesh.extend(solid.mesh(skip=("bottom",)), pose)
    return mesh, bead


def rim(bead, width, style, face_z):
    """The rim's visible face at axial position face_z (the outer tyre's outer side), as paint: mesh."""
    r = bead
    dish = 0.06 * r
    profile = [(r * 1.04, face_z - 0.02), (r * 1.02, face_z + 0.005), (r * 0.97, face_z),
               (r * 0.9, face_z - dish), (r * 0.42, face_z - dish), (r * 0.36, face_z - dish + 0.03),
               (r * 0.22, face_z - dish + 0.045), (0.0, face_z - dish + 0.05)]
    pieces = [(style.rim_paint, lathe(profile, 24))]
    hub = style.hub_paint or style.rim_paint
    nuts = 10 if r > 0.25 else 6
    nut_size = 0.035 * (r / 0.3) ** 0.7
    hub_face = face_z - dish + 0.03
    for i in range(nuts):
        a = 360.0 * i / nuts
        nut = block((0.3 * r, 0, hub_face + nut_size / 2), (nut_size, nut_size, nut_size))
        pieces.append((hub, nut.mesh(skip=("back",)).posed(Pose.euler(z=a))))
    if style.hub_cap:
        pieces.append((hub, lathe([(0.2 * r, hub_face), (0.17 * r, hub_face + 0.07 * r),
                                   (0.08 * r, hub_face + 0.1 * r), (0.0, hub_face + 0.105 * r)], 16)))
    else:
        pieces.append((hub, cylinder((0, 0, hub_face), (0, 0, hub_face + 0.05 * r), 0.13 * r, 12)))
    if style.rim == "disc":
        for i in range(style.holes):
            a = 2 * math.pi * (i + 0.5) / style.holes
            center = (0.63 * r * math.cos(a), 0.63 * r * math.sin(a), face_z - dish + 0.004)
            pieces.append((RUBBER, disc(center, (0, 0, 1), 0.11 * r, 10)))
    elif style.rim == "spoke":
        pieces.append((RUBBER, disc((0, 0, face_z - dish - 0.004), (0, 0, 1), 0.9 * r, 24)))
        for i in range(style.holes):
            a = 360.0 * i / style.holes
            spoke = block((0, 0.63 * r, 0), (0.12 * r, 0.56 * r, 0.03))
            pieces.append((style.rim_paint, spoke.mesh().posed(Pose.euler(z=a, at=(0, 0, face_z - dish + 0.012)))))
    elif style.rim == "split":
        for i in range(2 * nuts):
            bolt = block((0.8 * r, 0, face_z - dish + nut_size * 0.4), (nut_size * 0.8,) * 3)
            pieces.append((hub, bolt.mesh(skip=("back",)).posed(Pose.euler(z=180.0 * i / nuts))))
    return pieces


def wheel(radius, width, twin, style, segments=28):
    """(paint, mesh) pieces of a whole wheel, turning about x, rim facing +x."""
    one, bead = tyre(radius, width, style.tread, segments)
    if twin:
        offset = width * 0.52
        inner, _ = tyre(radius, width, style.tread, segments, blocks=False)  # hidden but for its tread edge
        tyres = one.posed(Pose(translation=(0, 0, offset))).extend(inner, Pose(translation=(0, 0, -offset)))
        face = offset + width * 0.375
    else:
        tyres, face = one, width * 0.375
    pieces = [(RUBBER, tyres)] + rim(bead, width, style, face)
    return [(paint, mesh.posed(TO_AXLE)) for paint, mesh in pieces]
