#!/usr/bin/env python3
"""Generates the two sections south of the mountains and the town: "Farmland" and "Lakes" (height
maps, ground colour maps, the ring road's pieces, farmyards, fields, orchards and wind pumps; lakes
with their depth maps and the volumes in them, pine woods, a boat house and its jetty).

Fixed seeds, so running it again gives the same files. Usage: tools/make_south.py [ASSETS_FOLDER]
"""

import math
import sys
from pathlib import Path

from make_town import building
from make_world import DEEP_WATER, road_object, rock, tree
from scene_json import comp, material, mesh, obj, write_scene
from world_layout import Layout
from world_pictures import HEIGHT_MIN, HEIGHT_RANGE, write_ground, write_heights, write_water_depth
from world_south import BOAT_HOUSE, LAKES, WATER_SQUARE, FarmlandLayout, LakesLayout
from world_terrain import CELL, WATER_LEVEL

BARN_RED = (0.58, 0.2, 0.16, 1.0)
FARMHOUSE = (0.86, 0.82, 0.72, 1.0)
SILO = (0.78, 0.8, 0.8, 1.0)
HAY = (0.86, 0.74, 0.4, 1.0)
TIMBER = (0.45, 0.33, 0.22, 1.0)
PUMP_STEEL = (0.62, 0.64, 0.66, 1.0)
BEACON_RED = (0.9, 0.12, 0.08, 1.0)


def terrain_object(name, layout):
    t = layout.terrain
    return obj("Terrain", position=(t.x0, 0.0, t.z0), layer="Terrain", components=[
        comp("TerrainSection", heightMap="terrain/%s.r16" % name, columns=t.samples, rows=t.samples, cellSize=CELL,
             minHeight=HEIGHT_MIN, heightRange=HEIGHT_RANGE),
        comp("TerrainRenderer", material=dict(material((1, 1, 1, 1), "textures/terrain/%s.png" % name),
                                              shader="Terrain")),
        comp("HeightFieldCollider", friction=0.9),
    ])


def farm_buildings(layout):
    yards = []
    for n, (x, y, z, yaw) in enumerate(layout.farmyards):
        a = math.radians(yaw)

        def at(u, v):
            return x + u * math.cos(a) + v * math.sin(a), z - u * math.sin(a) + v * math.cos(a)

        hx, hz = at(-14, 10)
        bx, bz = at(14, 14)
        parts = [building(10 * n + 1, hx, layout.terrain.height(hx, hz) - 0.3, hz, 12, 10, 7, yaw, FARMHOUSE),
                 building(10 * n + 2, bx, layout.terrain.height(bx, bz) - 0.3, bz, 20, 14, 10, yaw + 90, BARN_RED)]
        for k, (u, v) in enumerate(((28, -6), (34, 2))):
            sx, sz = at(u, v)
            parts.append(obj("Silo %d" % (k + 1), position=(sx, layout.terrain.height(sx, sz) + 6.5, sz), components=[
                mesh("Cylinder", (5.0, 14.0, 5.0), SILO), comp("CapsuleCollider", radius=2.5, height=14.0)]))
        yards.append(obj("Farmyard %d" % (n + 1), children=parts))
    return obj("Farmyards", children=yards)


def hay_bale(x, y, z, yaw):
    return obj("Hay Bale", position=(x, y + 0.7, z), rotation=(0, yaw, 90), components=[
        mesh("Cylinder", (1.5, 1.3, 1.5), HAY), comp("CapsuleCollider", radius=0.7, height=1.4)])


def wind_pump(n, x, y, z):
    """A lattice-less farm wind pump: a mast and a many-vaned wheel that turns in the wind."""
    vanes = [obj("Vane %d" % v, rotation=(0, 0, 30 * v), children=[
        obj("Blade", position=(0, 1.6, 0), rotation=(0, 25, 0), components=[
            mesh("Box", (0.5, 2.4, 0.05), PUMP_STEEL)])]) for v in range(12)]
    return obj("Wind Pump %d" % (n + 1), position=(x, y, z), rotation=(0, 20 * n, 0), children=[
        obj("Mast", position=(0, 5.0, 0), components=[
            mesh("Cylinder", (0.5, 10.0, 0.5), PUMP_STEEL), comp("CapsuleCollider", radius=0.3, height=10.0)]),
        obj("Tail", position=(0, 10.2, 2.0), components=[mesh("Box", (0.08, 1.2, 2.6), PUMP_STEEL)]),
        obj("Wheel", position=(0, 10.2, -0.5), components=[
            mesh("Cylinder", (0.5, 0.4, 0.5), PUMP_STEEL),
            comp("RotateScript", z=True, currentRotationStep=3.0, rotationStep=3.0, rotationTime=0.5)],
            children=vanes),
    ])


