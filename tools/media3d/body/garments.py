"""The garments and hair of both characters, each cut from its character's own tubes a little
farther out than the skin and skinned like the skin beneath it, so that it follows every clip.

Garment pictures repeat (a tiling pattern), so each part's texture points run around and
along it in proportion to its size: nothing is stretched.
"""

import math
import os

import figure as fg
import shapes as sh
import xfile
from models import WHITE, mat

SIDES = ("Left", "Right")
TILE = 24.0  # centimetres of cloth per repeat of a garment picture


def rect(length_along, around=60.0):
    return (0.0, 0.0, around / TILE, length_along / TILE)


def skirt_weights(sk, part, top, bottom):
    """Below the hips a skirt follows the thighs, the more the lower it hangs, each side
    mostly its own thigh and the middle both alike, so that a stepping leg carries the cloth
    in front of it."""
    left = fg.weights(sk, ("LeftUpLeg", 1.0))[0][0]
    right = fg.weights(sk, ("RightUpLeg", 1.0))[0][0]
    for k, p in enumerate(part.pos):
        depth = sh.smoothstep(top, bottom, p[1]) * 0.85
        wl = 0.5 + 0.5 * max(-1.0, min(1.0, p[0] / 8.0))
        w = [(j, v * (1 - depth)) for j, v in part.weights[k]]
        w += [(left, depth * wl), (right, depth * (1 - wl))]
        part.weights[k] = [(j, v) for j, v in w if v > 1e-4]


def skirt(F, part, top, bottom, flare, grow=1.0):
    """A skirt from the waist at `top` flaring out to the hem at `bottom`."""
    ys = [top - (top - bottom) * k / 10 for k in range(11)]
    stations = []
    for y in ys:
        base_y = max(y, F.f["butt_y"] + 2.0)
        shape = F.torso_shape(base_y, grow)
        f = 1.0 + flare * sh.smoothstep(F.f["butt_y"] + 4.0, bottom, y)
        zc = F.torso_ring(base_y)[3]
        stations.append(sh.Station((0.0, y, zc), ((0.0, 0.0, 1.0), (1.0, 0.0, 0.0)),
                                   (lambda s, f=f: lambda t: tuple(c * f for c in s(t)))(shape),
                                   F.torso_weights(base_y)))
    sh.tube(part, stations, fg.TORSO_SEGMENTS, rect(top - bottom, 100.0), caps=(False, False),
            displace=lambda p, c: F.torso_bumps(p, c) if p[1] > F.f["butt_y"] - 6 else p)
    skirt_weights(F.sk, part, F.f["butt_y"] + 4.0, bottom)


def finish(c, key, parts, double=True):
    """Turns the parts' faces outward (as the reference build of `key` has them) and, for thin
    cloth, adds their inside."""
    c.oriented(key, parts)
    if double:
        for p in parts:
            sh.double_sided(p)
    return parts


def write(data, c, name, parts, materials, morphs=()):
    """Writes the garment and its morph variants (file, figure changes)."""
    mesh = c.mesh(parts, materials)
    xfile.write_skinned(os.path.join(data, name), c.sk, mesh)
    for file, build in morphs:
        m = c.mesh(build(), materials)
        xfile.write_x(os.path.join(data, file), "Body", m["pos"], m["normals"], m["uv"],
                      m["faces"], m["groups"], materials, 2)


def seat(F, part, top, grow, uv_rect):
    """Trousers' seat: the hips from the waist at `top` down to a rounded crotch a little
    deeper than the body's own, so that it holds the body's whole round there; the legs of the
    trousers run on from inside it."""
    F.torso(part, F.f["torso"][0][0], top, uv_rect, grow=grow, caps=(True, False),
            cap_depth=0.5)


