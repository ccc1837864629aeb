"""Builds objects of the game's scene files (see assets/README.md) as plain dictionaries."""

import json


def r(value, digits=3):
    """Rounds floats (also inside lists) so that the files stay small and stable."""
    if isinstance(value, float):
        return round(value, digits)
    if isinstance(value, (list, tuple)):
        return [r(v, digits) for v in value]
    return value


def obj(name, position=None, rotation=None, scale=None, components=None, children=None, tag=None, layer=None,
        active=None, ident=None, instance=None, overrides=None):
    o = {}
    if ident:
        o["id"] = ident
    if instance:
        o["instance"] = instance
    o["name"] = name
    if tag:
        o["tag"] = tag
    if layer:
        o["layer"] = layer
    if active is not None:
        o["active"] = active
    transform = {}
    if position is not None:
        transform["position"] = r(list(position))
    if rotation is not None:
        transform["rotation"] = r(list(rotation))
    if scale is not None:
        transform["scale"] = r(list(scale))
    if transform:
        o["transform"] = transform
    if components:
        o["components"] = components
    if overrides:
        o["overrides"] = overrides
    if children:
        o["children"] = children
    return o


def comp(type_name, **fields):
    c = {"type": type_name}
    for key, value in fields.items():
        c[key] = r(value) if not isinstance(value, dict) else value
    return c


def material(color, texture=None, texture_scale=None, emission=None, blend=None):
    m = {"color": r(list(color))}
    if texture:
        m["texture"] = texture
    if texture_scale:
        m["textureScale"] = r(list(texture_scale))
    if emission:
        m["emission"] = r(list(emission))
    if blend:
        m["blend"] = blend
    return m


def mesh(shape, size, color, texture=None, shadows=True, **extra):
    return comp("MeshRenderer", shape=shape, size=list(size), castShadows=shadows,
                material=material(color, texture, **extra))


def ref(ident):
    return {"ref": ident}


def write_scene(path, objects):
    with open(path, "w") as f:
        json.dump({"objects": objects}, f, indent=1)
        f.write("\n")


def write_resource(path, root):
    with open(path, "w") as f:
        json.dump({"object": root}, f, indent=1)
        f.write("\n")
