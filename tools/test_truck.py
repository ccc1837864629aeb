"""The test truck of the truck's tests and benchmark: assets/resources/Trucks/TestTruck.json.

A rigid truck with a hitched trailer, built from plain parts (hull, cab, wheels, bed walls, lights,
smoke and dust, cargo sets), sized by its figures. Cargo sets are indexed as the jobs' item types: wood,
two barrel kinds, two box kinds. Running it again gives the same file.
"""

import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "resources", "Trucks")


class Kind:
    def __init__(self, mass, width, height, length, radius, max_speed, gears, cab=0.3, trailer=False,
                 front_radius=None, clearance=0.45):
        self.mass, self.width, self.height, self.length = mass, width, height, length
        self.radius, self.front_radius = radius, front_radius or radius
        self.max_speed, self.gears, self.cab, self.trailer, self.clearance = max_speed, gears, cab, trailer, clearance


def ref(path):
    return {"ref": path}


def obj(name, pos=None, rot=None, comps=None, children=None, **extra):
    o = {"name": name}
    o.update(extra)
    transform = {}
    if pos is not None:
        transform["position"] = [round(v, 3) for v in pos]
    if rot is not None:
        transform["rotation"] = rot
    if transform:
        o["transform"] = transform
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def mesh(shape, size, color, emission=None):
    material = {"color": color}
    if emission:
        material["emission"] = emission
    return {"type": "MeshRenderer", "shape": shape, "size": [round(v, 3) for v in size], "material": material}


def box_collider(size, center=None, trigger=False):
    c = {"type": "BoxCollider", "size": [round(v, 3) for v in size]}
    if center is not None:
        c["center"] = [round(v, 3) for v in center]
    if trigger:
        c["isTrigger"] = True
    return c


def dust(name, pos):
    return obj(name, pos, rot=[0, 180, 0], comps=[
        {"type": "ParticleSystem", "rate": 12, "lifetime": 2.5, "speed": 1.5, "gravity": [0, 0.3, 0],
         "startSize": 0.6, "endSize": 2.5, "startColor": [0.6, 0.5, 0.4, 0.6], "endColor": [0.6, 0.5, 0.4, 0]}])


def wheels(radius, front_radius, mass, places):
    """Physics wheels and their meshes; places are (name, x, z, front)."""
    # Stiff enough to catch the truck dropped onto its start point from 2 m.
    spring, damper = mass * 30, mass * 4
    top = lambda r: r + 0.35
    colliders = [obj(n, [x, top(front_radius if f else radius), z], comps=[
        {"type": "WheelCollider", "radius": front_radius if f else radius, "suspensionDistance": 0.3,
         "spring": round(spring), "damper": round(damper), "targetPosition": 0.5,
         "wheelMass": round(40 * (front_radius if f else radius) / 0.55)}]) for n, x, z, f in places]
    meshes = [obj(n, [x, top(front_radius if f else radius), z], comps=[
        mesh("Cylinder", [2 * (front_radius if f else radius), 0.45, 2 * (front_radius if f else radius)],
             [0.1, 0.1, 0.1, 1])]) for n, x, z, f in places]
    return obj("Wheels", children=colliders), obj("WheelMeshes", children=meshes)


def bed_walls(floor, half_width, z_min, z_max, height):
    cy, zc, zl = floor + height / 2, (z_min + z_max) / 2, z_max - z_min
    return obj("Bed Walls", comps=[
        box_collider([0.1, height, zl], [-half_width, cy, zc]),
        box_collider([0.1, height, zl], [half_width, cy, zc]),
        box_collider([2 * half_width, height, 0.1], [0, cy, z_min]),
        box_collider([2 * half_width, height, 0.1], [0, cy, z_max])])


def item(name, pos, collider, shape, size, color):
    return obj(name, pos, tag="Item", layer="Item", comps=[
        {"type": "Rigidbody", "mass": 40}, collider, mesh(shape, size, color)])