def shade_like_the_legs(F, part):
    """The seat's lower round, where the body's hips taper to the crotch, shows between and over
    the trouser legs: its normals turn to lie as a leg's do, across it, so that the cloth there
    takes the light as the legs beside it and no darker patch in the shape of the round shows
    where it meets them."""
    bottom = F.f["torso"][0][0]
    hip_y = F.at["LeftUpLeg"][1]
    zc = F.torso_ring(bottom)[3]
    normals = sh.part_normals(part)
    inner = getattr(part, "inner_from", len(part.pos))
    for i, p in enumerate(part.pos):
        if p[1] >= hip_y:
            continue
        x, z = p[0], p[2] - zc
        across = math.hypot(x, z)
        flat = sh.norm((x / across, -0.15, z / across)) if across > 0.5 else (0.0, -1.0, 0.0)
        if i >= inner:
            flat = (-flat[0], -flat[1], -flat[2])
        n = sh.norm(sh.lerp(normals[i], flat, sh.smoothstep(hip_y, bottom, p[1])))
        normals[i] = n
    part.normals = normals


CLOTH = mat(WHITE, 6.0, (0.05, 0.05, 0.05))


def companion(data, c):
    def bra(**ch):
        F = c.figure(**ch)
        p = sh.Part("bra", 0)
        F.torso(p, 114.5, 136.5, rect(22.0, 90.0), grow=0.35, caps=(False, False))
        return finish(c, "bra", [p])

    write(data, c, "CharA-Bra1.X", bra(), [mat((0.56, 0.72, 0.58, 1.0), 6.0, (0.05,) * 3)],
          [("CharA-BraBig1.X", lambda: bra(chest_extra=2.4))])

    def panties(**ch):
        F = c.figure(**ch)
        trim, main = sh.Part("trim", 0), sh.Part("panties", 1)
        F.torso(trim, 88.0, 90.8, rect(3.0, 90.0), grow=0.5, caps=(False, False))
        F.torso(main, F.f["torso"][0][0], 88.5, rect(12.0, 90.0), grow=0.38, caps=(True, False))
        for side in SIDES:
            F.leg(main, side, rect(8.0, 50.0), grow=0.38, caps=(False, False), y_min=82.5)
        return finish(c, "panties", [trim, main])

    write(data, c, "CharA-Panties1.x", panties(),
          [mat((0.95, 0.95, 0.93, 1.0), 6.0, (0.05,) * 3), mat((0.56, 0.72, 0.58, 1.0), 6.0, (0.05,) * 3)],
          [("CharA-PantiesBigButt1.X", lambda: panties(hips_extra=2.4))])

    # The necklace: a string round the base of the neck and beads hanging on its front.
    F = c.figure()
    string, beads = sh.Part("string", 0), sh.Part("beads", 1)
    points = []
    for k in range(24):
        t = 2 * math.pi * k / 24
        y = 139.6 - 3.2 * max(0.0, -math.cos(t)) ** 2
        ring = F.torso_ring(y)
        shape = F.torso_shape(y, 0.35)
        o1, o2 = shape(t)
        points.append(((o2, y, ring[3] + o1), F.torso_weights(y)))
    stations = []
    for k in range(25):
        (p, w) = points[k % 24]
        q = points[(k + 1) % 24][0]
        stations.append(sh.Station(p, sh.frame_for(sh.sub(q, p), (0.0, 1.0, 0.0)),
                                   sh.ellipse(0.16, 0.16), w))
    sh.tube(string, stations, 5, (0, 0, 1, 1), caps=(False, False))
    for k in range(8, 17):
        p, w = points[k]
        out = sh.norm((p[0], 0.0, p[2] - 1.0))
        sh.blob(beads, sh.add(p, sh.add(sh.mul(out, 0.45), (0.0, -0.3, 0.0))), (0.5, 0.5, 0.5), w,
                (0.5, 0.5))
    sh.orient(string)
    sh.orient(beads)
    write(data, c, "Necklace1.x", [string, beads],
          [mat((0.85, 0.78, 0.6, 1.0), 20.0, (0.3,) * 3), mat((0.35, 0.62, 0.55, 1.0), 30.0, (0.4,) * 3)])

    def jeans(**ch):
        F = c.figure(**ch)
        legs, top = sh.Part("legs", 0), sh.Part("seat", 1)
        for side in SIDES:
            F.leg(legs, side, rect(85.0, 45.0), grow=0.8, caps=(True, False), y_min=9.5)
        seat(F, top, 99.0, 0.9, rect(22.0, 90.0))
        finish(c, "jeans", [legs, top])
        shade_like_the_legs(F, top)
        return [legs, top]

    write(data, c, "GirlJeans1.x", jeans(), [CLOTH, CLOTH],
          [("GirlJeansBigButt1.X", lambda: jeans(hips_extra=2.4))])

    # Little horns on the crown.
    horns = sh.Part("horns", 0)
    hc = c.props["head_centre"]
    for sx in (1.0, -1.0):
        stations = []
        for k in range(6):
            fr = k / 5
            centre = (sx * (3.4 + 2.6 * fr), hc[1] + 9.0 + 8.0 * fr - 1.5 * fr * fr,
                      hc[2] - 2.0 + 2.5 * fr * fr)
            r = 1.5 * (1 - fr) + 0.15
            stations.append(sh.Station(centre, sh.frame_for((sx * 0.4, 1.0, 0.3), (0.0, 0.0, -1.0)),
                                       sh.ellipse(r, r), fg.weights(c.sk, ("Head", 1.0))))
        sh.tube(horns, stations, 8, (0, 0, 1, 1), caps=(True, True), cap_rings=2)
    sh.orient(horns)
    write(data, c, "horns1.x", [horns], [mat((0.62, 0.2, 0.22, 1.0), 30.0, (0.4,) * 3)])

    for side, file in (("Right", "Sneakers1R.x"), ("Left", "Sneakers1L.x")):
        F = c.figure()
        shoe = sh.Part("shoe", 0)
        F.foot(shoe, side, rect(26.0, 30.0), grow=0.55)
        cuff = sh.Part("cuff", 0)
        F.leg(cuff, side, rect(6.0, 20.0), grow=0.5, caps=(False, False), y_max=13.0)
        write(data, c, file, finish(c, file, [shoe], False) + finish(c, file + "cuff", [cuff]), [CLOTH])

    F = c.figure()
    dress_top, dress_skirt = sh.Part("top", 0), sh.Part("skirt", 0)
    F.torso(dress_top, 96.0, 137.0, rect(41.0, 90.0), grow=0.7, caps=(False, False))
    skirt(F, dress_skirt, 98.0, 52.0, 0.58, grow=0.9)
    write(data, c, "Dress1.x", finish(c, "dress", [dress_top, dress_skirt]), [CLOTH])

    def skirt_parts(**ch):
        F = c.figure(**ch)
        p = sh.Part("skirt", 0)
        skirt(F, p, 104.5, 60.0, 0.48, grow=1.1)
        return finish(c, "skirt", [p])

    write(data, c, "Skirt1.x", skirt_parts(), [CLOTH],
          [("Skirt1BiggButt.x", lambda: skirt_parts(hips_extra=2.4))])

    def sweater(**ch):
        F = c.figure(**ch)
        body, sleeves = sh.Part("body", 0), sh.Part("sleeves", 0)
        F.torso(body, 87.0, 139.8, rect(53.0, 95.0), grow=1.6, caps=(False, False))
        for side in SIDES:
            st = F.arm_stations(side, 1.0)[:-1]
            sh.tube(sleeves, st, fg.ARM_SEGMENTS, rect(46.0, 26.0), caps=(True, False), cap_depth=fg.SHOULDER_CAP)
        return finish(c, "sweater", [body, sleeves])

    write(data, c, "GirlSweater1.x", sweater(), [CLOTH],
          [("girlSweaterBT1.X", lambda: sweater(chest_extra=2.4)),
           ("girlSweaterHips1.X", lambda: sweater(hips_extra=2.4))])

    # The marriage ring on the left ring finger, with its stone.
    band, gem = sh.Part("band", 0), sh.Part("gem", 1)
    at = {n: p for n, _, p in c.sk}
    wrist, fore = at["LeftHand"], at["LeftForeArm"]
    d = sh.norm(sh.sub(wrist, fore))
    base = sh.add(wrist, sh.add(sh.mul(d, 7.8 + 1.4), (0.0, 0.0, 1.25 * F.f["hand_w"] / 3.9)))
    w = fg.weights(c.sk, ("LeftRing1", 1.0))
    stations = []
    for k in range(13):
        t = 2 * math.pi * k / 12
        centre = sh.add(base, sh.add(sh.mul((0.0, 0.0, 1.0), 0.98 * math.cos(t)),
                                     sh.mul(sh.norm(sh.cross(d, (0.0, 0.0, 1.0))), 0.95 * math.sin(t))))
        stations.append(sh.Station(centre, sh.frame_for(d, (0.0, 0.0, 1.0)), sh.ellipse(0.18, 0.28), w))
    sh.tube(band, stations, 6, (0, 0, 1, 1), caps=(False, False))
    for k in range(len(band.pos)):
        band.core[k] = base
    out = sh.norm(sh.cross(d, (0.0, 0.0, 1.0)))
    sh.blob(gem, sh.add(base, sh.mul(out, -1.25)), (0.35, 0.35, 0.35), w, (0.5, 0.5), 4, 6)
    sh.orient(band)
    sh.orient(gem)
    write(data, c, "MarriageRing1.x", [band, gem],
          [mat((1.0, 0.85, 0.45, 1.0), 40.0, (0.6,) * 3), mat((0.8, 0.95, 1.0, 1.0), 60.0, (0.8,) * 3)])

    hair(data, c, "A")


