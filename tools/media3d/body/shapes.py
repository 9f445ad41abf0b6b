"""Building blocks of the bodies and garments: swept tubes with rounded ends, small solids,
and the parts they make (positions, texture coordinates, faces, skin weights, group).

Coordinates are the models' space (centimetres, Y up, front along -Z). Every face is turned so
that its corners run clockwise seen from outside (Irrlicht's front face), found from each
vertex's "core", a point inside the solid it belongs to.
"""

import math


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


def norm(a):
    length = math.sqrt(dot(a, a)) or 1.0
    return (a[0] / length, a[1] / length, a[2] / length)


def lerp(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def smoothstep(e0, e1, x):
    t = min(max((x - e0) / (e1 - e0), 0.0), 1.0)
    return t * t * (3 - 2 * t)


def frame_for(direction, hint=(0.0, 0.0, -1.0)):
    """Two unit axes across `direction`: the first as near `hint` as can be."""
    d = norm(direction)
    a1 = sub(hint, mul(d, dot(hint, d)))
    if dot(a1, a1) < 1e-6:
        a1 = sub((1.0, 0.0, 0.0), mul(d, d[0]))
    a1 = norm(a1)
    return a1, norm(cross(d, a1))


class Part:
    """Vertices with texture points, skin weights and cores, and triangles, in one group."""

    def __init__(self, name, group, smooth=True):
        self.name, self.group, self.smooth = name, group, smooth
        self.pos, self.uv, self.weights, self.core, self.faces = [], [], [], [], []
        self.normals = None  # given normals (else computed)
        self.colour = None

    def vertex(self, p, uv, weights, core):
        self.pos.append(tuple(p))
        self.uv.append(tuple(uv))
        self.weights.append(list(weights))
        self.core.append(tuple(core))
        return len(self.pos) - 1

    def face(self, a, b, c):
        self.faces.append((a, b, c))


class Station:
    """One ring of a tube: centre, the two axes across the tube, and a function giving, for an
    angle around the ring, the point's offsets along the two axes; skin weights."""

    def __init__(self, centre, axes, shape, weights):
        self.centre, self.axes, self.shape, self.weights = centre, axes, shape, weights

    def point(self, t):
        o1, o2 = self.shape(t)
        return add(self.centre, add(mul(self.axes[0], o1), mul(self.axes[1], o2)))


def ellipse(r1, r2, exponent=2.0):
    """A ring shape: half sizes along the two axes, a superellipse of the exponent."""
    power = 2.0 / exponent

    def shape(t):
        c, s = math.cos(t), math.sin(t)
        return (r1 * math.copysign(abs(c) ** power, c), r2 * math.copysign(abs(s) ** power, s))

    return shape


def egg(front, back, side):
    """A ring fuller on one side of its first axis than on the other: `front` along the axis,
    `back` against it, `side` across."""

    def shape(t):
        c, s = math.cos(t), math.sin(t)
        return ((front if c > 0 else back) * c, side * s)

    return shape


def grown(shape, amount):
    """The ring `shape` grown outward by `amount` (along the ring's own outward direction)."""

    def out(t):
        a, b = shape(t)
        h = 1e-3
        a2, b2 = shape(t + h)
        a1, b1 = shape(t - h)
        tx, ty = a2 - a1, b2 - b1
        nx, ny = ty, -tx
        ln = math.hypot(nx, ny) or 1.0
        if nx * a + ny * b < 0:
            nx, ny = -nx, -ny
        return (a + amount * nx / ln, b + amount * ny / ln)

    return out


def tube(part, stations, segments, uv_rect, caps=(True, True), cap_rings=4, cap_depth=1.0,
         u_repeat=1.0, displace=None):
    """Sweeps rings through `stations`; a capped end closes in a rounded dome. `uv_rect`
    (u0, v0, u1, v1) takes the unrolled surface, u around (starting at angle 0) and v along.
    `displace(p, core) -> p` moves every vertex (bumps laid over the body)."""
    u0, v0, u1, v1 = uv_rect
    rings = []  # (points as (position, core), weights)
    for st in stations:
        pts = [(st.point(2 * math.pi * k / segments), st.centre) for k in range(segments)]
        rings.append((pts, st.weights))

    def dome(st, direction, reverse):
        out = []
        r = 0.5 * sum(math.hypot(*st.shape(2 * math.pi * k / segments))
                      for k in range(segments)) / segments
        for n in range(1, cap_rings + 1):
            phi = 0.5 * math.pi * n / (cap_rings + 1)
            c = add(st.centre, mul(direction, r * cap_depth * math.sin(phi) * 2))
            f = math.cos(phi)
            pts = []
            for k in range(segments):
                o1, o2 = st.shape(2 * math.pi * k / segments)
                pts.append((add(c, add(mul(st.axes[0], o1 * f), mul(st.axes[1], o2 * f))),
                            st.centre))
            out.append((pts, st.weights))
        pole = add(st.centre, mul(direction, r * cap_depth * 2))
        return out, (pole, st.centre, st.weights)

    along = norm(sub(stations[-1].centre, stations[0].centre))
    start_pole = end_pole = None
    if caps[0]:
        d0 = norm(sub(stations[0].centre, stations[1].centre))
        extra, start_pole = dome(stations[0], d0, True)
        rings = list(reversed(extra)) + rings
    if caps[1]:
        d1 = norm(sub(stations[-1].centre, stations[-2].centre))
        extra, end_pole = dome(stations[-1], d1, False)
        rings = rings + extra
    # v along the ring centres' path.
    lengths = [0.0]
    for a, b in zip(rings, rings[1:]):
        ca = mul(add(a[0][0][0], a[0][segments // 2][0]), 0.5)
        cb = mul(add(b[0][0][0], b[0][segments // 2][0]), 0.5)
        lengths.append(lengths[-1] + math.sqrt(dot(sub(cb, ca), sub(cb, ca))) + 1e-6)
    total = lengths[-1] or 1.0
    index = []
    for (pts, w), length in zip(rings, lengths):
        row = []
        v = v0 + (v1 - v0) * length / total
        for k in range(segments + 1):
            p, core = pts[k % segments]
            if displace:
                p = displace(p, core)
            u = u0 + (u1 - u0) * (k / segments) * u_repeat
            row.append(part.vertex(p, (u, v), w, core))
        index.append(row)
    for r in range(len(index) - 1):
        for k in range(segments):
            a, b, c, d = index[r][k], index[r][k + 1], index[r + 1][k + 1], index[r + 1][k]
            part.face(a, b, c)
            part.face(a, c, d)
    for pole, first, u_v in ((start_pole, True, v0), (end_pole, False, v1)):
        if pole is None:
            continue
        p, core, w = pole
        if displace:
            p = displace(p, core)
        row = index[0] if first else index[-1]
        centre = part.vertex(p, (0.5 * (u0 + u1), u_v), w, core)
        for k in range(segments):
            part.face(row[k], row[k + 1], centre)
    return index


def blob(part, centre, radii, weights, uv, rings=5, segments=8, axes=None, squash=None):
    """A small ellipsoid (beads, gems, knots) with one texture point."""
    ax = axes or ((1.0, 0.0, 0.0), (0.0, 1.0, 0.0), (0.0, 0.0, 1.0))
    top = part.vertex(add(centre, mul(ax[1], radii[1])), uv, weights, centre)
    rows = []
    for r in range(1, rings):
        phi = math.pi * r / rings
        row = []
        for k in range(segments):
            t = 2 * math.pi * k / segments
            p = add(centre, add(mul(ax[0], radii[0] * math.sin(phi) * math.cos(t)),
                                add(mul(ax[1], radii[1] * math.cos(phi)),
                                    mul(ax[2], radii[2] * math.sin(phi) * math.sin(t)))))
            row.append(part.vertex(p, uv, weights, centre))
        rows.append(row)
    bottom = part.vertex(add(centre, mul(ax[1], -radii[1])), uv, weights, centre)
    for k in range(segments):
        k2 = (k + 1) % segments
        part.face(top, rows[0][k], rows[0][k2])
        part.face(bottom, rows[-1][k], rows[-1][k2])
        for r in range(len(rows) - 1):
            part.face(rows[r][k], rows[r + 1][k], rows[r + 1][k2])
            part.face(rows[r][k], rows[r + 1][k2], rows[r][k2])


def orient(part):
    """Turns every face of the part clockwise seen from outside (away from the cores)."""
    out = []
    for a, b, c in part.faces:
        pa, pb, pc = part.pos[a], part.pos[b], part.pos[c]
        n = cross(sub(pb, pa), sub(pc, pa))
        centre = mul(add(add(pa, pb), pc), 1.0 / 3)
        core = mul(add(add(part.core[a], part.core[b]), part.core[c]), 1.0 / 3)
        out.append((a, b, c) if dot(n, sub(centre, core)) >= 0 else (a, c, b))
    part.faces = out


def double_sided(part):
    """Adds the inside of a thin part: the same vertices again, facing in."""
    n = len(part.pos)
    part.pos += list(part.pos)
    part.uv += list(part.uv)
    part.weights += [list(w) for w in part.weights]
    part.core += list(part.core)
    part.faces += [(a + n, c + n, b + n) for a, b, c in part.faces]
    part.inner_from = n


def assemble(parts, group_count):
    """Joins the parts, group by group, into one mesh: positions, normals, texture points,
    faces, face groups and weights. Vertices of a group come together, in part order, so
    that Irrlicht's buffer of each group keeps the file's vertex order."""
    pos, uv, weights, faces, groups, normals = [], [], [], [], [], []
    for g in range(group_count):
        for part in parts:
            if part.group != g:
                continue
            used = {v for f in part.faces for v in f}
            if len(used) != len(part.pos):
                raise ValueError("%s: %d of %d vertices on no face" %
                                 (part.name, len(part.pos) - len(used), len(part.pos)))
            base = len(pos)
            pos += part.pos
            uv += part.uv
            weights += part.weights
            faces += [(a + base, b + base, c + base) for a, b, c in part.faces]
            groups += [g] * len(part.faces)
            normals += part_normals(part)
    return {"pos": pos, "uv": uv, "weights": weights, "faces": faces, "groups": groups,
            "normals": normals}


def part_normals(part):
    if part.normals is not None:
        return list(part.normals)
    acc = {}
    keys = []
    inner = getattr(part, "inner_from", len(part.pos))
    for i, p in enumerate(part.pos):
        keys.append((round(p[0], 3), round(p[1], 3), round(p[2], 3), i >= inner))
    for a, b, c in part.faces:
        pa, pb, pc = part.pos[a], part.pos[b], part.pos[c]
        n = cross(sub(pb, pa), sub(pc, pa))
        for k in (a, b, c):
            t = acc.setdefault(keys[k], [0.0, 0.0, 0.0])
            t[0] += n[0]
            t[1] += n[1]
            t[2] += n[2]
    out = []
    for k in keys:
        n = acc.get(k, [0.0, 1.0, 0.0])
        ln = math.sqrt(n[0] ** 2 + n[1] ** 2 + n[2] ** 2)
        out.append((0.0, 1.0, 0.0) if ln < 1e-12 else (n[0] / ln, n[1] / ln, n[2] / ln))
    return out
