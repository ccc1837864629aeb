#!/usr/bin/env python3
"""Generates the "Town" section east of the mountains (height map, ground colour map, the road in,
the streets, houses, street lamps and the river running on).

Fixed seeds, so running it again gives the same files. Usage: tools/make_town.py [ASSETS_FOLDER]
"""

import sys
from pathlib import Path

from light_shaft_texture import write_light_shaft
from make_world import RIVER_SIZE, bridge, river_objects, road_object
from scene_json import comp, material, mesh, obj, ref, write_scene
from world_layout import Layout
from world_pictures import HEIGHT_MIN, HEIGHT_RANGE, write_ground, write_heights, write_water_depth
from world_ring_road import keep_under_decks, section_ways
from world_roads import Way
from world_terrain import CELL, HALF
from world_town import ORIGIN, TownLayout, border_split

LAMP_POST = (0.25, 0.27, 0.3, 1.0)
LAMP_GLOW = (1.0, 0.86, 0.55, 1.0)
LIGHT_SHAFT = "textures/light_shaft.png"
ROOF = (0.32, 0.3, 0.3, 1.0)
WINDOW = (0.16, 0.2, 0.26, 1.0)
RIVER_CENTRE = (ORIGIN[0], -140.0)


def terrain_object(layout):
    t = layout.terrain
    return obj("Terrain", position=(t.x0, 0.0, t.z0), layer="Terrain", components=[
        comp("TerrainSection", heightMap="terrain/Town.r16", columns=t.samples, rows=t.samples, cellSize=CELL,
             minHeight=HEIGHT_MIN, heightRange=HEIGHT_RANGE),
        comp("TerrainRenderer", material=dict(material((1, 1, 1, 1), "textures/terrain/Town.png"), shader="Terrain")),
        comp("HeightFieldCollider", friction=0.9),
    ])


def east_road_object(way):
    """The part of the road in from the mountains that lies in this section."""
    _, east = border_split(way, ORIGIN[0] - HALF)
    return road_object(Way(way.name, [(x, z) for x, _, z in east], [h for _, h, _ in east], way.width,
                           way.shoulder, way.drop, paved=True))


def building(n, x, y, z, width, depth, height, yaw, colour):
    return obj("House %d" % n, position=(x, y, z), rotation=(0, yaw, 0), children=[
        obj("Walls", position=(0, height / 2, 0), components=[
            mesh("Box", (width, height, depth), colour), comp("BoxCollider", size=[width, height, depth])]),
        obj("Roof", position=(0, height + 0.3, 0), components=[mesh("Box", (width + 0.4, 0.6, depth + 0.4), ROOF)]),
        obj("Windows", position=(0, height * 0.55, -depth / 2 - 0.05), components=[
            mesh("Box", (width * 0.8, height * 0.6, 0.1), WINDOW, shadows=False)]),
        obj("Door", position=(0, 1.2, -depth / 2 - 0.06), components=[
            mesh("Box", (1.6, 2.4, 0.1), (0.3, 0.2, 0.14, 1), shadows=False)]),
    ])


def lamp(n, x, y, z, yaw):
    # Every lamp lights its stretch of street, so that at night the pools of light join up; the renderer
    # takes only the few nearest the camera, so the many cost nothing. By day they are out.
    head = [mesh("Box", (0.5, 0.25, 0.9), LAMP_GLOW, shadows=False, emission=LAMP_GLOW[:3]),
            comp("Light", lightType="Point", color=list(LAMP_GLOW), intensity=1.6, range=22), comp("NightGlow")]
    return obj("Street Lamp %d" % n, position=(x, y, z), rotation=(0, yaw, 0), children=[
        obj("Post", position=(0, 3.0, 0), components=[
            mesh("Cylinder", (0.22, 6.0, 0.22), LAMP_POST), comp("CapsuleCollider", radius=0.15, height=6.0)]),
        obj("Arm", position=(0, 6.0, 0.6), components=[mesh("Box", (0.12, 0.12, 1.4), LAMP_POST)]),
        obj("Head", position=(0, 5.85, 1.25), components=head, children=[light_shaft(n)]),
    ])


