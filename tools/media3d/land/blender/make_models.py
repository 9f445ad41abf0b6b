"""Builds the 3D land's models in Blender and writes them as .x files into the Levels folder.

Run headless:  blender --background --factory-startup --python make_models.py -- <Levels folder>

Units are the land's world units (about a centimetre); in Blender Z is up and a model's front
looks along -Y, which the files turn into Y up and -Z. Every random choice is seeded, and
Blender's noise textures are fixed functions, so each run writes the same files.
"""

import math
import os
import random
import sys

import bmesh
import bpy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import card_outline  # noqa: E402
import xwriter  # noqa: E402

TEXTURE = {name: {"texture": name} for name in (
    "bark.jpg", "leaves.jpg", "cypress.jpg", "stone.jpg", "rock.jpg", "wood.jpg", "iron.jpg",
    "water.jpg", "sea.jpg", "gull.jpg", "Sanctuary_sky.jpg")}


def clear_scene():
    bpy.ops.object.select_all(action="SELECT")
    bpy.ops.object.delete()
    for collection in (bpy.data.meshes, bpy.data.textures):
        for item in list(collection):
            collection.remove(item)


def active():
    return bpy.context.view_layer.objects.active


def smooth(obj, angle=None):
    for polygon in obj.data.polygons:
        polygon.use_smooth = True
    if angle is not None:
        obj.data.use_auto_smooth = True
        obj.data.auto_smooth_angle = math.radians(angle)
    return obj


def displace(obj, strength, size, kind="CLOUDS", depth=2):
    texture = bpy.data.textures.new("%s_noise%d" % (obj.name, len(bpy.data.textures)), kind)
    texture.noise_scale = size
    if kind == "CLOUDS":
        texture.noise_depth = depth
    modifier = obj.modifiers.new("displace", "DISPLACE")
    modifier.texture = texture
    modifier.texture_coords = "GLOBAL"
    modifier.strength = strength
    modifier.mid_level = 0.5
    return obj


def scale_uv(obj, su, sv=None):
    sv = su if sv is None else sv
    for item in obj.data.uv_layers.active.data:
        item.uv = (item.uv[0] * su, item.uv[1] * sv)
    return obj


def sphere(radius, location, scale=(1, 1, 1), segments=16, rings=8):
    """A UV sphere built here rather than by Blender's operator, whose vertex order differs
    from run to run. Its texture wraps once round (u) and runs from the bottom pole up (v)."""
    bm = bmesh.new()
    uv = bm.loops.layers.uv.new()
    bottom = bm.verts.new((0, 0, -radius))
    top = bm.verts.new((0, 0, radius))
    circles = []
    for ring_index in range(1, rings):
        polar = math.pi * ring_index / rings
        circles.append(ring(bm, radius * math.sin(polar), -radius * math.cos(polar), segments))

    def add(corners, uvs):
        face = bm.faces.new(corners)
        for loop, point in zip(face.loops, uvs):
            loop[uv].uv = point
    for i in range(segments):
        u0, u1 = i / segments, (i + 1) / segments
        add((bottom, circles[0][(i + 1) % segments], circles[0][i]),
            (((u0 + u1) / 2, 0), (u1, 1 / rings), (u0, 1 / rings)))
        for k in range(rings - 2):
            v0, v1 = (k + 1) / rings, (k + 2) / rings
            lower, upper = circles[k], circles[k + 1]
            add((lower[i], lower[(i + 1) % segments], upper[(i + 1) % segments], upper[i]),
                ((u0, v0), (u1, v0), (u1, v1), (u0, v1)))
        add((top, circles[-1][i], circles[-1][(i + 1) % segments]),
            (((u0 + u1) / 2, 1), (u0, 1 - 1 / rings), (u1, 1 - 1 / rings)))
    # The scale goes into the mesh, as Blender's operators put it, so that a displacement is
    # not scaled with it.
    bmesh.ops.scale(bm, vec=scale, verts=bm.verts[:])
    mesh = bpy.data.meshes.new("sphere")
    bm.to_mesh(mesh)
    bm.free()
    obj = bpy.data.objects.new("sphere", mesh)
    bpy.context.collection.objects.link(obj)
    obj.location = location
    bpy.context.view_layer.objects.active = obj
    return smooth(obj)


