"""The head's three hair models: shells over the skull that fall as locks of hair.

Each model is a grid: columns around the head, rows from the crown down each lock to its end.
Neighbouring columns are gathered into locks: each lock is rounded across (a ridge between two
grooves), ends at a length of its own and, on curly hair, winds as a ringlet about its line.
A lock follows the skull a little above it; at the back it may hug the skull further down
before it falls; then it falls to its end, never closer to the head than a margin that every
face morph keeps free (wherever it would, it is pushed outward). The locks are laid out the
same on both sides of the head; their lengths, twists and flicks are their own.
Both sides of the shell are drawn. u runs around the head (four repeats of the strand
picture), v along each lock from the crown (0) to its tip (TIP_V), where the alpha map ends it;
v stops short of 1 so that the picture's wrap never brings the crown's opaque rows to the tips.
"""

import math
import random

import face_shape as fs

SKULL_C = (0.0, 28.0, 10.0)
SKULL_R = (70.0, 86.0, 94.0)
MARGIN = 8.0
# The elevation where every lock starts: so near the top that the locks close over the crown.
CROWN = 89.5
TIP_V = 0.98


class Style:
    def __init__(self, offset, fringe_y, side_end, back_end, opening, rows, columns=60,
                 tuck=0.0, curl=0.0, volume=0.0, sweep=0.0, seed=1, lock=(4, 4), ridge=0.0,
                 spread=0.0, hug=-5.0, taper=0.0, flare=0.0, curl_period=40.0, flick=0.0,
                 bell=0.0, smooth=0, fringe_phi=None, side_phi=-5.0):
        self.offset, self.fringe_y, self.sweep = offset, fringe_y, sweep
        self.side_end, self.back_end, self.opening = side_end, back_end, opening
        self.rows, self.columns, self.tuck, self.curl = rows, columns, tuck, curl
        self.volume, self.seed, self.lock, self.ridge = volume, seed, lock, ridge
        self.spread, self.hug, self.taper, self.flare = spread, hug, taper, flare
        self.curl_period, self.flick, self.bell = curl_period, flick, bell
        self.smooth = smooth
        # A short cut: the fringe ends at this elevation (degrees) rather than at a height in the
        # face, and the cap at the sides ends at `side_phi` (above the ears when high).
        self.fringe_phi, self.side_phi = fringe_phi, side_phi


STYLES = {
    # Long, straight hair past the shoulders with a fringe swept to the head's left.
    "BH1": Style(offset=6.0, fringe_y=45.0, side_end=-205.0, back_end=-215.0, opening=50.0,
                 rows=40, columns=120, volume=4.0, sweep=-7.0, seed=11, lock=(4, 7), ridge=2.5,
                 spread=12.0, smooth=4),
    # A chin-length bob: close over the crown, full at the cheeks and turned under at its ends,
    # longer toward the face than at the nape, which it follows in; a side-swept fringe.
    "BH2": Style(offset=5.0, fringe_y=42.0, side_end=-84.0, back_end=-46.0, opening=54.0,
                 rows=34, columns=120, tuck=9.0, volume=7.0, sweep=-5.0, seed=22, lock=(4, 6),
                 ridge=3.0, spread=7.0, hug=-38.0, taper=10.0, bell=5.0, smooth=6),
    # Shoulder-length ringlets: a full, rounded mass widening toward the ends, each lock wound
    # about itself and ending at a length of its own.
    "BH3": Style(offset=12.0, fringe_y=37.0, side_end=-150.0, back_end=-160.0, opening=54.0,
                 rows=68, columns=120, curl=7.0, volume=10.0, seed=33, lock=(4, 5), ridge=4.0,
                 spread=26.0, flare=18.0, curl_period=34.0, flick=5.0),
}


def _cap_point(theta, phi, offset):
    a, p = math.radians(theta), math.radians(phi)
    d = (math.sin(a) * math.cos(p), math.sin(p), -math.cos(a) * math.cos(p))
    k = 1.0 / math.sqrt(sum((di / ri) ** 2 for di, ri in zip(d, SKULL_R)))
    return tuple(c + di * (k + offset) for c, di in zip(SKULL_C, d))


def _radial(p):
    """The direction from the skull's centre out through p."""
    d = tuple(a - b for a, b in zip(p, SKULL_C))
    n = math.sqrt(sum(x * x for x in d)) or 1.0
    return tuple(x / n for x in d)


