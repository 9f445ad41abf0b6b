"""The characters' figures: torso, limbs, hands and feet as swept tubes, and the garments cut
from the same tubes a little farther out, so that every garment follows the skin it covers
with that skin's weights.

A figure is described by a dict of measurements (FIGURES); a morph changes some of them and
builds the same vertices again in other places.
"""

import math

import shapes as sh
from shapes import Station, add, mul, sub, norm

TORSO_SEGMENTS, LIMB_SEGMENTS, ARM_SEGMENTS = 28, 16, 12
# How far the rounded top of an arm (and of a sleeve) rises over the shoulder joint, in radii:
# low, so that the shoulder runs on from the torso's slope.
SHOULDER_CAP = 0.4

# Torso rings: height, half width, front depth, back depth, centre z.
TORSO_A = [(77.0, 9.0, 6.0, 6.5, 0.5), (81.0, 13.0, 7.5, 8.5, 0.5), (86.0, 15.5, 8.5, 10.0, 0.5),
           (92.0, 16.5, 8.5, 10.0, 0.5), (98.0, 15.5, 8.0, 9.0, 0.5), (104.0, 13.0, 7.5, 8.0, 0.5),
           (109.0, 12.6, 7.6, 8.0, 0.5), (115.0, 13.5, 8.3, 8.3, 0.3), (121.0, 14.5, 8.6, 8.6, 0.2),
           (127.0, 15.2, 8.4, 8.6, 0.2), (131.5, 15.6, 7.8, 8.0, 0.4), (135.0, 15.6, 6.9, 7.3, 0.8),
           (137.0, 14.2, 6.1, 6.5, 1.0), (138.8, 11.2, 5.2, 5.7, 1.1), (140.3, 7.4, 4.3, 4.6, 1.3),
           (141.5, 3.6, 3.2, 3.4, 1.4)]
TORSO_B = [(83.0, 9.5, 6.5, 6.5, 0.5), (88.0, 13.3, 8.0, 8.5, 0.5), (94.0, 15.0, 9.0, 9.5, 0.5),
           (100.0, 15.2, 9.0, 9.3, 0.5), (106.0, 14.6, 8.9, 8.8, 0.5), (112.0, 14.5, 9.1, 8.9, 0.5),
           (118.0, 15.6, 9.8, 9.4, 0.3), (125.0, 17.4, 10.6, 9.8, 0.2), (132.0, 19.0, 10.9, 9.9, 0.2),
           (139.0, 20.0, 10.1, 9.7, 0.4), (144.0, 20.0, 8.9, 9.1, 0.8), (147.0, 17.8, 7.8, 8.2, 1.0),
           (149.5, 14.0, 6.6, 7.2, 1.1), (151.5, 9.6, 5.6, 6.2, 1.2), (153.5, 4.8, 4.0, 4.2, 1.4)]

FIGURES = {
    "A": {"torso": TORSO_A, "exponent": 2.4, "bust": 3.0, "bust_x": 8.0, "bust_y": 123.5,
          "buttocks": 2.2, "butt_y": 88.0, "hips_extra": 0.0, "chest_extra": 0.0,
          "thigh": 7.6, "knee": 4.3, "calf": 5.2, "ankle": 2.5, "upper_arm": 3.7,
          "elbow": 2.9, "forearm": 3.3, "wrist": 2.3, "deltoid": 4.2, "hand_w": 3.9,
          "hand_t": 1.25, "finger_r": 0.78, "foot_w": 3.9, "foot_h": 8.4, "sole": 0.8,
          "muscle": 0.0},
    "B": {"torso": TORSO_B, "exponent": 2.35, "bust": 0.0, "bust_x": 9.5, "bust_y": 133.0,
          "buttocks": 1.4, "butt_y": 94.0, "hips_extra": 0.0, "chest_extra": 0.0,
          "thigh": 8.0, "knee": 4.8, "calf": 5.8, "ankle": 2.9, "upper_arm": 4.6,
          "elbow": 3.5, "forearm": 4.1, "wrist": 2.7, "deltoid": 5.0, "hand_w": 4.4,
          "hand_t": 1.45, "finger_r": 0.92, "foot_w": 4.4, "foot_h": 9.0, "sole": 0.8,
          "muscle": 0.6},
}


def weights(skeleton, *pairs):
    names = [n for n, _, _ in skeleton]
    out = [(names.index(n), w) for n, w in pairs if w > 1e-4]
    total = sum(w for _, w in out)
    return [(j, w / total) for j, w in out]


