"""The characters' clips, laid on the frames where the 3D land's ranges cut them.

The companion's file "BeachAnims1.X" and the avatar's "TordoAnim1.X" play at 30 frames a
second. A looping range starts and ends on the same pose; ranges that share frames share the
motion; the frames between ranges blend from one clip's end to the next one's start.
"""

import math

import motion as mo
from motion import both, mirror

TAU = 2 * math.pi


def stand(arm_out=-9.0):
    """The relaxed stance: arms by the sides, elbows a little bent, fingers curled."""
    p = {}
    both(p, "Arm", (2.0, 0.0, arm_out))
    both(p, "ForeArm", (10.0, 0.0, 0.0))
    both(p, "Hand", (0.0, -8.0, 0.0))
    for f in ("Index", "Middle", "Ring"):
        both(p, f + "1", (0.0, 0.0, -12.0))
        both(p, f + "2", (0.0, 0.0, -16.0))
    both(p, "Thumb1", (-8.0, 0.0, 0.0))
    return p


def breathe(f, period=110.0, depth=1.0):
    s = math.sin(TAU * f / period)
    p = {"Chest": (-1.2 * s * depth, 0.0, 0.0), "Spine1": (0.6 * s * depth, 0.0, 0.0),
         "Neck": (0.6 * s * depth, 0.0, 0.0)}
    both(p, "Shoulder", (0.0, 0.0, 1.0 * s * depth))
    return p


def shift(amount):
    """The weight moved onto one leg: the hips slide and tilt, the legs keep the feet put."""
    p = {"HipsMove": (2.2 * amount, -0.3 * abs(amount), 0.0), "Hips": (0.0, 0.0, 3.5 * amount),
         "Spine": (0.0, 0.0, -2.5 * amount), "Chest": (0.0, 0.0, -1.5 * amount)}
    p["LeftUpLeg"] = (0.0, 0.0, -4.9 * amount)
    p["RightUpLeg"] = (0.0, 0.0, -4.9 * amount)
    p["LeftFoot"] = (0.0, 0.0, 1.4 * amount)
    p["RightFoot"] = (0.0, 0.0, 1.4 * amount)
    bend = max(0.0, -amount)
    p["LeftLeg"] = (-8.0 * bend, 0.0, 0.0)
    p["LeftUpLeg"] = mo.add({"a": p["LeftUpLeg"]}, {"a": (4.0 * bend, 0.0, 0.0)})["a"]
    p["LeftFoot"] = mo.add({"a": p["LeftFoot"]}, {"a": (4.0 * bend, 0.0, 0.0)})["a"]
    bend = max(0.0, amount)
    p["RightLeg"] = (-8.0 * bend, 0.0, 0.0)
    p["RightUpLeg"] = mo.add({"a": p["RightUpLeg"]}, {"a": (4.0 * bend, 0.0, 0.0)})["a"]
    p["RightFoot"] = mo.add({"a": p["RightFoot"]}, {"a": (4.0 * bend, 0.0, 0.0)})["a"]
    return p


def look(turn, tilt=0.0):
    return {"Neck": (tilt * 0.4, turn * 0.4, 0.0), "Head": (tilt * 0.6, turn * 0.6, 0.0)}


def idle(first, last, variant=0):
    """A loop of breathing, a slow weight shift and a glance about."""
    n = last - first

    def fn(f):
        t = (f - first) / n
        s = math.sin(TAU * t + variant)
        glance = math.sin(TAU * 2 * t + 0.7 * variant) * (8.0 + 4 * variant)
        p = mo.add(stand(), breathe(f - first, n / 3.0), shift(0.9 * s), look(glance, 2.0 * s))
        both(p, "ForeArm", (10.0 + 4.0 * math.sin(TAU * t * 2 + 1), 0.0, 0.0))
        return p

    return fn


def gesture(first, last, moves):
    """A talking gesture: `moves` lists (fraction of the clip, pose change over the stance);
    between them the pose eases; the clip starts and ends in the stance."""
    marks = [(0.0, {})] + list(moves) + [(1.0, {})]

    def fn(f):
        t = (f - first) / (last - first)
        for (ta, pa), (tb, pb) in zip(marks, marks[1:]):
            if ta <= t <= tb:
                k = mo.ease((t - ta) / ((tb - ta) or 1.0))
                p = mo.mix(pa, pb, k)
                break
        return mo.add(stand(), breathe(f, 60.0), p)

    return fn


