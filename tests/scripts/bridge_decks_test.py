#!/usr/bin/env python3
"""The ground under every bridge deck of the generated world stays below the deck's top: sampled over
each deck's whole top face (a metre apart, along and across) against the height map of the section
under it, as the scenes and height files in assets/ hold them."""

import json
import math
import pathlib
import struct
import unittest

ASSETS = pathlib.Path(__file__).resolve().parents[2] / "assets"
STEP = 1.0     # m between samples on a deck's top
EDGE = 0.3     # m kept in from the deck's sides, where the railings stand


class Section:
    def __init__(self, position, terrain):
        self.x0, _, self.z0 = position
        self.columns, self.rows = terrain["columns"], terrain["rows"]
        self.cell = terrain["cellSize"]
        low, span = terrain["minHeight"], terrain["heightRange"]
        raw = (ASSETS / terrain["heightMap"]).read_bytes()
        self.heights = [low + v / 65535.0 * span for (v,) in struct.iter_unpack("<H", raw)]

    def height(self, x, z):
        """The ground at (x, z), bilinear between the samples; None outside the section."""
        u, v = (x - self.x0) / self.cell, (z - self.z0) / self.cell
        if not (0 <= u <= self.columns - 1 and 0 <= v <= self.rows - 1):
            return None
        c, r = min(int(u), self.columns - 2), min(int(v), self.rows - 2)
        fu, fv = u - c, v - r

        def at(cc, rr):
            return self.heights[rr * self.columns + cc]

        near = at(c, r) * (1 - fu) + at(c + 1, r) * fu
        far = at(c, r + 1) * (1 - fu) + at(c + 1, r + 1) * fu
        return near * (1 - fv) + far * fv


def rotate(pitch, yaw, p):
    """p turned by the scene's Euler angles (x, then y), in degrees."""
    x, y, z = p
    a = math.radians(pitch)
    y, z = y * math.cos(a) - z * math.sin(a), y * math.sin(a) + z * math.cos(a)
    b = math.radians(yaw)
    return x * math.cos(b) + z * math.sin(b), y, -x * math.sin(b) + z * math.cos(b)


def components(o, kind):
    return [c for c in o.get("components", []) if c["type"] == kind]


def world_scenes():
    # The test scene is a fixture of its own, not a part of the world.
    return [p for p in sorted((ASSETS / "scenes").glob("*.json")) if p.stem != "TestWorld"]


def sections():
    found = []
    for path in world_scenes():
        for o in json.loads(path.read_text())["objects"]:
            for terrain in components(o, "TerrainSection"):
                found.append(Section(o.get("transform", {}).get("position", [0, 0, 0]), terrain))
    return found


def decks():
    """(scene, bridge name, the top face's points in the world) for every bridge deck."""
    for path in world_scenes():
        for o in json.loads(path.read_text())["objects"]:
            deck = next((c for c in o.get("children", []) if c["name"] == "Deck"), None)
            if deck is None:
                continue
            transform = o["transform"]
            pitch, yaw = transform["rotation"][0], transform["rotation"][1]
            width, thickness, length = components(deck, "BoxCollider")[0]["size"]
            across = int((width - 2 * EDGE) / STEP)
            along = int(length / STEP)
            points = []
            for i in range(along + 1):
                for j in range(across + 1):
                    local = (-width / 2 + EDGE + j * (width - 2 * EDGE) / across, thickness / 2,
                             -length / 2 + i * length / along)
                    points.append(tuple(p + q for p, q in zip(transform["position"], rotate(pitch, yaw, local))))
            yield path.stem, o["name"], points


class BridgeDecks(unittest.TestCase):
    def test_the_ground_stays_under_every_deck(self):
        grounds = sections()
        self.assertTrue(grounds, "no terrain sections found")
        seen = 0
        for scene, name, points in decks():
            seen += 1
            with self.subTest(scene=scene, bridge=name):
                worst = max(((ground - y, (round(x, 1), round(z, 1)))
                             for x, y, z in points for s in grounds
                             if (ground := s.height(x, z)) is not None), default=(-math.inf, None))
                self.assertLessEqual(worst[0], 0.0, f"the ground is {worst[0]:.2f} m over the deck at {worst[1]}")
        self.assertTrue(seen, "no bridge decks found")


if __name__ == "__main__":
    unittest.main()
