#!/usr/bin/env python3
"""The cab view of every truck the generator makes: the driver's eye is inside the cab (the roof above
it with head room, the doors to both sides, the windscreen ahead, all within the cab's reach, measured
with rays against the body's own triangles), the dials and the steering wheel's rim lie below the line
of sight, and the mirror cameras hang out past the cab's sides."""

import pathlib
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from trucks.dashboard import cab_view, cluster_z, eye, steering_wheel_position, windscreen  # noqa: E402
from trucks.fleet import FLEET  # noqa: E402


def ray_hits(triangles, origin, direction):
    """Distances along a ray to every triangle it crosses (Möller–Trumbore)."""
    def sub(a, b):
        return (a[0] - b[0], a[1] - b[1], a[2] - b[2])

    def cross(a, b):
        return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])

    def dot(a, b):
        return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]

    for a, b, c in triangles:
        e1, e2 = sub(b, a), sub(c, a)
        p = cross(direction, e2)
        det = dot(e1, p)
        if abs(det) < 1e-12:
            continue
        s = sub(origin, a)
        u = dot(s, p) / det
        q = cross(s, e1)
        v = dot(direction, q) / det
        t = dot(e2, q) / det
        if u >= 0 and v >= 0 and u + v <= 1 and t > 1e-4:
            yield t


def nearest(triangles, origin, direction):
    return min(ray_hits(triangles, origin, direction), default=None)


class CabView(unittest.TestCase):
    def test_every_drivers_eye_is_inside_its_cab_over_the_dashboard(self):
        for make in FLEET:
            truck = make()
            with self.subTest(truck.name):
                triangles = [tuple(mesh.positions[i] for i in tri)
                             for mesh in truck.body.meshes.values() for tri in mesh.triangles]
                screen = windscreen(truck.body, truck.seat)
                at = eye(truck.seat, screen)
                roof = nearest(triangles, at, (0, 1, 0))
                self.assertIsNotNone(roof, "a roof over the eye")
                self.assertGreater(roof, 0.1, "head room under the roof")
                self.assertLess(roof, 1.5)
                for side in ((-1, 0, 0), (1, 0, 0)):
                    wall = nearest(triangles, at, side)
                    self.assertIsNotNone(wall, f"a side of the cab toward {side}")
                    self.assertLess(wall, 3.0)
                ahead = nearest(triangles, at, (0, 0, 1))
                self.assertIsNotNone(ahead, "the windscreen ahead")
                self.assertLess(ahead, 2.0)
                self.assertGreater(at[1], screen.bottom + 0.25, "the eye over the dashboard")
                self.assertLess(at[1], screen.top, "and under the windscreen's top")
                wheel = steering_wheel_position(truck.seat, truck.steering_wheel, screen)
                self.assertLess(wheel[1] + 0.21, at[1] - 0.15, "the rim below the line of sight")
                self.assertGreater(wheel[2], at[2])
                self.assertGreater(cluster_z(at, screen, wheel), wheel[2], "the dials beyond the wheel")

    def test_the_mirror_cameras_hang_out_past_the_cab(self):
        for make in FLEET:
            truck = make()
            with self.subTest(truck.name):
                anchor, _, _ = cab_view(truck.folder, truck.seat, truck.steering_wheel, truck.body, truck.width)
                at = anchor["transform"]["position"]
                dashboard = anchor["children"][0]
                views = [o for o in dashboard["children"] if o["name"].endswith("Rear View")]
                self.assertEqual(len(views), 2)
                for view in views:
                    x = at[0] + view["transform"]["position"][0]
                    self.assertGreater(abs(x), truck.width / 2, view["name"])


if __name__ == "__main__":
    unittest.main()