def arms_open(depth=1.0):
    p = {}
    both(p, "Arm", (25.0 * depth, 0.0, 12.0 * depth))
    both(p, "ForeArm", (55.0 * depth, 25.0 * depth, 0.0))
    both(p, "Hand", (0.0, -30.0 * depth, 10.0 * depth))
    for f in ("Index", "Middle", "Ring"):
        both(p, f + "1", (0.0, 0.0, 10.0 * depth))
        both(p, f + "2", (0.0, 0.0, 12.0 * depth))
    return p


def one_hand(side, lift=1.0, out=0.0):
    p = {}
    a = {side + "Arm": (30.0 * lift, 0.0, 8.0 + 20 * out), side + "ForeArm": (75.0 * lift, 30.0, 0.0),
         side + "Hand": (-15.0, -35.0, 10.0)}
    if side == "Right":
        a = {k: mirror(v) for k, v in a.items()}
    p.update(a)
    return p


def talk_moves(kind):
    nod = {"Neck": (6.0, 0.0, 0.0), "Head": (5.0, 0.0, 3.0)}
    tilt = {"Head": (0.0, -6.0, -6.0), "Neck": (0.0, -4.0, 0.0)}
    if kind == 1:
        return [(0.15, mo.add(one_hand("Right"), tilt)), (0.4, mo.add(one_hand("Right", 1.1, 0.5), nod)),
                (0.65, mo.add(arms_open(0.8), nod)), (0.85, mo.add(arms_open(0.4), tilt))]
    if kind == 2:
        return [(0.25, mo.add(one_hand("Left"), nod)), (0.6, mo.add(one_hand("Left", 0.9, 0.8), tilt))]
    if kind == 3:
        return [(0.15, mo.add(arms_open(0.7), tilt)), (0.4, mo.add(arms_open(1.0), nod)),
                (0.6, mo.add(one_hand("Left", 1.0, 0.3), nod)), (0.85, mo.add(one_hand("Right"), tilt))]
    return [(0.1, mo.add(one_hand("Right", 0.8), nod)), (0.3, mo.add(arms_open(0.9), tilt)),
            (0.5, {"Spine1": (3.0, 0.0, 0.0), "Head": (-6.0, 12.0, 0.0)}),
            (0.7, mo.add(one_hand("Left", 1.0, 0.6), nod)), (0.9, mo.add(arms_open(0.5), tilt))]


def walk(first, last):
    """One walking cycle on the spot: legs swing, knees bend, arms swing against them."""
    n = last - first

    def fn(f):
        t = TAU * (f - first) / n
        s, c = math.sin(t), math.cos(t)
        p = stand(-6.0)
        p["LeftUpLeg"] = (24.0 * s, 0.0, 0.0)
        p["RightUpLeg"] = (-24.0 * s, 0.0, 0.0)
        p["LeftLeg"] = (-(22.0 + 22.0 * max(0.0, -c)) * (0.5 + 0.5 * max(0.0, -s)), 0.0, 0.0)
        p["RightLeg"] = (-(22.0 + 22.0 * max(0.0, c)) * (0.5 + 0.5 * max(0.0, s)), 0.0, 0.0)
        p["LeftFoot"] = (-8.0 * s, 0.0, 0.0)
        p["RightFoot"] = (8.0 * s, 0.0, 0.0)
        p["LeftArm"] = (2.0 - 18.0 * s, 0.0, -8.0)
        p["RightArm"] = mirror((2.0 + 18.0 * s, 0.0, -8.0))
        p["LeftForeArm"] = (14.0 + 8.0 * max(0.0, -s), 0.0, 0.0)
        p["RightForeArm"] = (14.0 + 8.0 * max(0.0, s), 0.0, 0.0)
        p["Hips"] = (0.0, 6.0 * s, 0.0)
        p["Chest"] = (0.0, -7.0 * s, 0.0)
        p["HipsMove"] = (0.0, -1.8 + 1.8 * abs(math.cos(t)), 0.0)
        return p

    return fn


def turn(first, last, direction):
    """A quarter turn on the spot in three steps."""
    n = last - first

    def fn(f):
        t = (f - first) / n
        s = math.sin(TAU * 1.5 * t)
        p = stand(-7.0)
        p["Hips"] = (0.0, direction * 90.0 * mo.ease(t), 0.0)
        p["Head"] = (0.0, direction * 12.0 * math.sin(math.pi * t), 0.0)
        lift = abs(s) * (1 - abs(2 * t - 1) ** 4)
        p["LeftUpLeg"] = (18.0 * lift * (s > 0), 0.0, 0.0)
        p["LeftLeg"] = (-30.0 * lift * (s > 0), 0.0, 0.0)
        p["RightUpLeg"] = (18.0 * lift * (s < 0), 0.0, 0.0)
        p["RightLeg"] = (-30.0 * lift * (s < 0), 0.0, 0.0)
        return p

    return fn


