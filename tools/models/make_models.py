#!/usr/bin/env python3
"""Makes every model of the game's content, content/models/<Theme>/*.glb,
and the loader test's model, tests/engine/model/Parts.glb.

  python3 tools/models/make_models.py            remakes them all
  python3 tools/models/make_models.py --list     names them with their triangles
  python3 tools/models/make_models.py --check    fails when a committed file differs

Plain Python (no packages beyond the standard library). Each model is a node
tree built from boxes, walls with openings, prisms and rough stones, one
colour a part (glTF materials); the same run gives the same bytes.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gltf import Node, count_triangles, glb_bytes, write_glb  # noqa: E402
from island import island_kit  # noqa: E402
from rescue import rescue_kit  # noqa: E402
from rifles import rifle_makers  # noqa: E402
from ruins import ruins_kit  # noqa: E402
from training import training_kit  # noqa: E402
from vehicles import VEHICLES  # noqa: E402
from shapes import (bevelled_slab, box, box_between, chamfered_box, circle, cylinder,  # noqa: E402
                    gable_roof, lathe, prism, rgb, rock, side_wall, wall)

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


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


def watch_tower(frame=WOOD_DARK, planks=WOOD, roofing=CANVAS):
    """A wooden tower on four legs with a railed platform, 6 m high."""
    root = Node("WatchTower")
    legs = root.child("Frame")
    wood = legs.part(frame)
    for x in (-1.1, 1.1):
        for z in (-1.1, 1.1):
            box(wood, (x, 2.5, z), (0.2, 5.0, 0.2))
    for y in (1.5, 3.2):
        box(wood, (0, y, -1.1), (2.2, 0.12, 0.12))
        box(wood, (0, y, 1.1), (2.2, 0.12, 0.12))
        box(wood, (-1.1, y, 0), (0.12, 0.12, 2.2))
        box(wood, (1.1, y, 0), (0.12, 0.12, 2.2))
    deck = root.child("Platform").part(planks)
    box(deck, (0, 5.0, 0), (3.0, 0.15, 3.0))
    for side in (-1, 1):
        box(deck, (0, 5.55, side * 1.45), (3.0, 1.0, 0.08))
        box(deck, (side * 1.45, 5.55, 0), (0.08, 1.0, 3.0))
    roof = root.child("Roof").part(roofing)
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


def fence(wood=WOOD):
    """A 4 m wooden fence: posts and two rails."""
    root = Node("Fence")
    w = root.child("Fence").part(wood)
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


def crate(boards=WOOD, frame=WOOD_DARK):
    """A 1 m wooden crate with a frame on every side."""
    root = Node("Crate")
    box(root.child("Box").part(boards), (0, 0.5, 0), (1.0, 1.0, 1.0))
    f = root.child("Frame").part(frame)
    for y in (0.04, 0.96):
        box(f, (0, y, -0.5), (1.04, 0.1, 0.06))
        box(f, (0, y, 0.5), (1.04, 0.1, 0.06))
        box(f, (-0.5, y, 0), (0.06, 0.1, 1.04))
        box(f, (0.5, y, 0), (0.06, 0.1, 1.04))
    for x in (-0.5, 0.5):
        for z in (-0.5, 0.5):
            box(f, (x, 0.5, z), (0.1, 1.0, 0.1))
    return root


def barrel(paint=RUST):
    """An oil drum, 0.9 m high, with two ribs."""
    root = Node("Barrel")
    cylinder(root.child("Drum").part(paint), (0, 0, 0), 0.3, 0.9, 14)
    ribs = root.child("Ribs").part(METAL)
    for y in (0.28, 0.6):
        cylinder(ribs, (0, y, 0), 0.31, 0.04, 14)
    return root


def fuel_tank(paint=OLIVE):
    """A fuel tank lying on two cradles, with a filler."""
    root = Node("FuelTank")
    tank = root.child("Tank").part(paint)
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


def tent(cloth=CANVAS):
    """A canvas ridge tent, 3 × 4 m, on poles."""
    root = Node("Tent")
    gable_roof(root.child("Canvas").part(cloth), (0, 0.3, 0), 3.0, 4.0, 1.8, overhang=0.0)
    w = root.child("Poles").part(WOOD_DARK)
    for z in (-2.05, 2.05):
        box(w, (0, 1.05, z), (0.08, 2.1, 0.08))
    box(root.child("Walls").part(cloth), (0, 0.15, 0), (3.0, 0.3, 4.0))
    return root


def rocks(stone=STONE):
    """A cluster of three weathered stones."""
    root = Node("Rocks")
    s = root.child("Stones").part(stone)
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


# --- Forest -----------------------------------------------------------------

BARK = rgb("#5A4330")
PINE = rgb("#2F5A34")
FOLIAGE = rgb("#4E7A36")
MOSS_STONE = rgb("#7C8070")
LOG = rgb("#7A5A3A")
LOG_END = rgb("#B08A5E")


def tree_trunk(part, height, radius):
    prism(part, circle(radius, 8), 0, height)


def pine(name="Pine", needles=PINE, snow=None):
    """A conifer, 9 m: a trunk under four stacked cones of needles (capped
    with snow when `snow` is a colour)."""
    root = Node(name)
    tree_trunk(root.child("Trunk").part(BARK), 2.2, 0.2)
    crown = root.child("Crown")
    for k, (r, y, h) in enumerate(((2.4, 1.6, 2.8), (1.9, 3.3, 2.6), (1.4, 4.9, 2.4), (0.8, 6.4, 2.4))):
        cone(crown.part(needles), (0, y, 0), r, h, 9)
        if snow is not None:
            cone(crown.part(snow), (0, y + h * 0.55, 0), r * 0.47, h * 0.47, 9)
    return root


def cone(part, base, radius, height, segments):
    ring = [(base[0] + x, base[1], base[2] + z) for x, z in circle(radius, segments)]
    tip = (base[0], base[1] + height, base[2])
    for i in range(segments):
        a, b = ring[i], ring[(i + 1) % segments]
        part.face([a, b, tip], ((a[0] + b[0]) / 2 - base[0], radius * 0.5, (a[2] + b[2]) / 2 - base[2]))
    part.face(list(reversed(ring)), (0, -1, 0))


def broadleaf():
    """A broadleaf tree, 8 m: a trunk with two boughs and three rough crowns."""
    root = Node("Oak")
    bark = root.child("Trunk").part(BARK)
    tree_trunk(bark, 3.4, 0.3)
    box(bark, (0.7, 3.3, 0), (1.6, 0.25, 0.25))
    crown = root.child("Crown").part(FOLIAGE)
    rock(crown, (0, 5.2, 0), 2.4, 11, squash=0.8, rings=5, segments=9)
    rock(crown, (1.6, 4.4, 0.6), 1.5, 12, squash=0.8)
    rock(crown, (-1.3, 4.6, -0.7), 1.4, 13, squash=0.8)
    return root


def bush():
    """A low bush of three leafy clumps, about 2 m across."""
    root = Node("Bush")
    leaves = root.child("Leaves").part(rgb("#45702F"))
    rock(leaves, (0, 0.5, 0), 0.8, 21, squash=0.75)
    rock(leaves, (0.7, 0.4, 0.3), 0.55, 22, squash=0.75)
    rock(leaves, (-0.6, 0.35, -0.2), 0.5, 23, squash=0.75)
    return root


def log_cabin():
    """A log cabin, 6 × 5 m: a door and windows through its walls, a gable
    roof of boards."""
    root = Node("Cabin")
    w = root.child("Walls").part(LOG)
    t = 0.3
    wall(w, -3, 3, 0, 2.6, -2.5, -2.5 + t, holes=[(-0.5, 0.5, 0, 2.0), (1.3, 2.3, 1.0, 1.9)])
    wall(w, -3, 3, 0, 2.6, 2.5 - t, 2.5, holes=[(-2.2, -1.2, 1.0, 1.9)])
    side_wall(w, -2.5 + t, 2.5 - t, 0, 2.6, -3, -3 + t, holes=[(-0.5, 0.5, 1.0, 1.9)])
    side_wall(w, -2.5 + t, 2.5 - t, 0, 2.6, 3 - t, 3, holes=[(-0.5, 0.5, 1.0, 1.9)])
    ends = root.child("Gables").part(LOG_END)
    for z, n in ((-2.5, -1), (2.5, 1)):
        ends.face([(-3, 2.6, z), (3, 2.6, z), (0, 4.1, z)], (0, 0, n))
    gable_roof(root.child("Roof").part(rgb("#4B3A2A")), (0, 2.6, 0), 6.0, 5.0, 1.5, overhang=0.3)
    cylinder(root.child("Chimney").part(MOSS_STONE), (2.0, 2.6, 1.2), 0.3, 2.2, 8)
    root.child("Door", (0, 0, -2.5))
    return root


def stone_wall():
    """A 4 m dry-stone wall of rough stones on a low footing."""
    root = Node("StoneWall")
    s = root.child("Stones").part(MOSS_STONE)
    box(s, (0, 0.3, 0), (4.0, 0.6, 0.6))
    for i in range(7):
        rock(s, (-1.8 + i * 0.6, 0.75, 0), 0.34, 30 + i, squash=0.6, segments=6)
    return root


def log_pile():
    """Split logs stacked three rows high, 2.4 m long."""
    root = Node("LogPile")
    logs = root.child("Logs").part(LOG)
    ends = root.child("Ends").part(LOG_END)
    for row, count in enumerate((4, 3, 2)):
        for i in range(count):
            x = (i - (count - 1) / 2) * 0.42
            y = 0.2 + row * 0.36
            ring = circle(0.2, 8)
            for k in range(8):
                a, b = ring[k], ring[(k + 1) % 8]
                logs.face([(x + a[0], y + a[1], -1.2), (x + b[0], y + b[1], -1.2),
                           (x + b[0], y + b[1], 1.2), (x + a[0], y + a[1], 1.2)],
                          ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, 0))
            for z, n in ((-1.2, -1), (1.2, 1)):
                ends.face([(x + px, y + py, z) for px, py in ring], (0, 0, n))
    return root


def stump():
    """A tree stump with a cut top, 0.6 m high."""
    root = Node("Stump")
    cylinder(root.child("Bark").part(BARK), (0, 0, 0), 0.45, 0.55, 9)
    cylinder(root.child("Cut").part(LOG_END), (0, 0.55, 0), 0.4, 0.04, 9)
    return root


FOREST_KIT = [log_cabin, lambda: watch_tower(roofing=rgb("#4B3A2A")), stone_wall,
              lambda: fence(rgb("#6E5134")), lambda: crate(rgb("#7B6A45"), rgb("#4F4430")),
              lambda: barrel(rgb("#44603A")), lambda: fuel_tank(rgb("#3E5634")),
              lambda: tent(rgb("#59663F")), lambda: rocks(MOSS_STONE), pine, broadleaf, bush,
              log_pile, stump]


# --- Snow -------------------------------------------------------------------

SNOW = rgb("#EEF2F6")
ICE_STONE = rgb("#8E969E")
STATION = rgb("#B33A2E")
STEEL = rgb("#9AA2A8")


def snow_station():
    """A polar station hut, 7 × 4 m, raised on legs: a door and windows
    through its walls, a flat snowy roof, two antennas and a dish."""
    root = Node("Station")
    legs = root.child("Legs").part(STEEL)
    for x in (-3.2, 0, 3.2):
        for z in (-1.7, 1.7):
            box(legs, (x, 0.4, z), (0.18, 0.8, 0.18))
    w = root.child("Walls").part(STATION)
    t = 0.2
    wall(w, -3.5, 3.5, 0.8, 3.4, -2, -2 + t, holes=[(-0.5, 0.5, 0.8, 2.8), (1.4, 2.6, 1.8, 2.6)])
    wall(w, -3.5, 3.5, 0.8, 3.4, 2 - t, 2, holes=[(-2.6, -1.4, 1.8, 2.6), (1.4, 2.6, 1.8, 2.6)])
    side_wall(w, -2 + t, 2 - t, 0.8, 3.4, -3.5, -3.5 + t)
    side_wall(w, -2 + t, 2 - t, 0.8, 3.4, 3.5 - t, 3.5, holes=[(-0.5, 0.5, 1.8, 2.6)])
    box_between(w, (-3.5, 0.7, -2), (3.5, 0.8, 2))  # floor
    bevelled_slab(root.child("Roof").part(SNOW), (0, 3.4, 0), (7.3, 0.35, 4.3), 0.12)
    masts = root.child("Antennas").part(STEEL)
    box(masts, (-2.6, 5.4, 1.2), (0.08, 4.0, 0.08))
    box(masts, (-2.6, 6.6, 1.2), (0.9, 0.05, 0.05))
    box(masts, (-1.8, 4.7, 1.4), (0.06, 2.6, 0.06))
    dish = root.child("Dish", (2.3, 4.2, 1.0))
    prism(dish.part(rgb("#D8DDE2")), circle(0.6, 12), 0, 0.12, (0, 0, 0))
    box(dish.part(STEEL), (0, -0.2, 0), (0.1, 0.5, 0.1))
    stair = root.child("Steps").part(STEEL)
    for i in range(3):
        box(stair, (0, 0.12 + i * 0.22, -2.3 - (2 - i) * 0.3), (1.0, 0.06, 0.3))
    root.child("Door", (0, 0.8, -2))
    return root


def antenna_mast():
    """A guyed lattice mast, 12 m, on a concrete block."""
    root = Node("AntennaMast")
    box(root.child("Base").part(CONCRETE), (0, 0.2, 0), (1.2, 0.4, 1.2))
    m = root.child("Mast").part(STATION)
    for x in (-0.2, 0.2):
        for z in (-0.2, 0.2):
            box(m, (x, 6.4, z), (0.06, 12.0, 0.06))
    for i in range(12):
        box(m, (0, 1.0 + i, 0), (0.46, 0.05, 0.46))
    box(root.child("Lamp").part(rgb("#FF4030")), (0, 12.5, 0), (0.2, 0.2, 0.2))
    return root


def radar_dish():
    """A dish antenna on a pedestal, 4 m high, tilted to the sky."""
    root = Node("Radar")
    box(root.child("Pedestal").part(CONCRETE_DARK), (0, 1.0, 0), (0.8, 2.0, 0.8))
    dish = root.child("Dish", (0, 2.6, 0))
    face = dish.part(rgb("#DDE2E6"))
    # A flat round face leaning back: points on a circle in a tilted plane.
    pts = [(x, 0.5 * z, 0.87 * z) for x, z in circle(1.6, 14)]
    face.face(pts, (0, 0.87, -0.5))
    face.face(list(reversed(pts)), (0, -0.87, 0.5))
    box(dish.part(STEEL), (0, 0.4, -0.7), (0.08, 0.08, 1.4))
    return root


def snow_berm():
    """A 4 m bank of packed snow with rounded stones in it."""
    root = Node("SnowBerm")
    s = root.child("Snow").part(SNOW)
    bevelled_slab(s, (0, 0, 0), (4.0, 1.1, 1.2), 0.35)
    st = root.child("Stones").part(ICE_STONE)
    rock(st, (-1.2, 0.3, -0.55), 0.3, 41)
    rock(st, (1.1, 0.25, -0.6), 0.25, 42)
    return root


def snowy_rocks():
    """Rocks with snow lying on them."""
    root = rocks(ICE_STONE)
    cap = root.child("Snow").part(SNOW)
    rock(cap, (0, 0.95, 0), 0.7, 51, squash=0.35)
    rock(cap, (1.3, 0.6, 0.4), 0.4, 52, squash=0.35)
    return root


def sled():
    """A cargo sled with two runners and a lashed load."""
    root = Node("Sled")
    runners = root.child("Runners").part(STEEL)
    for x in (-0.5, 0.5):
        box(runners, (x, 0.08, 0), (0.06, 0.06, 2.2))
        box(runners, (x, 0.2, 1.15), (0.06, 0.3, 0.06))
    box(root.child("Bed").part(WOOD), (0, 0.2, 0), (1.2, 0.08, 2.0))
    box(root.child("Load").part(CLOTH_BLUE), (0, 0.5, -0.1), (1.0, 0.55, 1.6))
    return root


SNOW_KIT = [snow_station, lambda: watch_tower(STEEL, rgb("#7A7F84"), SNOW), antenna_mast,
            radar_dish, snow_berm, lambda: fence(rgb("#6E5A44")),
            lambda: crate(rgb("#8A7A5C"), rgb("#5B4E38")), lambda: barrel(rgb("#2F5C8C")),
            lambda: fuel_tank(rgb("#C8CDD2")), lambda: tent(rgb("#E2E0D6")), snowy_rocks,
            lambda: pine("SnowFir", rgb("#2C4F37"), SNOW), sled]


# --- City -------------------------------------------------------------------

BRICK = rgb("#8E4B3A")
ASPHALT = rgb("#3C3D40")
GLASS = rgb("#5E7A8E")
PAINT = rgb("#C9C2B2")


def apartment_block():
    """A three-storey block, 10 × 8 m: a doorway and rows of window holes
    on every side, a flat roof with a parapet and a water tank."""
    root = Node("Apartment")
    w = root.child("Walls").part(PAINT)
    t = 0.3
    front = [(-0.8, 0.8, 0, 2.4)]
    back, sides = [], []
    for floor in range(3):
        y0 = 0.9 + floor * 3.0
        for x in (-3.6, -1.2, 1.2, 3.6):
            if not (floor == 0 and abs(x) < 2):
                front.append((x - 0.6, x + 0.6, y0, y0 + 1.4))
            back.append((x - 0.6, x + 0.6, y0, y0 + 1.4))
        for z in (-2.0, 2.0):
            sides.append((z - 0.6, z + 0.6, y0, y0 + 1.4))
    wall(w, -5, 5, 0, 9.4, -4, -4 + t, holes=front)
    wall(w, -5, 5, 0, 9.4, 4 - t, 4, holes=back)
    side_wall(w, -4 + t, 4 - t, 0, 9.4, -5, -5 + t, holes=sides)
    side_wall(w, -4 + t, 4 - t, 0, 9.4, 5 - t, 5, holes=sides)
    floors = root.child("Floors").part(CONCRETE)
    for y in (3.0, 6.0):
        box_between(floors, (-4.7, y - 0.2, -3.7), (4.7, y, 3.7))
    roof = root.child("Roof").part(CONCRETE_DARK)
    box_between(roof, (-5.1, 9.4, -4.1), (5.1, 9.6, 4.1))
    for x0, x1, z0, z1 in ((-5.1, 5.1, -4.1, -3.9), (-5.1, 5.1, 3.9, 4.1),
                           (-5.1, -4.9, -3.9, 3.9), (4.9, 5.1, -3.9, 3.9)):
        box_between(roof, (x0, 9.6, z0), (x1, 10.3, z1))
    cylinder(root.child("WaterTank").part(METAL), (2.5, 9.6, 1.5), 0.8, 1.6, 10)
    root.child("Door", (0, 0, -4))
    return root


def warehouse():
    """A warehouse, 14 × 9 m: a roller door, a side door, high windows, a
    low pitched roof of sheet metal."""
    root = Node("Warehouse")
    w = root.child("Walls").part(rgb("#8A8F86"))
    t = 0.25
    wall(w, -7, 7, 0, 5.5, -4.5, -4.5 + t, holes=[(-2.5, 1.5, 0, 4.0), (3.5, 4.5, 0, 2.2)]
         + [(x, x + 1.6, 4.2, 5.0) for x in (-6.2, 5.0)])
    wall(w, -7, 7, 0, 5.5, 4.5 - t, 4.5, holes=[(x, x + 1.6, 4.2, 5.0) for x in (-5.5, -1.8, 1.9)])
    side_wall(w, -4.5 + t, 4.5 - t, 0, 5.5, -7, -7 + t, holes=[(-1.0, 1.0, 4.2, 5.0)])
    side_wall(w, -4.5 + t, 4.5 - t, 0, 5.5, 7 - t, 7)
    gable_roof(root.child("Roof").part(rgb("#6F7B80")), (0, 5.5, 0), 9.0, 14.0, 1.2)
    # The roof's ridge runs along x: turn the roof node a quarter.
    root.children[-1].rotation_y = 90
    box(root.child("RollerDoor").part(rgb("#A3A08E")), (-0.5, 3.7, -4.62), (4.2, 0.6, 0.12))
    root.child("Door", (-0.5, 0, -4.5))
    return root


def street_lamp():
    """A street lamp, 6 m, with an arm and a lamp head."""
    root = Node("StreetLamp")
    pole = root.child("Pole").part(rgb("#2E3236"))
    cylinder(pole, (0, 0, 0), 0.16, 0.4, 8)
    cylinder(pole, (0, 0.4, 0), 0.07, 5.6, 8)
    box(pole, (0, 5.9, -0.55), (0.08, 0.08, 1.1))
    box(root.child("Lamp").part(rgb("#F2E8B0")), (0, 5.8, -1.05), (0.3, 0.12, 0.5))
    root.child("Light", (0, 5.7, -1.05))
    return root


def parked_car(paint=rgb("#7E2A24"), name="Car"):
    """A saloon car, 4.3 × 1.8 m: body, cabin with its windows, four wheels."""
    root = Node(name)
    body = root.child("Body").part(paint)
    chamfered_box(body, (0, 0.3, 0), (1.8, 0.6, 4.3), 0.12)
    cabin_outline = [(-0.8, -1.0), (0.8, -1.0), (0.8, 1.1), (-0.8, 1.1)]
    prism(root.child("Cabin").part(paint), cabin_outline, 0.9, 1.1, (0, 0, 0.1))
    glass = root.child("Windows").part(GLASS)
    box(glass, (0, 0.98, -0.95), (1.5, 0.16, 0.08))
    box(glass, (0, 0.98, 1.25), (1.5, 0.16, 0.08))
    for x in (-0.81, 0.81):
        box(glass, (x, 1.0, 0.1), (0.04, 0.14, 1.9))
    wheels = root.child("Wheels").part(rgb("#1C1C1C"))
    for x in (-0.85, 0.85):
        for z in (-1.35, 1.35):
            ring = circle(0.33, 10)
            x0, x1 = x - 0.11, x + 0.11
            for k in range(10):
                a, b = ring[k], ring[(k + 1) % 10]
                wheels.face([(x0, 0.33 + a[1], z + a[0]), (x1, 0.33 + a[1], z + a[0]),
                             (x1, 0.33 + b[1], z + b[0]), (x0, 0.33 + b[1], z + b[0])],
                            (0, (a[1] + b[1]) / 2, (a[0] + b[0]) / 2))
            for xe, n in ((x0, -1), (x1, 1)):
                wheels.face([(xe, 0.33 + py, z + px) for px, py in ring], (n, 0, 0))
    return root


def jersey_barrier():
    """A concrete road barrier, 3 m long, with the sloped profile."""
    root = Node("Barrier")
    c = root.child("Concrete").part(CONCRETE)
    profile = [(-0.3, 0.0), (0.3, 0.0), (0.3, 0.08), (0.12, 0.3), (0.1, 0.8), (-0.1, 0.8),
               (-0.12, 0.3), (-0.3, 0.08)]
    # The profile in the z-y plane, extruded along x.
    for i in range(len(profile)):
        a, b = profile[i], profile[(i + 1) % len(profile)]
        c.face([(-1.5, a[1], a[0]), (1.5, a[1], a[0]), (1.5, b[1], b[0]), (-1.5, b[1], b[0])],
               (0, (a[1] + b[1]) / 2 - 0.35, (a[0] + b[0]) / 2))
    for x, n in ((-1.5, -1), (1.5, 1)):
        c.face([(x, y, z) for z, y in profile], (n, 0, 0))
    return root


def dumpster():
    """A steel dumpster with a sloped lid, 1.8 × 1.2 m."""
    root = Node("Dumpster")
    box(root.child("Bin").part(rgb("#2F5E3A")), (0, 0.7, 0), (1.8, 1.2, 1.2))
    lid = root.child("Lid").part(rgb("#244A2E"))
    lid.face([(-0.92, 1.3, -0.62), (0.92, 1.3, -0.62), (0.92, 1.42, 0.62), (-0.92, 1.42, 0.62)], (0, 1, 0))
    wheels = root.child("Wheels").part(rgb("#1C1C1C"))
    for x in (-0.7, 0.7):
        for z in (-0.45, 0.45):
            box(wheels, (x, 0.05, z), (0.1, 0.1, 0.1))
    return root


def kiosk():
    """A street kiosk, 2.5 × 2 m: a counter window and an awning."""
    root = Node("Kiosk")
    w = root.child("Walls").part(rgb("#5C7C8A"))
    wall(w, -1.25, 1.25, 0, 2.4, -1.0, -0.9, holes=[(-0.9, 0.9, 1.0, 2.0)])
    wall(w, -1.25, 1.25, 0, 2.4, 0.9, 1.0)
    side_wall(w, -0.9, 0.9, 0, 2.4, -1.25, -1.15)
    side_wall(w, -0.9, 0.9, 0, 2.4, 1.15, 1.25, holes=[(-0.4, 0.4, 0, 2.0)])
    box(root.child("Roof").part(rgb("#3E4E58")), (0, 2.45, 0), (2.7, 0.1, 2.2))
    aw = root.child("Awning").part(CLOTH_RED)
    aw.face([(-1.3, 2.35, -1.0), (1.3, 2.35, -1.0), (1.3, 2.05, -1.6), (-1.3, 2.05, -1.6)], (0, 1, -0.5))
    aw.face([(-1.3, 2.05, -1.6), (1.3, 2.05, -1.6), (1.3, 2.35, -1.0), (-1.3, 2.35, -1.0)], (0, -1, 0.5))
    box(root.child("Counter").part(WOOD), (0, 0.95, -1.0), (1.9, 0.08, 0.3))
    return root


def brick_wall():
    """A 4 m brick wall, 2.4 m high, with a concrete coping."""
    root = Node("BrickWall")
    box(root.child("Bricks").part(BRICK), (0, 1.2, 0), (4.0, 2.4, 0.3))
    box(root.child("Coping").part(CONCRETE), (0, 2.45, 0), (4.1, 0.1, 0.4))
    return root


def traffic_cone():
    """A road cone, 0.7 m, with a square foot."""
    root = Node("Cone")
    box(root.child("Foot").part(rgb("#C94A1E")), (0, 0.02, 0), (0.4, 0.04, 0.4))
    cone(root.child("Cone").part(rgb("#E85A22")), (0, 0.04, 0), 0.15, 0.66, 10)
    return root


CITY_KIT = [apartment_block, warehouse, street_lamp, parked_car,
            lambda: parked_car(rgb("#D9D4C8"), "CarWhite"), jersey_barrier, dumpster, kiosk,
            brick_wall, lambda: fence(rgb("#5A5E60")), lambda: crate(rgb("#8C7450"), rgb("#5E4A30")),
            lambda: barrel(rgb("#2D5B8A")), traffic_cone]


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


def soldier_helmet(shell_colour=rgb("#4A5232"), name="Helmet"):
    """A combat helmet for the 1.8 m figure's head: a rounded shell over a
    brim, about 0.30 × 0.18 × 0.31 m, centred where the figure puts it."""
    root = Node(name)
    shell = root.child("Shell").part(shell_colour)
    for k, (r, y0, y1) in enumerate(((0.150, -0.085, -0.02), (0.142, -0.02, 0.03),
                                     (0.118, 0.03, 0.068), (0.075, 0.068, 0.09))):
        prism(shell, circle(r, 12, r * 1.04), y0, y1)
    strap = root.child("Strap").part(rgb("#2E3322"))
    box(strap, (0, -0.09, 0), (0.31, 0.015, 0.32))
    return root


def soldier_vest(name="Vest", plates_colour=rgb("#5B5E3C"), pouch_colour=rgb("#4A4D30"),
                 collar=False, shoulders=False, groin=False, pouch_count=3, sides=False):
    """A load-bearing vest over the upper part of the figure's torso (0.44 ×
    0.62 × 0.26 m, centred on its origin): plates with pouches in front (+z,
    the way the figure faces) and a pack behind; the heavier armours add a
    raised collar, shoulder guards, a groin plate, and side plates with a
    throat guard."""
    root = Node(name)
    plates = root.child("Plates").part(plates_colour)
    chamfered_box(plates, (0, -0.2, 0), (0.48, 0.46, 0.31), 0.06)
    pouches = root.child("Pouches").part(pouch_colour)
    for i in range(pouch_count):
        x = (i - (pouch_count - 1) / 2) * (0.39 / max(pouch_count, 3))
        box(pouches, (x, -0.08, 0.175), (0.3 / max(pouch_count, 3), 0.13, 0.05))
    box(pouches, (0, 0.08, -0.17), (0.3, 0.2, 0.04))
    if collar:
        chamfered_box(plates, (0, 0.25, 0), (0.36, 0.08, 0.3), 0.08)
    if shoulders:
        for x in (-0.26, 0.26):
            chamfered_box(plates, (x, 0.17, 0), (0.14, 0.09, 0.2), 0.04)
    if groin:
        box(plates, (0, -0.36, 0.14), (0.2, 0.2, 0.03))
    if sides:
        for x in (-0.255, 0.255):
            chamfered_box(plates, (x, -0.17, 0), (0.03, 0.34, 0.24), 0.01)
        box(plates, (0, 0.24, 0.16), (0.18, 0.09, 0.03))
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


# The body of the character figure, one model a part, each centred on that
# part's origin and sized to the part it stands for (its front is +z, the way
# the figure faces); left and right limbs share one model. Colours are a
# uniform's palette: a shirt, trousers, webbing and boots, with skin for the
# face and hands.
ENEMY_UNIFORM = {"shirt": rgb("#56613C"), "trousers": rgb("#5F5B3A"), "seam": rgb("#454D30"),
                 "webbing": rgb("#9A8A5C")}
PLAYER_UNIFORM = {"shirt": rgb("#3E4A5C"), "trousers": rgb("#343E4C"), "seam": rgb("#2C3542"),
                  "webbing": rgb("#5A5A52")}
SKIN = rgb("#C99B7A")
BOOT = rgb("#2B2219")
SOLE = rgb("#141210")
BUCKLE = rgb("#80807A")


def figure_head(name="Head", blindfold=None):
    """The head, 0.24 × 0.27 × 0.26 m: a rounded skull and jaw over a neck,
    with eyes, a nose, a mouth and ears in front (+z) and short hair; the
    helmet covers it above the brows. `blindfold` a colour ties a band over
    the eyes."""
    root = Node(name)
    skin = root.child("Skin").part(SKIN)
    lathe(skin, [(-0.135, 0), (-0.125, 0.05), (-0.10, 0.09), (-0.06, 0.115), (0.0, 0.12),
                 (0.05, 0.11), (0.10, 0.08), (0.135, 0)], 10, depth=0.26 / 0.24)
    lathe(skin, [(-0.19, 0.05), (-0.09, 0.055)], 8, center=(0, 0, -0.01))    # neck
    chamfered_box(skin, (0, -0.132, 0.075), (0.17, 0.115, 0.08), 0.03)     # cheeks and chin
    box(skin, (0, -0.07, 0.128), (0.032, 0.05, 0.035))                      # nose
    for x in (-0.12, 0.12):
        box(skin, (x, -0.045, -0.005), (0.03, 0.06, 0.04))                   # ears
    face = root.child("Face").part(rgb("#2A1E18"))
    for x in (-0.045, 0.045):
        box(face, (x, -0.038, 0.122), (0.036, 0.018, 0.02))                 # eyes
        box(face, (x, -0.012, 0.124), (0.05, 0.012, 0.02))                  # brows
    box(root.child("Mouth").part(rgb("#8A5A4A")), (0, -0.105, 0.112), (0.05, 0.012, 0.012))
    hair = root.child("Hair").part(rgb("#3A2A1E"))
    lathe(hair, [(-0.005, 0.124), (0.05, 0.115), (0.10, 0.084), (0.14, 0)], 10,
          center=(0, 0, -0.008), depth=0.26 / 0.24)
    box(hair, (0, -0.05, -0.098), (0.17, 0.1, 0.05))                          # nape
    if blindfold is not None:
        lathe(root.child("Blindfold").part(blindfold), [(-0.055, 0.128), (-0.015, 0.128)], 10,
              center=(0, 0, 0.0), depth=0.26 / 0.24)
    return root


def figure_torso(uniform, name="Torso"):
    """The torso, 0.44 × 0.62 × 0.26 m from the hips up: a shirt with breast
    pockets and a collar, a belt with its buckle in front, the trousers' seat
    below it."""
    root = Node(name)
    shirt = root.child("Shirt").part(uniform["shirt"])
    chamfered_box(shirt, (0, -0.2, 0), (0.42, 0.46, 0.25), 0.05)
    chamfered_box(shirt, (0, 0.26, 0), (0.38, 0.05, 0.23), 0.06)            # shoulders
    seam = root.child("Seams").part(uniform["seam"])
    chamfered_box(seam, (0, 0.28, 0.005), (0.17, 0.035, 0.16), 0.04)       # collar
    for x in (-0.1, 0.1):
        box(seam, (x, 0.12, 0.128), (0.1, 0.1, 0.012))                      # pockets
    box(seam, (0, 0.02, 0.127), (0.012, 0.4, 0.01))                         # button line
    belt = root.child("Belt").part(uniform["webbing"])
    box(belt, (0, -0.225, 0), (0.44, 0.055, 0.27))
    box(root.child("Buckle").part(BUCKLE), (0, -0.225, 0.138), (0.06, 0.04, 0.012))
    chamfered_box(root.child("Seat").part(uniform["trousers"]), (0, -0.31, 0), (0.42, 0.06, 0.25),
                  0.05)
    return root


def figure_arm(uniform, name="Arm"):
    """An arm, 0.62 m from the shoulder (its top, y = 0.31) to the hand, about
    0.12 m thick: the upper and lower sleeve with a seam at the elbow and a
    cuff, and the hand, its thumb forward (+z)."""
    root = Node(name)
    sleeve = root.child("Sleeve").part(uniform["shirt"])
    lathe(sleeve, [(-0.2, 0.05), (-0.02, 0.053)], 8)                        # lower sleeve
    lathe(sleeve, [(0.01, 0.056), (0.22, 0.062), (0.275, 0.056), (0.30, 0.038), (0.31, 0)], 8)
    seam = root.child("Seams").part(uniform["seam"])
    lathe(seam, [(-0.02, 0.055), (0.01, 0.055)], 8)                          # elbow
    lathe(seam, [(-0.225, 0.054), (-0.19, 0.054)], 8)                        # cuff
    if "band" in uniform:
        # An armband on the upper sleeve, or a rope round the wrists.
        at = uniform.get("band_at", 0.12)
        lathe(root.child("Band").part(uniform["band"]), [(at - 0.035, 0.066), (at + 0.035, 0.066)], 8)
    hand = root.child("Hand").part(SKIN)
    lathe(hand, [(-0.24, 0.036), (-0.22, 0.036)], 8)                         # wrist
    chamfered_box(hand, (0, -0.31, 0.005), (0.07, 0.075, 0.095), 0.022)
    box(hand, (0, -0.25, 0.05), (0.03, 0.05, 0.03))                          # thumb
    return root


def figure_leg(uniform, name="Leg"):
    """A leg, 0.86 m from the hip (its top, y = 0.43) to the sole, about 0.16 m
    thick: the trousers' thigh and shin with a knee pad and a side pocket,
    bloused over a laced boot whose toe points forward (+z)."""
    root = Node(name)
    cloth = root.child("Trousers").part(uniform["trousers"])
    lathe(cloth, [(-0.29, 0.074), (-0.26, 0.068), (-0.03, 0.072)], 8)        # shin
    lathe(cloth, [(0.0, 0.076), (0.25, 0.084), (0.40, 0.082), (0.43, 0.07)], 8)   # thigh
    seam = root.child("Seams").part(uniform["seam"])
    lathe(seam, [(-0.03, 0.073), (0.0, 0.075)], 8)                           # knee
    box(seam, (0, -0.01, 0.07), (0.1, 0.11, 0.03))                           # knee pad
    for x in (-0.083, 0.083):
        box(seam, (x, 0.16, 0.0), (0.02, 0.12, 0.1))                         # pockets
    boot = root.child("Boot").part(BOOT)
    lathe(boot, [(-0.39, 0.066), (-0.285, 0.064)], 8)
    chamfered_box(boot, (0, -0.425, 0.04), (0.11, 0.07, 0.24), 0.03)         # foot
    box(root.child("Sole").part(SOLE), (0, -0.43, 0.04), (0.116, 0.02, 0.25))
    return root


def soldier_torso():
    return figure_torso(ENEMY_UNIFORM)


def soldier_arm():
    return figure_arm(ENEMY_UNIFORM)


def soldier_leg():
    return figure_leg(ENEMY_UNIFORM)


def player_torso():
    return figure_torso(PLAYER_UNIFORM)


def player_arm():
    return figure_arm(PLAYER_UNIFORM)


def player_leg():
    return figure_leg(PLAYER_UNIFORM)


# The enemy's uniform in each theme, the officer's, the ally's (blue-grey
# with a bright blue armband and helmet: never taken for the enemy) and the
# hostage's (a civilian's clothes, a rope round the wrists). Each is a
# torso, an arm and a leg in models/People/, with a helmet (the officer a
# peaked cap) and the hostage a blindfolded head.
UNIFORMS = {
    "Desert": ({"shirt": rgb("#B39A6C"), "trousers": rgb("#A48A5E"), "seam": rgb("#8A744C"),
                "webbing": rgb("#6A5A3C")}, rgb("#A08A5E")),
    "Forest": ({"shirt": rgb("#4C5A32"), "trousers": rgb("#55553A"), "seam": rgb("#3A4426"),
                "webbing": rgb("#6E6444")}, rgb("#3E4A2A")),
    "Snow": ({"shirt": rgb("#D4D8D8"), "trousers": rgb("#C2C7C9"), "seam": rgb("#9EA4A8"),
              "webbing": rgb("#7A7F80")}, rgb("#E2E4E2")),
    "City": ({"shirt": rgb("#5A5F68"), "trousers": rgb("#474B53"), "seam": rgb("#3A3D44"),
              "webbing": rgb("#2A2B2E")}, rgb("#3A3E44")),
    "Island": ({"shirt": rgb("#6F7048"), "trousers": rgb("#4A5238"), "seam": rgb("#555638"),
                "webbing": rgb("#8A7A52")}, rgb("#5A5E3C")),
    "RuinedCity": ({"shirt": rgb("#766E62"), "trousers": rgb("#5E574E"), "seam": rgb("#5A544A"),
                    "webbing": rgb("#3E3A34")}, rgb("#5E5A50")),
    "Rescue": ({"shirt": rgb("#33353A"), "trousers": rgb("#3C3A34"), "seam": rgb("#26282C"),
                "webbing": rgb("#6A5434")}, rgb("#2C2E30")),
    "Tutorial": ({"shirt": rgb("#8C4A36"), "trousers": rgb("#5E4A3A"), "seam": rgb("#6E3A2A"),
                  "webbing": rgb("#3A3A34")}, rgb("#7A3E2E")),
}
OFFICER_UNIFORM = {"shirt": rgb("#4A4E36"), "trousers": rgb("#3E4130"), "seam": rgb("#34382A"),
                   "webbing": rgb("#3A2A1C"), "band": rgb("#8E2A22"), "band_at": 0.2}
OFFICER_RED = rgb("#8E2A22")
ALLY_UNIFORM = {"shirt": rgb("#5E7690"), "trousers": rgb("#4E6078"), "seam": rgb("#46586E"),
                "webbing": rgb("#2E3A48"), "band": rgb("#2F7FD8")}
ALLY_HELMET = rgb("#3B82D0")
HOSTAGE_UNIFORM = {"shirt": rgb("#D8D0BC"), "trousers": rgb("#3F4E6C"), "seam": rgb("#B8AE98"),
                   "webbing": rgb("#5A4632"), "band": rgb("#B89A62"), "band_at": -0.2}


def officer_cap():
    """The officer's peaked cap in place of a helmet: a crown with a red
    band, a peak forward (+z) and a badge, sized as the helmet."""
    root = Node("OfficerCap")
    crown = root.child("Crown").part(OFFICER_UNIFORM["shirt"])
    prism(crown, circle(0.125, 12, 0.135), -0.06, 0.02)
    prism(crown, circle(0.15, 12, 0.16), 0.02, 0.06)
    lathe(root.child("Band").part(OFFICER_RED), [(-0.085, 0.13), (-0.055, 0.13)], 12,
          depth=0.135 / 0.125)
    peak = root.child("Peak").part(rgb("#1E1C18"))
    peak.face([(-0.1, -0.085, 0.12), (0.1, -0.085, 0.12), (0.09, -0.1, 0.2), (-0.09, -0.1, 0.2)],
              (0, 1, 0.2))
    peak.face([(-0.09, -0.1, 0.2), (0.09, -0.1, 0.2), (0.1, -0.085, 0.12), (-0.1, -0.085, 0.12)],
              (0, -1, -0.2))
    box(root.child("Badge").part(rgb("#C8A040")), (0, 0.0, 0.15), (0.04, 0.04, 0.02))
    return root


def people():
    """Every figure's parts under models/People/."""
    makers = []
    for theme, (uniform, helmet) in UNIFORMS.items():
        makers += [lambda u=uniform, t=theme: figure_torso(u, t + "Torso"),
                   lambda u=uniform, t=theme: figure_arm(u, t + "Arm"),
                   lambda u=uniform, t=theme: figure_leg(u, t + "Leg"),
                   lambda h=helmet, t=theme: soldier_helmet(h, t + "Helmet")]
    for name, uniform in (("Officer", OFFICER_UNIFORM), ("Ally", ALLY_UNIFORM),
                          ("Hostage", HOSTAGE_UNIFORM)):
        makers += [lambda u=uniform, n=name: figure_torso(u, n + "Torso"),
                   lambda u=uniform, n=name: figure_arm(u, n + "Arm"),
                   lambda u=uniform, n=name: figure_leg(u, n + "Leg")]
    makers += [officer_cap, lambda: soldier_helmet(ALLY_HELMET, "AllyHelmet"),
               lambda: figure_head("HostageHead", rgb("#E8E2D0"))]
    return makers


