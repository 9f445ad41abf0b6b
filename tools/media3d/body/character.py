"""The two characters' bodies, eyes, hair and garments as meshes ready to write.

The head is the 3D head's own model (data/3DMedia/Data/B1.tva and its morph meshes), scaled from
millimetres to centimetres and set on the neck: the companion's face is the face of the head
view. Its flared shoulder rows are left out; its neck sinks into the torso.
"""

import math
import os

import figure as fg
import shapes as sh
import skeleton as skel
import xfile

HEAD_MORPHS = ("B1", "BA", "BO", "BBl", "BSm", "BLr", "BLl", "BIl", "BTh", "BTs", "BFt")
NECK_CUT = -170.0  # head rows below this (mm) are the shoulders, left out


class HeadSource:
    def __init__(self, data):
        self.meshes = {s: xfile.read_x_mesh(os.path.join(data, s + ".tvm")) for s in HEAD_MORPHS}
        base = self.meshes["B1"]
        self.keep = [i for i, p in enumerate(base["pos"]) if p[1] >= NECK_CUT]
        index = {v: k for k, v in enumerate(self.keep)}
        self.faces = []
        self.face_groups = []
        for f, g in zip(base["faces"], base["groups"]):
            if all(v in index for v in f):
                self.faces.append(tuple(index[v] for v in f))
                self.face_groups.append(g)
        self.uv = [base["uv"][v] for v in self.keep]
        self.vertex_group = [0] * len(self.keep)
        for f, g in zip(self.faces, self.face_groups):
            for v in f:
                self.vertex_group[v] = g

    def shape(self, mix):
        """Positions and normals of a mix {stem: weight} of morph meshes over B1."""
        base = self.meshes["B1"]
        pos = [list(base["pos"][v]) for v in self.keep]
        nrm = [list(base["normals"][v]) for v in self.keep]
        for stem, w in mix.items():
            m = self.meshes[stem]
            for k, v in enumerate(self.keep):
                for c in range(3):
                    pos[k][c] += w * (m["pos"][v][c] - base["pos"][v][c])
                    nrm[k][c] += w * (m["normals"][v][c] - base["normals"][v][c])
        return [tuple(p) for p in pos], [tuple(sh.norm(n)) for n in nrm]


def head_weights(sk, y_mm):
    if y_mm < -150:
        return fg.blend(sk, "Chest", "Neck", sh.smoothstep(-170, -150, y_mm))
    if y_mm < -105:
        return fg.blend(sk, "Neck", "Head", sh.smoothstep(-150, -105, y_mm))
    return fg.weights(sk, ("Head", 1.0))


# Where the head's groups lie in a face picture (u0, v0, u1, v1), by the head's group number:
# left eye, right eye, skin, mouth, lower teeth, upper teeth, tongue.
FACE_ATLAS = [(0.5, 0.0, 0.625, 0.25), (0.625, 0.0, 0.75, 0.25), (0.0, 0.0, 0.5, 1.0),
              (0.75, 0.0, 0.8125, 0.125), (0.5, 0.375, 0.75, 0.5), (0.5, 0.25, 0.75, 0.375),
              (0.8125, 0.0, 0.875, 0.125)]


def atlas_uv(uv, rect):
    u, v = min(max(uv[0], 0.0), 1.0), min(max(uv[1], 0.0), 1.0)
    return (rect[0] + (rect[2] - rect[0]) * u, rect[1] + (rect[3] - rect[1]) * v)


def manly_shift(p):
    """How far a point of the head (millimetres) moves to give it a man's face: a broader jaw
    and a squarer, stronger chin, a brow ridge, a larger nose and a thicker neck."""
    x, y, z = p
    ax = abs(x)
    sx = math.copysign(1.0, x)
    dx = dy = dz = 0.0
    front = 1.0 - sh.smoothstep(-20.0, 40.0, z)
    # The jaw: the sides of the lower face move out, the more the farther from the mouth.
    jaw = sh.smoothstep(5.0, -45.0, y) * (1.0 - sh.smoothstep(-95.0, -125.0, y))
    dx += sx * 6.0 * sh.smoothstep(18.0, 48.0, ax) * jaw * front
    # The chin: squarer, forward and a little lower.
    chin = math.exp(-(x / 30.0) ** 2 - ((y + 82.0) / 16.0) ** 2) * (1.0 - sh.smoothstep(-75.0, -45.0, z))
    dz -= 6.0 * chin
    dy -= 4.0 * chin
    dx += x * 0.25 * chin
    # The brow ridge over the eyes.
    brow = math.exp(-(x / 42.0) ** 4 - ((y - 44.0) / 9.0) ** 2) * (1.0 - sh.smoothstep(-70.0, -50.0, z))
    dz -= 4.5 * brow
    # The nose: longer and broader.
    nose = math.exp(-(x / 16.0) ** 2 - ((y + 4.0) / 20.0) ** 2) * (1.0 - sh.smoothstep(-95.0, -80.0, z))
    dz -= 3.0 * nose
    dx += x * 0.18 * nose
    # The neck, thicker from under the jaw down.
    neck = sh.smoothstep(-92.0, -115.0, y)
    dx += x * 0.2 * neck
    dz += (z + 5.0) * 0.15 * neck
    return (dx, dy, dz)


