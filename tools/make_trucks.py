#!/usr/bin/env python3
"""Generates the playable trucks ("Trucks/" + vehicle name, one per vehicle of the catalogue), their
glTF models under models/trucks/, and the cargo items they carry ("cargo/...", models under
models/cargo/).

Every truck is built the same way (see trucks/asset.py): a root on the "Player" layer with its rigid body,
hull colliders, drivetrain, sounds, damage and camera switcher; physics wheels and the wheel models that
follow them; its body model; lights, exhaust and dust; a cargo bed (or a trailer) with one cargo template
per cargo kind (Wood, Barrel1, Barrel2, Box1, Box2, by that index). Each truck's own figures and looks
are in trucks/fleet/.

Usage: tools/make_trucks.py [ASSETS_FOLDER]
"""

import shutil
import sys
from pathlib import Path

from scene_json import write_resource
from trucks.asset import build
from trucks.cargo import all_items, item_resource
from trucks.fleet import FLEET


def main():
    assets = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets")
    for folder in ("models/trucks", "models/cargo"):
        shutil.rmtree(assets / folder, ignore_errors=True)
    cargo = assets / "resources" / "cargo"
    cargo.mkdir(parents=True, exist_ok=True)
    for item in all_items():
        item.model.write(assets)
        write_resource(cargo / f"{item.resource}.json", item_resource(item))
    written = set()  # the common models once
    for make in FLEET:
        truck = make()
        root, models = build(truck)
        for model in models:
            if (model.folder, model.part) not in written:
                model.write(assets)
                written.add((model.folder, model.part))
        write_resource(assets / "resources" / "Trucks" / f"{truck.name}.json", root)


if __name__ == "__main__":
    main()