def ico(radius, location, scale=(1, 1, 1), subdivisions=2):
    bpy.ops.mesh.primitive_ico_sphere_add(subdivisions=subdivisions, radius=radius,
                                          location=location, scale=scale)
    return smooth(active())


def cylinder(radius, depth, location, rotation=(0, 0, 0), vertices=12, top=None):
    if top is None:
        bpy.ops.mesh.primitive_cylinder_add(vertices=vertices, radius=radius, depth=depth,
                                            location=location, rotation=rotation)
    else:
        bpy.ops.mesh.primitive_cone_add(vertices=vertices, radius1=radius, radius2=top,
                                        depth=depth, location=location, rotation=rotation)
    return smooth(active(), 50)


def box(size, location, rotation=(0, 0, 0), bevel=0.0):
    bpy.ops.mesh.primitive_cube_add(size=1, location=location, rotation=rotation, scale=size)
    obj = active()
    if bevel:
        modifier = obj.modifiers.new("bevel", "BEVEL")
        modifier.width = bevel
        modifier.segments = 2
    return smooth(obj, 35)


def mesh_of(objects, offset=(0, 0, 0)):
    """`objects`: (object, material index[, options]) triples, joined into one mesh."""
    bpy.context.view_layer.update()
    depsgraph = bpy.context.evaluated_depsgraph_get()
    data = xwriter.MeshData()
    for entry in objects:
        obj, material = entry[0], entry[1]
        options = entry[2] if len(entry) > 2 else {}
        xwriter.add_object(data, obj, depsgraph, lambda _slot, m=material: m, offset=offset,
                           **options)
    return data


def write_static(folder, name, objects, materials):
    root = xwriter.Part(name, mesh_of(objects), materials)
    xwriter.write_x(os.path.join(folder, name + ".x"), root)


# ---------------------------------------------------------------------------------------------
# The sky, the sea and the grass blade.

def sky_sphere(folder):
    clear_scene()
    obj = sphere(100, (0, 0, 0), segments=48, rings=24)
    bm = bmesh.new()
    bm.from_mesh(obj.data)
    bmesh.ops.reverse_faces(bm, faces=bm.faces[:], flip_multires=False)
    bm.to_mesh(obj.data)
    bm.free()
    root = xwriter.Part("SkySphere", mesh_of([(obj, 0)]), [TEXTURE["Sanctuary_sky.jpg"]])
    xwriter.write_x(os.path.join(folder, "skysphere1.X"), root)


def sea(folder):
    clear_scene()
    bpy.ops.mesh.primitive_grid_add(x_subdivisions=16, y_subdivisions=16, size=28000)
    obj = scale_uv(active(), 56)
    material = dict(TEXTURE["sea.jpg"], specular=(0.3, 0.3, 0.3), power=24.0)
    write_static(folder, "sea", [(obj, 0, {"normal_override": (0, 0, 1)})], [material])


