"""Meshes for the truck models, built in the game's axes (x right, y up, z forward) and metres.

Every surface carries outward normals; the glTF writer winds each triangle to face along them, so the
builders below never care about vertex order. Flat parts are convex solids cut from planes (a cab is a
box with its windscreen, roof and corner planes), round parts are lathed profiles, pipes are swept
circles, and flat details (windows, door seams, lamps, grilles) are decals laid just above a solid's face.
"""

import math

# ---------------------------------------------------------------- vectors


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def mul(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def length(a):
    return math.sqrt(dot(a, a))


def unit(a):
    n = length(a)
    return (a[0] / n, a[1] / n, a[2] / n) if n > 1e-12 else (0.0, 1.0, 0.0)


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t)


def centroid(points):
    n = len(points)
    return (sum(p[0] for p in points) / n, sum(p[1] for p in points) / n, sum(p[2] for p in points) / n)


def any_perpendicular(v):
    helper = (0.0, 1.0, 0.0) if abs(v[1]) < 0.9 else (1.0, 0.0, 0.0)
    return unit(cross(v, helper))


# ---------------------------------------------------------------- poses


class Pose:
    """A rotation (3x3, rows) and a translation: where a part's own axes sit in its parent's."""

    def __init__(self, rotation=((1, 0, 0), (0, 1, 0), (0, 0, 1)), translation=(0.0, 0.0, 0.0)):
        self.rotation = rotation
        self.translation = translation

    @staticmethod
    def euler(x=0.0, y=0.0, z=0.0, at=(0.0, 0.0, 0.0)):
        """The game's Euler angles (degrees): about z, then x, then y."""
        return Pose(_matmul(_rot_y(y), _matmul(_rot_x(x), _rot_z(z))), at)

    @staticmethod
    def aim(forward, at=(0.0, 0.0, 0.0)):
        """Local z along `forward`."""
        z = unit(forward)
        x = any_perpendicular(z)
        y = cross(z, x)
        return Pose(tuple(zip(x, y, z)), at)

    def point(self, p):
        r = self.rotation
        return (r[0][0] * p[0] + r[0][1] * p[1] + r[0][2] * p[2] + self.translation[0],
                r[1][0] * p[0] + r[1][1] * p[1] + r[1][2] * p[2] + self.translation[1],
                r[2][0] * p[0] + r[2][1] * p[1] + r[2][2] * p[2] + self.translation[2])

    def direction(self, d):
        r = self.rotation
        return (r[0][0] * d[0] + r[0][1] * d[1] + r[0][2] * d[2],
                r[1][0] * d[0] + r[1][1] * d[1] + r[1][2] * d[2],
                r[2][0] * d[0] + r[2][1] * d[1] + r[2][2] * d[2])

    def then(self, outer):
        """This pose seen from `outer`'s parent."""
        return Pose(_matmul(outer.rotation, self.rotation), outer.point(self.translation))


