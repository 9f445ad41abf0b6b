"""The head's shape as a signed distance function over a set of named parameters.

Coordinates are the engine's: left-handed, X to the head's left (the viewer's right), Y up,
Z away from the viewer; the face looks along -Z. One unit is one millimetre. Facial features
are placed in "face plane" coordinates: a point is projected from the skull centre CENTRE onto
the plane PLANE_DEPTH in front of it, so that the cut of the eye openings and the pictures
painted on the skin (which use the same projection) line up exactly.
"""

import math

CENTRE = (0.0, 22.0, 8.0)
PLANE_DEPTH = 96.0


def neutral_params():
    """Mira's face at rest: a friendly, stylised young woman."""
    return {
        # Skull and the lower face's mass.
        "skull_c": (0.0, 28.0, 10.0), "skull_r": (70.0, 86.0, 94.0),
        "face_c": (0.0, -24.0, -30.0), "face_r": (52.0, 60.0, 58.0), "face_k": 44.0,
        "cheek_c": (36.0, 2.0, -50.0), "cheek_r": (20.0, 14.0, 16.0), "cheek_k": 36.0,
        "jaw_c": (28.0, -32.0, -24.0), "jaw_r": (16.0, 18.0, 22.0), "jaw_k": 40.0,
        "chin_c": (0.0, -63.0, -58.0), "chin_r": (24.0, 14.0, 15.0), "chin_k": 24.0,
        "brow_c": (0.0, 40.0, -72.0), "brow_r": (50.0, 14.0, 18.0), "brow_k": 12.0,
        # Nose: bridge from the top point to the tip, wings beside the tip.
        "nose_top": (0.0, 22.0, -77.0), "nose_tip": (0.0, -9.0, -100.0), "nose_base": (0.0, -16.0, -80.0),
        "nose_r_top": 4.0, "nose_r_tip": 7.0, "nose_k": 12.0,
        "wing_c": (10.5, -14.0, -90.0), "wing_r": (6.5, 5.5, 6.5),
        # Lips: the mouth line in face-plane height, the lips' bulges and the corners' lift.
        "mouth_y": -40.0, "mouth_w": 22.0, "corner_lift": 1.5, "corner_back": 0.0,
        "ulip_c": (0.0, -35.5, -83.0), "ulip_r": (19.0, 5.0, 6.5),
        "llip_c": (0.0, -45.0, -81.5), "llip_r": (16.0, 5.5, 7.0), "lip_k": 9.0,
        # Eyes: centre, eyeball radius, and the opening in face-plane coordinates.
        "eye_c": (31.0, 21.0, -59.0), "eye_r": 13.5, "lid_dome": 1.8,
        "open_c": (38.5, 21.5), "open_w": 19.5, "open_up": 9.5, "open_lo": 6.0,
        "open_tilt": 1.5, "open_inner": 0.0,
        # Brows in face-plane coordinates (drawn on the skin, shaped here for the expressions).
        "brow_y": 42.0, "brow_inner": 0.0, "brow_outer": 0.0,
        # Neck and shoulders.
        "neck_c": (0.0, 0.0, 14.0), "neck_r": (41.0, 45.0), "neck_top": -30.0,
        "shoulder_c": (0.0, -238.0, 18.0), "shoulder_r": (178.0, 72.0, 62.0), "shoulder_k": 45.0,
        # The bust's end: a round under the chest, lowest at the middle, rising steeply to the
        # shoulders' ends and a little to the front and back, its rim rounded off.
        "bust_y": -226.0, "bust_rise": (60.0, 12.0), "bust_k": 22.0,
    }


def _sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def _ellipsoid(p, c, r):
    x, y, z = (p[0] - c[0]) / r[0], (p[1] - c[1]) / r[1], (p[2] - c[2]) / r[2]
    k0 = math.sqrt(x * x + y * y + z * z)
    if k0 < 1e-9:
        return -min(r)
    x2, y2, z2 = x / r[0], y / r[1], z / r[2]
    k1 = math.sqrt(x2 * x2 + y2 * y2 + z2 * z2)
    return k0 * (k0 - 1.0) / k1