def seat(depth=1.0, ground=False):
    """Sitting on a seat at knee height (or on the ground, legs out)."""
    p = stand(-4.0)
    if ground:
        both(p, "UpLeg", (85.0, 0.0, 4.0))
        both(p, "Leg", (-10.0, 0.0, 0.0))
        both(p, "Foot", (-20.0, 0.0, 0.0))
        p["HipsMove"] = (0.0, -74.0, 6.0)
        p["Spine"] = (-4.0, 0.0, 0.0)
        both(p, "Arm", (-30.0, 0.0, 8.0))
        both(p, "ForeArm", (5.0, 0.0, 0.0))
        both(p, "Hand", (-60.0, 0.0, 0.0))
    else:
        both(p, "UpLeg", (88.0, 0.0, 3.0))
        both(p, "Leg", (-88.0, 0.0, 0.0))
        p["HipsMove"] = (0.0, -44.0, 10.0)
        both(p, "Arm", (30.0, 0.0, -2.0))
        both(p, "ForeArm", (40.0, 20.0, 0.0))
        both(p, "Hand", (10.0, -20.0, 0.0))
    return {k: (tuple(c * depth for c in v) if k != "HipsMove" else tuple(c * depth for c in v))
            for k, v in p.items()}


# Thigh and shin lengths of the character whose clips are being made.
LEGS = {"thigh": 42.0, "shin": 41.0}


def feet_down(p):
    """Keeps the feet from going through the ground while the legs bend: the hips go no lower
    than the bent legs reach."""
    a = math.radians(p.get("LeftUpLeg", (0.0, 0.0, 0.0))[0])
    k = math.radians(-p.get("LeftLeg", (0.0, 0.0, 0.0))[0])
    reach = LEGS["thigh"] * math.cos(a) + LEGS["shin"] * math.cos(a - k)
    lowest = reach - LEGS["thigh"] - LEGS["shin"]
    x, y, z = p.get("HipsMove", (0.0, 0.0, 0.0))
    p["HipsMove"] = (x, max(y, lowest), z)
    return p


def sit_down(first, last, ground=False, reverse=False):
    def fn(f):
        t = mo.ease((f - first) / (last - first))
        if reverse:
            t = 1 - t
        lean = math.sin(math.pi * t) * 22.0
        p = mo.mix(stand(), seat(1.0, ground), t)
        p = mo.add(p, {"Spine": (-lean * 0.5, 0.0, 0.0), "Spine1": (-lean * 0.5, 0.0, 0.0)})
        return feet_down(p)

    return fn


def sit_idle(first, last, ground=False, talk=False):
    n = last - first

    def fn(f):
        t = (f - first) / n
        p = mo.add(feet_down(seat(1.0, ground)), breathe(f - first, n / 2.0),
                   look(18.0 * math.sin(TAU * t), 5.0 * math.sin(TAU * 2 * t)))
        sway = math.sin(TAU * t)
        p = mo.add(p, {"Spine1": (0.0, 4.0 * sway, 2.0 * sway)})
        if talk:
            g = math.sin(math.pi * t) ** 2
            p = mo.add(p, {k: tuple(c * g * 0.6 for c in v) for k, v in one_hand("Right").items()})
        return p

    return fn


def swim(first, last):
    """A front crawl with the body lying forward."""
    n = last - first

    def fn(f):
        t = TAU * (f - first) / n
        p = stand(0.0)
        p["Hips"] = (-75.0, 8.0 * math.sin(t), 0.0)
        p["HipsMove"] = (0.0, -60.0, 0.0)
        p["Neck"] = (45.0, 15.0 * math.sin(t), 0.0)
        p["Head"] = (20.0, 0.0, 0.0)
        p["LeftArm"] = (90.0 + 110.0 * math.sin(t), 0.0, 10.0)
        p["RightArm"] = mirror((90.0 - 110.0 * math.sin(t), 0.0, 10.0))
        p["LeftForeArm"] = (20.0 + 20.0 * max(0.0, math.cos(t)), 0.0, 0.0)
        p["RightForeArm"] = (20.0 + 20.0 * max(0.0, -math.cos(t)), 0.0, 0.0)
        p["LeftUpLeg"] = (12.0 * math.sin(3 * t), 0.0, 0.0)
        p["RightUpLeg"] = (-12.0 * math.sin(3 * t), 0.0, 0.0)
        p["LeftLeg"] = (-10.0 - 8 * math.cos(3 * t), 0.0, 0.0)
        p["RightLeg"] = (-10.0 + 8 * math.cos(3 * t), 0.0, 0.0)
        both(p, "Foot", (-40.0, 0.0, 0.0))
        return p

    return fn


