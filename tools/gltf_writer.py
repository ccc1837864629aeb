"""Writes a triangle mesh as a binary glTF file (.glb): positions, normals and vertex colours.

Meshes are given in the game's axes (left-handed, +z forward) with triangles wound clockwise seen
from outside; glTF is right-handed with +z toward the viewer, so z is mirrored on the way out (the
game's loader mirrors it back) and the winding turns with it. Colours are RGBA in 0..1: the game reads
rgb as a tint of the material (ambient occlusion) and alpha as how far the vertex sways in the wind.
"""

import json
import struct

ARRAY_BUFFER, ELEMENT_ARRAY_BUFFER = 34962, 34963
FLOAT, UNSIGNED_BYTE, UNSIGNED_SHORT, UNSIGNED_INT = 5126, 5121, 5123, 5125


def _pad(data, filler):
    return data + filler * ((4 - len(data) % 4) % 4)


def write_glb(path, name, positions, normals, colours, triangles):
    count = len(positions)
    wide = count > 65535
    mirrored = [(p[0], p[1], -p[2]) for p in positions]
    turned = [(n[0], n[1], -n[2]) for n in normals]
    position_bytes = b"".join(struct.pack("<3f", *p) for p in mirrored)
    normal_bytes = b"".join(struct.pack("<3f", *n) for n in turned)
    colour_bytes = b"".join(struct.pack("<4B", *(max(0, min(255, int(round(c * 255)))) for c in colour))
                            for colour in colours)
    index_bytes = _pad(b"".join(struct.pack("<3I" if wide else "<3H", a, c, b) for a, b, c in triangles), b"\0")
    views, offset = [], 0
    for data, target in ((position_bytes, ARRAY_BUFFER), (normal_bytes, ARRAY_BUFFER),
                         (colour_bytes, ARRAY_BUFFER), (index_bytes, ELEMENT_ARRAY_BUFFER)):
        views.append({"buffer": 0, "byteOffset": offset, "byteLength": len(data), "target": target})
        offset += len(data)
    binary = position_bytes + normal_bytes + colour_bytes + index_bytes
    document = {
        "asset": {"version": "2.0", "generator": "Haulbound tools/make_props.py"},
        "scene": 0,
        "scenes": [{"nodes": [0]}],
        "nodes": [{"name": name, "mesh": 0}],
        "meshes": [{"name": name, "primitives": [
            {"attributes": {"POSITION": 0, "NORMAL": 1, "COLOR_0": 2}, "indices": 3, "mode": 4}]}],
        "accessors": [
            {"bufferView": 0, "componentType": FLOAT, "count": count, "type": "VEC3",
             "min": [round(min(p[i] for p in mirrored), 5) for i in range(3)],
             "max": [round(max(p[i] for p in mirrored), 5) for i in range(3)]},
            {"bufferView": 1, "componentType": FLOAT, "count": count, "type": "VEC3"},
            {"bufferView": 2, "componentType": UNSIGNED_BYTE, "normalized": True, "count": count, "type": "VEC4"},
            {"bufferView": 3, "componentType": UNSIGNED_INT if wide else UNSIGNED_SHORT,
             "count": 3 * len(triangles), "type": "SCALAR"},
        ],
        "bufferViews": views,
        "buffers": [{"byteLength": len(binary)}],
    }
    text = _pad(json.dumps(document, separators=(",", ":")).encode(), b" ")
    total = 12 + 8 + len(text) + 8 + len(binary)
    with open(path, "wb") as f:
        f.write(b"".join([struct.pack("<4sII", b"glTF", 2, total), struct.pack("<I4s", len(text), b"JSON"), text,
                          struct.pack("<I4s", len(binary), b"BIN\0"), binary]))
