#!/usr/bin/env python3
"""Draws the map pictures from the world's own data: the sections' height maps (shaded hills, water),
their roads and houses, and the job stations of the driving scene. One picture for the mini-map,
centred on the world's origin at its fixed scale, and one wide picture of the whole world for the
world map.

Usage: tools/make_map_pictures.py [ASSETS_FOLDER]
"""

import json
import math
import struct
import sys
from pathlib import Path

from free_roam_scene import MINI_CENTRE, MINI_PICTURE
from png_writer import write_png
from world_pictures import HEIGHT_MIN, HEIGHT_RANGE
from world_terrain import CELL, SAMPLES, WATER_LEVEL

SIZE = (SAMPLES - 1) * CELL  # metres along each side of a section

SECTIONS = ["Mountains", "Town", "Farmland", "Lakes"]
# The mini-map: metres per map unit (one pixel), and the window the HUD shows of it; the picture is the
# window and the scroll ranges, in map units, around the world's middle.
MINI_METRES = (1.79, 1.8186)
# The world map: the world's rectangle (x, z of its low corner, width, depth), two metres a pixel.
WORLD_RECT = (-512.0, -1536.0, 2048.0, 2048.0)
WORLD_METRES = 2.0

LOWLAND = (118, 152, 88)
UPLAND = (150, 146, 104)
PEAK = (232, 232, 226)
FIELDS = (114, 146, 86)  # beyond the world's edge
FIELDS_BLEND = 90.0  # metres past the edge where the land has become plain fields
WATER = (70, 118, 160)
ROAD = (66, 66, 70)
ROAD_EDGE = (236, 228, 200)
HOUSE = (196, 120, 96)
STATION = (250, 190, 40)


