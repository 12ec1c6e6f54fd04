#!/usr/bin/env python3
"""Makes every model of the game's content, content/models/<Theme>/*.glb,
and the loader test's model, tests/engine/model/Parts.glb.

  python3 tools/models/make_models.py            remakes them all
  python3 tools/models/make_models.py --list     names them with their triangles

Plain Python (no packages beyond the standard library). Each model is a node
tree built from boxes, walls with openings, prisms and rough stones, one
colour a part (glTF materials); the same run gives the same bytes.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gltf import Node, count_triangles, write_glb  # noqa: E402
from shapes import (bevelled_slab, box, box_between, chamfered_box, circle, cylinder,  # noqa: E402
                    gable_roof, prism, rock, side_wall, wall)

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def rgb(hex_text, alpha=1.0):
    h = hex_text.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4)) + (alpha,)


# The desert's palette.
SAND = rgb("#D8BF8E")
PLASTER = rgb("#D9C29A")
PLASTER_DARK = rgb("#B89C72")
MUD = rgb("#A9825A")
WOOD = rgb("#8A6138")
WOOD_DARK = rgb("#5E4026")
CONCRETE = rgb("#A8A196")
CONCRETE_DARK = rgb("#7E786E")
METAL = rgb("#6E7468")
RUST = rgb("#8C4F2B")
OLIVE = rgb("#6B6B3A")
CANVAS = rgb("#C9B48A")
CLOTH_RED = rgb("#A8432F")
CLOTH_BLUE = rgb("#3F5F86")
STONE = rgb("#9C8A70")
LEAF = rgb("#5C7A32")
TRUNK = rgb("#7A5E3E")


def house():
    """A one-storey house, 6 × 5 m: a door and windows through its walls, a
    flat roof with a parapet, a stair block to the roof."""
    root = Node("House")
    walls = root.child("Walls")
    w = walls.part(PLASTER)
    t = 0.25
    # Front (z = -2.5) with the door and a window; back with two windows.
    wall(w, -3, 3, 0, 3, -2.5, -2.5 + t, holes=[(-0.5, 0.5, 0, 2.1), (1.3, 2.3, 1.0, 2.0)])
    wall(w, -3, 3, 0, 3, 2.5 - t, 2.5, holes=[(-2.2, -1.2, 1.0, 2.0), (1.2, 2.2, 1.0, 2.0)])
    side_wall(w, -2.5 + t, 2.5 - t, 0, 3, -3, -3 + t, holes=[(-0.5, 0.5, 1.0, 2.0)])
    side_wall(w, -2.5 + t, 2.5 - t, 0, 3, 3 - t, 3, holes=[(-0.5, 0.5, 1.0, 2.0)])
    roof = root.child("Roof")
    r = roof.part(PLASTER_DARK)
    box_between(r, (-3.1, 3.0, -2.6), (3.1, 3.2, 2.6))
    for x0, x1, z0, z1 in ((-3.1, 3.1, -2.6, -2.45), (-3.1, 3.1, 2.45, 2.6),
                           (-3.1, -2.95, -2.45, 2.45), (2.95, 3.1, -2.45, 2.45)):
        box_between(r, (x0, 3.2, z0), (x1, 3.6, z1))
    trim = root.child("Trim").part(WOOD)
    box_between(trim, (-0.6, 2.1, -2.6), (0.6, 2.25, -2.45))  # door lintel
    box_between(trim, (1.2, 0.9, -2.62), (2.4, 1.0, -2.45))   # window sill
    root.child("Door", (0, 0, -2.5))
    return root


def bunker():
    """A low concrete bunker with a firing slit on three sides."""
    root = Node("Bunker")
    c = root.child("Shell").part(CONCRETE)
    slit = (1.0, 1.35)
    wall(c, -2.5, 2.5, 0, 1.8, -2.0, -1.6, holes=[(-1.5, 1.5, *slit)])
    wall(c, -2.5, 2.5, 0, 1.8, 1.6, 2.0, holes=[(-1.0, 0.0, 0, 1.7)])
    side_wall(c, -1.6, 1.6, 0, 1.8, -2.5, -2.1, holes=[(-0.8, 0.8, *slit)])
    side_wall(c, -1.6, 1.6, 0, 1.8, 2.1, 2.5, holes=[(-0.8, 0.8, *slit)])
    bevelled_slab(root.child("Roof").part(CONCRETE_DARK), (0, 1.8, 0), (5.4, 0.5, 4.4), 0.2)
    bags = root.child("Sandbags").part(SAND)
    for i in range(6):
        chamfered_box(bags, (-2.2 + i * 0.88, 0, -2.4), (0.8, 0.35, 0.45), 0.12)
    root.child("Slit", (0, 1.2, -2.0))
    return root


def watch_tower():
    """A wooden tower on four legs with a railed platform, 6 m high."""
    root = Node("WatchTower")
    legs = root.child("Frame")
    wood = legs.part(WOOD_DARK)
    for x in (-1.1, 1.1):
        for z in (-1.1, 1.1):
            box(wood, (x, 2.5, z), (0.2, 5.0, 0.2))
    for y in (1.5, 3.2):
        box(wood, (0, y, -1.1), (2.2, 0.12, 0.12))
        box(wood, (0, y, 1.1), (2.2, 0.12, 0.12))
        box(wood, (-1.1, y, 0), (0.12, 0.12, 2.2))
        box(wood, (1.1, y, 0), (0.12, 0.12, 2.2))
    deck = root.child("Platform").part(WOOD)
    box(deck, (0, 5.0, 0), (3.0, 0.15, 3.0))
    for side in (-1, 1):
        box(deck, (0, 5.55, side * 1.45), (3.0, 1.0, 0.08))
        box(deck, (side * 1.45, 5.55, 0), (0.08, 1.0, 3.0))
    roof = root.child("Roof").part(CANVAS)
    gable_roof(roof, (0, 6.9, 0), 3.0, 3.0, 0.7)
    for x in (-1.4, 1.4):
        for z in (-1.4, 1.4):
            box(deck, (x, 6.45, z), (0.1, 0.9, 0.1))
    root.child("Lookout", (0, 5.8, 0))
    return root


def mud_wall():
    """A 4 m length of mud-brick wall with a capping."""
    root = Node("Wall")
    m = root.child("Wall").part(MUD)
    box(m, (0, 1.1, 0), (4.0, 2.2, 0.4))
    box(root.child("Cap").part(PLASTER_DARK), (0, 2.27, 0), (4.1, 0.14, 0.5))
    return root


def fence():
    """A 4 m wooden fence: posts and two rails."""
    root = Node("Fence")
    w = root.child("Fence").part(WOOD)
    for i in range(5):
        box(w, (-2 + i, 0.6, 0), (0.1, 1.2, 0.1))
    box(w, (0, 0.4, 0), (4.0, 0.08, 0.05))
    box(w, (0, 0.95, 0), (4.0, 0.08, 0.05))
    return root


def sandbags():
    """A curved sandbag wall, three courses high."""
    root = Node("Sandbags")
    s = root.child("Bags").part(SAND)
    for course in range(3):
        count = 6 - course
        for i in range(count):
            x = (i - (count - 1) / 2) * 0.62
            z = 0.05 * x * x
            chamfered_box(s, (x, course * 0.26, z), (0.58, 0.26, 0.4), 0.1)
    return root


def crate():
    """A 1 m wooden crate with a frame on every side."""
    root = Node("Crate")
    box(root.child("Box").part(WOOD), (0, 0.5, 0), (1.0, 1.0, 1.0))
    f = root.child("Frame").part(WOOD_DARK)
    for y in (0.04, 0.96):
        box(f, (0, y, -0.5), (1.04, 0.1, 0.06))
        box(f, (0, y, 0.5), (1.04, 0.1, 0.06))
        box(f, (-0.5, y, 0), (0.06, 0.1, 1.04))
        box(f, (0.5, y, 0), (0.06, 0.1, 1.04))
    for x in (-0.5, 0.5):
        for z in (-0.5, 0.5):
            box(f, (x, 0.5, z), (0.1, 1.0, 0.1))
    return root


def barrel():
    """An oil drum, 0.9 m high, with two ribs."""
    root = Node("Barrel")
    cylinder(root.child("Drum").part(RUST), (0, 0, 0), 0.3, 0.9, 14)
    ribs = root.child("Ribs").part(METAL)
    for y in (0.28, 0.6):
        cylinder(ribs, (0, y, 0), 0.31, 0.04, 14)
    return root


def fuel_tank():
    """A fuel tank lying on two cradles, with a filler and a ladder."""
    root = Node("FuelTank")
    tank = root.child("Tank").part(OLIVE)
    # A cylinder along x: an extruded circle in y-z, built as a prism along y
    # then turned by swapping axes.
    seg = 16
    ring = circle(0.9, seg)
    for i in range(seg):
        a, b = ring[i], ring[(i + 1) % seg]
        p = [(-2.2, 1.2 + a[0], a[1]), (2.2, 1.2 + a[0], a[1]), (2.2, 1.2 + b[0], b[1]),
             (-2.2, 1.2 + b[0], b[1])]
        tank.face(p, (0, (a[0] + b[0]) / 2, (a[1] + b[1]) / 2))
    for x, n in ((-2.2, -1), (2.2, 1)):
        tank.face([(x, 1.2 + y, z) for y, z in ring], (n, 0, 0))
    c = root.child("Cradles").part(CONCRETE_DARK)
    for x in (-1.4, 1.4):
        box(c, (x, 0.3, 0), (0.4, 0.6, 1.6))
    cylinder(root.child("Filler").part(METAL), (0.8, 2.05, 0), 0.15, 0.25, 10)
    root.child("Valve", (-2.3, 1.2, 0))
    return root


def tent():
    """A canvas ridge tent, 3 × 4 m, on poles."""
    root = Node("Tent")
    gable_roof(root.child("Canvas").part(CANVAS), (0, 0.3, 0), 3.0, 4.0, 1.8, overhang=0.0)
    w = root.child("Poles").part(WOOD_DARK)
    for z in (-2.05, 2.05):
        box(w, (0, 1.05, z), (0.08, 2.1, 0.08))
    box(root.child("Walls").part(CANVAS), (0, 0.15, 0), (3.0, 0.3, 4.0))
    return root


def rocks():
    """A cluster of three weathered stones."""
    root = Node("Rocks")
    s = root.child("Stones").part(STONE)
    rock(s, (0, 0.5, 0), 1.0, 1)
    rock(s, (1.3, 0.3, 0.4), 0.6, 2)
    rock(s, (-0.9, 0.25, 0.8), 0.45, 3)
    return root


def palm():
    """A date palm: a leaning trunk of tapering drums and a crown of leaves."""
    root = Node("Palm")
    trunk = root.child("Trunk").part(TRUNK)
    y, lean = 0.0, 0.0
    for i in range(8):
        r = 0.22 - i * 0.012
        prism(trunk, circle(r, 8), 0, 0.72, (lean, y, 0))
        y += 0.7
        lean += 0.05 + i * 0.01
    crown = root.child("Crown", (lean, y, 0))
    leaves = crown.part(LEAF)
    for k in range(7):
        a = 2 * math.pi * k / 7
        dx, dz = math.cos(a), math.sin(a)
        sx, sz = -dz * 0.45, dx * 0.45  # the leaf's half width, across it
        tip = (dx * 2.6, -1.0, dz * 2.6)
        mid = (dx * 1.3, 0.3, dz * 1.3)
        base = (0, 0.1, 0)
        left, right = (mid[0] + sx, mid[1], mid[2] + sz), (mid[0] - sx, mid[1], mid[2] - sz)
        # Both sides of each leaf, seen from below as from above.
        for up in (1, -1):
            for tri in ([base, left, mid], [base, mid, right], [left, tip, mid], [mid, tip, right]):
                leaves.face(tri, (0, up, 0))
    return root


def market_stall():
    """A market stall: a counter, four posts and a striped awning."""
    root = Node("MarketStall")
    w = root.child("Frame").part(WOOD)
    for x in (-1.4, 1.4):
        for z in (-0.9, 0.9):
            box(w, (x, 1.2, z), (0.1, 2.4, 0.1))
    box(w, (0, 0.45, -0.6), (2.8, 0.9, 0.6))
    awning = root.child("Awning")
    for i in range(6):
        stripe = awning.part(CLOTH_RED if i % 2 == 0 else CANVAS)
        x0 = -1.5 + i * 0.5
        p = [(x0, 2.6, 1.0), (x0 + 0.5, 2.6, 1.0), (x0 + 0.5, 2.3, -1.2), (x0, 2.3, -1.2)]
        stripe.face(p, (0, 1, 0.1))
        stripe.face(list(reversed(p)), (0, -1, -0.1))
    goods = root.child("Goods")
    box(goods.part(CLOTH_BLUE), (-0.8, 1.0, -0.6), (0.8, 0.2, 0.4))
    for i in range(3):
        cylinder(goods.part(rgb("#C8A040")), (0.3 + i * 0.35, 0.9, -0.6), 0.14, 0.25, 8)
    return root


def cover_low_wall():
    """The route's low concrete wall, 2.4 m long and 0.97 m high."""
    root = Node("LowWall")
    bevelled_slab(root.child("Wall").part(rgb("#8C8A82")), (0, 0, 0), (2.4, 0.9, 0.35), 0.04)
    box(root.child("Cap").part(rgb("#A19E95")), (0, 0.93, 0), (2.5, 0.08, 0.42))
    return root


