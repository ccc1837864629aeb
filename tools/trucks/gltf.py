"""Writes a mesh with its material as a binary glTF file (.glb).

glTF is right-handed with +z toward the viewer, the game left-handed with +z forward: z is mirrored on
the way out (the game's loader mirrors it back). Each triangle is wound counter-clockwise seen from the
side its normals face, as the format wants.
"""

import json
import struct

from .geometry import cross, dot, sub

ARRAY_BUFFER, ELEMENT_ARRAY_BUFFER = 34962, 34963
FLOAT, UNSIGNED_SHORT, UNSIGNED_INT = 5126, 5123, 5125


def _mirrored(v):
    return (v[0], v[1], -v[2])


def _wound(mesh, positions):
    triangles = []
    for a, b, c in mesh.triangles:
        facing = cross(sub(positions[b], positions[a]), sub(positions[c], positions[a]))
        normal = _mirrored(mesh.normals[a])
        triangles.append((a, b, c) if dot(facing, normal) >= 0 else (a, c, b))
    return triangles


def _pad(data, filler):
    return data + filler * ((4 - len(data) % 4) % 4)


def glb_bytes(mesh, material, name):
    """material: the glTF material object (see Paint.gltf)."""
    positions = [_mirrored(p) for p in mesh.positions]
    normals = [_mirrored(n) for n in mesh.normals]
    triangles = _wound(mesh, positions)
    count = len(positions)
    wide = count > 65535
    position_bytes = b"".join(struct.pack("<3f", *p) for p in positions)
    normal_bytes = b"".join(struct.pack("<3f", *n) for n in normals)
    index_format = "<3I" if wide else "<3H"
    index_bytes = _pad(b"".join(struct.pack(index_format, *t) for t in triangles), b"\0")
    binary = position_bytes + normal_bytes + index_bytes
    lows = [min(p[i] for p in positions) for i in range(3)]
    highs = [max(p[i] for p in positions) for i in range(3)]
    document = {
        "asset": {"version": "2.0", "generator": "Haulbound tools/make_trucks.py"},
        "scene": 0,
        "scenes": [{"nodes": [0]}],
        "nodes": [{"name": name, "mesh": 0}],
        "meshes": [{"name": name, "primitives": [
            {"attributes": {"POSITION": 0, "NORMAL": 1}, "indices": 2, "material": 0, "mode": 4}]}],
        "materials": [material],
        "accessors": [
            {"bufferView": 0, "componentType": FLOAT, "count": count, "type": "VEC3",
             "min": [round(v, 5) for v in lows], "max": [round(v, 5) for v in highs]},
            {"bufferView": 1, "componentType": FLOAT, "count": count, "type": "VEC3"},
            {"bufferView": 2, "componentType": UNSIGNED_INT if wide else UNSIGNED_SHORT,
             "count": 3 * len(triangles), "type": "SCALAR"},
        ],
        "bufferViews": [
            {"buffer": 0, "byteOffset": 0, "byteLength": len(position_bytes), "target": ARRAY_BUFFER},
            {"buffer": 0, "byteOffset": len(position_bytes), "byteLength": len(normal_bytes),
             "target": ARRAY_BUFFER},
            {"buffer": 0, "byteOffset": len(position_bytes) + len(normal_bytes),
             "byteLength": 3 * len(triangles) * (4 if wide else 2), "target": ELEMENT_ARRAY_BUFFER},
        ],
        "buffers": [{"byteLength": len(binary)}],
    }
    text = _pad(json.dumps(document, separators=(",", ":")).encode(), b" ")
    total = 12 + 8 + len(text) + 8 + len(binary)
    return b"".join([struct.pack("<4sII", b"glTF", 2, total), struct.pack("<I4s", len(text), b"JSON"), text,
                     struct.pack("<I4s", len(binary), b"BIN\0"), binary])
