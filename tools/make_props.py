#!/usr/bin/env python3
"""Generates the models of the world's props as binary glTF files under assets/models/props: a pine and
a broadleaf tree (trunk and crown apart, one material each, the crowns swaying in the wind), a boulder
and a slab of rock. Ambient occlusion is baked into the vertex colours; the alpha says how far a
vertex sways. Each model stands on its origin. Fixed seeds, so running it again gives the same files.

Usage: tools/make_props.py [ASSETS_FOLDER]
"""

import math
import random
import sys
from pathlib import Path

from gltf_writer import write_glb


class Mesh:
    def __init__(self):
        self.positions, self.normals, self.colours, self.triangles = [], [], [], []

    def vertex(self, position, normal, shade, sway):
        self.positions.append(position)
        self.normals.append(normalised(normal))
        self.colours.append((shade, shade, shade, sway))
        return len(self.positions) - 1

    def triangle(self, a, b, c):
        """Winds the triangle clockwise seen from the side its normals face (the game's front)."""
        pa, pb, pc = self.positions[a], self.positions[b], self.positions[c]
        facing = cross(sub(pb, pa), sub(pc, pa))
        normal = add(add(self.normals[a], self.normals[b]), self.normals[c])
        self.triangles.append((a, b, c) if dot(facing, normal) >= 0 else (a, c, b))

    def write(self, path, name):
        write_glb(path, name, self.positions, self.normals, self.colours, self.triangles)


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def scale(a, s):
    return tuple(x * s for x in a)


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def normalised(a):
    length = math.sqrt(dot(a, a)) or 1.0
    return scale(a, 1.0 / length)


def trunk(height, base_radius, top_radius, segments, lean, rng):
    """A tapering trunk, a little crooked, darker at its foot."""
    mesh = Mesh()
    rings = 4
    for ring in range(rings + 1):
        t = ring / rings
        y = height * t
        radius = base_radius + (top_radius - base_radius) * t
        offset = (lean[0] * t * t + rng.uniform(-0.04, 0.04), lean[1] * t * t + rng.uniform(-0.04, 0.04))
        for s in range(segments):
            angle = 2 * math.pi * s / segments
            direction = (math.cos(angle), 0.0, math.sin(angle))
            position = (offset[0] + radius * direction[0], y, offset[1] + radius * direction[2])
            mesh.vertex(position, direction, 0.55 + 0.45 * min(1.0, t * 3.0), 0.15 * t)
    for ring in range(rings):
        for s in range(segments):
            a = ring * segments + s
            b = ring * segments + (s + 1) % segments
            mesh.triangle(a, b, a + segments)
            mesh.triangle(b, b + segments, a + segments)
    return mesh


def pine_crown(rng):
    """Tiers of drooping boughs, each a ragged cone, shaded darker underneath and toward the trunk."""
    mesh = Mesh()
    tiers = [(2.0, 2.5, 2.6), (3.6, 2.2, 2.4), (5.1, 1.85, 2.2), (6.5, 1.45, 2.0), (7.8, 1.05, 1.8), (8.9, 0.65, 1.6)]
    segments = 9
    top_height = 10.6
    for base, radius, rise in tiers:
        twist = rng.uniform(0, 2 * math.pi)
        tip = mesh.vertex((0.0, base + rise, 0.0), (0.0, 1.0, 0.0), 1.0, (base + rise) / top_height)
        rim = []
        for s in range(segments):
            angle = twist + 2 * math.pi * s / segments
            r = radius * rng.uniform(0.8, 1.12)
            droop = rng.uniform(-0.35, 0.05)
            position = (r * math.cos(angle), base + droop, r * math.sin(angle))
            normal = normalised((math.cos(angle) * rise, radius * 0.9, math.sin(angle) * rise))
            rim.append(mesh.vertex(position, normal, 0.78, (base + droop) / top_height))
        inner = []
        for s in range(segments):
            angle = twist + 2 * math.pi * (s + 0.5) / segments
            position = (0.35 * radius * math.cos(angle), base + 0.35 * rise, 0.35 * radius * math.sin(angle))
            inner.append(mesh.vertex(position, (math.cos(angle), -1.0, math.sin(angle)), 0.45,
                                     (base + 0.35 * rise) / top_height))
        for s in range(segments):
            mesh.triangle(tip, rim[s], rim[(s + 1) % segments])
            mesh.triangle(rim[s], inner[s], rim[(s + 1) % segments])
    tip = mesh.vertex((0.0, top_height, 0.0), (0.0, 1.0, 0.0), 1.0, 1.0)
    ring = [mesh.vertex((0.45 * math.cos(a), 9.6, 0.45 * math.sin(a)), (math.cos(a), 0.5, math.sin(a)), 0.85, 0.9)
            for a in (2 * math.pi * s / 5 for s in range(5))]
    for s in range(5):
        mesh.triangle(tip, ring[s], ring[(s + 1) % 5])
    return mesh


