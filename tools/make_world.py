#!/usr/bin/env python3
"""Generates the world sections: the "Mountains" landscape (height map, ground colour map, the road
cut into it with its shoulders, the tracks, the river and its depth map, trees and rocks) and the
"Bridges" scene that carries the road over the river.

The prop models come from tools/make_props.py. Fixed seeds, so running it again gives the same files.
Usage: tools/make_world.py [ASSETS_FOLDER]
"""

import math
import sys
from pathlib import Path

from scene_json import comp, material, mesh, obj, write_scene
from world_layout import ROAD_SHOULDER, ROAD_WIDTH, Layout, river_z
from world_pictures import HEIGHT_MIN, HEIGHT_RANGE, write_ground, write_heights, write_road, write_water_depth
from world_ring_road import DECK_SINK, DECK_THICKNESS, DECK_WIDTH, section_ways
from world_roads import Way
from world_terrain import CELL, HALF, RIVER_BED, WATER_LEVEL
from world_town import border_split

BARK = (0.42, 0.31, 0.22, 1.0)
PINE_NEEDLES = (0.22, 0.36, 0.2, 1.0)
LEAVES = (0.3, 0.46, 0.2, 1.0)
ROCK = (0.58, 0.56, 0.52, 1.0)
DEEP_WATER = (0.1, 0.24, 0.3, 0.9)
CONCRETE = (0.62, 0.61, 0.58, 1.0)
RAIL = (0.75, 0.75, 0.72, 1.0)

ROAD_TEXTURE_LENGTH = 8.0
RIVER_CENTRE = (0.0, -140.0)
RIVER_SIZE = (2 * HALF, 150.0)
RIVER_WATERLINE = 14.0              # m from the river's middle line where its banks leave the water
WATER_VOLUME_TOP = WATER_LEVEL + 0.8  # m; a truck's body rides about 0.9 m over its wheels' ground
CROWN_SWAY = 0.22  # m at the tips of the crowns


def terrain_object(layout):
    t = layout.terrain
    return obj("Terrain", position=(t.x0, 0.0, t.z0), layer="Terrain", components=[
        comp("TerrainSection", heightMap="terrain/Mountains.r16", columns=t.samples, rows=t.samples, cellSize=CELL,
             minHeight=HEIGHT_MIN, heightRange=HEIGHT_RANGE),
        comp("TerrainRenderer", material=dict(material((1, 1, 1, 1), "textures/terrain/Mountains.png"),
                                              shader="Terrain")),
        comp("HeightFieldCollider", friction=0.9),
    ])


def road_object(way):
    line = [[x, h, z] for (x, z), h in zip(way.points, way.heights)]
    return obj(way.name, layer="Asphalt", components=[
        comp("RoadStrip", points=line, width=way.width, shoulderWidth=way.shoulder, shoulderDrop=0.35,
             textureLength=ROAD_TEXTURE_LENGTH),
        comp("MeshRenderer", shape="Custom", castShadows=False,
             material=material((1, 1, 1, 1), "textures/road/asphalt.png")),
        comp("MeshCollider", friction=1.0),
    ])


def east_road_object(way):
    """The part of the road to the town that lies in this section."""
    west, _ = border_split(way, HALF)
    return road_object(Way(way.name, [(x, z) for x, _, z in west], [h for _, h, _ in west], way.width,
                           way.shoulder, way.drop, paved=True))


