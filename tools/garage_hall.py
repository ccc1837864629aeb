"""The garage's 3D hall for the menu scene: a round, lit showroom with every catalogue vehicle parked
on a ring, facing out, each under a sign with its name; the carousel's camera viewpoints outside the
ring and the intermediate poses between neighbours.

A vehicle's model is the visible part of its truck asset (Trucks/<name>.json: the meshes, without
the trailer, cargo, lights and physics). A vehicle whose asset does not exist yet stands as a plain
stand-in truck in its own colour, marked by an empty child named "Stand-in"."""

import json
import math
import struct
from pathlib import Path

from scene_json import comp, mesh, obj

RING_RADIUS = 34.0
HALL_RADIUS = 62.0
# The ring's vehicles are turned this far from facing straight out, so the camera sees them three-quarters on.
THREE_QUARTER = 35.0
SKIPPED_PARTS = ("Trailer", "Cameras", "Cargo")

# Stand-ins: length, width, cab height of the kind of vehicle; colour of the cab.
STAND_INS = {
    "Belarus 922": ((4.2, 2.2, 2.8), (0.15, 0.45, 0.85)),
    "Cargostar 1710": ((7.5, 2.4, 3.0), (0.85, 0.2, 0.15)),
    "Mack Superliner": ((7.8, 2.5, 3.4), (0.9, 0.75, 0.1)),
    "AM General M939": ((7.7, 2.5, 3.0), (0.35, 0.42, 0.25)),
    "Man TGA Mixer": ((8.5, 2.5, 3.3), (0.9, 0.9, 0.9)),
    "Man TGM": ((7.8, 2.5, 3.2), (0.2, 0.55, 0.35)),
    "Iveco Stralis": ((7.6, 2.5, 3.7), (0.1, 0.25, 0.6)),
    "Scania R730": ((7.9, 2.5, 3.8), (0.7, 0.1, 0.12)),
    "Daf XF105": ((7.8, 2.5, 3.9), (0.95, 0.95, 0.95)),
    "Komatsu HA250": ((10.5, 3.4, 3.8), (0.95, 0.75, 0.1)),
    "Caterpiller 777": ((10.0, 6.1, 5.2), (0.95, 0.7, 0.05)),
}
DEFAULT_STAND_IN = ((7.5, 2.5, 3.2), (0.6, 0.6, 0.65))
TYRE = (0.09, 0.09, 0.1)


def visible_part(node):
    """The node with only its meshes, or None when nothing below it is seen."""
    name = node.get("name", "")
    if name.startswith(SKIPPED_PARTS):
        return None
    meshes = [c for c in node.get("components", []) if c["type"] == "MeshRenderer"]
    children = [part for part in (visible_part(child) for child in node.get("children", [])) if part]
    if not meshes and not children:
        return None
    part = {"name": name}
    if "transform" in node:
        part["transform"] = node["transform"]
    if meshes:
        part["components"] = meshes
    if children:
        part["children"] = children
    return part


def model_span(assets, renderer):
    """Front-to-back extent of a glTF model's vertices (its positions' bounds), or None."""
    path = Path(assets) / renderer["model"]
    if not path.exists():
        return None
    data = path.read_bytes()
    (json_length,) = struct.unpack_from("<I", data, 12)
    gltf = json.loads(data[20:20 + json_length])
    positions = [gltf["accessors"][p["attributes"]["POSITION"]] for m in gltf["meshes"] for p in m["primitives"]]
    return min(a["min"][2] for a in positions), max(a["max"][2] for a in positions)


def model_length(node, assets, origin_z=0.0):
    """Front-to-back extent of the meshes, roughly, from their positions and sizes (a model's own bounds)."""
    z = origin_z + node.get("transform", {}).get("position", [0, 0, 0])[2]
    low, high = math.inf, -math.inf
    for c in node.get("components", []):
        span = model_span(assets, c) if c.get("model") else None
        if span is None:
            half = c.get("size", [1, 1, 1])[2] / 2
            span = (-half, half)
        low, high = min(low, z + span[0]), max(high, z + span[1])
    for child in node.get("children", []):
        a, b = model_length(child, assets, z)
        low, high = min(low, a), max(high, b)
    return low, high


def stand_in(name):
    (length, width, height), colour = STAND_INS.get(name, DEFAULT_STAND_IN)
    wheel = 0.55 if length < 9 else 1.1
    cab_length = min(2.4, length * 0.3)
    parts = [
        obj("Chassis", position=(0, wheel + 0.2, 0), components=[mesh("Box", (width * 0.7, 0.35, length), (0.2, 0.2, 0.22))]),
        obj("Cab", position=(0, wheel + 0.35 + height / 2, length / 2 - cab_length / 2),
            components=[mesh("Box", (width, height, cab_length), colour)]),
        obj("Windscreen", position=(0, wheel + 0.35 + height * 0.72, length / 2 + 0.01),
            components=[mesh("Box", (width * 0.86, height * 0.32, 0.05), (0.25, 0.35, 0.45))]),
        obj("Bed", position=(0, wheel + 0.9, -cab_length / 2),
            components=[mesh("Box", (width, 1.1, length - cab_length - 0.2), (colour[0] * 0.6, colour[1] * 0.6, colour[2] * 0.6))]),
    ]
    for i, z in enumerate((length / 2 - cab_length * 0.6, -length / 2 + wheel * 1.3)):
        for side in (-1, 1):
            parts.append(obj(f"Wheel {i} {'Left' if side < 0 else 'Right'}", position=(side * width / 2, wheel, z),
                             rotation=(0, 0, 90), components=[mesh("Cylinder", (wheel * 2, 0.5, wheel * 2), TYRE)]))
    return obj(name, children=[obj("Stand-in"), *parts]), length


