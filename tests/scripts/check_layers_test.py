#!/usr/bin/env python3
"""scripts/check-layers passes the repository as it is and fails each kind of arrow it exists to stop.

Every case copies src/ and the script into a temporary folder, plants one change and runs the check
there, so a script that quietly passes everything (a picture it cannot read, a rule that never fires)
fails here.
"""

import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]


def add_line(path, after, line):
    text = path.read_text()
    if after not in text:
        raise AssertionError(f"{path}: no line {after!r} to plant after")
    path.write_text(text.replace(after, after + "\n" + line, 1))


def include(source, header):
    """Plants `#include header` after the first line of src/source."""
    def plant(root):
        path = root / "src" / source
        first = path.read_text().splitlines()[0]
        add_line(path, first, f"#include {header}")
    return plant


def cmake(old, new):
    def plant(root):
        path = root / "src" / "CMakeLists.txt"
        text = path.read_text()
        if old not in text:
            raise AssertionError(f"src/CMakeLists.txt has no {old!r}")
        path.write_text(text.replace(old, new, 1))
    return plant


def new_folder(root):
    folder = root / "src" / "sidecar"
    folder.mkdir()
    (folder / "Sidecar.cpp").write_text('#include "platform/core/Log.hpp"\n')


# (name, plant, a line of the report that must show)
CASES = [
    ("an upward include", include("gamecore/CoreSetup.cpp", '"gameflow/GameManager.hpp"'),
     'gamecore/ includes "gameflow/GameManager.hpp" of gameflow/, a folder above it'),
    ("an include on the same row", include("ui/CarView.cpp", '"decor/RotateScript.hpp"'),
     "a folder on its own row"),
    ("another library's private header", include("platform/kit/Horn.cpp", '"platform/audio/internal/AudioAxes.hpp"'),
     'a private header of platform/audio/'),
    ("a third-party header outside its library", include("vehicle/TruckInput.cpp", "<SDL.h>"),
     "vehicle/ includes <SDL.h>, which only"),
    ("a third-party header reached through a public header",
     include("platform/audio/AudioSource.hpp", "<AL/al.h>"),
     'vehicle/ reaches <AL/al.h> through "platform/audio/AudioSource.hpp"'),
    ("a needless PUBLIC link",
     cmake("hb_core hb_render PRIVATE PkgConfig::OPENAL PkgConfig::STB", "hb_core hb_render PkgConfig::STB PRIVATE PkgConfig::OPENAL"),
     "CMake: hb_audio links PkgConfig::STB PUBLIC, but no public header of platform/audio/ includes it"),
    ("an upward CMake link", cmake("hb_library(game_core gamecore hb_core", "hb_library(game_core gamecore hb_core game_ui"),
     "CMake: game_core (gamecore/) links game_ui (ui/), which is not below it"),
    ("a folder missing from the picture", new_folder, "the folder sidecar/ is not in the picture"),
]


def run_check(root):
    return subprocess.run([sys.executable, str(root / "scripts" / "check-layers"), str(root)],
                          capture_output=True, text=True, timeout=60)


class CheckLayers(unittest.TestCase):
    def copy(self):
        folder = pathlib.Path(tempfile.mkdtemp(prefix="check-layers-"))
        self.addCleanup(shutil.rmtree, folder)
        shutil.copytree(ROOT / "src", folder / "src")
        (folder / "scripts").mkdir()
        shutil.copy(ROOT / "scripts" / "check-layers", folder / "scripts" / "check-layers")
        return folder

    def test_the_repository_passes(self):
        result = run_check(self.copy())
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_each_planted_arrow_fails(self):
        for name, plant, expected in CASES:
            with self.subTest(name):
                root = self.copy()
                plant(root)
                result = run_check(root)
                self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                self.assertIn(expected, result.stdout)


if __name__ == "__main__":
    unittest.main()
