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


def write_x(path, name, pos, normals, uv, faces, face_groups, materials):
    """materials: list of (diffuse RGBA, specular power, specular RGB, texture file or None)."""
    out = ["xof 0303txt 0032", "", "Frame %s {" % name,
           " FrameTransformMatrix {",
           "  1.000000,0.000000,0.000000,0.000000,0.000000,1.000000,0.000000,0.000000,"
           "0.000000,0.000000,1.000000,0.000000,0.000000,0.000000,0.000000,1.000000;;",
           " }", " Mesh %sMesh {" % name, "  %d;" % len(pos)]

    def listing(rows, per_line=1):
        items = [r + ("," if k + 1 < len(rows) else ";") for k, r in enumerate(rows)]
        return ["".join(items[k:k + per_line]) for k in range(0, len(items), per_line)]

    out += listing(["%s;%s;%s;" % (_num(p[0], 1), _num(p[1], 1), _num(p[2], 1)) for p in pos], 4)
    tri = ["3;%d,%d,%d;" % f for f in faces]
    out.append("  %d;" % len(faces))
    out += listing(tri, 6)
    out += ["  MeshNormals {", "   %d;" % len(normals)]
    out += listing(["%s;%s;%s;" % (_num(n[0], 2), _num(n[1], 2), _num(n[2], 2))
                    for n in normals], 4)
    out.append("   %d;" % len(faces))
    out += listing(tri, 6)
    out += ["  }", "  MeshTextureCoords {", "   %d;" % len(uv)]
    out += listing(["%s;%s;" % (_num(t[0], 3), _num(t[1], 3)) for t in uv], 6)
    out += ["  }", "  MeshMaterialList {", "   %d;" % len(materials), "   %d;" % len(faces)]
    out += listing(["%d" % g for g in face_groups], 32)
    for diffuse, power, specular, texture in materials:
        out += ["   Material {",
                "    %s;%s;%s;%s;;" % tuple(_num(c) for c in diffuse),
                "    %s;" % _num(power),
                "    %s;%s;%s;;" % tuple(_num(c) for c in specular),
                "    0.0000;0.0000;0.0000;;"]
        if texture:
            out += ["    TextureFilename {", '     "%s";' % texture, "    }"]
        out.append("   }")
    out += ["  }", " }", "}", ""]
    with open(path, "w", newline="\n") as f:
        f.write("\n".join(out))
