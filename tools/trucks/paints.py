"""Materials of the truck models: one colour and finish each, written both into the glTF file and into the
mesh renderer that draws it (the game draws a model with its renderer's material)."""

from dataclasses import dataclass, replace

from scene_json import r


@dataclass(frozen=True)
class Paint:
    name: str              # also the file and object name of the mesh drawn in it
    color: tuple           # r, g, b, a in 0..1, as seen on screen
    gloss: float = 0.3     # 0 matte .. 1 mirror-like highlights
    metal: float = 0.0     # for glTF viewers; the game's shading has no metalness
    emission: tuple = None  # r, g, b added regardless of light (lamps)
    blend: str = None      # "Alpha" for see-through surfaces

    def material(self):
        """The game's material record."""
        m = {"color": r(list(self.color))}
        if self.emission:
            m["emission"] = r(list(self.emission))
        if self.blend:
            m["blend"] = self.blend
        if self.gloss:
            m["floats"] = [{"name": "_Glossiness", "value": r(self.gloss)}]
        return m

    def gltf(self):
        m = {"name": self.name, "pbrMetallicRoughness": {
            "baseColorFactor": r(list(self.color), 4), "metallicFactor": r(self.metal),
            "roughnessFactor": r(1.0 - 0.8 * self.gloss)}}
        if self.emission:
            m["emissiveFactor"] = [r(min(1.0, c), 4) for c in self.emission]
        if self.blend:
            m["alphaMode"] = "BLEND"
        return m

    def but(self, **changes):
        return replace(self, **changes)


def paint(name, rgb, gloss=0.55):
    """Car paint: a colour with a clear coat."""
    return Paint(name, (*rgb, 1.0), gloss=gloss)


RUBBER = Paint("Rubber", (0.06, 0.06, 0.065, 1), gloss=0.05)
TRIM = Paint("Trim", (0.09, 0.09, 0.1, 1), gloss=0.2)         # black plastic: grilles, mirrors, bumpers
STEEL = Paint("Steel", (0.2, 0.21, 0.22, 1), gloss=0.25, metal=0.6)  # chassis, tanks, brackets
CHROME = Paint("Chrome", (0.8, 0.82, 0.85, 1), gloss=0.9, metal=1.0)
ALLOY = Paint("Alloy", (0.66, 0.68, 0.7, 1), gloss=0.6, metal=1.0)  # brushed aluminium: tanks, steps
GLASS = Paint("Glass", (0.07, 0.1, 0.13, 1), gloss=0.95)      # opaque and dark, as windows look from outside
LAMP = Paint("Lamp", (0.92, 0.93, 0.9, 1), gloss=0.9, emission=(0.35, 0.35, 0.3))
AMBER = Paint("Amber", (1.0, 0.5, 0.08, 1), gloss=0.8, emission=(0.35, 0.16, 0.02))
TAIL = Paint("Tail", (0.55, 0.04, 0.03, 1), gloss=0.8, emission=(0.25, 0.02, 0.01))
# The brake lamps' lenses: the drivetrain turns their glow up and down with "_Intensity".
BRAKE = Paint("Brake Glass", (0.45, 0.04, 0.03, 1), gloss=0.8, emission=(9, 0.8, 0.4))
INTERIOR = Paint("Interior", (0.16, 0.16, 0.17, 1), gloss=0.1)
WOOD = Paint("Wood", (0.5, 0.35, 0.2, 1), gloss=0.1)