class Heights:
    """The sections' height maps, read back from their files."""

    def __init__(self, assets):
        self.grids = []
        for name in SECTIONS:
            scene = json.loads((assets / "scenes" / (name + ".json")).read_text())
            terrain = next(o for o in scene["objects"] if o["name"] == "Terrain")
            x0, _, z0 = terrain["transform"]["position"]
            raw = (assets / "terrain" / (name + ".r16")).read_bytes()
            values = struct.unpack("<%dH" % (len(raw) // 2), raw)
            self.grids.append((x0, z0, [HEIGHT_MIN + v / 65535 * HEIGHT_RANGE for v in values]))

    def height(self, x, z):
        for x0, z0, values in self.grids:
            gx, gz = (x - x0) / CELL, (z - z0) / CELL
            if 0 <= gx <= SAMPLES - 1 and 0 <= gz <= SAMPLES - 1:
                c, r = min(int(gx), SAMPLES - 2), min(int(gz), SAMPLES - 2)
                fx, fz = gx - c, gz - r
                k = r * SAMPLES + c
                top = values[k] * (1 - fx) + values[k + 1] * fx
                bottom = values[k + SAMPLES] * (1 - fx) + values[k + SAMPLES + 1] * fx
                return top * (1 - fz) + bottom * fz
        return None

    def nearest_inside(self, x, z):
        """The nearest point of the sections to a point, and how far away it is."""
        points = [(min(max(x, x0), x0 + SIZE), min(max(z, z0), z0 + SIZE)) for x0, z0, _ in self.grids]
        nearest = min(points, key=lambda p: math.hypot(p[0] - x, p[1] - z))
        return nearest, math.hypot(nearest[0] - x, nearest[1] - z)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def ground_colour(heights, x, z, step):
    (ex, ez), beyond = heights.nearest_inside(x, z)
    if beyond > 0.0:
        # Past the world's edge the land seems to go on into the haze: the edge's colour eases into
        # plain fields instead of ending in a dark slab on the map.
        return mix(ground_colour(heights, ex, ez, step), FIELDS, beyond / FIELDS_BLEND)
    h = heights.height(x, z)
    if h < WATER_LEVEL:
        return WATER
    east, north = heights.height(x + step, z), heights.height(x, z + step)
    dx = ((east if east is not None else h) - h) / step
    dz = ((north if north is not None else h) - h) / step
    light = max(0.55, min(1.25, 1.0 - 0.9 * (dx * 0.7 - dz * 0.7)))
    colour = mix(LOWLAND, UPLAND, (h - 20.0) / 30.0)
    colour = mix(colour, PEAK, (h - 55.0) / 20.0)
    return tuple(v * light for v in colour)


def world_objects(assets):
    """Roads (lines of points and widths), houses (corners) and stations (points), in world metres."""
    roads, houses, stations = [], [], []

    def walk(o):
        place = o.get("transform", {}).get("position", [0, 0, 0])
        turn = o.get("transform", {}).get("rotation", [0, 0, 0])[1]
        for c in o.get("components", []):
            if c["type"] == "RoadStrip":
                roads.append(([(p[0], p[2]) for p in c["points"]], c.get("width", 8.0)))
            if c["type"] == "JobPositionScript":
                stations.append((place[0], place[2]))
        if o["name"].startswith("House "):
            walls = next(ch for ch in o["children"] if ch["name"] == "Walls")
            w, _, d = next(c for c in walls["components"] if c["type"] == "MeshRenderer")["size"]
            a = math.radians(turn)
            corners = []
            for sx, sz in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                lx, lz = sx * w / 2, sz * d / 2
                corners.append((place[0] + lx * math.cos(a) + lz * math.sin(a),
                                place[2] - lx * math.sin(a) + lz * math.cos(a)))
            houses.append(corners)
        for child in o.get("children", []):
            walk(child)

    for name in SECTIONS + ["StartingScene"]:
        for o in json.loads((assets / "scenes" / (name + ".json")).read_text())["objects"]:
            walk(o)
    return roads, houses, stations


class Picture:
    """Pixels over a rectangle of the world; `top_is_high_z` says which way its rows run."""

    def __init__(self, size, x0, z0, metres_per_pixel, top_is_high_z):
        self.width, self.height = size
        self.x0, self.z0, self.mx, self.mz = x0, z0, metres_per_pixel[0], metres_per_pixel[1]
        self.top_is_high_z = top_is_high_z
        self.pixels = [[FIELDS] * self.width for _ in range(self.height)]

    def world(self, px, py):
        row = self.height - 1 - py if self.top_is_high_z else py
        return self.x0 + (px + 0.5) * self.mx, self.z0 + (row + 0.5) * self.mz

    def pixel(self, x, z):
        px = (x - self.x0) / self.mx
        row = (z - self.z0) / self.mz
        return px, (self.height - row if self.top_is_high_z else row)

    def paint_ground(self, heights):
        for py in range(self.height):
            for px in range(self.width):
                self.pixels[py][px] = ground_colour(heights, *self.world(px, py), max(self.mx, 2.0))

    def disc(self, x, z, radius, colour):
        cx, cy = self.pixel(x, z)
        for py in range(int(cy - radius) - 1, int(cy + radius) + 2):
            for px in range(int(cx - radius) - 1, int(cx + radius) + 2):
                if 0 <= px < self.width and 0 <= py < self.height and math.hypot(px - cx, py - cy) <= radius:
                    self.pixels[py][px] = colour

    def line(self, points, half_width, colour):
        for (ax, az), (bx, bz) in zip(points, points[1:]):
            steps = max(1, int(math.hypot(bx - ax, bz - az) / (0.5 * min(self.mx, self.mz))))
            for i in range(steps + 1):
                t = i / steps
                self.disc(ax + (bx - ax) * t, az + (bz - az) * t, half_width, colour)

    def polygon(self, corners, colour):
        points = [self.pixel(x, z) for x, z in corners]
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        for py in range(max(0, int(min(ys))), min(self.height, int(max(ys)) + 1)):
            for px in range(max(0, int(min(xs))), min(self.width, int(max(xs)) + 1)):
                if inside(points, px + 0.5, py + 0.5):
                    self.pixels[py][px] = colour

    def write(self, path):
        rows = [bytes(int(max(0, min(255, round(v)))) for p in row for v in p) for row in self.pixels]
        write_png(path, self.width, self.height, rows)


def inside(points, x, y):
    result = False
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            result = not result
    return result


DAY = {"road": ROAD, "road_edge": ROAD_EDGE, "house": HOUSE, "station": STATION, "rim": (40, 30, 10)}
# By night the land goes dark blue, the roads faint, the windows lit and the stations bright.
NIGHT = {"road": (62, 64, 76), "road_edge": (150, 136, 96), "house": (236, 196, 112), "station": STATION,
         "rim": (12, 10, 6)}


def by_night(colour):
    r, g, b = colour
    return r * 0.26 + 4, g * 0.28 + 6, b * 0.4 + 16


def overlay(picture, roads, houses, stations, road_scale, station_size, palette):
    for points, width in roads:
        picture.line(points, max(1.5, road_scale * width * 0.5 / picture.mx + 1.0), palette["road_edge"])
    for points, width in roads:
        picture.line(points, max(0.8, road_scale * width * 0.5 / picture.mx), palette["road"])
    for corners in houses:
        picture.polygon(corners, palette["house"])
    for x, z in stations:
        picture.disc(x, z, station_size + 1.5, palette["rim"])
        picture.disc(x, z, station_size, palette["station"])


def draw(path, night_path, picture, heights, roads, houses, stations, road_scale, station_size):
    """The picture by day, and by night too where `night_path` names one."""
    picture.paint_ground(heights)
    ground = [list(row) for row in picture.pixels]
    overlay(picture, roads, houses, stations, road_scale, station_size, DAY)
    picture.write(path)
    if night_path:
        picture.pixels = [[by_night(p) for p in row] for row in ground]
        overlay(picture, roads, houses, stations, road_scale, station_size, NIGHT)
        picture.write(night_path)


def main():
    assets = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets"
    (assets / "ui/maps").mkdir(parents=True, exist_ok=True)
    heights = Heights(assets)
    roads, houses, stations = world_objects(assets)
    mini = Picture(MINI_PICTURE, MINI_CENTRE[0] - MINI_PICTURE[0] / 2 * MINI_METRES[0],
                   MINI_CENTRE[1] - MINI_PICTURE[1] / 2 * MINI_METRES[1], MINI_METRES, top_is_high_z=True)
    draw(assets / "ui/maps/minimap.png", assets / "ui/maps/minimap_night.png", mini, heights, roads, houses,
         stations, road_scale=1.6, station_size=4.0)
    x0, z0, width, depth = WORLD_RECT
    world = Picture((int(width / WORLD_METRES), int(depth / WORLD_METRES)), x0, z0, (WORLD_METRES, WORLD_METRES),
                    top_is_high_z=True)
    draw(assets / "ui/maps/worldmap.png", None, world, heights, roads, houses, stations, road_scale=1.0,
         station_size=5.0)
    write_marker(assets / "ui/maps/arrow.png", arrow_pixel)
    write_marker(assets / "ui/maps/destination.png", destination_pixel)
    place_world_map(assets / "resources/UI/GameUI.json")


def arrow_pixel(u, v):
    """An arrow pointing up, white with a dark rim; u, v from -1 to 1, v up."""
    inside_head = v < 0.9 and abs(u) < (0.9 - v) * 0.62 and v > -0.75 + abs(u) * 0.5
    if not inside_head:
        return None
    rim = not (v < 0.72 and abs(u) < (0.72 - v) * 0.55 and v > -0.55 + abs(u) * 0.5)
    return (30, 30, 30, 255) if rim else (255, 255, 255, 255)


def destination_pixel(u, v):
    r = math.hypot(u, v)
    if r > 0.95:
        return None
    return (255, 255, 255, 255) if r > 0.72 or r < 0.3 else (230, 50, 40, 255)


def write_marker(path, pixel_of, size=64):
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            p = pixel_of((x + 0.5) / size * 2 - 1, 1 - (y + 0.5) / size * 2)
            row += bytes(p or (0, 0, 0, 0))
        rows.append(bytes(row))
    write_png(path, size, size, rows, channels=4)


def place_world_map(game_ui):
    """The world map panel's picture, window and markers, put into the in-game UI in place of what an
    earlier run put there."""
    document = json.loads(game_ui.read_text())
    panel = find(document["object"], "WorldMap")
    panel["components"] = [c for c in panel["components"] if c["type"] != "WorldMap"] + [world_map_component()]
    panel["children"] = [c for c in panel.get("children", []) if c["name"] != "MapWindow"] + [map_window()]
    game_ui.write_text(json.dumps(document, indent=1) + "\n")


def find(o, name):
    if o.get("name") == name:
        return o
    for child in o.get("children", []):
        found = find(child, name)
        if found:
            return found
    return None


def rect(anchor_min, anchor_max, pivot, position, size):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "pivot": list(pivot), "anchoredPosition": list(position), "sizeDelta": list(size)}


def image(texture, colour=(1, 1, 1, 1), raycast=False):
    return {"type": "Image", "color": list(colour), "raycastTarget": raycast, "sprite": {"texture": texture}}


WORLD_MAP_HEIGHT = 560.0


def world_map_component(in_game=True):
    return {"type": "WorldMap", "inGame": in_game, "carPoint": {"ref": "worldMapCar"}, "mask": {"ref": "worldMapWindow"},
            "map": {"ref": "worldMapPicture"}, "worldRect": list(WORLD_RECT), "inverseY": False,
            "destinationPoint": {"ref": "worldMapDestination"}}


def map_window(height=WORLD_MAP_HEIGHT, whole=False, marker=40):
    """The masking window over the picture, with the markers: as wide as its parent, or with `whole` as
    wide as the picture, standing on the parent's bottom middle, so that all of the world shows."""
    width = WORLD_RECT[2] / WORLD_RECT[3] * height
    if whole:
        window = rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 0), (round(width, 1), height))
    else:
        window = rect((0, 0), (1, 0), (0, 0), (0, 24), (0, height))
    return {"name": "MapWindow", "id": "worldMapWindow", "components": [
        window,
        {"type": "Image", "color": [0.2, 0.24, 0.28, 1], "raycastTarget": False},
        {"type": "Mask", "showMaskGraphic": True},
    ], "children": [
        {"name": "MapPicture", "id": "worldMapPicture", "components": [
            rect((0, 0), (0, 0), (0, 0), (0, 0), (round(width, 1), height)),
            image("ui/maps/worldmap.png")],
         "children": [{"name": "Destination", "id": "worldMapDestination", "active": False, "components": [
             rect((0, 0), (0, 0), (0.5, 0.5), (0, 0), (marker - 6, marker - 6)), image("ui/maps/destination.png")]}]},
        {"name": "CarPoint", "id": "worldMapCar", "components": [
            rect((0, 0), (0, 0), (0.5, 0.5), (0, 0), (marker, marker)), image("ui/maps/arrow.png", (1, 0.6, 0.1, 1))]},
    ]}


if __name__ == "__main__":
    main()
