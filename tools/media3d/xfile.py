"""Writes a mesh as a DirectX text file ("xof 0303txt 0032").

One frame holding one mesh: positions, triangles, one normal per position, one texture
coordinate per position and a material list with one material per group (a face's material
index is its group).
"""

import math


def vertex_normals(pos, faces, normal_key):
    acc = [[0.0, 0.0, 0.0] for _ in pos]
    for a, b, c in faces:
        pa, pb, pc = pos[a], pos[b], pos[c]
        u = (pb[0] - pa[0], pb[1] - pa[1], pb[2] - pa[2])
        v = (pc[0] - pa[0], pc[1] - pa[1], pc[2] - pa[2])
        n = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
        for k in (a, b, c):
            t = acc[normal_key[k]]
            t[0] += n[0]
            t[1] += n[1]
            t[2] += n[2]
    out = []
    for k in range(len(pos)):
        n = acc[normal_key[k]]
        ln = math.sqrt(n[0] ** 2 + n[1] ** 2 + n[2] ** 2)
        out.append((0.0, 1.0, 0.0) if ln < 1e-12 else (n[0] / ln, n[1] / ln, n[2] / ln))
    return out


def _num(x, places=4):
    text = ("%%.%df" % places) % x
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def write_x(path, name, pos, normals, uv, faces, face_groups, materials, places=1):
    """materials: list of (diffuse RGBA, specular power, specular RGB, texture file or None)."""
    out = ["xof 0303txt 0032", "", "Frame %s {" % name,
           " FrameTransformMatrix {",
           "  1.000000,0.000000,0.000000,0.000000,0.000000,1.000000,0.000000,0.000000,"
           "0.000000,0.000000,1.000000,0.000000,0.000000,0.000000,0.000000,1.000000;;",
           " }"]
    out += _mesh_lines(name, pos, normals, uv, faces, face_groups, materials, None, None,
                       places, True)
    out += ["}", ""]
    with open(path, "w", newline="\n") as f:
        f.write("\n".join(out))


# Skinned models: a frame tree (the skeleton), one mesh in the root frame with the skin weights
# of every joint, and an animation set with sparse rotation keys.
#
# A skeleton is a list of joints in file order, each (name, parent index or -1, rest place in
# the model's space). Joints have no rest turn, so a joint's offset from its parent is a pure
# translation; Irrlicht numbers the joints in the order their frames appear in the file, which
# is this list's order when it is written depth first, as write_skinned does.

_IDENTITY = (1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0)


def _matrix(tx, ty, tz):
    return ",".join(_num(v, 6) for v in _IDENTITY + (tx, ty, tz, 1)) + ";;"


def _children(skeleton):
    kids = [[] for _ in skeleton]
    for index, (_, parent, _) in enumerate(skeleton):
        if parent >= 0:
            kids[parent].append(index)
    return kids


def depth_first(skeleton):
    """The joints' indexes in the order their frames are written."""
    kids = _children(skeleton)
    order = []

    def visit(j):
        order.append(j)
        for k in kids[j]:
            visit(k)

    visit(0)
    return order


def _listing(rows, per_line=1):
    items = [r + ("," if k + 1 < len(rows) else ";") for k, r in enumerate(rows)]
    return ["".join(items[k:k + per_line]) for k in range(0, len(items), per_line)]


def _mesh_lines(name, pos, normals, uv, faces, face_groups, materials, weights, skeleton,
                places=2, indent=False):
    """The Mesh block: positions, faces, normals, texture points, materials and, when
    `weights` are given (per vertex a list of (joint index, weight)), the skin weights."""
    def p(n):
        return " " * n if indent else ""

    out = [p(1) + "Mesh %sMesh {" % name, p(2) + "%d;" % len(pos)]
    out += _listing(["%s;%s;%s;" % (_num(v[0], places), _num(v[1], places), _num(v[2], places))
                     for v in pos], 4)
    tri = ["3;%d,%d,%d;" % f for f in faces]
    out.append(p(2) + "%d;" % len(faces))
    out += _listing(tri, 6)
    out += [p(2) + "MeshNormals {", p(3) + "%d;" % len(normals)]
    out += _listing(["%s;%s;%s;" % (_num(n[0], 2), _num(n[1], 2), _num(n[2], 2))
                     for n in normals], 4)
    out.append(p(3) + "%d;" % len(faces))
    out += _listing(tri, 6)
    out += [p(2) + "}", p(2) + "MeshTextureCoords {", p(3) + "%d;" % len(uv)]
    out += _listing(["%s;%s;" % (_num(t[0], 3), _num(t[1], 3)) for t in uv], 6)
    out += [p(2) + "}", p(2) + "MeshMaterialList {", p(3) + "%d;" % len(materials),
            p(3) + "%d;" % len(faces)]
    out += _listing(["%d" % g for g in face_groups], 32)
    for diffuse, power, specular, texture in materials:
        out += [p(3) + "Material {",
                p(4) + "%s;%s;%s;%s;;" % tuple(_num(c) for c in diffuse),
                p(4) + "%s;" % _num(power),
                p(4) + "%s;%s;%s;;" % tuple(_num(c) for c in specular),
                p(4) + "0.0000;0.0000;0.0000;;"]
        if texture:
            out += [p(4) + "TextureFilename {", p(5) + '"%s";' % texture, p(4) + "}"]
        out.append(p(3) + "}")
    out.append(p(2) + "}")
    if weights is not None:
        per_joint = [[] for _ in skeleton]
        for v, entries in enumerate(weights):
            for joint, w in entries:
                per_joint[joint].append((v, w))
        used = [j for j in range(len(skeleton)) if per_joint[j]]
        out += ["XSkinMeshHeader {", "4;", "8;", "%d;" % len(used), "}"]
        for j in used:
            jname, _, place = skeleton[j]
            entries = per_joint[j]
            out += ["SkinWeights {", '"%s";' % jname, "%d;" % len(entries)]
            out += _listing(["%d" % v for v, _ in entries], 16)
            out += _listing([_num(w, 3) for _, w in entries], 16)
            out.append(_matrix(-place[0], -place[1], -place[2]))
            out.append("}")
    out.append(p(1) + "}")
    return out


