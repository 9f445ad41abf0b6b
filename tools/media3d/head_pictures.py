"""The head's pictures: skin, eyes, mouth, tongue, teeth and hair, painted texel by texel.

The skin picture is painted in the skin mesh's texture space: each texel is traced back to the
ray of the head mesh that carries it, and so to its place in the face plane, where the lips,
brows, lashes and blush are laid out in millimetres, exactly where the mesh puts them.
Every picture is a list of rows of (r, g, b) floats 0..1; saving is left to the caller.
"""

import math
import random

import face_shape as fs
import head_mesh as hm


def _mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def _rgb(r, g, b):
    return (r / 255.0, g / 255.0, b / 255.0)


def _interp(xs, f):
    """xs sampled at whole indices; the value at fractional index f."""
    f = min(max(f, 0.0), len(xs) - 1.0)
    k = min(int(f), len(xs) - 2)
    return xs[k] + (xs[k + 1] - xs[k]) * (f - k)


def _soft(d, width):
    """1 inside (d < 0), 0 outside, with a soft edge `width` wide."""
    return 1.0 - hm.smoothstep(-width * 0.5, width * 0.5, d)


class SkinFeatures:
    """How much of each painted feature lies on each texel of the skin picture."""

    def __init__(self, layout, size):
        P = fs.neutral_params()
        self.size = size
        ncols = hm.COLUMNS
        nbust = len(hm.BUST_ROWS)
        nneck = nbust + len(hm.NECK_ROWS)
        nrows = nneck + len(layout.phis)
        column_phis = [[layout.head_phi(P, k, t) for k in range(len(layout.phis))]
                       for t in layout.thetas]
        mouth_phi = layout.phis[layout.mouth_row]
        self.layers = []
        for py in range(size):
            v = (py + 0.5) / size
            r = (1.0 - v) * (nrows + 0.5) - 0.5
            row = []
            for px in range(size):
                u = (px + 0.5) / size
                c = u * ncols
                theta = _interp(layout.thetas, c)
                if r < nbust - 0.5:
                    row.append(self._bust(_interp(hm.BUST_ROWS, r)))
                    continue
                if r < nneck:
                    row.append(self._neck(theta, _interp(hm.NECK_ROWS, max(r - nbust, 0.0))))
                    continue
                k = r - nneck
                ci = min(int(c), ncols - 1)
                phi = _interp(column_phis[ci], k) * (1 - (c - ci)) + \
                    _interp(column_phis[ci + 1], k) * (c - ci)
                row.append(self._head(P, theta, phi, mouth_phi))
            self.layers.append(row)

    @staticmethod
    def _bust(elevation):
        # The top covers the bust, in shade where it rounds under the chest.
        return {"top": 1.0, "collar": 1.0, "under_bust": hm.smoothstep(-18.0, -50.0, elevation)}

    @staticmethod
    def _neck(theta, y):
        # The top's neckline: a soft scoop, lowest at the front.
        front = math.cos(math.radians(theta))
        neckline = -134.0 - 14.0 * max(front, 0.0) ** 2
        top = 1.0 - hm.smoothstep(neckline - 0.8, neckline + 0.8, y)
        collar = top * (1.0 - hm.smoothstep(neckline - 6.0, neckline - 4.5, y))
        return {"top": top, "collar": collar, "under_jaw": SkinFeatures._under_jaw(theta, y)}

    @staticmethod
    def _under_jaw(theta, y):
        """The shade the jaw casts: deepest on the neck right under the chin and the jaw's
        line, fading down the neck and round to the nape (which the hair covers)."""
        front = 0.35 + 0.65 * hm.smoothstep(120.0, 20.0, abs(theta))
        return front * hm.smoothstep(-165.0, -112.0, y)

    @staticmethod
    def _head(P, theta, phi, mouth_phi):
        out = {}
        t = math.radians(theta)
        # Behind the face: scalp under the hair, down to the temples at the sides and to the
        # nape behind, fading in over the side of the head so that no edge shows.
        y_side = fs.CENTRE[1] + 100.0 * math.tan(math.radians(phi))
        low = 10.0 - 50.0 * hm.smoothstep(100.0, 160.0, abs(theta))
        side = hm.smoothstep(64.0, 84.0, abs(theta)) * hm.smoothstep(low - 8.0, low + 8.0, y_side)
        if abs(theta) > 75.0:
            out["scalp"] = side
            return out
        X = fs.PLANE_DEPTH * math.tan(t)
        Y = fs.CENTRE[1] + fs.PLANE_DEPTH * math.tan(math.radians(phi)) / math.cos(t)
        ax = abs(X)
        # Under the chin the head turns away from the light: the same shade as the neck's top,
        # that the face does not run on into the neck.
        out["under_jaw"] = SkinFeatures._under_jaw(theta, -112.0) * hm.smoothstep(
            -80.0, -100.0, Y) * hm.smoothstep(60.0, 35.0, abs(theta))
        # Scalp: above the hairline on the forehead (under the fringes' roots, so that what shows
        # beneath a fringe is the forehead) and behind the temples.
        hairline = 72.0 + 0.004 * ax * ax - 12.0 * hm.smoothstep(50.0, 80.0, ax)
        out["scalp"] = max(side, hm.smoothstep(hairline - 2.0, hairline + 4.0, Y))
        # Lips, measured from the mouth's row.
        Ym = fs.CENTRE[1] + fs.PLANE_DEPTH * math.tan(math.radians(mouth_phi)) / math.cos(t)
        dy = Y - Ym
        w = 24.0
        if ax < w + 3.0:
            q = max(0.0, 1.0 - (ax / w) ** 2)
            bow = 1.2 * math.exp(-(ax / 3.0) ** 2) - 0.6 * math.exp(-((ax - 5.5) / 3.0) ** 2)
            upper = (5.6 - bow) * q ** 0.55
            lower = 7.4 * q ** 0.45
            lip = _soft(dy - upper, 1.0) * _soft(-dy - lower, 1.2) * _soft(ax - w, 1.5)
            out["lip"] = lip
            out["lip_line"] = math.exp(-(dy / 0.7) ** 2) * _soft(ax - w + 1.0, 3.0)
            out["lip_shine"] = math.exp(-((dy + 3.2) / 1.5) ** 2 - (ax / 8.0) ** 2)
        # Cheeks.
        out["blush"] = 0.55 * math.exp(-((ax - 42.0) / 13.0) ** 2 - ((Y + 10.0) / 10.0) ** 2)
        # Brows: an arch from the inner end to the outer one.
        b0, b1 = 12.0, 56.0
        if b0 - 3.0 < ax < b1 + 3.0:
            s = min(max((ax - b0) / (b1 - b0), 0.0), 1.0)
            centre = P["brow_y"] + 5.5 * math.sin(math.pi * min(s * 1.25, 1.0) * 0.9) - 3.0 * s
            half = 2.3 * (1.0 - s) + 0.9
            out["brow"] = _soft(abs(Y - centre) - half, 1.2) * _soft(b0 - ax, 3.0) * \
                _soft(ax - b1, 2.0)
        # Lashes along the upper lid, a faint line along the lower, shadow on the lid.
        cx, hw = P["open_c"][0], P["open_w"]
        uu = (ax - cx) / hw
        if -1.2 < uu < 1.3:
            up, lo = fs.lid_heights(P, max(-1.0, min(1.0, uu)))
            inside = _soft(abs(uu) - 1.0, 0.08)
            flick = max(0.0, uu - 0.6) * 3.0
            out["lash"] = inside * _soft(abs(Y - (up + 0.5 + flick * 0.4)) - 0.9 - flick * 0.5, 0.8)
            out["lash"] = max(out["lash"], _soft(abs(uu - 1.05) - 0.07, 0.06) *
                              _soft(abs(Y - up - 1.0 - (uu - 1.0) * 8.0) - 0.8, 0.8))
            out["lower_lid"] = 0.45 * inside * _soft(abs(Y - lo + 0.4) - 0.4, 0.8)
            out["lid_shadow"] = inside * hm.smoothstep(up + 6.0, up + 1.0, Y) * \
                hm.smoothstep(up - 0.5, up + 1.5, Y)
        # Nostrils and a soft shade down the sides of the nose (no painted light on its tip: the
        # lamp gives the light where the renderer lights).
        out["nostril"] = math.exp(-((ax - 6.0) / 3.0) ** 2 - ((Y + 16.5) / 1.6) ** 2)
        out["nose_side"] = 0.16 * math.exp(-((ax - 9.0 - 0.08 * (18.0 - Y)) / 4.0) ** 2) * \
            hm.smoothstep(20.0, 8.0, Y) * hm.smoothstep(-16.0, -4.0, Y)
        return out


