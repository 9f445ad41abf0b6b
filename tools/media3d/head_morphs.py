"""The head's morph targets: for each mesh file, a face shape and the motions laid over it."""

import math

import face_shape as fs
import head_mesh as hm
import inner_parts as ip


# Each morph: mesh file stem, face-shape changes (added to the neutral values), and motions:
# "jaw" (degrees the jaw opens), "lips" (how far the lips part at the centre, mm), "eyes"
# (degrees the eyes turn, positive to the head's right), "moves" (soft displacements: centre,
# radius, vector; a centre off the middle is mirrored to the other side).
MORPHS = [
    ("B1", {}, {}),
    ("BA", {}, {"jaw": 12.0, "moves": [((22, -40, -80), 10, (-1.5, 0, 0))]}),
    ("BO", {"ulip_r": (-5.0, 0.5, 0.0), "llip_r": (-4.0, 0.0, 0.0), "ulip_c": (0.0, 0.0, -4.0),
            "llip_c": (0.0, 0.0, -4.0)},
     {"jaw": 4.0, "lips": 3.0, "lip_width": 0.55,
      "moves": [((22, -40, -80), 13, (-6.0, 0.0, -2.5)), ((0, -38, -86), 10, (0, 0, -2.0))]}),
    ("BSm", {"open_lo": -1.8, "open_up": -0.6, "cheek_c": (0.0, 2.5, -1.5)},
     {"moves": [((22, -40, -80), 12, (3.0, 5.0, 2.5)), ((30, -28, -76), 12, (1.0, 2.0, 0.0))]}),
    ("BSd", {"open_up": -1.6, "open_tilt": -2.0},
     {"moves": [((14, 45, -86), 10, (0, 6.5, 0)), ((44, 42, -76), 12, (0, -2.0, 0)),
                ((22, -40, -80), 10, (0, -5.5, 1.0)), ((0, -47, -84), 9, (0, 1.0, -1.5)),
                ((0, -76, -80), 14, (0, 1.5, -1.0))]}),
    ("BMd", {"open_up": -3.5, "lid_dome": 0.4, "ulip_r": (0.0, -1.0, 0.0),
             "llip_r": (0.0, -1.3, 0.0), "wing_r": (1.0, 0.0, 0.0)},
     {"moves": [((14, 40, -86), 11, (-3.0, -7.0, -2.0)), ((0, 38, -88), 10, (0, -2.5, -0.5)),
                ((22, -40, -80), 9, (-1.5, -3.5, 0.5))]}),
    ("BBl", {"open_up": -10.0, "open_lo": -6.0}, {}),
    ("BLr", {}, {"eyes": 28.0}),
    ("BLl", {}, {"eyes": -28.0}),
    ("BAs", {"nose_top": (0.0, 0.0, 5.0), "nose_r_tip": 1.0, "nose_tip": (0.0, 0.0, 3.0),
             "face_r": (3.0, 0.0, 0.0), "cheek_c": (2.0, 0.0, -3.0), "brow_r": (0.0, 0.0, -5.0),
             "open_up": -1.5, "open_tilt": 1.5, "lid_dome": 0.8},
     {}),
    ("BAf", {"wing_r": (2.5, 0.5, 0.0), "wing_c": (2.0, 0.0, 0.0), "nose_top": (0.0, 0.0, 3.0),
             "nose_r_tip": 1.5, "ulip_r": (2.0, 2.0, 2.0), "llip_r": (2.0, 2.0, 2.0),
             "cheek_c": (0.0, 3.0, 0.0), "cheek_r": (2.0, 2.0, 0.0)},
     {}),
    ("BIn", {"nose_top": (0.0, 0.0, -4.0), "nose_tip": (0.0, -3.0, -3.0), "nose_r_top": -0.5,
             "open_w": 1.5, "open_up": 1.0, "cheek_c": (0.0, 0.0, -3.0), "face_r": (0.0, 3.0, 0.0),
             "chin_r": (0.0, 2.0, 0.0)},
     {}),
    ("BOl", {"jaw_c": (0.0, -6.0, 0.0), "jaw_r": (3.0, 0.0, 0.0), "cheek_c": (0.0, -5.0, 0.0),
             "cheek_r": (-2.0, 0.0, -3.0), "chin_c": (0.0, -2.0, 0.0), "brow_c": (0.0, -3.0, 0.0),
             "open_up": -1.5, "ulip_r": (0.0, -1.5, -1.0), "llip_r": (0.0, -1.5, -1.0),
             "nose_tip": (0.0, -3.0, -2.0), "neck_r": (-3.0, -3.0)},
     {"moves": [((16, -28, -88), 7, (0, 0, 1.5)), ((22, -38, -84), 7, (0, -1.0, 1.0)),
                ((40, -62, -50), 15, (0, -3.0, 0)), ((32, 8, -74), 8, (0, -1.0, -1.0))]}),
    ("BTh", {"face_r": (-6.0, 0.0, 0.0), "jaw_r": (-5.0, 0.0, 0.0), "cheek_r": (-3.0, 0.0, -4.0),
             "chin_r": (-2.0, 0.0, 0.0), "neck_r": (-4.0, -3.0)},
     {}),
    ("BFt", {"face_r": (6.0, 4.0, 2.0), "jaw_r": (6.0, 2.0, 5.0), "cheek_r": (4.0, 2.0, 3.0),
             "cheek_c": (0.0, 0.0, -2.0), "chin_r": (3.0, 2.0, 2.0), "neck_r": (6.0, 5.0)},
     {}),
    ("BIl", {"chin_r": (-5.0, 2.0, 0.0), "jaw_r": (-4.0, 0.0, 0.0), "cheek_c": (0.0, 4.0, 0.0),
             "cheek_r": (3.0, 2.0, 0.0), "open_w": 1.5, "open_up": 1.5, "eye_r": 0.4},
     {}),
    ("BTs", {"jaw_r": (5.0, 0.0, 0.0), "jaw_c": (0.0, 3.0, -3.0), "chin_r": (6.0, 0.0, 0.0),
             "brow_r": (0.0, -3.0, 3.0), "nose_tip": (0.0, -3.0, 0.0), "ulip_r": (3.0, -1.0, 0.0),
             "llip_r": (3.0, 0.0, 0.0), "open_up": -1.0},
     {}),
]