def dance(first, last, style, beat=20.0):
    """Dances to a steady beat; every style starts and ends in the stance."""
    n = last - first

    def fn(f):
        t = (f - first)
        b = TAU * t / beat
        env = min(1.0, t / 15.0, (n - t) / 15.0)
        s, c = math.sin(b), math.cos(b)
        p = {}
        if style == 0:  # side steps, arms waving overhead
            p = shift(0.9 * s)
            both(p, "Arm", (10.0, 0.0, 70.0 + 40 * abs(s)))
            both(p, "ForeArm", (30.0 + 20 * c, 0.0, 0.0))
            p["Chest"] = (0.0, 0.0, 6.0 * s)
            p["Head"] = (5.0 * c, 0.0, 8.0 * s)
        elif style == 1:  # bounce and clap in front
            p = {"HipsMove": (0.0, -4.0 * abs(s), 0.0)}
            both(p, "UpLeg", (14.0 * abs(s), 0.0, 0.0))
            both(p, "Leg", (-26.0 * abs(s), 0.0, 0.0))
            both(p, "Foot", (12.0 * abs(s), 0.0, 0.0))
            clap = 0.5 + 0.5 * math.cos(2 * b)
            both(p, "Arm", (60.0, 0.0, 20.0 * clap + 8.0))
            both(p, "ForeArm", (50.0, 40.0 * (1 - clap), 0.0))
            p["Head"] = (8.0 * abs(s), 0.0, 0.0)
        elif style == 2:  # the twist: hips and shoulders turn against each other
            p = {"Hips": (0.0, 30.0 * s, 0.0), "Spine1": (0.0, -22.0 * s, 0.0),
                 "Chest": (0.0, -22.0 * s, 0.0), "HipsMove": (0.0, -3.0, 0.0)}
            both(p, "UpLeg", (11.0, 0.0, 0.0))
            both(p, "Leg", (-22.0, 0.0, 0.0))
            both(p, "Foot", (11.0, 0.0, 0.0))
            both(p, "Arm", (40.0, 0.0, 35.0))
            both(p, "ForeArm", (70.0, 0.0, 0.0))
        elif style == 3:  # hip sway with one arm pointing up, then the other
            side = 1.0 if math.sin(b / 4) > 0 else -1.0
            p = shift(0.8 * s)
            p["Hips"] = (0.0, 10.0 * c, 6.0 * s)
            up = (20.0, 0.0, 150.0)
            down = (10.0, 0.0, 10.0)
            p["LeftArm"] = up if side > 0 else down
            p["RightArm"] = mirror(down if side > 0 else up)
            both(p, "ForeArm", (20.0, 0.0, 0.0))
            p["Head"] = (0.0, 15.0 * side, 0.0)
        elif style == 4:  # a slow spin on the spot, arms out
            p = {"Hips": (0.0, 360.0 * (t / n), 0.0)}
            both(p, "Arm", (0.0, 0.0, 60.0 + 20 * s))
            both(p, "ForeArm", (10.0, 0.0, 0.0))
            p["LeftUpLeg"] = (10.0 * max(0.0, s), 0.0, 0.0)
            p["RightUpLeg"] = (10.0 * max(0.0, -s), 0.0, 0.0)
        base = stand()
        p = {k: tuple(x * env for x in v) for k, v in p.items()}
        return mo.add(base, p, breathe(t, 90.0, 0.5))

    return fn


def spin_safe(fn, first, last):
    """A spin ends where it began (360 degrees), so the loop has no jump."""
    return fn