class Tone:
    def __init__(self, skin, shade, lip, blush, brow, scalp):
        self.skin, self.shade, self.lip, self.blush = skin, shade, lip, blush
        self.brow, self.scalp = brow, scalp


TEAL, TEAL_DARK, TEAL_SHADE = _rgb(52, 150, 160), _rgb(30, 108, 120), _rgb(16, 66, 76)
LASH = _rgb(38, 22, 20)


def paint_skin(features, tone, seed):
    rnd = random.Random(seed)
    size = features.size
    noise = [[rnd.uniform(-1.0, 1.0) for _ in range(size // 8 + 2)] for _ in range(size // 8 + 2)]
    out = []
    for py, row in enumerate(features.layers):
        line = []
        for px, f in enumerate(row):
            n = noise[py // 8][px // 8] * 0.004
            c = tuple(min(max(x + n, 0.0), 1.0) for x in tone.skin)
            c = _mix(c, tone.blush, f.get("blush", 0.0) * 0.6)
            c = _mix(c, tone.scalp, f.get("scalp", 0.0))
            c = _mix(c, tone.lip, f.get("lip", 0.0))
            c = _mix(c, tuple(x * 1.12 for x in tone.lip), f.get("lip_shine", 0.0) * f.get("lip", 0.0) * 0.5)
            c = _mix(c, _mix(tone.lip, (0.2, 0.05, 0.06), 0.5), f.get("lip_line", 0.0) * 0.8)
            c = _mix(c, tone.shade, f.get("lid_shadow", 0.0) * 0.45)
            c = _mix(c, tone.brow, f.get("brow", 0.0) * 0.92)
            c = _mix(c, tone.shade, f.get("lower_lid", 0.0))
            c = _mix(c, LASH, f.get("lash", 0.0))
            c = _mix(c, _mix(tone.shade, (0.25, 0.1, 0.1), 0.4), f.get("nostril", 0.0) * 0.7)
            c = _mix(c, tone.shade, f.get("nose_side", 0.0))
            c = _mix(c, tone.shade, f.get("under_jaw", 0.0) * 0.55)
            c = _mix(c, TEAL, f.get("top", 0.0))
            c = _mix(c, TEAL_DARK, f.get("collar", 0.0))
            c = _mix(c, TEAL_SHADE, f.get("under_bust", 0.0) * 0.7)
            line.append(tuple(min(max(x, 0.0), 1.0) for x in c))
        out.append(line)
    return out


def paint_eye(size, iris_inner, iris_outer, mirror):
    """The front of an eyeball: iris and pupil in the middle, a catch light up and aside."""
    out = []
    hx = 0.43 if not mirror else 0.57
    for py in range(size):
        line = []
        for px in range(size):
            x, y = (px + 0.5) / size - 0.5, (py + 0.5) / size - 0.5
            r = math.hypot(x, y) / 0.5
            c = _mix(_rgb(250, 247, 244), _rgb(232, 206, 204), hm.smoothstep(0.55, 1.0, r))
            iris = 0.5
            if r < iris + 0.02:
                t = r / iris
                rays = 0.06 * math.sin(math.atan2(y, x) * 23.0) * t
                ic = _mix(iris_inner, iris_outer, min(t * 1.1, 1.0))
                ic = tuple(max(0.0, v * (1.0 + rays)) for v in ic)
                ic = _mix(ic, tuple(v * 0.35 for v in iris_outer), hm.smoothstep(0.8, 1.0, t))
                c = _mix(c, ic, _soft(r - iris, 0.03))
            c = _mix(c, _rgb(14, 10, 10), _soft(r - 0.2, 0.03))
            hl = math.hypot((px + 0.5) / size - hx, (py + 0.5) / size - 0.40) / 0.5
            c = _mix(c, (1.0, 1.0, 1.0), _soft(hl - 0.075, 0.03) * 0.9)
            line.append(c)
        out.append(line)
    return out


def paint_gradient(w, h, top, bottom, stripe=None):
    out = []
    for py in range(h):
        t = (py + 0.5) / h
        base = _mix(top, bottom, t)
        line = []
        for px in range(w):
            c = base
            if stripe:
                c = _mix(c, stripe, math.exp(-(((px + 0.5) / w - 0.5) / 0.03) ** 2) * 0.5)
            line.append(c)
        out.append(line)
    return out


def paint_teeth(w, h):
    """u runs along the arch, v from the gum edge (0) over the biting edge (0.55) to the back."""
    edges = [0.5]
    for step in (0.065, 0.12, 0.17, 0.225, 0.29, 0.36, 0.43):
        edges += [0.5 - step, 0.5 + step]
    out = []
    for py in range(h):
        v = (py + 0.5) / h
        line = []
        for px in range(w):
            u = (px + 0.5) / w
            c = _rgb(246, 242, 230)
            gap = min(abs(u - e) for e in edges)
            c = _mix(c, _rgb(200, 190, 178), math.exp(-(gap / 0.006) ** 2) * 0.8)
            c = _mix(c, _rgb(226, 118, 126), 1.0 - hm.smoothstep(0.06, 0.13, v))
            c = _mix(c, _rgb(226, 118, 126), hm.smoothstep(0.9, 0.97, v))
            c = _mix(c, _rgb(220, 214, 200), hm.smoothstep(0.5, 0.56, v) * 0.6)
            line.append(c)
        out.append(line)
    return out


def paint_hair_colour(w, h, dark, light, seed):
    """Strands along v: streaks of darker and lighter hair with a soft sheen band."""
    rnd = random.Random(seed)
    streaks = [rnd.uniform(-1.0, 1.0) for _ in range(w)]
    smooth = [(streaks[k - 1] + 2 * streaks[k] + streaks[(k + 1) % w]) / 4 for k in range(w)]
    out = []
    for py in range(h):
        v = (py + 0.5) / h
        sheen = 0.35 * math.exp(-((v - 0.18) / 0.08) ** 2) + 0.15 * math.exp(-((v - 0.5) / 0.1) ** 2)
        line = []
        for px in range(w):
            t = 0.5 + 0.45 * smooth[px] + sheen * (0.6 + 0.4 * smooth[(px * 7) % w])
            line.append(_mix(dark, light, min(max(t, 0.0), 1.0)))
        out.append(line)
    return out


def paint_hair_alpha(w, h, seed, tips, curly=False):
    """Opaque hair whose strands end in rounded points at most `tips` short of v = 0.96, each at
    its own length; beyond 0.96 the picture is clear, up to the lock's end."""
    rnd = random.Random(seed)
    ends = []
    k = 0
    while k < w:
        width = rnd.randint(5, 10)
        length = 0.96 - rnd.uniform(0.0, tips)
        ends += [(length, k, width)] * width
        k += width
    out = []
    for py in range(h):
        v = (py + 0.5) / h
        line = []
        for px in range(w):
            length, start, width = ends[px]
            if curly:
                length -= 0.025 * math.sin(px * 0.3 + v * 40.0)
            side = abs(2.0 * (px - start + 0.5) / width - 1.0)
            end = min(length - 0.04 * side ** 2, 0.96)
            a = 1.0 - hm.smoothstep(end - 0.012, end, v)
            line.append((a, a, a))
        out.append(line)
    return out
