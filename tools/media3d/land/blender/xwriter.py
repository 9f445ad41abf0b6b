"""Writes DirectX text .x files ("xof 0303txt 0032") from Blender meshes.

Blender is right-handed with Z up; the .x files are left-handed with Y up, as the 3D layer
expects: a point (x, y, z) of Blender becomes (x, z, y). Blender's texture v runs up, the file's
runs down.

Irrlicht takes a face whose corners turn clockwise, seen from the front in the file's space, as
front-facing; after the swap Blender's corner order runs the other way, so each triangle is
written with its last two corners exchanged.

A model is a list of parts. A part is a frame with a rest transform (a translation), one mesh
and the parts below it; a mesh's material index is the group number of its faces. An animation
gives, per frame name, a list of (time, rotation quaternion, scale, translation) keys.
"""

import math

import bmesh


def _number(value, decimals=6):
    text = "%.*f" % (decimals, value)
    return text[1:] if text.startswith("-") and float(text) == 0 else text


def to_file_space(vector):
    return (vector[0], vector[2], vector[1])


class MeshData:
    """Triangles with one normal and one texture point per corner, merged where all agree."""

    def __init__(self):
        self.positions = []
        self.normals = []
        self.uvs = []
        self.faces = []      # (a, b, c)
        self.materials = []  # per face
        self._index = {}

    def corner(self, position, normal, uv):
        key = (tuple(round(c, 5) for c in position), tuple(round(c, 4) for c in normal),
               (round(uv[0], 5), round(uv[1], 5)))
        if key not in self._index:
            self._index[key] = len(self.positions)
            self.positions.append(position)
            self.normals.append(normal)
            self.uvs.append(uv)
        return self._index[key]

    def add_triangle(self, corners, material):
        self.faces.append(tuple(self.corner(*c) for c in corners))
        self.materials.append(material)


def add_object(data, obj, depsgraph, material_of_slot, offset=(0.0, 0.0, 0.0), uv_of_face=None,
               normal_override=None):
    """Adds `obj` as evaluated (modifiers applied), in its world place less `offset`.

    `material_of_slot` maps the object's material slot to the file's material index;
    `uv_of_face(polygon, centre)`, when given, sets one texture point for a whole face (palette
    colours); `normal_override`, when given, is the normal of every corner (in Blender space).
    """
    import bpy
    from mathutils import Matrix, Vector

    mesh = bpy.data.meshes.new_from_object(obj.evaluated_get(depsgraph))
    mesh.transform(Matrix.Translation(-Vector(offset)) @ obj.matrix_world)
    bm = bmesh.new()
    bm.from_mesh(mesh)
    bmesh.ops.triangulate(bm, faces=bm.faces[:])
    bm.to_mesh(mesh)
    bm.free()
    mesh.calc_normals_split()
    uv_layer = mesh.uv_layers.active
    for polygon in mesh.polygons:
        fixed_uv = uv_of_face(polygon, polygon.center) if uv_of_face else None
        corners = []
        for loop_index in polygon.loop_indices:
            loop = mesh.loops[loop_index]
            position = mesh.vertices[loop.vertex_index].co
            normal = normal_override if normal_override else loop.normal
            if fixed_uv is not None:
                uv = fixed_uv
            elif uv_layer:
                u, v = uv_layer.data[loop_index].uv
                uv = (u, 1.0 - v)
            else:
                uv = (0.0, 0.0)
            corners.append((to_file_space(position), to_file_space(normal), uv))
        corners[1], corners[2] = corners[2], corners[1]
        data.add_triangle(corners, material_of_slot(polygon.material_index))
    bpy.data.meshes.remove(mesh)


def _mesh_text(name, data, materials, indent):
    pad = "  " * indent
    lines = ["%sMesh %s {" % (pad, name), "%s  %d;" % (pad, len(data.positions))]
    lines += ["%s  %s;%s;%s;%s" % (pad, *map(_number, p), "," if i + 1 < len(data.positions) else ";")
              for i, p in enumerate(data.positions)]
    lines.append("%s  %d;" % (pad, len(data.faces)))
    lines += ["%s  3;%d,%d,%d;%s" % (pad, *f, "," if i + 1 < len(data.faces) else ";")
              for i, f in enumerate(data.faces)]
    lines += ["%s  MeshNormals {" % pad, "%s    %d;" % (pad, len(data.normals))]
    for i, n in enumerate(data.normals):
        length = math.sqrt(sum(c * c for c in n)) or 1.0
        # Four decimals: Blender's normals differ in the last float bits from run to run.
        lines.append("%s    %s;%s;%s;%s" % (pad, *(_number(c / length, 4) for c in n),
                                            "," if i + 1 < len(data.normals) else ";"))
    lines.append("%s    %d;" % (pad, len(data.faces)))
    lines += ["%s    3;%d,%d,%d;%s" % (pad, *f, "," if i + 1 < len(data.faces) else ";")
              for i, f in enumerate(data.faces)]
    lines.append("%s  }" % pad)
    lines += ["%s  MeshTextureCoords {" % pad, "%s    %d;" % (pad, len(data.uvs))]
    lines += ["%s    %s;%s;%s" % (pad, _number(u), _number(v), "," if i + 1 < len(data.uvs) else ";")
              for i, (u, v) in enumerate(data.uvs)]
    lines.append("%s  }" % pad)
    lines += ["%s  MeshMaterialList {" % pad, "%s    %d;" % (pad, len(materials)),
              "%s    %d;" % (pad, len(data.materials))]
    lines += ["%s    %d%s" % (pad, m, "," if i + 1 < len(data.materials) else ";")
              for i, m in enumerate(data.materials)]
    for index, material in enumerate(materials):
        lines += _material_text("%s_%d" % (name, index), material, indent + 2)
    lines.append("%s  }" % pad)
    lines.append("%s}" % pad)
    return lines