def vehicle_model(assets, name):
    path = Path(assets) / "resources/Trucks" / f"{name}.json"
    if not path.exists():
        return stand_in(name)
    root = json.loads(path.read_text())["object"]
    part = visible_part(root) or {"name": name}
    part["name"] = name
    part.pop("transform", None)
    low, high = model_length(part, assets)
    return part, (high - low if high > low else 7.5)


def place(angle, radius, height=0.0):
    rad = math.radians(angle)
    return (radius * math.sin(rad), height, radius * math.cos(rad))


def look_rotation(from_pos, to_pos):
    dx, dy, dz = (to_pos[i] - from_pos[i] for i in range(3))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = -math.degrees(math.atan2(dy, math.hypot(dx, dz)))
    return (pitch, yaw, 0)


def hall(assets, names):
    """The hall's objects, and the ids of the vehicles, viewpoints and intermediate poses in order."""
    count = len(names)
    step = 360.0 / count
    vehicles, viewpoints, middles, objects = [], [], [], []
    for i, name in enumerate(names):
        angle = i * step
        model, length = vehicle_model(assets, name)
        model["id"] = f"vehicle{i}"
        model["transform"] = {"position": [round(v, 3) for v in place(angle, RING_RADIUS)],
                              "rotation": [0, round(angle + THREE_QUARTER, 3), 0]}
        vehicles.append(model)
        distance = RING_RADIUS + 4.0 + length * 1.15
        eye = place(angle, distance, 2.6 + length * 0.22)
        target = place(angle, RING_RADIUS, 1.6)
        viewpoints.append(obj(f"Viewpoint {i}", ident=f"view{i}", position=eye, rotation=look_rotation(eye, target)))
        mid_angle = angle + step / 2
        mid_eye = place(mid_angle, distance + 6.0, 6.0)
        middles.append(obj(f"Between {i}", ident=f"between{i}", position=mid_eye,
                           rotation=look_rotation(mid_eye, place(mid_angle, RING_RADIUS, 1.0))))
        # The sign stands above and behind the vehicle, read by the camera standing outside the ring.
        sign_at = place(angle, RING_RADIUS - 5.0, 5.6 if length < 9.5 else 8.4)
        objects.append(obj(f"Sign {i}", position=sign_at, rotation=(0, round(angle + 180.0, 3), 0), children=[
            obj("Board", position=(0, 0, 0.08), components=[mesh("Box", (len(name) * 0.62 + 1.2, 1.3, 0.1),
                                                                 (0.1, 0.11, 0.13), shadows=False)]),
            obj("Name", components=[comp("TextMesh", text=name.upper(), characterSize=0.8, color=[1, 0.62, 0.15, 1])]),
        ]))
        objects.append(obj(f"Lamp {i}", position=place(angle, RING_RADIUS + 3.0, 9.0), components=[
            comp("Light", lightType="Point", color=[1.0, 0.93, 0.82, 1], intensity=2.2, range=20)]))
    objects += [
        obj("Floor", position=(0, -0.05, 0), components=[mesh("Cylinder", (HALL_RADIUS * 2, 0.1, HALL_RADIUS * 2),
                                                             (0.32, 0.33, 0.36))]),
        obj("Turntable", position=(0, 0.0, 0), components=[mesh("Cylinder", (RING_RADIUS * 2 + 14, 0.06, RING_RADIUS * 2 + 14),
                                                                (0.22, 0.23, 0.26))]),
        obj("Centre Pillar", position=(0, 9, 0), components=[mesh("Cylinder", (7, 18, 7), (0.36, 0.37, 0.4))], children=[
            obj("Band", position=(0, -2.5, 0), components=[mesh("Cylinder", (7.2, 1.2, 7.2), (0.9, 0.5, 0.08),
                                                                shadows=False, emission=(0.3, 0.15, 0.0))])]),
        obj("Ceiling", position=(0, 18, 0), components=[mesh("Cylinder", (HALL_RADIUS * 2, 0.2, HALL_RADIUS * 2),
                                                             (0.18, 0.19, 0.21), shadows=False)]),
    ]
    for i in range(24):
        angle = i * 15.0
        objects.append(obj(f"Wall {i}", position=place(angle, HALL_RADIUS, 9), rotation=(0, angle, 0),
                           components=[mesh("Box", (16.5, 18, 0.6), (0.42, 0.44, 0.48) if i % 2 else (0.38, 0.4, 0.44))]))
    objects.append(obj("Hall Light", rotation=(55, 20, 0), components=[
        comp("Light", lightType="Directional", color=[1.0, 0.97, 0.92, 1], intensity=0.75)]))
    return vehicles, viewpoints, middles, objects
