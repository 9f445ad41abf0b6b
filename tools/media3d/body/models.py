"""The characters' model files: bodies with their morph meshes, the avatar's eyes, hair and
garments, each skinned to its character's skeleton.

The companion's body groups: 0 skin, 1 finger nails, 2 toe nails, 3 mouth, teeth and tongue,
4 face and ears, 5 eyes, 6 and 7 the lining under the panties, 8 and 9 unused, 10 the lining
under the bra. The avatar's: 0 torso and arms, 1 head and mouth, 2 hands and feet, 3 pelvis
and legs (hidden under his jeans); his eyes are a model of their own.
"""

import os

import character as ch
import figure as fg
import shapes as sh
import skeleton as skel
import xfile

WHITE = (1.0, 1.0, 1.0, 1.0)


def mat(diffuse=WHITE, power=10.0, specular=(0.1, 0.1, 0.1), texture=None):
    return (diffuse, power, specular, texture)


# The skin pictures' layout (u0, v0, u1, v1).
BODY_UV = {"torso": (0.0, 0.0, 0.5, 0.6), "LeftLeg": (0.5, 0.0, 0.75, 0.6),
           "RightLeg": (0.75, 0.0, 1.0, 0.6), "LeftArm": (0.0, 0.6, 0.25, 0.85),
           "RightArm": (0.25, 0.6, 0.5, 0.85), "LeftFoot": (0.5, 0.6, 0.75, 0.8),
           "RightFoot": (0.75, 0.6, 1.0, 0.8), "LeftHand": (0.5, 0.8, 0.75, 1.0),
           "RightHand": (0.75, 0.8, 1.0, 1.0)}
# The avatar's one picture holds his face too: the body squeezed into its lower part.
AVATAR_FACE = [(0.5, 0.0, 0.625, 0.25), (0.625, 0.0, 0.75, 0.25), (0.0, 0.0, 0.5, 0.5),
               (0.75, 0.0, 0.8125, 0.125), (0.5, 0.375, 0.75, 0.5), (0.5, 0.25, 0.75, 0.375),
               (0.8125, 0.0, 0.875, 0.125)]


def avatar_uv(rect):
    u0, v0, u1, v1 = rect
    return (u0, 0.5 + v0 * 0.5, u1, 0.5 + v1 * 0.5)


SIDES = ("Left", "Right")