def river_objects(centre=RIVER_CENTRE, depth_picture="textures/water/Mountains-depth.png"):
    """The visible water and the volumes that end a level when the truck drives in, across a section
    whose middle lies at the river's `centre`."""
    objects = [obj("River Surface", position=(centre[0], WATER_LEVEL, centre[1]), layer="Water",
                   components=[comp("MeshRenderer", shape="Plane", size=[RIVER_SIZE[0], 1, RIVER_SIZE[1]],
                                    castShadows=False,
                                    material=dict(material(DEEP_WATER, depth_picture, blend="Alpha"),
                                                  shader="Water"))])]
    volumes = []
    west = int(centre[0] - HALF)
    for x in range(west, west + int(2 * HALF), 32):
        z = river_z(x + 16)
        angle = math.degrees(math.atan2(river_z(x + 32) - river_z(x), 32.0))
        # From the bed up to just under a dry truck's body, and out to the waterline on either bank: a
        # truck going in fast hits the bed before it would reach a narrower or shallower volume.
        volumes.append(obj("Water Volume", position=(x + 16, (RIVER_BED + WATER_VOLUME_TOP) / 2, z),
                           rotation=(0, -angle, 0), layer="Water", components=[
                               comp("BoxCollider", isTrigger=True,
                                    size=[34, WATER_VOLUME_TOP - RIVER_BED, 2 * RIVER_WATERLINE]),
                               comp("WaterScript")]))
    objects.append(obj("Water Volumes", children=volumes))
    return objects


def model(name, colour, **floats):
    renderer = comp("MeshRenderer", shape="Model", model="models/props/%s.glb" % name,
                    material=material(colour))
    if floats:
        renderer["material"]["floats"] = [{"name": key, "value": value} for key, value in floats.items()]
    return renderer


def tree(x, y, z, size, yaw, kind):
    crown = PINE_NEEDLES if kind == "pine" else LEAVES
    return obj("Tree", position=(x, y, z), rotation=(0, yaw, 0), scale=(size, size, size), children=[
        obj("Trunk", components=[
            model(kind + "_trunk", BARK),
            comp("CapsuleCollider", center=[0, 2.0, 0], radius=0.3, height=4.0)]),
        obj("Crown", components=[model(kind + "_crown", crown, _Wind=CROWN_SWAY)]),
    ])


def rock(x, y, z, size, yaw, kind):
    radius = 0.9 if kind == "boulder" else 0.7
    return obj("Rock", position=(x, y, z), rotation=(0, yaw, 0), scale=(size, size, size), components=[
        model(kind, ROCK), comp("SphereCollider", center=[0, 0.3, 0], radius=radius)])


def mountains(layout):
    objects = [terrain_object(layout), road_object(layout.ways[0]), east_road_object(layout.east_road)]
    objects += river_objects()
    objects.append(obj("Trees", children=[tree(*t) for t in layout.trees]))
    objects.append(obj("Rocks", children=[rock(*r) for r in layout.rocks]))
    objects += [road_object(way) for way in section_ways(layout.ring_road, (-HALF, HALF, -HALF, HALF))]
    return objects


def bridge(index, start, end):
    (ax, ay, az), (bx, by, bz) = start, end
    length = math.hypot(bx - ax, bz - az)
    yaw = math.degrees(math.atan2(bx - ax, bz - az))
    pitch = -math.degrees(math.atan2(by - ay, length))
    # The deck's top lies just under the road strip that runs over it.
    middle = ((ax + bx) / 2, (ay + by) / 2 - DECK_SINK - DECK_THICKNESS / 2, (az + bz) / 2)
    deck_width = DECK_WIDTH
    children = [
        obj("Deck", layer="Asphalt", components=[
            mesh("Box", (deck_width, DECK_THICKNESS, length), CONCRETE),
            comp("BoxCollider", size=[deck_width, DECK_THICKNESS, length], friction=1.0)]),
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
    for folder in ("terrain", "scenes", "textures/terrain", "textures/road", "textures/water"):
        (assets / folder).mkdir(parents=True, exist_ok=True)
    layout = Layout()
    write_heights(assets / "terrain/Mountains.r16", layout.terrain)
    write_ground(assets / "textures/terrain/Mountains.png", layout)
    write_water_depth(assets / "textures/water/Mountains-depth.png", layout.terrain, RIVER_CENTRE, RIVER_SIZE)
    write_road(assets / "textures/road/asphalt.png", ROAD_WIDTH, ROAD_SHOULDER, ROAD_TEXTURE_LENGTH)
    write_scene(assets / "scenes/Mountains.json", mountains(layout))
    write_scene(assets / "scenes/Bridges.json", [bridge(i, b["from"], b["to"]) for i, b in enumerate(layout.bridges)])


if __name__ == "__main__":
    main()