# The avatar's own cuts, made by the head's hair maker, all men's: a classic short cut parted
# to the side, a crew cut and a tousled short cut; each clears the ears and ends at the nape.
# Positions in the head's millimetres.
AVATAR_STYLES = {
    "H1B.x": dict(offset=5.0, fringe_y=0.0, fringe_phi=40.0, side_end=12.0, back_end=-62.0,
                  opening=44.0, rows=24, volume=6.0, sweep=-14.0, seed=55, taper=10.0,
                  side_phi=24.0, hug=-45.0),
    "H2B.x": dict(offset=3.0, fringe_y=0.0, fringe_phi=46.0, side_end=16.0, back_end=-58.0,
                  opening=46.0, rows=20, volume=1.5, sweep=-3.0, seed=44, taper=6.0,
                  side_phi=30.0, hug=-50.0),
    "H3B.x": dict(offset=8.0, fringe_y=0.0, fringe_phi=34.0, side_end=6.0, back_end=-62.0,
                  opening=44.0, rows=24, curl=3.0, curl_period=26.0, volume=8.0, seed=66,
                  side_phi=20.0, hug=-40.0),
}


def avatar_hair(name, columns=None):
    """A hair model by the head's hair maker: the avatar's own cut, or a head's hair (by its
    stem) with `columns` locks around, fewer than the head view's own."""
    import copy
    import head_media
    import hair_mesh
    if columns:
        style = copy.copy(hair_mesh.STYLES[name])
        style.columns = columns
        name = name + "-body"
        hair_mesh.STYLES.setdefault(name, style)
    if name not in hair_mesh.STYLES:
        hair_mesh.STYLES[name] = hair_mesh.Style(**AVATAR_STYLES[name])
    return head_media.two_sided_hair(*hair_mesh.build(name))


