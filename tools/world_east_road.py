"""The road from the mountain loop east into the town, across the border of the two sections.

Its heights come from the terrain's own functions of world coordinates, so both sections cut the same
road into their ground and meet at the border without a step.
"""

from world_roads import Way
from world_terrain import ground_profile, limit_grade, nearest_on_line

SEED = 7               # the world's terrain seed
WIDTH = 9.0
SHOULDER = 1.5
DROP = 0.12
SPACING = 4.0
# From the loop's east side (its first corner is put on the loop) to the town's south-west corner.
CORNERS = [(385.0, 40.0), (450.0, 46.0), (540.0, 40.0), (640.0, 62.0), (730.0, 80.0), (800.0, 80.0)]


def east_road(loop):
    """The road as a way; `loop` is the mountain loop's centre line."""
    corners = list(CORNERS)
    corners[0] = nearest_on_line(loop, *corners[0])
    points, heights = ground_profile(corners, SPACING, SEED)
    heights = limit_grade(heights, SPACING, 0.06)
    return Way("East Road", points, heights, WIDTH, SHOULDER, DROP, paved=True)
