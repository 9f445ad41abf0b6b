"""Makes the 3D head's media: the head actor, its morph meshes, the hair and their pictures.

Run by make-head-media inside Blender (blender --background --factory-startup --python ...);
the meshes need nothing of Blender and are made with any Python 3 as well.
Arguments after "--": the data root to write into ("3DMedia/..." below it).
"""

import math
import os
import sys
import time
from array import array

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import face_shape  # noqa: E402
import hair_mesh  # noqa: E402
import head_mesh  # noqa: E402
import head_pictures as pics  # noqa: E402
import head_morphs as morphs  # noqa: E402
import xfile  # noqa: E402

HEAD_MATERIALS = [((1.0, 1.0, 1.0, 1.0), 20.0, (0.15, 0.15, 0.15), None)] * 7
HAIR_MATERIALS = [((1.0, 1.0, 1.0, 1.0), 20.0, (0.12, 0.12, 0.12), None)]


def write_head(folder):
    builder = morphs.HeadBuilder()
    faces = None
    targets = []
    for stem, changes, motions in morphs.MORPHS:
        started = time.time()
        parts = builder.build(changes, motions)
        pos, uv, raw_faces, groups, keys, hints = morphs.assemble(parts)
        if faces is None:
            faces = morphs.orient(pos, raw_faces, hints)
        normals = xfile.vertex_normals(pos, faces, keys)
        skin = range(len(parts[0].pos) + len(parts[1].pos),
                     len(parts[0].pos) + len(parts[1].pos) + len(parts[2].pos))
        smooth_eye_corners(morphs.shape_params(changes), pos, normals, skin)
        targets.append((stem, pos, normals, uv, groups))
        print("%s: %d vertices, %.1f s" % (stem, len(pos), time.time() - started))
    # Where the skin folds over itself (beside the eyes' inner corners), a triangle turns its
    # back to the way its surface faces and would not be drawn: such a triangle, folded in any
    # target, is listed a second time the other way round, so one of the two is always drawn.
    folded = sorted(set(f for _, pos, normals, _, _ in targets for f in _folded(pos, normals,
                                                                                faces)))
    all_faces = faces + [(a, c, b) for a, b, c in (faces[f] for f in folded)]
    for stem, pos, normals, uv, groups in targets:
        all_groups = groups + [groups[f] for f in folded]
        for name in [stem + ".tvm"] + (["B1.tva"] if stem == "B1" else []):
            xfile.write_x(os.path.join(folder, name), "Head", pos, normals, uv, all_faces,
                          all_groups, HEAD_MATERIALS)
    print("%d faces, %d of them folded somewhere" % (len(all_faces), len(folded)))


def _folded(pos, normals, faces):
    """The faces whose winding turns away from their vertices' normals."""
    for f, (a, b, c) in enumerate(faces):
        pa, pb, pc = pos[a], pos[b], pos[c]
        u = [pb[k] - pa[k] for k in range(3)]
        v = [pc[k] - pa[k] for k in range(3)]
        n = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
        m = [normals[a][k] + normals[b][k] + normals[c][k] for k in range(3)]
        if n[0] * m[0] + n[1] * m[1] + n[2] * m[2] < 0:
            yield f


def smooth_eye_corners(P, pos, normals, skin):
    """At the corners of the eyes the skin turns sharply into the openings; there the normals
    lean toward those of the uncut lids, so that no dark wedge shades the corners."""
    for n in skin:
        target, weight = face_shape.corner_normal(P, pos[n])
        if target:
            mixed = [a + (b - a) * weight for a, b in zip(normals[n], target)]
            length = math.sqrt(sum(x * x for x in mixed)) or 1.0
            normals[n] = tuple(x / length for x in mixed)


def hair_clearance(pos):
    """The least distance of the hair from the head of any morph target at full weight."""
    least = float("inf")
    for _, changes, _ in morphs.MORPHS:
        P = morphs.shape_params(changes)
        least = min(least, min(face_shape.head_sdf(P, p) for p in pos))
    return least


def write_hair(folder):
    for stem in ("BH1", "BH2", "BH3"):
        pos, uv, faces, keys = hair_mesh.build(stem)
        clearance = hair_clearance(pos)
        if clearance < 2.0:
            raise SystemExit("%s comes within %.1f mm of the head" % (stem, clearance))
        m = two_sided_hair(pos, uv, faces, keys)
        xfile.write_x(os.path.join(folder, stem + ".tvm"), "Hair", m["pos"], m["normals"],
                      m["uv"], m["faces"], [0] * len(m["faces"]), HAIR_MATERIALS)
        print("%s: %d vertices, %d faces, %.1f mm clear of the head" % (stem, len(m["pos"]),
                                                                       len(m["faces"]), clearance))


