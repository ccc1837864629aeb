"""The driving scene's screen overlay, shown when the settings page switches it on: a soft darkening
towards the screen's edges and corners, drawn over the world and under the HUD."""

import math

from png_writer import write_png
from scene_json import comp, obj

TEXTURE = "ui/vignette.png"
SIZE = 128


def write_vignette(assets):
    rows = []
    for y in range(SIZE):
        row = bytearray()
        for x in range(SIZE):
            dx, dy = (x + 0.5) / SIZE * 2 - 1, (y + 0.5) / SIZE * 2 - 1
            edge = max(0.0, math.hypot(dx * 0.9, dy) - 0.55) / 0.85
            row += bytes((0, 0, 0, int(min(1.0, edge ** 1.6) * 200)))
        rows.append(bytes(row))
    write_png(assets / TEXTURE, SIZE, SIZE, rows, channels=4)


def overlay(ident="screenOverlay"):
    return obj("Screen Overlay", ident=ident, components=[
        comp("Canvas", sortingOrder=5, referenceResolution=[1280, 720], matchWidthOrHeight=1),
    ], children=[
        obj("Vignette", components=[
            comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5], anchoredPosition=[0, 0],
                 sizeDelta=[0, 0]),
            comp("Image", color=[1, 1, 1, 1], raycastTarget=False, sprite={"texture": TEXTURE}, imageType="Simple"),
        ]),
    ])
