"""Poses and their keys: joint turns given in degrees about the model's axes, turned into
the rotation keys of an animation set, with the keys a straight blend would give dropped.

A pose maps joint names to (x, y, z) degrees, turned about Z first, then X, then Y, all in the
joint's rest axes (which are the model's: X the character's left, Y up, Z back); "HipsMove"
is the hips' shift in centimetres. For the left side: +X swings a limb forward (or bends the
spine back), +Z lifts the left arm sideways, +Y turns toward the character's right. mirror()
gives the right side's angles for the same motion.
"""

import math


def qmul(a, b):
    aw, ax, ay, az = a
    bw, bx, by, bz = b
    return (aw * bw - ax * bx - ay * by - az * bz, aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx, aw * bz + ax * by - ay * bx + az * bw)


def axis_q(axis, degrees):
    h = math.radians(degrees) / 2
    s = math.sin(h)
    return (math.cos(h), axis[0] * s, axis[1] * s, axis[2] * s)


def euler_q(angles):
    """The file's key for the turn: Irrlicht reads a key as the inverse turn, so the key is
    the conjugate of the turn's quaternion."""
    x, y, z = angles
    w, qx, qy, qz = qmul(axis_q((0, 1, 0), y), qmul(axis_q((1, 0, 0), x), axis_q((0, 0, 1), z)))
    return (w, -qx, -qy, -qz)


def mirror(angles):
    x, y, z = angles
    return (x, -y, -z)


def both(pose, joint, angles):
    """Sets the left joint and mirrors it onto the right."""
    pose["Left" + joint] = angles
    pose["Right" + joint] = mirror(angles)


def mix(a, b, t):
    """Blends two poses."""
    out = {}
    for k in set(a) | set(b):
        va = a.get(k, (0.0, 0.0, 0.0))
        vb = b.get(k, (0.0, 0.0, 0.0))
        out[k] = tuple(x + (y - x) * t for x, y in zip(va, vb))
    return out


def add(*poses):
    out = {}
    for p in poses:
        for k, v in p.items():
            o = out.get(k, (0.0, 0.0, 0.0))
            out[k] = tuple(x + y for x, y in zip(o, v))
    return out


def ease(t):
    t = min(max(t, 0.0), 1.0)
    return t * t * (3 - 2 * t)


class Timeline:
    """Frames of an animation set: each segment (first, last, function of the frame giving a
    pose) is sampled every `step` frames and at both ends."""

    def __init__(self):
        self.samples = {}

    def segment(self, first, last, fn, step=5):
        frames = list(range(first, last + 1, step))
        if frames[-1] != last:
            frames.append(last)
        for f in frames:
            self.samples[f] = fn(f)

    def tracks(self, skeleton, tolerance=0.4):
        """Rotation tracks {joint: [(frame, quaternion)]} and the hips' position track, with the
        keys that the blend of their neighbours gives within `tolerance` degrees dropped."""
        names = [n for n, _, _ in skeleton]
        frames = sorted(self.samples)
        joints = sorted({k for s in self.samples.values() for k in s if k in names})
        rot = {}
        for j in joints:
            values = [self.samples[f].get(j, (0.0, 0.0, 0.0)) for f in frames]
            if all(max(abs(c) for c in v) < 0.05 for v in values):
                continue
            keep = thin(frames, values, tolerance)
            rot[j] = [(f, euler_q(v)) for f, v in keep]
        hips_at = skeleton[names.index("Hips")][2]
        moves = [self.samples[f].get("HipsMove", (0.0, 0.0, 0.0)) for f in frames]
        keep = thin(frames, moves, 0.1)
        pos = {"Hips": [(f, tuple(hips_at[k] + m[k] for k in range(3))) for f, m in keep]}
        return rot, pos


def thin(frames, values, tolerance):
    """Keeps the first and last key and every key that a straight blend of the kept
    neighbours misses by more than `tolerance`."""
    keep = [0]
    i = 0
    while i < len(frames) - 1:
        j = i + 2
        while j < len(frames):
            ok = True
            for k in range(i + 1, j):
                t = (frames[k] - frames[i]) / (frames[j] - frames[i])
                guess = [a + (b - a) * t for a, b in zip(values[i], values[j])]
                if max(abs(g - v) for g, v in zip(guess, values[k])) > tolerance:
                    ok = False
                    break
            if not ok:
                break
            j += 1
        keep.append(j - 1)
        i = j - 1
    return [(frames[k], values[k]) for k in keep]
