"""The head's three hair models: shells over the skull that fall as curtains of hair.

Each model is a grid: columns around the head, rows from the crown down each lock to its end.
A lock follows the skull a little above it, then falls straight down; wherever it would come
closer to the head than a margin that every face morph keeps free, it is pushed outward.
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
    def __init__(self, offset, fringe_y, side_end, back_end, opening, rows, tuck=0.0,
                 curl=0.0, volume=0.0, sweep=0.0, seed=1):
        self.offset, self.fringe_y, self.sweep = offset, fringe_y, sweep
        self.side_end, self.back_end, self.opening = side_end, back_end, opening
        self.rows, self.tuck, self.curl, self.volume, self.seed = rows, tuck, curl, volume, seed


STYLES = {
    # Long, straight hair past the shoulders with a fringe swept to the head's left.
    "BH1": Style(offset=6.0, fringe_y=54.0, side_end=-205.0, back_end=-215.0, opening=40.0,
                 rows=32, volume=4.0, sweep=-7.0, seed=11),
    # A bob ending at the chin, with bangs down to the brows.
    "BH2": Style(offset=8.0, fringe_y=44.0, side_end=-80.0, back_end=-70.0, opening=36.0,
                 rows=26, tuck=6.0, volume=8.0, seed=22),
    # Full curls down to the shoulders.
    "BH3": Style(offset=13.0, fringe_y=56.0, side_end=-165.0, back_end=-175.0, opening=40.0,
                 rows=34, curl=5.0, volume=14.0, seed=33),
}

COLUMNS = 60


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


def _lock(P, style, theta, rnd):
    """The points of one lock, from the crown to its tip."""
    front = abs(theta) < style.opening
    a = math.radians(theta)
    out_dir = (math.sin(a), 0.0, -math.cos(a))
    pts = []
    # Over the skull: from near the crown down to the temple's height (or the fringe).
    if front:
        # The fringe's tip height in the face plane, rising a little toward the temples.
        across = theta / style.opening
        end_y = style.fringe_y + 10.0 * across ** 2 + style.sweep * across
        phi_end = None
        for phi10 in range(880, -200, -5):
            q = _cap_point(theta, phi10 / 10.0, style.offset)
            plane = fs.face_plane(q)
            if plane is not None and plane[1] <= end_y:
                phi_end = phi10 / 10.0
                break
        phi_end = phi_end if phi_end is not None else 10.0
        n = style.rows // 2
        for k in range(n):
            phi = CROWN + (phi_end - CROWN) * k / (n - 1)
            q = _cap_point(theta, phi, style.offset + style.volume * math.cos(math.radians(phi)) * 0.5)
            # The fringe falls forward over the forehead rather than hugging it; over the crown
            # the cap is pushed straight out, so that it closes over the top.
            pts.append(_clear(P, q, out_dir if phi < 60.0 else _radial(q)))
        return pts
    n_cap = style.rows // 2
    for k in range(n_cap):
        phi = CROWN + (-5.0 - CROWN) * k / (n_cap - 1)
        bulge = style.volume * math.cos(math.radians(phi)) * (0.5 + 0.5 * k / (n_cap - 1))
        q = _cap_point(theta, phi, style.offset + bulge)
        pts.append(_clear(P, q, out_dir if phi < 60.0 else _radial(q)))
    # Then straight down to the lock's end, never closer to the head than above.
    back = max(0.0, math.cos(a - math.pi) if abs(theta) > 90 else 0.0)
    end_y = style.side_end + (style.back_end - style.side_end) * back
    if abs(theta) < style.opening + 25.0:
        end_y += 10.0 * (1.0 - (abs(theta) - style.opening) / 25.0)
    start = pts[-1]
    n_fall = style.rows - n_cap
    r0 = math.hypot(start[0] - SKULL_C[0], start[2] - SKULL_C[2])
    r_prev = r0
    for k in range(1, n_fall + 1):
        f = k / n_fall
        y = start[1] + (end_y - start[1]) * f
        r = r0 + style.volume * 0.3 * f - style.tuck * max(0.0, (f - 0.75) / 0.25) ** 2
        if style.curl:
            r += style.curl * math.sin(y * 0.09 + rnd.uniform(0.0, 0.3) + theta * 0.05)
        q = (SKULL_C[0] + out_dir[0] * r, y, SKULL_C[2] + out_dir[2] * r)
        q = _clear(P, q, out_dir)
        rq = math.hypot(q[0] - SKULL_C[0], q[2] - SKULL_C[2])
        if rq < r_prev - 1.0 and not style.tuck and not style.curl:
            rq = r_prev - 1.0
            q = (SKULL_C[0] + out_dir[0] * rq, y, SKULL_C[2] + out_dir[2] * rq)
        r_prev = rq
        pts.append(q)
    return pts


def build(stem):
    """Positions, texture coordinates, faces and normal twins of one hair model."""
    style = STYLES[stem]
    rnd = random.Random(style.seed)
    P = fs.neutral_params()
    thetas = [-180.0 + 360.0 * i / COLUMNS for i in range(COLUMNS + 1)]
    locks = [_lock(P, style, t, rnd) for t in thetas[:-1]]
    locks.append(locks[0])
    pos, uv, keys = [], [], []
    index = []
    for i, lock in enumerate(locks):
        col = []
        for k, p in enumerate(lock):
            pos.append(p)
            uv.append((4.0 * i / COLUMNS, TIP_V * k / (len(lock) - 1)))
            keys.append(index[0][k] if i == COLUMNS else len(pos) - 1)
            col.append(len(pos) - 1)
        index.append(col)
    faces = []
    for i in range(COLUMNS):
        a, b = index[i], index[i + 1]
        n = min(len(a), len(b))
        for k in range(n - 1):
            for tri in ((a[k], b[k], b[k + 1]), (a[k], b[k + 1], a[k + 1])):
                faces.append(tri)
    return pos, uv, faces, keys


def outward(pos, tri):
    g = [sum(pos[v][k] for v in tri) / 3.0 for k in range(3)]
    return (g[0] - SKULL_C[0], (g[1] - SKULL_C[1]) * 0.5, g[2] - SKULL_C[2])