def icosphere(subdivisions):
    t = (1 + math.sqrt(5)) / 2
    points = [normalised(p) for p in [(-1, t, 0), (1, t, 0), (-1, -t, 0), (1, -t, 0), (0, -1, t), (0, 1, t),
                                      (0, -1, -t), (0, 1, -t), (t, 0, -1), (t, 0, 1), (-t, 0, -1), (-t, 0, 1)]]
    faces = [(0, 11, 5), (0, 5, 1), (0, 1, 7), (0, 7, 10), (0, 10, 11), (1, 5, 9), (5, 11, 4), (11, 10, 2),
             (10, 7, 6), (7, 1, 8), (3, 9, 4), (3, 4, 2), (3, 2, 6), (3, 6, 8), (3, 8, 9), (4, 9, 5), (2, 4, 11),
             (6, 2, 10), (8, 6, 7), (9, 8, 1)]
    for _ in range(subdivisions):
        middle = {}

        def between(a, b):
            key = (min(a, b), max(a, b))
            if key not in middle:
                points.append(normalised(scale(add(points[a], points[b]), 0.5)))
                middle[key] = len(points) - 1
            return middle[key]

        faces = [f for a, b, c in faces for f in
                 ((a, between(a, b), between(c, a)), (b, between(b, c), between(a, b)),
                  (c, between(c, a), between(b, c)), (between(a, b), between(b, c), between(c, a)))]
    return points, faces


def blob(mesh, centre, radii, roughness, rng, shade_of, sway_of, subdivisions=1):
    """A lumpy ball: the sphere's points pushed in and out, shaded by shade_of(point)."""
    points, faces = icosphere(subdivisions)
    bumps = [rng.uniform(1 - roughness, 1 + roughness) for _ in points]
    base = len(mesh.positions)
    for p, bump in zip(points, bumps):
        position = (centre[0] + p[0] * radii[0] * bump, centre[1] + p[1] * radii[1] * bump,
                    centre[2] + p[2] * radii[2] * bump)
        normal = normalised((p[0] / radii[0], p[1] / radii[1], p[2] / radii[2]))
        mesh.vertex(position, normal, shade_of(position, p), sway_of(position))
    for a, b, c in faces:
        mesh.triangle(base + a, base + b, base + c)


def broadleaf_crown(rng):
    """A rounded crown of a few overlapping clumps: lit on top, dark underneath and inside."""
    mesh = Mesh()
    clumps = [((0.0, 5.6, 0.0), (2.6, 2.1, 2.6)), ((1.4, 4.6, 0.6), (1.9, 1.6, 1.9)),
              ((-1.2, 4.8, -0.9), (2.0, 1.7, 2.0)), ((0.2, 4.4, -1.6), (1.7, 1.4, 1.7)),
              ((-0.6, 6.8, 0.5), (1.6, 1.3, 1.6))]
    for centre, radii in clumps:
        blob(mesh, centre, radii, 0.16, rng,
             lambda position, p: 0.5 + 0.5 * max(0.0, min(1.0, 0.55 + 0.45 * p[1])) * min(
                 1.0, 0.55 + 0.12 * math.hypot(position[0], position[2])),
             lambda position: max(0.0, min(1.0, (position[1] - 3.0) / 5.0)))
    return mesh


def rock(rng, radii, roughness):
    """A boulder bedded into the ground: flattened below, darker toward its foot and in its hollows."""
    mesh = Mesh()
    blob(mesh, (0.0, radii[1] * 0.45, 0.0), radii, roughness, rng,
         lambda position, p: 0.5 + 0.5 * max(0.0, min(1.0, 0.45 + 0.55 * p[1])), lambda position: 0.0,
         subdivisions=2)
    for i, (x, y, z) in enumerate(mesh.positions):
        if y < 0.0:
            mesh.positions[i] = (x * 1.05, y * 0.3, z * 1.05)
    return mesh


def main():
    assets = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets"
    folder = assets / "models/props"
    folder.mkdir(parents=True, exist_ok=True)
    rng = random.Random(5)
    trunk(9.5, 0.26, 0.07, 7, (0.1, -0.05), rng).write(folder / "pine_trunk.glb", "Pine Trunk")
    pine_crown(rng).write(folder / "pine_crown.glb", "Pine Crown")
    trunk(4.6, 0.3, 0.14, 7, (0.25, 0.15), rng).write(folder / "broadleaf_trunk.glb", "Broadleaf Trunk")
    broadleaf_crown(rng).write(folder / "broadleaf_crown.glb", "Broadleaf Crown")
    rock(rng, (1.0, 0.75, 0.9), 0.22).write(folder / "boulder.glb", "Boulder")
    rock(rng, (1.3, 0.45, 0.8), 0.15).write(folder / "slab.glb", "Slab")


if __name__ == "__main__":
    main()
