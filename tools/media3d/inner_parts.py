"""The small meshes of the head: eyeballs, the mouth's cavity, both rows of teeth, the tongue.

Each part has a fixed vertex order and face list; its positions come from the face shape's
parameters (the eyes) or are fixed (the mouth's inside), and the jaw turns the lower ones.
"""

import math


class Part:
    def __init__(self, group):
        self.group = group
        self.pos, self.uv, self.faces, self.hints = [], [], [], []
        self.normal_key = []

    def vertex(self, p, uv, twin=None):
        self.pos.append(p)
        self.uv.append(uv)
        self.normal_key.append(len(self.pos) - 1 if twin is None else twin)
        return len(self.pos) - 1

    def face(self, a, b, c, hint):
        self.faces.append((a, b, c))
        self.hints.append(hint)


def _from_centre(centre, inward):
    sign = -1.0 if inward else 1.0
    return lambda g: tuple(sign * (a - b) for a, b in zip(g, centre))


def _ring_angles(dense_front):
    if dense_front:
        return [0, 5, 10, 15, 20, 25, 30, 36, 44, 55, 70, 90, 115, 140, 160, 180]
    return [0, 20, 40, 60, 80, 100, 120, 140, 160, 180]


def ellipsoid_part(group, centre, radii, segments, uv_of, dense_front=False, inward=False):
    """A closed ellipsoid whose poles lie on the Z axis, the first pole facing the viewer."""
    part = Part(group)
    rings = _ring_angles(dense_front)
    index = []
    for k, alpha in enumerate(rings):
        a = math.radians(alpha)
        row = []
        count = 1 if alpha in (0, 180) else segments + 1
        for s in range(count):
            b = 2.0 * math.pi * s / segments
            d = (math.sin(a) * math.cos(b), math.sin(a) * math.sin(b), -math.cos(a))
            p = tuple(c + r * e for c, r, e in zip(centre, radii, d))
            twin = row[0] if s == segments else None
            row.append(part.vertex(p, uv_of(alpha, s / segments, d), twin))
        index.append(row)
    for k in range(len(rings) - 1):
        ra, rb = index[k], index[k + 1]
        for s in range(segments):
            a0, a1 = ra[min(s, len(ra) - 1)], ra[min(s + 1, len(ra) - 1)]
            b0, b1 = rb[min(s, len(rb) - 1)], rb[min(s + 1, len(rb) - 1)]
            for tri in ((a0, b0, b1), (a0, b1, a1)):
                if len(set(tri)) == 3:
                    part.face(*tri, hint=_from_centre(centre, inward))
    return part


def eye_uv(alpha, s, d):
    """The front half is projected onto the picture, the iris in its middle; the back half
    takes the picture's rim."""
    if alpha == 0:
        return (0.5, 0.5)
    r = 0.5 * math.sin(math.radians(min(alpha, 90))) / max(math.hypot(d[0], d[1]), 1e-9)
    return (0.5 + r * d[0], 0.5 - r * d[1])


def eye_part(group, centre, radius):
    return ellipsoid_part(group, centre, (radius, radius, radius), 16, eye_uv, dense_front=True)


def sphere_uv(alpha, s, d):
    return (s, alpha / 180.0)


MOUTH_CENTRE = (0.0, -45.0, -60.0)


def mouth_part():
    return ellipsoid_part(3, MOUTH_CENTRE, (40.0, 21.0, 22.0), 12, sphere_uv, inward=True)


def tongue_part():
    return ellipsoid_part(6, (0.0, -45.5, -57.0), (14.0, 6.0, 13.0), 10, sphere_uv)


def teeth_part(group, gum_y, edge_y, front_z, half_width, depth, samples=17):
    """A horseshoe band of teeth: front, biting edge, back, gum edge; u runs along the arch."""
    part = Part(group)
    thick = 3.0
    sections = []
    for k in range(samples):
        s = k / (samples - 1)
        b = math.radians(-72.0 + 144.0 * s)
        x, z = half_width * math.sin(b), front_z + depth * (1.0 - math.cos(b))
        nx, nz = math.sin(b) / half_width, -math.cos(b) / depth
        ln = math.hypot(nx, nz)
        nx, nz = nx / ln, nz / ln
        gum, edge = gum_y, edge_y
        corners = [(x, gum, z, 0.0), (x, edge, z, 0.55),
                   (x - nx * thick, edge, z - nz * thick, 0.75),
                   (x - nx * thick, gum, z - nz * thick, 1.0)]
        sections.append([part.vertex((cx, cy, cz), (s, v)) for cx, cy, cz, v in corners])
    arch = (0.0, 0.0, front_z + depth * 1.2)
    outward = lambda g: (g[0] - arch[0], 0.0, g[2] - arch[2])
    inward = lambda g: (arch[0] - g[0], 0.0, arch[2] - g[2])
    biting = (lambda g: (0.0, 1.0, 0.0)) if gum_y < edge_y else (lambda g: (0.0, -1.0, 0.0))
    for a, b in zip(sections, sections[1:]):
        for c, hint in enumerate((outward, biting, inward)):
            for tri in ((a[c], b[c], b[c + 1]), (a[c], b[c + 1], a[c + 1])):
                part.face(*tri, hint=hint)
    for sec, sign in ((sections[0], -1.0), (sections[-1], 1.0)):
        part.face(sec[0], sec[1], sec[2], hint=lambda g, s=sign: (s, 0.0, 0.0))
        part.face(sec[0], sec[2], sec[3], hint=lambda g, s=sign: (s, 0.0, 0.0))
    return part


def upper_teeth():
    """Upper row: gum edge at the top, biting edge just above the mouth line."""
    return teeth_part(5, -33.0, -42.5, -78.5, 20.0, 21.0)


def lower_teeth():
    """Lower row: gum edge at the bottom, biting edge behind the upper row's."""
    return teeth_part(4, -48.5, -39.8, -75.0, 18.0, 19.0)