def down_the_back(p):
    """Long hair on a body: the head view shows it to the shoulders; on the body the locks
    behind the shoulders fall on down the back (head millimetres), clear of it."""
    x, y, z = p
    f = sh.smoothstep(-110.0, -225.0, y) * sh.smoothstep(20.0, 70.0, z) * (
        1.0 - sh.smoothstep(105.0, 150.0, abs(x)))
    if f <= 0.0:
        return p
    return (x * (1.0 - 0.25 * f), y - 110.0 * f, z + f * max(0.0, 108.0 - z))


# Where her long hair ends down her back: the locks' ends are drawn up together under this
# height (centimetres, as worn), so that the hair ends in one soft line and not in locks of
# every length.
LONG_HAIR_END = 126.0


def even_ends(q):
    x, y, z = q
    if y >= LONG_HAIR_END or z <= 0.0:
        return q
    return (x, LONG_HAIR_END - (LONG_HAIR_END - y) * 0.3, z)


# The land wears each hair actor 20 below its character (the hair's own place, kept in the
# skeleton's binding by the 3D layer), so the hair models stand 20 above the head.
HAIR_LIFT = 20.0


def hair(data, c, key):
    """The hair: the 3D head's three hair models set on the companion's head, the avatar's
    own three cuts on his."""
    hc = c.props["head_centre"]
    s = c.head_scale
    files = (("HA1.x", "BH1"), ("HA2.x", "BH2"), ("HA3.x", "BH3")) if key == "A" else \
        (("H1B.x", None), ("H2B.x", None), ("H3B.x", None))
    for name, stem in files:
        m = avatar_hair(stem, 40) if stem else avatar_hair(name)

        def build(bust=0.0, m=m):
            part = sh.Part("hair", 0)
            part.normals = list(m["normals"])
            for p, uv in zip(m["pos"], m["uv"]):
                if name == "HA1.x":
                    p = down_the_back(p)
                q = (hc[0] + p[0] * s, hc[1] + p[1] * s, hc[2] + p[2] * s)
                if bust and q[2] < 0:
                    for bx in (8.0, -8.0):
                        q = (q[0], q[1], q[2] - bust * math.exp(-((q[0] - bx) / 7.0) ** 2 -
                                                                ((q[1] - 123.5) / 9.0) ** 2))
                if name == "HA1.x":
                    q = even_ends(q)
                q = (q[0], q[1] + HAIR_LIFT, q[2])
                if p[1] > -100:
                    w = fg.weights(c.sk, ("Head", 1.0))
                else:
                    w = fg.blend(c.sk, "Head", "Chest", sh.smoothstep(-100, -190, p[1]))
                part.vertex(q, uv, w, hc)
            part.faces = list(m["faces"])
            return [part]

        morphs = [("HA1BT.x", lambda: build(2.4))] if name == "HA1.x" else []
        write(data, c, name, build(), [mat(WHITE, 20.0, (0.12,) * 3)], morphs)


