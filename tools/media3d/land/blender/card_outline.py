"""The outline of a cut-out card picture: a convex polygon of a few corners round every pixel
that the alpha test keeps, so that a card drawn as that polygon instead of its whole rectangle
fills far fewer clear pixels. Plain Python (no Blender), so it runs and is checked anywhere.

The picture is an uncompressed A8R8G8B8 DDS file (the land's grass card). Points are in the
picture's own units: x from 0 (left edge) to 1 (right edge), y from 0 (bottom edge) to 1 (top).
"""

import struct


def read_alpha(path):
    """The picture's width, height and alpha rows, top row first."""
    with open(path, "rb") as file:
        data = file.read()
    if data[:4] != b"DDS ":
        raise ValueError("%s is no DDS file" % path)
    height, width = struct.unpack("<II", data[12:20])
    pixels = data[128:128 + width * height * 4]
    if len(pixels) != width * height * 4:
        raise ValueError("%s is cut short" % path)
    return width, height, [pixels[row * width * 4 + 3:(row + 1) * width * 4:4]
                           for row in range(height)]


def _cross(o, a, b):
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])


def _hull(points):
    """The convex hull, counter-clockwise, no three corners on a line."""
    points = sorted(set(points))
    lower, upper = [], []
    for p in points:
        while len(lower) >= 2 and _cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(points):
        while len(upper) >= 2 and _cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def _meet(a, b, c, d):
    """Where the line through a, b meets the line through c, d (None when parallel)."""
    r = (b[0] - a[0], b[1] - a[1])
    s = (d[0] - c[0], d[1] - c[1])
    across = r[0] * s[1] - r[1] * s[0]
    if abs(across) < 1e-12:
        return None
    t = ((c[0] - a[0]) * s[1] - (c[1] - a[1]) * s[0]) / across
    return (a[0] + t * r[0], a[1] + t * r[1])


def outline(width, height, alpha, corners, reference=128, margin=1.0):
    """At most `corners` corners, counter-clockwise, round every pixel whose alpha is at least
    `reference` grown by `margin` pixels (filtering and smaller mipmaps spread the edge a
    little), all within the picture. The hull of those pixels loses one edge at a time, the one
    whose two neighbouring edges, run on until they meet, add the least area."""
    points = []
    for row in range(height):
        kept = [column for column in range(width) if alpha[row][column] >= reference]
        if not kept:
            continue
        top = min(height, height - row + margin)
        bottom = max(0.0, height - row - 1 - margin)
        for x in (max(0.0, kept[0] - margin), min(width, kept[-1] + 1 + margin)):
            points += [(x, top), (x, bottom)]
    if not points:
        raise ValueError("no pixel passes the alpha test")
    polygon = _hull(points)

    def inside(p):
        return -1e-9 <= p[0] <= width + 1e-9 and -1e-9 <= p[1] <= height + 1e-9

    while len(polygon) > corners:
        best = None
        count = len(polygon)
        for i in range(count):
            before, a = polygon[i - 1], polygon[i]
            b, after = polygon[(i + 1) % count], polygon[(i + 2) % count]
            meet = _meet(before, a, after, b)
            # The two neighbours must run on past a and b and meet outside the edge.
            if meet is None or not inside(meet) or _cross(a, b, meet) > 1e-9:
                continue
            if (meet[0] - a[0]) * (a[0] - before[0]) + (meet[1] - a[1]) * (a[1] - before[1]) < 0:
                continue
            added = abs(_cross(a, b, meet)) / 2
            if best is None or added < best[0]:
                best = (added, i, meet)
        if best is None:
            break
        _, i, meet = best
        following = (i + 1) % len(polygon)
        polygon[i] = meet
        del polygon[following]
    return [(min(max(x / width, 0.0), 1.0), min(max(y / height, 0.0), 1.0)) for x, y in polygon]


def area(polygon):
    """The polygon's area (counter-clockwise corners give a positive one)."""
    return sum(_cross((0, 0), polygon[i - 1], polygon[i]) for i in range(len(polygon))) / 2
