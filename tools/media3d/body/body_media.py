"""Makes the full-body characters' media in 3DMedia/Data of a data root: the companion's and
the avatar's skeletons, bodies with their morph meshes, clips, eyes, hair and garments.

Run by make-body-media (inside Blender, which writes the pictures); the models need nothing of
Blender. Arguments after "--": the data root, then what to make ("models", "pictures").
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import character as ch  # noqa: E402
import clips  # noqa: E402
import garments  # noqa: E402
import models as md  # noqa: E402
import xfile  # noqa: E402

# The companion's morph meshes: file, then what changes.
COMPANION_MORPHS = [
    ("ChatGirl-Def1B.X", {}), ("ChatGirl-Ahh1B.X", {"mix": {"BA": 1.0}}),
    ("ChatGirl-Ooh1B.X", {"mix": {"BO": 1.0}}), ("ChatGirl-Blink1B.X", {"mix": {"BBl": 1.0}}),
    ("CharALumira.X", {"mix": {"BIl": 1.0, "BTh": 0.6}}),
    ("ChatGirl-Smile1B.X", {"mix": {"BSm": 1.0}}), ("CharARightBrow.X", {"brow": 1.0}),
    ("ChatGirl-Chest.X", {"chest_extra": 2.4}), ("CharA-Hips1.X", {"hips_extra": 2.4}),
    ("CharA-Elf1.X", {"elf": 1.0}), ("CharA-LookRight.X", {"mix": {"BLr": 1.0}}),
    ("CharA-LookLeft.X", {"mix": {"BLl": 1.0}}),
]
AVATAR_MORPHS = [
    ("Tordo1-Ahh.X", {"mix": {"BA": 1.0}}), ("Tordo1-Ooh.X", {"mix": {"BO": 1.0}}),
    ("Tordo-Anatomy.x", {"muscle": 1.6, "chest_extra": 0.0}),
    ("Tordo1-Blink.X", {"mix": {"BBl": 1.0}}), ("Tordo-Smile1.X", {"mix": {"BSm": 1.0}}),
]


def write_plain(path, mesh):
    """A morph mesh: the same vertices and faces, no skeleton."""
    xfile.write_x(path, "Body", mesh["pos"], mesh["normals"], mesh["uv"], mesh["faces"],
                  mesh["groups"], mesh["materials"], 2)


def write_character(data, c, body_file, morphs, anim_file, timeline, anim_name):
    mats = c.body_materials()
    body = c.mesh(c.body_parts(), mats)
    xfile.write_skinned(os.path.join(data, body_file), c.sk, body)
    for name, change in morphs:
        change = dict(change)
        m = c.mesh(c.body_parts(mix=change.pop("mix", None), brow=change.pop("brow", 0.0),
                                elf=change.pop("elf", 0.0), **change), mats)
        write_plain(os.path.join(data, name), m)
    rot, pos = timeline.tracks(c.sk)
    xfile.write_skinned(os.path.join(data, anim_file), c.sk, None, (anim_name, 30, rot, pos))
    print("%s: %d vertices, %d faces" % (body_file, len(body["pos"]), len(body["faces"])))


def main():
    args = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else sys.argv[1:]
    root = args[0]
    only = args[1:] or ["models", "pictures"]
    data = os.path.join(root, "3DMedia", "Data")
    head = ch.HeadSource(data)
    a = md.Character("A", head)
    b = md.Character("B", head)
    if "models" in only:
        write_character(data, a, "Morvek4.X", COMPANION_MORPHS, "BeachAnims1.X",
                        clips.companion(a.props), "BeachAnims")
        garments.companion(data, a)
        write_character(data, b, "Tordo1.X", AVATAR_MORPHS, "TordoAnim1.X", clips.avatar(b.props),
                        "TordoAnims")
        eyes = b.mesh(b.eyes_parts(), [md.mat(md.WHITE, 40.0, (0.4, 0.4, 0.4))])
        xfile.write_skinned(os.path.join(data, "TordoEyes1.X"), b.sk, eyes)
        garments.avatar(data, b)
    if "pictures" in only:
        import pictures
        pictures.make(root, a, b)


if __name__ == "__main__":
    main()
