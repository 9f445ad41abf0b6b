"""The characters' pictures, presets and first-run appearance file, written through Blender's
image writer (run inside Blender).

The faces are the 3D head's own texture sets laid into one picture each (skin, eyes, mouth,
teeth, tongue, where the body's face groups look for them); the skin pictures take the colour
of their face. Garment pictures are small repeating patterns. Every random choice is seeded.
"""

import math
import os
import random
import shutil

import bpy

import head_media
import models as md

SETS = [("Ildara", "Ildara"), ("Linnea", "Linnea"), ("Soraya", "Soraya"), ("Amara", "Amara"),
        ("Nadia", "Nadia")]
# The avatar's presets: name, the texture set whose skin tone he shares.
BOYS = [("Brask", "Linnea"), ("Toren", "Soraya"), ("Okon", "Nadia")]
IRIS = [("Green", "Ildara"), ("Blue", "Linnea"), ("Hazel", "Soraya"), ("Brown", "Amara")]


def load(path):
    image = bpy.data.images.load(path)
    w, h = image.size
    flat = list(image.pixels)
    bpy.data.images.remove(image)
    # rows top to bottom of (r, g, b)
    return [[tuple(flat[4 * (y * w + x):4 * (y * w + x) + 3]) for x in range(w)]
            for y in reversed(range(h))]


def save(path, rows, grey=False):
    head_media.save_picture(path, rows, grey, 86)


def sample(rows, u, v):
    h, w = len(rows), len(rows[0])
    return rows[min(h - 1, max(0, int(v * h)))][min(w - 1, max(0, int(u * w)))]


def blank(w, h, colour):
    return [[colour] * w for _ in range(h)]


def paste(canvas, rows, rect):
    """Puts `rows` into the rectangle (u0, v0, u1, v1) of the canvas, resampled."""
    h, w = len(canvas), len(canvas[0])
    x0, y0, x1, y1 = int(rect[0] * w), int(rect[1] * h), int(rect[2] * w), int(rect[3] * h)
    for y in range(y0, y1):
        for x in range(x0, x1):
            canvas[y][x] = sample(rows, (x - x0 + 0.5) / (x1 - x0), (y - y0 + 0.5) / (y1 - y0))


def skin_tone(face):
    """The skin's colour: the middle of the cheeks of a head skin picture."""
    total, n = [0.0, 0.0, 0.0], 0
    for v in (0.55, 0.6):
        for u in (0.3, 0.35, 0.65, 0.7):
            c = sample(face, u, v)
            total = [a + b for a, b in zip(total, c)]
            n += 1
    return tuple(a / n for a in total)


def shade(c, k):
    return tuple(min(1.0, max(0.0, x * k)) for x in c)


# Where, round each tube of a body, its front lies (the share of the way round its part of the
# picture, from the part's left edge): the torso's rings start at the back, the limbs' at the
# front.
FRONT_AT = {"torso": 0.5, "LeftLeg": 0.0, "RightLeg": 0.0, "LeftArm": 0.0, "RightArm": 0.0}


def light_and_shade(u, v, rects):
    """How light the skin is painted at (u, v): full on the front of the torso and the limbs,
    darker round their sides and darkest behind, as a lamp in front of the character lights
    them; the torso a little darker too towards the crotch. 1 outside the tubes."""
    for name, front in FRONT_AT.items():
        u0, v0, u1, v1 = rects[name]
        if not (u0 <= u < u1 and v0 <= v < v1):
            continue
        turn = 2 * math.pi * ((u - u0) / (u1 - u0) - front)
        k = 1.0 - 0.16 * (1.0 - math.cos(turn)) / 2.0
        if name == "torso":
            k -= 0.05 * max(0.0, 1.0 - (v - v0) / (0.12 * (v1 - v0)))
        return k
    return 1.0


def skin_picture(tone, size, seed, regions=(), painted=(), rects=None):
    """Skin of one tone with a soft mottle and, over the body's tubes in `rects`, the light and
    shade of `light_and_shade`; `painted` lists (rectangle, colour) patches."""
    rnd = random.Random(seed)
    bumps = [(rnd.random(), rnd.random(), rnd.uniform(0.02, 0.08), rnd.uniform(-0.04, 0.04))
             for _ in range(40)]
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            u, v = x / size, y / size
            k = 1.0
            for bu, bv, r, a in bumps:
                d2 = (u - bu) ** 2 + (v - bv) ** 2
                if d2 < 9 * r * r:
                    k += a * math.exp(-d2 / (r * r))
            if rects:
                k *= light_and_shade(u, v, rects)
            colour = shade(tone, k)
            for (u0, v0, u1, v1), paint in painted:
                if u0 <= u < u1 and v0 <= v < v1:
                    colour = shade(paint, 0.97 + 0.03 * math.sin(40 * u))
            row.append(colour)
        rows.append(row)
    return rows