def grass_blade(folder):
    """One card, 14 wide and 7 high, standing on its bottom edge, cut to a four-cornered
    outline round its picture's blades (card_outline.py; make_land_media paints Flower1.dds
    first): two triangles a side as the whole rectangle had, and far fewer clear pixels to fill.
    More corners would hug the mound a little closer, but each copy's triangles cost as much to
    set up as a few hundred pixels cost to fill. Both sides face out, the back mirrored so
    that it shows the same picture upright, and every corner's normal points up so that the
    blades take the light as the ground does."""
    clear_scene()
    width, height, alpha = card_outline.read_alpha(os.path.join(folder, "Flower1.dds"))
    corners = card_outline.outline(width, height, alpha, 4)
    sides = []
    for side, mirror in (("front", 1), ("back", -1)):
        bm = bmesh.new()
        uv = bm.loops.layers.uv.new()
        face = bm.faces.new([bm.verts.new((mirror * (u * 14 - 7), 0, v * 7)) for u, v in corners])
        for loop, (u, v) in zip(face.loops, corners):
            loop[uv].uv = (u, v)
        mesh = bpy.data.meshes.new("GrassBlade_" + side)
        bm.to_mesh(mesh)
        bm.free()
        obj = bpy.data.objects.new("GrassBlade_" + side, mesh)
        bpy.context.scene.collection.objects.link(obj)
        sides.append((obj, 0, {"normal_override": (0, 0, 1)}))
    root = xwriter.Part("GrassBlade", mesh_of(sides), [{}])
    xwriter.write_x(os.path.join(folder, "grass1.x"), root)


# ---------------------------------------------------------------------------------------------
# Trees, shrubs and rocks.

def broadleaf_tree(folder):
    clear_scene()
    rng = random.Random(11)
    parts = [(cylinder(17, 240, (0, 0, 120), top=9, vertices=10), 0)]
    for angle, lean in ((0.3, 0.55), (2.4, 0.6), (4.3, 0.5)):
        length = 120
        direction = (math.cos(angle) * math.sin(lean), math.sin(angle) * math.sin(lean),
                     math.cos(lean))
        centre = (direction[0] * length / 2, direction[1] * length / 2,
                  170 + direction[2] * length / 2)
        rotation = (0, lean, angle)
        parts.append((cylinder(7, length, centre, rotation=rotation, top=3, vertices=8), 0))
    canopy = [(0, 0, 330, 120), (70, 30, 290, 85), (-75, 20, 295, 90), (20, -70, 300, 85),
              (-20, 75, 300, 80), (0, 0, 400, 85), (60, -40, 360, 70), (-55, -45, 355, 70)]
    for x, y, z, r in canopy:
        blob = ico(r, (x + rng.uniform(-8, 8), y + rng.uniform(-8, 8), z), subdivisions=3,
                   scale=(1, 1, 0.82))
        displace(blob, 26, 38)
        scale_uv(blob, 3)
        parts.append((blob, 1))
    for obj, _ in parts[:4]:
        scale_uv(obj, 2, 3)
    write_static(folder, "tree1", parts, [TEXTURE["bark.jpg"], TEXTURE["leaves.jpg"]])


def cypress(folder):
    clear_scene()
    trunk = cylinder(11, 90, (0, 0, 45), top=7, vertices=8)
    scale_uv(trunk, 1, 1)
    body = sphere(1, (0, 0, 300), scale=(62, 62, 250), segments=20, rings=14)
    displace(body, 18, 22)
    scale_uv(body, 3, 6)
    tip = ico(40, (0, 0, 510), scale=(0.8, 0.8, 1.3), subdivisions=2)
    displace(tip, 10, 20)
    scale_uv(tip, 2)
    write_static(folder, "tree2", [(trunk, 0), (body, 1), (tip, 1)],
                 [TEXTURE["bark.jpg"], TEXTURE["cypress.jpg"]])


def shrub(folder):
    clear_scene()
    parts = []
    for x, y, z, r in ((0, 0, 30, 42), (34, 10, 24, 32), (-30, 14, 22, 30), (6, -28, 22, 28)):
        blob = ico(r, (x, y, z), subdivisions=3, scale=(1, 1, 0.85))
        displace(blob, 14, 16)
        scale_uv(blob, 2)
        parts.append((blob, 0))
    write_static(folder, "shrub1", parts, [TEXTURE["leaves.jpg"]])


def rock(folder, name, scale, strength, size):
    clear_scene()
    obj = ico(50, (0, 0, 22), scale=scale, subdivisions=3)
    displace(obj, strength, size, kind="CLOUDS", depth=3)
    obj.data.use_auto_smooth = True
    obj.data.auto_smooth_angle = math.radians(60)
    scale_uv(obj, 2)
    write_static(folder, name, [(obj, 0)], [TEXTURE["rock.jpg"]])


