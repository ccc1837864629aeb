"""A model: the meshes of one rigid piece of a truck (its body, a wheel, the steering wheel, the mixer's
drum), one mesh per paint, so that a piece costs one draw call per paint. Each mesh is its own .glb file
under assets/models/, drawn by a mesh renderer on a child object named after its paint."""

from pathlib import Path

from scene_json import comp, obj

from .geometry import Mesh
from .gltf import glb_bytes


def slug(text):
    return "".join(c if c.isalnum() else "_" for c in text.lower()).strip("_")


class Model:
    def __init__(self, folder, part, shadows=True):
        self.folder = folder  # under assets/, e.g. "models/trucks/mack_dm600"
        self.part = part      # "Body", "Front Wheel", ...
        self.shadows = shadows
        self.meshes = {}      # Paint -> Mesh, in the order first used

    def add(self, paint, mesh, pose=None):
        self.meshes.setdefault(paint, Mesh()).extend(mesh, pose)
        return self

    def add_all(self, pieces, pose=None):
        """pieces: (paint, mesh) pairs."""
        for paint, mesh in pieces:
            self.add(paint, mesh, pose)
        return self

    def path(self, paint):
        return f"{self.folder}/{slug(self.part)}_{slug(paint.name)}.glb"

    def objects(self):
        """The child objects that draw the model, one per paint."""
        return [obj(paint.name, components=[
            comp("MeshRenderer", shape="Model", model=self.path(paint), castShadows=self.shadows,
                 material=paint.material())])
            for paint, mesh in self.meshes.items() if not mesh.empty()]

    def write(self, assets):
        for paint, mesh in self.meshes.items():
            if mesh.empty():
                continue
            path = Path(assets) / self.path(paint)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(glb_bytes(mesh, paint.gltf(), f"{self.part} {paint.name}"))

    def triangles(self):
        return sum(len(m.triangles) for m in self.meshes.values())
