"""The characters' skeleton: one joint tree for both, with each character's proportions.

Units are centimetres, Y up, the character's front along -Z and her left along +X. Joints
have no rest turn. The order is the order the frames are written in (depth first), which is how
the 3D layer numbers joints: the neck turn addresses joint 37 ("Neck") and the look-at helper
starts on joint 64 ("HeadEnd", the top of the head).
"""

FINGERS = ("Thumb", "Index", "Middle", "Ring")
HAIR_CHAINS = ("HairBack", "HairBackLeft", "HairBackRight", "HairLeft", "HairRight")
NECK_JOINT, LOOK_JOINT = 37, 64


def _add(out, name, parent, place):
    out.append((name, parent, tuple(place)))
    return len(out) - 1


def build(p):
    """p: the character's proportions (see PROPORTIONS)."""
    j = []
    root = _add(j, "Root", -1, (0, 0, 0))
    hips = _add(j, "Hips", root, (0, p["hips_y"], 0))
    for side, sx in (("Left", 1), ("Right", -1)):
        hx = sx * p["hip_x"]
        up = _add(j, side + "UpLeg", hips, (hx, p["hip_joint_y"], 0.5))
        knee = _add(j, side + "Leg", up, (sx * (p["hip_x"] + 0.5), p["knee_y"], -0.5))
        foot = _add(j, side + "Foot", knee, (sx * (p["hip_x"] + 1.0), p["ankle_y"], 1.5))
        _add(j, side + "ToeBase", foot, (sx * (p["hip_x"] + 1.5), 1.5, -p["foot_len"] * 0.62))
    spine = _add(j, "Spine", hips, (0, p["hips_y"] + 8, 0.5))
    spine1 = _add(j, "Spine1", spine, (0, p["hips_y"] + 18, 0.5))
    chest = _add(j, "Chest", spine1, (0, p["chest_y"], 0))
    for side, sx in (("Left", 1), ("Right", -1)):
        sy = p["shoulder_y"]
        collar = _add(j, side + "Shoulder", chest, (sx * 3.0, sy, 0.5))
        ax, ay = sx * p["shoulder_x"], sy
        arm = _add(j, side + "Arm", collar, (ax, ay, 0.5))
        dx, dy = p["arm_dir"]
        ex, ey = ax + sx * dx * p["upper_arm"], ay + dy * p["upper_arm"]
        fore = _add(j, side + "ForeArm", arm, (ex, ey, 0.5))
        wx, wy = ex + sx * dx * p["forearm"], ey + dy * p["forearm"]
        hand = _add(j, side + "Hand", fore, (wx, wy, 0.0))
        for finger in FINGERS:
            base, tip = p["finger_base"][finger], p["finger_tip"][finger]
            b = (wx + sx * (dx * base[0]), wy + dy * base[0], base[1])
            t = (wx + sx * (dx * tip[0]), wy + dy * tip[0], tip[1])
            one = _add(j, side + finger + "1", hand, b)
            mid = tuple(b[k] + (t[k] - b[k]) * 0.5 for k in range(3))
            _add(j, side + finger + "2", one, mid)
    neck = _add(j, "Neck", chest, (0, p["neck_y"], 1.5))
    head = _add(j, "Head", neck, (0, p["head_joint_y"], 1.5))
    hc = p["head_centre"]
    _add(j, "Jaw", head, (0, hc[1] - 3.0, hc[2] - 1.0))
    _add(j, "LeftEye", head, (3.3, hc[1] + 0.5, hc[2] - 7.5))
    _add(j, "RightEye", head, (-3.3, hc[1] + 0.5, hc[2] - 7.5))
    _add(j, "LeftEar", head, (7.0, hc[1], hc[2] + 1.0))
    _add(j, "RightEar", head, (-7.0, hc[1], hc[2] + 1.0))
    for chain, (x, z) in zip(HAIR_CHAINS, ((0, 9), (5, 8), (-5, 8), (8, 2), (-8, 2))):
        parent = head
        for k in range(4):
            parent = _add(j, "%s%d" % (chain, k + 1), parent,
                          (x * (1.0 + 0.05 * k), hc[1] + 4.0 - 6.0 * k, hc[2] + z))
    _add(j, "HeadEnd", head, (0, hc[1] + 12.0, hc[2]))
    names = [n for n, _, _ in j]
    assert names.index("Neck") == NECK_JOINT and names.index("HeadEnd") == LOOK_JOINT, names
    return j


PROPORTIONS = {
    # Mira: 165 cm, narrow shoulders, full hips.
    "A": {"hips_y": 95.0, "hip_x": 8.5, "hip_joint_y": 91.0, "knee_y": 49.0, "ankle_y": 8.0,
          "foot_len": 23.0, "chest_y": 124.0, "shoulder_y": 135.0, "shoulder_x": 15.0,
          "arm_dir": (0.21, -0.978), "upper_arm": 27.0, "forearm": 23.0,
          "neck_y": 140.5, "head_joint_y": 146.5, "head_centre": (0.0, 153.0, 0.0),
          "finger_base": {"Thumb": (2.0, -3.0), "Index": (8.5, -1.6), "Middle": (8.8, 0.0),
                          "Ring": (8.3, 1.6)},
          "finger_tip": {"Thumb": (7.5, -4.5), "Index": (15.5, -1.8), "Middle": (16.5, 0.0),
                         "Ring": (15.0, 1.8)}},
    # The avatar: 180 cm, broad shoulders, narrow hips.
    "B": {"hips_y": 102.0, "hip_x": 9.0, "hip_joint_y": 98.0, "knee_y": 53.0, "ankle_y": 8.5,
          "foot_len": 26.0, "chest_y": 134.0, "shoulder_y": 146.5, "shoulder_x": 18.2,
          "arm_dir": (0.21, -0.978), "upper_arm": 30.0, "forearm": 25.5,
          "neck_y": 153.0, "head_joint_y": 159.5, "head_centre": (0.0, 166.5, 0.0),
          "finger_base": {"Thumb": (2.2, -3.3), "Index": (9.4, -1.8), "Middle": (9.7, 0.0),
                          "Ring": (9.2, 1.8)},
          "finger_tip": {"Thumb": (8.2, -5.0), "Index": (17.0, -2.0), "Middle": (18.2, 0.0),
                         "Ring": (16.5, 2.0)}},
}