# ---------------------------------------------------------------------------------------------
# The bench, the fountain and the stepping stones.

def bench(folder):
    """150 long, the seat 44 high; it faces -Y."""
    clear_scene()
    wood, iron = 0, 1
    parts = []
    for i in range(4):
        parts.append((box((150, 9, 3.5), (0, -16 + i * 10.5, 44), bevel=0.8), wood))
    for i in range(3):
        z = 58 + i * 11
        y = 24 + (z - 58) * 0.2
        parts.append((box((150, 3, 9), (0, y, z), rotation=(-0.2, 0, 0), bevel=0.8), wood))
    for side in (-68, 68):
        parts.append((box((4, 4, 42), (side, -20, 21)), iron))
        parts.append((box((4, 4, 90), (side, 22, 45), rotation=(-0.2, 0, 0)), iron))
        parts.append((box((4, 46, 4), (side, 1, 40)), iron))
        parts.append((box((6, 40, 4), (side, -2, 64), bevel=1), iron))
        parts.append((box((4, 4, 22), (side, -20, 53)), iron))
    for obj, material in parts:
        scale_uv(obj, 1 if material == wood else 0.5)
    write_static(folder, "bench", parts, [TEXTURE["wood.jpg"], TEXTURE["iron.jpg"]])


def ring(bm, radius, z, count=32):
    return [bm.verts.new((radius * math.cos(2 * math.pi * i / count),
                          radius * math.sin(2 * math.pi * i / count), z)) for i in range(count)]


def bridge(bm, lower, upper):
    count = len(lower)
    for i in range(count):
        bm.faces.new((lower[i], lower[(i + 1) % count], upper[(i + 1) % count], upper[i]))


def lathe(name, profile, count=32):
    """A round body from `profile`, (radius, height) pairs from the outside bottom inwards;
    the last point, at radius 0, closes it."""
    bm = bmesh.new()
    rings = [ring(bm, r, z, count) if r > 0 else None for r, z in profile]
    for lower, upper in zip(rings, rings[1:]):
        if upper is None:
            centre = bm.verts.new((0, 0, profile[-1][1]))
            for i in range(count):
                bm.faces.new((lower[i], lower[(i + 1) % count], centre))
        else:
            bridge(bm, lower, upper)
    uv = bm.loops.layers.uv.new()
    for face in bm.faces:
        points = [loop.vert.co for loop in face.loops]
        if max(p.z for p in points) - min(p.z for p in points) < 1e-4:
            # A flat ring or disc: the picture laid flat on it.
            for loop in face.loops:
                loop[uv].uv = (loop.vert.co.x / 50, loop.vert.co.y / 50)
            continue
        # Round the axis: the angle runs on across the seam, so no face takes the whole
        # picture squeezed between its corners.
        angles = [math.atan2(p.y, p.x) if math.hypot(p.x, p.y) > 1e-6 else None for p in points]
        known = [a for a in angles if a is not None]
        if max(known) - min(known) > math.pi:
            known = [a + 2 * math.pi if a < 0 else a for a in known]
            angles = [None if a is None else (a + 2 * math.pi if a < 0 else a) for a in angles]
        middle = sum(known) / len(known)
        for loop, angle in zip(face.loops, angles):
            x, y, z = loop.vert.co
            around = middle if angle is None else angle
            loop[uv].uv = (around / (2 * math.pi) * 4, z / 40 + math.hypot(x, y) / 40)
    mesh = bpy.data.meshes.new(name)
    bm.to_mesh(mesh)
    bm.free()
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.collection.objects.link(obj)
    return smooth(obj, 40)


