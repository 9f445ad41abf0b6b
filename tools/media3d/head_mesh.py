"""The head's mesh: one fixed vertex order and face list, positions for any face shape.

The skin is a grid of rays: columns around the head, rows from the bust's end up to the crown.
The bust rows fan down from a point inside the shoulders to the pole under the bust, the neck
rows cast horizontal rays from the head's axis, the head rows cast rays from the skull centre; every vertex lies where its ray leaves the head of face_shape. The row of the mouth
line carries a second vertex for each column inside the mouth, so that the lips part.
Eyes, mouth cavity, teeth and tongue are small meshes of their own.
"""

import math

import face_shape as fs

GROUP_LEFT_EYE, GROUP_RIGHT_EYE, GROUP_SKIN, GROUP_MOUTH = 0, 1, 2, 3
GROUP_LOWER_TEETH, GROUP_UPPER_TEETH, GROUP_TONGUE = 4, 5, 6

COLUMNS = 62
# The bust's rows: elevations below the lowest neck row, lowest first, as seen from the bust's
# middle with the shoulders squeezed into a ball (BUST_REACH: their half width, the depth
# below the middle and the half depth front to back), so that every column's rows spread
# evenly over the round of the shoulders and the chest under them.
BUST_ROWS = [-82.0, -72.0, -62.0, -52.0, -43.0, -35.0, -27.0, -19.0, -11.0]
BUST_REACH = (140.0, 40.0, 60.0)
NECK_ROWS = [-190.0, -176.0, -163.0, -151.0, -140.0, -130.0, -121.0, -113.0]
HEAD_ROWS = 38
PHI_LOW, PHI_TOP = -70.0, 86.0
PHI_LOW_BACK_RISE = 15.0
HINGE = (0.0, -30.0, 20.0)
LID_BAND = 3
LID_MARGIN = 10.0


def _inverse_cdf(density, lo, hi, count, steps=4000):
    xs = [lo + (hi - lo) * k / steps for k in range(steps + 1)]
    cdf = [0.0]
    for k in range(steps):
        cdf.append(cdf[-1] + 0.5 * (density(xs[k]) + density(xs[k + 1])))
    total = cdf[-1]
    out, k = [], 0
    for n in range(count):
        target = total * n / (count - 1)
        while k < steps and cdf[k + 1] < target:
            k += 1
        span = cdf[k + 1] - cdf[k] if k < steps else 1.0
        f = (target - cdf[k]) / span if span > 0 else 0.0
        out.append(xs[k] + (xs[min(k + 1, steps)] - xs[k]) * f)
    return out


def _bump(x, c, w):
    return math.exp(-((x - c) / w) ** 2)


# The elevation of the mouth's line, on which one row of vertices lies exactly.
MOUTH_PHI = math.degrees(math.atan((fs.neutral_params()["mouth_y"] - fs.CENTRE[1]) /
                                   fs.PLANE_DEPTH))


def column_angles():
    """Azimuths in degrees, -180 (back) through 0 (front) to +180 (back again, the seam)."""
    # Dense over the face, sparse behind, where the hair covers the head.
    return _inverse_cdf(lambda t: 1.0 - 0.5 * smoothstep(100.0, 140.0, abs(t)) +
                        5.0 * _bump(t, 0.0, 38.0) + 1.5 * _bump(abs(t), 70.0, 25.0),
                        -180.0, 180.0, COLUMNS + 1)


def row_angles():
    rows = _inverse_cdf(lambda p: 1.0 - 0.5 * smoothstep(40.0, 60.0, p) + 4.0 * _bump(p, 0.5, 7.0) + 4.0 * _bump(p, MOUTH_PHI, 6.0)
                        + 2.5 * _bump(p, -16.0, 6.0) + 1.2 * _bump(p, -48.0, 8.0)
                        + 1.0 * _bump(p, 20.0, 8.0),
                        PHI_LOW, PHI_TOP, HEAD_ROWS)
    k = min(range(len(rows)), key=lambda n: abs(rows[n] - MOUTH_PHI))
    rows[k] = MOUTH_PHI
    return rows, k