def _material_text(name, material, indent):
    """`material`: dict with "texture" (a file name or None), "diffuse" (r, g, b, a),
    "power", "specular" (r, g, b) and "emissive" (r, g, b)."""
    pad = "  " * indent
    diffuse = material.get("diffuse", (1.0, 1.0, 1.0, 1.0))
    specular = material.get("specular", (0.0, 0.0, 0.0))
    emissive = material.get("emissive", (0.0, 0.0, 0.0))
    lines = ["%sMaterial %s {" % (pad, name),
             "%s  %s;;" % (pad, ";".join(_number(c) for c in diffuse)),
             "%s  %s;" % (pad, _number(material.get("power", 8.0))),
             "%s  %s;;" % (pad, ";".join(_number(c) for c in specular)),
             "%s  %s;;" % (pad, ";".join(_number(c) for c in emissive))]
    if material.get("texture"):
        lines += ["%s  TextureFilename {" % pad, '%s    "%s";' % (pad, material["texture"]),
                  "%s  }" % pad]
    lines.append("%s}" % pad)
    return lines


class Part:
    def __init__(self, name, data, materials, rest=(0.0, 0.0, 0.0), children=()):
        self.name = name
        self.data = data
        self.materials = materials
        self.rest = rest  # translation from the parent, in Blender space
        self.children = list(children)


def _matrix_text(translation, indent):
    pad = "  " * indent
    x, y, z = to_file_space(translation)
    rows = ["1.000000,0.000000,0.000000,0.000000,", "0.000000,1.000000,0.000000,0.000000,",
            "0.000000,0.000000,1.000000,0.000000,",
            "%s,%s,%s,1.000000;;" % (_number(x), _number(y), _number(z))]
    return (["%sFrameTransformMatrix {" % pad] + ["%s  %s" % (pad, r) for r in rows] +
            ["%s}" % pad])


def _frame_text(part, indent):
    pad = "  " * indent
    lines = ["%sFrame %s {" % (pad, part.name)] + _matrix_text(part.rest, indent + 1)
    if part.data is not None and part.data.faces:
        lines += _mesh_text(part.name + "Mesh", part.data, part.materials, indent + 1)
    for child in part.children:
        lines += _frame_text(child, indent + 1)
    lines.append("%s}" % pad)
    return lines


def rotation_key(axis, degrees):
    """The key quaternion (w, x, y, z) of a turn by `degrees` about `axis` (Blender space),
    in the file's convention."""
    x, y, z = to_file_space(axis)
    half = math.radians(degrees) / 2
    s = math.sin(half)
    return (math.cos(half), x * s, y * s, z * s)


def _animation_text(name, ticks_per_second, tracks):
    lines = ["AnimTicksPerSecond {", "  %d;" % ticks_per_second, "}",
             "AnimationSet %s {" % name]
    for frame_name, keys in tracks:
        lines += ["  Animation {", "    {%s}" % frame_name]
        rotation = ["%d;4;%s;;" % (t, ",".join(_number(c) for c in q)) for t, q, _, _ in keys]
        scale = ["%d;3;%s;;" % (t, ",".join(_number(c) for c in s)) for t, _, s, _ in keys]
        position = ["%d;3;%s;;" % (t, ",".join(_number(c) for c in to_file_space(p)))
                    for t, _, _, p in keys]
        for kind, entries in ((0, rotation), (1, scale), (2, position)):
            lines += ["    AnimationKey {", "      %d;" % kind, "      %d;" % len(entries)]
            lines += ["      %s%s" % (e, "," if i + 1 < len(entries) else ";")
                      for i, e in enumerate(entries)]
            lines.append("    }")
        lines.append("  }")
    lines.append("}")
    return lines


def write_x(path, root, animation=None):
    """Writes the part tree `root`; `animation` is (name, ticks per second, tracks)."""
    lines = ["xof 0303txt 0032", ""] + _frame_text(root, 0)
    if animation:
        lines += _animation_text(*animation)
    with open(path, "w", newline="\r\n") as out:
        out.write("\n".join(lines) + "\n")