def crate(i, pos, edge, color):
    return item("Crate %d" % i, pos, dict(box_collider([edge] * 3), friction=0.8), "Box", [edge] * 3, color)


def barrel(i, pos, radius, color):
    return item("Barrel %d" % i, pos, {"type": "CapsuleCollider", "radius": radius, "height": 3.2 * radius,
                                       "friction": 0.8}, "Cylinder", [2 * radius, 3.2 * radius, 2 * radius], color)


def log(i, pos, length):
    return item("Log %d" % i, pos, dict(box_collider([0.4, 0.4, length]), friction=0.9), "Box", [0.4, 0.4, length],
                [0.45, 0.3, 0.15, 1])


def grid(floor, half_width, z_min, z_max, spacing, layers, limit):
    columns = max(1, int((2 * half_width - 0.2) // spacing))
    rows = max(1, int((z_max - z_min - 0.2) // spacing))
    places = []
    for layer in range(layers):
        for row in range(rows):
            for column in range(columns):
                x = (column - (columns - 1) / 2) * spacing
                z = z_min + 0.1 + spacing / 2 + row * spacing
                places.append((x, floor + spacing / 2 + 0.02 + layer * (spacing + 0.02), z))
    return places[:limit]


def cargo_sets(floor, half_width, z_min, z_max, limit):
    """The five cargo templates by item type: wood, barrels, barrels, boxes, boxes."""
    length = min(3.0, z_max - z_min - 0.4)
    logs = [log(i, (x, floor + 0.22 + layer * 0.42, (z_min + z_max) / 2), length)
            for i, (layer, x) in enumerate((layer, (c - (int((2 * half_width - 0.2) // 0.45) - 1) / 2) * 0.45)
                                           for layer in range(2) for c in range(int((2 * half_width - 0.2) // 0.45)))]
    sets = [
        logs[:limit],
        [barrel(i, p, 0.3, [0.15, 0.35, 0.7, 1]) for i, p in enumerate(grid(floor, half_width, z_min, z_max, 0.7, 1, limit))],
        [barrel(i, p, 0.25, [0.7, 0.15, 0.1, 1]) for i, p in enumerate(grid(floor, half_width, z_min, z_max, 0.6, 1, limit))],
        [crate(i, p, 0.6, [0.62, 0.45, 0.25, 1]) for i, p in enumerate(grid(floor, half_width, z_min, z_max, 0.65, 2, limit))],
        [crate(i, p, 0.45, [0.8, 0.65, 0.4, 1]) for i, p in enumerate(grid(floor, half_width, z_min, z_max, 0.5, 2, limit))],
    ]
    return [obj("Cargo %d" % i, active=False, children=items) for i, items in enumerate(sets)]


def trailer_object(k, hitch_z, cargo):
    length, width = 8.0, k.width
    half = width / 2 - 0.05
    floor = 1.6
    places = [("FrontLeft", -1.1, 2.6, False), ("FrontRight", 1.1, 2.6, False),
              ("RearLeft", -1.1, -2.6, False), ("RearRight", 1.1, -2.6, False)]
    wheel_colliders, wheel_meshes = wheels(0.55, 0.55, 3000, places)
    templates = cargo
    return obj("Trailer", [0, 0, hitch_z - length / 2 - 0.1], id="trailer", layer="Truck", comps=[
        {"type": "Rigidbody", "mass": 3000, "angularDrag": 0.5},
        box_collider([width, 0.6, length], [0, floor - 0.3, 0]),
        {"type": "HingeJoint", "connectedBody": ref("truck"), "anchor": [0, 1.0, length / 2 + 0.4],
         "axis": [0, 1, 0], "breakForce": 400000},
        {"type": "TrailerController",
         "wheelColliders": [ref("trailer/Wheels/" + p[0]) for p in places],
         "wheelTransforms": [ref("trailer/WheelMeshes/" + p[0]) for p in places],
         "itemsList": [ref("trailer/" + t["name"]) for t in templates]},
        mesh("Box", [width, 0.6, length], [0.35, 0.38, 0.42, 1])], children=[
        wheel_colliders, wheel_meshes,
        bed_walls(floor, half, -length / 2 + 0.05, length / 2 - 0.05, 0.6),
        obj("Cargo Volume", comps=[box_collider([width - 0.1, 1.2, length - 0.2], [0, floor + 0.6, 0], True)]),
        *templates,
        obj("Lamp Left", [-1.0, 1.2, -length / 2 - 0.05], comps=[{"type": "Light", "color": [1, 0.1, 0.05, 1],
                                                                   "intensity": 0.5, "range": 4}]),
        dust("Trailer Dust", [0, 0.3, -length / 2 - 0.2]),
    ])


def truck(name, k, color, cargo_limit=12, bed_cargo_limit=None, trailer_cargo_limit=None):
    w, h, length = k.width, k.height, k.length
    hull_bottom = k.clearance + k.radius
    hull_centre = hull_bottom + h / 2
    top = hull_bottom + h
    half_len = length / 2
    cab_len = length * k.cab
    bed_front = half_len - cab_len - 0.1
    half_w = w / 2 - 0.05
    axle_x = w / 2 - 0.2
    places = [("FrontLeft", -axle_x, half_len - 1.1, True), ("FrontRight", axle_x, half_len - 1.1, True),
              ("RearLeft", -axle_x, -half_len + 1.3, False), ("RearRight", axle_x, -half_len + 1.3, False)]
    wheel_colliders, wheel_meshes = wheels(k.radius, k.front_radius, k.mass, places)
    bed_limit = bed_cargo_limit if bed_cargo_limit is not None else (0 if k.trailer else cargo_limit)
    bed_templates = cargo_sets(top, half_w, -half_len + 0.05, bed_front, bed_limit) if bed_limit else []
    children = [
        obj("Centre Of Mass", [0, hull_bottom + 0.3, 0.3]),
        obj("Cab", [0, top + 0.6, half_len - cab_len / 2], comps=[mesh("Box", [w, 1.2, cab_len], color)], children=[
            obj("Steering Wheel", [-0.45 * w / 2, 0.1, cab_len / 2 - 0.4], comps=[
                mesh("Cylinder", [0.4, 0.05, 0.4], [0.1, 0.1, 0.1, 1])])]),
        wheel_colliders, wheel_meshes,
    ]
    if bed_templates:
        children += [
            bed_walls(top, half_w, -half_len + 0.05, bed_front, 0.7),
            obj("Cargo Volume", comps=[box_collider([w - 0.1, 1.4, bed_front + half_len - 0.1],
                                                    [0, top + 0.6, (bed_front - half_len) / 2], True)]),
            *bed_templates]
    children += [
        obj("Brake Light Left", [-w / 2 + 0.2, hull_bottom + 0.4, -half_len - 0.05],
            comps=[{"type": "Light", "color": [1, 0.1, 0.05, 1], "intensity": 0, "range": 6}]),
        obj("Brake Light Right", [w / 2 - 0.2, hull_bottom + 0.4, -half_len - 0.05],
            comps=[{"type": "Light", "color": [1, 0.1, 0.05, 1], "intensity": 0, "range": 6}]),
        obj("Brake Light Glass", [0, hull_bottom + 0.4, -half_len - 0.02],
            comps=[mesh("Box", [w - 0.2, 0.15, 0.05], [0.5, 0.05, 0.05, 1], [1, 0.1, 0.05])]),
        obj("Headlights", [0, hull_bottom + 0.5, half_len + 0.05],
            comps=[{"type": "Projector", "fieldOfView": 50, "farClipPlane": 30},
                   {"type": "Light", "intensity": 2, "range": 30}]),
        obj("Reverse Alarm", [0, hull_bottom, -half_len], comps=[{"type": "AudioSource"}]),
        obj("Exhaust", [w / 2 - 0.3, top + 1.4, half_len - cab_len - 0.2], rot=[-90, 0, 0], comps=[
            {"type": "ParticleSystem", "rate": 15, "lifetime": 2, "speed": 1.2, "gravity": [0, 0.5, 0],
             "startSize": 0.2, "endSize": 1.2, "startColor": [0.25, 0.25, 0.25, 0.7],
             "endColor": [0.4, 0.4, 0.4, 0]}]),
        dust("Road Dust", [0, 0.3, -half_len - 0.1]),
        obj("Cameras", children=[obj("Cab View", [-0.45 * w / 2, top + 1.0, half_len - cab_len / 2]),
                                 obj("Rear View", [0, top + 4, -length - 8], rot=[15, 0, 0])]),
    ]
    if k.trailer:
        trailer_limit = trailer_cargo_limit if trailer_cargo_limit is not None else cargo_limit
        trailer_cargo = cargo_sets(1.6, w / 2 - 0.05, -3.95, 3.95, trailer_limit)
        children.append(trailer_object(k, -half_len - 0.3, trailer_cargo))
    motor = round(0.7 * k.mass * k.radius)
    ratios = [round(3.2 * (0.85 / 3.2) ** (i / max(1, k.gears - 1)), 3) for i in range(k.gears)]
    controller = {
        "type": "TruckController", "canControl": True, "hasTrailer": k.trailer,
        "Wheel_Colliders": [ref("truck/Wheels/" + p[0]) for p in places],
        "Wheel_Transforms": [ref("truck/WheelMeshes/" + p[0]) for p in places],
        "forwardWheelCount": 2,
        "cameraHeight": round(top + 2.5, 2), "cameraHeightTrailer": 2 if k.trailer else 0,
        "cameraDistance": round(length * 1.6, 2), "cameraDistanceTrailer": 7 if k.trailer else 0,
        "MaxSpeed": k.max_speed, "numberOfGears": k.gears, "GearShiftDelay": 0.3,
        "backLights": [ref("truck/Brake Light Left"), ref("truck/Brake Light Right")],
        "frontLight": ref("truck/Headlights"),
        "backLightMaterial": ref("truck/Brake Light Glass"),
        "SteeringWheelTransform": ref("truck/Cab/Steering Wheel"),
        "reverseAlram": ref("truck/Reverse Alarm"),
        "motorPower": motor, "brakePower": 400, "maxSteer": 30, "minSteer": 8,
        "centerOfMass": ref("truck/Centre Of Mass"),
        "smoke": ref("truck/Exhaust"),
        "roadParticle": ref("truck/Road Dust"),
        "smokeSpeedLimit": 20,
        "gearRatio": ratios,
        "itemsList": [ref("truck/" + t["name"]) for t in bed_templates],
    }
    if k.trailer:
        controller["trailerRoadParticle"] = ref("trailer/Trailer Dust")
    root = obj(name, id="truck", tag="Player", layer="Player", comps=[
        {"type": "Rigidbody", "mass": k.mass, "drag": 0.02, "angularDrag": 0.5},
        box_collider([w, h, length], [0, hull_centre, 0]),
        controller,
        {"type": "TruckSound"},
        {"type": "ImpactDamage", "damageMultiplier": 10, "minimumImpactVelocity": 2},
        {"type": "CameraSwitcher"},
        mesh("Box", [w, h, length], color)], children=children)
    return {"object": root}


def write(name, document):
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        json.dump(document, f, indent=1)
        f.write("\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    # The tests' truck: a rigid truck with a trailer, 8 crates in the bed and 12 on the trailer in set 3.
    test_kind = Kind(8000, 2.4, 1.4, 7.0, 0.55, 80, 8, trailer=True)
    write("TestTruck", truck("TestTruck", test_kind, [0.75, 0.12, 0.1, 1], bed_cargo_limit=8, trailer_cargo_limit=12))


if __name__ == "__main__":
    main()