def fountain(folder):
    clear_scene()
    stone, water = 0, 1
    basin = lathe("basin", [(80, 0), (82, 4), (80, 34), (84, 36), (84, 38), (72, 38), (70, 36),
                            (70, 10), (0, 10)], count=40)
    column = lathe("column", [(20, 10), (14, 18), (11, 60), (14, 74), (12, 80), (0, 80)])
    bowl = lathe("bowl", [(12, 78), (30, 86), (42, 96), (40, 99), (34, 94), (0, 92)])
    finial = lathe("finial", [(6, 92), (9, 100), (6, 112), (3, 118), (0, 121)])
    pool = lathe("pool", [(71, 31), (0, 31)], count=40)
    upper_pool = lathe("upperpool", [(35, 95.5), (0, 95.5)])
    write_static(folder, "fountain",
                 [(basin, stone), (column, stone), (bowl, stone), (finial, stone),
                  (pool, water, {"normal_override": (0, 0, 1)}),
                  (upper_pool, water, {"normal_override": (0, 0, 1)})],
                 [TEXTURE["stone.jpg"],
                  dict(TEXTURE["water.jpg"], specular=(0.4, 0.4, 0.4), power=30.0)])


def path_stones(folder):
    """Flagstones from just before the companion's place (she stands at the origin, on the
    gravel) down to the garden's edge; the level sets them 6 proud of the ground."""
    clear_scene()
    rng = random.Random(5)
    parts = []
    y = 60.0
    while y < 800:
        width, depth = rng.uniform(62, 78), rng.uniform(40, 50)
        stone = box((width, depth, 8), (rng.uniform(-6, 6), y, -1), bevel=2,
                    rotation=(0, 0, math.radians(rng.uniform(-8, 8))))
        scale_uv(stone, 0.6)
        parts.append((stone, 0))
        y += depth + rng.uniform(14, 22)
    write_static(folder, "pathstones", parts, [TEXTURE["stone.jpg"]])


# ---------------------------------------------------------------------------------------------
# The gull: a frame tree (body, head, two wings) whose loop turns the head, pecks and flaps.

PALETTE = {"white": 0, "pale": 1, "wing": 2, "black": 3, "yellow": 4, "orange": 5, "red": 6,
           "eye": 7}