def farmland(layout):
    objects = [terrain_object("Farmland", layout)] + [road_object(way) for way in layout.roads]
    objects.append(farm_buildings(layout))
    objects.append(obj("Hay Bales", children=[hay_bale(*b) for b in layout.bales]))
    objects.append(obj("Trees", children=[tree(*t) for t in layout.trees]))
    objects.append(obj("Wind Pumps", children=[wind_pump(n, *p) for n, p in enumerate(layout.pumps)]))
    return objects


def lake_size(radius, wobble):
    side = 2 * (radius + wobble) + 40.0
    return side, side


def lake_objects(layout):
    objects = []
    for n, ((cx, cz), radius, wobble) in enumerate(LAKES):
        width, depth = lake_size(radius, wobble)
        objects.append(obj("Lake %d" % (n + 1), position=(cx, WATER_LEVEL, cz), layer="Water", components=[
            comp("MeshRenderer", shape="Plane", size=[width, 1, depth], castShadows=False,
                 material=dict(material(DEEP_WATER, "textures/water/Lakes-%d-depth.png" % (n + 1), blend="Alpha"),
                               shader="Water"))]))
    volumes = [obj("Water Volume", position=(x, WATER_LEVEL - 1.0, z), layer="Water", components=[
        comp("BoxCollider", isTrigger=True, size=[WATER_SQUARE + 2, 3.0, WATER_SQUARE + 2]), comp("WaterScript")])
        for x, z in layout.water_volumes()]
    objects.append(obj("Water Volumes", children=volumes))
    return objects


def boat_house(layout):
    x, z = BOAT_HOUSE
    y = layout.terrain.height(x, z) - 0.3
    # The jetty runs out east onto the nearer lake; its lamp blinks for the boats.
    return obj("Boat House", children=[
        building(90, x, y, z, 14, 9, 6, -90, TIMBER),
        obj("Jetty", position=(x + 34, 0.6, z), components=[
            mesh("Box", (40, 0.4, 3.0), TIMBER), comp("BoxCollider", size=[40, 0.4, 3.0])]),
        obj("Jetty Lamp", position=(x + 53, 1.6, z), components=[
            mesh("Sphere", (0.6, 0.6, 0.6), BEACON_RED, shadows=False, emission=BEACON_RED[:3]),
            comp("ColorChangeScript", range=0.6, changeValue=0.02)]),
    ])


def lakes(layout):
    objects = [terrain_object("Lakes", layout)] + [road_object(way) for way in layout.roads]
    objects += lake_objects(layout)
    objects.append(boat_house(layout))
    objects.append(obj("Trees", children=[tree(*t) for t in layout.trees]))
    objects.append(obj("Rocks", children=[rock(*r) for r in layout.rocks]))
    return objects


def write_section(assets, name, layout, objects):
    write_heights(assets / ("terrain/%s.r16" % name), layout.terrain)
    write_ground(assets / ("textures/terrain/%s.png" % name), layout)
    write_scene(assets / ("scenes/%s.json" % name), objects)


def main():
    assets = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets"
    for folder in ("terrain", "scenes", "textures/terrain", "textures/water"):
        (assets / folder).mkdir(parents=True, exist_ok=True)
    ring = Layout().ring_road
    farm = FarmlandLayout(ring)
    write_section(assets, "Farmland", farm, farmland(farm))
    lake_layout = LakesLayout(ring)
    for n, ((cx, cz), radius, wobble) in enumerate(LAKES):
        write_water_depth(assets / ("textures/water/Lakes-%d-depth.png" % (n + 1)), lake_layout.terrain, (cx, cz),
                          lake_size(radius, wobble))
    write_section(assets, "Lakes", lake_layout, lakes(lake_layout))


if __name__ == "__main__":
    main()