def avatar(data, c):
    def jeans():
        F = c.figure()
        legs, top = sh.Part("legs", 0), sh.Part("seat", 0)
        for side in SIDES:
            F.leg(legs, side, rect(90.0, 48.0), grow=0.9, caps=(True, False), y_min=9.8)
        seat(F, top, c.props["hips_y"] + 7.0, 1.0, rect(26.0, 95.0))
        finish(c, "boyjeans", [legs, top])
        shade_like_the_legs(F, top)
        return [legs, top]

    write(data, c, "BoyJeans1.x", jeans(), [CLOTH])
    F = c.figure()
    jacket, sleeves = sh.Part("jacket", 0), sh.Part("sleeves", 0)
    F.torso(jacket, c.props["hips_y"] - 6.0, F.f["torso"][-2][0] + 0.5, rect(60.0, 110.0),
            grow=2.0, caps=(False, False))
    for side in SIDES:
        st = F.arm_stations(side, 1.8)[:-1]
        sh.tube(sleeves, st, fg.ARM_SEGMENTS, rect(50.0, 30.0), caps=(True, False), cap_depth=fg.SHOULDER_CAP)
    write(data, c, "jacket1.x", finish(c, "jacket", [jacket, sleeves]), [CLOTH])
    shirt, short = sh.Part("shirt", 0), sh.Part("sleeves", 0)
    F.torso(shirt, c.props["hips_y"] - 3.0, F.f["torso"][-2][0] + 0.3, rect(55.0, 100.0),
            grow=0.9, caps=(False, False))
    for side in SIDES:
        st = F.arm_stations(side, 1.1)[:3]
        sh.tube(short, st, fg.ARM_SEGMENTS, rect(14.0, 28.0), caps=(True, False), cap_depth=fg.SHOULDER_CAP)
    write(data, c, "tshirt1.x", finish(c, "tshirt", [shirt, short]), [CLOTH])
    for side, sneaker, shoe in (("Right", "BoySneakers1R.x", "BoyShoeR.x"),
                                ("Left", "BoySneakers1L.x", "BoyShoeL.x")):
        for name, collar in ((sneaker, 14.0), (shoe, 11.0)):
            p = sh.Part("shoe", 0)
            F.foot(p, side, rect(28.0, 32.0), grow=0.6)
            cuff = sh.Part("cuff", 0)
            F.leg(cuff, side, rect(6.0, 22.0), grow=0.55, caps=(False, False), y_max=collar)
            write(data, c, name, finish(c, name, [p], False) + finish(c, name + "cuff", [cuff]), [CLOTH])
    hair(data, c, "B")