class Layout:
    """Topology, texture coordinates and the rays of every skin vertex; shape-independent."""

    def __init__(self):
        self.thetas = column_angles()
        self.phis, self.mouth_row = row_angles()
        self.rays = []       # (origin, direction) per skin vertex
        self.uv = []
        self.faces = []
        self.hints = {}      # outward direction of faces that do not face along their rays
        self.head_row = {}   # vertex: (head row, azimuth) of the rays cast from the skull centre
        self.normal_key = []  # vertex whose normal a vertex shares (the seam column's twin)
        ncol = COLUMNS + 1
        nbust = len(BUST_ROWS)
        nrows = nbust + len(NECK_ROWS) + len(self.phis)
        self.grid = []
        self.slit_columns = set()
        # The mouth's columns: inside the mouth's width, by the face-plane x of the column.
        half = fs.neutral_params()["mouth_w"]
        for i, t in enumerate(self.thetas):
            x = fs.PLANE_DEPTH * math.tan(math.radians(t)) if abs(t) < 80 else 1e9
            if abs(x) < half - 0.5:
                self.slit_columns.add(i)
        self.row_v = []
        for r in range(nrows):
            row = []
            v = 1.0 - (r + 0.5) / (nrows + 0.5)
            self.row_v.append(v)
            for i, t in enumerate(self.thetas):
                a = math.radians(t)
                if r < nbust:
                    origin, direction = bust_centre(), bust_direction(t, BUST_ROWS[r])
                elif r < nbust + len(NECK_ROWS):
                    origin = (0.0, NECK_ROWS[r - nbust], fs.neutral_params()["neck_c"][2])
                    direction = (math.sin(a), 0.0, -math.cos(a))
                else:
                    ph = math.radians(self.phis[r - nbust - len(NECK_ROWS)])
                    origin = fs.CENTRE
                    direction = (math.sin(a) * math.cos(ph), math.sin(ph),
                                 -math.cos(a) * math.cos(ph))
                row.append(self._vertex(origin, direction, (i / COLUMNS, v),
                                        row[0] if i == COLUMNS else None))
                if r >= nbust + len(NECK_ROWS):
                    self.head_row[row[-1]] = (r - nbust - len(NECK_ROWS), t)
            self.grid.append(row)
        self.first_neck_row = nbust
        self.mouth_grid_row = nbust + len(NECK_ROWS) + self.mouth_row
        # The lower lip's edge: a twin of each mouth column on the mouth row.
        mr = self.mouth_grid_row
        self.lower_edge = {}
        for i in sorted(self.slit_columns):
            src = self.grid[mr][i]
            self.lower_edge[i] = self._vertex(*self.rays[src], self.uv[src])
            self.head_row[self.lower_edge[i]] = self.head_row[src]
        # Inner lips, a strip behind each edge, and the poles.
        self.upper_inner, self.lower_inner = {}, {}
        for i in sorted(self.slit_columns):
            u, v = self.uv[self.grid[mr][i]]
            self.upper_inner[i] = self._vertex(*self.rays[self.grid[mr][i]], (u, v - 0.006))
            self.lower_inner[i] = self._vertex(*self.rays[self.grid[mr][i]], (u, v + 0.006))
        self.top = self._vertex(fs.CENTRE, (0.0, 1.0, 0.0), (0.5, 0.0))
        self.bottom = self._vertex(bust_centre(), (0.0, -1.0, 0.0), (0.5, 1.0))
        self._build_faces(nrows)
        # The eyelids' rows: the row nearest the eye's middle and two on either side.
        cy = fs.neutral_params()["open_c"][1]
        mid = min(range(len(self.phis)),
                  key=lambda k: abs(self.phis[k] - math.degrees(math.atan((cy - fs.CENTRE[1]) /
                                                                          fs.PLANE_DEPTH))))
        self.lid_rows = (mid - 2, mid + 2)

    def head_phi(self, P, k, theta):
        """Elevation of head row k at azimuth theta: the rows near an eye bend to its lids, so
        that the lids' edges run along rows of vertices."""
        phi = _lowered(self.phis[k], theta)
        lo_row, up_row = self.lid_rows
        if not lo_row - LID_BAND <= k <= up_row + LID_BAND or abs(theta) > 60.0:
            return phi
        x = abs(fs.PLANE_DEPTH * math.tan(math.radians(theta)))
        cx, _ = P["open_c"]
        hw = P["open_w"]
        reach = abs(x - cx) - hw
        if reach > LID_MARGIN:
            return phi
        amount = 1.0 - smoothstep(0.0, LID_MARGIN, reach)
        up, lo = fs.lid_heights(P, max(-1.0, min(1.0, (x - cx) / hw)))
        up = max(up, lo) + 0.4
        lo -= 0.4
        cos_t = math.cos(math.radians(theta))

        def elevation(y):
            return math.degrees(math.atan((y - fs.CENTRE[1]) * cos_t / fs.PLANE_DEPTH))

        if k <= lo_row:
            outer = _lowered(self.phis[lo_row - LID_BAND], theta)
            target = elevation(lo) + (outer - elevation(lo)) * (lo_row - k) / LID_BAND
        elif k >= up_row:
            outer = _lowered(self.phis[up_row + LID_BAND], theta)
            target = elevation(up) + (outer - elevation(up)) * (k - up_row) / LID_BAND
        else:
            target = elevation(lo + (up - lo) * (k - lo_row) / (up_row - lo_row))
        return phi + (target - phi) * amount

    def _vertex(self, origin, direction, uv, twin=None):
        self.rays.append((origin, direction))
        self.uv.append(uv)
        n = len(self.uv) - 1
        self.normal_key.append(n if twin is None else twin)
        return n

    def _build_faces(self, nrows):
        mr = self.mouth_grid_row
        for r in range(nrows - 1):
            for i in range(COLUMNS):
                bl, br = self.grid[r][i], self.grid[r][i + 1]
                tl, tr = self.grid[r + 1][i], self.grid[r + 1][i + 1]
                if r + 1 == mr:
                    tl = self.lower_edge.get(i, tl)
                    tr = self.lower_edge.get(i + 1, tr)
                self.faces.append((bl, tl, tr))
                self.faces.append((bl, tr, br))
        # Inner lips: from each edge back into the mouth; the corners close them.
        cols = sorted(self.slit_columns)
        ends = [cols[0] - 1] + cols + [cols[-1] + 1]
        for a, b in zip(ends, ends[1:]):
            ua = self.upper_inner.get(a, self.grid[mr][a])
            ub = self.upper_inner.get(b, self.grid[mr][b])
            la = self.lower_inner.get(a, self.grid[mr][a])
            lb = self.lower_inner.get(b, self.grid[mr][b])
            ea, eb = self.grid[mr][a], self.grid[mr][b]
            fa, fb = self.lower_edge.get(a, ea), self.lower_edge.get(b, eb)
            for tri, hint in (((ea, eb, ub), (0.0, -1.0, -0.3)), ((ea, ub, ua), (0.0, -1.0, -0.3)),
                              ((fa, la, lb), (0.0, 1.0, -0.3)), ((fa, lb, fb), (0.0, 1.0, -0.3))):
                if len(set(tri)) == 3:
                    self.faces.append(tri)
                    self.hints[len(self.faces) - 1] = hint
        top_row, bottom_row = self.grid[-1], self.grid[0]
        for i in range(COLUMNS):
            self.faces.append((top_row[i], self.top, top_row[i + 1]))
            self.faces.append((bottom_row[i], bottom_row[i + 1], self.bottom))