def light_shaft(n):
    """The lamp's beam down to the street, seen in the dark (its mesh made by the LightShaft)."""
    glow = material((0, 0, 0, 0.6), LIGHT_SHAFT, emission=LAMP_GLOW[:3], blend="Additive")
    return obj("Light Shaft", ident="lightShaft%d" % n, position=(0, -0.13, 0), components=[
        comp("MeshRenderer", shape="None", castShadows=False, material=glow),
        comp("LightShaft", length=5.6, topRadius=0.3, bottomRadius=2.2, opacity=0.6)])


TURBINES = [(760.0, 470.0), (870.0, 500.0), (1010.0, 490.0), (1150.0, 470.0), (1290.0, 430.0)]
TURBINE_WHITE = (0.9, 0.9, 0.88, 1.0)


def turbine(n, x, y, z):
    """A wind turbine on the slope above the town, its rotor turning slowly; facing the town."""
    blades = [obj("Blade %d" % b, rotation=(0, 0, 120 * b), children=[
        obj("Vane", position=(0, 6.5, 0), components=[mesh("Box", (0.9, 13.0, 0.25), TURBINE_WHITE)])])
        for b in range(3)]
    return obj("Wind Turbine %d" % n, position=(x, y, z), rotation=(0, 180, 0), children=[
        obj("Tower", position=(0, 15.0, 0), components=[
            mesh("Cylinder", (1.4, 30.0, 1.4), TURBINE_WHITE), comp("CapsuleCollider", radius=0.7, height=30.0)]),
        obj("Nacelle", position=(0, 30.5, 0.6), components=[mesh("Box", (1.6, 1.6, 3.6), TURBINE_WHITE)]),
        obj("Rotor", position=(0, 30.5, -1.4), components=[
            mesh("Sphere", (1.0, 1.0, 1.0), TURBINE_WHITE),
            comp("RotateScript", z=True, currentRotationStep=2.0, rotationStep=2.0, rotationTime=0.5)],
            children=blades),
    ])


def town(layout, ring_bridges):
    # The streets and the houses never move: each set draws as a few merged meshes (StaticBatch), not
    # one call per street or per colour of wall.
    bounds = (ORIGIN[0] - HALF, ORIGIN[0] + HALF, ORIGIN[1] - HALF, ORIGIN[1] + HALF)
    roads = [east_road_object(layout.east_road)] + [road_object(street) for street in layout.streets]
    roads += [road_object(way) for way in section_ways(layout.ring_road, bounds)]
    objects = [terrain_object(layout), obj("Streets", components=[comp("StaticBatch")], children=roads)]
    objects += [bridge(n, span["from"], span["to"]) for n, span in enumerate(ring_bridges)]
    objects += river_objects(RIVER_CENTRE, "textures/water/Town-depth.png")
    objects.append(obj("Houses", components=[comp("StaticBatch")],
                       children=[building(n, *b) for n, b in enumerate(layout.buildings)]))
    objects.append(obj("Street Lamps", children=[lamp(n, *l) for n, l in enumerate(layout.lamps)]))
    objects.append(obj("Light Manager", components=[
        comp("LightManager", lighShaft=[ref("lightShaft%d" % n) for n in range(len(layout.lamps))])]))
    objects.append(obj("Wind Turbines", children=[turbine(n, x, layout.terrain.height(x, z) - 0.5, z)
                                                  for n, (x, z) in enumerate(TURBINES)]))
    return objects


def main():
    assets = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets"
    for folder in ("terrain", "scenes", "textures/terrain", "textures/water"):
        (assets / folder).mkdir(parents=True, exist_ok=True)
    mountains = Layout()
    layout = TownLayout(mountains.ring_road)
    keep_under_decks(layout.terrain, mountains.ring_bridges)
    write_heights(assets / "terrain/Town.r16", layout.terrain)
    write_ground(assets / "textures/terrain/Town.png", layout)
    write_water_depth(assets / "textures/water/Town-depth.png", layout.terrain, RIVER_CENTRE, RIVER_SIZE)
    write_light_shaft(assets / LIGHT_SHAFT)
    write_scene(assets / "scenes/Town.json", town(layout, mountains.ring_bridges))


if __name__ == "__main__":
    main()