def _mirror(p):
    return (abs(p[0]), p[1], p[2])


def _smin(a, b, k):
    h = max(k - abs(a - b), 0.0) / k
    return min(a, b) - h * h * k * 0.25


def _smax(a, b, k):
    return -_smin(-a, -b, k)


def bust_end(P, p):
    """The height under which the bust ends, at p's place across and front to back."""
    rise_x, rise_z = P["bust_rise"]
    sx, sz = P["shoulder_r"][0] * 0.9, P["shoulder_r"][2]
    return (P["bust_y"] + rise_x * (p[0] / sx) ** 4 +
            rise_z * ((p[2] - P["shoulder_c"][2]) / sz) ** 2)


def _cone_capsule(p, a, b, ra, rb):
    pa, ba = _sub(p, a), _sub(b, a)
    h = (pa[0] * ba[0] + pa[1] * ba[1] + pa[2] * ba[2]) / (ba[0] ** 2 + ba[1] ** 2 + ba[2] ** 2)
    h = min(max(h, 0.0), 1.0)
    d = math.sqrt((pa[0] - ba[0] * h) ** 2 + (pa[1] - ba[1] * h) ** 2 + (pa[2] - ba[2] * h) ** 2)
    return d - (ra + (rb - ra) * h)


def face_plane(p):
    """The face-plane coordinates (X, Y) of a point in front of the skull centre, or None."""
    depth = CENTRE[2] - p[2]
    if depth < 1.0:
        return None
    s = PLANE_DEPTH / depth
    return ((p[0] - CENTRE[0]) * s, CENTRE[1] + (p[1] - CENTRE[1]) * s)


def lid_heights(P, u):
    """Face-plane heights of the upper and the lower lid's edge at u (-1 inner to 1 outer
    corner of the left eye)."""
    cy = P["open_c"][1]
    bell = max(0.0, 1.0 - u * u)
    # The outer corner sits a little higher than the inner one; open_inner lifts the inner half.
    base = cy + P["open_tilt"] * u + P["open_inner"] * max(0.0, -u)
    return base + P["open_up"] * bell ** 0.75, base - P["open_lo"] * bell ** 0.9


def eye_opening(P, X, Y):
    """Signed distance in the face plane to the left eye's opening (negative inside)."""
    cx = P["open_c"][0]
    hw = P["open_w"]
    u = (X - cx) / hw
    if abs(u) >= 1.0:
        return abs(X - cx) - hw
    up, lo = lid_heights(P, u)
    return max(Y - up, lo - Y, abs(X - cx) - hw)