def palette_uv(name):
    index = PALETTE[name]
    return ((index % 4 * 16 + 8) / 64.0, (index // 4 * 16 + 8) / 64.0)


def coloured(colour_of_face):
    """Export options that colour each face by the palette patch `colour_of_face(centre)`."""
    return {"uv_of_face": lambda polygon, centre: palette_uv(colour_of_face(centre))}


def gull(folder):
    clear_scene()
    head_pivot, left_pivot, right_pivot = (0, -13, 30), (7, -12, 30), (-7, -12, 30)
    body = [(sphere(1, (0, 0, 25), scale=(9.5, 21, 9.5), segments=16, rings=10), 0,
             coloured(lambda c: "white")),
            (cylinder(7, 14, (0, 25, 27), rotation=(math.radians(96), 0, 0), top=1, vertices=8),
             0, coloured(lambda c: "black" if c.y > 28 else "pale"))]
    for side in (-4, 4):
        body.append((cylinder(1.1, 17, (side, 2, 8.5), vertices=6), 0,
                     coloured(lambda c: "orange")))
        body.append((box((6, 7, 1), (side, -1.5, 0.5)), 0, coloured(lambda c: "orange")))
    head = [(sphere(7, (0, -22, 34), segments=12, rings=8), 0, coloured(lambda c: "white")),
            (sphere(3.5, (0, -16, 30), segments=10, rings=6, scale=(1.4, 1.6, 1.4)), 0,
             coloured(lambda c: "white")),
            (cylinder(2.2, 11, (0, -32, 33), rotation=(math.radians(90), 0, 0), top=0.8,
                      vertices=8), 0,
             coloured(lambda c: "red" if c.y < -34 and c.z < 32.6 else "yellow")),
            (sphere(1.3, (4.6, -25, 36), segments=8, rings=4), 0, coloured(lambda c: "eye")),
            (sphere(1.3, (-4.6, -25, 36), segments=8, rings=4), 0,
             coloured(lambda c: "eye"))]
    wings = {}
    for name, side in (("WingL", 1), ("WingR", -1)):
        wing = sphere(1, (side * 9.5, 6, 29), scale=(2.2, 24, 7.5), segments=14, rings=8)
        wing.rotation_euler = (math.radians(-8), 0, math.radians(side * 4))
        wings[name] = [(wing, 0, coloured(lambda c: "black" if c.y > 20 else "wing"))]
    bpy.context.view_layer.update()
    materials = [TEXTURE["gull.jpg"]]
    root = xwriter.Part("Gull", None, materials, children=[
        xwriter.Part("Body", mesh_of(body), materials),
        xwriter.Part("Head", mesh_of(head, offset=head_pivot), materials, rest=head_pivot),
        xwriter.Part("WingL", mesh_of(wings["WingL"], offset=left_pivot), materials,
                     rest=left_pivot),
        xwriter.Part("WingR", mesh_of(wings["WingR"], offset=right_pivot), materials,
                     rest=right_pivot)])
    xwriter.write_x(os.path.join(folder, "gull.x"), root, gull_animation(head_pivot, left_pivot,
                                                                          right_pivot))


def ease(points, t):
    """The value at `t` of a curve through (time, value) points, eased between them."""
    for (t0, v0), (t1, v1) in zip(points, points[1:]):
        if t0 <= t <= t1:
            s = (t - t0) / float(t1 - t0)
            s = s * s * (3 - 2 * s)
            return v0 + (v1 - v0) * s
    return points[-1][1]


def quaternion_product(a, b):
    w1, x1, y1, z1 = a
    w2, x2, y2, z2 = b
    return (w1 * w2 - x1 * x2 - y1 * y2 - z1 * z2, w1 * x2 + x1 * w2 + y1 * z2 - z1 * y2,
            w1 * y2 - x1 * z2 + y1 * w2 + z1 * x2, w1 * z2 + x1 * y2 - y1 * x2 + z1 * w2)


def gull_animation(head_pivot, left_pivot, right_pivot):
    """Frames 0 to 120 at 30 a second: a look left and right, two pecks, one flap.

    A wing lies folded along the body; to flap it swings out about the vertical axis and then
    turns up about the body's long axis. The right wing mirrors the left."""
    turn = [(0, 0), (10, 0), (22, 40), (32, 40), (44, -40), (52, -40), (60, 0), (120, 0)]
    peck = [(0, 0), (62, 0), (68, 45), (73, 0), (78, 45), (84, 0), (120, 0)]
    spread = [(0, 0), (86, 0), (94, 75), (112, 75), (120, 0)]
    lift = [(0, 0), (88, 0), (96, 55), (102, 5), (108, 55), (116, 0), (120, 0)]
    head, left, right = [], [], []
    for t in range(0, 121, 2):
        head_turn = xwriter.rotation_key((0, 0, 1), ease(turn, t))
        head_peck = xwriter.rotation_key((1, 0, 0), ease(peck, t))
        head.append((t, quaternion_product(head_turn, head_peck), (1, 1, 1), head_pivot))
        for keys, pivot, side in ((left, left_pivot, 1), (right, right_pivot, -1)):
            swing = xwriter.rotation_key((0, 0, 1), -side * ease(spread, t))
            raise_ = xwriter.rotation_key((0, 1, 0), -side * ease(lift, t))
            keys.append((t, quaternion_product(swing, raise_), (1, 1, 1), pivot))
    return ("GullLoop", 30, [("Head", head), ("WingL", left), ("WingR", right)])


def main():
    folder = sys.argv[sys.argv.index("--") + 1]
    os.makedirs(folder, exist_ok=True)
    for build in (sky_sphere, sea, grass_blade, broadleaf_tree, cypress, shrub, bench, fountain,
                  path_stones, gull):
        build(folder)
    rock(folder, "rock1", (1.3, 1.0, 0.62), 30, 30)
    rock(folder, "rock2", (1.0, 1.35, 0.8), 38, 24)


main()