def _clear(P, p, direction):
    """Pushes p along the direction until it keeps the margin from the head."""
    for _ in range(12):
        d = fs.head_sdf(P, p)
        if d >= MARGIN:
            break
        step = MARGIN - d + 0.2
        p = (p[0] + direction[0] * step, p[1] + direction[1] * step, p[2] + direction[2] * step)
    return p


class Lock:
    """One lock's place in its column: across it (0 at one groove, 1 at the next) and its own
    length, twist phase, and the flick of its tip."""

    def __init__(self, across, length, phase, flick):
        self.across, self.length, self.phase, self.flick = across, length, phase, flick

    def ridge(self):
        """How far the column stands out of the lock's grooves: 0 at a groove, 1 mid-lock."""
        return math.sin(math.pi * self.across)


def _layout(style, rnd):
    """Per column, its lock: the grooves mirrored on both sides of the face's middle."""
    half = style.columns // 2
    bounds = [0]
    while bounds[-1] < half:
        bounds.append(min(half, bounds[-1] + rnd.randint(*style.lock)))
    # Columns 0..half run from the back (-180) to the front (0); mirrored from front to back.
    place = [None] * (style.columns + 1)
    for first, last in zip(bounds, bounds[1:]):
        for side in (0, 1):
            length = rnd.uniform(-1.0, 1.0) * style.spread
            phase = rnd.uniform(0.0, 2.0 * math.pi)
            flick = rnd.uniform(-1.0, 1.0)
            for c in range(first, last + 1):
                column = c if side == 0 else style.columns - c
                across = (c - first) / float(last - first)
                lock = Lock(across, length, phase, flick)
                # A groove column belongs to both of its locks: it ends with the shorter.
                old = place[column]
                place[column] = lock if old is None else Lock(
                    old.across, min(old.length, length), old.phase, old.flick)
    return place


def _lock(P, style, theta, lock):
    """The points of one column's lock, from the crown to its tip."""
    front = abs(theta) < style.opening
    a = math.radians(theta)
    out_dir = (math.sin(a), 0.0, -math.cos(a))
    side_dir = (math.cos(a), 0.0, math.sin(a))
    ridge = style.ridge * lock.ridge()
    pts = []
    if front:
        # The fringe's tip height in the face plane, rising a little toward the temples and
        # swept lower to one side; each lock a little longer or shorter than the next.
        across = theta / style.opening
        end_y = (style.fringe_y + 6.0 * across ** 2 + style.sweep * across
                 - min(2.0, 0.25 * abs(lock.length)))
        phi_end = None
        for phi10 in range(880, -200, -5):
            q = _cap_point(theta, phi10 / 10.0, style.offset)
            plane = fs.face_plane(q)
            if plane is not None and plane[1] <= end_y:
                phi_end = phi10 / 10.0
                break
        phi_end = phi_end if phi_end is not None else 10.0
        if style.fringe_phi is not None:
            phi_end = style.fringe_phi
        n = style.rows // 2
        for k in range(n):
            f = k / (n - 1)
            phi = CROWN + (phi_end - CROWN) * f
            lift = style.volume * math.cos(math.radians(phi)) * 0.5 + ridge * f
            q = _cap_point(theta, phi, style.offset + lift)
            # The fringe falls forward over the forehead rather than hugging it; over the crown
            # the cap is pushed straight out, so that it closes over the top.
            pts.append(_clear(P, q, out_dir if phi < 60.0 else _radial(q)))
        return pts
    # How much of the lock lies at the back of the head (0 at the sides, 1 at the back).
    back = max(0.0, math.cos(a - math.pi) if abs(theta) > 90 else 0.0)
    # Over the skull: from near the crown down past the temples; at the back further down.
    phi_low = style.side_phi + (style.hug - style.side_phi) * back
    n_cap = style.rows // 2
    for k in range(n_cap):
        f = k / (n_cap - 1)
        phi = CROWN + (phi_low - CROWN) * f
        bulge = style.volume * math.cos(math.radians(phi)) * (0.5 + 0.5 * f)
        q = _cap_point(theta, phi, style.offset + bulge + ridge * f)
        pts.append(_clear(P, q, out_dir if phi < 60.0 else _radial(q)))
    # Then down to the lock's end, never closer to the head than above.
    end_y = style.side_end + (style.back_end - style.side_end) * back + lock.length
    if abs(theta) < style.opening + 25.0:
        end_y += 10.0 * (1.0 - (abs(theta) - style.opening) / 25.0)
    start = pts[-1]
    end_y = min(end_y, start[1] - 20.0)
    n_fall = style.rows - n_cap
    r0 = math.hypot(start[0] - SKULL_C[0], start[2] - SKULL_C[2])
    r_prev = r0
    for k in range(1, n_fall + 1):
        f = k / n_fall
        y = start[1] + (end_y - start[1]) * f
        # Fuller toward the ends (flare), fullest mid-way (bell), in toward the nape at the back
        # (taper) and turned under at the very end (tuck).
        r = (r0 + style.volume * 0.3 * f + style.flare * f ** 1.5
             + style.bell * math.sin(math.pi * min(f / 0.8, 1.0)) ** 2 * (1.0 - back) ** 3
             - style.taper * back * f ** 1.2
             - style.tuck * max(0.0, (f - 0.7) / 0.3) ** 2 + ridge)
        q = (SKULL_C[0] + out_dir[0] * r, y, SKULL_C[2] + out_dir[2] * r)
        if style.curl:
            # A ringlet: the lock's middle winds about its line, its grooves stay put.
            turn = 2.0 * math.pi * (start[1] - y) / style.curl_period + lock.phase
            amp = style.curl * math.sqrt(lock.ridge()) * min(1.0, 2.0 * f)
            q = (q[0] + out_dir[0] * amp * math.cos(turn) + side_dir[0] * amp * math.sin(turn),
                 q[1],
                 q[2] + out_dir[2] * amp * math.cos(turn) + side_dir[2] * amp * math.sin(turn))
        if style.flick:
            # The tips turn a little out or in, each lock its own way.
            tip = max(0.0, (f - 0.75) / 0.25) ** 2 * style.flick * lock.flick
            q = (q[0] + out_dir[0] * tip, q[1], q[2] + out_dir[2] * tip)
        q = _clear(P, q, out_dir)
        rq = math.hypot(q[0] - SKULL_C[0], q[2] - SKULL_C[2])
        if rq < r_prev - 1.0 and not style.tuck and not style.curl and not style.taper:
            rq = r_prev - 1.0
            q = (SKULL_C[0] + out_dir[0] * rq, y, SKULL_C[2] + out_dir[2] * rq)
        r_prev = rq
        pts.append(q)
    return _smoothed(P, pts, n_cap, out_dir, style.smooth)