def blend(skeleton, a, b, t):
    return weights(skeleton, (a, 1.0 - t), (b, t))


class Figure:
    def __init__(self, skeleton, fig):
        self.sk = skeleton
        self.f = fig
        self.at = {n: p for n, _, p in skeleton}

    # The torso.

    def torso_ring(self, y):
        rows = self.f["torso"]
        if y <= rows[0][0]:
            return rows[0][1:]
        for a, b in zip(rows, rows[1:]):
            if a[0] <= y <= b[0]:
                t = (y - a[0]) / (b[0] - a[0])
                t = t * t * (3 - 2 * t) * 0.35 + t * 0.65
                return tuple(x + (z - x) * t for x, z in zip(a[1:], b[1:]))
        return rows[-1][1:]

    def torso_shape(self, y, grow=0.0):
        w, df, db, _ = self.torso_ring(y)
        hips = self.f["hips_extra"] * sh.smoothstep(78.0, 86.0, y) * (
            1.0 - sh.smoothstep(96.0, 106.0, y)) if self.f["hips_extra"] else 0.0
        w += hips
        e = 2.0 / self.f["exponent"]

        def shape(t):
            c, s = math.cos(t), math.sin(t)
            depth = db if c > 0 else df
            return (depth * math.copysign(abs(c) ** e, c), w * math.copysign(abs(s) ** e, s))

        return sh.grown(shape, grow) if grow else shape

    def torso_weights(self, y):
        sk = self.sk
        hy = self.at["Hips"][1]
        if y < hy + 3:
            return weights(sk, ("Hips", 1.0))
        if y < hy + 13:
            return blend(sk, "Hips", "Spine", sh.smoothstep(hy + 3, hy + 13, y))
        if y < hy + 22:
            return blend(sk, "Spine", "Spine1", sh.smoothstep(hy + 13, hy + 22, y))
        cy = self.at["Chest"][1]
        if y < cy + 2:
            return blend(sk, "Spine1", "Chest", sh.smoothstep(hy + 22, cy + 2, y))
        ny = self.at["Neck"][1]
        if y < ny - 1.5:
            return weights(sk, ("Chest", 1.0))
        return blend(sk, "Chest", "Neck", 0.5 * sh.smoothstep(ny - 1.5, ny + 1.0, y))

    def torso_bumps(self, p, core, grow=0.0):
        """The bust in front and the seat behind, laid over a torso point."""
        f = self.f
        x, y, z = p
        out = list(p)
        bust = f["bust"] + f["chest_extra"]
        if bust > 0 and z < core[2]:
            for bx in (f["bust_x"], -f["bust_x"]):
                g = math.exp(-((x - bx) / 5.2) ** 2 - ((y - f["bust_y"]) / 5.0) ** 2)
                out[2] -= bust * g * min(1.0, (core[2] - z) / 4.0)
        seat = f["buttocks"] + f["hips_extra"] * 0.9
        if seat > 0 and z > core[2]:
            for bx in (7.0, -7.0):
                g = math.exp(-((x - bx) / 6.5) ** 2 - ((y - f["butt_y"]) / 7.0) ** 2)
                out[2] += seat * g * min(1.0, (z - core[2]) / 4.0)
        if f["muscle"] and z < core[2]:
            for bx in (7.5, -7.5):
                g = math.exp(-((x - bx) / 7.0) ** 2 - ((y - f["bust_y"]) / 5.5) ** 2)
                out[2] -= f["muscle"] * g
        return tuple(out)

    def torso(self, part, y_from, y_to, uv_rect, grow=0.0, caps=(True, True), step=None,
              u_repeat=1.0, cap_depth=0.35):
        rows = [r[0] for r in self.f["torso"]]
        ys = sorted(set([y_from, y_to] + [y for y in rows if y_from < y < y_to]))
        fine = []
        for a, b in zip(ys, ys[1:]):
            n = max(1, int(math.ceil((b - a) / (step or 2.6))))
            fine += [a + (b - a) * k / n for k in range(n)]
        fine.append(ys[-1])
        stations = []
        for y in fine:
            zc = self.torso_ring(y)[3]
            stations.append(Station((0.0, y, zc), ((0.0, 0.0, 1.0), (1.0, 0.0, 0.0)),
                                    self.torso_shape(y, grow), self.torso_weights(y)))
        return sh.tube(part, stations, TORSO_SEGMENTS, uv_rect, caps=caps, cap_depth=cap_depth,
                       u_repeat=u_repeat, displace=lambda p, c: self.torso_bumps(p, c, grow))

    # Legs and feet.

    def leg_stations(self, side, grow=0.0, y_min=None, y_max=None):
        f = self.f
        hip, knee, ankle = (self.at[side + n] for n in ("UpLeg", "Leg", "Foot"))
        sk = self.sk
        # fraction along hip->ankle by height, radii (front-back, side)
        # The calf swells behind, the knee cap shows in front: (fraction, front, back, side).
        table = [(0.0, f["thigh"], f["thigh"], f["thigh"] * 1.02),
                 (0.12, f["thigh"] * 1.0, f["thigh"] * 0.95, f["thigh"]),
                 (0.3, f["thigh"] * 0.9, f["thigh"] * 0.8, f["thigh"] * 0.82),
                 (0.44, f["knee"] * 1.25, f["knee"] * 1.05, f["knee"] * 1.12),
                 (0.5, f["knee"] * 1.12, f["knee"] * 0.92, f["knee"]),
                 (0.57, f["calf"] * 0.82, f["calf"] * 1.08, f["calf"] * 0.9),
                 (0.66, f["calf"] * 0.8, f["calf"] * 1.2, f["calf"] * 0.9),
                 (0.78, f["calf"] * 0.66, f["calf"] * 0.8, f["calf"] * 0.64),
                 (0.9, f["ankle"] * 1.1, f["ankle"] * 1.15, f["ankle"] * 1.02),
                 (1.0, f["ankle"], f["ankle"], f["ankle"] * 0.92)]
        out = []
        total = hip[1] - ankle[1]
        # A garment's edge gets a ring of its own, the radii read between the table's rows.
        cuts = [(hip[1] - y) / total for y in (y_min, y_max) if y is not None]
        rows = sorted(set([r[0] for r in table] + [c for c in cuts if 0.0 < c < 1.0]))

        def radii(fr):
            for a, b in zip(table, table[1:]):
                if a[0] <= fr <= b[0]:
                    t = (fr - a[0]) / (b[0] - a[0])
                    return tuple(x + (z - x) * t for x, z in zip(a[1:], b[1:]))
            return table[-1][1:]

        for fr in rows:
            front, back, r2 = radii(fr)
            y = hip[1] - fr * total
            if (y_min is not None and y < y_min - 1e-6) or (y_max is not None and y > y_max + 1e-6):
                continue
            if y >= knee[1]:
                t = (hip[1] - y) / (hip[1] - knee[1])
                c = sh.lerp(hip, knee, t)
            else:
                t = (knee[1] - y) / (knee[1] - ankle[1])
                c = sh.lerp(knee, ankle, t)
            if y > knee[1] + 6:
                w = weights(sk, (side + "UpLeg", 1.0))
            elif y > knee[1] - 5:
                w = blend(sk, side + "UpLeg", side + "Leg", sh.smoothstep(knee[1] + 6, knee[1] - 5, y))
            elif y > ankle[1] + 3:
                w = weights(sk, (side + "Leg", 1.0))
            else:
                w = blend(sk, side + "Leg", side + "Foot", 0.5)
            d = sub(knee, hip) if y >= knee[1] else sub(ankle, knee)
            axes = sh.frame_for(d, (0.0, 0.0, -1.0))
            shape = sh.egg(front, back, r2)
            out.append(Station(c, axes, sh.grown(shape, grow) if grow else shape, w))
        return out

    def leg(self, part, side, uv_rect, grow=0.0, caps=(True, True), y_min=None, y_max=None,
            u_repeat=1.0):
        st = self.leg_stations(side, grow, y_min, y_max)
        return sh.tube(part, st, LIMB_SEGMENTS, uv_rect, caps=caps, cap_depth=0.45,
                       u_repeat=u_repeat)

    def foot_stations(self, side, grow=0.0):
        f = self.f
        ankle, toe = self.at[side + "Foot"], self.at[side + "ToeBase"]
        x = ankle[0]
        length = abs(toe[2]) / 0.62
        heel = ankle[2] + 0.2 * length
        rows = [(0.0, 0.62, 0.55), (0.1, 0.82, 0.95), (0.25, 0.88, 1.0), (0.45, 0.96, 0.74),
                (0.62, 1.05, 0.52), (0.8, 1.02, 0.42), (0.94, 0.85, 0.34)]
        sk = self.sk
        out = []
        for fr, wf, hf in rows:
            z = heel - fr * length
            half_h = 0.5 * f["foot_h"] * hf
            cy = f["sole"] + half_h
            w = weights(sk, (side + "Foot", 1.0)) if fr < 0.55 else blend(
                sk, side + "Foot", side + "ToeBase", sh.smoothstep(0.55, 0.75, fr))
            xo = x + math.copysign(0.8 * fr, x)
            shape = sh.ellipse(f["foot_w"] * wf, half_h, 3.2)
            out.append(Station((xo, cy, z), ((1.0, 0.0, 0.0), (0.0, 1.0, 0.0)),
                               sh.grown(shape, grow) if grow else shape, w))
        return out

    def foot(self, part, side, uv_rect, grow=0.0, caps=(True, True)):
        return sh.tube(part, self.foot_stations(side, grow), LIMB_SEGMENTS, uv_rect, caps=caps,
                       cap_depth=0.5)

    # Arms and hands.

    def arm_stations(self, side, grow=0.0, hand_end=False):
        f = self.f
        shoulder, elbow, wrist = (self.at[side + n] for n in ("Arm", "ForeArm", "Hand"))
        sk = self.sk
        table = [(0.0, f["deltoid"], f["deltoid"]), (0.12, f["upper_arm"] * 1.15, f["upper_arm"] * 1.08),
                 (0.3, f["upper_arm"] * 1.02, f["upper_arm"] * 0.92), (0.5, f["elbow"] * 1.05, f["elbow"]),
                 (0.56, f["elbow"], f["elbow"] * 0.95), (0.64, f["forearm"] * 1.05, f["forearm"]),
                 (0.8, f["forearm"] * 0.82, f["forearm"] * 0.72), (1.0, f["wrist"], f["wrist"] * 0.78)]
        upper = math.dist(shoulder, elbow)
        lower = math.dist(elbow, wrist)
        split = upper / (upper + lower)
        out = []
        for fr, r1, r2 in table:
            if fr <= 0.5:
                c = sh.lerp(shoulder, elbow, fr / 0.5)
                d = sub(elbow, shoulder)
            else:
                c = sh.lerp(elbow, wrist, (fr - 0.5) / 0.5)
                d = sub(wrist, elbow)
            if fr == 0.0:
                # The top of the arm leans in over the shoulder, so that its round runs on
                # into the torso's slope.
                c = add(c, (-math.copysign(0.5 * f["deltoid"], shoulder[0]), 0.2 * f["deltoid"], 0.0))
            if fr < 0.4:
                w = weights(sk, (side + "Arm", 1.0))
            elif fr < 0.62:
                w = blend(sk, side + "Arm", side + "ForeArm", sh.smoothstep(0.4, 0.62, fr))
            elif fr < 0.95:
                w = weights(sk, (side + "ForeArm", 1.0))
            else:
                w = blend(sk, side + "ForeArm", side + "Hand", 0.3)
            axes = sh.frame_for(d, (0.0, 0.0, -1.0))
            shape = sh.ellipse(r1, r2)
            out.append(Station(c, axes, sh.grown(shape, grow) if grow else shape, w))
        del split
        return out

    def arm(self, part, side, uv_rect, grow=0.0, caps=(True, True), u_repeat=1.0):
        return sh.tube(part, self.arm_stations(side, grow), ARM_SEGMENTS, uv_rect, caps=caps,
                       cap_depth=SHOULDER_CAP, u_repeat=u_repeat)

    def hand(self, part, nails, side, uv_rect):
        """Palm and fingers: the palm faces the thigh, the fingers hang along the arm."""
        f = self.f
        sk = self.sk
        wrist = self.at[side + "Hand"]
        d = norm(sub(wrist, self.at[side + "ForeArm"]))
        across = (0.0, 0.0, 1.0)  # the palm's width runs front to back
        thick = norm(sh.cross(d, across))
        hw = f["hand_w"]
        # The palm starts inside the wrist, narrower than it, so that no ledge shows there.
        rows = [(-1.2, 0.55, 0.8), (0.8, 0.78, 0.95), (4.0, 1.0, 1.05), (7.0, 1.0, 0.95),
                (8.6, 0.92, 0.8)]
        stations = []
        for s, wf, tf in rows:
            c = add(wrist, mul(d, s))
            w = weights(sk, (side + "Hand", 1.0))
            stations.append(Station(c, (across, thick), sh.ellipse(hw * wf, f["hand_t"] * tf, 3.0), w))
        u0, v0, u1, v1 = uv_rect
        sh.tube(part, stations, ARM_SEGMENTS, (u0, v0, u0 + (u1 - u0) * 0.5, v1), caps=(True, True),
                cap_depth=0.35)
        fingers = [("Index", -1.55), ("Middle", -0.15), ("Ring", 1.25), ("Ring", 2.55)]
        lengths = {"Index": 7.0, "Middle": 7.8, "Ring": 7.2}
        for n, (finger, z) in enumerate(fingers):
            base = add(wrist, add(mul(d, 7.8), (0.0, 0.0, z * hw / 3.9)))
            length = lengths[finger] * (0.85 if n == 3 else 1.0) * hw / 3.9
            r = f["finger_r"] * (0.88 if n == 3 else 1.0)
            st = []
            for k, fr in enumerate((0.0, 0.35, 0.7, 1.0)):
                c = add(base, mul(d, length * fr))
                w = weights(sk, (side + finger + "1", 1.0)) if fr < 0.5 else weights(
                    sk, (side + finger + "2", 1.0))
                st.append(Station(c, (across, thick), sh.ellipse(r, r * 0.9), w))
            sh.tube(part, st, 6, (u0 + (u1 - u0) * 0.5, v0, u1, v1), caps=(False, True),
                    cap_rings=2, cap_depth=0.6)
            tip = add(base, mul(d, length * 0.93))
            self.nail(nails, tip, d, mul(thick, -1.0 if side == "Left" else 1.0), r,
                      weights(sk, (side + finger + "2", 1.0)))
        # The thumb, from the palm's front edge, forward and down.
        tb = add(wrist, add(mul(d, 2.2), (0.0, 0.0, -hw * 0.75)))
        td = norm(add(mul(d, 0.88), (0.0, 0.0, -0.47)))
        st = []
        for fr in (0.0, 0.35, 0.7, 1.0):
            c = add(tb, mul(td, 5.6 * hw / 3.9 * fr))
            w = weights(sk, (side + "Thumb1", 1.0)) if fr < 0.5 else weights(sk, (side + "Thumb2", 1.0))
            st.append(Station(c, sh.frame_for(td, thick), sh.ellipse(f["finger_r"] * 1.15,
                                                                   f["finger_r"] * 1.05), w))
        sh.tube(part, st, 6, (u0 + (u1 - u0) * 0.5, v0, u1, v1), caps=(True, True), cap_rings=2,
                cap_depth=0.6)

    def nail(self, nails, tip, along, up, r, w):
        """A small nail patch on the back of a finger or toe tip."""
        up = norm(up)
        side = norm(sh.cross(along, up))
        c = add(tip, mul(up, r * 0.98))
        centre = nails.vertex(add(c, mul(up, 0.06)), (0.5, 0.5), w, tip)
        ring = []
        for k in range(6):
            t = 2 * math.pi * k / 6
            p = add(c, add(mul(side, 0.62 * r * math.cos(t)), mul(along, 0.75 * r * math.sin(t))))
            p = add(p, mul(up, -0.12 * r * (1 - math.cos(t) ** 2)))
            ring.append(nails.vertex(p, (0.5 + 0.5 * math.cos(t), 0.5 + 0.5 * math.sin(t)), w, tip))
        for k in range(6):
            nails.face(centre, ring[k], ring[(k + 1) % 6])

    def toe_nails(self, nails, side):
        f = self.f
        toe = self.at[side + "ToeBase"]
        st = self.foot_stations(side)
        front = st[-1]
        w = weights(self.sk, (side + "ToeBase", 1.0))
        for k, dx in enumerate((-1.8, -0.6, 0.5, 1.5, 2.4)):
            x = front.centre[0] + math.copysign(dx, toe[0]) * f["foot_w"] / 3.9
            z = front.centre[2] - 0.2 + 0.35 * abs(dx)
            y = f["sole"] + f["foot_h"] * 0.34 - 0.05 * dx * dx
            self.nail(nails, (x, y, z), (0.0, 0.0, -1.0), (0.0, 1.0, 0.25),
                      0.55 if k else 0.75, w)