def head_sdf(P, p, cut=True):
    """Signed distance to the head; without `cut`, the lids close over the eyes unopened."""
    q = _mirror(p)
    d = _ellipsoid(p, P["skull_c"], P["skull_r"])
    d = _smin(d, _ellipsoid(p, P["face_c"], P["face_r"]), P["face_k"])
    d = _smin(d, _ellipsoid(q, P["jaw_c"], P["jaw_r"]), P["jaw_k"])
    d = _smin(d, _ellipsoid(q, P["cheek_c"], P["cheek_r"]), P["cheek_k"])
    d = _smin(d, _ellipsoid(p, P["chin_c"], P["chin_r"]), P["chin_k"])
    d = _smin(d, _ellipsoid(p, P["brow_c"], P["brow_r"]), P["brow_k"])
    # Neck: an elliptic column that ends in the skull; shoulders below.
    nx, nz = P["neck_r"]
    cx, _, cz = P["neck_c"]
    e = math.sqrt(((p[0] - cx) / nx) ** 2 + ((p[2] - cz) / nz) ** 2)
    neck = (e - 1.0) * min(nx, nz)
    neck = max(neck, p[1] - P["neck_top"])
    d = _smin(d, neck, 30.0)
    d = _smin(d, _ellipsoid(p, P["shoulder_c"], P["shoulder_r"]), P["shoulder_k"])
    d = _smax(d, bust_end(P, p) - p[1], P["bust_k"])
    if p[2] < -20.0 and -70.0 < p[1] < 50.0:
        nose = _cone_capsule(p, P["nose_top"], P["nose_tip"], P["nose_r_top"], P["nose_r_tip"])
        nose = _smin(nose, _cone_capsule(p, P["nose_tip"], P["nose_base"], P["nose_r_tip"] - 1.0,
                                         P["nose_r_tip"]), 4.0)
        nose = _smin(nose, _ellipsoid(q, P["wing_c"], P["wing_r"]), 5.0)
        d = _smin(d, nose, P["nose_k"])
        lips = _smin(_ellipsoid(p, P["ulip_c"], P["ulip_r"]),
                     _ellipsoid(p, P["llip_c"], P["llip_r"]), 2.0)
        d = _smin(d, lips, P["lip_k"])
    # Eyes: a dome of lid over each eyeball, then the opening cut back to behind the eyeball.
    ec = P["eye_c"]
    de = math.sqrt((q[0] - ec[0]) ** 2 + (q[1] - ec[1]) ** 2 + (q[2] - ec[2]) ** 2)
    if de < 40.0:
        d = _smin(d, de - (P["eye_r"] + P["lid_dome"]), 6.0)
        fp = face_plane(q) if cut else None
        if fp is not None:
            opening = eye_opening(P, fp[0], fp[1])
            if opening < 3.0:
                # The floor of the cut lies under the eyeball's surface, shallow at the top so
                # that a closing lid covers the eye from above first.
                frac = min(max((fp[1] - (P["open_c"][1] - P["open_lo"])) /
                               (P["open_up"] + P["open_lo"] + 1e-6), 0.0), 1.0)
                floor = P["eye_r"] - 0.6 - 3.5 * (1.0 - frac)
                cut = max(opening, floor - de, q[2] - ec[2])
                d = max(d, -cut)
    return d


def ray_exit(P, origin, direction, start=None, span=30.0):
    """Distance along the ray from `origin` to where it first leaves the head."""
    t = 0.0 if start is None else max(0.0, start - span)
    if t > 0.0 and head_sdf(P, tuple(o + d * t for o, d in zip(origin, direction))) >= 0.0:
        t = 0.0
    lo = t
    for _ in range(200):
        p = (origin[0] + direction[0] * t, origin[1] + direction[1] * t,
             origin[2] + direction[2] * t)
        d = head_sdf(P, p)
        if d >= 0.0:
            break
        lo = t
        t += max(-d * 0.6, 0.4)
    hi = t
    for _ in range(16):
        mid = 0.5 * (lo + hi)
        p = (origin[0] + direction[0] * mid, origin[1] + direction[1] * mid,
             origin[2] + direction[2] * mid)
        if head_sdf(P, p) < 0.0:
            lo = mid
        else:
            hi = mid
    return 0.5 * (lo + hi)


def corner_normal(P, p, step=0.25):
    """The outward normal at p of the head before the eye openings are cut, and how near p lies
    to a corner of an opening (1 at the corner, 0 from 6 mm away or nearer the lids' middle)."""
    q = _mirror(p)
    fp = face_plane(q)
    if fp is None:
        return None, 0.0
    u = (fp[0] - P["open_c"][0]) / P["open_w"]
    # Beside the opening the distance is the one to its corner, so that the skin above or
    # below a corner (the temple, the cheek, the jaw and the neck in line with it) keeps the
    # normal of its own surface.
    outside = eye_opening(P, fp[0], fp[1])
    if abs(u) >= 1.0:
        corner = lid_heights(P, math.copysign(1.0, u))[0]
        outside = math.hypot(outside, fp[1] - corner)
    near = max(0.0, 1.0 - max(outside, 0.0) / 6.0)
    weight = near * min(max((abs(u) - 0.8) / 0.2, 0.0), 1.0)
    if weight <= 0.0:
        return None, 0.0
    g = []
    for k in range(3):
        a, b = list(p), list(p)
        a[k] += step
        b[k] -= step
        g.append(head_sdf(P, tuple(a), False) - head_sdf(P, tuple(b), False))
    n = math.sqrt(sum(x * x for x in g)) or 1.0
    return tuple(x / n for x in g), weight