def shape_params(changes):
    """The neutral face shape with a morph's changes added."""
    P = fs.neutral_params()
    for key, value in changes.items():
        if isinstance(P[key], tuple):
            P[key] = tuple(a + b for a, b in zip(P[key], value))
        else:
            P[key] = P[key] + value
    return P


def _open_jaw(p, degrees):
    """The jaw swings down about its hinge and glides a little forward as it opens."""
    q = hm._rotate_x(p, hm.HINGE, degrees)
    glide = degrees / 12.0
    return (q[0], q[1] - 2.0 * glide, q[2] - 6.0 * glide)


class HeadBuilder:
    def __init__(self):
        self.layout = hm.Layout()
        self._cache = {}
        self.neutral_skin = self.skin(fs.neutral_params())
        self._jaw_weights()

    def skin(self, P):
        key = repr(sorted(P.items()))
        if key not in self._cache:
            self._cache[key] = hm.skin_positions(self.layout, P)
        return list(self._cache[key])

    def _jaw_weights(self):
        L, pos = self.layout, self.neutral_skin
        mr = L.mouth_grid_row
        above = set()
        for r in range(mr, len(L.grid)):
            above.update(L.grid[r])
        above.update(L.upper_inner.values())
        above.add(L.top)
        half = fs.neutral_params()["mouth_w"]
        self.jaw = []
        self.lip_profile = {}
        lower_lip = {v: i for i, v in L.lower_edge.items()}
        lower_lip.update({v: i for i, v in L.lower_inner.items()})
        for n, p in enumerate(pos):
            if n in above:
                self.jaw.append(0.0)
                continue
            lateral = 1.0 - 0.85 * hm.smoothstep(16.0, 72.0, abs(p[0]))
            vertical = hm.smoothstep(-140.0, -64.0, p[1])
            front = 1.0 - hm.smoothstep(-10.0, 20.0, p[2])
            w = lateral * vertical * front
            if n in lower_lip:
                prof = max(0.0, 1.0 - (p[0] / half) ** 2) ** 0.35
                self.lip_profile[n] = prof
                w = prof
            self.jaw.append(w)

    def parts(self, P):
        eye = P["eye_c"]
        return [
            ip.eye_part(0, eye, P["eye_r"]),
            ip.eye_part(1, (-eye[0], eye[1], eye[2]), P["eye_r"]),
            None,
            ip.mouth_part(),
            ip.lower_teeth(),
            ip.upper_teeth(),
            ip.tongue_part(),
        ]

    def build(self, changes, motions):
        P = shape_params(changes)
        L = self.layout
        skin = self.skin(P)
        parts = self.parts(P)
        # Soft displacements of the skin.
        for centre, radius, vector in motions.get("moves", []):
            sides = [(centre, vector)]
            if centre[0] != 0:
                sides.append(((-centre[0], centre[1], centre[2]),
                              (-vector[0], vector[1], vector[2])))
            for c, v in sides:
                for n, p in enumerate(skin):
                    d2 = (p[0] - c[0]) ** 2 + (p[1] - c[1]) ** 2 + (p[2] - c[2]) ** 2
                    w = math.exp(-d2 / (radius * radius))
                    if w > 1e-3:
                        skin[n] = (p[0] + v[0] * w, p[1] + v[1] * w, p[2] + v[2] * w)
        # The lips part: the upper edge rises and the lower one drops, most at the centre.
        lips = motions.get("lips", 0.0)
        if lips:
            width = motions.get("lip_width", 1.0) * P["mouth_w"]
            mr = L.mouth_grid_row
            for i in L.slit_columns:
                up, lo = L.grid[mr][i], L.lower_edge[i]
                prof = max(0.0, 1.0 - (self.neutral_skin[up][0] / width) ** 2) ** 0.6
                skin[up] = (skin[up][0], skin[up][1] + 0.45 * lips * prof, skin[up][2])
                skin[lo] = (skin[lo][0], skin[lo][1] - 0.55 * lips * prof, skin[lo][2])
        hm.finish_lips(L, skin)
        jaw = motions.get("jaw", 0.0)
        if jaw:
            for n, w in enumerate(self.jaw):
                if w > 0:
                    skin[n] = hm._lerp(skin[n], _open_jaw(skin[n], jaw), w)
            for k in (4, 6):
                part = parts[k]
                part.pos = [_open_jaw(p, jaw) for p in part.pos]
            bag = parts[3]
            cy = ip.MOUTH_CENTRE[1]
            bag.pos = [hm._lerp(p, _open_jaw(p, jaw),
                                hm.smoothstep(cy + 5.0, cy - 6.0, p[1])) for p in bag.pos]
        eyes = motions.get("eyes", 0.0)
        if eyes:
            for part in parts[:2]:
                c = tuple(sum(v) / len(part.pos) for v in zip(*part.pos))
                part.pos = [hm._rotate_y(p, c, eyes) for p in part.pos]
        skin_part = ip.Part(2)
        skin_part.pos, skin_part.uv = skin, list(L.uv)
        skin_part.faces = list(L.faces)
        skin_part.normal_key = list(L.normal_key)
        hints = []
        for f, (a, b, c) in enumerate(L.faces):
            if f in L.hints:
                h = L.hints[f]
            elif L.bottom in (a, b, c):
                h = (0.0, -1.0, 0.0)
            else:
                h = L.rays[a][1]
            hints.append(lambda g, h=h: h)
        skin_part.hints = hints
        parts[2] = skin_part
        return parts


def assemble(parts):
    """Joins the parts in group order into one vertex list and one face list."""
    pos, uv, faces, groups, keys, hints = [], [], [], [], [], []
    for part in parts:
        base = len(pos)
        pos += part.pos
        uv += part.uv
        keys += [base + k for k in part.normal_key]
        for (a, b, c), hint in zip(part.faces, part.hints):
            faces.append((a + base, b + base, c + base))
            groups.append(part.group)
            hints.append(hint)
    return pos, uv, faces, groups, keys, hints


def orient(pos, faces, hints):
    """Orders each face so that its front (clockwise as the viewer sees it) faces outward."""
    out = []
    for (a, b, c), hint in zip(faces, hints):
        pa, pb, pc = pos[a], pos[b], pos[c]
        u = [pb[k] - pa[k] for k in range(3)]
        v = [pc[k] - pa[k] for k in range(3)]
        n = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
        g = tuple((pa[k] + pb[k] + pc[k]) / 3 for k in range(3))
        h = hint(g)
        out.append((a, b, c) if n[0] * h[0] + n[1] * h[1] + n[2] * h[2] >= 0 else (a, c, b))
    return out
