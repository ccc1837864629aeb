#!/usr/bin/env python3
"""Generates the world sections: the "Mountains" landscape (height map, ground picture, roads, tracks,
river, trees and rocks) and the "Bridges" scene that carries the roads over the river.

Fixed seeds, so running it again gives the same files. Usage: tools/make_world.py [ASSETS_FOLDER]
"""

import math
import random
import sys
from pathlib import Path

from png_writer import write_png
from scene_json import comp, material, mesh, obj, write_scene
from world_layout import ROAD_WIDTH, Layout, river_z
from world_pictures import HEIGHT_MIN, HEIGHT_RANGE, write_colours, write_heights
from world_terrain import CELL, HALF, SAMPLES, WATER_LEVEL

BARK = (0.36, 0.25, 0.16, 1.0)
LEAVES = (0.17, 0.36, 0.16, 1.0)
ROCK = (0.46, 0.44, 0.41, 1.0)
WATER = (0.16, 0.34, 0.46, 0.82)
CONCRETE = (0.62, 0.61, 0.58, 1.0)
RAIL = (0.75, 0.75, 0.72, 1.0)


def asphalt_picture(path):
    rng = random.Random(3)
    width, height = 64, 128
    rows = []
    for y in range(height):
        row = bytearray()
        for x in range(width):
            g = 58 + rng.randint(-7, 7)
            colour = (g, g, g + 2)
            if x in (3, 4, 59, 60):
                colour = (214, 214, 206)
            if x in (31, 32) and (y % 64) < 36:
                colour = (222, 186, 64)
            row += bytes(colour)
        rows.append(bytes(row))
    write_png(path, width, height, rows)


def terrain_object():
    return obj("Terrain", position=(-HALF, 0.0, -HALF), layer="Terrain", components=[
        comp("TerrainSection", heightMap="terrain/Mountains.r16", columns=SAMPLES, rows=SAMPLES, cellSize=CELL,
             minHeight=HEIGHT_MIN, heightRange=HEIGHT_RANGE),
        comp("MeshRenderer", shape="Custom", castShadows=False,
             material=material((1, 1, 1, 1), "textures/terrain/Mountains.png")),
        comp("HeightFieldCollider", friction=0.9),
    ])


def road_object(name, points, heights, width, lift):
    line = [[x, h + lift, z] for (x, z), h in zip(points, heights)]
    return obj(name, layer="Asphalt", components=[
        comp("RoadStrip", points=line, width=width, textureLength=8.0),
        comp("MeshRenderer", shape="Custom", castShadows=False,
             material=material((1, 1, 1, 1), "textures/road/asphalt.png")),
        comp("MeshCollider", friction=1.0),
    ])


def river_objects():
    """The visible water and the volumes that end a level when the truck drives in."""
    objects = [obj("River Surface", position=(0.0, WATER_LEVEL, -140.0), layer="Water", components=[
        mesh("Plane", (2 * HALF, 1, 150), WATER, shadows=False, blend="Alpha")])]
    volumes = []
    for x in range(-512, 512, 32):
        z = river_z(x + 16)
        angle = math.degrees(math.atan2(river_z(x + 32) - river_z(x), 32.0))
        volumes.append(obj("Water Volume", position=(x + 16, WATER_LEVEL - 1.0, z), rotation=(0, -angle, 0),
                           layer="Water", components=[
                               comp("BoxCollider", isTrigger=True, size=[34, 3.0, 22]),
                               comp("WaterScript")]))
    objects.append(obj("Water Volumes", children=volumes))
    return objects


def tree(x, y, z, size, yaw):
    return obj("Tree", position=(x, y, z), rotation=(0, yaw, 0), scale=(size, size, size), children=[
        obj("Trunk", position=(0, 1.5, 0), components=[
            mesh("Cylinder", (0.5, 3.0, 0.5), BARK),
            comp("CapsuleCollider", radius=0.3, height=3.0)]),
        obj("Crown", position=(0, 5.2, 0), components=[mesh("Cone", (3.6, 6.0, 3.6), LEAVES)]),
    ])


def rock(x, y, z, size, yaw):
    return obj("Rock", position=(x, y + 0.2 * size, z), rotation=(8, yaw, 5),
               scale=(size * 1.3, size * 0.7, size), components=[
                   mesh("Sphere", (1, 1, 1), ROCK), comp("SphereCollider", radius=0.5)])


def mountains(layout):
    objects = [terrain_object(),
               road_object("Asphalt Loop", layout.loop, layout.loop_heights, ROAD_WIDTH, 0.05)]
    objects += river_objects()
    objects.append(obj("Trees", children=[tree(*t) for t in layout.trees]))
    objects.append(obj("Rocks", children=[rock(*t) for t in layout.rocks]))
    return objects


def bridge(index, start, end):
    (ax, ay, az), (bx, by, bz) = start, end
    length = math.hypot(bx - ax, bz - az)
    yaw = math.degrees(math.atan2(bx - ax, bz - az))
    pitch = -math.degrees(math.atan2(by - ay, length))
    # The deck's top lies just under the road strip that runs over it.
    middle = ((ax + bx) / 2, (ay + by) / 2 - 0.3, (az + bz) / 2)
    deck_width = ROAD_WIDTH + 2.0
    children = [
        obj("Deck", layer="Asphalt", components=[
            mesh("Box", (deck_width, 0.5, length), CONCRETE),
            comp("BoxCollider", size=[deck_width, 0.5, length], friction=1.0)]),
        obj("Left Rail", position=(-deck_width / 2 + 0.15, 0.8, 0), components=[
            mesh("Box", (0.3, 1.1, length), RAIL), comp("BoxCollider", size=[0.3, 1.1, length])]),
        obj("Right Rail", position=(deck_width / 2 - 0.15, 0.8, 0), components=[
            mesh("Box", (0.3, 1.1, length), RAIL), comp("BoxCollider", size=[0.3, 1.1, length])]),
    ]
    pier_height = middle[1] - WATER_LEVEL + 3.0
    for offset in (-length / 4, length / 4):
        children.append(obj("Pier", position=(0, -pier_height / 2, offset), components=[
            mesh("Box", (3.0, pier_height, 2.0), CONCRETE), comp("BoxCollider", size=[3.0, pier_height, 2.0])]))
    return obj("Bridge %d" % (index + 1), position=middle, rotation=(pitch, yaw, 0), children=children)


def main():
    assets = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets"
    for folder in ("terrain", "scenes", "textures/terrain", "textures/road"):
        (assets / folder).mkdir(parents=True, exist_ok=True)
    layout = Layout()
    write_heights(assets / "terrain/Mountains.r16", layout.terrain)
    write_colours(assets / "textures/terrain/Mountains.png", layout)
    asphalt_picture(assets / "textures/road/asphalt.png")
    write_scene(assets / "scenes/Mountains.json", mountains(layout))
    write_scene(assets / "scenes/Bridges.json", [bridge(i, b["from"], b["to"]) for i, b in enumerate(layout.bridges)])


if __name__ == "__main__":
    main()