def cover_sandbags():
    """The route's sandbag line, 2.3 m long and 0.7 m high."""
    root = Node("Sandbags")
    bags = root.child("Bags")
    colours = [rgb("#9C8F6A"), rgb("#928562"), rgb("#A39670")]
    for course, count in enumerate((4, 3, 2)):
        for i in range(count):
            x = (i - (count - 1) / 2) * 0.58
            chamfered_box(bags.part(colours[(i + course) % 3]), (x, course * 0.23, 0.0),
                          (0.55, 0.24, 0.38), 0.09)
    return root


def cover_rock():
    """The route's boulder, about 1.6 × 0.9 × 1.1 m."""
    root = Node("Rock")
    rock(root.child("Stone").part(rgb("#7D756B")), (0, 0.35, 0), 0.8, 7, squash=0.62)
    return root


def soldier_helmet():
    """A combat helmet for the 1.8 m figure's head: a rounded shell over a
    brim, about 0.30 × 0.18 × 0.31 m, centred where the figure puts it."""
    root = Node("Helmet")
    shell = root.child("Shell").part(rgb("#4A5232"))
    for k, (r, y0, y1) in enumerate(((0.150, -0.085, -0.02), (0.142, -0.02, 0.03),
                                     (0.118, 0.03, 0.068), (0.075, 0.068, 0.09))):
        prism(shell, circle(r, 12, r * 1.04), y0, y1)
    strap = root.child("Strap").part(rgb("#2E3322"))
    box(strap, (0, -0.09, 0), (0.31, 0.015, 0.32))
    return root