def _frame_lines(skeleton, mesh_lines, frames_only=False):
    kids = _children(skeleton)
    out = []

    def visit(j):
        jname, parent, place = skeleton[j]
        origin = skeleton[parent][2] if parent >= 0 else (0.0, 0.0, 0.0)
        out.append("Frame %s {" % jname)
        out.append("FrameTransformMatrix {")
        out.append(_matrix(place[0] - origin[0], place[1] - origin[1], place[2] - origin[2]))
        out.append("}")
        if j == 0 and mesh_lines:
            out.extend(mesh_lines)
        for k in kids[j]:
            visit(k)
        out.append("}")

    visit(0)
    return out


def _animation_lines(name, ticks, tracks, positions, rest):
    """tracks: {joint name: [(frame, (w, x, y, z)), ...]}; positions: {joint name: [(frame,
    (x, y, z)), ...]} (places in the parent's space)."""
    out = ["AnimTicksPerSecond {", "%d;" % ticks, "}", "AnimationSet %s {" % name]
    names = sorted(set(tracks) | set(positions))
    # A joint with a rotation track and no place keys keeps its rest place only through a
    # key of its own: Irrlicht puts a joint without place keys at its parent's origin.
    for jname in names:
        if jname in rest and jname not in positions:
            positions = dict(positions)
            positions[jname] = [(tracks[jname][0][0], rest[jname])]
    for jname in names:
        out += ["Animation {", "{%s}" % jname]
        for kind, keys, size in ((0, tracks.get(jname), 4), (2, positions.get(jname), 3)):
            if not keys:
                continue
            out += ["AnimationKey {", "%d;" % kind, "%d;" % len(keys)]
            rows = ["%d;%d;%s;;" % (t, size, ",".join(_num(c, 4) for c in value))
                    for t, value in keys]
            out += _listing(rows)
            out.append("}")
        out.append("}")
    out.append("}")
    return out


def write_skinned(path, skeleton, mesh=None, animation=None):
    """Writes the skeleton's frame tree with, in its root frame, `mesh` (a dict with pos,
    normals, uv, faces, groups, materials and weights: per vertex a list of (joint index,
    weight)), and `animation` (name, ticks per second, rotation tracks, position tracks)."""
    lines = ["xof 0303txt 0032", ""]
    mesh_lines = None
    if mesh:
        mesh_lines = _mesh_lines(mesh.get("name", "Body"), mesh["pos"], mesh["normals"],
                                 mesh["uv"], mesh["faces"], mesh["groups"], mesh["materials"],
                                 mesh.get("weights"), skeleton)
    lines += _frame_lines(skeleton, mesh_lines)
    if animation:
        rest = {}
        for jname, parent, place in skeleton:
            origin = skeleton[parent][2] if parent >= 0 else (0.0, 0.0, 0.0)
            rest[jname] = tuple(place[k] - origin[k] for k in range(3))
        name, ticks, tracks, positions = animation
        tracks = dict(tracks)
        for jname in rest:
            tracks.setdefault(jname, [(0, (1.0, 0.0, 0.0, 0.0))])
        lines += _animation_lines(name, ticks, tracks, positions, rest)
    with open(path, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def read_x_mesh(path):
    """The first mesh of one of our own DirectX text files: positions, normals, texture
    coordinates, faces and each face's group."""
    import re
    text = open(path).read()
    start = text.index("Mesh ")
    numbers = re.findall(r"-?\d+(?:\.\d+)?", text[text.index("{", start) + 1:])
    k = 0

    def take(count):
        nonlocal k
        values = numbers[k:k + count]
        k += count
        return values

    n = int(take(1)[0])
    flat = list(map(float, take(3 * n)))
    pos = [tuple(flat[3 * i:3 * i + 3]) for i in range(n)]
    nf = int(take(1)[0])
    faces = []
    for _ in range(nf):
        take(1)
        faces.append(tuple(map(int, take(3))))
    nn = int(take(1)[0])
    flat = list(map(float, take(3 * nn)))
    normals = [tuple(flat[3 * i:3 * i + 3]) for i in range(nn)]
    take(1 + 4 * nf)
    nt = int(take(1)[0])
    flat = list(map(float, take(2 * nt)))
    uv = [tuple(flat[2 * i:2 * i + 2]) for i in range(nt)]
    take(1)  # material count
    take(1)  # face count
    groups = list(map(int, take(nf)))
    return {"pos": pos, "normals": normals, "uv": uv, "faces": faces, "groups": groups}