def hold_out(first, last, what):
    """Holding something out with both hands (the cube) or raising one hand with a prop."""
    def fn(f):
        t = (f - first) / (last - first)
        k = math.sin(math.pi * t) ** 2 if what == "cube" else math.sin(math.pi * t)
        p = {}
        if what == "cube":
            both(p, "Arm", (45.0 * k, 0.0, 4.0 * k))
            both(p, "ForeArm", (50.0 * k, 35.0 * k, 0.0))
            both(p, "Hand", (0.0, -25.0 * k, 0.0))
            p["Head"] = (-12.0 * k, 0.0, 0.0)
        else:
            p["RightArm"] = mirror((40.0 * k, 0.0, 30.0 * k))
            p["RightForeArm"] = mirror((80.0 * k, 20.0 * k, 0.0))
            p["RightHand"] = mirror((-20.0 * k, 0.0, 0.0))
            p["Head"] = (0.0, -15.0 * k, 0.0)
        return mo.add(stand(), breathe(f, 60.0), p)

    return fn


def companion(props):
    LEGS["thigh"] = props["hip_joint_y"] - props["knee_y"]
    LEGS["shin"] = props["knee_y"] - props["ankle_y"]
    tl = mo.Timeline()
    tl.segment(0, 150, gesture(0, 150, talk_moves(1)), 5)
    tl.segment(150, 225, gesture(150, 225, talk_moves(2)), 5)
    tl.segment(250, 400, gesture(250, 400, talk_moves(3)), 5)
    tl.segment(400, 700, gesture(400, 700, talk_moves(4)), 6)
    tl.segment(700, 1020, idle(700, 1020), 8)
    tl.segment(1032, 1072, walk(1032, 1072), 2)
    tl.segment(1081, 1141, turn(1081, 1141, -1), 3)
    tl.segment(1155, 1228, turn(1155, 1228, 1), 3)
    tl.segment(1256, 1368, sit_down(1256, 1368), 4)
    tl.segment(1369, 1534, sit_idle(1369, 1534), 6)
    tl.segment(1557, 1590, sit_down(1557, 1590, ground=True), 3)
    tl.segment(1591, 1724, sit_idle(1591, 1724, ground=True, talk=True), 6)
    tl.segment(1725, 1804, swim(1725, 1804), 3)
    # The dances: DanceAA1 1848-2532 holds the twist 2329-2399; DanceAA2 2524-2926 and
    # DanceAA3 2950-3266 meet in the second twist 2903-2959; DanceAA4 3270-3656.
    tl.segment(1848, 2329, dance(1848, 2329, 0), 3)
    tl.segment(2329, 2399, dance(2329, 2399, 2, 17.5), 3)
    tl.segment(2399, 2524, dance(2399, 2524, 1), 3)
    tl.segment(2524, 2903, dance(2524, 2903, 3), 3)
    tl.segment(2903, 2959, dance(2903, 2959, 2, 14.0), 3)
    tl.segment(2959, 3266, dance(2959, 3266, 1, 16.0), 3)
    tl.segment(3270, 3655, dance(3270, 3655, 4, 24.0), 4)
    tl.segment(3655, 3810, idle(3655, 3810, 1), 6)
    tl.segment(3820, 3975, idle(3820, 3975, 2), 6)
    tl.segment(3983, 4012, hold_out(3983, 4012, "prop"), 3)
    tl.segment(4013, 4073, hold_out(4013, 4073, "cube"), 3)
    return tl


def avatar(props):
    LEGS["thigh"] = props["hip_joint_y"] - props["knee_y"]
    LEGS["shin"] = props["knee_y"] - props["ankle_y"]
    tl = mo.Timeline()
    tl.segment(0, 31, idle(0, 31), 8)
    tl.segment(31, 165, sit_down(31, 165), 4)
    tl.segment(165, 300, sit_idle(165, 300), 6)
    tl.segment(300, 355, sit_down(300, 355, reverse=True), 4)
    # The idle pauses for a few steps on the spot (Walk1, 401-430), which start and end in
    # the pose where it paused.
    idle_fn = idle(355, 676)
    walk_fn = walk(401, 430)

    def idle_with_steps(f):
        if f <= 401:
            return idle_fn(f)
        if f <= 430:
            return mo.add(idle_fn(401), walk_fn(f),
                          {k: tuple(-c for c in v) for k, v in walk_fn(401).items()})
        return idle_fn(f - 29)

    tl.segment(355, 401, idle_with_steps, 5)
    tl.segment(401, 430, idle_with_steps, 2)
    tl.segment(430, 705, idle_with_steps, 5)
    tl.segment(706, 800, sit_down(706, 800, ground=True), 5)
    tl.segment(825, 1200, gesture(825, 1200, talk_moves(4)), 6)
    return tl