def _smoothed(P, pts, first, out_dir, passes):
    """The lock's bend from the skull into its fall eased over several rows: each pass moves
    every point from the row `first` - 4 on halfway to its neighbours' middle, the tip kept,
    and keeps the margin from the head."""
    for _ in range(passes):
        out = list(pts)
        for k in range(max(1, first - 4), len(pts) - 1):
            mid = [(a + b) * 0.5 for a, b in zip(pts[k - 1], pts[k + 1])]
            out[k] = _clear(P, tuple((a + b) * 0.5 for a, b in zip(pts[k], mid)), out_dir)
        pts = out
    return pts


def build(stem):
    """Positions, texture coordinates, faces and normal twins of one hair model."""
    style = STYLES[stem]
    rnd = random.Random(style.seed)
    P = fs.neutral_params()
    columns = style.columns
    thetas = [-180.0 + 360.0 * i / columns for i in range(columns + 1)]
    if style.ridge or style.spread or style.curl:
        place = _layout(style, rnd)
        locks = [_lock(P, style, t, place[i]) for i, t in enumerate(thetas[:-1])]
    else:
        locks = [_lock(P, style, t, Lock(0.0, 0.0, 0.0, 0.0)) for t in thetas[:-1]]
    locks.append(locks[0])
    pos, uv, keys = [], [], []
    index = []
    for i, lock in enumerate(locks):
        col = []
        for k, p in enumerate(lock):
            pos.append(p)
            uv.append((4.0 * i / columns, TIP_V * k / (len(lock) - 1)))
            keys.append(index[0][k] if i == columns else len(pos) - 1)
            col.append(len(pos) - 1)
        index.append(col)
    faces = []
    for i in range(columns):
        a, b = index[i], index[i + 1]
        n = min(len(a), len(b))
        for k in range(n - 1):
            for tri in ((a[k], b[k], b[k + 1]), (a[k], b[k + 1], a[k + 1])):
                faces.append(tri)
    return pos, uv, faces, keys


def outward(pos, tri):
    g = [sum(pos[v][k] for v in tri) / 3.0 for k in range(3)]
    return (g[0] - SKULL_C[0], (g[1] - SKULL_C[1]) * 0.5, g[2] - SKULL_C[2])
