"""The texture of a lamp's light shaft: white, its alpha fading to the blade's two edges and down to the
ground, softly in from the lamp at the top (top row: the lamp's end)."""

import math

from png_writer import write_png

WIDTH, HEIGHT = 64, 128


def alpha(u, v):
    """u across the blade, v down from the lamp, both 0..1."""
    across = math.sin(math.pi * u) ** 2
    down = (1.0 - v) ** 1.6 * min(1.0, v / 0.06)
    return across * down


def write_light_shaft(path):
    rows = []
    for y in range(HEIGHT):
        row = bytearray()
        for x in range(WIDTH):
            a = alpha((x + 0.5) / WIDTH, (y + 0.5) / HEIGHT)
            row += bytes((255, 255, 255, int(round(a * 255))))
        rows.append(bytes(row))
    write_png(path, WIDTH, HEIGHT, rows, channels=4)