# The player's armours, Armour0 to Armour5 in the shop's order (items "100"
# to "105"), each a vest worn over the player's torso in the colours of its
# item's look, from the lightest to the heaviest: a canvas vest, a scout's
# vest, a woodland vest with a collar, an arctic shell with a groin plate,
# urban plates with shoulder guards, and full night plates with side plates.
ARMOURS = [
    lambda: soldier_vest("Armour0", rgb("#B8A67E"), rgb("#9C8A62"), pouch_count=2),
    lambda: soldier_vest("Armour1", rgb("#B89B6A"), rgb("#8C7248")),
    lambda: soldier_vest("Armour2", rgb("#3F5A2A"), rgb("#2E4221"), collar=True, pouch_count=4),
    lambda: soldier_vest("Armour3", rgb("#C9D1D9"), rgb("#9AA6B2"), collar=True, groin=True,
                         pouch_count=4),
    lambda: soldier_vest("Armour4", rgb("#3C4048"), rgb("#1C1E22"), collar=True, shoulders=True,
                         groin=True, pouch_count=5),
    lambda: soldier_vest("Armour5", rgb("#1E2230"), rgb("#2B3A2B"), collar=True, shoulders=True,
                         groin=True, pouch_count=5, sides=True),
]


def test_fixture():
    """The engine's loader test model: a body of two coloured parts, a muzzle
    point turned 90° and a collision box, each where the test expects it."""
    root = Node("Body")
    box(root.part(rgb("#FF0000")), (0, 0.5, 0), (1, 1, 1))
    box(root.part(rgb("#0000FF")), (2, 0.5, 0), (1, 1, 1))
    root.child("Muzzle", (0.5, 1.0, 2.0), rotation_y=90)
    box(root.child("Collision").part(rgb("#FFFFFF")), (1, 0.5, 0), (3, 1, 1))
    return root