def soldier_vest():
    """A load-bearing vest over the upper part of the figure's torso (0.44 ×
    0.62 × 0.26 m, centred on its origin): plates with pouches in front (+z,
    the way the figure faces) and a pack behind."""
    root = Node("Vest")
    plates = root.child("Plates").part(rgb("#5B5E3C"))
    chamfered_box(plates, (0, -0.2, 0), (0.48, 0.46, 0.31), 0.06)
    pouches = root.child("Pouches").part(rgb("#4A4D30"))
    for x in (-0.13, 0.0, 0.13):
        box(pouches, (x, -0.08, 0.175), (0.1, 0.13, 0.05))
    box(pouches, (0, 0.08, -0.17), (0.3, 0.2, 0.04))
    return root


def soldier_rifle():
    """The soldier's rifle, 0.95 m from butt to muzzle along z, centred on
    its grip's line: stock, receiver, barrel, magazine and sight; a Muzzle
    point at the barrel's end."""
    root = Node("Rifle")
    dark = root.child("Body").part(rgb("#1E1E1E"))
    box(dark, (0, 0, -0.05), (0.06, 0.09, 0.36))        # receiver
    barrel = root.child("Barrel").part(rgb("#2A2A2A"))
    # The barrel along z: a thin box is enough at a soldier's distance.
    box(barrel, (0, 0.01, 0.3), (0.025, 0.025, 0.34))
    box(barrel, (0, 0.04, -0.02), (0.03, 0.04, 0.12))  # sight
    wood = root.child("Furniture").part(rgb("#6B4A2C"))
    box(wood, (0, -0.02, -0.37), (0.05, 0.11, 0.22))   # stock
    box(wood, (0, -0.005, 0.17), (0.055, 0.06, 0.2))   # handguard
    box(dark, (0, -0.1, 0.02), (0.035, 0.13, 0.06))    # magazine
    root.child("Muzzle", (0, 0.01, 0.475))
    return root