def pattern(size, fn):
    return [[fn(x / size, y / size) for x in range(size)] for y in range(size)]


def rgb(r, g, b):
    return (r / 255.0, g / 255.0, b / 255.0)


def denim(base, seed):
    rnd = random.Random(seed)
    noise = [rnd.uniform(-0.06, 0.06) for _ in range(4096)]

    def fn(u, v):
        twill = 0.06 * math.sin(2 * math.pi * 32 * (u + v))
        k = 1.0 + twill + noise[(int(u * 64) * 64 + int(v * 64)) % 4096]
        return shade(base, k)

    return fn


def knit(base):
    def fn(u, v):
        rib = 0.1 * abs(math.sin(math.pi * 16 * u)) + 0.05 * math.sin(2 * math.pi * 32 * v)
        return shade(base, 0.9 + rib)

    return fn


def plaid(a, b, c):
    def fn(u, v):
        s1 = 1.0 if (u * 4) % 1 < 0.25 else 0.0
        s2 = 1.0 if (v * 4) % 1 < 0.25 else 0.0
        line = 1.0 if (u * 8) % 1 < 0.06 or (v * 8) % 1 < 0.06 else 0.0
        base = a if s1 + s2 == 0 else b if s1 + s2 == 1 else shade(b, 0.8)
        return c if line else base

    return fn


def flowers(ground, petal, centre, seed):
    rnd = random.Random(seed)
    spots = [(rnd.random(), rnd.random()) for _ in range(10)]

    def fn(u, v):
        for su, sv in spots:
            for du in (-1, 0, 1):
                for dv in (-1, 0, 1):
                    x, y = (u - su - du) * 8, (v - sv - dv) * 8
                    r = math.hypot(x, y)
                    if r < 0.25:
                        return centre
                    a = math.atan2(y, x)
                    if r < 0.55 + 0.25 * math.cos(5 * a):
                        return petal
        return ground

    return fn


def leather(base, seed):
    rnd = random.Random(seed)
    cells = [(rnd.random(), rnd.random()) for _ in range(60)]

    def fn(u, v):
        d = min((u - a) ** 2 + (v - b) ** 2 for a, b in cells)
        return shade(base, 0.92 + 0.8 * min(d, 0.01) * 10)

    return fn


def sneaker(upper, trim):
    def fn(u, v):
        if v > 0.85 or v < 0.1:
            return trim
        if 0.45 < u < 0.55:
            return shade(trim, 0.95)
        return upper

    return fn


def manly(face, tone):
    """A man's face picture from a head skin picture: no rouge on the cheeks, lips of the
    skin's own colour, the painted hairline and sideburns of her hair back to skin (his hair
    is a model of its own), the lashes down to a soft lid line and the brows darker."""
    # The forehead's own colour (the cheeks' carries rouge) is the skin's.
    forehead = tuple(0.5 * (a + b) for a, b in zip(sample(face, 0.45, 0.15),
                                                   sample(face, 0.55, 0.15)))
    skin_red = forehead[0] - forehead[1]
    skin_warm = forehead[0] - forehead[2]
    skin_lum = lum(forehead)
    lip = (tone[0] * 0.93, tone[1] * 0.87, tone[2] * 0.85)
    lid = shade(tone, 0.55)
    brow = (0.32, 0.23, 0.18)
    h, w = len(face), len(face[0])
    out = []
    for y, row in enumerate(face):
        v = (y + 0.5) / h
        line = []
        for x, c in enumerate(row):
            u = (x + 0.5) / w
            brows = 0.25 < u < 0.75 and 0.15 < v < 0.3
            eyes = 0.2 < u < 0.8 and 0.2 < v < 0.42
            # How surely a pixel lies on the lips, fading out over the box's border so that
            # the box leaves no edge on the skin.
            lips = min(1.0, max(0.0, min(u - 0.33, 0.67 - u, v - 0.5, 0.68 - v) / 0.03))
            # How surely a pixel is painted hair: warmer and darker than the skin, or (black
            # hair over a dark skin) much darker than it.
            darker = min(1.0, max(0.0, (skin_lum - lum(c) - 0.01) / 0.05))
            hair = max(min(1.0, max(0.0, ((c[0] - c[2]) - skin_warm - 0.01) / 0.06)) * darker,
                       min(1.0, max(0.0, (0.6 * skin_lum - lum(c)) / 0.05)))
            if not (brows or v < 0.14 or u < 0.22 or u > 0.78):
                hair = 0.0
            if brows and hair > 0.0:
                c = tuple(x + (y - x) * hair for x, y in zip(c, brow))
            elif hair > 0.0 and (lum(c) > 0.3 or not eyes):
                c = tuple(x + (y - x) * hair for x, y in zip(c, forehead))
            red = (c[0] - c[1]) - skin_red
            k = min(1.0, max(0.0, red * 12.0))
            # Rouge goes back to skin as light as the pixel's red (rouge keeps the red).
            plain = shade(forehead, c[0] / max(forehead[0], 1e-3))
            target = tuple(p + (q - p) * lips for p, q in zip(plain, lip))
            c = tuple(x + (y - x) * k for x, y in zip(c, target))
            # The lashes, darker than the skin around them (an absolute bound would take a
            # dark skin's whole eye band for lashes).
            if eyes and lum(c) < 0.6 * skin_lum:
                c = tuple(x + (y - x) * 0.75 for x, y in zip(c, lid))
            line.append(c)
        out.append(line)
    return out