def bust_centre():
    """Where the bust's rays start: on the head's axis at the lowest neck row."""
    return (0.0, NECK_ROWS[0], fs.neutral_params()["neck_c"][2])


def bust_direction(theta, elevation):
    """The way of a bust ray at azimuth theta: `elevation` taken over the shoulders squeezed
    into a ball, turned back into the head's space."""
    a, e = math.radians(theta), math.radians(elevation)
    rx, ry, rz = BUST_REACH
    across = math.cos(e) / math.hypot(math.sin(a) / rx, math.cos(a) / rz)
    d = (math.sin(a) * across, math.sin(e) * ry, -math.cos(a) * across)
    n = math.sqrt(sum(c * c for c in d))
    return tuple(c / n for c in d)


def _lowered(phi, theta):
    """The head rows reach lowest under the chin; behind, where the rays meet the neck at a
    glancing angle, they stop higher, above the neck's rows."""
    low = PHI_LOW + PHI_LOW_BACK_RISE * (1.0 - math.cos(math.radians(theta))) / 2.0
    return PHI_TOP - (PHI_TOP - phi) * (PHI_TOP - low) / (PHI_TOP - PHI_LOW)


def _lerp(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def _rotate_x(p, centre, degrees):
    a = math.radians(degrees)
    y, z = p[1] - centre[1], p[2] - centre[2]
    return (p[0], centre[1] + y * math.cos(a) + z * math.sin(a),
            centre[2] - y * math.sin(a) + z * math.cos(a))


def _rotate_y(p, centre, degrees):
    a = math.radians(degrees)
    x, z = p[0] - centre[0], p[2] - centre[2]
    return (centre[0] + x * math.cos(a) + z * math.sin(a), p[1],
            centre[2] - x * math.sin(a) + z * math.cos(a))


def smoothstep(e0, e1, x):
    t = min(max((x - e0) / (e1 - e0), 0.0), 1.0)
    return t * t * (3.0 - 2.0 * t)


def skin_positions(layout, P):
    pos = []
    for n, (origin, direction) in enumerate(layout.rays):
        if n == layout.top:
            pos.append(None)
            continue
        if n in layout.head_row:
            k, theta = layout.head_row[n]
            ph, a = math.radians(layout.head_phi(P, k, theta)), math.radians(theta)
            direction = (math.sin(a) * math.cos(ph), math.sin(ph), -math.cos(a) * math.cos(ph))
        t = fs.ray_exit(P, origin, direction)
        pos.append(tuple(o + d * t for o, d in zip(origin, direction)))
    ring = [pos[v] for v in layout.grid[-1][:-1]]
    pos[layout.top] = tuple(sum(c) / len(ring) for c in zip(*ring))
    return pos


def finish_lips(layout, pos):
    """Puts each inner lip vertex behind its lip's edge."""
    mr = layout.mouth_grid_row
    for i in layout.slit_columns:
        e = pos[layout.grid[mr][i]]
        f = pos[layout.lower_edge[i]]
        pos[layout.upper_inner[i]] = (e[0] * 0.93, e[1] + 0.8, e[2] + 5.5)
        pos[layout.lower_inner[i]] = (f[0] * 0.93, f[1] - 0.8, f[2] + 5.5)