# The hair's axis: the line up through the skull's middle.
HAIR_AXIS = (0.0, 10.0)
# How far a hair normal leans to the light: the way to the light weighs this many times the
# surface's own.
LEAN = 2.0


def lean_to_light(p, normal):
    """A hair normal leaned to where the lamps light hair from: above, in front of the face and
    a little out from the head's axis at p. A lock lets light through and round it, so that
    where its surface turns from the lamp (the ends that turn under, the inner side of a
    lock) it is lit a little less than where it faces the lamp, not black."""
    rx, rz = p[0] - HAIR_AXIS[0], p[2] - HAIR_AXIS[1]
    out = math.hypot(rx, rz) or 1.0
    way = (0.5 * rx / out, 1.0, 0.5 * rz / out - 0.5)
    size = math.sqrt(sum(c * c for c in way))
    n = [a + LEAN * b / size for a, b in zip(normal, way)]
    length = math.sqrt(sum(c * c for c in n))
    return normal if length < 1e-6 else tuple(c / length for c in n)


def two_sided_hair(pos, uv, faces, keys):
    """A hair model from the hair maker's one layer: its faces turned outward, and the inner
    side, the same vertices again facing inward. The hair is drawn blended, without writing
    depth, in the order of its faces: the inner side first, so that the outer side, wherever
    both face the viewer, lies over it. Both sides' normals lean to the light."""
    faces = [f if _faces_out(pos, f) else (f[0], f[2], f[1]) for f in faces]
    normals = xfile.vertex_normals(pos, faces, keys)
    n = len(pos)
    return {"pos": pos + pos, "uv": uv + uv,
            "normals": [lean_to_light(p, (-a, -b, -c)) for p, (a, b, c) in zip(pos, normals)] +
                       [lean_to_light(p, v) for p, v in zip(pos, normals)],
            "faces": [(a, c, b) for a, b, c in faces] + [(a + n, b + n, c + n) for a, b, c in faces]}


def _faces_out(pos, f):
    pa, pb, pc = (pos[v] for v in f)
    u = [pb[k] - pa[k] for k in range(3)]
    v = [pc[k] - pa[k] for k in range(3)]
    n = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
    h = hair_mesh.outward(pos, f)
    return n[0] * h[0] + n[1] * h[1] + n[2] * h[2] >= 0


def _rgb(r, g, b):
    return (r / 255.0, g / 255.0, b / 255.0)


# The texture sets: name, skin tone (skin, shade, lips, blush, brows, scalp) and the iris's
# inner and outer colour. Every set names its own skin and eyes and the shared mouth pictures.
TEXTURE_SETS = [
    ("Ildara", pics.Tone(_rgb(252, 222, 204), _rgb(220, 160, 136), _rgb(196, 78, 96),
                         _rgb(240, 136, 140), _rgb(96, 44, 32), _rgb(112, 46, 32)),
     _rgb(150, 196, 120), _rgb(56, 112, 70)),
    ("Linnea", pics.Tone(_rgb(250, 228, 220), _rgb(222, 170, 160), _rgb(212, 104, 116),
                         _rgb(244, 150, 156), _rgb(150, 112, 72), _rgb(170, 130, 82)),
     _rgb(150, 190, 230), _rgb(46, 86, 146)),
    ("Soraya", pics.Tone(_rgb(224, 182, 142), _rgb(182, 130, 96), _rgb(172, 84, 82),
                         _rgb(214, 128, 110), _rgb(52, 34, 26), _rgb(46, 30, 22)),
     _rgb(176, 146, 78), _rgb(92, 72, 40)),
    ("Amara", pics.Tone(_rgb(172, 118, 84), _rgb(130, 84, 58), _rgb(134, 66, 64),
                        _rgb(168, 94, 76), _rgb(36, 24, 18), _rgb(30, 20, 16)),
     _rgb(126, 80, 44), _rgb(62, 36, 20)),
    ("Nadia", pics.Tone(_rgb(116, 76, 54), _rgb(84, 52, 38), _rgb(100, 50, 50),
                        _rgb(124, 70, 56), _rgb(26, 18, 14), _rgb(22, 16, 12)),
     _rgb(96, 60, 34), _rgb(44, 28, 16)),
]

HAIR_COLOURS = [
    ("HBlack", _rgb(18, 16, 18), _rgb(74, 66, 70)),
    ("HBrown", _rgb(48, 28, 18), _rgb(132, 88, 56)),
    ("HRed", _rgb(70, 26, 18), _rgb(176, 76, 44)),
    ("HBlond", _rgb(150, 112, 62), _rgb(244, 214, 156)),
    ("HPink", _rgb(150, 48, 100), _rgb(252, 156, 204)),
]