def lum(c):
    return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]


def recolour(rows, colour):
    """A hair colour picture: the strands' light and dark kept, in another colour."""
    out = []
    for row in rows:
        out.append([shade(colour, 0.35 + 1.3 * lum(c)) for c in row])
    return out


def band(parts, names, within, y_lo, y_hi):
    """The rectangle of the picture that the named parts' vertices between two heights use
    within the rectangle `within` of the picture, across the whole width of `within` (the
    parts go all the way round)."""
    vs = []
    for part in parts:
        for p, (u, v) in zip(part.pos, part.uv):
            if (y_lo <= p[1] <= y_hi and part.name in names and within[0] <= u <= within[2]
                    and within[1] <= v <= within[3]):
                vs.append(v)
    return (within[0], min(vs), within[2], max(vs) + 1.0 / 256)


def make(root, a, b):
    import character as ch
    data = os.path.join(root, "3DMedia", "Data")
    textures = os.path.join(root, "3DMedia", "Textures")
    for folder in ("Girls", "Boys", "Iris"):
        os.makedirs(os.path.join(data, folder), exist_ok=True)
    mouth = load(os.path.join(textures, "Mouth.jpg"))
    tongue = load(os.path.join(textures, "Tongue.jpg"))
    upper = load(os.path.join(textures, "TeethUpper.jpg"))
    lower = load(os.path.join(textures, "TeethLower.jpg"))
    tones = {}
    parts = a.body_parts()
    torso, legs = md.BODY_UV["torso"], (0.5, 0.0, 1.0, 0.6)
    under_a = [band(parts, ("skin",), torso, 0.0, 87.6), band(parts, ("skin",), torso, 116.0, 135.0),
               band(parts, ("limbs",), legs, 83.6, 200.0)]
    parts = b.body_parts()
    top = b.props["hips_y"] - 22.0
    under_b = [band(parts, ("pelvis",), md.avatar_uv(torso), 0.0, 200.0),
               band(parts, ("limbs",), md.avatar_uv(legs), top, 200.0)]
    for seed, (name, tset) in enumerate(SETS):
        face = load(os.path.join(textures, tset + "Skin.jpg"))
        tone = skin_tone(face)
        tones[name] = (face, tone)
        atlas = blank(1024, 512, tone)
        pieces = [load(os.path.join(textures, tset + "EyeL.jpg")),
                  load(os.path.join(textures, tset + "EyeR.jpg")), face, mouth, lower, upper,
                  tongue]
        for rows, rect in zip(pieces, ch.FACE_ATLAS):
            paste(atlas, rows, rect)
        save(os.path.join(data, "Girls", name + "Face.jpg"), atlas)
        # Her skin, with a plain swimsuit-like base just inside her underwear.
        suit = rgb(236, 232, 224)
        painted = [(rect, suit) for rect in under_a]
        save(os.path.join(data, "Girls", name + "Body.jpg"),
             skin_picture(tone, 256, 10 + seed, painted=painted, rects=md.BODY_UV))
        head_media.write_crlf(os.path.join(data, "Girls", name + ".grl"),
                   ["FaceTexture=" + name + "Face.jpg", "BodyTexture=" + name + "Body.jpg"])
    for seed, (name, tset) in enumerate(BOYS):
        face, tone = tones[tset]
        atlas = skin_picture(tone, 512, 20 + seed,
                             painted=[(rect, rgb(60, 70, 96)) for rect in under_b],
                             rects={n: md.avatar_uv(r) for n, r in md.BODY_UV.items()})
        pieces = [None, None, manly(face, tone), mouth, lower, upper, tongue]
        for rows, rect in zip(pieces, md.AVATAR_FACE):
            if rows:
                paste(atlas, rows, rect)
        save(os.path.join(data, "Boys", name + "Body.jpg"), atlas)
        save(os.path.join(data, "Boys", name + "Anatomy.jpg"), skin_picture(tone, 64, 30 + seed))
        head_media.write_crlf(os.path.join(data, "Boys", name + ".boy"),
                   ["BodyTexture=" + name + "Body.jpg", "AnatomyTexture=" + name + "Anatomy.jpg"])
    for name, tset in IRIS:
        shutil.copyfile(os.path.join(textures, tset + "EyeL.jpg"),
                        os.path.join(data, "Iris", name + ".jpg"))
    # Hair: the head's colours and outlines, and three more colours.
    for name in ("HBlack", "HBrown", "HBlond", "HRed", "HPink", "H1A", "H2A", "H3A"):
        shutil.copyfile(os.path.join(textures, name + ".jpg"), os.path.join(data, name + ".jpg"))
    blond = load(os.path.join(textures, "HBlond.jpg"))
    save(os.path.join(data, "HBlue.jpg"), recolour(blond, rgb(70, 110, 200)))
    save(os.path.join(data, "HJade.jpg"), recolour(blond, rgb(60, 150, 110)))
    for n in (1, 2, 3):
        shutil.copyfile(os.path.join(textures, "H%dA.jpg" % n), os.path.join(data, "H%dB.jpg" % n))
        for colour in ("Black", "Brown", "Red", "Blond"):
            shutil.copyfile(os.path.join(textures, "H%s.jpg" % colour),
                            os.path.join(data, "H%d%sB.jpg" % (n, colour)))
    # Garments.
    white = (1.0, 1.0, 1.0)
    cloth = [
        ("JeansA1.jpg", denim(rgb(70, 100, 150), 1)), ("JeansA2.jpg", denim(rgb(70, 100, 150), 2)),
        ("JeansA1A.jpg", lambda u, v: white), ("JeansA2A.jpg", lambda u, v: white),
        ("sprtshoe1.jpg", sneaker(rgb(245, 240, 236), rgb(220, 120, 140))),
        ("sweater1.jpg", knit(rgb(236, 222, 196))),
        ("marriagering1.jpg", lambda u, v: shade(rgb(236, 200, 110), 0.9 + 0.2 * math.sin(8 * u))),
        ("skirt1.jpg", plaid(rgb(170, 50, 60), rgb(200, 90, 90), rgb(240, 220, 180))),
        ("dress1.jpg", flowers(rgb(90, 130, 200), rgb(250, 240, 250), rgb(250, 210, 90), 3)),
        ("jeans1.jpg", denim(rgb(50, 70, 110), 4)), ("jacket1.jpg", leather(rgb(120, 78, 48), 5)),
        ("tshirt1.jpg", lambda u, v: rgb(60, 110, 90) if (v * 6) % 1 > 0.15 else rgb(230, 230, 220)),
        ("sneaker1.jpg", sneaker(rgb(70, 110, 190), rgb(245, 245, 245))),
        ("shoes1.jpg", leather(rgb(90, 56, 36), 6)),
    ]
    for name, fn in cloth:
        save(os.path.join(data, name), pattern(128, fn), grey=name.endswith("A.jpg"))
    # The first run's appearance: both fully dressed.
    head_media.write_crlf(os.path.join(data, "Character3D.dat"), [
        "GirlHairType=1", "GirlHairColor=red", "GirlBraColor=10008726", "GirlPantiesColor=10008726",
        "GirlToeColor=10061807", "GirlFingerColor=10061807", "GirlNecklaceColor=9359575",
        "GirlBeadsColor=9018971", "GirlBraAlpha=100", "GirlPantiesAlpha=100",
        "GirlLumiraMorph=0", "GirlChestMorph=0", "GirlHipMorph=0", "GirlElfEarsMorph=0",
        "GirlTextureName=Ildara", "GirlJeansOn=True", "GirlSneakerOn=True",
        "GirlSweaterOn=True", "GirlTShirtOn=False", "GirlSkirtOn=False",
        "GirlMarriageRing1On=False", "GirlHorns1On=False", "GirlSkirtHue=0",
        "GirlSkirtAlpha=100", "", "BoyHairType=1", "BoyHairColor=brown",
        "BoyTextureName=Brask", "BoyEyeTextureName=Blue", "BoyJeansOn=True",
        "BoyTShirtOn=True", "BoySneakersOn=True", ""])