def test_fixture():
    """The engine's loader test model: a body of two coloured parts, a muzzle
    point turned 90° and a collision box, each where the test expects it."""
    root = Node("Body")
    box(root.part(rgb("#FF0000")), (0, 0.5, 0), (1, 1, 1))
    box(root.part(rgb("#0000FF")), (2, 0.5, 0), (1, 1, 1))
    root.child("Muzzle", (0.5, 1.0, 2.0), rotation_y=90)
    box(root.child("Collision").part(rgb("#FFFFFF")), (1, 0.5, 0), (3, 1, 1))
    return root


KITS = {
    "Desert": [house, bunker, watch_tower, mud_wall, fence, sandbags, crate, barrel, fuel_tank,
               tent, rocks, palm, market_stall],
    # The route's covers, shared by every theme.
    "Covers": [cover_low_wall, cover_sandbags, cover_rock],
    # The enemy soldier's gear, worn by the character figure.
    "Soldier": [soldier_helmet, soldier_vest, soldier_rifle],
}


def main(argv):
    listing = "--list" in argv
    for theme, makers in KITS.items():
        folder = os.path.join(ROOT, "content", "models", theme)
        os.makedirs(folder, exist_ok=True)
        for make in makers:
            model = make()
            path = os.path.join(folder, model.name + ".glb")
            if listing:
                print(f"models/{theme}/{model.name}.glb: {count_triangles(model)} triangles")
            else:
                write_glb(path, model)
    if not listing:
        fixtures = os.path.join(ROOT, "tests", "engine", "model")
        write_glb(os.path.join(fixtures, "Parts.glb"), test_fixture())
        print(f"make_models: wrote {sum(len(m) for m in KITS.values())} models under content/models/")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