class Character:
    def __init__(self, key, head_source):
        self.key = key
        self.props = skel.PROPORTIONS[key]
        self.sk = skel.build(self.props)
        self.head = head_source
        self.faces = {}
        self.head_scale = 0.112 if key == "A" else 0.118
        # The avatar's face: the companion's reshaped into a man's (see character.manly_shift).
        self.face = {} if key == "A" else {"BTs": 1.0, "BTh": 0.9}

    def figure(self, **changes):
        f = dict(fg.FIGURES[self.key])
        f.update(changes)
        return fg.Figure(self.sk, f)

    def uv(self, name):
        """The part's rectangle of the skin picture, kept a few texels inside it, so that the
        picture's filtering never draws in the colour of the rectangle next to it."""
        u0, v0, u1, v1 = BODY_UV[name] if self.key == "A" else avatar_uv(BODY_UV[name])
        e = 0.004
        return (u0 + e, v0 + e, u1 - e, v1 - e)

    # Bodies.

    def body_parts(self, mix=None, brow=0.0, elf=0.0, **changes):
        F = self.figure(**changes)
        A = self.key == "A"
        extra = []
        skin, limbs = sh.Part("skin", 0), sh.Part("limbs", 0 if A else 3)
        extremities = sh.Part("extremities", 0 if A else 2)
        fingernails, toenails = sh.Part("fingernails", 1), sh.Part("toenails", 2)
        if A:
            F.torso(skin, F.f["torso"][0][0], F.f["torso"][-1][0], self.uv("torso"))
        else:
            split = self.props["hips_y"] + 4.0
            lower = sh.Part("pelvis", 3)
            extra.append(lower)
            F.torso(lower, F.f["torso"][0][0], split, self.uv("torso")[:3] + (
                self.uv("torso")[1] + 0.25 * (self.uv("torso")[3] - self.uv("torso")[1]),),
                caps=(True, False))
            v0 = self.uv("torso")[1] + 0.25 * (self.uv("torso")[3] - self.uv("torso")[1])
            F.torso(skin, split, F.f["torso"][-1][0], (self.uv("torso")[0], v0) +
                    self.uv("torso")[2:], caps=(False, True))
        for side in SIDES:
            F.leg(limbs, side, self.uv(side + "Leg"))
            F.foot(extremities, side, self.uv(side + "Foot"))
            F.arm(skin, side, self.uv(side + "Arm"))
            F.hand(extremities, fingernails if A else sh.Part("x", 99), side,
                   self.uv(side + "Hand"))
            if A:
                F.toe_nails(toenails, side)
        parts = [skin, limbs, extremities] + extra
        if A:
            parts += [fingernails, toenails]
            lining_p, lining_l, lining_b = sh.Part("pants", 6), sh.Part("pantslegs", 7), \
                sh.Part("bra", 10)
            F.torso(lining_p, F.f["torso"][0][0], 90.5, (0, 0, 1, 1), grow=0.12,
                    caps=(True, False))
            for side in SIDES:
                F.leg(lining_l, side, (0, 0, 1, 1), grow=0.12, caps=(False, False), y_min=82.0)
            F.torso(lining_b, 116.0, 133.5, (0, 0, 1, 1), grow=0.12, caps=(False, False))
            parts += [lining_p, lining_l, lining_b]
            groups = [5, 5, 4, 3, 3, 3, 3]
            atlas = ch.FACE_ATLAS
        else:
            groups = [None, None, 1, 1, 1, 1, 1]
            atlas = AVATAR_FACE
        mixed = dict(self.face)
        for k, v in (mix or {}).items():
            mixed[k] = mixed.get(k, 0.0) + v
        parts += ch.head_parts(self.head, self.sk, self.props, mixed, self.head_scale, groups,
                               atlas, brow, manly=not A)
        ear_part = sh.Part("ears", 4 if A else 1)
        ear_uv = ch.atlas_uv((0.08, 0.55), atlas[2])
        ch.ears(ear_part, self.sk, self.props, elf, ear_uv,
                ch.ear_place(self.head, self.head_scale))
        parts.append(ear_part)
        self.oriented("body", parts)
        return parts

    def oriented(self, key, parts):
        """Turns the faces of the reference build of `key` outward and gives every later build
        of it (its morphs) the same corner order, so that a mesh and its morphs share faces."""
        if key not in self.faces:
            for p in parts:
                if p.normals is None:
                    sh.orient(p)
            self.faces[key] = [list(p.faces) for p in parts]
        else:
            for p, faces in zip(parts, self.faces[key]):
                p.faces = list(faces)
        return parts

    def body_materials(self):
        skin = mat(WHITE, 8.0, (0.12, 0.11, 0.11))
        if self.key == "A":
            nail = mat((0.93, 0.62, 0.66, 1.0), 20.0, (0.3, 0.3, 0.3))
            under = mat((0.56, 0.72, 0.58, 1.0), 6.0, (0.05, 0.05, 0.05))
            mouth = mat(WHITE, 4.0, (0.0, 0.0, 0.0))
            return [skin, nail, nail, mouth, skin, mat(WHITE, 30.0, (0.3, 0.3, 0.3)), under,
                    under, skin, skin, under]
        return [skin, skin, skin, skin]

    def eyes_parts(self, mix=None):
        mixed = dict(self.face)
        parts = ch.head_parts(self.head, self.sk, self.props, mixed, self.head_scale,
                              [0, 0, None, None, None, None, None],
                              [(0.0, 0.0, 1.0, 1.0)] * 7)
        return parts

    def mesh(self, parts, materials):
        m = sh.assemble(parts, len(materials))
        m["materials"] = materials
        return m