# The props every theme shares, handed to the newer themes' kits to dress
# in their own colours.
SHARED = {"crate": crate, "barrel": barrel, "rocks": rocks, "palm": palm, "sandbags": sandbags,
          "barrier": jersey_barrier, "watch_tower": watch_tower, "tent": tent, "fence": fence}

KITS = {
    "Desert": [house, bunker, watch_tower, mud_wall, fence, sandbags, crate, barrel, fuel_tank,
               tent, rocks, palm, market_stall],
    "Forest": FOREST_KIT,
    "Snow": SNOW_KIT,
    "City": CITY_KIT,
    "Island": island_kit(SHARED),
    "RuinedCity": ruins_kit(SHARED),
    "Rescue": rescue_kit(SHARED),
    "Tutorial": training_kit(SHARED),
    # The route's covers, shared by every theme.
    "Covers": [cover_low_wall, cover_sandbags, cover_rock],
    # The enemy soldier's gear and body, worn by the character figure.
    "Soldier": [soldier_helmet, soldier_vest, soldier_rifle, figure_head, soldier_torso,
                soldier_arm, soldier_leg],
    # The player's body in the player's uniform (the head is the soldier's).
    "Player": [player_torso, player_arm, player_leg] + ARMOURS,
    # The other figures: each theme's enemy uniform, the officer, the ally
    # and the hostage.
    "People": people(),
    # Vehicles: bodies and their moving parts.
    "Vehicles": VEHICLES,
    # The player's rifles, in the shop's order.
    "Rifles": rifle_makers(),
}


def stale_files():
    """The files that remaking would change (missing ones included), each as
    its path under the repository's root."""
    stale = []
    models = [(os.path.join("content", "models", theme, model.name + ".glb"), model)
              for theme, makers in KITS.items() for model in (make() for make in makers)]
    models.append((os.path.join("tests", "engine", "model", "Parts.glb"), test_fixture()))
    for path, model in models:
        try:
            with open(os.path.join(ROOT, path), "rb") as f:
                same = f.read() == glb_bytes(model)
        except OSError:
            same = False
        if not same:
            stale.append(path)
    return stale


def main(argv):
    listing = "--list" in argv
    if "--check" in argv:
        stale = stale_files()
        for path in stale:
            print(f"make_models: {path} differs from what the code makes")
        if stale:
            print("make_models: run python3 tools/models/make_models.py and commit the result")
        return 1 if stale else 0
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