def head_parts(src, sk, props, mix, scale, groups, atlas, brow=0.0, manly=False):
    """The head as parts: `groups` maps each head group to a body group (None leaves it out);
    `atlas` maps each head group to its rectangle of the picture; `manly` gives the face a
    man's shape (the eyes keep theirs)."""
    pos, nrm = src.shape(mix)
    centre = props["head_centre"]
    if manly:
        base = src.meshes["B1"]["pos"]
        for k, v in enumerate(src.keep):
            if src.vertex_group[k] >= 2:
                d = manly_shift(base[v])
                pos[k] = (pos[k][0] + d[0], pos[k][1] + d[1], pos[k][2] + d[2])
    if brow:
        # The right brow (the character's right, -X) rises.
        for k, p in enumerate(pos):
            d2 = (p[0] + 25) ** 2 + (p[1] - 43) ** 2 + (p[2] + 84) ** 2
            w = math.exp(-d2 / 15.0 ** 2) * brow
            if w > 1e-3:
                pos[k] = (p[0], p[1] + 6.0 * w, p[2] - 1.0 * w)
    parts = {}
    mapping = {}
    for g in range(7):
        if groups[g] is None:
            continue
        part = sh.Part("head%d" % g, groups[g])
        part.normals = []
        for k, v in enumerate(range(len(src.keep))):
            if src.vertex_group[v] != g:
                continue
            p = pos[v]
            q = (centre[0] + p[0] * scale, centre[1] + p[1] * scale, centre[2] + p[2] * scale)
            mapping[v] = (g, part.vertex(q, atlas_uv(src.uv[v], atlas[g]),
                                         head_weights(sk, p[1]), centre))
            part.normals.append(nrm[v])
        parts[g] = part
    for f, g in zip(src.faces, src.face_groups):
        if g in parts:
            parts[g].faces.append(tuple(mapping[v][1] for v in f))
    if manly:
        for g, part in parts.items():
            if g >= 2:
                part.normals = reshaded(part)
    return [parts[g] for g in sorted(parts)]


def reshaded(part):
    """A reshaped part's normals from its faces, each on the side of its former normal."""
    acc = {}
    keys = [tuple(round(c, 3) for c in p) for p in part.pos]
    for a, b, c in part.faces:
        n = sh.cross(sh.sub(part.pos[b], part.pos[a]), sh.sub(part.pos[c], part.pos[a]))
        for k in (a, b, c):
            t = acc.setdefault(keys[k], [0.0, 0.0, 0.0])
            for i in range(3):
                t[i] += n[i]
    out = []
    for key, old in zip(keys, part.normals):
        n = sh.norm(tuple(acc.get(key, old)))
        out.append(n if sh.dot(n, old) >= 0 else tuple(-c for c in n))
    return out


def ear_place(src, scale):
    """Where the ears sit: on the side of the head's skin, at the height of the eyes' corners
    and a little behind the head's middle (head millimetres scaled to the body)."""
    base = src.meshes["B1"]
    side = [base["pos"][v] for k, v in enumerate(src.keep)
            if src.vertex_group[k] == 2 and -12.0 < base["pos"][v][1] < 2.0
            and 0.0 < base["pos"][v][2] < 24.0]
    return max(abs(p[0]) for p in side) * scale - 0.35


def ears(part, sk, props, elf, uv, x_side):
    """Two small rounded ears at the sides of the head; `elf` draws their tops into points."""
    c = props["head_centre"]
    for side, sx in (("Left", 1.0), ("Right", -1.0)):
        w = fg.weights(sk, ("Head", 1.0))
        base = (c[0] + sx * x_side, c[1] - 0.4, c[2] + 1.2)
        core = (base[0] + sx * 0.5, base[1], base[2])
        rows = 6
        segs = 8
        index = []
        for r in range(rows + 1):
            fr = r / rows
            row = []
            for k in range(segs):
                t = 2 * math.pi * k / segs
                h = 3.0 * math.cos(0.85 * math.pi * (fr - 0.5))
                y = -2.6 + 5.4 * fr
                z = 1.3 * math.sin(t) * (0.4 + h / 3.0 * 0.6)
                x = sx * (0.55 * h / 3.0 * (1 + math.cos(t))) * 0.9
                top = sh.smoothstep(0.45, 1.0, fr)
                y += elf * 4.6 * top * top
                z += elf * 2.6 * top * top
                x += sx * elf * 2.4 * top
                row.append(part.vertex((base[0] + x, base[1] + y, base[2] + z), uv, w, core))
            index.append(row)
        bottom = part.vertex((base[0], base[1] - 2.8, base[2]), uv, w, core)
        top_pole = part.vertex((base[0] + sx * elf * 2.5, base[1] + 2.9 + elf * 4.8,
                                base[2] + elf * 2.7), uv, w, core)
        for r in range(rows):
            for k in range(segs):
                a, b = index[r][k], index[r][(k + 1) % segs]
                cc, d = index[r + 1][(k + 1) % segs], index[r + 1][k]
                part.face(a, b, cc)
                part.face(a, cc, d)
        for k in range(segs):
            part.face(index[0][k], index[0][(k + 1) % segs], bottom)
            part.face(index[-1][k], index[-1][(k + 1) % segs], top_pole)
