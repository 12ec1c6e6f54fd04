"""Shapes built into a Part: boxes, walls with openings, prisms (bevelled and
chamfered boxes, cylinders, extrusions) and rough rocks. Sizes in metres,
positions in the engine's space (x right, y up, z forward)."""

import math
import random


def rgb(hex_text, alpha=1.0):
    """A colour "#RRGGBB" as RGBA 0..1."""
    h = hex_text.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4)) + (alpha,)


def box(part, center, size):
    cx, cy, cz = center
    hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
    for axis in range(3):
        for sign in (-1, 1):
            n = [0, 0, 0]
            n[axis] = sign
            u, v = [(1, 2), (0, 2), (0, 1)][axis]
            corners = []
            for du, dv in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                p = [0.0, 0.0, 0.0]
                p[axis] = sign * (hx, hy, hz)[axis]
                p[u] = du * (hx, hy, hz)[u]
                p[v] = dv * (hx, hy, hz)[v]
                corners.append((cx + p[0], cy + p[1], cz + p[2]))
            part.face(corners, tuple(n))


def box_between(part, lo, hi):
    box(part, tuple((lo[i] + hi[i]) / 2 for i in range(3)), tuple(hi[i] - lo[i] for i in range(3)))


def wall(part, x0, x1, y0, y1, z0, z1, holes=()):
    """A wall from x0 to x1, y0 to y1, z0 to z1 with rectangular openings
    (hx0, hx1, hy0, hy1) through it along z, made of the boxes around them."""
    xs = sorted({x0, x1, *[h[0] for h in holes], *[h[1] for h in holes]})
    ys = sorted({y0, y1, *[h[2] for h in holes], *[h[3] for h in holes]})
    for j in range(len(ys) - 1):
        run = None
        for i in range(len(xs) - 1):
            mx, my = (xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2
            solid = not any(h[0] < mx < h[1] and h[2] < my < h[3] for h in holes)
            if solid and run is None:
                run = xs[i]
            if not solid and run is not None:
                box_between(part, (run, ys[j], z0), (xs[i], ys[j + 1], z1))
                run = None
        if run is not None:
            box_between(part, (run, ys[j], z0), (xs[-1], ys[j + 1], z1))


def side_wall(part, z0, z1, y0, y1, x0, x1, holes=()):
    """The same along z (openings (hz0, hz1, hy0, hy1) through it along x)."""
    zs = sorted({z0, z1, *[h[0] for h in holes], *[h[1] for h in holes]})
    ys = sorted({y0, y1, *[h[2] for h in holes], *[h[3] for h in holes]})
    for j in range(len(ys) - 1):
        run = None
        for i in range(len(zs) - 1):
            mz, my = (zs[i] + zs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2
            solid = not any(h[0] < mz < h[1] and h[2] < my < h[3] for h in holes)
            if solid and run is None:
                run = zs[i]
            if not solid and run is not None:
                box_between(part, (x0, ys[j], run), (x1, ys[j + 1], zs[i]))
                run = None
        if run is not None:
            box_between(part, (x0, ys[j], run), (x1, ys[j + 1], zs[-1]))


def prism(part, outline, y0, y1, origin=(0, 0, 0)):
    """A convex outline [(x, z), ...] in the x-z plane, extruded from y0 to y1."""
    ox, oy, oz = origin
    lo = [(ox + x, oy + y0, oz + z) for x, z in outline]
    hi = [(ox + x, oy + y1, oz + z) for x, z in outline]
    part.face(hi, (0, 1, 0))
    part.face(lo, (0, -1, 0))
    cx = ox + sum(x for x, _ in outline) / len(outline)
    cz = oz + sum(z for _, z in outline) / len(outline)
    for i in range(len(outline)):
        a, b = i, (i + 1) % len(outline)
        mid = ((lo[a][0] + lo[b][0]) / 2 - cx, 0, (lo[a][2] + lo[b][2]) / 2 - cz)
        part.face([lo[a], lo[b], hi[b], hi[a]], mid)


def circle(radius, segments, rz=None):
    rz = radius if rz is None else rz
    return [(radius * math.cos(2 * math.pi * i / segments), rz * math.sin(2 * math.pi * i / segments))
            for i in range(segments)]


def cylinder(part, base, radius, height, segments=12):
    prism(part, circle(radius, segments), 0, height, base)


def chamfered_box(part, base, size, chamfer):
    """A box standing on `base` whose four upright edges are cut at 45°."""
    hx, hz, c = size[0] / 2, size[2] / 2, chamfer
    outline = [(-hx + c, -hz), (hx - c, -hz), (hx, -hz + c), (hx, hz - c),
               (hx - c, hz), (-hx + c, hz), (-hx, hz - c), (-hx, -hz + c)]
    prism(part, outline, 0, size[1], base)


def bevelled_slab(part, base, size, bevel):
    """A box standing on `base` whose top edges are bevelled."""
    hx, hz, b = size[0] / 2, size[2] / 2, bevel
    prism(part, [(-hx, -hz), (hx, -hz), (hx, hz), (-hx, hz)], 0, size[1] - b, base)
    prism(part, [(-hx + b, -hz + b), (hx - b, -hz + b), (hx - b, hz - b), (-hx + b, hz - b)],
          size[1] - b, size[1], base)
    ox, oy, oz = base
    y0, y1 = oy + size[1] - b, oy + size[1]
    lo = [(ox - hx, y0, oz - hz), (ox + hx, y0, oz - hz), (ox + hx, y0, oz + hz), (ox - hx, y0, oz + hz)]
    hi = [(ox - hx + b, y1, oz - hz + b), (ox + hx - b, y1, oz - hz + b),
          (ox + hx - b, y1, oz + hz - b), (ox - hx + b, y1, oz + hz - b)]
    for i in range(4):
        j = (i + 1) % 4
        mid = ((lo[i][0] + lo[j][0]) / 2 - ox, 1, (lo[i][2] + lo[j][2]) / 2 - oz)
        part.face([lo[i], lo[j], hi[j], hi[i]], mid)


def gable_roof(part, center, width, depth, rise, overhang=0.2):
    """A pitched roof ridge along z over a width × depth floor plan."""
    cx, cy, cz = center
    hx, hz = width / 2 + overhang, depth / 2 + overhang
    a, b = (cx - hx, cy, cz - hz), (cx + hx, cy, cz - hz)
    c, d = (cx + hx, cy, cz + hz), (cx - hx, cy, cz + hz)
    r0, r1 = (cx, cy + rise, cz - hz), (cx, cy + rise, cz + hz)
    part.face([a, r0, r1, d], (-1, 1, 0))
    part.face([b, c, r1, r0], (1, 1, 0))
    part.face([a, b, r0], (0, 0, -1))
    part.face([d, r1, c], (0, 0, 1))
    part.face([a, d, c, b], (0, -1, 0))


def rock(part, center, radius, seed, squash=0.7, rings=4, segments=7):
    """A rough stone: a low sphere whose points are pushed in and out."""
    rnd = random.Random(seed)
    cx, cy, cz = center
    rows = []
    for i in range(1, rings):
        phi = math.pi * i / rings
        row = []
        for s in range(segments):
            theta = 2 * math.pi * (s + 0.5 * (i % 2)) / segments
            r = radius * rnd.uniform(0.75, 1.15)
            row.append((cx + r * math.sin(phi) * math.cos(theta), cy + squash * r * math.cos(phi),
                        cz + r * math.sin(phi) * math.sin(theta)))
        rows.append(row)
    top = (cx, cy + squash * radius * rnd.uniform(0.8, 1.1), cz)
    bottom = (cx, cy - squash * radius * 0.6, cz)

    def out(points):
        m = [sum(p[k] for p in points) / len(points) for k in range(3)]
        return (m[0] - cx, m[1] - cy, m[2] - cz)

    for s in range(segments):
        t = (s + 1) % segments
        tri = [top, rows[0][s], rows[0][t]]
        part.face(tri, out(tri))
        tri = [bottom, rows[-1][t], rows[-1][s]]
        part.face(tri, out(tri))
        for i in range(len(rows) - 1):
            for tri in ([rows[i][s], rows[i + 1][s], rows[i][t]], [rows[i][t], rows[i + 1][s], rows[i + 1][t]]):
                part.face(tri, out(tri))


def lathe(part, profile, segments=8, center=(0, 0, 0), depth=1.0):
    """A round body about the upright axis through `center`: `profile` lists
    (y, radius) from bottom to top, the ring at each y of that radius (times
    `depth` along z); a radius of 0 closes that end in a point, any other end
    is capped flat."""
    cx, cy, cz = center
    rings = [[(cx + r * math.cos(2 * math.pi * s / segments), cy + y,
               cz + depth * r * math.sin(2 * math.pi * s / segments)) for s in range(segments)]
             for y, r in profile]
    for i in range(len(profile) - 1):
        (y0, r0), (y1, r1) = profile[i], profile[i + 1]
        for s in range(segments):
            t = (s + 1) % segments
            a, b, c, d = rings[i][s], rings[i][t], rings[i + 1][t], rings[i + 1][s]
            mid = [(a[k] + b[k] + c[k] + d[k]) / 4 for k in range(3)]
            # Out from the axis, tipped by the ring's slope.
            out = (mid[0] - cx, (r0 - r1) * 0.5, (mid[2] - cz) / max(depth, 1e-6) ** 2)
            if r0 == 0:
                part.face([a, c, d], out)
            elif r1 == 0:
                part.face([a, b, c], out)
            else:
                part.face([a, b, c, d], out)
    if profile[0][1] > 0:
        part.face(rings[0], (0, -1, 0))
    if profile[-1][1] > 0:
        part.face(rings[-1], (0, 1, 0))


def _basis(axis, up=(0.0, 1.0, 0.0)):
    """Unit vectors (d, s, u): d along `axis`, s and u across it (u as near
    `up` as the axis allows)."""
    n = math.sqrt(sum(c * c for c in axis))
    d = tuple(c / n for c in axis)
    if abs(sum(d[i] * up[i] for i in range(3))) > 0.99:
        up = (1.0, 0.0, 0.0)
    s = (up[1] * d[2] - up[2] * d[1], up[2] * d[0] - up[0] * d[2], up[0] * d[1] - up[1] * d[0])
    ns = math.sqrt(sum(c * c for c in s))
    s = tuple(c / ns for c in s)
    u = (d[1] * s[2] - d[2] * s[1], d[2] * s[0] - d[0] * s[2], d[0] * s[1] - d[1] * s[0])
    return d, s, u


def beam(part, a, b, width, height, up=(0.0, 1.0, 0.0)):
    """A box from point a to point b (any direction), `width` across and
    `height` up (as near `up` as the direction allows)."""
    axis = tuple(b[i] - a[i] for i in range(3))
    d, s, u = _basis(axis, up)
    hw, hh = width / 2, height / 2

    def corner(end, i, j):
        return tuple(end[k] + i * hw * s[k] + j * hh * u[k] for k in range(3))

    ring = [(-1, -1), (1, -1), (1, 1), (-1, 1)]
    lo = [corner(a, i, j) for i, j in ring]
    hi = [corner(b, i, j) for i, j in ring]
    part.face(lo, tuple(-c for c in d))
    part.face(hi, d)
    mid = tuple((a[k] + b[k]) / 2 for k in range(3))
    for i in range(4):
        j = (i + 1) % 4
        quad = [lo[i], lo[j], hi[j], hi[i]]
        c = tuple(sum(p[k] for p in quad) / 4 - mid[k] for k in range(3))
        part.face(quad, c)


def rod(part, a, b, radius, segments=10, radius_b=None):
    """A round bar from point a to point b (any direction), capped at both
    ends; `radius_b` tapers it."""
    rb = radius if radius_b is None else radius_b
    axis = tuple(b[i] - a[i] for i in range(3))
    d, s, u = _basis(axis)

    def ring(end, r):
        return [tuple(end[k] + r * (math.cos(2 * math.pi * i / segments) * s[k]
                                    + math.sin(2 * math.pi * i / segments) * u[k]) for k in range(3))
                for i in range(segments)]

    lo, hi = ring(a, radius), ring(b, rb)
    for i in range(segments):
        j = (i + 1) % segments
        quad = [lo[i], lo[j], hi[j], hi[i]]
        m = tuple(sum(p[k] for p in quad) / 4 for k in range(3))
        t = sum((m[k] - a[k]) * d[k] for k in range(3))
        on_axis = tuple(a[k] + t * d[k] for k in range(3))
        part.face(quad, tuple(m[k] - on_axis[k] for k in range(3)))
    part.face(lo, tuple(-c for c in d))
    part.face(hi, d)


def wheel(part, center, radius, width, segments=12):
    """A wheel or drum on an axle along x through `center`."""
    cx, cy, cz = center
    rod(part, (cx - width / 2, cy, cz), (cx + width / 2, cy, cz), radius, segments)


def side_slab(part, outline, x0, x1):
    """A convex side outline [(z, y), ...] extruded across x from x0 to x1
    (a stock, a hull seen from the side)."""
    cz = sum(z for z, _ in outline) / len(outline)
    cy = sum(y for _, y in outline) / len(outline)
    for x, n in ((x0, -1), (x1, 1)):
        part.face([(x, y, z) for z, y in outline], (n, 0, 0))
    for i in range(len(outline)):
        (za, ya), (zb, yb) = outline[i], outline[(i + 1) % len(outline)]
        part.face([(x0, ya, za), (x1, ya, za), (x1, yb, zb), (x0, yb, zb)],
                  (0, (ya + yb) / 2 - cy, (za + zb) / 2 - cz))