def save_picture(path, rows, grey=False, quality=88):
    """Saves rows of (r, g, b) as a JPEG through Blender's image writer."""
    import bpy

    scene = bpy.context.scene
    scene.view_settings.view_transform = "Standard"
    scene.view_settings.look = "None"
    scene.view_settings.exposure = 0.0
    scene.view_settings.gamma = 1.0
    settings = scene.render.image_settings
    settings.file_format = "JPEG"
    settings.quality = quality
    settings.color_mode = "BW" if grey else "RGB"
    h, w = len(rows), len(rows[0])
    image = bpy.data.images.new("picture", w, h, alpha=False)
    flat = array("f")
    for row in reversed(rows):
        for r, g, b in row:
            flat.extend((r, g, b, 1.0))
    image.pixels.foreach_set(flat)
    image.save_render(path, scene=scene)
    bpy.data.images.remove(image)


def write_crlf(path, lines):
    with open(path, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("cp1252"))


def write_pictures(root, skin_size):
    textures = os.path.join(root, "3DMedia", "Textures")
    sets = os.path.join(root, "3DMedia", "TSets")
    os.makedirs(textures, exist_ok=True)
    os.makedirs(sets, exist_ok=True)
    started = time.time()
    features = pics.SkinFeatures(head_mesh.Layout(), skin_size)
    print("skin layout: %.1f s" % (time.time() - started))
    shared = {"MouthTexture=": "Mouth.jpg", "TongueTexture=": "Tongue.jpg",
              "UTeethTexture=": "TeethUpper.jpg", "LTeethTexture=": "TeethLower.jpg"}
    save_picture(os.path.join(textures, "Mouth.jpg"),
                 pics.paint_gradient(64, 64, _rgb(120, 36, 48), _rgb(58, 14, 22)))
    save_picture(os.path.join(textures, "Tongue.jpg"),
                 pics.paint_gradient(64, 64, _rgb(214, 104, 116), _rgb(176, 72, 86),
                                     stripe=_rgb(160, 60, 74)))
    teeth = pics.paint_teeth(256, 64)
    save_picture(os.path.join(textures, "TeethUpper.jpg"), teeth)
    save_picture(os.path.join(textures, "TeethLower.jpg"), teeth)
    for seed, (name, tone, iris_in, iris_out) in enumerate(TEXTURE_SETS):
        save_picture(os.path.join(textures, name + "Skin.jpg"),
                     pics.paint_skin(features, tone, seed + 1))
        save_picture(os.path.join(textures, name + "EyeL.jpg"),
                     pics.paint_eye(128, iris_in, iris_out, False))
        save_picture(os.path.join(textures, name + "EyeR.jpg"),
                     pics.paint_eye(128, iris_in, iris_out, True))
        write_crlf(os.path.join(sets, name + ".tst"), [
            "SkinTexture=" + name + "Skin.jpg",
            "REyeTexture=" + name + "EyeR.jpg",
            "LEyeTexture=" + name + "EyeL.jpg",
            "MouthTexture=" + shared["MouthTexture="],
            "TongueTexture=" + shared["TongueTexture="],
            "UTeethTexture=" + shared["UTeethTexture="],
            "LTeethTexture=" + shared["LTeethTexture="],
            "ModelFile=B1.tva"])
        print("%s: %.1f s" % (name, time.time() - started))
    for seed, (name, dark, light) in enumerate(HAIR_COLOURS):
        save_picture(os.path.join(textures, name + ".jpg"),
                     pics.paint_hair_colour(256, 256, dark, light, 100 + seed))
    for seed, (name, tips, curly) in enumerate((("H1A", 0.06, False), ("H2A", 0.03, False),
                                                 ("H3A", 0.08, True))):
        save_picture(os.path.join(textures, name + ".jpg"),
                     pics.paint_hair_alpha(256, 256, 200 + seed, tips, curly), grey=True)


def write_profile(root):
    """The face profile a first run starts from: Mira's look."""
    folder = os.path.join(root, "3DMedia", "Data", "Profiles")
    os.makedirs(folder, exist_ok=True)
    lines = ["TextureSet=Ildara", "HairColor=red", "HairModel=natural"]
    lines += [key + "=0" for key in ("Asian", "African", "Arabic", "Age", "Happy", "Sad", "Mad",
                                     "Thin", "Fat", "Ildara", "Teskel")]
    lines += ["Background=3DMedia\\Textures\\Beach1.jpg", ""]
    write_crlf(os.path.join(folder, "LastRun.3p1"), lines)


def main():
    args = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else sys.argv[1:]
    root = args[0]
    data = os.path.join(root, "3DMedia", "Data")
    os.makedirs(data, exist_ok=True)
    only = args[1:] or ["head", "hair", "pictures"]
    if "head" in only:
        write_head(data)
    if "hair" in only:
        write_hair(data)
    if "pictures" in only:
        write_pictures(root, int(os.environ.get("HEAD_SKIN_SIZE", "1024")))
        write_profile(root)


if __name__ == "__main__":
    main()