def _rot_x(deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return ((1, 0, 0), (0, c, -s), (0, s, c))


def _rot_y(deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return ((c, 0, s), (0, 1, 0), (-s, 0, c))


def _rot_z(deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return ((c, -s, 0), (s, c, 0), (0, 0, 1))


def _matmul(a, b):
    return tuple(tuple(sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)) for i in range(3))


# ---------------------------------------------------------------- meshes


class Mesh:
    """Triangles with a normal per vertex."""

    def __init__(self):
        self.positions = []
        self.normals = []
        self.triangles = []

    def vertex(self, position, normal):
        self.positions.append(tuple(position))
        self.normals.append(tuple(normal))
        return len(self.positions) - 1

    def polygon(self, points, normal):
        """A flat polygon; concave ones are cut into ears."""
        if len(points) < 3:
            return
        base = len(self.positions)
        for p in points:
            self.vertex(p, normal)
        for a, b, c in _ears(points, normal):
            self.triangles.append((base + a, base + b, base + c))

    def quad_strip(self, rows):
        """A grid of vertices, rows[i][j] = (position, normal), two triangles per cell."""
        base = len(self.positions)
        width = len(rows[0])
        for row in rows:
            for p, n in row:
                self.vertex(p, n)
        for i in range(len(rows) - 1):
            for j in range(width - 1):
                a, b = base + i * width + j, base + i * width + j + 1
                c, d = a + width, b + width
                self.triangles += [(a, b, d), (a, d, c)]

    def extend(self, other, pose=None):
        base = len(self.positions)
        for p, n in zip(other.positions, other.normals):
            self.vertex(pose.point(p) if pose else p, pose.direction(n) if pose else n)
        self.triangles += [(a + base, b + base, c + base) for a, b, c in other.triangles]
        return self

    def posed(self, pose):
        return Mesh().extend(self, pose)

    def empty(self):
        return not self.triangles


def _ears(points, normal):
    """Triangles (as index triples) of a simple polygon, fanned when convex."""
    n = len(points)
    axis_u = any_perpendicular(normal)
    axis_v = cross(normal, axis_u)
    flat = [(dot(p, axis_u), dot(p, axis_v)) for p in points]
    area = sum(flat[i][0] * flat[(i + 1) % n][1] - flat[(i + 1) % n][0] * flat[i][1] for i in range(n))
    order = list(range(n)) if area > 0 else list(reversed(range(n)))

    def turn(a, b, c):
        return (flat[b][0] - flat[a][0]) * (flat[c][1] - flat[a][1]) - \
            (flat[b][1] - flat[a][1]) * (flat[c][0] - flat[a][0])

    if all(turn(order[i - 1], order[i], order[(i + 1) % n]) >= -1e-9 for i in range(n)):
        return [(order[0], order[i], order[i + 1]) for i in range(1, n - 1)]

    def inside(p, a, b, c):
        return turn(a, b, p) >= 0 and turn(b, c, p) >= 0 and turn(c, a, p) >= 0

    triangles = []
    remaining = order[:]
    guard = 0
    while len(remaining) > 3 and guard < 10 * n:
        guard += 1
        for i in range(len(remaining)):
            a, b, c = remaining[i - 1], remaining[i], remaining[(i + 1) % len(remaining)]
            if turn(a, b, c) <= 1e-12:
                continue
            if any(inside(p, a, b, c) for p in remaining if p not in (a, b, c)):
                continue
            triangles.append((a, b, c))
            remaining.pop(i)
            break
    if len(remaining) == 3:
        triangles.append(tuple(remaining))
    return triangles


# ---------------------------------------------------------------- convex solids


class Plane:
    """The half-space normal · p <= offset, with a name for the face it makes."""

    def __init__(self, normal, offset, name=""):
        self.normal = unit(normal)
        self.offset = offset * 1.0 / length(normal)
        self.name = name

    @staticmethod
    def through(point, normal, name=""):
        n = unit(normal)
        return Plane(n, dot(n, point), name)

    def distance(self, p):
        return dot(self.normal, p) - self.offset


class Solid:
    """A convex polyhedron: its faces, each a polygon with the name and normal of its plane."""

    def __init__(self, planes):
        self.planes = planes
        self.faces = []  # (name, points, normal)
        points = _corners(planes)
        for plane in planes:
            on = [p for p in points if abs(plane.distance(p)) < 1e-5]
            if len(on) >= 3:
                self.faces.append((plane.name, _around(on, plane.normal), plane.normal))

    def mesh(self, skip=()):
        m = Mesh()
        for name, points, normal in self.faces:
            if name not in skip:
                m.polygon(points, normal)
        return m

    def face(self, name):
        for face_name, points, normal in self.faces:
            if face_name == name:
                return points, normal
        raise KeyError(f"no face {name!r}")

    def decal(self, name, cuts=(), inset=0.0, lift=0.006):
        """A copy of face `name` trimmed by `cuts` (planes that keep their inside), shrunk by `inset`
        from its edges and lifted off the face: a window, a lamp or a seam on the solid."""
        points, normal = self.face(name)
        return decal(points, normal, cuts, inset, lift)


def decal(points, normal, cuts=(), inset=0.0, lift=0.006):
    for cut in cuts:
        points = clip(points, cut)
    if inset > 0.0 and len(points) >= 3:
        points = shrink(points, normal, inset)
    m = Mesh()
    if len(points) >= 3:
        m.polygon([add(p, mul(normal, lift)) for p in points], normal)
    return m


def _corners(planes):
    found = []
    for i in range(len(planes)):
        for j in range(i + 1, len(planes)):
            for k in range(j + 1, len(planes)):
                p = _meet(planes[i], planes[j], planes[k])
                if p is None or any(q.distance(p) > 1e-6 for q in planes):
                    continue
                if not any(length(sub(p, f)) < 1e-6 for f in found):
                    found.append(p)
    return found


def _meet(a, b, c):
    bc, ca, ab = cross(b.normal, c.normal), cross(c.normal, a.normal), cross(a.normal, b.normal)
    det = dot(a.normal, bc)
    if abs(det) < 1e-9:
        return None
    return mul(add(add(mul(bc, a.offset), mul(ca, b.offset)), mul(ab, c.offset)), 1.0 / det)


def _around(points, normal):
    c = centroid(points)
    u = any_perpendicular(normal)
    v = cross(normal, u)
    return sorted(points, key=lambda p: math.atan2(dot(sub(p, c), v), dot(sub(p, c), u)))


def clip(points, plane):
    """The part of a polygon inside the plane's half-space."""
    out = []
    for i, p in enumerate(points):
        q = points[(i + 1) % len(points)]
        dp, dq = plane.distance(p), plane.distance(q)
        if dp <= 0:
            out.append(p)
        if (dp < 0 < dq) or (dq < 0 < dp):
            out.append(lerp(p, q, dp / (dp - dq)))
    return out


def shrink(points, normal, distance):
    """A convex polygon with every edge moved inward by `distance`."""
    c = centroid(points)
    edges = list(zip(points, points[1:] + points[:1]))
    for a, b in edges:
        if length(sub(b, a)) < 1e-9:
            continue
        inward = unit(cross(normal, sub(b, a)))
        if dot(inward, sub(c, a)) < 0:
            inward = mul(inward, -1.0)
        points = clip(points, Plane.through(add(a, mul(inward, distance)), mul(inward, -1.0)))
        if len(points) < 3:
            return []
    return points


def box_planes(center, size, names=("left", "right", "bottom", "top", "back", "front")):
    cx, cy, cz = center
    hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
    normals = [(-1, 0, 0), (1, 0, 0), (0, -1, 0), (0, 1, 0), (0, 0, -1), (0, 0, 1)]
    extents = [hx - cx, hx + cx, hy - cy, hy + cy, hz - cz, hz + cz]
    return [Plane(n, e, name) for n, e, name in zip(normals, extents, names)]


def bevels(center, size, amount, edges=None):
    """Planes that cut the edges of a box by `amount` at 45 degrees. `edges` picks some, by names
    such as "top-front" or "front-left" (all twelve when none)."""
    named = {"left": (-1, 0, 0), "right": (1, 0, 0), "bottom": (0, -1, 0), "top": (0, 1, 0),
             "back": (0, 0, -1), "front": (0, 0, 1)}
    half = (size[0] / 2, size[1] / 2, size[2] / 2)
    pairs = [("top", "front"), ("top", "back"), ("top", "left"), ("top", "right"), ("bottom", "front"),
             ("bottom", "back"), ("bottom", "left"), ("bottom", "right"), ("front", "left"),
             ("front", "right"), ("back", "left"), ("back", "right")]
    planes = []
    for a, b in pairs:
        if edges is not None and f"{a}-{b}" not in edges:
            continue
        n = add(named[a], named[b])
        corner = tuple(center[i] + n[i] * half[i] for i in range(3))
        # the plane through the points `amount` in from the edge along both faces
        planes.append(Plane.through(sub(corner, mul(unit(n), amount / math.sqrt(2))), n, f"{a}-{b}"))
    return planes


def block(center, size, bevel=0.0, edges=None):
    """A box, its edges cut by `bevel`."""
    planes = box_planes(center, size)
    if bevel > 0:
        planes += bevels(center, size, bevel, edges)
    return Solid(planes)


# ---------------------------------------------------------------- round parts


def lathe(profile, segments=24, pose=None, smooth=False, arc=(0.0, 360.0)):
    """A surface of revolution about the local z axis: profile = [(radius, z), ...] in order. Each
    profile segment is a band, shaded round about the axis and flat along it (sharp rims), unless
    `smooth` shades the profile round too."""
    m = Mesh()
    a0, a1 = math.radians(arc[0]), math.radians(arc[1])
    angles = [a0 + (a1 - a0) * i / segments for i in range(segments + 1)]
    rings = []
    for (r0, z0), (r1, z1) in zip(profile, profile[1:]):
        dr, dz = r1 - r0, z1 - z0
        if abs(dr) < 1e-12 and abs(dz) < 1e-12:
            continue
        nr, nz = dz, -dr  # outward for a profile running along +z at positive radius
        norm = math.hypot(nr, nz)
        rings.append(((r0, z0), (r1, z1), (nr / norm, nz / norm)))
    if smooth:
        # one ring of vertices per profile point, its normal between the bands it joins
        rows = []
        for i in range(len(rings) + 1):
            around = [rings[j][2] for j in (i - 1, i) if 0 <= j < len(rings)]
            nr, nz = sum(n[0] for n in around), sum(n[1] for n in around)
            r, z = rings[i][0] if i < len(rings) else rings[-1][1]
            rows.append([((r * math.cos(a), r * math.sin(a), z), unit((nr * math.cos(a), nr * math.sin(a), nz)))
                         for a in angles])
        m.quad_strip(rows)
        return m.posed(pose) if pose else m
    for (r0, z0), (r1, z1), n in rings:
        nr, nz = n
        m.quad_strip([[((r * math.cos(a), r * math.sin(a), z), unit((nr * math.cos(a), nr * math.sin(a), nz)))
                       for a in angles] for r, z in ((r0, z0), (r1, z1))])
    return m.posed(pose) if pose else m


def cylinder(a, b, radius, segments=16, caps=True):
    """A round bar from point a to point b."""
    axis = sub(b, a)
    profile = [(radius, 0.0), (radius, length(axis))]
    if caps:
        profile = [(0.0, 0.0)] + profile + [(0.0, length(axis))]
    return lathe(profile, segments, Pose.aim(axis, a))


def disc(center, normal, radius, segments=16):
    m = Mesh()
    u = any_perpendicular(normal)
    v = cross(unit(normal), u)
    m.polygon([add(center, add(mul(u, radius * math.cos(2 * math.pi * i / segments)),
                              mul(v, radius * math.sin(2 * math.pi * i / segments))))
               for i in range(segments)], unit(normal))
    return m


def tube(path, radius, sides=8, caps=True):
    """A round pipe along a polyline (hand rails, bent exhausts, hoops)."""
    m = Mesh()
    tangents = []
    for i in range(len(path)):
        before = sub(path[i], path[i - 1]) if i > 0 else None
        after = sub(path[i + 1], path[i]) if i + 1 < len(path) else None
        tangents.append(unit(add(unit(before) if before else (0, 0, 0), unit(after) if after else (0, 0, 0))))
    frame_u = any_perpendicular(tangents[0])
    rows = []
    for p, t in zip(path, tangents):
        frame_u = unit(sub(frame_u, mul(t, dot(frame_u, t))))  # carried along without twisting
        frame_v = cross(t, frame_u)
        row = []
        for s in range(sides + 1):
            a = 2 * math.pi * s / sides
            n = add(mul(frame_u, math.cos(a)), mul(frame_v, math.sin(a)))
            row.append((add(p, mul(n, radius)), n))
        rows.append(row)
    m.quad_strip(rows)
    if caps:
        m.extend(disc(path[0], mul(tangents[0], -1), radius, sides))
        m.extend(disc(path[-1], tangents[-1], radius, sides))
    return m


def prism(outline, depth, pose=None):
    """A flat shape (x, y points, concave allowed) given thickness along local z from -depth/2 to
    depth/2: fenders, ladders' stringers, brackets."""
    m = Mesh()
    h = depth / 2
    m.polygon([(x, y, h) for x, y in outline], (0, 0, 1))
    m.polygon([(x, y, -h) for x, y in outline], (0, 0, -1))
    n = len(outline)
    area = sum(outline[i][0] * outline[(i + 1) % n][1] - outline[(i + 1) % n][0] * outline[i][1] for i in range(n))
    for i in range(n):
        (x0, y0), (x1, y1) = outline[i], outline[(i + 1) % n]
        normal = unit((y1 - y0, x0 - x1, 0.0) if area > 0 else (y0 - y1, x1 - x0, 0.0))
        m.polygon([(x0, y0, -h), (x1, y1, -h), (x1, y1, h), (x0, y0, h)], normal)
    return m.posed(pose) if pose else m


def arc_points(center, radius, start, end, steps):
    """Points on a circle arc in the x-y plane, angles in degrees."""
    return [(center[0] + radius * math.cos(math.radians(start + (end - start) * i / steps)),
             center[1] + radius * math.sin(math.radians(start + (end - start) * i / steps)))
            for i in range(steps + 1)]
